// The page the way real phones break it: a download that fails, a browser without IndexedDB or
// with its storage full, two tabs playing at once, a notch, and a page that must sleep while
// nothing moves. Run with `node --test tests/web/` after `make web-dist`.
import { after, before, describe } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serve } from '../../tools/web/serve.mjs';
import {
  cssCentre, distFolder, menuReady, openBrowser, phonePage, status, tapTarget, target, test, waitForStatus,
} from './browser.mjs';

let chromium;
before(async () => {
  chromium = await openBrowser();
});
after(async () => {
  await chromium?.close();
});

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// A page in a profile of its own (nothing stored, no service worker yet); close() ends both.
async function freshPage() {
  const context = await chromium.browser.createBrowserContext();
  const page = await phonePage(context);
  return { context, page };
}

// What the site's storage holds of one file of the game's data folder.
async function stored(page, name) {
  return page.evaluate((file) => new Promise((done, failed) => {
    const open = indexedDB.open('/persistent', 21);
    open.onerror = () => failed(open.error);
    open.onsuccess = () => {
      const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('/persistent/' + file);
      get.onsuccess = () => {
        open.result.close();
        done(get.result ? JSON.parse(new TextDecoder().decode(get.result.contents)) : null);
      };
    };
  }), name);
}

async function noticeText(page) {
  return page.evaluate(() => {
    const n = document.getElementById('notice');
    return n.hidden ? '' : n.textContent;
  });
}

// Switches the sound on the settings overlay (opened from the menu when it is not up yet);
// returns the new value of "mute".
async function switchSound(page) {
  let s = await status(page);
  const icon = (x) => target(x, 'MuteIcon') || target(x, 'VolumeIcon');
  if (!s || !icon(s)) {
    await tapTarget(page, await menuReady(page), 'MenuButton');
    s = await waitForStatus(page, icon, 'the settings overlay');
  }
  const muted = s.settings.mute ?? 0;
  await tapTarget(page, s, muted ? 'MuteIcon' : 'VolumeIcon');
  await waitForStatus(page, (x) => (x.settings.mute ?? 0) === 1 - muted, 'the switch');
  return 1 - muted;
}

