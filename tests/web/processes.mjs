// The native programs a browser test runs beside the pages (the relay, the desktop's bot): each
// a child process that ends by itself after `lifeSeconds` at the latest (coreutils' timeout), and
// with the test's own process.
import { spawn } from 'node:child_process';

export function startProcess(exe, args, env = {}, lifeSeconds = 600) {
  const child = spawn('timeout', ['--kill-after=5', String(lifeSeconds), exe, ...args], {
    env: { ...process.env, ...env },
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  const lines = [];
  const waiters = [];
  let ended = null;
  const endedPromise = new Promise((done) => child.on('exit', (code) => {
    ended = { code };
    done(code);
  }));
  // timeout leads a process group of its own with the program: a signal to the group reaches both.
  const signal = (name) => {
    try {
      process.kill(-child.pid, name);
    } catch {}
  };
  const ensureGone = () => signal('SIGKILL');
  process.on('exit', ensureGone);
  const take = (prefix) => {
    let partial = '';
    return (chunk) => {
      partial += chunk.toString();
      const parts = partial.split('\n');
      partial = parts.pop();
      for (const line of parts) {
        lines.push(prefix + line);
        for (const w of waiters.splice(0)) {
          if (w.pattern.test(prefix + line)) {
            w.done(prefix + line);
          } else {
            waiters.push(w);
          }
        }
      }
    };
  };
  child.stdout.on('data', take(''));
  child.stderr.on('data', take('stderr: '));
  return {
    lines,
    // The first line, seen already or still to come, that matches `pattern`.
    waitForLine(pattern, ms) {
      const seen = lines.find((l) => pattern.test(l));
      if (seen) {
        return Promise.resolve(seen);
      }
      return new Promise((done, failed) => {
        const timer = setTimeout(() => failed(new Error(`${exe}: no line ${pattern} in ${ms} ms; saw:\n${lines.join('\n')}`)), ms);
        waiters.push({ pattern, done: (l) => { clearTimeout(timer); done(l); } });
      });
    },
    // Its exit code once it ended by itself within `ms`; null otherwise.
    async exitCode(ms) {
      let timer;
      const late = new Promise((done) => { timer = setTimeout(() => done(null), ms); });
      const code = await Promise.race([endedPromise, late]);
      clearTimeout(timer);
      return code;
    },
    // Asks it to stop, and ends it after 5 s.
    async stop() {
      if (!ended) {
        signal('SIGTERM');
        let timer;
        await Promise.race([endedPromise, new Promise((done) => { timer = setTimeout(done, 5000); })]);
        clearTimeout(timer);
        if (!ended) {
          ensureGone();
          await endedPromise;
        }
      }
      process.off('exit', ensureGone);
    },
  };
}
