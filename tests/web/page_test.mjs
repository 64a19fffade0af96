// The web build in a real browser (headless chromium): the page starts and shows the main
// menu and a level as the desktop draws them, a mouse click presses Play, a finger's drag
// on Zub launches it, the stored solutions of the Mystic Forest win their levels through
// touch events with the desktop's result, and the save survives a reload of the page (a
// damaged one starts from the defaults).
//
//   node --test tests/web/           (after make web and the desktop build; make test-web)
//
// ZUB_WEB_DIR names the page (default build/web), ZUB_DESKTOP the desktop executable
// (default build/release/zub) that gives the reference pictures and results.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync, existsSync, mkdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { Browser, serve } from './browser.mjs';
import { compare, decodePng } from './png.mjs';

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const WEB = resolve(process.env.ZUB_WEB_DIR || join(ROOT, 'build/web'));
const DESKTOP = resolve(process.env.ZUB_DESKTOP || join(ROOT, 'build/release/zub'));
const SOLUTIONS = join(ROOT, 'assets/solutions/M');
const OUT = join(ROOT, 'build/web-test');
// The store of a player who has seen the intro and the help panels, as the solutions expect.
const SEEN = { isIntroShown: true, isHelpShown: true, M3helpScreen: true, M6helpScreen: true, M10helpScreen: true };

let server;
let browser;
let scratch;

before(async () => {
  assert.ok(existsSync(join(WEB, 'index.html')), `${WEB}/index.html is missing: run make web`);
  assert.ok(existsSync(DESKTOP), `${DESKTOP} is missing: build the desktop game first`);
  mkdirSync(OUT, { recursive: true });
  scratch = mkdtempSync(join(tmpdir(), 'zub-web-test-'));
  server = await serve(WEB);
  browser = await Browser.launch();
});

after(async () => {
  await browser?.close();
  await server?.close();
  if (scratch) rmSync(scratch, { recursive: true, force: true });
});

/** Opens the page with these query options and waits until the game runs. */
async function open(query) {
  await browser.goto(`${server.url}index.html?fullscreen=0&${query}`);
  await browser.waitFor("typeof Module !== 'undefined' && Module.calledRun && " +
    "document.getElementById('loading').style.display === 'none'");
}

const report = async () => JSON.parse(await browser.eval("Module.ccall('eng_web_report', 'string', [], [])"));
const advance = (frames) => browser.eval(`Module._eng_web_advance(${frames})`);

/** Replaces the save file in the page's storage and waits until IndexedDB holds it. */
async function storeSave(text) {
  await browser.eval(`(async () => {
    FS.writeFile('/save/databox.json', ${JSON.stringify(text)});
    Module.commitFiles();
    await Module.filesCommitted();
  })()`);
}

