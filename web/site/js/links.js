// Level links: a level travels in the fragment of the page's address
// (after the "#", which never reaches the server), coded by the core. This
// module makes the addresses, shares them and words what the core says of
// a link it cannot read.

import { t } from "./texts.js";

// Why a link could not be opened (a LinkError), as the player reads it.
export function refusalText(error) {
  const reasons = t("linkErrors");
  return `${reasons[error] || reasons[4]} ${t("gameGoesOn")}`;
}

// The page's address with the code as its fragment.
export function levelAddress(code) {
  return `${location.href.split("#")[0]}#${code}`;
}

// The fragment of the page's address, without its "#"; "" when it has none.
export function addressFragment() {
  return location.hash.replace(/^#/, "");
}

// Drops the fragment from the address bar, so that a reload does not open
// the link again over the player's game.
export function forgetFragment() {
  history.replaceState(null, "", location.href.split("#")[0]);
}

// Shares the address with the system's share sheet where the browser has
// one (on touch screens), and copies it in any case. Resolves with how:
// "shared", "copied", or "none" when the browser allowed neither (the page
// then shows the address).
export async function shareAddress(address, title) {
  let copied = false;
  try {
    await navigator.clipboard.writeText(address);
    copied = true;
  } catch {
    // Some browsers allow copying only after a tap; the share sheet may still work.
  }
  if (navigator.share && matchMedia("(pointer: coarse)").matches) {
    try {
      await navigator.share({ title, url: address });
      return "shared";
    } catch {
      // Cancelled by the player, or not allowed here.
    }
  }
  return copied ? "copied" : "none";
}
