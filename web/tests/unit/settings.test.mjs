import { test } from "node:test";
import assert from "node:assert/strict";
import { site } from "./site.mjs";

const { Settings } = await site("settings.js");
const { writeStored, readStored } = await site("storage.js");
const { Languages } = await site("texts.js");

test("a stored value that makes no sense gives way to its default", () => {
  localStorage.clear();
  writeStored("settings", { sound: "yes", volume: 7, motion: "sometimes", theme: "dark", language: "xx" });
  const settings = new Settings();
  assert.equal(settings.get("sound"), true);
  assert.equal(settings.get("volume"), 1); // clamped
  assert.equal(settings.get("motion"), "system");
  assert.equal(settings.get("theme"), "dark");
  assert.ok(Languages.includes(settings.get("language")));
});

test("a change is kept and told to every listener", () => {
  localStorage.clear();
  const settings = new Settings();
  const told = [];
  settings.onChange((name, value) => told.push([name, value]));
  settings.set("motion", "off");
  assert.deepEqual(told, [["motion", "off"]]);
  assert.equal(readStored("settings").motion, "off");
  assert.equal(new Settings().get("motion"), "off");
});

test("motion follows the setting, or the system's wish for less of it", () => {
  localStorage.clear();
  const settings = new Settings();
  for (const [reduce, wanted] of [[true, false], [false, true]]) {
    globalThis.matchMedia = () => ({ matches: reduce });
    assert.equal(settings.motion, wanted);
  }
  settings.set("motion", "on");
  globalThis.matchMedia = () => ({ matches: true });
  assert.equal(settings.motion, true);
  delete globalThis.matchMedia;
});
