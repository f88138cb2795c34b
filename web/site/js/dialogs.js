// The page's dialogs over the board (levels, win, help, settings, About,
// messages): modal, so the page behind them is out of reach and Tab goes
// round inside the box; Escape, a button marked data-close or a click
// beside the box closes them, and the keyboard focus goes back where it
// was.

const Focusable = "button:not([disabled]), [href], input:not([disabled]), select:not([disabled]), [tabindex='0']";

export class Dialogs {
  constructor() {
    this.open = null;
    for (const dialog of document.querySelectorAll("dialog")) {
      for (const button of dialog.querySelectorAll("[data-close]")) {
        button.addEventListener("click", () => this.close());
      }
      // A click on the backdrop lands on the dialog itself, outside its box.
      dialog.addEventListener("click", (event) => {
        if (event.target === dialog) this.close();
      });
      dialog.addEventListener("cancel", (event) => {
        event.preventDefault();
        this.close();
      });
      dialog.addEventListener("keydown", (event) => this.keepFocus(dialog, event));
      dialog.addEventListener("close", () => this.closed(dialog));
    }
  }

  // Shows the dialog `id`; `onClose` runs when it closes, however.
  show(id, onClose = null) {
    this.close();
    const dialog = document.getElementById(id);
    this.open = dialog;
    this.onClose = onClose;
    this.opener = document.activeElement;
    dialog.showModal();
    (dialog.querySelector("[autofocus]") ?? dialog.querySelector(Focusable))?.focus();
  }

  close() {
    const dialog = this.open;
    if (!dialog) return;
    dialog.close();
    this.closed(dialog);
  }

  closed(dialog) {
    if (this.open !== dialog) return;
    this.open = null;
    const then = this.onClose;
    this.onClose = null;
    if (this.opener?.isConnected) this.opener.focus();
    then?.();
  }

  // Tab and Shift+Tab go round the dialog's controls.
  keepFocus(dialog, event) {
    if (event.key !== "Tab") return;
    const controls = [...dialog.querySelectorAll(Focusable)].filter((c) => c.checkVisibility?.() ?? true);
    if (controls.length === 0) return;
    const first = controls[0];
    const last = controls.at(-1);
    if (event.shiftKey && document.activeElement === first) {
      event.preventDefault();
      last.focus();
    } else if (!event.shiftKey && document.activeElement === last) {
      event.preventDefault();
      first.focus();
    }
  }

  // A message: a title and a text, with an OK button.
  message(title, text, onClose = null) {
    document.getElementById("message-heading").textContent = title;
    document.getElementById("message-text").textContent = text;
    this.show("message-dialog", onClose);
  }
}
