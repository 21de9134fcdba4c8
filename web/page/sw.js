// Keeps the whole app in one cache, filled when the worker installs, and answers every request
// of it from there, so that the app starts and works with no network. Only files exactly as the
// build made them are kept or answered from it: each file's size, SHA-256 digest and type are
// written in below, every answer is checked against them, from the network before it is kept
// and from the cache each time it is used, and a file is kept under its own type, whatever type
// a host sent it under. A captive portal's page or a cut-off download is never kept.
const CACHE = "muse-{{version}}";
const FILES = {{files}};

// The file the build made at each address, an address without its query.
const BUILT = new Map(
  Object.entries(FILES).map(([name, file]) => {
    const url = new URL(name, self.location).href;
    return [url, { url, ...file }];
  }),
);

const base64 = (bytes) => btoa(String.fromCharCode(...new Uint8Array(bytes)));

// `response` as a new answer when it is the build's `file`, or null.
async function asBuilt(response, file) {
  if (response.status !== 200) return null;
  const body = await response.arrayBuffer();
  if (body.byteLength !== file.size) return null;
  const digest = `sha256-${base64(await crypto.subtle.digest("SHA-256", body))}`;
  if (digest !== file.integrity) return null;
  return new Response(body, { headers: { "Content-Type": file.type } });
}

// `file` from the network as the build made it, asked for a second time past the browser's HTTP
// cache when the first answer is not; null when neither is, or with no network.
async function fetchBuilt(file) {
  for (const cache of ["no-cache", "reload"]) {
    const built = await fetch(file.url, { cache }).then((response) => asBuilt(response, file), () => null);
    if (built) return built;
  }
  return null;
}

self.addEventListener("install", (event) => {
  // Every file or none: an install that cannot have them all leaves the worker before it, if
  // any, in charge, and the next visit tries again.
  const files = [...BUILT.values()];
  event.waitUntil(
    Promise.all(files.map(fetchBuilt)).then(async (answers) => {
      const missing = files.filter((_, at) => !answers[at]).map((file) => file.url);
      if (missing.length > 0) throw new Error(`not as the build made them: ${missing.join(", ")}`);
      const cache = await caches.open(CACHE);
      await Promise.all(files.map((file, at) => cache.put(file.url, answers[at])));
      await self.skipWaiting();
    }),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

// The cache's copy when it is still the build's; else, dropped, the network's once it is, kept
// again; else whatever the network answers, kept nowhere, which the page reports.
async function answer(file, request) {
  const cache = await caches.open(CACHE);
  const cached = await cache.match(file.url);
  const kept = cached && (await asBuilt(cached, file));
  if (kept) return kept;
  if (cached) await cache.delete(file.url);
  const fresh = await fetchBuilt(file);
  if (!fresh) return fetch(request);
  await cache.put(file.url, fresh.clone());
  return fresh;
}

self.addEventListener("fetch", (event) => {
  const { request } = event;
  if (request.method !== "GET") return;
  // A page of the app, whatever its query, is the app's one page.
  const url = new URL(request.mode === "navigate" ? "./" : request.url, self.location);
  url.search = "";
  url.hash = "";
  const file = BUILT.get(url.href);
  if (file) event.respondWith(answer(file, request));
});
