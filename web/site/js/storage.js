// The browser's local storage, for this copy of the site alone: two copies
// on one host (under different paths) keep their own. Where the browser
// refuses the storage (private mode, full, switched off) reads give nothing
// and writes say they failed; play goes on.

const Prefix = `tumblo:${new URL(".", globalThis.location?.href ?? "http://localhost/").pathname}:`;

export function readStored(name) {
  try {
    const text = globalThis.localStorage.getItem(Prefix + name);
    return text === null ? null : JSON.parse(text);
  } catch {
    return null;
  }
}

export function writeStored(name, value) {
  try {
    globalThis.localStorage.setItem(Prefix + name, JSON.stringify(value));
    return true;
  } catch {
    return false;
  }
}
