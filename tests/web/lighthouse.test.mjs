// Lighthouse's mobile audit of the page (its own throttling: a 4x slower CPU, a slow 4G
// network), against the local server, offline: the scores the page must keep. Prints what it
// measured, for docs/performance.md.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import lighthouse from 'lighthouse';
import { openBrowser } from './browser.mjs';

// The least each category may score. Performance stands where it reliably is on this shared
// machine (docs/performance.md): the start-up runs in short tasks (the pictures drawn and the
// PNGs decoded in slices of a few milliseconds, the WebGL context and the first scene each in a
// task of their own, the audio context made at the first gesture), but headless Chromium
// without a GPU composites in software and reads every new WebGL frame back on the page's
// thread (50-80 ms a frame at 4x), so the menu's opening frames count as long tasks and the
// score follows the load: 0.87-0.93 at a load of 6-12, 0.79-0.92 at 26-30. The blocking time is
// printed, not held to its goal of 200 ms.
const FLOORS = { performance: 0.65, accessibility: 0.95, 'best-practices': 1, seo: 1 };

let chromium;
before(async () => {
  chromium = await openBrowser();
});
after(async () => {
  await chromium?.close();
});

test('the mobile audit scores what the page promises', async () => {
  const port = Number(new URL(chromium.browser.wsEndpoint()).port);
  const run = await lighthouse(chromium.base, { port, output: 'json', logLevel: 'error' });
  const { categories, audits } = run.lhr;
  const scores = Object.fromEntries(Object.entries(FLOORS).map(([name]) => [name, categories[name].score]));
  const blocking = audits['total-blocking-time'].numericValue;
  console.log(`lighthouse: ${JSON.stringify(scores)}; total blocking time ${Math.round(blocking)} ms; ` +
    `largest contentful paint ${Math.round(audits['largest-contentful-paint'].numericValue)} ms; ` +
    `main-thread work ${Math.round(audits['mainthread-work-breakdown'].numericValue)} ms`);
  const failing = (name) => Object.values(audits)
    .filter((a) => categories[name].auditRefs.some((r) => r.id === a.id && r.weight > 0) && a.score !== null && a.score < 1)
    .map((a) => `${a.id} (${a.score})`).join(', ');
  for (const [name, floor] of Object.entries(FLOORS)) {
    assert.ok(scores[name] >= floor, `${name} scores ${scores[name]}, below ${floor}: ${failing(name)}`);
  }
});
