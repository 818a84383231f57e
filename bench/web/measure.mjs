#!/usr/bin/env node
// The web build beside a bare SDL2 page with the same pictures, in one run of headless
// Chromium: what a first visit downloads (raw and gzip), the time from navigation to the first
// frame, and the main thread's CPU time per frame of a busy table.
//   node bench/web/measure.mjs [RUNS]     (after make web-dist and the bench_bare_dist target)
import { gzipSync } from 'node:zlib';
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { join, relative } from 'node:path';
import { openBrowser, consoleOf, waitForStatus } from '../../tests/web/browser.mjs';
import { serve } from '../../tools/web/serve.mjs';

const RUNS = Number(process.argv[2] || 5);
const GAME = 'build/web/dist';
const BARE = 'build/web/bare-dist';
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
async function firstFrame(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 412, height: 915, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  const lines = consoleOf(page);
  await page.goto(url);
  const line = await lines.waitFor(/first frame presented at (\d+) ns/);
  await context.close();
  return Number(/at (\d+) ns/.exec(line)[1]) / 1e6; // ms since the page's time origin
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

const game = sizes(GAME);
const bare = sizes(BARE);
const chromium = await openBrowser();
const bareServer = await serve(BARE, 0);
const bareUrl = `http://127.0.0.1:${bareServer.address().port}/`;
const gameFirst = [];
const bareFirst = [];
const gameCpu = [];
const bareCpu = [];
// The two side by side, taking turns, so that the machine's load falls on both alike.
for (let run = 0; run < RUNS; ++run) {
  gameFirst.push(await firstFrame(chromium.browser, `${chromium.base}?timing`));
  bareFirst.push(await firstFrame(chromium.browser, bareUrl));
  // A busy table: a bot in each seat of the two-player table, and a tap-storm beside them.
  gameCpu.push((await cpuPerFrame(chromium.browser, `${chromium.base}?simulate=50&mode=multi&storm&seed=${run + 1}`,
    (page) => waitForStatus(page, (s) => s.scene === 'MultiPlayer' && s.clock > 4, 'play'))).msPerFrame);
  bareCpu.push((await cpuPerFrame(chromium.browser, bareUrl,
    (page) => page.waitForFunction(() => window.Module?._bare_frames?.() > 30))).msPerFrame);
}
await new Promise((done) => bareServer.close(done));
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
const gc = median(gameCpu);
const bc = median(bareCpu);
console.log(`main-thread CPU per frame, busy table, median of ${RUNS}: game ${gc.toFixed(2)} ms, bare ${bc.toFixed(2)} ms, ratio ${(gc / bc).toFixed(2)} (goal: at most 1.3)`);
console.log(`  game runs: ${gameCpu.map((x) => x.toFixed(2)).join(' ')}; bare runs: ${bareCpu.map((x) => x.toFixed(2)).join(' ')}`);
