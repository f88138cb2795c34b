// What the unit tests of the page's plain modules share: the modules of the
// built site's staging folder (build/web/staging/js, where the build puts
// the generated contract beside the page's scripts, or TUMBLO_SITE_JS), and
// a browser's storage and address in memory, set up before a module reads
// them.
import { fileURLToPath, pathToFileURL } from "node:url";
import { join, resolve } from "node:path";

const root = resolve(fileURLToPath(new URL("../../..", import.meta.url)));
const scripts = process.env.TUMBLO_SITE_JS ?? join(root, "build", "web", "staging", "js");

// Local storage as a browser keeps it, all in memory; `full` refuses writes.
export class MemoryStorage {
  constructor() {
    this.items = new Map();
    this.full = false;
  }
  getItem(key) {
    return this.items.has(key) ? this.items.get(key) : null;
  }
  setItem(key, value) {
    if (this.full) throw new Error("QuotaExceededError");
    this.items.set(key, String(value));
  }
  removeItem(key) {
    this.items.delete(key);
  }
  clear() {
    this.items.clear();
  }
}

globalThis.localStorage = new MemoryStorage();
globalThis.location = new URL("https://example.org/tumblo/index.html");

// The page's script `name` (e.g. "daily-stats.js").
export function site(name) {
  return import(pathToFileURL(join(scripts, name)).href);
}
