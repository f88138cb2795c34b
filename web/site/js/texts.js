// The page's words: the catalogue of the language in use (one file per
// language, listed in languages.js), the core's words in it from the
// contract, and the page's elements worded by their data-text and
// data-label keys.

import { Words } from "./contract.js";
import * as Catalogues from "./languages.js";

export const Catalogue = Object.freeze({ ...Catalogues });
export const Languages = Object.freeze(Object.keys(Catalogue));
// The core speaks German first; a language it has no words for gets
// English ones.
const CoreLanguages = Object.keys(Words);
const Fallback = "en";

// The language a first visit starts in: the first of the browser's
// preferred languages that the game speaks, English where it speaks none.
export function preferredLanguage(preferred = globalThis.navigator?.languages ?? []) {
  for (const tag of preferred) {
    const language = String(tag).toLowerCase().split("-")[0];
    if (Languages.includes(language)) return language;
  }
  return Fallback;
}

let language = "de";
let current = Catalogue.de;

// Makes `tag` the language in use (German for one the page does not know)
// and the page's language for browsers and screen readers.
export function useLanguage(tag) {
  language = Catalogue[tag] ? tag : "de";
  current = Catalogue[language];
  if (globalThis.document) document.documentElement.lang = language;
  return language;
}

export function currentLanguage() {
  return language;
}

// The core's words in the language in use: its messages, the tiles' names,
// the About box.
export function coreWords() {
  return Words[CoreLanguages.includes(language) ? language : Fallback];
}

// Where the core counts the language in use among its own.
export function coreLanguageIndex() {
  return CoreLanguages.indexOf(CoreLanguages.includes(language) ? language : Fallback);
}

// The name each language is chosen by, in its own words.
export function languageName(tag) {
  return Words[tag]?.name ?? tag;
}

// The text `key` in the language in use; a function is called with `args`.
export function t(key, ...args) {
  const text = current[key];
  if (text === undefined) throw new Error(`no text "${key}"`);
  return typeof text === "function" ? text(...args) : text;
}

// Every element with data-text="KEY" shows t(KEY); data-label="KEY" sets
// its accessible name and tooltip instead.
export function applyTexts(root = document) {
  for (const element of root.querySelectorAll("[data-text]")) {
    element.textContent = t(element.dataset.text);
  }
  for (const element of root.querySelectorAll("[data-label]")) {
    element.setAttribute("aria-label", t(element.dataset.label));
    element.title = t(element.dataset.label);
  }
}
