#!/usr/bin/env node
// Runs a headless script in a real browser: Debian's chromium, headless, driven over its
// DevTools protocol (puppeteer-core), plays the page of build/web with real key, mouse and
// touch events, one event at a time when the program waits for the user, as the headless
// runner releases them. The same script first runs in the headless backend; each `shot` of the
// browser's canvas must then equal the headless picture of the same name, pixel for pixel, and
// the page must show it scaled by whole pixels.
//
//   browser_script.js --modules NODE_MODULES --site build/web --program build/pawnschool
//                     --data build/data --shots DIR SCRIPT
//
// What a script says works as in the headless runner, with these differences: "#! next-run" reloads
// the page (the program's files stay in the browser's storage), "#! web-leaves-here" leaves the
// page there (a reload) where the rest of the headless run quits the program, which keeps the
// child's place as leaving the page does, "#! web-touch" makes every click of its run a tap of a
// finger on a touch screen, "#! web-no-audio" opens its page in a browser without Web Audio (as one
// without a sound device may be), "#! web-download NAME LINE" downloads NAME by the page's link
// there and checks that it holds LINE, "#! option --fresh" opens the page with ?fresh, "#! option
// --mute" with ?mute, a run without the header "mouse present" with ?nomouse (the headless runner's
// mouse is absent unless a script says so); the headers progress and games are the browser's
// storage already; checks of the native run's output (stdout, stderr, workfile-has) are left to
// that run. The sounds checked are the ones the page was asked to play, each of which must have
// gone to its Web Audio where the page has audio; at an expect-no-sound the page's audio must also
// come to rest (no audio running while nothing plays). A run fails on an error of the page's
// scripts. Times are real: an until-text or until-sound waits up to its time and five seconds more.
// Exit status 77: skipped (no chromium, no build/web, no driver).
'use strict';

const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { spawnSync } = require('child_process');

function skip(why) {
  console.log('skipped: ' + why);
  process.exit(77);
}

// ---- the command line ----
const opts = {};
const argv = process.argv.slice(2);
for (let i = 0; i < argv.length; ++i) {
  if (argv[i].startsWith('--')) opts[argv[i].slice(2)] = argv[++i];
  else opts.script = argv[i];
}
for (const k of ['modules', 'site', 'program', 'data', 'shots', 'script'])
  if (!opts[k]) { console.error('browser_script.js: --' + k + ' is needed'); process.exit(2); }

const browserSide = require('./chromium.js');
const puppeteer = browserSide.driver(opts.modules, skip);
if (!fs.existsSync(path.join(opts.site, 'pawnschool.js'))) skip(opts.site + ' holds no browser build (make web; it needs emscripten)');

// ---- PNG pictures: the headless runner's (8-bit RGB or RGBA, not interlaced) ----
function decodePng(buf) {
  let pos = 8, width = 0, height = 0, type = 0;
  const idat = [];
  while (pos < buf.length) {
    const len = buf.readUInt32BE(pos);
    const kind = buf.toString('ascii', pos + 4, pos + 8);
    const data = buf.subarray(pos + 8, pos + 8 + len);
    if (kind === 'IHDR') {
      width = data.readUInt32BE(0);
      height = data.readUInt32BE(4);
      type = data[9];
      if (data[8] !== 8 || (type !== 2 && type !== 6) || data[12] !== 0) throw new Error('unexpected PNG format');
    } else if (kind === 'IDAT') idat.push(data);
    pos += 12 + len;
  }
  const channels = type === 6 ? 4 : 3;
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const out = new Uint8Array(width * height * 3);
  const prev = new Uint8Array(stride), row = new Uint8Array(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; ++x) {
      const v = raw[y * (stride + 1) + 1 + x];
      const a = x >= channels ? row[x - channels] : 0, b = prev[x], c = x >= channels ? prev[x - channels] : 0;
      let p = 0;
      if (filter === 1) p = a;
      else if (filter === 2) p = b;
      else if (filter === 3) p = (a + b) >> 1;
      else if (filter === 4) {
        const pa = Math.abs(b - c), pb = Math.abs(a - c), pc = Math.abs(a + b - 2 * c);
        p = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      row[x] = (v + p) & 255;
    }
    for (let x = 0; x < width; ++x)
      for (let k = 0; k < 3; ++k) out[(y * width + x) * 3 + k] = row[x * channels + k];
    prev.set(row);
  }
  return { width, height, rgb: out };
}

