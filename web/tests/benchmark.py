#!/usr/bin/env python3
"""Figures of the browser edition in headless Chromium from 127.0.0.1:

- the first picture of the board after navigation, cold cache (a fresh
  browser profile and a server that forbids caching), over five loads;
- the script and .wasm the page loads, compressed with gzip -9;
- a key to its new picture: the key handler (the core's key press and the
  canvas drawn) for 600 arrow keys and pushes, one a frame, 50th and 95th
  percentile;
- a hint from the start of the built-in level and of every pack level,
  from halfway through its solution and after every first push the level
  offers (traps included): the solver's time in its Web Worker, the
  positions it met per second and the worker's memory;
- the same positions solved by `tumblo-level solve`, one process each: the
  worst time.

    benchmark.py SITE BIN
"""
import gzip
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser, serve  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


def gzipped(site, names):
    return sum(len(gzip.compress(open(os.path.join(site, n), "rb").read(), 9)) for n in names)


def percentile(values, p):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(p / 100 * (len(ordered) - 1))))]


def solution_keys(bin_dir, level):
    out = subprocess.run([os.path.join(bin_dir, "tumblo-level"), "solve", level],
                         capture_output=True, text=True, check=True).stdout.splitlines()
    return out[out.index("keys") + 1].split()


def level_file_bytes(board):
    """A board of 120 cell codes, row after row, as a level file."""
    return b"".join(bytes(board[row * 10:(row + 1) * 10]) + b"\r\n" for row in range(12))


