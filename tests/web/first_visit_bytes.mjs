// The bytes a first visit fetches: every file of the page's folder, gzip-compressed as a host
// sends them. Fails when they pass the budget, and prints them by file and, for the packed
// assets, by kind.
//   node tests/web/first_visit_bytes.mjs build/web/dist 1500000 [build/web/web-assets]
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { join, relative, sep } from 'node:path';
import { gzipSync } from 'node:zlib';

const [dist, budgetText, packed] = process.argv.slice(2);
const budget = Number(budgetText);
if (!dist || !(budget > 0)) {
  console.error('usage: first_visit_bytes.mjs <dist> <budget-bytes> [<packed-assets>]');
  process.exit(2);
}

function filesUnder(folder) {
  return readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    return statSync(path).isDirectory() ? filesUnder(path) : [path];
  });
}
const gzipped = (path) => gzipSync(readFileSync(path), { level: 9 }).length;
const kib = (n) => `${(n / 1024).toFixed(1)} KiB`.padStart(11);

let total = 0;
console.log('first visit, gzip, by file:');
for (const path of filesUnder(dist).sort()) {
  const size = gzipped(path);
  total += size;
  console.log(`${kib(size)}  ${relative(dist, path)}`);
}
if (packed) {
  const kinds = new Map();
  for (const path of filesUnder(packed)) {
    const kind = relative(packed, path).split(sep).slice(0, -1).join('/') || '.';
    kinds.set(kind, (kinds.get(kind) ?? 0) + gzipped(path));
  }
  console.log('packed assets (zarvo.data), gzip each, by folder:');
  for (const [kind, size] of [...kinds].sort()) {
    console.log(`${kib(size)}  ${kind}/`);
  }
}
console.log(`${kib(total)}  in all; the budget is ${kib(budget).trim()}`);
if (total > budget) {
  console.error(`first visit: ${total} bytes gzip, over the budget of ${budget}`);
  process.exit(1);
}