describe('the page on a phone', () => {
  test('a failed download says so, tries again by itself, and Retry brings the game', async () => {
    const { context, page } = await freshPage();
    let failing = true;
    let asked = 0;
    await page.setRequestInterception(true);
    page.on('request', (request) => {
      if (/zarvo\.data/.test(request.url())) {
        ++asked;
        if (failing) {
          request.abort('connectionreset');
          return;
        }
      }
      request.continue();
    });
    await page.goto(chromium.base);
    await page.waitForFunction(() => document.getElementById('loading').className === 'stuck' &&
      /download failed/.test(document.getElementById('status').textContent), { timeout: 20000 });
    const shown = await page.evaluate(() => ({
      line: document.getElementById('status').textContent,
      retry: getComputedStyle(document.getElementById('retry')).display,
    }));
    assert.match(shown.line, /connection was lost/);
    assert.notEqual(shown.retry, 'none', 'the Retry button shows');
    // The first pause is a second: it has tried again by itself.
    await page.waitForFunction(() => false, { timeout: 2500 }).catch(() => {});
    assert.ok(asked >= 2, `zarvo.data asked for ${asked} times`);
    failing = false;
    await page.click('#retry');
    const s = await menuReady(page);
    assert.equal(s.scene, 'MainMenu');
    await context.close();
  });

  test('the first visit downloads each file once; the service worker keeps what the page fetched', async () => {
    const { context, page } = await freshPage();
    const from = chromium.served.length;
    await page.goto(chromium.base);
    await menuReady(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await sleep(500);
    const bytes = await page.evaluate(() => document.getElementById('bytes').textContent);
    assert.match(bytes, /^\d+\.\d of \d+\.\d MB$/, 'the bar shows bytes');
    const bodies = chromium.served.slice(from).filter(([path, code]) => code === 200 && /^\/zarvo\./.test(path));
    for (const file of ['zarvo.js', 'zarvo.wasm', 'zarvo.data']) {
      const count = bodies.filter(([path]) => path.startsWith('/' + file)).length;
      assert.equal(count, 1, `${file} came ${count} times: ${JSON.stringify(bodies)}`);
    }
    await context.close();
  });

  test('a new build reaches the player on the next visit, with no file of the old one', async () => {
    // The same files under another version: what a host serves after an update.
    const site = mkdtempSync(join(tmpdir(), 'zarvo-site-'));
    cpSync(distFolder, site, { recursive: true });
    const server = await serve(site, 0);
    const base = `http://127.0.0.1:${server.address().port}/`;
    const old = /data-version="([0-9a-f]+)"/.exec(readFileSync(join(site, 'index.html'), 'utf8'))[1];
    const next = [...old].reverse().join('');
    const { context, page } = await freshPage();
    try {
      await page.goto(base);
      await menuReady(page);
      await page.evaluate(() => navigator.serviceWorker.ready);
      for (const file of ['index.html', 'sw.js']) {
        const text = readFileSync(join(site, file), 'utf8');
        writeFileSync(join(site, file), text.replaceAll(old, next));
      }
      const asked = [];
      page.on('request', (r) => asked.push(r.url()));
      await page.goto(base);
      await menuReady(page);
      assert.equal(await page.evaluate(() => document.body.dataset.version), next, 'the new page');
      const versions = new Set(asked.filter((u) => /\?v=/.test(u)).map((u) => new URL(u).searchParams.get('v')));
      assert.deepEqual([...versions], [next], `files asked for: ${asked.join(' ')}`);
    } finally {
      await context.close();
      await new Promise((done) => server.close(done));
      rmSync(site, { recursive: true, force: true });
    }
  });

  test('without IndexedDB the game plays, keeps nothing and says so once', async () => {
    const { context, page } = await freshPage();
    await page.evaluateOnNewDocument(() => {
      Object.defineProperty(window, 'indexedDB', { value: undefined, configurable: true });
    });
    await page.goto(chromium.base);
    const menu = await menuReady(page);
    assert.match(await noticeText(page), /keeps nothing/);
    await tapTarget(page, menu, 'SinglePlayerStack');
    const match = await waitForStatus(page, (s) => s.scene === 'SinglePlayer' && s.clock > menu.clock + 4,
      'a match under way');
    assert.equal(match.scene, 'SinglePlayer');
    await context.close();
  });

  // A full storage as browsers give it: the write-out's transaction aborts with a quota error,
  // or (some browsers) never answers at all.
  for (const full of ['aborts', 'never answers']) {
    test(`with the storage full (it ${full}) the player is told once, and a write-out after space frees succeeds`, async () => {
      const { context, page } = await freshPage();
      await page.evaluateOnNewDocument((how) => {
        window.storageFull = false;
        const transaction = IDBDatabase.prototype.transaction;
        IDBDatabase.prototype.transaction = function(...args) {
          const t = transaction.apply(this, args);
          if (!window.storageFull || args[1] !== 'readwrite') {
            return t;
          }
          const put = IDBObjectStore.prototype.put;
          t.objectStore = (name) => {
            const store = IDBTransaction.prototype.objectStore.call(t, name);
            store.put = (...values) => {
              if (how === 'aborts') {
                Object.defineProperty(t, 'error', { get: () => new DOMException('full', 'QuotaExceededError') });
                t.abort();
                return undefined;
              }
              return put.apply(store, values);
            };
            return store;
          };
          if (how === 'never answers') {
            for (const name of ['oncomplete', 'onabort', 'onerror']) {
              Object.defineProperty(t, name, { set() {}, get() { return null; } });
            }
          }
          return t;
        };
      }, full);
      await page.goto(chromium.base);
      await menuReady(page);
      await page.waitForFunction(() => zarvo.storage().writeOuts >= 1 && !zarvo.storage().busy);
      await page.evaluate(() => { window.storageFull = true; });
      await switchSound(page);
      await page.waitForFunction(() => zarvo.storage().failures >= 1 && !zarvo.storage().busy, { timeout: 20000 });
      assert.match(await noticeText(page), /cannot save/);

      await page.evaluate(() => { window.storageFull = false; });
      const written = await page.evaluate(() => zarvo.storage().writeOuts);
      const mute = await switchSound(page);
      await page.waitForFunction((n) => zarvo.storage().writeOuts > n && !zarvo.storage().busy, { timeout: 20000 }, written);
      assert.match(await noticeText(page), /saving again/);
      assert.equal((await stored(page, 'settings.json')).mute ?? 0, mute);
      await page.reload();
      assert.equal((await waitForStatus(page, (x) => x.scene === 'MainMenu', 'the menu')).settings.mute ?? 0, mute,
        'the last switch after a reload');
      await context.close();
    });
  }

  test('?level=N is kept like a choice, and survives a reload without it', async () => {
    const { context, page } = await freshPage();
    await page.goto(chromium.base + '?level=4');
    await menuReady(page);
    await page.waitForFunction(() => zarvo.storage().writeOuts >= 1 && !zarvo.storage().busy);
    await page.goto(chromium.base);
    assert.equal((await menuReady(page)).settings.level, 4);
    await context.close();
  });

  test('two tabs each finishing a match: both are counted, and the level one tab chose stays', async () => {
    const context = await chromium.browser.createBrowserContext();
    // Each in a window of its own: a tab behind another would be hidden and stand still.
    const open = async (query) => {
      const cdp = await chromium.browser.target().createCDPSession();
      const { targetId } = await cdp.send('Target.createTarget',
        { url: 'about:blank', newWindow: true, browserContextId: context.id });
      const t = await chromium.browser.waitForTarget((x) => x._targetId === targetId);
      const page = await t.page();
      await page.setViewport({ width: 412, height: 915, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
      await page.goto(chromium.base + query);
      return page;
    };
    const one = await open('?level=2&simulate=1&seed=3');
    await open('?simulate=1&seed=5');
    const played = (figures) => Object.entries(figures ?? {})
      .filter(([key]) => /\.played$/.test(key)).reduce((sum, [, n]) => sum + n, 0);
    let figures = null;
    for (let i = 0; i < 150 && played(figures) < 2; ++i) {
      await sleep(1000);
      figures = await stored(one, 'statistics.json');
    }
    assert.equal(played(figures), 2, `statistics: ${JSON.stringify(figures)}`);
    assert.equal((await stored(one, 'settings.json')).level, 2, 'the level the first tab chose');
    await context.close();
  });

  test('safe-area insets keep every button clear of the notch', async () => {
    const { context, page } = await freshPage();
    const cdp = await page.createCDPSession();
    const insets = { top: 47, bottom: 34, left: 0, right: 0 };
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets });
    await page.goto(chromium.base);
    const s = await menuReady(page);
    const viewport = { w: 412, h: 915 };
    for (const t of s.targets) {
      const [l, top, w, h] = t.rect;
      const a = await cssCentre(page, s, [l, top, 0, 0]);
      const b = await cssCentre(page, s, [l + w, top + h, 0, 0]);
      assert.ok(a.y >= insets.top && b.y <= viewport.h - insets.bottom,
        `${t.name} spans ${a.y}..${b.y} CSS px, under an inset of ${insets.top} / ${insets.bottom}`);
    }
    await context.close();
  });

  test('a still menu and a hidden page do not wake the game, and the sound comes back after', async () => {
    const { context, page } = await freshPage();
    // Counts every wake-up the page's scripts ask for: display frames and timers.
    await page.evaluateOnNewDocument(() => {
      window.wakeUps = 0;
      for (const name of ['requestAnimationFrame', 'setTimeout', 'setInterval']) {
        const original = window[name].bind(window);
        window[name] = (callback, ...rest) => original((...args) => {
          ++window.wakeUps;
          return typeof callback === 'function' ? callback(...args) : undefined;
        }, ...rest);
      }
    });
    await page.goto(chromium.base);
    const menu = await menuReady(page);
    await page.touchscreen.tap(5, 5); // a gesture that lets the sound start, on no button
    await waitForStatus(page, (x) => !x.fading, 'the menu standing');
    // The pictures the menu expects are drawn ahead while it stands still: counted after.
    await page.waitForFunction(() => zarvo.picturesLeft() === 0, { polling: 100, timeout: 60000 });
    await sleep(3000); // the opening's last moves and the notice's timer
    const count = () => page.evaluate(() => ({ frames: zarvo.frames(), wakeUps: window.wakeUps }));
    const still = await count();
    await sleep(5000);
    const later = await count();
    assert.ok(later.frames - still.frames <= 5, `${later.frames - still.frames} frames in 5 s on a still menu`);
    assert.ok(later.wakeUps - still.wakeUps <= 5, `${later.wakeUps - still.wakeUps} wake-ups in 5 s on a still menu`);

    await tapTarget(page, menu, 'SinglePlayerStack');
    await waitForStatus(page, (x) => x.scene === 'SinglePlayer', 'a match');
    const other = await context.newPage();
    await other.bringToFront();
    await sleep(500);
    const hidden = await count();
    await sleep(5000);
    const away = await count();
    assert.ok(away.frames - hidden.frames <= 1, `${away.frames - hidden.frames} frames in 5 s hidden`);
    assert.ok(away.wakeUps - hidden.wakeUps <= 5, `${away.wakeUps - hidden.wakeUps} wake-ups in 5 s hidden`);
    assert.notEqual(await page.evaluate(() => Module.zarvoSound.context.state), 'running', 'the sound stops hidden');
    await page.bringToFront();
    await other.close();
    const back = (await status(page)).clock;
    await waitForStatus(page, (x) => x.clock > back + 1, 'the match going on');
    await page.touchscreen.tap(5, 5);
    // The match's sounds play again once the page shows.
    await page.waitForFunction(() => Module.zarvoSound.context.state === 'running', { timeout: 15000 });
    await context.close();
  });
});
