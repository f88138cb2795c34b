// Names in the browser's storage that belong to this copy of the site: two
// copies under different paths of one host keep their own.

const Base = new URL(".", location.href).pathname;

export function siteKey(name) {
  return `tumblo ${Base} ${name}`;
}

// The stored text under the site's key, or null (also where the browser
// refuses the storage).
export function readStored(name) {
  try {
    return globalThis.localStorage.getItem(siteKey(name));
  } catch {
    return null;
  }
}

// Whether the browser kept it.
export function writeStored(name, text) {
  try {
    globalThis.localStorage.setItem(siteKey(name), text);
    return true;
  } catch {
    return false;
  }
}
