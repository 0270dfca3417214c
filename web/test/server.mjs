// SPDX-License-Identifier: GPL-3.0-or-later
// The local server serves the built page and nothing outside its folder,
// whatever the request path says.
import assert from 'node:assert/strict';
import { request } from 'node:http';

// A request sent with its path exactly as written (a browser would tidy it).
function get(base, path, method = 'GET') {
  const { hostname, port } = new URL(base);
  return new Promise((resolve, reject) => {
    const sent = request({ hostname, port, path, method }, (response) => {
      response.resume();
      response.on('end', () => resolve({ status: response.statusCode, type: response.headers['content-type'] }));
    });
    sent.on('error', reject);
    sent.end();
  });
}

const kRequests = [
  { path: '/', status: 200, type: 'text/html; charset=utf-8' },
  { path: '/src/main.js?v=1', status: 200, type: 'text/javascript; charset=utf-8' },
  { path: '/vadorim.wasm', status: 200, type: 'application/wasm' },
  { path: '/src/en.json', status: 200, type: 'application/json; charset=utf-8' },
  { path: '/../vadorim.html', status: 404 },
  { path: '/%2e%2e/%2e%2e/%2e%2e/etc/passwd', status: 404 },
  { path: '/src/..%2f..%2fvadorim.html', status: 404 },
  { path: '/src/main.js%00.html', status: 404 },
  { path: '/%E0%A4%A', status: 404 },
  { path: '/src/', status: 404 },
  { path: '/nothing-here', status: 404 },
  { path: '/', method: 'POST', status: 404 },
];

export const tests = [{
  name: 'what the server serves and what it refuses',
  async run({ urls }) {
    for (const row of kRequests) {
      const answer = await get(urls.folder, row.path, row.method);
      assert.equal(answer.status, row.status, `${row.method ?? 'GET'} ${row.path}`);
      if (row.type) assert.equal(answer.type, row.type, `${row.path}: its type`);
    }
  },
}];
