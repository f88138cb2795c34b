// The browser's local storage, for this copy of the site alone: two copies
// on one host (under different paths) keep their own. Where the browser
// refuses the storage (private mode, full, switched off) reads give nothing
// and writes say they failed; play goes on.
//
// What comes back from the storage or from a file is outside input: a
// collection is read entry by entry (see `entriesOf`), each checked on its
// own, and kept in a `record`, where any name is a name.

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

// Whether `value` is a collection of named entries: an object, not an array.
export function isRecord(value) {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

// The entries of a collection, none for anything else.
export function entriesOf(value) {
  return isRecord(value) ? Object.entries(value) : [];
}

// A collection without a prototype: "constructor" or "__proto__" are names
// of entries like any other, never the workings of the object.
export function record(entries = []) {
  const made = Object.create(null);
  for (const [name, value] of entries) made[name] = value;
  return made;
}