// ---- the script ----
function splitWords(s) {
  const out = [];
  let i = 0;
  while (i < s.length) {
    while (i < s.length && (s[i] === ' ' || s[i] === '\t')) ++i;
    if (i >= s.length) break;
    let w = '';
    if (s[i] === '"') {
      ++i;
      while (i < s.length && s[i] !== '"') {
        if (s[i] === '\\' && i + 1 < s.length) ++i;
        w += s[i++];
      }
      ++i;
    } else {
      while (i < s.length && s[i] !== ' ' && s[i] !== '\t') w += s[i++];
    }
    out.push(w);
  }
  return out;
}

// The script's runs (split at "#! next-run"), each with its headers and commands.
function readScript(file) {
  const newRun = () => ({ commands: [], query: new URLSearchParams('nomouse') });
  const runs = [newRun()];
  const lines = fs.readFileSync(file, 'utf8').split('\n');
  lines.forEach((source, index) => {
    source = source.replace(/\r$/, '');
    const run = runs[runs.length - 1];
    const directive = /^#!\s*(\S+)\s*(.*)$/.exec(source);
    if (directive) {
      const [, what, rest] = directive;
      if (what === 'next-run') runs.push(newRun());
      else if (what === 'web-leaves-here') run.left = true;
      else if (what === 'web-touch') run.touch = true;
      else if (what === 'web-no-audio') run.noAudio = true;
      else if (what === 'web-download' && !run.left) {
        const [, name, line] = /^(\S+)\s+(.*)$/.exec(rest) || [];
        if (!name) throw new Error(file + ':' + (index + 1) + ': "#! web-download NAME LINE"');
        run.commands.push({ line: index + 1, source, verb: 'web-download', args: [name, line] });
      }
      else if (what === 'option' && rest === '--fresh') run.query.set('fresh', '');
      else if (what === 'option' && rest === '--mute') run.query.set('mute', '');
      else if (['remove', 'damage', 'workfile', 'option'].includes(what))
        throw new Error(file + ':' + (index + 1) + ': "#! ' + what + '" cannot be done in the browser');
      return;
    }
    let w = splitWords(source);
    if (!w.length || w[0][0] === '#' || run.left) return;
    const c = { line: index + 1, source, now: false };
    if (w[0] === 'now') { c.now = true; w = w.slice(1); }
    c.verb = w[0];
    c.args = w.slice(1);
    if (c.verb === 'mouse') {
      if (c.args[0] === 'present') run.query.delete('nomouse');
      else run.query.set('nomouse', '');
      return;
    }
    if (c.verb === 'seed') { run.query.set('seed', c.args[0]); return; }
    if (['progress', 'games', 'limit'].includes(c.verb)) return;
    if (c.verb === 'tick0') throw new Error(file + ':' + c.line + ': tick0 cannot be set in the browser');
    run.commands.push(c);
  });
  return runs;
}

// Key names of the scripts as DevTools keys: the modifiers held, then the key.
const namedKeys = {
  'Enter': ['Enter'], 'Ctrl+Enter': ['Control', 'Enter'], 'Esc': ['Escape'], 'Backspace': ['Backspace'],
  'Ctrl+Backspace': ['Control', 'Backspace'], 'Tab': ['Tab'], 'Space': ['Space'],
  'Up': ['ArrowUp'], 'Down': ['ArrowDown'], 'Left': ['ArrowLeft'], 'Right': ['ArrowRight'],
  'Home': ['Home'], 'End': ['End'], 'PgUp': ['PageUp'], 'PgDn': ['PageDown'], 'Insert': ['Insert'], 'Delete': ['Delete'],
  'Ctrl+Left': ['Control', 'ArrowLeft'], 'Ctrl+Right': ['Control', 'ArrowRight'], 'Ctrl+Home': ['Control', 'Home'],
  'Ctrl+End': ['Control', 'End'],
};
for (let n = 1; n <= 10; ++n) namedKeys['F' + n] = ['F' + n];
for (const l of 'XQMNS') namedKeys['Alt+' + l] = ['Alt', 'Key' + l];

