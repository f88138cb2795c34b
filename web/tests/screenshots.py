#!/usr/bin/env python3
"""Screenshots of the browser edition as a player sees it, at 1280 x 800 and
on a phone (360 x 640, touch): the level list, a level being played, the
win, the editor, and the level list after two levels solved and a reload.

    screenshots.py SITE BIN OUT_FOLDER
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser, plain_level_file, serve  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
KEYS = {"SPACE": (" ", "Space", 32, " "), "LEFT": ("ArrowLeft", "ArrowLeft", 37, None),
        "UP": ("ArrowUp", "ArrowUp", 38, None), "RIGHT": ("ArrowRight", "ArrowRight", 39, None),
        "DOWN": ("ArrowDown", "ArrowDown", 40, None)}


def keys_for(bin_dir, file):
    out = subprocess.run([os.path.join(bin_dir, "tumblo-level"), "solve",
                          os.path.join(ROOT, "assets", "levels", file)],
                         capture_output=True, text=True, check=True).stdout.splitlines()
    return out[out.index("keys") + 1].split()


def press(browser, names):
    for name in names:
        key, code, vk, text = KEYS[name]
        browser.key(key, code, vk, text=text)


def shoot(browser, url, bin_dir, out, prefix):
    browser.open(url)
    first, second = "1-anfaenger/001-erste-schritte.rlv", "1-anfaenger/002-regal.rlv"
    browser.evaluate("document.getElementById('levels-button').click()")
    browser.screenshot(os.path.join(out, f"{prefix}-1-level-list.png"))
    browser.evaluate("tumblo.panels.close()")
    for file in (first, second):
        browser.evaluate(f"tumblo.playLevel(tumblo.pack.levels.find(l => {plain_level_file()} === '{file}'))")
        browser.wait_for(f"tumblo.level.file && {plain_level_file('tumblo.level')} === '{file}'")
        keys = keys_for(bin_dir, file)
        press(browser, keys[:-1])
        if file == second:
            browser.evaluate("tumblo.lastHint = null; document.getElementById('hint-button').click()")
            browser.wait_for("tumblo.lastHint", 30)
            browser.screenshot(os.path.join(out, f"{prefix}-2-playing-with-hint.png"))
        press(browser, keys[-1:])
        browser.wait_for("!document.getElementById('win-panel').hidden")
        if file == first:
            browser.evaluate("tumblo.panels.close()")
    browser.screenshot(os.path.join(out, f"{prefix}-3-win.png"))
    browser.evaluate("tumblo.panels.close()")
    browser.evaluate("document.getElementById('editor-button').click()")
    browser.evaluate("tumblo.paintAt(418, 4 * 40 + 10); tumblo.paintAt(100, 100); tumblo.paintAt(136, 100)")
    browser.screenshot(os.path.join(out, f"{prefix}-4-editor.png"))
    browser.evaluate("document.getElementById('editor-button').click()")
    browser.call("Page.reload")
    browser.wait_for("document.body && document.body.dataset.ready === '1'", 20)
    browser.evaluate("document.getElementById('levels-button').click()")
    browser.screenshot(os.path.join(out, f"{prefix}-5-level-list-after-reload.png"))
    browser.evaluate("tumblo.panels.close(); document.getElementById('about-button').click()")
    browser.screenshot(os.path.join(out, f"{prefix}-6-about.png"))


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    site, bin_dir, out = sys.argv[1:]
    os.makedirs(out, exist_ok=True)
    with serve(site) as url:
        for prefix, phone in (("desktop", False), ("phone", True)):
            browser = Browser()
            try:
                if phone:
                    browser.phone()
                else:
                    browser.call("Emulation.setDeviceMetricsOverride", width=1280, height=800,
                                 deviceScaleFactor=1, mobile=False)
                shoot(browser, url, bin_dir, out, prefix)
            finally:
                browser.close()
    print(f"screenshots in {out}")


if __name__ == "__main__":
    main()
