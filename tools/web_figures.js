#!/usr/bin/env node
// Prints the browser build's figures (tools/measure.sh runs it): the page's download size, the
// time from loading the page to the language screen, the CPU of the tab while the program
// waits for the user, and the engine's speed in the browser against the native build's in
// the same run. Figures only: nothing here passes or fails on a time.
//
//   web_figures.js --modules NODE_MODULES --site build/web --bench build/wasm
//                  --native build/bench_engine [--seconds 5]
'use strict';

const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { spawnSync } = require('child_process');
const browserSide = require('../tests/web/chromium.js');

const opts = { seconds: '5' };
const argv = process.argv.slice(2);
for (let i = 0; i + 1 < argv.length; i += 2) opts[argv[i].replace(/^--/, '')] = argv[i + 1];
for (const k of ['modules', 'site', 'bench', 'native'])
  if (!opts[k]) { console.error('web_figures.js: --' + k + ' is needed'); process.exit(2); }
const seconds = Number(opts.seconds);

function skipped(why) {
  console.log('browser figures: skipped (' + why + ')');
  process.exit(0);
}
const puppeteer = browserSide.driver(opts.modules, skipped);
if (!fs.existsSync(path.join(opts.site, 'pawnschool.js'))) skipped('no browser build in ' + opts.site + ': make web');

const sleep = ms => new Promise(r => setTimeout(r, ms));
const kib = n => (n / 1024).toFixed(0) + ' KiB';

// What a browser fetches: every file of the folder, as it stands and as a host that
// compresses would send it.
function downloadSize() {
  let plain = 0, packed = 0;
  const rows = [];
  for (const name of fs.readdirSync(opts.site).sort()) {
    const bytes = fs.readFileSync(path.join(opts.site, name));
    const gz = zlib.gzipSync(bytes, { level: 9 }).length;
    plain += bytes.length;
    packed += gz;
    rows.push('  ' + name.padEnd(18) + kib(bytes.length).padStart(10) + kib(gz).padStart(10));
  }
  console.log('download of the page (' + opts.site + '):            as is   gzipped');
  rows.forEach(r => console.log(r));
  console.log('  ' + 'all'.padEnd(18) + kib(plain).padStart(10) + kib(packed).padStart(10));
}

// CPU time (seconds) of chromium's processes: the browser and everything it started.
function chromiumCpu(rootPid) {
  const hz = Number(spawnSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }).stdout) || 100;
  const parents = new Map(), times = new Map();
  for (const pid of fs.readdirSync('/proc').filter(n => /^\d+$/.test(n))) {
    try {
      const stat = fs.readFileSync('/proc/' + pid + '/stat', 'utf8');
      const f = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(Number(pid), Number(f[1]));
      times.set(Number(pid), (Number(f[11]) + Number(f[12])) / hz);
    } catch (e) { /* gone */ }
  }
  let total = 0;
  for (const [pid, t] of times) {
    for (let p = pid; p > 1; p = parents.get(p) || 0)
      if (p === rootPid) { total += t; break; }
  }
  return total;
}

