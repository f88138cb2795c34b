// Play without a network: registers the service worker (sw.js), which keeps
// every file of the site's version, and tells the page when a new version
// is ready. The page then offers it; the player's yes (or the next start)
// lets it take over, and every open page of the site loads anew, so that no
// page mixes the files of two versions.

const listeners = [];
let waiting = null;

// `offer(accept)` is called once a new version is ready; `accept()` makes
// it take over now.
export function onUpdateReady(offer) {
  listeners.push(offer);
  if (waiting) offer(() => accept(waiting));
}

function accept(worker) {
  worker.postMessage("take-over");
}

function announce(worker) {
  waiting = worker;
  for (const offer of listeners) offer(() => accept(worker));
}

// Asks the browser, once, to keep the site's storage when space runs short
// or the site has not been visited for a while; called when the player has
// something to lose.
let persistAsked = false;
export async function keepProgress() {
  if (persistAsked || !navigator.storage?.persist) return false;
  persistAsked = true;
  try {
    return (await navigator.storage.persisted()) || (await navigator.storage.persist());
  } catch {
    return false;
  }
}

// Whether the page is kept by this copy's own worker: a copy of the site in a
// folder below another is shown at first under the other copy's worker,
// which leaves it to the network.
function keptByOwnWorker(controller, page) {
  return Boolean(controller) && controller.scriptURL === new URL("sw.js", page).href;
}

async function register() {
  if (!("serviceWorker" in navigator) || !globalThis.isSecureContext) return;
  // A page that played an older version loads anew when the new one takes
  // over; the first version taking over a fresh page changes nothing it shows.
  const hadController = keptByOwnWorker(navigator.serviceWorker.controller, location.href);
  navigator.serviceWorker.addEventListener("controllerchange", () => {
    if (hadController) location.reload();
  });
  try {
    // Asked for past every cache, so that a new version is seen at once.
    const registration = await navigator.serviceWorker.register("sw.js", { updateViaCache: "none" });
    const watch = (worker) => {
      if (!worker) return;
      const check = () => {
        if (worker.state === "installed" && keptByOwnWorker(navigator.serviceWorker.controller, location.href)) {
          announce(worker);
        }
      };
      worker.addEventListener("statechange", check);
      check();
    };
    watch(registration.waiting);
    registration.addEventListener("updatefound", () => watch(registration.installing));
  } catch {
    // Without a service worker the site plays on, online only.
  }
}

register();