def slowest_native_solve(bin_dir, boards):
    """The longest `tumblo-level solve` of the boards, and which."""
    worst = (0.0, "")
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "position.rlv")
        for name, board in boards:
            with open(path, "wb") as out:
                out.write(level_file_bytes(board))
            started = time.perf_counter()
            subprocess.run([os.path.join(bin_dir, "tumblo-level"), "solve", path],
                           capture_output=True, check=False)
            seconds = time.perf_counter() - started
            if seconds > worst[0]:
                worst = (seconds, name)
    return worst


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    site, bin_dir = sys.argv[1:]
    page_scripts = ["tumblo-core.js", "tumblo-core.wasm"] + [
        "js/" + n for n in sorted(os.listdir(os.path.join(site, "js"))) if n != "hint-worker.js"]
    hint_scripts = ["tumblo-hint.js", "tumblo-hint.wasm", "js/hint-worker.js"]
    print(f"page script + .wasm, gzip -9: {gzipped(site, page_scripts) / 1000:.1f} kB "
          f"({len(page_scripts)} files)")
    print(f"hint worker script + .wasm, gzip -9 (loaded at the first hint): "
          f"{gzipped(site, hint_scripts) / 1000:.1f} kB")

    with serve(site) as url:
        firsts = []
        for _ in range(5):
            browser = Browser()
            try:
                browser.call("Emulation.setDeviceMetricsOverride", width=1280, height=800,
                             deviceScaleFactor=1, mobile=False)
                browser.open(url)
                firsts.append(browser.evaluate(
                    "performance.getEntriesByName('first-board')[0].startTime"))
            finally:
                browser.close()
        print("first picture of the board after navigation, cold: "
              f"median {statistics.median(firsts):.0f} ms, worst {max(firsts):.0f} ms")

        browser = Browser()
        try:
            browser.call("Emulation.setDeviceMetricsOverride", width=1280, height=800,
                         deviceScaleFactor=1, mobile=False)
            browser.open(url)
            # One key a frame, as a player's keys come: the handler's time
            # from the key to the picture drawn on the canvas.
            times = browser.evaluate("""(async () => {
                const keys = ['ArrowDown', 'ArrowRight', ' ', 'ArrowLeft', 'ArrowLeft', ' ',
                              'ArrowUp', 'ArrowRight', ' ', 'ArrowRight', 'ArrowLeft', ' '];
                const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
                const times = [];
                for (let i = 0; i < 600; ++i) {
                    if (i % 120 === 0) tumblo.core.startBuiltin();
                    await frame();
                    const event = new KeyboardEvent('keydown', { key: keys[i % keys.length], bubbles: true });
                    const start = performance.now();
                    document.dispatchEvent(event);
                    times.push(performance.now() - start);
                    if (i === 0) tumblo.firstKey = times[0];
                    if (tumblo.panels.open) tumblo.panels.close();
                }
                return times; })()""")
            print(f"key to its new picture: median {percentile(times, 50):.2f} ms, "
                  f"95th percentile {percentile(times, 95):.2f} ms, worst {max(times):.2f} ms "
                  f"(the first key, which also starts Web Audio: {times[0]:.2f} ms; "
                  f"worst of the others {max(times[1:]):.2f} ms)")

            builtin = browser.evaluate("""(async () => {
                tumblo.core.startBuiltin();
                return await tumblo.hints.ask(tumblo.core.board()); })()""")
            print(f"hint from the built-in level's start: {builtin['milliseconds']:.0f} ms, "
                  f"{builtin['positions']} positions, worker memory "
                  f"{builtin.get('megabytes') or 0:.0f} MB")

            levels = browser.evaluate("tumblo.pack.levels.map(l => l.file)")
            worst = (0, "")
            hint_times = []
            positions = 0
            megabytes = builtin.get("megabytes") or 0
            boards = [("the built-in level's start", None)]
            for file in levels:
                keys = solution_keys(bin_dir, os.path.join(ROOT, "assets", "levels", file))
                spaces = [i for i, k in enumerate(keys) if k == "SPACE"]
                halfway = keys[:spaces[len(spaces) // 2]] if spaces else []
                for name, played in (("start", []), ("halfway", halfway)):
                    browser.evaluate(f"tumblo.playLevel(tumblo.pack.levels.find(l => l.file === '{file}')).then(() => 1)")
                    for key in played:
                        js_key = {"SPACE": " ", "LEFT": "ArrowLeft", "RIGHT": "ArrowRight",
                                  "UP": "ArrowUp", "DOWN": "ArrowDown"}[key]
                        browser.evaluate(f"document.dispatchEvent(new KeyboardEvent('keydown', {{ key: '{js_key}', bubbles: true }}))")
                    board = browser.evaluate("Array.from(tumblo.core.board())")
                    answer = browser.evaluate("tumblo.hints.ask(tumblo.core.board())")
                    boards.append((f"{file} ({name})", board))
                    positions += answer["positions"]
                    megabytes = max(megabytes, answer.get("megabytes") or 0)
                    hint_times.append(answer["milliseconds"])
                    if answer["milliseconds"] > worst[0]:
                        worst = (answer["milliseconds"], f"{file} ({name}, {answer['status']}, "
                                 f"{answer['positions']} positions)")
            # After every first push of every level, traps included: a position
            # that cannot be solved any more is proven so by searching all.
            answers = []
            for file in levels:
                answers += browser.evaluate("""(async () => {
                const level = tumblo.pack.levels.find(l => l.file === '%s');
                const answers = [];
                await tumblo.playLevel(level);
                const start = tumblo.core.board();
                for (let row = 1; row <= 12; ++row) {
                    for (let col = 1; col <= 10; ++col) {
                        for (const step of [-1, 1]) {
                            const at = (row - 1) * 10 + (col - 1);
                            const code = start[at];
                            if (code === 0x20 || code === 0x23 || start[at + step] !== 0x20) continue;
                            await tumblo.playLevel(level);
                            tumblo.core.moveCursor(col, row);
                            tumblo.core.pressKey(32);
                            tumblo.core.pressKey(step < 0 ? 37 : 39);
                            const board = Array.from(tumblo.core.board());
                            const answer = await tumblo.hints.ask(tumblo.core.board());
                            answers.push([level.file, answer.status, answer.milliseconds, answer.positions,
                                          answer.megabytes, board, `${col},${row} ${step < 0 ? 'left' : 'right'}`]);
                        }
                    }
                }
                return answers; })()""" % file)
            for file, status, milliseconds, count, memory, board, push in answers:
                hint_times.append(milliseconds)
                positions += count
                megabytes = max(megabytes, memory or 0)
                boards.append((f"{file} (after {push})", board))
                if milliseconds > worst[0]:
                    worst = (milliseconds, f"{file} (after the first push {push}, {status}, "
                             f"{count} positions)")
            unsolvable = sum(1 for answer in answers if answer[1] == "unsolvable")
            print(f"hint after every first push: {len(answers)} positions, {unsolvable} of them "
                  f"no longer solvable")
            print(f"hint: {len(hint_times)} positions, median {statistics.median(hint_times):.0f} ms, "
                  f"95th percentile {percentile(hint_times, 95):.0f} ms, "
                  f"worst {worst[0]:.0f} ms: {worst[1]}")
            print(f"hint: {positions / (sum(hint_times) / 1000) / 1e6:.2f} M positions per second "
                  f"in all; the worker's memory at most {megabytes:.0f} MB")
        finally:
            browser.close()

    # The built-in level is no file: its start is solved with --builtin.
    started = time.perf_counter()
    subprocess.run([os.path.join(bin_dir, "tumblo-level"), "solve", "--builtin"],
                   capture_output=True, check=False)
    builtin_seconds = time.perf_counter() - started
    seconds, name = slowest_native_solve(bin_dir, boards[1:])
    print(f"tumblo-level solve on the same positions: the built-in level's start "
          f"{builtin_seconds * 1000:.0f} ms, worst {seconds * 1000:.0f} ms: {name}")


if __name__ == "__main__":
    main()
