// SPDX-License-Identifier: GPL-3.0-or-later
// How the C++ sources name each other: every quoted include carries its folder
// from the top ("session/RunSession.h"), names a file that is there, no two
// headers share a name, and no folder includes one that includes it back.
// Generated headers (Designer's ui_*.h) are exempt.
//
//   node tests/sources/includes.mjs <top folder>
import { readdirSync, readFileSync, existsSync } from 'node:fs';
import { join, relative, basename } from 'node:path';

const top = process.argv[2];
if (!top) {
  console.error('usage: node includes.mjs <top folder>');
  process.exit(2);
}

// The folders that are not sources: builds, the page's npm packages, git.
const skipped = (name) => name.startsWith('.') || name.startsWith('build') || name === 'node_modules';

function sources(dir) {
  const found = [];
  for (const entry of readdirSync(dir, { withFileTypes: true })) {
    if (skipped(entry.name)) continue;
    const path = join(dir, entry.name);
    if (entry.isDirectory()) found.push(...sources(path));
    else if (/\.(h|cpp)$/.test(entry.name)) found.push(relative(top, path));
  }
  return found;
}

// A part is a top folder; tests/ and web/ hold one part per subfolder.
export function partOf(path) {
  const parts = path.split('/');
  return (parts[0] === 'tests' || parts[0] === 'web') && parts.length > 2 ? parts.slice(0, 2).join('/') : parts[0];
}

export function quotedIncludes(text) {
  return [...text.matchAll(/^\s*#\s*include\s+"([^"]+)"/gm)].map((m) => m[1]);
}

// The first cycle among the parts, as a list of parts, or null.
export function cycleOf(edges) {
  const state = new Map(); // part -> 'open' | 'done'
  const path = [];
  function visit(part) {
    state.set(part, 'open');
    path.push(part);
    for (const next of edges.get(part) ?? []) {
      if (state.get(next) === 'open') return [...path.slice(path.indexOf(next)), next];
      if (!state.has(next)) {
        const found = visit(next);
        if (found) return found;
      }
    }
    path.pop();
    state.set(part, 'done');
    return null;
  }
  for (const part of edges.keys()) {
    if (!state.has(part)) {
      const found = visit(part);
      if (found) return found;
    }
  }
  return null;
}

const faults = [];
const files = sources(top);
const byName = new Map();
for (const file of files.filter((f) => f.endsWith('.h'))) {
  const name = basename(file);
  if (byName.has(name)) faults.push(`two headers are called ${name}: ${byName.get(name)} and ${file}`);
  byName.set(name, file);
}

const edges = new Map();
for (const file of files) {
  for (const included of quotedIncludes(readFileSync(join(top, file), 'utf8'))) {
    if (basename(included).startsWith('ui_')) continue;
    if (!included.includes('/')) {
      faults.push(`${file}: "${included}" names no folder`);
      continue;
    }
    if (!existsSync(join(top, included))) {
      faults.push(`${file}: "${included}" is not a file under the top folder`);
      continue;
    }
    const from = partOf(file);
    const to = partOf(included);
    if (from !== to) {
      if (!edges.has(from)) edges.set(from, new Set());
      edges.get(from).add(to);
    }
  }
}
const cycle = cycleOf(edges);
if (cycle) faults.push(`these folders include each other: ${cycle.join(' -> ')}`);

if (faults.length) {
  console.error(faults.join('\n'));
  process.exit(1);
}
console.log(`${files.length} sources, ${edges.size} folders that include others, no cycle`);
