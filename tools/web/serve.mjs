#!/usr/bin/env node
// Serves a folder on 127.0.0.1 for a browser: the web build's dist/, for `make web` and the
// browser tests. Files only, GET and HEAD, nothing outside the folder. As a good static host
// does: validators (ETag, Last-Modified) with 304 answers, so a browser or the service worker
// asking again gets no second copy, and gzip for what compresses.
//   node tools/web/serve.mjs [FOLDER] [PORT]    (defaults: build/web/dist, 8080; 0 picks a free one)
import { createServer } from 'node:http';
import { readFileSync, statSync } from 'node:fs';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.png': 'image/png',
};
// PNGs are compressed already.
const COMPRESSED = new Set(['.png']);

// A file's bytes, gzipped copy and validators, read again when the file changes.
const files = new Map();
function fileEntry(file, stat) {
  const key = `${stat.size}-${stat.mtimeMs}`;
  let entry = files.get(file);
  if (!entry || entry.key !== key) {
    const bytes = readFileSync(file);
    entry = {
      key,
      bytes,
      gzipped: COMPRESSED.has(extname(file)) ? null : gzipSync(bytes, { level: 9 }),
      etag: `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`,
      modified: stat.mtime.toUTCString(),
    };
    files.set(file, entry);
  }
  return entry;
}

function fresh(request, entry) {
  const tags = request.headers['if-none-match'];
  if (tags) {
    return tags.split(',').some((t) => t.trim().replace(/^W\//, '') === entry.etag);
  }
  const since = Date.parse(request.headers['if-modified-since'] || '');
  return !Number.isNaN(since) && Math.floor(Date.parse(entry.modified) / 1000) <= Math.floor(since / 1000);
}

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
    let stat = null;
    try {
      stat = statSync(file);
    } catch {}
    if (!(file === root || file.startsWith(root + sep)) || !stat || !stat.isFile()) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    const entry = fileEntry(file, stat);
    const headers = {
      'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache',
      ETag: entry.etag,
      'Last-Modified': entry.modified,
      Vary: 'Accept-Encoding',
    };
    if (fresh(request, entry)) {
      response.writeHead(304, headers).end();
      return;
    }
    const gzip = entry.gzipped && /\bgzip\b/.test(request.headers['accept-encoding'] || '');
    const body = gzip ? entry.gzipped : entry.bytes;
    if (gzip) {
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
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
