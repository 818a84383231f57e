#!/usr/bin/env node
// The web build beside a bare SDL2 page with the same pictures, in one run of headless
// Chromium: what a first visit downloads (raw and gzip), the time from navigation to the first
// frame, the main thread's CPU time per frame of a busy table, how often a still and a hidden
// page wake the main thread; then the same busy table at 1x, 4x and 6x CPU throttling, per
// display frame and per drawn frame (a frame in which the page made WebGL draw calls), with
// the WebGL draw calls per drawn frame.
//   node bench/web/measure.mjs [RUNS] [start]   (after make web-dist and the bench_bare_dist target)
// With `start`, only the first frame and the wake-ups (no busy table).
// With ZARVO_WEB_BEFORE=<a dist folder of another build> that page takes its turn beside the two
// in the throttled part too: a before and after in one run.
import { gzipSync } from 'node:zlib';
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { join, relative } from 'node:path';
import { openBrowser, consoleOf, waitForStatus } from '../../tests/web/browser.mjs';
import { serve } from '../../tools/web/serve.mjs';

const RUNS = Number(process.argv[2] || 5);
const START_ONLY = process.argv[3] === 'start';
// The page measured: ZARVO_WEB_DIST (as the browser tests take it), or the web preset's build.
const GAME = process.env.ZARVO_WEB_DIST || 'build/web/dist';
const BARE = 'build/web/bare-dist';
const BEFORE = process.env.ZARVO_WEB_BEFORE;
const WINDOW_MS = 5000;

function files(folder) {
  return readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    return statSync(path).isDirectory() ? files(path) : [path];
  });
}

