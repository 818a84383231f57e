// Online matches between two devices through a real relay on 127.0.0.1: two pages, each in a
// Chromium of its own, and the desktop's headless bot against a page. A simulated person plays
// each seat (the page's ?simulate=1 beside ?online=); both devices end with the same table hash,
// and the relay's witness, replaying the match's log, computes that hash too.
// ZARVO_RELAY and ZARVO_GAME name the native relay and game (web/CMakeLists.txt sets them).
import { after, before, describe } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { openBrowser, phonePage, tapButton, test, waitForStatus } from './browser.mjs';
import { startProcess } from './processes.mjs';

const relayExe = process.env.ZARVO_RELAY;
const gameExe = process.env.ZARVO_GAME;

// A whole bots' match runs about 40 s of real time; every wait here ends well after that.
const matchMs = 240000;

// The relay for these tests: a process of its own with no Redis, letting in the pages' origins.
async function startRelay(origins) {
  const args = ['--port', '0', '--redis', 'none'];
  for (const o of origins) {
    args.push('--allow-origin', o);
  }
  const relay = startProcess(relayExe, args);
  const line = await relay.waitForLine(/listening on (ws:\/\/127\.0\.0\.1:\d+)/, 20000);
  return { url: line.match(/ws:\/\/127\.0\.0\.1:\d+/)[0], process: relay };
}

const originOf = (base) => new URL(base).origin;

// The page's own end of the match and the relay's witnessed result, once both are in.
const finished = (page, what) => waitForStatus(page, (s) => s.online && s.online.phase === 'finished' &&
  s.online.witness, what, matchMs);

// The code as the keypad shows it after `typed`: the rest of a 10-character code as dots.
const shownCode = (typed) => typed + '·'.repeat(Math.max(0, 10 - typed.length));

// Joins `room` from the page's room screen by its keypad: the first characters typed on the
// keyboard (small letters), the rest by taps on the keys, a wrong key taken back with Delete,
// and Join.
async function joinByKeypad(page, room) {
  let s = await waitForStatus(page, (x) => x.scene === 'OnlineRoom' &&
    x.buttons.some((b) => b.name === 'OnlineEnterCode'), 'the room screen');
  assert.ok(!s.buttons.some((b) => b.name.startsWith('OnlineKey')), 'the keypad waits for its button');
  await tapButton(page, s, 'OnlineEnterCode');
  s = await waitForStatus(page, (x) => x.buttons.some((b) => b.name === 'OnlineKeyA'), 'the keypad');
  assert.ok(!s.buttons.some((b) => b.name === 'OnlineKeyJoin'), 'Join waits for a whole code');
  const byKeyboard = room.slice(0, 3);
  for (const c of byKeyboard) {
    await page.keyboard.press(c.toLowerCase());
  }
  s = await waitForStatus(page, (x) => x.drawn.texts.includes(shownCode(byKeyboard)), 'the typed characters');
  for (let i = 3; i < room.length; ++i) {
    await tapButton(page, s, `OnlineKey${room[i]}`);
    s = await waitForStatus(page, (x) => x.drawn.texts.includes(shownCode(room.slice(0, i + 1))),
      `the code's ${i + 1}th character`);
  }
  const wrong = room.endsWith('Z') ? 'Y' : 'Z';
  await tapButton(page, s, `OnlineKey${wrong}`);
  s = await waitForStatus(page, (x) => x.drawn.texts.includes(room + wrong), 'a wrong key');
  await tapButton(page, s, 'OnlineKeyDelete');
  s = await waitForStatus(page, (x) => x.drawn.texts.includes(room) && x.buttons.some((b) => b.name === 'OnlineKeyJoin'),
    'the whole code');
  await tapButton(page, s, 'OnlineKeyJoin');
}

