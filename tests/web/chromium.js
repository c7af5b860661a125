// What the browser tests and tools/web_figures.js share: the driver (puppeteer-core, from
// the npm registry, which downloads no browser), Debian's chromium started headless with a
// profile of its own, and a static web server on this machine only.
'use strict';

const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');

const chromium = process.env.CHROMIUM || '/usr/bin/chromium';

// puppeteer-core from the folder npm installed it in; without it or chromium, `missing` is
// told why (it does not return).
function driver(modules, missing) {
  if (!fs.existsSync(chromium)) missing('chromium is missing (apt-get install chromium)');
  try {
    return require(path.join(path.resolve(modules), 'puppeteer-core'));
  } catch (e) {
    missing('puppeteer-core is not installed in ' + modules + ' (make web-test-deps runs npm ci)');
  }
}

// Headless chromium with a fresh profile, removed when the browser is closed.
async function launch(puppeteer) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'pawnschool-chromium-'));
  const root = process.getuid && process.getuid() === 0;
  const browser = await puppeteer.launch({
    executablePath: chromium, headless: true, userDataDir: profile,
    args: (root ? ['--no-sandbox'] : []).concat(['--disable-gpu', '--no-first-run', '--mute-audio']),
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream', '.png': 'image/png' };

// Serves the files of root (pages: extra ones by their path) on 127.0.0.1, on a free port.
function serve(root, pages = {}) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    if (pages[name] !== undefined) {
      res.writeHead(200, { 'Content-Type': 'text/html' });
      res.end(pages[name]);
      return;
    }
    const file = path.join(root, path.normalize(name === '/' ? '/index.html' : name));
    if (!file.startsWith(path.resolve(root) + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve(server)));
}

module.exports = { chromium, driver, launch, serve };
