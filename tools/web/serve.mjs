#!/usr/bin/env node
// Serves a folder on 127.0.0.1 for a browser: the web build's dist/, for `make web` and the
// browser tests. Files only, GET and HEAD, nothing outside the folder.
//   node tools/web/serve.mjs [FOLDER] [PORT]    (defaults: build/web/dist, 8080; 0 picks a free one)
import { createServer } from 'node:http';
import { createReadStream, statSync } from 'node:fs';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.png': 'image/png',
};

// Starts serving `folder`; resolves to the server once it listens (server.address().port).
export function serve(folder, port = 0) {
  const root = resolve(folder);
  const server = createServer((request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405).end();
      return;
    }
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    let size = -1;
    try {
      const stat = statSync(file);
      size = stat.isFile() ? stat.size : -1;
    } catch {}
    if (!(file === root || file.startsWith(root + sep)) || size < 0) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    response.writeHead(200, {
      'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
      'Content-Length': size,
      'Cache-Control': 'no-cache',
    });
    if (request.method === 'HEAD') {
      response.end();
      return;
    }
    createReadStream(file).pipe(response);
  });
  return new Promise((done, failed) => {
    server.once('error', failed);
    server.listen(port, '127.0.0.1', () => done(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const folder = process.argv[2] || 'build/web/dist';
  const port = Number(process.argv[3] ?? 8080);
  const server = await serve(folder, port);
  console.log(`Zarvo is served at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops it)`);
}
