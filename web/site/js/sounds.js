// The game's effects through Web Audio. Browsers let a page sound only
// after the player's first key or tap, so the sounds are decoded then.
// Starting an effect that is still sounding starts it again from its
// beginning; a sound that cannot be loaded or played is simply not heard.

import { Effect } from "./contract.js";

export class Sounds {
  constructor() {
    this.context = null;
    this.gain = null;
    this.starting = false;
    this.buffers = new Map();
    this.playing = new Map();
    this.enabled = true;
    this.volume = 0.8;
  }

  // Sound on or off, and how loud (0 to 1).
  set(enabled, volume) {
    this.enabled = enabled;
    this.volume = volume;
    if (this.gain) this.gain.gain.value = volume;
    if (!enabled) for (const source of this.playing.values()) this.stop(source);
  }

  // Called from the first key or tap, and harmless on every later one. The
  // sound system starts a moment later, so that the key's picture is not
  // held up by it (the page may sound once the player has touched it).
  unlock() {
    if (this.context) {
      if (this.context.state === "suspended") this.context.resume().catch(() => {});
      return;
    }
    if (!this.starting) {
      this.starting = true;
      setTimeout(() => this.startContext(), 50);
    }
  }

  startContext() {
    const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
    if (!Context) return;
    try {
      this.context = new Context();
      this.gain = this.context.createGain();
      this.gain.gain.value = this.volume;
      this.gain.connect(this.context.destination);
    } catch {
      return;
    }
    for (const [effect, file] of Effect.soundFiles.entries()) {
      fetch(file)
        .then((response) => (response.ok ? response.arrayBuffer() : Promise.reject(new Error(file))))
        .then((bytes) => this.context.decodeAudioData(bytes))
        .then((buffer) => this.buffers.set(effect, buffer))
        .catch(() => {});
    }
  }

  // Each effect a call started, once.
  play(effects) {
    for (const effect of new Set(effects)) this.start(effect);
  }

  start(effect) {
    const buffer = this.buffers.get(effect);
    if (!this.enabled || !this.context || !buffer) return;
    try {
      this.stop(this.playing.get(effect));
      const source = this.context.createBufferSource();
      source.buffer = buffer;
      source.connect(this.gain);
      source.start();
      this.playing.set(effect, source);
    } catch {
      // not heard
    }
  }

  stop(source) {
    try {
      source?.stop();
    } catch {
      // already over
    }
  }
}