async function main() {
  downloadSize();
  const server = await browserSide.serve(path.resolve(opts.site));
  const base = 'http://127.0.0.1:' + server.address().port + '/index.html';
  const browser = await browserSide.launch(puppeteer);
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1000, height: 700, deviceScaleFactor: 1 });
    const textOnScreen = t => page.evaluate(t => !!Module.calledRun && PawnWeb.call('pawn_text_on_screen', [t]) === 1, t);
    async function until(text) {
      for (const end = Date.now() + 60000; Date.now() < end; await sleep(5))
        if (await textOnScreen(text)) return;
      throw new Error('"' + text + '" did not come');
    }
    const waiting = () => page.evaluate(() => !!Module.calledRun && PawnWeb.call('pawn_web_waiting') === 1);

    // Start-up, the cache empty: the program running (page, script, .wasm and data fetched and
    // compiled), then the language screen with the intro cut short by a key at once.
    await page.goto(base + '?fresh', { waitUntil: 'domcontentloaded' });
    await page.waitForFunction(() => typeof Module !== 'undefined' && Module.calledRun, { polling: 5 });
    const running = await page.evaluate(() => performance.now());
    await page.keyboard.press('Space');
    await until('GB');
    const language = await page.evaluate(() => performance.now());
    console.log('\nload to the program running: ' + running.toFixed(0) + ' ms; to the language screen (intro cut short ' +
                'by a key): ' + language.toFixed(0) + ' ms (served from this machine)');

    // The tab while the program waits for the user: the page's main thread (where the program
    // runs), and every process of the browser.
    const session = await page.target().createCDPSession();
    await session.send('Performance.enable');
    const busy = async () => (await session.send('Performance.getMetrics')).metrics.find(m => m.name === 'TaskDuration').value;
    const pid = browser.process().pid;
    async function cpuWhileWaiting(what) {
      for (const end = Date.now() + 10000; Date.now() < end && !(await waiting());) await sleep(10);
      await sleep(1000);
      const t0 = Date.now(), b0 = await busy(), c0 = chromiumCpu(pid);
      await sleep(seconds * 1000);
      const wall = (Date.now() - t0) / 1000, b1 = await busy(), c1 = chromiumCpu(pid);
      console.log('  ' + what.padEnd(30) + (100 * (b1 - b0) / wall).toFixed(2).padStart(6) + '%' +
                  (100 * (c1 - c0) / wall).toFixed(2).padStart(14) + '%');
    }
    console.log('\nCPU while the program waits (per cent of one core, ' + seconds + ' s each):');
    console.log('  ' + ''.padEnd(30) + ' page     all of chromium');
    await cpuWhileWaiting('language screen');
    await page.keyboard.press('g');
    await until('The Chessboard');
    await cpuWhileWaiting('menu');
    const box = await page.$eval('#screen', c => { const b = c.getBoundingClientRect(); return [b.left, b.top, b.width, b.height]; });
    await page.mouse.click(box[0] + 200.5 * box[2] / 320, box[1] + 193.5 * box[3] / 200);
    await until("It's your move");
    await cpuWhileWaiting('play screen, the user to move');
    await page.close();

    // The engine: the same benchmark natively and in the browser, one after the other.
    const native = spawnSync(opts.native, { encoding: 'utf8' }).stdout || '';
    const benchPage = await browser.newPage();
    const lines = [];
    benchPage.on('console', m => lines.push(m.text()));
    const bench = await browserSide.serve(path.resolve(opts.bench), {
      '/bench.html': '<!doctype html><meta charset="utf-8"><script src="bench_engine.js"></script>',
    });
    await benchPage.goto('http://127.0.0.1:' + bench.address().port + '/bench.html');
    for (const end = Date.now() + 600000; Date.now() < end && !lines.some(l => l.startsWith('position 4'));) await sleep(100);
    bench.close();
    // A figure of the benchmark's tables: the row of this name in its search or its perft table.
    const figure = (text, perft, name, column) => {
      const part = perft ? text.slice(text.indexOf('perft (')) : text.slice(0, text.indexOf('perft ('));
      const line = part.split('\n').find(l => l.split(/\s+/)[0] === name);
      return line ? Number(line.trim().split(/\s+/)[column]) : NaN;
    };
    const browserText = lines.join('\n');
    console.log('\nengine (bench_engine, level 2):            native     browser   browser/native');
    for (const [what, perft, name, column] of [['search, nodes/s (all positions)', false, 'all', 3],
                                               ['perft from the start, leaves/s', true, 'start', 4],
                                               ['perft kiwipete, leaves/s', true, 'kiwipete', 4]]) {
      const n = figure(native, perft, name, column), b = figure(browserText, perft, name, column);
      console.log('  ' + what.padEnd(34) + (n / 1e6).toFixed(2).padStart(7) + ' M' + (b / 1e6).toFixed(2).padStart(9) + ' M' +
                  (100 * b / n).toFixed(0).padStart(12) + '%');
    }
  } finally {
    await browser.close();
    server.close();
  }
}

main().then(() => process.exit(0), e => {
  console.log('browser figures: ' + (e.stack || e));
  process.exit(1);
});
