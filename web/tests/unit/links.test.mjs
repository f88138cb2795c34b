import { test } from "node:test";
import assert from "node:assert/strict";
import { site } from "./site.mjs";

const { addressFragment, levelAddress, refusalText } = await site("links.js");
const { LinkError } = await site("contract.js");
const { t, useLanguage } = await site("texts.js");

test("a link is the page's address with the code after its #, whatever fragment it had", () => {
  globalThis.location = new URL("https://example.org/tumblo/?x=1#L1old");
  assert.equal(levelAddress("L1new"), "https://example.org/tumblo/?x=1#L1new");
  assert.equal(addressFragment(), "L1old");
  globalThis.location = new URL("https://example.org/tumblo/");
  assert.equal(addressFragment(), "");
});

test("every reason the core gives for a broken link is worded, an unknown one as damage", () => {
  useLanguage("en");
  const reasons = t("linkErrors");
  for (const [name, error] of Object.entries(LinkError)) {
    if (error === LinkError.none) continue;
    assert.ok(refusalText(error).startsWith(reasons[error]) && reasons[error], name);
  }
  assert.ok(refusalText(99).startsWith(reasons[LinkError.badLevel]));
});