function keyOf(name) {
  if (namedKeys[name]) return namedKeys[name];
  if (name.length === 1) return [name];
  throw new Error('unknown key ' + name);
}

const sleep = ms => new Promise(r => setTimeout(r, ms));

class Failure extends Error {}

async function main() {
  const runs = readScript(opts.script);
  fs.mkdirSync(opts.shots, { recursive: true });
  const headlessShots = path.join(opts.shots, 'headless');
  // The same steps in the headless backend first: its pictures are the ones to match.
  const here = path.dirname(path.resolve(__filename));
  const native = spawnSync(path.join(here, '..', 'e2e', 'run.sh'),
                           [path.resolve(opts.program), path.resolve(opts.data), headlessShots, path.resolve(opts.script)],
                           { encoding: 'utf8' });
  if (native.status !== 0) {
    console.log(native.stdout + native.stderr);
    throw new Failure('the headless run of the script failed (status ' + native.status + ')');
  }

  const site = path.resolve(opts.site);
  const server = await browserSide.serve(site);
  const base = 'http://127.0.0.1:' + server.address().port + '/index.html';
  const browser = await browserSide.launch(puppeteer);
  let page = null;
  try {
    page = await browser.newPage();
    // The page counts the key and button events it has been given: an event sent over the
    // DevTools protocol may reach the page's handlers only a moment after the call returns.
    await page.evaluateOnNewDocument(() => {
      window.eventsArrived = 0;
      for (const t of ['keydown', 'pointerdown', 'pointerup']) window.addEventListener(t, () => ++window.eventsArrived, true);
    });
    const logs = [];
    page.on('console', m => logs.push(m.text()));
    page.on('pageerror', e => logs.push('page error: ' + e.message));
    let shots = 0;
    for (const run of runs) {
      const query = run.query.toString().replace(/=(&|$)/g, '$1');
      await page.setViewport({ width: 1000, height: 700, deviceScaleFactor: 1, hasTouch: !!run.touch });
      const noAudio = run.noAudio ? await page.evaluateOnNewDocument(() => {
        window.AudioContext = undefined;
        window.webkitAudioContext = undefined;
      }) : null;
      await page.goto(base + (query ? '?' + query : ''));
      if (noAudio) await page.removeScriptToEvaluateOnNewDocument(noAudio.identifier);
      shots += await playRun(page, run, headlessShots, logs);
    }
    console.log('browser: all checks held, ' + shots + ' pictures the same as the headless ones');
  } finally {
    await browser.close();
    server.close();
  }
}

