// The service worker: keeps every file of one version of the site in a
// cache of its own, so that the game plays on without a network, and never
// mixes two versions. build-web writes the version, its files and the
// digests of its files without a hash in their names in.
//
// A new version is cached whole while the old one plays on; it takes over
// when no page of the old one is open any more, or at once when the page
// asks (the player accepted the note that an update is ready). Files are
// copied onto a server one by one, in any order: a version whose files are
// not all there yet, or whose page is still the old one, is not taken, and
// the browser tries again at a later visit.
//
// It answers only the addresses of its own copy of the site: the page and
// the version's files. Anything else under its folder, another copy of the
// site in a folder below say, goes to the network as if it were not there.

const Version = "@VERSION@";
const Files = ["@FILES@"];
// The SHA-256 of each file whose name carries no hash of its content.
const Digests = { "@DIGESTS@": "" };
// Copies of the site under other paths of the host keep caches of their own.
const Scope = self.registration.scope;
const Prefix = `tumblo ${Scope} `;
const Current = Prefix + Version;
const Page = new URL("index.html", Scope).href;
const Own = new Set(Files.map((file) => new URL(file, Scope).href));

async function hex(response) {
  const digest = await crypto.subtle.digest("SHA-256", await response.arrayBuffer());
  return Array.from(new Uint8Array(digest), (byte) => byte.toString(16).padStart(2, "0")).join("");
}

// Keeps every file of the version as the server has it now, or none: a
// file missing, or one without a hash in its name that is not this
// version's, fails the install, and the browser tries again later.
self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(Current);
    await cache.addAll(Files.map((file) => new Request(file, { cache: "reload" })));
    for (const [file, digest] of Object.entries(Digests)) {
      const kept = await cache.match(new URL(file, Scope).href);
      if (!kept || (await hex(kept)) !== digest) {
        await caches.delete(Current);
        throw new Error(`${file} is not of version ${Version}`);
      }
    }
  })());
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

// The cache's key of an address of this copy, or null.
function ownKey(request) {
  if (request.mode === "navigate") {
    // The page under every address it has: its folder and index.html, with
    // or without a query (a link's fragment never reaches here).
    const address = new URL(request.url);
    address.search = "";
    return address.href === Scope || address.href === Page ? Page : null;
  }
  return Own.has(request.url) ? request.url : null;
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const key = request.method === "GET" ? ownKey(request) : null;
  if (key === null) return;
  event.respondWith((async () => {
    const cache = await caches.open(Current);
    return (await cache.match(key)) ?? fetch(request);
  })());
});