/** Runs the desktop game headless; returns its run report. */
function desktop(args, store) {
  const docs = mkdtempSync(join(scratch, 'docs-'));
  if (store) writeFileSync(join(docs, 'databox.json'), JSON.stringify(store));
  const reportFile = join(docs, 'report.json');
  execFileSync(DESKTOP, ['--headless', '--documents', docs, '--report', reportFile, ...args],
    { stdio: ['ignore', 'ignore', 'inherit'], env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' } });
  return JSON.parse(readFileSync(reportFile, 'utf8'));
}

/**
 * Plays an input script's touches as browser touch events on a manual clock: each touch is
 * sent just before the step that the headless driver would hand it to. The canvas is
 * `pixelsPerPoint` canvas pixels to a CSS pixel.
 */
async function playTouches(scriptText, pixelsPerPoint) {
  const plan = JSON.parse(await browser.eval(
    `Module.ccall('eng_web_script_touches', 'string', ['string'], [${JSON.stringify(scriptText)}])`));
  assert.equal(plan.error, undefined, plan.error);
  const down = new Map();
  const type = { began: 'touchStart', moved: 'touchMove', ended: 'touchEnd', cancelled: 'touchCancel' };
  let frame = await browser.eval('Module._eng_web_frame()');
  for (const t of plan.touches) {
    if (t.frame > frame) frame = await advance(t.frame - frame);
    const point = { x: t.x / pixelsPerPoint, y: t.y / pixelsPerPoint, id: t.id };
    if (t.phase === 'began' || t.phase === 'moved') down.set(t.id, point);
    else down.delete(t.id);
    await browser.touch(type[t.phase], [...down.values()]);
  }
  if (plan.endFrame > frame) frame = await advance(plan.endFrame - frame);
  return frame;
}

// Screens as the desktop's headless driver draws them at the same pixel size and frame:
// the window's shape (the game letterboxes its content area and draws into the bars), the
// device pixel ratio, and a level with its countdown (the text's font).
const pictures = [
  { width: 640, height: 960, scale: 1, what: 'the main menu in the content area itself', scene: 'mainMenu' },
  { width: 360, height: 780, scale: 3, what: 'the main menu on a tall phone, 1080 x 2340 pixels', scene: 'mainMenu' },
  { width: 780, height: 360, scale: 1, what: 'the main menu on a phone turned sideways', scene: 'mainMenu' },
  { width: 640, height: 960, scale: 1, what: 'level 1 with its countdown', scene: 'game', level: 'M1' },
];

test('the page starts and shows its screens as the desktop draws them', async (t) => {
  for (const v of pictures) {
    await t.test(`${v.width}x${v.height} at ${v.scale}: ${v.what}`, async () => {
      await browser.viewport(v.width, v.height, v.scale);
      const store = v.level ? SEEN : {};
      await open('manualclock');
      await storeSave(JSON.stringify(store));
      await open(v.level ? `manualclock&--level=${v.level}` : 'manualclock');
      const at = 240; // 4 s: the splash has faded into the menu; the level is under way
      assert.equal(await advance(at), at);
      assert.equal((await report()).scene, v.scene);
      const shot = await browser.screenshot();
      const name = `${v.level || 'menu'}-${v.width * v.scale}x${v.height * v.scale}`;
      writeFileSync(join(OUT, `${name}-web.png`), shot);

      const refFile = join(OUT, `${name}-desktop.png`);
      const ms = (at * 1000) / 60;
      desktop(['--window', `${v.width * v.scale}x${v.height * v.scale}`, '--screenshot', `${ms}:${refFile}`,
        '--quit-after', `${ms}`, ...(v.level ? ['--level', v.level] : [])], store);
      const web = decodePng(shot);
      const ref = decodePng(readFileSync(refFile));
      const whole = compare(web, ref);
      // WebGL filters and blends a little differently from the desktop's software renderer;
      // another screen (the splash, a panel) or a shifted layout is far beyond these.
      assert.ok(whole.mean < 6 && whole.far < 0.03, `the picture differs from the desktop's: ${JSON.stringify(whole)}`);
    });
  }
});

test('the mouse is touch 0: a new player\'s click on Play starts the first level', async () => {
  await browser.viewport(640, 960, 1);
  await open('manualclock');
  await storeSave('{}');
  await open('manualclock');
  await advance(240);
  assert.equal((await report()).scene, 'mainMenu');
  const at = { x: 320, y: 850, button: 'left', clickCount: 1 };
  await browser.call('Input.dispatchMouseEvent', { type: 'mousePressed', ...at });
  await advance(1);
  await browser.call('Input.dispatchMouseEvent', { type: 'mouseReleased', ...at });
  await advance(60);
  const after = await report();
  assert.equal(after.scene, 'game');
  assert.equal(after.store.currentScene, 'M');
});

test('a finger dragged from Zub in level 1 launches it, on the real-time clock, and starts the sound', async () => {
  await browser.viewport(640, 960, 1);
  await open('manualclock');
  await storeSave(JSON.stringify({ ...SEEN, M1: 0 }));
  await open('--level=M1');
  await browser.waitFor('Module._eng_web_frame() >= 40');
  assert.equal((await report()).scene, 'game');
  const audio = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'";
  assert.equal(await browser.eval(audio), 'suspended', 'the sound runs before the player touched the page');
  const before = decodePng(await browser.screenshot());
  // The fling of level 1's stored solution, from Zub on its first perch.
  const drag = /^drag\s+(\S+)\s+(\S+)\s+(\S+)\s+(\S+)/m.exec(readFileSync(join(SOLUTIONS, 'M1.txt'), 'utf8'));
  const [x1, y1, x2, y2] = drag.slice(1).map(Number);
  const steps = 6;
  await browser.touch('touchStart', [{ x: x1, y: y1, id: 1 }]);
  for (let k = 1; k <= steps; ++k) {
    await browser.touch('touchMove', [{ x: x1 + ((x2 - x1) * k) / steps, y: y1 + ((y2 - y1) * k) / steps, id: 1 }]);
    await new Promise((r) => setTimeout(r, 16));
  }
  await browser.touch('touchEnd', []);
  const released = await browser.eval('Module._eng_web_frame()');
  await browser.waitFor(`(${audio}) === 'running'`, 5000);
  await browser.waitFor(`Module._eng_web_frame() >= ${released + 30}`);
  const flying = decodePng(await browser.screenshot());
  const perch = compare(before, flying, { x: Math.round(x1) - 30, y: Math.round(y1) - 30, width: 60, height: 60 });
  assert.ok(perch.far > 0.2, `Zub is still on its hill half a second after the release: ${JSON.stringify(perch)}`);
  // The fling reaches the goal: the level is won and level 2 opened.
  await browser.waitFor(`Module._eng_web_frame() >= ${released + 240}`);
  const store = (await report()).store;
  assert.ok(store.M1 > 0, `level 1 was not won: ${JSON.stringify(store)}`);
  assert.equal(store.M2, 0);
});

// The solutions of chapter M, each played through touch events on the manual clock. The
// viewport is 6400 x 9600 CSS pixels at 0.1 device pixels each: the canvas is the 640 x 960
// content area and a touch lands on a tenth of a content unit, the precision the solutions
// are written in (a browser rounds touch positions to whole CSS pixels).
const solutions = readdirSync(SOLUTIONS).filter((f) => /^M\d+\.txt$/.test(f))
  .sort((a, b) => parseInt(a.slice(1), 10) - parseInt(b.slice(1), 10));

test('the stored solutions of the Mystic Forest win in the browser as on the desktop', async (t) => {
  await browser.viewport(6400, 9600, 0.1);
  for (const file of solutions) {
    const level = file.replace('.txt', '');
    await t.test(level, async () => {
      const script = readFileSync(join(SOLUTIONS, file), 'utf8');
      const ref = desktop(['--level', level, '--script', join(SOLUTIONS, file)], SEEN);
      await open('manualclock');
      await storeSave(JSON.stringify(SEEN));
      await open(`manualclock&--level=${level}`);
      await playTouches(script, await browser.eval('Module.canvas.width / Module.canvas.clientWidth'));
      const web = await report();
      assert.ok(web.store[level] > 0, `${level} is not won in the browser (desktop: ${ref.store[level]})`);
      assert.equal(web.store[level], ref.store[level], `${level}: seconds left differ from the desktop's`);
    });
  }
});

test('the save survives a reload; a damaged one starts from the defaults', async () => {
  await browser.viewport(640, 960, 1);
  await open('manualclock');
  await storeSave(JSON.stringify({ ...SEEN, M1: 37, M2: 0 }));
  // A win writes the save (through the crash-safe write and its commit), then the page goes.
  await open('manualclock&--level=M1');
  await playTouches(readFileSync(join(SOLUTIONS, 'M1.txt'), 'utf8'), 1);
  const won = (await report()).store;
  assert.ok(won.M1 > 37, `M1 was not won with a better time: ${won.M1}`);
  await browser.eval('Module.filesCommitted()');
  await open('manualclock');
  const again = await report();
  assert.equal(again.store.M1, won.M1);
  assert.equal(again.store.M2, 0);
  // The game reads it: Play leads to the chapter select, the intro having been seen.
  await advance(240);
  await browser.touch('touchStart', [{ x: 320, y: 850, id: 1 }]);
  await advance(1);
  await browser.touch('touchEnd', []);
  await advance(60);
  assert.equal((await report()).scene, 'menu');

  await storeSave('{"M1": 12, "isSoun');
  await browser.reload();
  await browser.waitFor("typeof Module !== 'undefined' && Module.calledRun");
  const fresh = (await report()).store;
  assert.equal(fresh.M1, 0);
  assert.equal(fresh.isIntroShown, false);
  const files = await browser.eval("FS.readdir('/save')");
  assert.ok(files.includes('databox.json.damaged'), `the damaged file was not kept aside: ${files}`);
});
