// Zarvo's web build in headless Chromium, through the page a player opens: touch, sound,
// storage, the page hidden, Back and offline play. Run with `node --test tests/web/` after
// `make web-dist` (or through ctest in the web preset).
import { after, before, describe } from 'node:test';
import assert from 'node:assert/strict';
import {
  consoleOf, cssCentre, holdSoundUntilGesture, menuReady, openBrowser, phonePage, status, tapTarget, target, test,
  waitForStatus,
} from './browser.mjs';
import { decodePng } from './png.mjs';

let chromium;
before(async () => {
  chromium = await openBrowser();
});
after(async () => {
  await chromium?.close();
});

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

describe('the page', () => {
  test('shows the menu, and a touch on the single-player stack starts a match that counts down', async () => {
    const page = await phonePage(chromium.browser);
    await page.goto(chromium.base);
    const menu = await menuReady(page);
    const menuAt = Date.now();
    assert.ok(menu.drawn.texts.includes('Zarvo'), `texts: ${menu.drawn.texts}`);
    assert.deepEqual(menu.screen, [824, 1830], 'the game draws at the device pixel ratio');

    const shot = decodePng(Buffer.from(await page.screenshot({ type: 'png' })));
    const colours = new Set();
    let gold = 0;
    for (let i = 0; i < shot.rgba.length; i += 4) {
      const [r, g, b] = shot.rgba.subarray(i, i + 3);
      colours.add((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3));
      // The title's gold, kTitleGold.
      if (Math.abs(r - 255) < 12 && Math.abs(g - 214) < 12 && Math.abs(b - 97) < 12) {
        ++gold;
      }
    }
    assert.ok(colours.size > 200, `only ${colours.size} colours on the screen`);
    assert.ok(gold > 5000, `the title's gold covers only ${gold} pixels`);

    await tapTarget(page, menu, 'SinglePlayerStack');
    const match = await waitForStatus(page, (s) => s.scene === 'SinglePlayer' &&
      s.drawn.sprites.some((n) => /countdown_\d\.png$/.test(n)), 'the countdown');
    // One tap, one press: no mouse click made up from the touch.
    await sleep(300);
    assert.equal((await status(page)).presses.total, 1);
    // The still menu slept meanwhile; its clock kept real time, and no more.
    assert.ok(match.clock - menu.clock <= (Date.now() - menuAt) / 1000 + 0.5,
      `the clock went from ${menu.clock} to ${match.clock}`);
    await page.close();
  });

  test('shows the menu\'s ground at once, and the loading screen until the menu itself shows', async () => {
    const page = await phonePage(chromium.browser);
    await page.evaluateOnNewDocument(() => {
      document.addEventListener('DOMContentLoaded', () => {
        const loading = document.getElementById('loading');
        new MutationObserver(() => {
          if (loading.style.display === 'none' && window.loadingGoneAt === undefined) {
            window.loadingGoneAt = performance.now();
          }
        }).observe(loading, { attributes: true });
      });
    });
    const lines = consoleOf(page);
    await page.goto(chromium.base + '?timing');
    const at = async (pattern) => Number(/at (\d+) ns/.exec(await lines.waitFor(pattern))[1]) / 1e6;
    const first = await at(/zarvo: first frame presented at/);
    const menu = await at(/scene's first frame presented at/);
    // The menu's backdrop is drawn at run time: its ground is on screen before it.
    assert.ok(first < menu, `first frame at ${first} ms, the menu's at ${menu} ms`);
    const gone = await page.waitForFunction(() => window.loadingGoneAt).then((h) => h.jsonValue());
    assert.ok(gone >= menu, `the loading screen went at ${gone} ms, the menu showed at ${menu} ms`);
    await page.close();
  });

  test('the help page opened while the menu still draws its cards ahead shows its cards', async () => {
    const page = await phonePage(chromium.browser);
    await page.goto(chromium.base);
    // As soon as its button comes: the menu shows before the cards the page holds are drawn.
    const menu = await waitForStatus(page, (s) => s.scene === 'MainMenu' &&
      s.buttons.some((b) => b.name === 'HelpButton'), 'the help button');
    const at = await cssCentre(page, menu, menu.buttons.find((b) => b.name === 'HelpButton').rect);
    await page.touchscreen.tap(at.x, at.y);
    await waitForStatus(page, (s) => s.drawn.sprites.includes('images/cards/card_07_c.png'), 'the help page');
    await sleep(300);
    // The cards' cream faces in the pictures' column, left of the words.
    const shot = decodePng(Buffer.from(await page.screenshot({ type: 'png' })));
    let cream = 0;
    for (let y = 0; y < shot.height; ++y) {
      for (let x = 0; x < 0.2 * shot.width; ++x) {
        const i = 4 * (y * shot.width + x);
        cream += shot.rgba[i] > 225 && shot.rgba[i + 1] > 220 && shot.rgba[i + 2] > 200 ? 1 : 0;
      }
    }
    assert.ok(cream > 5000, `only ${cream} cream pixels where the help page's cards are`);
    await page.close();
  });

  test('two fingers in one touch event land on cards of both rows in the same frame', async () => {
    const page = await phonePage(chromium.browser);
    await page.goto(chromium.base + '?scene=MultiPlayer&seed=11');
    const s = await waitForStatus(page, (x) => x.scene === 'MultiPlayer' && x.clock > 3.5 &&
      target(x, 'Card', 'PlayerOnePlace') && target(x, 'Card', 'PlayerTwoPlace'), 'two-player play');
    const one = target(s, 'Card', 'PlayerOnePlace');
    const two = target(s, 'Card', 'PlayerTwoPlace');
    const a = await cssCentre(page, s, one.rect);
    const b = await cssCentre(page, s, two.rect);
    const cdp = await page.createCDPSession();
    await cdp.send('Input.dispatchTouchEvent', {
      type: 'touchStart',
      touchPoints: [{ x: a.x, y: a.y, id: 1 }, { x: b.x, y: b.y, id: 2 }],
    });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    const after = await waitForStatus(page, (x) => x.presses.total >= 2, 'the presses');
    assert.equal(after.presses.total, 2);
    assert.equal(after.presses.points.length, 2, 'both fingers in one frame');
    const inside = ([x, y], [l, t, w, h]) => x >= l && x <= l + w && y >= t && y <= t + h;
    const [p, q] = after.presses.points;
    assert.ok(inside(p, one.rect) && inside(q, two.rect) || inside(q, one.rect) && inside(p, two.rect),
      `presses ${JSON.stringify(after.presses.points)} are not on ${JSON.stringify([one.rect, two.rect])}`);
    await page.close();
  });

  test('a phone turned mid-match: the table lays itself out for landscape, back and for a shorter phone, the match going on', async () => {
    const page = await phonePage(chromium.browser);
    await page.goto(chromium.base + '?scene=SinglePlayer&seed=4');
    await waitForStatus(page, (s) => s.scene === 'SinglePlayer' && s.clock > 3.5 &&
      target(s, 'Card', 'PlayerPlace'), 'a match under way');
    const cardWidth = (s) => target(s, 'Card', 'PlayerPlace').rect[2];
    const portrait = cardWidth(await status(page));
    await page.setViewport({ width: 915, height: 412, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    const turned = await waitForStatus(page, (s) => s.screen[0] === 1830 && s.screen[1] === 824 &&
      target(s, 'Card', 'PlayerPlace'), 'the landscape table');
    assert.equal(turned.scene, 'SinglePlayer', 'the match goes on, no reload');
    // The page draws at the new size: no picture scaled up, no bars.
    const box = await page.evaluate(() => {
      const r = document.getElementById('canvas').getBoundingClientRect();
      return [r.width, r.height];
    });
    assert.deepEqual(box, [915, 412]);
    // The landscape table's cards, in CSS pixels, are larger than a portrait column would give.
    const column = 412 * 9 / 16 / 6;
    assert.ok(cardWidth(turned) / 2 >= 1.6 * column,
      `cards ${cardWidth(turned) / 2} CSS px wide, a portrait column's ${column}`);
    await page.setViewport({ width: 412, height: 915, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    const back = await waitForStatus(page, (s) => s.screen[0] === 824 && s.screen[1] === 1830 &&
      target(s, 'Card', 'PlayerPlace'), 'the portrait table again');
    assert.equal(back.scene, 'SinglePlayer');
    assert.equal(cardWidth(back), portrait, 'the portrait cards again');
    // A shorter phone shape (the browser's bars shown again): the table takes the new shape's
    // whole width, a sixth of it for each card, rather than keep the taller table in the middle.
    await page.setViewport({ width: 412, height: 732, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    const shorter = await waitForStatus(page, (s) => s.screen[0] === 824 && s.screen[1] === 1464 &&
      target(s, 'Card', 'PlayerPlace'), 'the 9:16 table');
    assert.equal(shorter.scene, 'SinglePlayer', 'the match goes on, no reload');
    assert.ok(Math.abs(cardWidth(shorter) / 2 - 412 / 6) <= 1,
      `cards ${cardWidth(shorter) / 2} CSS px wide on a 412 px wide phone`);
    await page.close();
  });

  test('the sound switch and "nextAd" survive reloads, also one in the middle of a write', async () => {
    // In a fresh profile each seed draws its own first "nextAd"; find a seed that draws another
    // value than seed 1, so that a value drawn again cannot pass for one kept.
    const firstDraw = async (seed) => {
      const context = await chromium.browser.createBrowserContext();
      const p = await context.newPage();
      await p.goto(`${chromium.base}?seed=${seed}`);
      const value = (await menuReady(p)).settings.nextAd;
      await context.close();
      return value;
    };
    const kept = await firstDraw(1);
    let other = 0;
    for (const seed of [2, 3, 4, 5, 6, 7, 8]) {
      if ((await firstDraw(seed)) !== kept) {
        other = seed;
        break;
      }
    }
    assert.ok(other, 'every seed drew the same first "nextAd"');

    // A profile of its own: other tests' pages have kept a "nextAd" of theirs.
    const own = await chromium.browser.createBrowserContext();
    const page = await phonePage(own);
    await page.goto(`${chromium.base}?seed=1`);
    let s = await menuReady(page);
    assert.equal(s.settings.nextAd, kept);
    assert.equal(s.settings.mute ?? 0, 0);
    await tapTarget(page, s, 'MenuButton');
    s = await waitForStatus(page, (x) => target(x, 'VolumeIcon'), 'the settings overlay');
    await tapTarget(page, s, 'VolumeIcon');
    await waitForStatus(page, (x) => x.settings.mute === 1, 'the sound switched off');
    await sleep(500); // written through
    await page.goto(`${chromium.base}?seed=${other}`);
    s = await menuReady(page);
    assert.equal(s.settings.mute, 1, 'the sound switch after a reload');
    assert.equal(s.settings.nextAd, kept, '"nextAd" after a reload');

    // Switch and reload at once, again and again: each time the old value or the new one.
    let mute = 1;
    for (let round = 0; round < 4; ++round) {
      await tapTarget(page, s, 'MenuButton');
      s = await waitForStatus(page, (x) => target(x, mute ? 'MuteIcon' : 'VolumeIcon'), 'the settings overlay');
      await tapTarget(page, s, mute ? 'MuteIcon' : 'VolumeIcon');
      await waitForStatus(page, (x) => x.settings.mute === 1 - mute, 'the switch');
      await page.reload();
      s = await menuReady(page);
      assert.ok([0, 1].includes(s.settings.mute ?? 0), `mute reads ${s.settings.mute}`);
      assert.equal(s.settings.nextAd, kept, `"nextAd" after reload ${round}`);
      mute = s.settings.mute ?? 0;
    }
    await own.close();
  });

  test('while the page is hidden the game clock stands still', async () => {
    const page = await phonePage(chromium.browser);
    await page.goto(chromium.base + '?scene=SinglePlayer');
    await waitForStatus(page, (s) => s.scene === 'SinglePlayer' && s.clock > 1, 'a match');
    const before = (await status(page)).clock;
    const other = await chromium.browser.newPage();
    await other.bringToFront();
    assert.equal(await page.evaluate(() => document.visibilityState), 'hidden');
    await sleep(2000);
    await page.bringToFront();
    const back = (await status(page)).clock;
    // A frame or two at most, not the two seconds away (nor the clock's 1/3 s catch-up).
    assert.ok(back - before < 0.2, `the clock went from ${before} to ${back} while the page was hidden`);
    // And it goes on once the page shows again, however long the browser takes to resume it.
    await waitForStatus(page, (s) => s.clock > back, 'the clock going on once the page shows again');
    await other.close();
    await page.close();
  });

  test('the first touch tap leaves the sound running', async () => {
    const page = await phonePage(chromium.browser);
    await holdSoundUntilGesture(page);
    const lines = consoleOf(page);
    // No page.evaluate before the tap: it would count as a user gesture.
    await page.goto(chromium.base + '?timing');
    await lines.waitFor(/scene's first frame presented/);
    await sleep(500); // the sound opens after the scene's first frame
    assert.ok(!lines.lines.some((l) => /pageerror/.test(l)), lines.lines.join('\n'));
    await page.touchscreen.tap(206, 600);
    await sleep(300);
    // The game's sound runs its context only while something plays: the gesture has let it.
    const unlocked = await page.evaluate(() => window.Module.zarvoSound?.unlocked);
    assert.equal(unlocked, true);
    await page.close();
  });

  test('Back pauses a match, "Leave match" goes to the menu, and Back there leaves the page', async () => {
    const page = await phonePage(chromium.browser);
    await page.goto(chromium.base + '?scene=SinglePlayer');
    await waitForStatus(page, (s) => s.scene === 'SinglePlayer' && s.clock > 0.5, 'a match');
    await page.touchscreen.tap(206, 450); // a person touches the page before Back
    await sleep(200);
    await page.goBack();
    await waitForStatus(page, (s) => s.scene === 'SinglePlayer' && s.paused, 'the pause after Back');
    // "Leave match" sits 0.16 of the table's width below the middle of the pause's panel; the
    // phone's table fills its width.
    const { width, height } = page.viewport();
    await page.touchscreen.tap(width / 2, height / 2 + 0.16 * width);
    // A Back while the menu fades in would wait for the fade and then leave the page: let the
    // menu stand, so that the Escape below is the only Back it gets.
    await waitForStatus(page, (s) => s.scene === 'MainMenu' && !s.fading, 'the menu after leaving');
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => window.location.href === 'about:blank', { timeout: 10000 });
    await page.close();
  });

  test('after the first visit the game starts with the network off', async () => {
    const page = await phonePage(chromium.browser);
    await page.goto(chromium.base);
    await menuReady(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.setOfflineMode(true);
    await page.reload();
    const s = await menuReady(page);
    assert.equal(s.scene, 'MainMenu');
    await page.setOfflineMode(false);
    await page.close();
  });
});
