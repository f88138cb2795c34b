import { test } from "node:test";
import assert from "node:assert/strict";
import { site } from "./site.mjs";

const texts = await site("texts.js");
const { Words } = await site("contract.js");

test("a first visit speaks the first preferred language the page knows, English for none", () => {
  const cases = [
    [["fr-CH", "de-CH", "en"], "de"],
    [["EN-gb"], "en"],
    [["fr", "it"], "en"],
    [[], "en"],
  ];
  for (const [preferred, language] of cases) assert.equal(texts.preferredLanguage(preferred), language, preferred.join());
});

test("every catalogue has every text, in the same shape, and the core its words for each", () => {
  const shape = (text) => (Array.isArray(text) ? `list of ${text.length}` :
    typeof text === "object" ? Object.keys(text).sort().join() : typeof text);
  const [first, ...others] = Object.values(texts.Catalogue);
  for (const other of others) {
    for (const key of new Set([...Object.keys(first), ...Object.keys(other)])) {
      assert.equal(shape(other[key]), shape(first[key]), key);
    }
  }
  for (const language of texts.Languages) assert.ok(Words[language], `the core's words in ${language}`);
});

test("the language in use words the page and the core's texts; an unknown one is German", () => {
  assert.equal(texts.useLanguage("en"), "en");
  assert.equal(texts.t("undo"), "Undo");
  assert.equal(texts.coreWords(), Words.en);
  assert.equal(texts.coreLanguageIndex(), Object.keys(Words).indexOf("en"));
  assert.equal(texts.useLanguage("xx"), "de");
  assert.equal(texts.t("movesSoFar", 3), "Züge: 3");
  assert.throws(() => texts.t("noSuchText"), /noSuchText/);
});