async function playRun(page, run, headlessShots, logs) {
  // The program's queries, called between two of its pauses.
  const call = (fn, ...args) =>
    page.evaluate((fn, args, returnsString) => PawnWeb.call(fn, args, returnsString), fn, args,
                  fn === 'pawn_panel_line' || fn === 'pawn_screen_texts');
  const started = () => page.evaluate(() => typeof Module !== 'undefined' && !!Module.calledRun);
  const ended = () => page.evaluate(() => window.PawnWeb && PawnWeb.exitStatus !== undefined ? PawnWeb.exitStatus : null);
  let current = null;
  async function fail(why) {
    let texts = '';
    try { texts = await call('pawn_screen_texts'); } catch (e) { /* the page is gone */ }
    const png = path.join(opts.shots, 'failure-line' + current.line + '.png');
    try { await saveCanvas(page, png); } catch (e) { /* no picture */ }
    throw new Failure('script line ' + current.line + ': ' + current.source + '\n  ' + why +
                      '\n  texts on screen:\n' + texts + '  picture: ' + png +
                      (logs.length ? '\n  the page said:\n    ' + logs.join('\n    ') : ''));
  }
  // The program waits for the user and has taken every event sent: the moment the headless
  // runner releases the next event or runs a check.
  let eventsSent = 0;
  const arrived = () => page.evaluate(() => window.eventsArrived);
  async function ready(limitMs = 30000) {
    const until = Date.now() + limitMs;
    for (;;) {
      if (await started() && await arrived() >= eventsSent) {
        if (await ended() !== null) await fail('the program ended before this line');
        if (await call('pawn_web_waiting')) return;
      }
      if (Date.now() > until) await fail('the program did not come to wait for the user within ' + limitMs + ' ms');
      await sleep(10);
    }
  }
  async function canvasPoint(x, y) {
    const r = await page.$eval('#screen', c => { const b = c.getBoundingClientRect(); return [b.left, b.top, b.width, b.height]; });
    return [r[0] + (x + 0.5) * r[2] / 320, r[1] + (y + 0.5) * r[3] / 200];
  }
  async function pressKey(name) {
    const keys = keyOf(name);
    eventsSent += keys.length;
    for (const k of keys.slice(0, -1)) await page.keyboard.down(k);
    await page.keyboard.press(keys[keys.length - 1]);
    for (const k of keys.slice(0, -1).reverse()) await page.keyboard.up(k);
  }
  async function squareCentre(name) {
    const sq = (name.charCodeAt(1) - 49) * 8 + (name.toLowerCase().charCodeAt(0) - 97);
    const c = await call('pawn_square_centre', sq);
    return [Math.floor(c / 1000), c % 1000];
  }

  // The page's link of a file the program keeps: the browser saves what it gives.
  async function download(name, line) {
    const folder = path.join(opts.shots, 'downloads');
    fs.rmSync(folder, { recursive: true, force: true });
    fs.mkdirSync(folder, { recursive: true });
    const session = await page.target().createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
    await page.click('a[download="' + name + '"]');
    const file = path.join(folder, name);
    for (const end = Date.now() + 10000; !fs.existsSync(file); await sleep(50))
      if (Date.now() > end) await fail('the page gave no ' + name);
    await sleep(100);
    const lines = fs.readFileSync(file, 'utf8').split(/\r?\n/);
    if (!lines.includes(line)) await fail('the downloaded ' + name + ' lacks the line ' + line + ':\n' + lines.join('\n'));
  }

  // The sounds the page was asked for, [name, played]; those before soundsChecked are checked.
  const heard = () => page.evaluate(() => window.PawnWeb ? PawnWeb.heard.map(e => [e.name, e.played]) : []);
  const hasAudio = () => page.evaluate(() => PawnWeb.audioAvailable());
  let soundsChecked = 0;
  const soundsSince = list => list.slice(soundsChecked).map(e => e[0]).join(', ') || 'none';
  async function checkPlayed(sound) {
    if (!sound[1] && await hasAudio()) await fail('the sound ' + sound[0] + ' did not go to the page\'s audio');
  }

  let shots = 0;
  for (current of run.commands) {
    const c = current, v = c.verb;
    if (v === 'wait') { await sleep(Number(c.args[0])); continue; }
    if (v === 'until-sound') {
      const limit = Number(c.args[1] || 60000) + 5000, until = Date.now() + limit;
      let list, at;
      while ((at = (list = await heard()).findIndex((e, i) => i >= soundsChecked && e[0] === c.args[0])) < 0) {
        if (await started() && await ended() !== null) await fail('the program ended');
        if (Date.now() > until) await fail('the sound did not come within ' + limit + ' ms; heard: ' + soundsSince(list));
        await sleep(10);
      }
      await checkPlayed(list[at]);
      soundsChecked = at + 1;
      continue;
    }
    if (v === 'until-text') {
      const limit = Number(c.args[1] || 60000) + 5000, until = Date.now() + limit;
      // A text shown only for a moment (the engine's "Wait for my move" before a book move)
      // is seen at any pause of the program, as the headless runner sees it at any poll.
      const watch = () => page.evaluate(text => {
        if (typeof Module === 'undefined' || !Module.calledRun) return false;
        if (PawnWeb.watched !== text) {
          PawnWeb.watched = text;
          PawnWeb.seen = false;
          PawnWeb.onPause = () => { if (PawnWeb.call('pawn_text_on_screen', [text])) PawnWeb.seen = true; };
        }
        return PawnWeb.seen || PawnWeb.call('pawn_text_on_screen', [text]) === 1;
      }, c.args[0]);
      while (!(await watch())) {
        if (await started() && await ended() !== null) await fail('the program ended');
        if (Date.now() > until) await fail('the text did not come within ' + limit + ' ms');
        await sleep(10);
      }
      await page.evaluate(() => { PawnWeb.onPause = null; PawnWeb.watched = null; });
      continue;
    }
    if (v === 'expect-exit') {
      const until = Date.now() + 10000;
      let status = null;
      while ((status = await started() ? await ended() : null) === null) {
        if (Date.now() > until) await fail('the program is still running');
        await sleep(20);
      }
      if (status !== Number(c.args[0])) await fail('the program ended with status ' + status);
      continue;
    }
    if (v === 'web-download') {
      await ready();
      await download(c.args[0], c.args[1]);
      continue;
    }
    if (c.now) { while (!(await started())) await sleep(10); } else await ready();
    if (v === 'key') await pressKey(c.args[0]);
    else if (v === 'type') {
      for (const ch of c.args[0]) { await pressKey(ch); await ready(); }
    } else if (v === 'click' || v === 'clicksq' || v === 'move' || v === 'mousedown') {
      const [x, y] = v === 'clicksq' ? await squareCentre(c.args[0]) : c.args.map(Number);
      const [px, py] = await canvasPoint(x, y);
      eventsSent += v === 'move' ? 0 : v === 'mousedown' ? 1 : 2;
      if (run.touch && v !== 'move' && v !== 'mousedown') { await page.touchscreen.tap(px, py); continue; }
      await page.mouse.move(px, py);
      if (v !== 'move') await page.mouse.down();
      if (v === 'click' || v === 'clicksq') await page.mouse.up();
    } else if (v === 'mouseup') {
      ++eventsSent;
      await page.mouse.up();
    }
    else if (v === 'expect-text' || v === 'expect-no-text') {
      const there = await call('pawn_text_on_screen', c.args[0]);
      if (there && v === 'expect-no-text') await fail('the text is on screen');
      if (!there && v === 'expect-text') await fail('the text is not on screen');
    } else if (v === 'expect-line') {
      const got = await call('pawn_panel_line', Number(c.args[0]));
      if (got !== c.args[1]) await fail('panel line ' + c.args[0] + ' reads "' + got + '"');
    } else if (v === 'expect-piece') {
      const sq = (c.args[0].charCodeAt(1) - 49) * 8 + (c.args[0].toLowerCase().charCodeAt(0) - 97);
      const got = await call('pawn_piece_at', sq);
      if (got !== Number(c.args[1])) await fail('the square shows piece ' + got);
    } else if (v === 'expect-sound' || v === 'expect-no-sound') {
      const list = await heard();
      const since = soundsSince(list), from = soundsChecked;
      soundsChecked = list.length;
      if (v === 'expect-no-sound') {
        if (from < list.length) await fail('sounds were heard: ' + since);
        // A sound that ended moments ago may still have the audio running a little while.
        for (const until = Date.now() + 4000; await page.evaluate(() => PawnWeb.audioRunning()); await sleep(50))
          if (Date.now() > until) await fail('the page\'s audio still runs while nothing plays');
      } else {
        if (from === list.length) await fail('no sound since the last sound check');
        if (list[list.length - 1][0] !== c.args[0]) await fail('the last sound was another; heard since the last check: ' + since);
        await checkPlayed(list[list.length - 1]);
      }
    } else if (v === 'shot' || v === 'shot2') {
      await comparePicture(page, c.args[0], headlessShots, fail);
      ++shots;
    } else await fail('unknown command');
    // An event is taken once the page has passed it to the program's queue or the program has
    // read it; the next line waits for that through ready().
  }
  if (logs.some(l => l.startsWith('page error: '))) await fail('the page\'s scripts failed');
  return shots;
}

