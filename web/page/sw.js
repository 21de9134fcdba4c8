// Keeps the whole app in one cache, filled when the worker installs, and answers every request
// of it from there, so that the app starts and works with no network.
const CACHE = "muse-{{version}}";
const FILES = {{files}};

self.addEventListener("install", (event) => {
  // Past the browser's HTTP cache, so that a new version never caches an old file.
  const requests = FILES.map((file) => new Request(file, { cache: "no-cache" }));
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(requests))
      .then(() => self.skipWaiting()),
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

self.addEventListener("fetch", (event) => {
  const { request } = event;
  if (request.method !== "GET") return;
  // A page of the app, whatever its query, is the app's one page.
  const lookup = request.mode === "navigate" ? "./" : request;
  event.respondWith(
    caches
      .open(CACHE)
      .then((cache) => cache.match(lookup, { ignoreSearch: true }))
      .then((cached) => cached ?? fetch(request)),
  );
});
