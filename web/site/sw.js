// The service worker: keeps every file of one version of the site in a
// cache of its own, so that the game plays on without a network, and never
// mixes two versions. build-web writes the version and its files in.
//
// A new version is cached whole while the old one plays on; it takes over
// when no page of the old one is open any more, or at once when the page
// asks (the player accepted the note that an update is ready).

const Version = "@VERSION@";
const Files = ["@FILES@"];
// Copies of the site under other paths of the host keep caches of their own.
const Prefix = `tumblo ${self.registration.scope} `;
const Current = Prefix + Version;
const Page = new URL("index.html", self.registration.scope).href;

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches.open(Current).then((cache) =>
      cache.addAll(Files.map((file) => new Request(file, { cache: "reload" })))));
});

self.addEventListener("message", (event) => {
  if (event.data === "take-over") self.skipWaiting();
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(Prefix) && name !== Current) await caches.delete(name);
    }
    // The pages of the first visit are kept from now on, without a reload.
    await self.clients.claim();
  })());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || !request.url.startsWith(self.registration.scope)) return;
  event.respondWith((async () => {
    const cache = await caches.open(Current);
    // Every address of the page (a link's fragment never reaches here) is
    // the version's own page.
    const key = request.mode === "navigate" ? Page : request;
    return (await cache.match(key, { ignoreSearch: request.mode === "navigate" })) ?? fetch(request);
  })());
});
