#!/usr/bin/env python3
"""Figures of the browser edition in headless Chromium from 127.0.0.1:

- the first picture of the board after navigation, cold cache, for a new
  player (a fresh browser profile) and a returning one (the same profile,
  its cache emptied), over five loads each;
- the time a frame of motion takes to draw and the frames a second, for
  every first push of the last five levels at 1280 x 800 and 1920 x 1080
  at twice the pixel density;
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
- the level of the day, from the question to the level ready in the page,
  for eight weeks of days, and fresh levels of each difficulty.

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
from cdp import Browser, Chromium, hashed_name, plain_name, serve  # noqa: E402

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
    page_scripts = [hashed_name(site, n) for n in ("tumblo-core.js", "tumblo-core.wasm")] + [
        "js/" + n for n in sorted(os.listdir(os.path.join(site, "js")))
        if plain_name(n) not in ("hint-worker.js", "tumblo-hint.js", "tumblo-hint.wasm")]
    hint_scripts = [hashed_name(site, n)
                    for n in ("js/tumblo-hint.js", "js/tumblo-hint.wasm", "js/hint-worker.js")]
    print(f"page script + .wasm, gzip -9: {gzipped(site, page_scripts) / 1000:.1f} kB "
          f"({len(page_scripts)} files)")
    print(f"hint worker script + .wasm, gzip -9 (loaded a second after the first picture): "
          f"{gzipped(site, hint_scripts) / 1000:.1f} kB")

    with serve(site) as url:
        chromium = Chromium()
        try:
            measure_page(chromium, url, bin_dir)
        finally:
            chromium.close()
        made_levels(site, url)


def first_picture(browser):
    return browser.evaluate("performance.getEntriesByName('first-board')[0].startTime")


def measure_page(chromium, url, bin_dir):
    # A new player: a fresh profile. A returning one: the same profile with
    # its progress, the cache emptied.
    new, returning = [], []
    for _ in range(5):
        browser = Browser(chromium)
        try:
            browser.call("Emulation.setDeviceMetricsOverride", width=1280, height=800,
                         deviceScaleFactor=1, mobile=False)
            browser.open(url)
            new.append(first_picture(browser))
            browser.evaluate("probe.closeDialog(); probe.setting('motion', 'off')")
            browser.press("down", "down", "down")
            browser.evaluate("probe.keep()")
            browser.call("Network.enable")
            browser.call("Network.clearBrowserCache")
            browser.reload()
            returning.append(first_picture(browser))
        finally:
            browser.close()
    print("first picture of the board after navigation, cold cache: new player "
          f"median {statistics.median(new):.0f} ms (worst {max(new):.0f}), returning player "
          f"median {statistics.median(returning):.0f} ms (worst {max(returning):.0f})")

    for width, height, ratio in ((1280, 800, 1), (1920, 1080, 2)):
        browser = Browser(chromium)
        try:
            browser.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                         deviceScaleFactor=ratio, mobile=False)
            browser.open(url)
            browser.evaluate("probe.closeDialog(); probe.setting('motion', 'on')")
            # Every push the last levels of the pack offer at their start, shown
            # in motion: the time each frame takes to draw, and the frames a second.
            frames = {"times": [], "rates": [], "lengths": []}
            for index in range(-5, 0):
                measured = browser.evaluate("""(async () => {
                    const level = probe.pack().at(%d);
                    const times = [], rates = [], lengths = [];
                    probe.openPack(level.file);
                    const start = probe.view().board;
                    for (let at = 0; at < start.length; ++at) {
                        for (const [key, step] of [[37, -1], [39, 1]]) {
                            const code = start[at];
                            if (code === 0x20 || code === 0x23 || start[at + step] !== 0x20) continue;
                            probe.openPack(level.file);
                            probe.tap(at %% 10 + 1, Math.floor(at / 10) + 1);
                            const drawn = probe.motion().frameTimes.length;
                            const begun = performance.now();
                            probe.key(key);
                            await probe.settled();
                            const took = performance.now() - begun;
                            const frames = probe.motion().frameTimes.slice(drawn);
                            if (frames.length > 0) {
                                lengths.push(took);
                                rates.push(frames.length / (took / 1000));
                                times.push(...frames);
                            }
                            probe.closeDialog();
                        }
                    }
                    return { times, rates, lengths }; })()""" % index)
                for name in frames:
                    frames[name] += measured[name]
            print(f"{width} x {height} at {ratio}: a frame of motion takes median "
                  f"{percentile(frames['times'], 50):.2f} ms, 95th percentile "
                  f"{percentile(frames['times'], 95):.2f} ms; {percentile(frames['rates'], 50):.0f} "
                  f"frames a second (median); the longest key in motion {max(frames['lengths']):.0f} ms "
                  f"({len(frames['lengths'])} pushes of the last five levels)")
        finally:
            browser.close()

    browser = Browser(chromium)
    try:
        browser.call("Emulation.setDeviceMetricsOverride", width=1280, height=800,
                     deviceScaleFactor=1, mobile=False)
        browser.open(url)
        browser.evaluate("probe.closeDialog(); probe.setting('motion', 'off')")
        # One key a frame, as a player's keys come: the handler's time
        # from the key to the picture drawn on the canvas.
        times = browser.evaluate("""(async () => {
            const keys = ['ArrowDown', 'ArrowRight', ' ', 'ArrowLeft', 'ArrowLeft', ' ',
                          'ArrowUp', 'ArrowRight', ' ', 'ArrowRight', 'ArrowLeft', ' '];
            const codes = { ArrowDown: 40, ArrowRight: 39, ' ': 32, ArrowLeft: 37, ArrowUp: 38 };
            const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
            const times = [];
            for (let i = 0; i < 600; ++i) {
                if (i % 120 === 0) probe.playBuiltin();
                await frame();
                const key = keys[i % keys.length];
                const event = new KeyboardEvent('keydown', { key, keyCode: codes[key], bubbles: true });
                const start = performance.now();
                document.dispatchEvent(event);
                times.push(performance.now() - start);
                probe.closeDialog();
            }
            return times; })()""")
        print(f"key to its new picture: median {percentile(times, 50):.2f} ms, "
              f"95th percentile {percentile(times, 95):.2f} ms, worst {max(times):.2f} ms "
              f"(the first key, which also starts Web Audio: {times[0]:.2f} ms; "
              f"worst of the others {max(times[1:]):.2f} ms)")

        builtin = browser.evaluate("""(async () => {
            probe.playBuiltin();
            return await probe.solverHint(); })()""")
        print(f"hint from the built-in level's start: {builtin['milliseconds']:.0f} ms, "
              f"{builtin['positions']} positions, worker memory "
              f"{builtin.get('megabytes') or 0:.0f} MB")

        levels = browser.evaluate("probe.pack().map(l => l.file)")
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
                browser.evaluate(f"probe.openPack('{file}')")
                browser.press(*(key.lower() for key in played))
                board = browser.evaluate("probe.view().board")
                answer = browser.evaluate("probe.solverHint()")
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
            const file = '%s';
            const answers = [];
            probe.openPack(file);
            const start = probe.view().board;
            for (let row = 1; row <= 12; ++row) {
                for (let col = 1; col <= 10; ++col) {
                    for (const step of [-1, 1]) {
                        const at = (row - 1) * 10 + (col - 1);
                        const code = start[at];
                        if (code === 0x20 || code === 0x23 || start[at + step] !== 0x20) continue;
                        probe.openPack(file);
                        probe.tap(col, row);
                        probe.key(step < 0 ? 37 : 39);
                        const board = probe.view().board;
                        const answer = await probe.solverHint();
                        answers.push([file, answer.status, answer.milliseconds, answer.positions,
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


def made_levels(site, url):
    """The level maker's times: the level of the day from the question to
    the answer in the page (the worker's start and the module's compiling
    included for the first), over eight weeks of days; fresh levels of each
    difficulty from 20 random seeds."""
    browser = Browser()
    try:
        browser.open(url)
        maker = f"import('./{hashed_name(site, 'js/solver-client.js')}').then(m => new m.SolverClient())"
        days = browser.evaluate(maker + """.then(async (maker) => {
            const times = [];
            for (let day = 0; day < 56; ++day) {
                const start = performance.now();
                await maker.daily(new Date(2027, 2, 1 + day));
                times.push(performance.now() - start);
            }
            return times; })""")
        print(f"level of the day, ready in the page: first (worker started) {days[0]:.0f} ms, "
              f"then median {statistics.median(days[1:]):.0f} ms, worst {max(days[1:]):.0f} ms "
              f"over {len(days) - 1} days")
        for name, difficulty in (("easy", 0), ("medium", 1), ("hard", 2)):
            times = browser.evaluate(maker + """.then(async (maker) => {
                await maker.daily(new Date(2027, 0, 1));
                const times = [];
                for (let n = 0; n < 20; ++n) {
                    const start = performance.now();
                    await maker.fresh(%d);
                    times.push(performance.now() - start);
                }
                return times; })""" % difficulty)
            print(f"fresh level, {name}: median {statistics.median(times):.0f} ms, "
                  f"worst {max(times):.0f} ms of {len(times)}")
    finally:
        browser.close()


if __name__ == "__main__":
    main()
