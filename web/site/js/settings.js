// The player's settings, kept in the browser: sound and its volume, motion,
// colours and language. A stored value that makes no sense is replaced by
// its default.

import { readStored, writeStored } from "./storage.js";
import { Languages, preferredLanguage } from "./texts.js";

const Choices = {
  motion: ["system", "on", "off"],
  theme: ["system", "light", "dark"],
  language: Languages,
};

function defaults() {
  return { sound: true, volume: 0.8, motion: "system", theme: "system", language: preferredLanguage() };
}

export class Settings {
  constructor() {
    this.values = defaults();
    const stored = readStored("settings");
    if (stored && typeof stored === "object") {
      if (typeof stored.sound === "boolean") this.values.sound = stored.sound;
      if (Number.isFinite(stored.volume)) this.values.volume = Math.min(1, Math.max(0, stored.volume));
      for (const [name, allowed] of Object.entries(Choices)) {
        if (allowed.includes(stored[name])) this.values[name] = stored[name];
      }
    }
    this.listeners = [];
  }

  get(name) {
    return this.values[name];
  }

  set(name, value) {
    this.values[name] = value;
    writeStored("settings", this.values);
    for (const listener of this.listeners) listener(name, value);
  }

  onChange(listener) {
    this.listeners.push(listener);
  }

  // Whether keys are shown moving: the setting, or the system's wish.
  get motion() {
    const setting = this.values.motion;
    if (setting !== "system") return setting === "on";
    return !globalThis.matchMedia?.("(prefers-reduced-motion: reduce)").matches;
  }
}