// The canvas's 320 x 200 pixels as RGB.
async function canvasPixels(page) {
  const rgba = await page.$eval('#screen', c => Array.from(c.getContext('2d').getImageData(0, 0, 320, 200).data));
  const rgb = new Uint8Array(320 * 200 * 3);
  for (let i = 0; i < 320 * 200; ++i) for (let k = 0; k < 3; ++k) rgb[i * 3 + k] = rgba[i * 4 + k];
  return rgb;
}

async function saveCanvas(page, file) {
  const url = await page.$eval('#screen', c => c.toDataURL('image/png'));
  fs.writeFileSync(file, Buffer.from(url.split(',')[1], 'base64'));
}

// The canvas must show the headless picture (a blinking prompt may need a moment to be in the
// same phase), and the page must show the canvas scaled by whole pixels, each program pixel a
// square of one colour.
async function comparePicture(page, name, headlessShots, fail) {
  const ref = decodePng(fs.readFileSync(path.join(headlessShots, name)));
  const scale = ref.width / 320;
  const until = Date.now() + 3000;
  let differ = 0;
  for (;;) {
    const got = await canvasPixels(page);
    differ = 0;
    for (let y = 0; y < 200; ++y)
      for (let x = 0; x < 320; ++x)
        for (let k = 0; k < 3; ++k)
          if (got[(y * 320 + x) * 3 + k] !== ref.rgb[((y * scale) * ref.width + x * scale) * 3 + k]) { ++differ; break; }
    if (!differ) break;
    if (Date.now() > until) break;
    await sleep(50);
  }
  await saveCanvas(page, path.join(opts.shots, name));
  if (differ) await fail(differ + ' pixels differ from the headless picture ' + name);
  // The page's picture may come a frame after the canvas changed, and in an animation the
  // canvas goes on changing: the page must show the canvas as it was just before or just
  // after its picture was taken; look again for a moment.
  const box = await page.$eval('#screen', c => { const b = c.getBoundingClientRect(); return { x: b.left, y: b.top, width: b.width, height: b.height }; });
  const late = Date.now() + 2000;
  let why = '';
  do {
    const before = await canvasPixels(page);
    const shown = decodePng(Buffer.from(await page.screenshot({ clip: box, type: 'png' })));
    why = sharpScaling(shown, before) && sharpScaling(shown, await canvasPixels(page));
    if (!why) return;
    await sleep(50);
  } while (Date.now() < late);
  await fail(why);
}

// Why the page's picture is not the canvas scaled by a whole number, each pixel a square of
// its colour; '' when it is.
function sharpScaling(shown, canvas) {
  const n = shown.width / 320;
  if (n !== Math.floor(n) || shown.height !== 200 * n) return 'the page shows the picture at ' + shown.width + ' x ' + shown.height;
  for (let y = 0; y < shown.height; ++y)
    for (let x = 0; x < shown.width; ++x) {
      const s = (y * shown.width + x) * 3, p = (Math.floor(y / n) * 320 + Math.floor(x / n)) * 3;
      if (shown.rgb[s] !== canvas[p] || shown.rgb[s + 1] !== canvas[p + 1] || shown.rgb[s + 2] !== canvas[p + 2])
        return 'the page does not show the picture with sharp pixels (at ' + x + ',' + y + ' of its ' + n + 'x scale)';
    }
  return '';
}

main().then(() => process.exit(0), e => {
  console.log(e instanceof Failure ? e.message : e.stack || String(e));
  process.exit(e instanceof Failure ? 3 : 1);
});
