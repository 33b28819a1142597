// The browser build end to end, in headless Chromium through its DevTools protocol: the page
// loads, deals and plays by touch on a phone-sized screen, a reload (and one without a network)
// brings back the same table, a browser that refuses storage gets the game without saving, and
// nothing is reported as an error. Screenshots go to the folder given.
//
// usage: node play.mjs PAGE_URL OUT_DIR
import { execFileSync } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

const [pageUrl, out] = process.argv.slice(2);
mkdirSync(out, { recursive: true });
const phone = { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true };
const failures = [];
let checks = 0;
function check(ok, what) {
  checks++;
  if (!ok) failures.push(what);
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
}
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio'],
});

// A page on a phone's screen whose log lines and errors are kept.
async function phonePage(context) {
  const page = await context.newPage();
  await page.emulate({ viewport: phone, userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) Mobile' });
  page.lines = [];
  page.errors = [];
  page.on('console', (m) => {
    page.lines.push(m.text());
    if (m.type() === 'error') page.errors.push(m.text());
  });
  page.on('pageerror', (e) => page.errors.push(e.message));
  page.on('requestfailed', (r) => page.errors.push(`request failed: ${r.url()}`));
  return page;
}

async function waitFor(what, test, seconds = 60) {
  for (let waited = 0; waited < seconds * 10; waited++) {
    if (await test()) return true;
    await sleep(100);
  }
  throw new Error(`timed out waiting for ${what}`);
}

const logged = (page, text, from = 0) => page.lines.slice(from).some((line) => line.includes(text));

// Loads the page and waits for the table scene to have read the saved game.
async function load(page, query = '') {
  const from = page.lines.length;
  await page.goto(pageUrl + query);
  await waitFor('the start-up screen', () => logged(page, 'SolvableData', from));
  await page.screenshot({ path: join(out, 'startup.png') });
  await waitFor('the table', () => logged(page, 'LoadGameLoadGameLoadGame', from));
  await sleep(1500);
}

// What the player's store holds, read from the page's own file system by sqlite3.
async function stored(page, sql) {
  const bytes = await page.evaluate(() => {
    try {
      return Array.from(Module.FS.readFile('/persistent/prefs.db'));
    } catch (missing) {
      return [];
    }
  });
  if (!bytes.length) return '';
  const file = join(out, 'prefs.db');
  writeFileSync(file, Buffer.from(bytes));
  return execFileSync('sqlite3', ['-readonly', file, sql]).toString().trim();
}
const savedGame = (page) => stored(page,
  "SELECT key || '=' || value FROM strings WHERE key LIKE 'SaveHistory_%' ORDER BY key");

// A tap at a point given in thousandths of the page's width and height.
async function tap(page, x, y) {
  const size = page.viewport();
  await page.touchscreen.tap(size.width * x / 1000, size.height * y / 1000);
  await sleep(700);
}

function pixelsApart(a, b) {
  try {
    execFileSync('compare', ['-metric', 'AE', '-fuzz', '5%', a, b, 'null:'], { stdio: 'pipe' });
    return 0;
  } catch (different) {
    return Number(String(different.stderr).split(' ')[0]);
  }
}

// --- a game by touch, kept over a reload and over a reload without a network ---
const context = await browser.createBrowserContext();
const page = await phonePage(context);
await load(page, '?debug-deal');
const canvas = await page.evaluate(() => {
  const c = document.getElementById('canvas');
  const root = document.documentElement;
  return { w: c.width, h: c.height, cssW: innerWidth, cssH: innerHeight, ratio: devicePixelRatio,
           scrolls: root.scrollWidth > innerWidth || root.scrollHeight > innerHeight };
});
check(Math.abs(canvas.w - canvas.cssW * canvas.ratio) <= 1 && Math.abs(canvas.h - canvas.cssH * canvas.ratio) <= 1,
      `the canvas fills the page at the device's pixel ratio (${canvas.w}x${canvas.h})`);
check(!canvas.scrolls, 'the page does not scroll');

// The options screen, scrolled to its last rows: the still-winnable switch turned on, so the
// moves below are asked about on the page's one thread.
const touch = await page.createCDPSession();
const at = (x, y, id) => ({ x: phone.width * x / 1000, y: phone.height * y / 1000, id });
// Opens the options screen and swipes its list to the last rows.
async function optionsToTheEnd() {
  await tap(page, 140, 963);  // Options
  for (let swipe = 0; swipe < 4; swipe++) {
    await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [at(500, 656)] });
    for (let y = 656; y >= 273; y -= 27) {
      await touch.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [at(500, y)] });
      await sleep(16);
    }
    await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await sleep(500);
  }
}
await optionsToTheEnd();
await tap(page, 794, 568);  // Still winnable?, three rows above the last
await page.screenshot({ path: join(out, 'options.png') });
await tap(page, 500, 827);  // Done
check((await stored(page, "SELECT value FROM ints WHERE key = 'winnableSignal'")) === '1',
      'the still-winnable switch is on');