describe('an online match', () => {
  let devices = [];
  let relay;
  before(async () => {
    for (const exe of [relayExe, gameExe]) {
      assert.ok(exe && existsSync(exe), `no native program ${exe} (ZARVO_RELAY, ZARVO_GAME: build the native preset first)`);
    }
    devices = [await openBrowser(), await openBrowser()];
    relay = await startRelay(devices.map((d) => originOf(d.base)));
  });
  after(async () => {
    await relay?.process.stop();
    for (const d of devices) {
      await d.close();
    }
  });

  test('two pages play one match through the relay and end as the witness computed', { timeout: matchMs + 60000 }, async () => {
    const [one, two] = await Promise.all(devices.map((d) => phonePage(d.browser)));
    await one.goto(`${devices[0].base}?online=${relay.url}&simulate=1&seed=3&name=Ann`);
    let s = await waitForStatus(one, (x) => x.scene === 'OnlineRoom' &&
      x.buttons.some((b) => b.name === 'OnlineCreate'), 'the room screen');
    await tapButton(one, s, 'OnlineCreate');
    s = await waitForStatus(one, (x) => x.online && x.online.phase === 'waiting', 'a room of its own');
    const room = s.online.room;
    assert.match(room, /^[0-9A-HJKMNP-TV-Z]{10}$/);
    // The room screen shows the code within a few frames of the relay's answer.
    await waitForStatus(one, (x) => x.drawn.texts.includes(room), 'the code on the room screen');

    await two.goto(`${devices[1].base}?online=${relay.url}&room=${room}&simulate=1&seed=4&name=Zo%C3%AB`);
    // Each page heads the other's row with the name that page gave.
    for (const [page, other] of [[one, 'Zoë'], [two, 'Ann']]) {
      const playing = await waitForStatus(page, (x) => x.scene === 'OnlineTable' && x.drawn.texts.includes('You'),
        'the table');
      assert.ok(playing.drawn.texts.includes(other), `texts: ${playing.drawn.texts}`);
    }

    const [a, b] = await Promise.all([finished(one, 'the first page\'s end'), finished(two, 'the second page\'s end')]);
    assert.deepEqual([a.online.seat, b.online.seat], [0, 1]);
    assert.equal(a.online.room, b.online.room);
    assert.deepEqual(a.online.end, b.online.end, 'both pages ended alike');
    assert.deepEqual(a.online.witness, a.online.end, 'the witness computed what the first page saw');
    assert.deepEqual(b.online.witness, b.online.end, 'the witness computed what the second page saw');
    assert.ok(a.online.end.frames > 180, `the match ended at frame ${a.online.end.frames}`);
    assert.ok([0, 1].includes(a.online.end.winner));
    await Promise.all([one.close(), two.close()]);
  });

  test('the desktop\'s bot plays a page that joined by the code typed on its keypad, and both end as the witness computed', { timeout: matchMs + 60000 }, async () => {
    const bot = startProcess(gameExe, ['--headless', '--online', relay.url, '--room', 'new', '--simulate', '1',
      '--seed', '5', '--name', 'Desk top'], { SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' });
    try {
      const room = (await bot.waitForLine(/^room \S+$/, 30000)).split(' ')[1];
      const page = await phonePage(devices[0].browser);
      await page.goto(`${devices[0].base}?online=${relay.url}&simulate=1&seed=6`);
      await joinByKeypad(page, room);
      const playing = await waitForStatus(page, (x) => x.scene === 'OnlineTable' && x.drawn.texts.includes('You'),
        'the table');
      assert.ok(playing.drawn.texts.includes('Desk top'), `texts: ${playing.drawn.texts}`);
      assert.ok(!playing.drawn.texts.includes('Opponent'));
      const p = await finished(page, 'the page\'s end');
      const own = await bot.waitForLine(/^winner \d+ hash /, matchMs);
      const witness = await bot.waitForLine(/^witness /, 30000);
      assert.equal(await bot.exitCode(30000), 0, `the bot's lines:\n${bot.lines.join('\n')}`);
      const text = (o) => `winner ${o.winner} hash ${o.hash} frames ${o.frames}`;
      assert.equal(p.online.seat, 1);
      assert.equal(text(p.online.end), own, 'the page and the desktop ended alike');
      assert.equal(text(p.online.witness), witness.replace(/^witness /, ''));
      assert.deepEqual(p.online.witness, p.online.end, 'the witness computed what the page saw');
      await page.close();
    } finally {
      await bot.stop();
    }
  });
});
