#!/usr/bin/env node
// How long the page draws its match's faces ahead, one run each in headless Chromium
// (unthrottled): from navigation to `zarvo.picturesLeft()` at 0 once the menu stands, on a page
// opened at a large landscape size; then on a phone-sized page whose match is under way when the page grows to
// that size, from the resize to `zarvo.picturesLeft()` at 0 again (the faces drawn again larger).
//   node bench/web/faces_ahead.mjs [WIDTH HEIGHT DPR]   (CSS pixels; after make web-dist)
// With ZARVO_WEB_BEFORE=<a dist folder of another build> that page is measured first.
import { serve } from '../../tools/web/serve.mjs';
import { openBrowser, menuReady, tapTarget, waitForStatus } from '../../tests/web/browser.mjs';

const [WIDTH, HEIGHT, DPR] = process.argv.slice(2, 5).map(Number);
const large = { width: WIDTH || 1280, height: HEIGHT || 800, deviceScaleFactor: DPR || 2 };
const phone = { width: 412, height: 915, deviceScaleFactor: 2 };
const AFTER = process.env.ZARVO_WEB_DIST || 'build/web/dist';
const BEFORE = process.env.ZARVO_WEB_BEFORE;

const drawn = (page) =>
  page.waitForFunction(() => window.zarvo?.picturesLeft && zarvo.picturesLeft() === 0 && performance.now(),
    { polling: 20, timeout: 180000 }).then((h) => h.jsonValue());

async function measure(browser, base) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ ...large, isMobile: true, hasTouch: true });
  await page.goto(base);
  await menuReady(page);
  const opened = await drawn(page);
  const openedBytes = await page.evaluate(() => zarvo.pictureBytes?.() ?? 0);
  await context.close();

  const other = await browser.createBrowserContext();
  const turned = await other.newPage();
  await turned.setViewport({ ...phone, isMobile: true, hasTouch: true });
  await turned.goto(base);
  const menu = await menuReady(turned);
  await drawn(turned);
  await tapTarget(turned, menu, 'SinglePlayerStack');
  await waitForStatus(turned, (s) => s.scene === 'SinglePlayer', 'a match');
  const bytesBefore = await turned.evaluate(() => zarvo.pictureBytes?.() ?? 0);
  const at = await turned.evaluate(() => performance.now());
  await turned.setViewport({ ...large, isMobile: true, hasTouch: true });
  // The page takes the new size a moment later; a build that draws nothing again never starts.
  const began = await turned.waitForFunction(() => zarvo.picturesLeft() > 0, { polling: 10, timeout: 3000 })
    .then(() => true, () => false);
  const redrawn = began ? await drawn(turned) : at;
  const bytesAfter = await turned.evaluate(() => zarvo.pictureBytes?.() ?? 0);
  const still = await turned.evaluate(() => zarvo.status().scene);
  await other.close();
  return { opened, openedBytes, resized: redrawn - at, began, bytesBefore, bytesAfter, still };
}

const { browser, close } = await openBrowser();
try {
  for (const [name, folder] of [['before', BEFORE], ['after', AFTER]]) {
    if (!folder) {
      continue;
    }
    const server = await serve(folder, 0);
    const r = await measure(browser, `http://127.0.0.1:${server.address().port}/`);
    await new Promise((done) => server.close(done));
    const mb = (n) => (n / 1e6).toFixed(1);
    console.log(`${name}: ${large.width}x${large.height} CSS at DPR ${large.deviceScaleFactor}: ` +
      `drawn ahead ${(r.opened / 1000).toFixed(2)} s after navigation, pictures ${mb(r.openedBytes)} MB; ` +
      `grown mid-match from ${phone.width}x${phone.height} DPR ${phone.deviceScaleFactor}: ` +
      (r.began ? `drawn again in ${(r.resized / 1000).toFixed(2)} s` : 'nothing drawn again') +
      `, pictures ${mb(r.bytesBefore)} -> ${mb(r.bytesAfter)} MB, still ${r.still}`);
  }
} finally {
  await close();
}