await tap(page, 610, 963);  // Game
await page.screenshot({ path: join(out, 'game-menu.png') });
await tap(page, 498, 380);  // New game
await waitFor('the dealt table', async () => (await stored(page,
  "SELECT count(*) FROM strings WHERE key = 'CardDeck'")) === '1');
await sleep(1500);
await page.screenshot({ path: join(out, 'dealt.png') });

// The debug deal's 3 of diamonds (sixth column) goes onto the 4 of spades, tapped while a
// second finger taps the stock (ignored: no draw); then two draws.
const first = at(777, 242, 1), second = at(915, 90, 2);
await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [first] });
await sleep(100);
await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [first, second] });
await sleep(100);
await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [first] });
await sleep(100);
await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
await sleep(700);
await tap(page, 915, 90);
await tap(page, 915, 90);
await sleep(800);
const before = join(out, 'portrait.png');
await page.screenshot({ path: before });

await page.reload();
await waitFor('the table after the reload', () => logged(page, 'LoadGameLoadGameLoadGame', 0) &&
  page.lines.filter((l) => l.includes('LoadGameLoadGameLoadGame')).length >= 2);
await sleep(1500);
const kept = await savedGame(page);
check((kept.match(/"suit"/g) || []).length === 52, 'the reload found a saved game of 52 cards');
check(/CardAnchor_13=.*\{"suit":0,"rank":3,"flip":true\}\]\}/.test(kept.split('\n').find((l) => l.includes('CardAnchor_13')) || ''),
      'the 3 of diamonds came back on the 4 of spades');
const waste = kept.split('\n').find((l) => l.startsWith('SaveHistory_CardDraw=')) || '';
check((waste.match(/"suit"/g) || []).length === 2, 'two draws, none by the second finger');
const after = join(out, 'after-reload.png');
await page.screenshot({ path: after });
const apart = pixelsApart(before, after);
check(apart < phone.width * phone.height * phone.deviceScaleFactor ** 2 / 200,
      `the reloaded table looks the same (${apart} pixels apart)`);

// Opened again without a network: the service worker's copy.
await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
await page.setOfflineMode(true);
const offlineFrom = page.lines.length;
await page.reload();
await waitFor('the table without a network', () => logged(page, 'LoadGameLoadGameLoadGame', offlineFrom));
await sleep(1500);
check((await savedGame(page)) === kept, 'without a network the page opens with the same saved game');
await page.setOfflineMode(false);

// Quit: a page cannot close its tab, so it says the game is closed, and a tap plays again.
await optionsToTheEnd();
await tap(page, 500, 741);  // Quit, the last row
await tap(page, 678, 560);  // Yes
const closed = await page.evaluate(() => getComputedStyle(document.getElementById('loading')).display !== 'none' &&
  document.querySelector('#loading .status').textContent);
check(closed === 'The game is closed. Tap to play again.', `after Quit the page says the game is closed (${closed})`);
await page.screenshot({ path: join(out, 'closed.png') });
const againFrom = page.lines.length;
await tap(page, 500, 500);
await waitFor('the table after playing again', () => logged(page, 'LoadGameLoadGameLoadGame', againFrom));
await sleep(1500);
check((await savedGame(page)) === kept, 'played again after Quit, the same saved game is on the table');

// Landscape: the same table turned.
await page.setViewport({ ...phone, width: phone.height, height: phone.width, isLandscape: true });
await sleep(2000);
await page.screenshot({ path: join(out, 'landscape.png') });
const turned = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
check(turned[0] > turned[1], `the canvas turned with the page (${turned.join('x')})`);
check(page.errors.length === 0, `no errors in the console${page.errors.length ? ': ' + page.errors.join(' | ') : ''}`);
await context.close();

// --- a browser that refuses storage ---
const refusing = await browser.createBrowserContext();
const unsaved = await phonePage(refusing);
await unsaved.evaluateOnNewDocument(() => {
  Object.defineProperty(window, 'indexedDB', { get: () => undefined });
});
await load(unsaved);
await unsaved.screenshot({ path: join(out, 'no-storage.png') });
check(logged(unsaved, 'nothing will be saved'), 'without storage the game says nothing will be saved');
check(unsaved.errors.length === 0, `without storage nothing fails${unsaved.errors.length ? ': ' + unsaved.errors.join(' | ') : ''}`);
await refusing.close();

await browser.close();
console.log(`${checks - failures.length} passed, ${failures.length} failed`);
process.exit(failures.length ? 1 : 0);
