// What the browser tests share: the built page served on 127.0.0.1, and Debian's Chromium,
// headless, with a fresh profile, driven by puppeteer-core.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { test as anyTest } from 'node:test';
import puppeteer from 'puppeteer-core';
import { serve } from '../../tools/web/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
// The page to test: ZARVO_WEB_DIST, or the web preset's build.
export const distFolder = resolve(process.env.ZARVO_WEB_DIST || join(here, '../../build/web/dist'));

// ctest runs a long file in parts side by side (ZARVO_TEST_PART=i/n: every n-th case from the
// i-th, each part in a node and a Chromium of its own); without it, every case runs. A file's
// cases therefore share nothing but what its hooks set up.
const [part, parts] = (process.env.ZARVO_TEST_PART || '0/1').split('/').map(Number);
let cases = 0;
export function test(name, options, fn) {
  const mine = cases++ % parts === part;
  if (!fn) {
    [options, fn] = [{}, options];
  }
  return anyTest(name, mine ? options : { ...options, skip: 'in another part' }, fn);
}

function chromiumOnPath() {
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch {}
  }
  throw new Error('no chromium on PATH (tools/install-deps installs it)');
}

// A served page and a browser with a profile of its own; close() ends both.
export async function openBrowser() {
  const server = await serve(distFolder, 0);
  // What the server answered, for the tests that count downloads: [path, status].
  const served = [];
  server.on('request', (request, response) => {
    response.on('finish', () => served.push([request.url, response.statusCode]));
  });
  const profile = mkdtempSync(join(tmpdir(), 'zarvo-chromium-'));
  const args = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    `--user-data-dir=${profile}`,
    // The rule of real phones and desktops: sound waits for a user gesture.
    '--autoplay-policy=user-gesture-required',
  ];
  if (process.getuid && process.getuid() === 0) {
    args.push('--no-sandbox'); // Chromium's sandbox refuses to run as root
  }
  const browser = await puppeteer.launch({
    executablePath: chromiumOnPath(),
    headless: true,
    args,
    // Nothing of puppeteer's own defaults that would change what the page sees.
    ignoreDefaultArgs: true,
    defaultViewport: null,
    protocolTimeout: 60000,
  });
  const base = `http://127.0.0.1:${server.address().port}/`;
  return {
    browser,
    base,
    served,
    async close() {
      await browser.close();
      await new Promise((done) => server.close(done));
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A phone-sized page with touch: 412 x 915 CSS pixels at a device pixel ratio of 2.
export async function phonePage(browser) {
  const page = await browser.newPage();
  await page.setViewport({ width: 412, height: 915, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  return page;
}

// Console lines of the page, gathered from the start, and a wait for one that matches.
export function consoleOf(page) {
  const lines = [];
  const waiters = [];
  page.on('console', (message) => {
    const text = message.text();
    lines.push(text);
    for (const w of waiters.splice(0)) {
      if (w.pattern.test(text)) {
        w.done(text);
      } else {
        waiters.push(w);
      }
    }
  });
  page.on('pageerror', (error) => lines.push(`pageerror: ${error.message}`));
  return {
    lines,
    waitFor(pattern, ms = 30000) {
      const seen = lines.find((l) => pattern.test(l));
      if (seen) {
        return Promise.resolve(seen);
      }
      return new Promise((done, failed) => {
        const timer = setTimeout(() => failed(new Error(`no console line ${pattern} in ${ms} ms; saw:\n${lines.join('\n')}`)), ms);
        waiters.push({ pattern, done: (t) => { clearTimeout(timer); done(t); } });
      });
    },
  };
}

// The game's status (src/app/GameStatus.hpp) once the game runs.
export async function status(page) {
  return page.evaluate(() => window.zarvo.status());
}

// Waits until the game's status passes `test`; returns that status.
export async function waitForStatus(page, test, what, ms = 30000) {
  const until = Date.now() + ms;
  let last = null;
  while (Date.now() < until) {
    last = await page.evaluate(() => (window.zarvo ? window.zarvo.status() : null));
    if (last && test(last)) {
      return last;
    }
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`the game never got to ${what}; last status: ${JSON.stringify(last && { ...last, targets: undefined })}`);
}

// Headless Chromium lets sound start without a user gesture, unlike Chromium on a phone or a
// desktop. This puts the rule back in the page before its own scripts run: an AudioContext
// starts suspended, and resume() works only once the page has had a user activation (which
// touchend, pointerup and keyup give, and touchstart does not). A script added this way runs
// without a user gesture of its own, unlike page.evaluate.
export async function holdSoundUntilGesture(page) {
  await page.evaluateOnNewDocument(() => {
    const Original = window.AudioContext;
    window.AudioContext = class extends Original {
      constructor(...args) {
        super(...args);
        if (!navigator.userActivation.hasBeenActive) {
          super.suspend();
        }
      }
      resume() {
        return navigator.userActivation.hasBeenActive ? super.resume() : Promise.resolve();
      }
    };
    window.webkitAudioContext = window.AudioContext;
  });
}

// The page's CSS pixel at the centre of a rectangle of the game's pixels.
export async function cssCentre(page, s, [left, top, width, height]) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { x: r.left, y: r.top, w: r.width, h: r.height };
  });
  const scale = box.w / s.screen[0];
  return { x: box.x + (left + width / 2) * scale, y: box.y + (top + height / 2) * scale };
}

export function target(s, name, place = '') {
  return s.targets.find((t) => t.name === name && (!place || t.place === place));
}

// The menu once its opening has brought every button onto the screen.
export async function menuReady(page) {
  const onScreen = (s) => s.targets.every(({ rect: [l, t, w, h] }) =>
    l >= 0 && t >= 0 && l + w <= s.screen[0] && t + h <= s.screen[1]);
  return waitForStatus(page, (s) => s.scene === 'MainMenu' && target(s, 'SinglePlayerStack') &&
    target(s, 'MenuButton') && onScreen(s), 'the menu');
}

export async function tapTarget(page, s, name, place) {
  const t = target(s, name, place);
  if (!t) {
    throw new Error(`no tap area ${name} ${place ?? ''} in ${s.targets.map((x) => x.name).join(', ')}`);
  }
  const at = await cssCentre(page, s, t.rect);
  await page.touchscreen.tap(at.x, at.y);
}

// A click on one of the canvas's buttons (the status's `buttons`), by a finger on its centre.
export async function tapButton(page, s, name) {
  const b = s.buttons.find((x) => x.name === name);
  if (!b) {
    throw new Error(`no button ${name} in ${s.buttons.map((x) => x.name).join(', ')}`);
  }
  const at = await cssCentre(page, s, b.rect);
  await page.touchscreen.tap(at.x, at.y);
}
