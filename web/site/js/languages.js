// The languages of the page, one catalogue file each: a language is one
// more file and one more line here (and the core's words for it, which the
// page takes from its contract).

export { default as de } from "./lang-de.js";
export { default as en } from "./lang-en.js";
