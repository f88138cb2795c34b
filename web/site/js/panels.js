// The page's boxes over the board (levels, win, messages, About): one open
// at a time; Escape or a button marked data-close closes it.

export class Panels {
  constructor() {
    this.open = null;
    this.onClose = null;
    for (const panel of document.querySelectorAll(".panel")) {
      for (const button of panel.querySelectorAll("[data-close]")) {
        button.addEventListener("click", () => this.close());
      }
    }
  }

  show(id, onClose = null) {
    this.close();
    this.open = document.getElementById(id);
    this.onClose = onClose;
    this.open.hidden = false;
    this.open.querySelector("button")?.focus();
  }

  close() {
    if (!this.open) return;
    this.open.hidden = true;
    this.open = null;
    const then = this.onClose;
    this.onClose = null;
    then?.();
  }

  // A message box of the game: caption and text, with an OK button.
  message(caption, text) {
    document.getElementById("message-heading").textContent = caption;
    document.getElementById("message-text").textContent = text;
    this.show("message-panel");
  }
}