function sizes(folder) {
  const out = {};
  for (const file of files(folder)) {
    const bytes = readFileSync(file);
    out[relative(folder, file)] = { raw: bytes.length, gzip: gzipSync(bytes, { level: 9 }).length };
  }
  return out;
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const kb = (n) => `${(n / 1024).toFixed(0)} KiB`;

// Navigation start to the first frame on screen, in a fresh profile each time (a first visit).
async function firstFrame(browser, url, scenes) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 412, height: 915, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  const lines = consoleOf(page);
  await page.goto(url);
  const line = await lines.waitFor(/zarvo: first frame presented at (\d+) ns/);
  // The game shows its scene's ground first while the scene's pictures are drawn (a build
  // from before that says only the first frame, which was the scene's).
  const scene = scenes ? await lines.waitFor(/scene's first frame presented at (\d+) ns/, 15000).catch(() => line) : line;
  await context.close();
  const ms = (text) => Number(/at (\d+) ns/.exec(text)[1]) / 1e6; // since the page's time origin
  return { first: ms(line), scene: ms(scene) };
}

// The main thread's busy time per display frame over a few seconds.
async function cpuPerFrame(browser, url, ready) {
  const page = await browser.newPage();
  await page.setViewport({ width: 412, height: 915, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  await page.goto(url);
  await ready(page);
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  await page.evaluate(() => {
    window.benchFrames = 0;
    const count = () => { ++window.benchFrames; requestAnimationFrame(count); };
    requestAnimationFrame(count);
  });
  const busy = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const t0 = await busy();
  const f0 = await page.evaluate(() => window.benchFrames);
  await new Promise((r) => setTimeout(r, WINDOW_MS));
  const t1 = await busy();
  const f1 = await page.evaluate(() => window.benchFrames);
  await page.close();
  return { msPerFrame: (1000 * (t1 - t0)) / (f1 - f0), frames: f1 - f0 };
}

// Wake-ups of the page's main thread per second, counted by the page's own scripts (every
// display frame, timer and sound callback they ask for), and its busy milliseconds per second,
// over WINDOW_MS once `ready`; with `hidden`, while another page is in front.
async function wakeUps(browser, url, ready, hidden) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 412, height: 915, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  await page.evaluateOnNewDocument(() => {
    window.benchWakeUps = 0;
    const counted = (callback) => (...args) => {
      ++window.benchWakeUps;
      return typeof callback === 'function' ? callback(...args) : undefined;
    };
    for (const name of ['requestAnimationFrame', 'setTimeout', 'setInterval']) {
      const original = window[name].bind(window);
      window[name] = (callback, ...rest) => original(counted(callback), ...rest);
    }
    const Context = window.AudioContext;
    if (Context) {
      const create = Context.prototype.createScriptProcessor;
      Context.prototype.createScriptProcessor = function(...args) {
        const node = create.apply(this, args);
        node.addEventListener('audioprocess', () => ++window.benchWakeUps);
        return node;
      };
    }
  });
  await page.goto(url);
  await ready(page);
  // The game draws the pictures its menu expects ahead while the menu stands still: counted
  // once they are drawn, and when that was (ms since the page's time origin).
  const drawnAhead = await page.waitForFunction(() => (!window.zarvo?.picturesLeft || window.zarvo.picturesLeft() === 0) && performance.now(),
    { polling: 100, timeout: 60000 }).then((h) => h.jsonValue());
  await new Promise((r) => setTimeout(r, 3000));
  let other = null;
  if (hidden) {
    other = await context.newPage();
    await other.bringToFront();
    await new Promise((r) => setTimeout(r, 500));
  }
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  const busy = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const t0 = await busy();
  const w0 = await page.evaluate(() => window.benchWakeUps);
  await new Promise((r) => setTimeout(r, WINDOW_MS));
  const t1 = await busy();
  const w1 = await page.evaluate(() => window.benchWakeUps);
  await context.close();
  return { perSecond: (1000 * (w1 - w0)) / WINDOW_MS, busyMsPerSecond: (1000 * 1000 * (t1 - t0)) / WINDOW_MS, drawnAhead };
}

// Counts the page's WebGL draw calls, and the display frames in which it made any.
function countDraws() {
  window.benchCalls = 0;
  for (const proto of [window.WebGLRenderingContext?.prototype, window.WebGL2RenderingContext?.prototype]) {
    if (!proto) continue;
    for (const name of ['drawArrays', 'drawElements', 'drawArraysInstanced', 'drawElementsInstanced', 'drawRangeElements']) {
      const real = proto[name];
      if (!real) continue;
      proto[name] = function (...args) { ++window.benchCalls; return real.apply(this, args); };
    }
  }
}

// The main thread's busy time per display frame and per drawn frame under `rate`x CPU
// throttling, and the WebGL draw calls per drawn frame.
async function cpuPerDrawnFrame(browser, url, ready, rate) {
  const page = await browser.newPage();
  await page.setViewport({ width: 412, height: 915, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  await page.evaluateOnNewDocument(countDraws);
  await page.goto(url);
  await ready(page);
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  await page.evaluate(() => {
    window.benchFrames = 0;
    window.benchDrawn = 0;
    let seen = window.benchCalls;
    const count = () => {
      ++window.benchFrames;
      if (window.benchCalls !== seen) ++window.benchDrawn;
      seen = window.benchCalls;
      requestAnimationFrame(count);
    };
    requestAnimationFrame(count);
  });
  const busy = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const counts = () => page.evaluate(() => [window.benchFrames, window.benchDrawn, window.benchCalls]);
  const t0 = await busy();
  const [f0, d0, c0] = await counts();
  await new Promise((r) => setTimeout(r, WINDOW_MS));
  const t1 = await busy();
  const [f1, d1, c1] = await counts();
  await page.close();
  const ms = 1000 * (t1 - t0);
  return { perFrame: ms / (f1 - f0), perDrawn: ms / Math.max(1, d1 - d0), drawn: d1 - d0, frames: f1 - f0,
    calls: (c1 - c0) / Math.max(1, d1 - d0) };
}

const game = sizes(GAME);
const bare = sizes(BARE);
const chromium = await openBrowser();
const bareServer = await serve(BARE, 0);
const bareUrl = `http://127.0.0.1:${bareServer.address().port}/`;
const gameFirst = [];
const gameScene = [];
const bareFirst = [];
const gameCpu = [];
const bareCpu = [];
// The two side by side, taking turns, so that the machine's load falls on both alike.
for (let run = 0; run < RUNS; ++run) {
  const game = await firstFrame(chromium.browser, `${chromium.base}?timing`, true);
  gameFirst.push(game.first);
  gameScene.push(game.scene);
  bareFirst.push((await firstFrame(chromium.browser, bareUrl, false)).first);
  if (START_ONLY) continue;
  // A busy table: a bot in each seat of the two-player table, and a tap-storm beside them.
  gameCpu.push((await cpuPerFrame(chromium.browser, `${chromium.base}?simulate=50&mode=multi&storm&seed=${run + 1}`,
    (page) => waitForStatus(page, (s) => s.scene === 'MultiPlayer' && s.clock > 4, 'play'))).msPerFrame);
  bareCpu.push((await cpuPerFrame(chromium.browser, bareUrl,
    (page) => page.waitForFunction(() => window.Module?._bare_frames?.() > 30))).msPerFrame);
}
// The still menu once its opening has played; the bare page has no still screen (it moves its
// cards on every frame), so it is the yardstick of a page that never sleeps.
const menuStands = (page) => waitForStatus(page, (s) => s.scene === 'MainMenu' && !s.fading &&
  s.targets.some((t) => t.name === 'MenuButton'), 'the menu');
const bareRuns = (page) => page.waitForFunction(() => window.Module?._bare_frames?.() > 30);
const wakes = {
  gameStill: await wakeUps(chromium.browser, chromium.base, menuStands, false),
  bareStill: await wakeUps(chromium.browser, bareUrl, bareRuns, false),
  gameHidden: await wakeUps(chromium.browser, chromium.base, menuStands, true),
  bareHidden: await wakeUps(chromium.browser, bareUrl, bareRuns, true),
};
// The same busy table and bare page under CPU throttling, per display frame and per drawn frame.
const throttled = [];
const beforeServer = BEFORE ? await serve(BEFORE, 0) : null;
const busyTable = (base, run) => `${base}?simulate=50&mode=multi&storm&seed=${run + 1}`;
const tablePlays = (page) => waitForStatus(page, (s) => s.scene === 'MultiPlayer' && s.clock > 4, 'play');
for (const rate of START_ONLY ? [] : [1, 4, 6]) {
  const runs = { game: [], bare: [], before: [] };
  for (let run = 0; run < RUNS; ++run) {
    runs.game.push(await cpuPerDrawnFrame(chromium.browser, busyTable(chromium.base, run), tablePlays, rate));
    if (beforeServer) {
      const beforeBase = `http://127.0.0.1:${beforeServer.address().port}/`;
      runs.before.push(await cpuPerDrawnFrame(chromium.browser, busyTable(beforeBase, run), tablePlays, rate));
    }
    runs.bare.push(await cpuPerDrawnFrame(chromium.browser, bareUrl,
      (page) => page.waitForFunction(() => window.Module?._bare_frames?.() > 30), rate));
  }
  throttled.push({ rate, runs });
}
await new Promise((done) => bareServer.close(done));
if (beforeServer) {
  await new Promise((done) => beforeServer.close(done));
}
await chromium.close();

const total = (s) => Object.values(s).reduce((a, f) => ({ raw: a.raw + f.raw, gzip: a.gzip + f.gzip }), { raw: 0, gzip: 0 });
console.log('transfer of a first visit (raw / gzip -9):');
for (const [name, s] of Object.entries(game)) {
  console.log(`  game ${name.padEnd(22)} ${kb(s.raw).padStart(10)} ${kb(s.gzip).padStart(10)}`);
}
const g = total(game);
const b = total(bare);
console.log(`  game, all                   ${kb(g.raw).padStart(10)} ${kb(g.gzip).padStart(10)}   (goal: at most 3 MB gzip)`);
console.log(`  bare page, all              ${kb(b.raw).padStart(10)} ${kb(b.gzip).padStart(10)}`);
const gf = median(gameFirst);
const bf = median(bareFirst);
console.log(`navigation to first frame, median of ${RUNS}: game ${gf.toFixed(0)} ms, bare ${bf.toFixed(0)} ms, ratio ${(gf / bf).toFixed(2)} (goal: at most 1.5)`);
console.log(`  game runs: ${gameFirst.map((x) => x.toFixed(0)).join(' ')}; bare runs: ${bareFirst.map((x) => x.toFixed(0)).join(' ')}`);
console.log(`  the menu's own first frame, median of ${RUNS}: ${median(gameScene).toFixed(0)} ms, ratio ${(median(gameScene) / bf).toFixed(2)}; ` +
  `runs: ${gameScene.map((x) => x.toFixed(0)).join(' ')}`);
if (!START_ONLY) {
const gc = median(gameCpu);
const bc = median(bareCpu);
console.log(`main-thread CPU per frame, busy table, median of ${RUNS}: game ${gc.toFixed(2)} ms, bare ${bc.toFixed(2)} ms, ratio ${(gc / bc).toFixed(2)} (goal: at most 1.3)`);
console.log(`  game runs: ${gameCpu.map((x) => x.toFixed(2)).join(' ')}; bare runs: ${bareCpu.map((x) => x.toFixed(2)).join(' ')}`);
}
console.log(`the menu's pictures drawn ahead (faces, felt, countdown) ${wakes.gameStill.drawnAhead.toFixed(0)} ms after navigation; counted from 3 s after that:`);
for (const [what, game, bare] of [['still menu', wakes.gameStill, wakes.bareStill], ['hidden page', wakes.gameHidden, wakes.bareHidden]]) {
  console.log(`${what}: wake-ups per second: game ${game.perSecond.toFixed(1)}, bare ${bare.perSecond.toFixed(1)} ` +
    `(goal: at most 1); main thread busy: game ${game.busyMsPerSecond.toFixed(1)} ms/s, bare ${bare.busyMsPerSecond.toFixed(1)} ms/s`);
}

const spread = (xs, digits = 2) => {
  const sorted = [...xs].sort((a, b) => a - b);
  return `${median(xs).toFixed(digits)} (${sorted[0].toFixed(digits)}-${sorted[sorted.length - 1].toFixed(digits)})`;
};
console.log(`busy table under CPU throttling, ${RUNS} runs each, median (min-max):`);
for (const { rate, runs } of throttled) {
  const of = (who, key) => runs[who].map((r) => r[key]);
  const ratio = runs.game.map((g, i) => g.perDrawn / runs.bare[i].perDrawn);
  const ratioFrame = runs.game.map((g, i) => g.perFrame / runs.bare[i].perFrame);
  console.log(`  ${rate}x: per drawn frame game ${spread(of('game', 'perDrawn'))} ms, bare ${spread(of('bare', 'perDrawn'))} ms, ratio ${spread(ratio)} (goal: at most 1.0)`);
  console.log(`      per display frame game ${spread(of('game', 'perFrame'))} ms, bare ${spread(of('bare', 'perFrame'))} ms, ratio ${spread(ratioFrame)}`);
  console.log(`      drawn frames in ${WINDOW_MS / 1000} s: game ${spread(of('game', 'drawn'), 0)} of ${spread(of('game', 'frames'), 0)}, bare ${spread(of('bare', 'drawn'), 0)} of ${spread(of('bare', 'frames'), 0)}`);
  console.log(`      WebGL draw calls per drawn frame: game ${spread(of('game', 'calls'), 0)}, bare ${spread(of('bare', 'calls'), 0)}`);
  if (runs.before.length) {
    const before = runs.before.map((g, i) => g.perDrawn / runs.bare[i].perDrawn);
    const beforeFrame = runs.before.map((g, i) => g.perFrame / runs.bare[i].perFrame);
    console.log(`      before (${BEFORE}): per drawn frame ${spread(of('before', 'perDrawn'))} ms, ratio ${spread(before)}; ` +
      `per display frame ratio ${spread(beforeFrame)}; drawn ${spread(of('before', 'drawn'), 0)} of ${spread(of('before', 'frames'), 0)}`);
  }
}
