// Benchmarks of the browser build in headless chromium (software WebGL: SwiftShader), served
// from 127.0.0.1:
//  - page load: from navigation to the first frame drawn, and to the first frame of the main
//    menu (the splash shows for 1.5 s of game time and fades for 1.5 s by design);
//  - frame cost in each level of chapter "M" while its stored solution plays, from frame 10
//    on: the steps (ms per step, many steps and one draw per call; the desktop's in-process
//    figures are zub_bench's BM_FlightFrame*); then the busiest level on the
//    real clock: the browser's frame intervals and the simulation steps it kept up with.
//
//   node bench/web/page_bench.mjs      (after make web)
import { readFileSync, readdirSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { Browser, serve } from '../../tests/web/browser.mjs';

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const WEB = resolve(process.env.ZUB_WEB_DIR || join(ROOT, 'build/web'));
const SOLUTIONS = join(ROOT, 'assets/solutions/M');
const SEEN = { isIntroShown: true, isHelpShown: true, M3helpScreen: true, M6helpScreen: true, M10helpScreen: true };
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

const server = await serve(WEB);
const browser = await Browser.launch();
const ready = "typeof Module !== 'undefined' && Module.calledRun";

async function open(query) {
  await browser.goto(`${server.url}index.html?fullscreen=0&${query}`);
  await browser.waitFor(ready);
}

try {
  await browser.viewport(640, 960, 1);
  // Page load, real clock.
  const loads = [];
  for (let i = 0; i < 5; ++i) {
    await browser.goto('about:blank');
    const start = Date.now();
    await browser.call('Page.navigate', { url: `${server.url}index.html?fullscreen=0` });
    await browser.waitFor(`${ready} && Module._eng_web_frame() >= 1`, 60000);
    const first = Date.now() - start;
    await browser.waitFor("JSON.parse(Module.ccall('eng_web_report','string',[],[])).scene === 'mainMenu'", 60000);
    loads.push({ first, menu: Date.now() - start });
  }
  console.log(`page load to first frame: median ${median(loads.map((l) => l.first))} ms; ` +
    `to the main menu's first frame: median ${median(loads.map((l) => l.menu))} ms (5 loads)`);

  // Frame cost per level, from frame 10 on (the first frames build the level).
  await open('manualclock');
  await browser.eval(`(async () => { FS.writeFile('/save/databox.json', ${JSON.stringify(JSON.stringify(SEEN))});
    Module.commitFiles(); await Module.filesCommitted(); })()`);
  const SKIP = 10;
  const files = readdirSync(SOLUTIONS).filter((f) => /^M\d+\.txt$/.test(f))
    .sort((a, b) => parseInt(a.slice(1), 10) - parseInt(b.slice(1), 10));
  // Plays a solution: each run of frames between two touches in one call (steps, one draw).
  const play = async (level, script) => {
    await open(`manualclock&--level=${level}`);
    const plan = JSON.parse(await browser.eval(`Module.ccall('eng_web_script_touches','string',['string'],[${JSON.stringify(script)}])`));
    const type = { began: 'touchStart', moved: 'touchMove', ended: 'touchEnd', cancelled: 'touchCancel' };
    const down = new Map();
    let frame = await browser.eval(`Module._eng_web_advance(${SKIP})`);
    let chunkMs = 0, chunkFrames = 0;
    const run = async (n) => {
      const r = await browser.eval(`(() => { const s = performance.now(); const f = Module._eng_web_advance(${n});
        return [f, performance.now() - s]; })()`);
      chunkMs += r[1];
      chunkFrames += n;
      return r[0];
    };
    for (const t of plan.touches) {
      if (t.frame > frame) frame = await run(t.frame - frame);
      const p = { x: t.x, y: t.y, id: t.id };
      if (t.phase === 'began' || t.phase === 'moved') down.set(t.id, p);
      else down.delete(t.id);
      await browser.touch(type[t.phase], [...down.values()]);
    }
    if (plan.endFrame > frame) await run(plan.endFrame - frame);
    return { stepMs: chunkMs / chunkFrames, frames: plan.endFrame };
  };
  const rows = [];
  for (const file of files) {
    const level = file.replace('.txt', '');
    const script = readFileSync(join(SOLUTIONS, file), 'utf8');
    const web = await play(level, script);
    rows.push({ level, frames: web.frames, web: web.stepMs });
  }
  rows.sort((a, b) => b.web - a.web);
  console.log('ms per simulation step while each stored solution plays, busiest first (frames from 10 on)');
  console.log('level frames | browser');
  for (const r of rows) {
    console.log(`${r.level.padEnd(5)} ${String(r.frames).padStart(6)} | ${r.web.toFixed(3).padStart(7)}`);
  }
  // The busiest level on the real clock: the browser's frame intervals (what the player
  // sees: stepping, drawing and the compositor) and the steps the game kept up with.
  const busiest = rows[0].level;
  await open(`--level=${busiest}`);
  await browser.waitFor('Module._eng_web_frame() >= 60');
  const live = await browser.eval(`new Promise((resolve) => {
    const gaps = []; const f0 = Module._eng_web_frame(); const t0 = performance.now(); let last = t0;
    const tick = (now) => { gaps.push(now - last); last = now;
      if (now - t0 < 3000) requestAnimationFrame(tick);
      else resolve({ gaps, steps: Module._eng_web_frame() - f0, ms: now - t0 }); };
    requestAnimationFrame(tick); })`);
  live.gaps.sort((a, b) => a - b);
  console.log(`${busiest} on the real clock: frame interval median ${live.gaps[Math.floor(live.gaps.length / 2)].toFixed(1)} ms, ` +
    `95th percentile ${live.gaps[Math.floor(live.gaps.length * 0.95)].toFixed(1)} ms; ` +
    `${(live.steps / (live.ms / 1000)).toFixed(1)} steps a second`);
} finally {
  await browser.close();
  await server.close();
}
