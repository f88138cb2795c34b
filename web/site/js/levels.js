// The level pack as the build lists it in levels.json: the series in
// playing order, each level with its number, name, par and the bytes of its
// file, so that a level opens without asking the server again.

import { Builtin } from "./contract.js";

export const BuiltinId = "builtin";

export async function loadPack() {
  const response = await fetch("levels.json");
  if (!response.ok) throw new Error("levels.json");
  const pack = await response.json();
  const levels = [];
  for (const series of pack.series) {
    for (const level of series.levels) {
      level.series = series.folder;
      levels.push(level);
    }
  }
  return { series: pack.series, levels };
}

// The built-in level, offered before the pack; its name is the page's.
export const BuiltinLevel = Object.freeze({ id: BuiltinId, number: 0, par: Builtin.par, series: "" });

// The bytes of a pack level's file.
export function levelBytes(level) {
  return Uint8Array.from(level.cells, (c) => c.charCodeAt(0));
}

// The level after `id` in playing order; the first one after the built-in.
export function nextLevel(levels, id) {
  if (id === BuiltinId) return levels[0] ?? null;
  const at = levels.findIndex((level) => level.id === id);
  return at >= 0 && at + 1 < levels.length ? levels[at + 1] : null;
}
