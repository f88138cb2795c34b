#!/usr/bin/env python3
"""Screenshots of the browser edition as a player sees it, for the README:
a level of the Fortgeschrittene series being played, with a hint, at
1280 x 800 and on a phone (360 x 640 at twice the pixel density, touch), each in the light and the dark
colours, in German; and the level list at 1280 x 800.

    screenshots.py SITE BIN OUT_FOLDER
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser, Chromium, serve  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SOLVED = ["1-anfaenger/001-erste-schritte.rlv", "1-anfaenger/002-regal.rlv"]
PLAYED = "2-fortgeschrittene/029-nachrutschen.rlv"


def keys_for(bin_dir, file):
    out = subprocess.run([os.path.join(bin_dir, "tumblo-level"), "solve",
                          os.path.join(ROOT, "assets", "levels", file)],
                         capture_output=True, text=True, check=True).stdout.splitlines()
    return out[out.index("keys") + 1].split()


def play(browser, file, keys):
    browser.evaluate(f"probe.openPack('{file}')")
    browser.press(*keys)
    browser.wait_for("!probe.motion().running")


def shoot(browser, url, bin_dir, out, name, theme):
    browser.call("Page.addScriptToEvaluateOnNewDocument", source="""
        Object.defineProperty(navigator, 'languages', { get: () => ['de-DE', 'de'] });""")
    browser.open(url)
    browser.evaluate(f"probe.closeDialog(); probe.setting('theme', '{theme}')")
    browser.wait_for("probe.pack().length > 0")
    for file in SOLVED:
        play(browser, file, keys_for(bin_dir, file))
        browser.evaluate("probe.closeDialog()")
    keys = keys_for(bin_dir, PLAYED)
    play(browser, PLAYED, keys[:len(keys) // 2])
    browser.evaluate("document.getElementById('hint-button').click()")
    browser.wait_for("probe.hints().asked === 1", 30)
    browser.screenshot(os.path.join(out, f"{name}-{theme}.png"))
    if name == "desktop" and theme == "light":
        browser.evaluate("document.getElementById('levels-button').click()")
        browser.screenshot(os.path.join(out, "desktop-levels.png"))


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    site, bin_dir, out = sys.argv[1:]
    os.makedirs(out, exist_ok=True)
    chromium = Chromium()
    try:
        with serve(site) as url:
            for name in ("desktop", "phone"):
                for theme in ("light", "dark"):
                    browser = Browser(chromium)
                    try:
                        if name == "phone":
                            browser.phone(ratio=2)
                        else:
                            browser.call("Emulation.setDeviceMetricsOverride", width=1280, height=800,
                                         deviceScaleFactor=1, mobile=False)
                        shoot(browser, url, bin_dir, out, name, theme)
                    finally:
                        browser.close()
    finally:
        chromium.close()
    print(f"screenshots in {out}")


if __name__ == "__main__":
    main()
