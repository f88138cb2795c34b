#!/usr/bin/env python3
"""The browser edition in headless Chromium, played with real key, mouse and
touch events over the DevTools protocol.

    browser_test.py SITE BIN [AXE] [Class.test ...]

SITE is the built site (build/web/site), BIN the release build's programs
(tumblo-level, which finds the key sequences that solve levels, and
web-reference-picture, which composes the desktop's picture of a board).
AXE is axe-core's axe.min.js for the accessibility audit (web/tests
installs it with npm); without it that test is skipped.
"""
import json
import pathlib
import shutil
import struct
import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser, Chromium, Connection, hashed_name, serve, wait_until  # noqa: E402

SITE = BIN = URL = AXE = CHROMIUM = None
ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

LEVELS = os.path.join(ROOT, "assets", "levels")
FIRST = "1-anfaenger/001-erste-schritte.rlv"


def tumblo_level(*args):
    return subprocess.run([os.path.join(BIN, "tumblo-level"), *args],
                          capture_output=True, text=True, check=True).stdout.splitlines()


def solution_keys(level):
    """The key names that solve `level` (a pack file, or --builtin)."""
    out = tumblo_level("solve", level)
    return out[out.index("keys") + 1].split()


def par_of(level):
    return int(tumblo_level("solve", level)[0].split()[1])


def shown_board(level_file):
    """The board that opening the file gives in the game, a line |ROW| a row."""
    return tumblo_level("show", level_file)


def desktop_picture(sheet, *args):
    """The desktop's picture as (width, pixels): RGB bytes, 513 x 432."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "picture.ppm")
        subprocess.run([os.path.join(BIN, "web-reference-picture"), os.path.join(SITE, sheet), path,
                        *map(str, args)],
                       env=dict(os.environ, QT_QPA_PLATFORM="offscreen"), check=True,
                       stderr=subprocess.DEVNULL)
        with open(path, "rb") as ppm:
            magic, size, depth, pixels = ppm.read().split(b"\n", 3)
        width, height = map(int, size.split())
        assert magic == b"P6" and depth == b"255" and len(pixels) == width * height * 3
        return width, pixels


def rows_of(board):
    return [bytes(board[r * 10:(r + 1) * 10]).decode("latin-1") for r in range(12)]


class Page(unittest.TestCase):
    """A fresh browser with an empty profile for every test."""

    def setUp(self):
        self.browser = Browser(CHROMIUM)
        self.desktop()

    def tearDown(self):
        self.browser.close()

    def desktop(self, width=1280, height=800, ratio=1):
        self.browser.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                          deviceScaleFactor=ratio, mobile=False)

    def load(self, url=None):
        """The page as it plays, with the probe in it (the page's state beside
        the DOM and the accessibility tree: page_probe.js)."""
        self.browser.open(url or URL)

    def reload(self):
        self.browser.reload()

    def start(self, motion="off", language=None):
        """A first visit, its help closed, with motion (and the language) as asked."""
        self.load()
        self.js("probe.closeDialog()")
        self.js(f"probe.setting('motion', '{motion}')")
        if language:
            self.js(f"probe.setting('language', '{language}')")

    def js(self, expression):
        return self.browser.evaluate(expression)

    def contract(self, expression):
        """A value of the page's contract with the core: `Grid.cellSize`, say."""
        return self.js(f"import('./{hashed_name(SITE, 'js/contract.js')}').then(c => {{ with (c) return {expression}; }})")

    def t(self, key, *args):
        """The page's text `key` in the language in use."""
        arguments = ", ".join(repr(a).lower() if isinstance(a, bool) else repr(a) for a in args)
        return self.js(f"import('./{hashed_name(SITE, 'js/texts.js')}').then(m => m.t({key!r}{', ' if args else ''}{arguments}))")

    def press(self, *names):
        self.browser.press(*names)

    def settle(self):
        self.browser.wait_for("!probe.motion().running")

    def board(self):
        return bytes(self.js("probe.view().board"))

    def view(self, *fields):
        return self.js(f"(() => {{ const v = probe.view(); return [{', '.join('v.' + f for f in fields)}]; }})()")

    def canvas(self):
        """The board's picture, as a text that is equal for equal pictures."""
        return self.js("document.getElementById('board').toDataURL()")

    def pixels(self):
        return self.js("""(() => { const c = document.getElementById('board');
            return { width: c.width, height: c.height,
                     data: Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data) }; })()""")

    def visible(self, element_id):
        return self.js(f"document.getElementById('{element_id}').checkVisibility()")

    def dialog(self):
        return self.js("document.querySelector('dialog[open]')?.id ?? null")

    def allow_clipboard(self):
        self.browser.allow_clipboard(URL.rstrip("/"))

    def clipboard(self):
        return self.js("navigator.clipboard.readText()")

    def set_clock(self, day):
        """Every new page's clock stands at 10 o'clock of `day` (YYYY-MM-DD)."""
        if getattr(self.browser, "clock_script", None):
            self.browser.call("Page.removeScriptToEvaluateOnNewDocument", identifier=self.browser.clock_script)
        self.browser.clock_script = self.browser.call("Page.addScriptToEvaluateOnNewDocument", source="""
            (() => { const Real = Date, now = new Real(%s).getTime();
              globalThis.Date = class extends Real {
                constructor(...args) { super(...(args.length ? args : [now])); }
                static now() { return now; } }; })();""" % json.dumps(day + "T10:00:00"))["identifier"]

    def module(self, name):
        """An import of the page's script `name`, by its hashed name."""
        return f"import('./{hashed_name(SITE, 'js/' + name)}')"

    def open_pack_level(self, file):
        self.browser.wait_for("probe.pack().length > 0")
        self.js(f"probe.openPack('{file}')")
        self.browser.wait_for(f"probe.level().file === '{file}'")

    def open_rows(self, rows):
        """A level of 12 row texts, opened from a file as the player opens one."""
        path = self.choose_file("\r".join(rows).encode("latin-1"))
        self.browser.wait_for(f"probe.level().name === {os.path.basename(path)[:-4]!r}")

    def canvas_point(self, x, y):
        """The page point of point (x, y) of the drawing area."""
        box = self.js("""(() => { const r = document.getElementById('board').getBoundingClientRect();
            return [r.left, r.top, probe.boardView().cssCell]; })()""")
        scale = box[2] / self.contract("Grid.cellSize")
        return box[0] + x * scale, box[1] + y * scale

    def palette_point(self, entry):
        """The page point of the middle of palette entry `entry`."""
        left, pitch, size = self.contract("[Grid.paletteLeft, Grid.palettePitch, Grid.cellSize]")
        return self.canvas_point(left + size // 2, entry * pitch + size // 2)

    def cell_point(self, col, row, dx=None, dy=None):
        """The page point of cell (col, row), dx and dy into it (its middle by default)."""
        size = self.contract("Grid.cellSize")
        return self.canvas_point((col - 1) * size + (size // 2 if dx is None else dx),
                                 (row - 1) * size + (size // 2 if dy is None else dy))

    def click_button(self, element_id):
        x, y = self.js(f"""(() => {{ const r = document.getElementById('{element_id}').getBoundingClientRect();
            return [r.left + r.width / 2, r.top + r.height / 2]; }})()""")
        self.browser.click(x, y)

    def choose_file(self, content, suffix=".rlv"):
        with tempfile.NamedTemporaryFile(suffix=suffix, delete=False) as level:
            level.write(content)
        self.addCleanup(os.unlink, level.name)
        node = self.browser.call("DOM.getDocument")["root"]["nodeId"]
        input_node = self.browser.call("DOM.querySelector", nodeId=node, selector="#file-input")["nodeId"]
        self.browser.call("DOM.setFileInputFiles", nodeId=input_node, files=[level.name])
        return level.name


class Play(Page):
    def test_builtin_level_solved_by_keys_offers_the_next_level(self):
        keys = solution_keys("--builtin")
        self.start(motion="on", language="en")
        self.js("probe.playBuiltin()")
        self.press(*keys)
        self.browser.wait_for("document.getElementById('win-dialog').open")
        par = self.contract("Builtin.par")
        self.assertEqual(self.js("document.getElementById('win-score').textContent"), self.t("wonScore", par, par))
        # The core's words for the win, in the page's language.
        self.assertEqual(self.js("document.getElementById('win-heading').textContent"),
                         self.contract("Words.en.messages.won.caption"))
        self.assertEqual(self.js("document.getElementById('win-text').textContent"),
                         self.contract("Words.en.messages.won.text"))
        # While the dialog is up the board shows no stone.
        stones = self.contract(f"{json.dumps(self.view('messageBoard')[0])}"
                               ".filter(c => c !== CellCode.blank && c !== CellCode.wall).length")
        self.assertEqual(stones, 0)
        self.assertTrue(self.visible("next-button"))
        self.browser.key("Enter", "Enter", 13, text="\r")
        self.browser.wait_for("probe.level().number === 1")
        self.assertIsNone(self.dialog())
        self.assertEqual(self.js("document.getElementById('level-title').textContent"),
                         self.t("levelTitle", "001", "Erste Schritte"))

    def count_core_calls(self):
        # The module binds an export at its first call, replacing what stood
        # in its place: count from a key pressed before.
        self.js("""(() => { const m = probe.core.m; globalThis.coreCalls = 0; globalThis.calledNames = [];
            for (const name of Object.keys(m).filter((n) => n.startsWith('_tumblo_'))) {
              const call = m[name];
              m[name] = (...args) => { ++globalThis.coreCalls; calledNames.push(name); return call(...args); };
            } })()""")

    def test_a_key_costs_one_call_into_the_core_and_the_blink_none(self):
        self.start()
        self.press("UP")
        self.count_core_calls()
        self.press("DOWN", "RIGHT")
        self.assertEqual(self.js("coreCalls"), 2)
        self.assertEqual(self.view("cursorCol", "cursorRow"), [6, 6])
        # A stone picked up: its frame blinks, drawn by the page alone.
        self.js("probe.playBuiltin()")
        self.press(*solution_keys("--builtin")[:solution_keys("--builtin").index("SPACE") + 1])
        self.assertTrue(self.view("selected")[0])
        self.count_core_calls()
        first = self.canvas()
        self.browser.wait_for(f"document.getElementById('board').toDataURL() !== {first!r}")
        self.browser.wait_for(f"document.getElementById('board').toDataURL() === {first!r}")
        # (Keeping the position a moment after the key is no blink.)
        self.assertEqual(self.js("calledNames.filter((n) => n !== '_tumblo_save_session')"), [])

    def test_undo_back_to_the_start_restores_the_first_picture(self):
        self.start(motion="on")
        self.js("probe.playBuiltin()")
        first = self.canvas()
        start = self.board()
        self.press(*solution_keys("--builtin")[:30])
        self.settle()
        self.assertNotEqual(self.board(), start)
        pushes = self.view("pushes")[0]
        self.assertGreater(pushes, 0)
        # Backspace, Ctrl+Z and the button each take one step back.
        self.browser.key("Backspace", "Backspace", 8)
        self.browser.key("z", "KeyZ", 90, modifiers=2)
        self.assertEqual(self.view("pushes")[0], pushes - 2)
        while not self.js("document.getElementById('undo-button').disabled"):
            self.click_button("undo-button")
        self.assertEqual(self.board(), start)
        self.assertEqual(self.view("cursorCol", "cursorRow", "selected", "pushes"), [5, 6, False, 0])
        self.assertEqual(self.canvas(), first)

    def test_f4_restarts_and_can_be_taken_back(self):
        self.start()
        self.js("probe.playBuiltin()")
        self.press(*solution_keys("--builtin")[:8])
        played = self.board()
        self.browser.key("F4", "F4", 115)
        self.assertEqual(self.view("cursorCol", "cursorRow", "pushes"), [5, 6, 0])
        self.assertNotEqual(self.board(), played)
        self.browser.key("Backspace", "Backspace", 8)
        self.assertEqual(self.board(), played)

    def test_taps_take_push_and_put_down(self):
        self.browser.phone()
        self.start()
        self.open_rows(["##########"] + ["#        #"] * 9 + ["#  1 2   #", "##########"])
        # A tap takes the "1"; a tap on the "2" puts it down and takes the "2".
        self.browser.touch([self.cell_point(4, 11)])
        self.assertEqual(self.view("cursorCol", "selected"), [4, True])
        self.browser.touch([self.cell_point(6, 11)])
        self.assertEqual(self.view("cursorCol", "selected", "pushes"), [6, True, 0])
        # A tap two cells away puts it down without pushing.
        self.browser.touch([self.cell_point(8, 11)])
        self.assertEqual(self.view("cursorCol", "selected", "pushes"), [8, False, 0])
        # A tap right beside a taken stone pushes it there.
        self.browser.touch([self.cell_point(6, 11)])
        self.browser.touch([self.cell_point(7, 11)])
        self.assertEqual(self.view("cursorCol", "pushes"), [7, 1])
        self.assertEqual(rows_of(self.board())[10], "#  1  2  #")

    def test_any_key_settles_a_stone_painted_in_the_air(self):
        self.start()
        self.js("probe.playBuiltin()")
        self.click_button("editor-button")
        self.browser.click(*self.palette_point(2))  # stone "1"
        self.browser.click(*self.cell_point(4, 2))
        self.click_button("editor-done-button")
        self.assertEqual(rows_of(self.board())[1][3], "1")
        self.browser.key("a", "KeyA", 65, text="a")
        self.assertEqual(rows_of(self.board())[1][3], " ")
        self.assertEqual(rows_of(self.board())[10][3], "1")


class Motion(Page):
    # The left "1" pushed right drops beside the other; the "2" above it then
    # falls onto the lower "2": a chain of two rounds.
    CHAIN = ["##########", "#        #", "#        #", "#        #", "#        #", "#  1     #",
             "#  # 2   #", "#    1   #", "#  3#2   #", "#  # #   #", "#        #", "##########"]

    def push_the_chain(self):
        self.open_rows(self.CHAIN)
        self.browser.click(*self.cell_point(4, 6))  # a tap takes the "1"
        self.assertTrue(self.view("selected")[0])
        self.press("RIGHT")

    def test_stages_play_in_order_and_end_on_the_picture_at_rest(self):
        self.start(motion="on")
        self.push_the_chain()
        self.assertTrue(self.js("probe.motion().running"))
        self.settle()
        kinds = self.contract("[StepKind.slide, StepKind.fall, StepKind.dissolve, StepKind.fall, StepKind.dissolve]")
        self.assertEqual(self.js("probe.motion().played"), kinds)
        self.assertEqual(self.js("document.getElementById('toast').textContent"), self.t("chain", 2))
        moved = self.canvas()
        # The same key without motion leaves the same picture.
        self.js("probe.setting('motion', 'off')")
        self.push_the_chain()
        self.assertFalse(self.js("probe.motion().running"))
        self.assertEqual(self.canvas(), moved)

    def test_each_effect_sounds_with_the_stage_the_core_gave_it(self):
        for motion, heard in (("on", "[Effect.move, Effect.solve, Effect.solve]"),
                              ("off", "[Effect.move, Effect.solve]")):
            self.start(motion=motion)
            heard = self.contract(heard)
            self.js("probe.recordSounds()")
            self.push_the_chain()
            self.settle()
            # With motion each as its stage begins; without, each once at once.
            self.assertEqual(self.js("probe.sounds()"), heard, motion)

    def test_a_key_during_the_motion_ends_it_and_is_handled_once(self):
        self.start(motion="on")
        self.push_the_chain()
        self.assertTrue(self.js("probe.motion().running"))
        before = self.view("cursorCol", "cursorRow", "pushes")
        self.press("UP")
        self.assertFalse(self.js("probe.motion().running"))
        self.assertEqual(self.view("cursorCol", "cursorRow", "pushes"), [before[0], before[1] - 1, before[2]])

    def test_reduced_motion_shows_the_key_at_once(self):
        self.browser.call("Emulation.setEmulatedMedia",
                          features=[{"name": "prefers-reduced-motion", "value": "reduce"}])
        self.start(motion="system")
        self.push_the_chain()
        self.assertFalse(self.js("probe.motion().running"))
        self.assertEqual(self.js("probe.motion().played"), [])


class Fit(Page):
    def layout(self):
        return self.js("""(() => { const b = document.getElementById('board').getBoundingClientRect();
            return { width: b.width, height: b.height, left: b.left, top: b.top, right: b.right, bottom: b.bottom,
                     cell: probe.boardView().cssCell, device: probe.boardView().deviceCell,
                     sheet: probe.boardView().sheet,
                     scroll: document.scrollingElement.scrollHeight, innerWidth, innerHeight,
                     controls: ['undo-button', 'restart-button', 'hint-button', 'levels-button',
                       'editor-button', 'help-button', 'settings-button'].every((id) => {
                         const r = document.getElementById(id).getBoundingClientRect();
                         return r.top >= 0 && r.left >= 0 && r.bottom <= innerHeight && r.right <= innerWidth
                           && r.width >= 44 && r.height >= 44; }),
                     // Whatever the board's frame runs into: the title, a button, a note.
                     under: [...document.querySelectorAll('#status, #side button, #side p')].filter((part) => {
                         const r = part.getBoundingClientRect();
                         return r.height > 0 && r.top < b.bottom && b.top < r.bottom
                           && r.left < b.right && b.left < r.right; }).map((part) => part.id) }; })()""")

    def check(self, fits):
        self.browser.wait_for("probe.boardView().sheet !== null")
        fit = self.layout()
        self.assertLessEqual(fit["scroll"], fit["innerHeight"])
        self.assertTrue(fit["controls"], fit)
        self.assertEqual(fit["under"], [])
        self.assertGreaterEqual(fit["left"], 0)
        self.assertLessEqual(fit["bottom"], fit["innerHeight"])
        # Whole screen pixels per cell, and tiles only ever made smaller.
        self.assertEqual(fit["device"], round(fit["device"]))
        self.assertGreaterEqual(fit["sheet"], fit["device"])
        fits(fit)

    def test_the_board_fills_a_large_screen_at_both_pixel_ratios(self):
        for ratio in (1, 2):
            self.desktop(1920, 1080, ratio)
            self.start()
            self.check(lambda fit: self.assertGreaterEqual(fit["height"], 0.7 * fit["innerHeight"]))

    def test_a_phone_upright_gives_the_board_its_width(self):
        self.browser.phone(360, 640)
        self.start()
        self.check(lambda fit: self.assertGreaterEqual(fit["width"], 0.95 * fit["innerWidth"]))

    def test_the_board_makes_room_for_a_note_of_two_lines(self):
        self.browser.phone(360, 640)
        self.start()
        before = self.layout()["height"]
        self.js("document.getElementById('hint-button').click()")
        self.browser.wait_for("probe.hints().asked === 1", 30)
        self.browser.wait_for("document.getElementById('note').getBoundingClientRect().height > 40")
        self.browser.wait_for(f"document.getElementById('board').getBoundingClientRect().height < {before}")
        self.check(lambda fit: self.assertGreaterEqual(fit["cell"], 24))

    def test_a_phone_on_its_side_plays_without_scrolling(self):
        self.browser.phone(640, 360)
        self.start()
        self.check(lambda fit: self.assertGreaterEqual(fit["cell"], 24))


class Visits(Page):
    def test_a_first_visit_starts_on_the_first_level_with_the_help(self):
        self.load()
        self.assertEqual(self.dialog(), "help-dialog")
        self.assertEqual(self.js("probe.level().file"), FIRST)
        rows = rows_of(self.board())
        self.assertEqual([f"|{row}|" for row in rows], shown_board(os.path.join(LEVELS, FIRST))[:12])
        # The help button opens it again.
        self.browser.key("Escape", "Escape", 27)
        self.assertIsNone(self.dialog())
        self.click_button("help-button")
        self.assertEqual(self.dialog(), "help-dialog")

    def test_a_return_comes_back_to_the_position_with_its_undo_history(self):
        file = "1-anfaenger/008-kettenreaktion.rlv"
        self.start()
        self.open_pack_level(file)
        self.press(*solution_keys(os.path.join(LEVELS, file))[:-2])
        position = self.view("board", "cursorCol", "cursorRow", "selected", "pushes", "undoDepth")
        self.assertGreater(position[-1], 0)
        self.reload()
        self.assertIsNone(self.dialog())
        self.assertEqual(self.js("probe.level().id"), "kettenreaktion")
        self.assertEqual(self.view("board", "cursorCol", "cursorRow", "selected", "pushes", "undoDepth"),
                         position)
        while self.js("probe.view().undoDepth > 0"):
            self.browser.key("Backspace", "Backspace", 8)
        self.assertEqual([f"|{row}|" for row in rows_of(self.board())],
                         shown_board(os.path.join(LEVELS, file))[:12])

    def test_progress_survives_a_reload(self):
        self.start()
        for file in (FIRST, "1-anfaenger/003-unterm-dach.rlv"):
            self.open_pack_level(file)
            self.press(*solution_keys(os.path.join(LEVELS, file)))
            self.browser.wait_for("document.getElementById('win-dialog').open")
            self.browser.key("Escape", "Escape", 27)
        self.reload()
        self.assertEqual(self.js("probe.level().number"), 3)
        self.click_button("levels-button")
        solved = self.js("Array.from(document.querySelectorAll('#level-list li.at-par')).map(li => li.dataset.level)")
        self.assertEqual(solved, ["erste-schritte", "unterm-dach"])
        best = self.js("document.querySelector('li[data-level=\"unterm-dach\"] .best').textContent")
        self.assertEqual(best, self.t("best", 2))
        self.assertFalse(self.visible("storage-note"))

    def test_refused_storage_lets_play_go_on_with_a_note(self):
        self.browser.call("Page.addScriptToEvaluateOnNewDocument", source="""
            Storage.prototype.setItem = function () { throw new DOMException('full', 'QuotaExceededError'); };""")
        self.start()
        self.assertTrue(self.visible("storage-note"))
        self.press(*solution_keys(os.path.join(LEVELS, FIRST)))
        self.browser.wait_for("document.getElementById('win-dialog').open")


class Language(Page):
    def test_german_where_the_browser_prefers_it_and_the_setting_changes_it(self):
        self.browser.call("Page.addScriptToEvaluateOnNewDocument", source="""
            Object.defineProperty(navigator, 'languages', { get: () => ['fr-CH', 'de-CH', 'en'] });""")
        self.load()
        self.js("probe.closeDialog()")
        manifest = "document.querySelector('link[rel=manifest]').href.split('/').pop()"
        self.assertEqual(self.js("document.documentElement.lang"), "de")
        self.assertEqual(self.js(manifest), "manifest-de.webmanifest")
        self.assertEqual(self.js("document.getElementById('undo-button').textContent.trim()"), "Zurück")
        self.click_button("settings-button")
        self.js("const s = document.getElementById('setting-language'); s.value = 'en'; "
                "s.dispatchEvent(new Event('change'))")
        self.assertEqual(self.js("document.getElementById('undo-button').textContent.trim()"), "Undo")
        # The page, its manifest, the About box and the core's sentences follow it.
        self.assertEqual(self.js("document.documentElement.lang"), "en")
        self.assertEqual(self.js(manifest), "manifest-en.webmanifest")
        manifest_data = json.loads(self.js(f"fetch({manifest}).then(r => r.text())"))
        self.assertEqual(manifest_data["lang"], "en")
        self.assertEqual(manifest_data["description"], self.t("manifestDescription"))
        self.browser.key("Escape", "Escape", 27)
        self.click_button("about-button")
        self.assertIn(self.contract("Words.en.about.comments"), self.js("document.getElementById('about-body').textContent"))
        self.browser.key("Escape", "Escape", 27)
        self.browser.click(*self.cell_point(9, 11))  # the level's right-hand "2"
        self.assertEqual(self.js("document.getElementById('announce').textContent").strip(),
                         "Blue stone picked up.")
        self.reload()
        self.assertEqual(self.js("document.documentElement.lang"), "en")

    def test_every_text_is_there_in_every_language(self):
        self.start()
        self.browser.wait_for("probe.pack().length > 0")
        folders = sorted({level["file"].split("/")[0] for level in self.js("probe.pack()")})
        missing = self.js(f"Promise.all([import('./{hashed_name(SITE, 'js/texts.js')}'), "
                          f"import('./{hashed_name(SITE, 'js/contract.js')}')])" + """.then(([{ Catalogue }, { Words, Grid }]) => {
            const [first, ...others] = Object.values(Catalogue);
            const shape = (text) => Array.isArray(text) ? `list of ${text.length}` :
              typeof text === 'object' ? Object.keys(text).sort().join() : typeof text;
            const problems = [];
            for (const other of others) {
              for (const key of new Set([...Object.keys(first), ...Object.keys(other)])) {
                if (shape(first[key]) !== shape(other[key])) problems.push(key);
              }
            }
            // The core has its words for every language of the page, a
            // name for each tile among them.
            for (const language of Object.keys(Catalogue)) {
              if (Words[language]?.tiles.length !== Grid.paletteEntries) problems.push(`core words: ${language}`);
            }
            for (const folder of """ + json.dumps(folders) + """) {
              for (const language of Object.values(Catalogue)) {
                if (!language.series[folder]) problems.push(folder);
              }
            }
            return problems; })""")
        self.assertEqual(missing, [])


class Access(Page):
    def audit(self):
        if not AXE:
            self.skipTest("axe-core is not installed (npm ci in web/tests)")
        with open(AXE, encoding="utf-8") as script:
            self.browser.call("Runtime.evaluate", expression=script.read())
        return self.js("""axe.run(document, { resultTypes: ['violations'] }).then((r) =>
            r.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
              .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`))""")

    def test_the_audit_finds_nothing_serious(self):
        self.start()
        self.assertEqual(self.audit(), [])
        for dialog in ("levels-button", "help-button", "settings-button", "about-button"):
            self.click_button(dialog)
            self.assertEqual(self.audit(), [], dialog)
            self.browser.key("Escape", "Escape", 27)
        self.js("document.documentElement.dataset.theme = 'dark'")
        self.assertEqual(self.audit(), [])

    def active_cell(self):
        return self.js("document.getElementById(document.getElementById('board-grid')"
                       ".getAttribute('aria-activedescendant')).getAttribute('aria-label')")

    def said(self):
        return self.js("document.getElementById('announce').textContent").strip()

    def test_the_board_tells_its_cells_and_what_a_key_did(self):
        self.start(language="en")
        self.open_rows(["##########"] + ["#        #"] * 9 + ["#21 1    #", "##########"])
        self.browser.click(*self.cell_point(3, 10))  # a tap on the empty cell above the "1"
        self.press("DOWN")
        red = self.contract("Words.en.tiles[2]")
        self.assertEqual(self.active_cell(), self.t("cellLabel", red, 3, 11))
        # What each key did, as the core says it in the page's language.
        self.press("SPACE")
        self.assertEqual(self.said(), "Red stone picked up.")
        self.assertEqual(self.active_cell(), self.t("cellLabel", f"{red}, {self.t('pickedUp')}", 3, 11))
        self.press("LEFT")
        self.assertEqual(self.said(), "No room to push.")
        self.press("RIGHT")
        self.assertEqual(self.said(), "Red stone pushed right, 2 stones dissolved. 1 stone left.")
        self.browser.key("Backspace", "Backspace", 8)
        self.assertEqual(self.said(), "Move undone.")

    def test_the_hinted_stone_is_named_on_the_board(self):
        self.start(language="en")
        self.open_rows(["##########"] + ["#        #"] * 9 + ["#  1 1   #", "##########"])
        self.click_button("hint-button")
        self.browser.wait_for("probe.hints().asked === 1", 30)
        answer = self.js("probe.hints().last")
        hinted = self.js("[...document.querySelectorAll('#board-grid [role=gridcell]')]"
                         ".map(c => c.getAttribute('aria-label')).filter(l => l.includes(', ' + " +
                         json.dumps(self.t("hintedCell", answer["right"])) + "))")
        red = self.contract("Words.en.tiles[2]")
        self.assertEqual(hinted, [f"{self.t('cellLabel', red, answer['col'], answer['row'])}, "
                                  f"{self.t('hintedCell', answer['right'])}"])

    def test_a_level_played_with_the_keyboard_alone(self):
        self.start()
        # Tab from the page's start reaches the board among the controls.
        for _ in range(20):
            if self.js("document.activeElement.id") == "board-grid":
                break
            self.browser.key("Tab", "Tab", 9)
        self.assertEqual(self.js("document.activeElement.id"), "board-grid")
        self.press(*solution_keys(os.path.join(LEVELS, FIRST)))
        self.browser.wait_for("document.getElementById('win-dialog').open")
        self.assertEqual(self.js("document.activeElement.id"), "next-button")
        self.browser.key("Enter", "Enter", 13, text="\r")
        self.browser.wait_for("probe.level().number === 2")

    def test_the_editor_painted_with_the_keyboard(self):
        self.start()
        self.js("document.getElementById('editor-button').focus()")
        self.browser.key(" ", "Space", 32, text=" ")
        self.assertTrue(self.view("editorMode")[0])
        self.js("document.getElementById('board-grid').focus()")
        self.browser.key("3", "Digit3", 51, text="3")
        self.assertEqual(self.view("paletteIndex")[0], 4)
        self.press("UP", "UP", "LEFT")
        self.browser.key(" ", "Space", 32, text=" ")
        self.assertEqual(rows_of(self.board())[3][3], "3")
        self.browser.key("w", "KeyW", 87, text="w")
        self.press("RIGHT")
        self.browser.key("Enter", "Enter", 13, text="\r")
        self.assertEqual(rows_of(self.board())[3][3:5], "3#")

    def test_dialogs_keep_the_focus_and_give_it_back(self):
        self.start()
        self.js("document.getElementById('levels-button').focus()")
        before = self.view("cursorCol", "cursorRow", "selected")
        self.browser.key("Enter", "Enter", 13, text="\r")
        self.assertEqual(self.dialog(), "levels-dialog")
        self.assertEqual(self.view("cursorCol", "cursorRow", "selected"), before)
        for _ in range(12):
            self.browser.key("Tab", "Tab", 9, modifiers=8)
            self.assertTrue(self.js("document.getElementById('levels-dialog').contains(document.activeElement)"))
        self.browser.key("Escape", "Escape", 27)
        self.assertIsNone(self.dialog())
        self.assertEqual(self.js("document.activeElement.id"), "levels-button")
        # A click beside the box closes it too.
        self.click_button("levels-button")
        self.browser.click(3, 3)
        self.assertIsNone(self.dialog())


class Files(Page):
    def test_a_chosen_rlv_file_opens_through_the_core_reader(self):
        self.start()
        # CR alone ends a line; short lines leave their cells empty.
        content = b"##########\r#1  #  1 #\r#2##  ##2\r" + b"#        #\r" * 8 + b"##########"
        path = self.choose_file(content)
        name = os.path.basename(path)[:-4]
        self.browser.wait_for(f"probe.level().name === {name!r}")
        self.assertEqual([f"|{row}|" for row in rows_of(self.board())], shown_board(path)[:12])
        self.assertEqual(self.view("cursorCol", "cursorRow"), [5, 6])

    def test_files_that_are_no_level_are_refused_with_a_clear_message(self):
        self.start()
        before = self.board()
        cases = [(b"", "notALevel"), (b"\x89PNG\r\n\x1a\n" + bytes(range(256)) * 4, "notALevel"),
                 (b"#" * (self.contract("Files.levelLimit") + 1), "tooLarge")]
        for content, message in cases:
            self.choose_file(content)
            self.browser.wait_for("document.getElementById('message-dialog').open")
            self.assertEqual(self.js("document.getElementById('message-heading').textContent"), self.t("fileNotOpened"))
            # The core's message, in the page's language.
            said = self.contract(f"Words[document.documentElement.lang].messages.{message}.text")
            self.assertEqual(self.js("document.getElementById('message-text').textContent"), said)
            self.assertEqual(self.board(), before)
            self.browser.key("Escape", "Escape", 27)

    def test_without_the_tile_sheets_the_game_says_so_and_plays_on(self):
        self.browser.call("Network.enable")
        # Not even the service worker may bring them.
        self.browser.call("Network.setBypassServiceWorker", bypass=True)
        self.browser.call("Network.setBlockedURLs", urls=["*stones*"])
        self.load()
        self.browser.wait_for("document.getElementById('message-dialog').open")
        self.assertEqual(self.js("document.getElementById('message-heading').textContent"), self.t("picturesMissing"))
        self.browser.key("Enter", "Enter", 13, text="\r")
        # A first visit: the help follows.
        self.browser.wait_for("document.getElementById('help-dialog').open")
        self.browser.key("Escape", "Escape", 27)
        self.press("DOWN")
        self.assertEqual(self.view("cursorCol", "cursorRow"), [5, 7])


class Failures(Page):
    def block(self, pattern):
        self.browser.call("Network.enable")
        # Not even the service worker may bring it.
        self.browser.call("Network.setBypassServiceWorker", bypass=True)
        self.browser.call("Network.setBlockedURLs", urls=[pattern])

    def test_a_core_that_does_not_load_is_said_in_the_page(self):
        self.block("*tumblo-core*")
        self.browser.call("Page.navigate", url=URL)
        self.browser.wait_for("document.body && document.body.dataset.ready === 'failed'", 20)
        self.assertTrue(self.js("document.getElementById('message-dialog').open"))
        self.assertEqual(self.js("document.getElementById('message-heading').textContent"),
                         self.t("coreMissingTitle"))
        self.browser.key("Escape", "Escape", 27)
        # It stays said below the board, with a way to try again.
        self.assertIn(self.t("coreMissing"), self.js("document.getElementById('note').textContent"))
        self.assertEqual(self.js("document.querySelector('#note button').textContent"), self.t("reload"))

    def test_a_solver_that_crashes_says_so_and_a_retry_finds_the_hint(self):
        self.start()
        self.js("probe.crashSolver()")
        self.click_button("hint-button")
        self.browser.wait_for(f"document.getElementById('note').textContent.includes({self.t('solverCrashed')!r})", 30)
        self.assertEqual(self.js("document.querySelector('#note button').textContent"), self.t("retry"))
        self.js("document.querySelector('#note button').click()")
        self.browser.wait_for("probe.hints().asked === 1", 30)
        self.assertEqual(self.js("probe.hints().last.status"), "solved")


class Hint(Page):
    def hint(self):
        asked = self.js("probe.hints().asked")
        self.js("document.getElementById('hint-button').click()")
        self.browser.wait_for(f"probe.hints().asked === {asked + 1}", 30)
        return self.js("probe.hints().last")

    def test_the_hinted_push_keeps_the_level_solvable_in_par_minus_one(self):
        file = "2-fortgeschrittene/030-spiegelbild.rlv"
        par = par_of(os.path.join(LEVELS, file))
        self.start()
        self.open_pack_level(file)
        answer = self.hint()
        self.assertEqual(answer["status"], "solved")
        self.assertEqual(answer["pushes"], par)
        # Walk the cursor to the stone, pick it up, push it.
        col, row = self.view("cursorCol", "cursorRow")
        self.press(*(["UP"] * (row - answer["row"]) + ["DOWN"] * (answer["row"] - row)))
        self.press(*(["LEFT"] * (col - answer["col"]) + ["RIGHT"] * (answer["col"] - col)))
        self.press("SPACE", "RIGHT" if answer["right"] else "LEFT")
        self.assertEqual(self.view("pushes")[0], 1)
        self.assertEqual(self.hint()["pushes"], par - 1)

    def test_a_position_that_cannot_be_solved_says_so_and_offers_undo(self):
        self.start()
        # Three stones of one colour in a row: the left one takes the middle
        # one along, and the last can never meet another.
        self.open_rows(["##########"] + ["#        #"] * 9 + ["#1 1   1 #", "##########"])
        self.press(*["DOWN"] * 5, *["RIGHT"] * 3, "SPACE", "LEFT")
        pushed = self.board()
        self.assertEqual(self.view("pushes")[0], 1)
        self.assertEqual(self.hint()["status"], "unsolvable")
        self.assertIn(self.t("hintUnsolvable"), self.js("document.getElementById('note').textContent"))
        self.js("document.querySelector('#note button').click()")
        self.assertNotEqual(self.board(), pushed)
        self.assertEqual(self.view("pushes")[0], 0)


class Editor(Page):
    def test_painting_a_line_becomes_the_start_layout_and_saves_144_bytes(self):
        self.start()
        self.js("probe.playBuiltin()")
        self.click_button("editor-button")
        self.assertTrue(self.view("editorMode")[0])
        # Palette entry 3 (stone "2"), then a drag along row 2 from column 3 to 6.
        self.browser.click(*self.palette_point(3))
        self.assertEqual(self.view("paletteIndex")[0], 3)
        self.browser.drag([self.cell_point(3, 2), self.cell_point(5, 2, dx=2), self.cell_point(6, 2, dy=16)])
        self.assertEqual(rows_of(self.board())[1], "  2222 #  ")
        downloads = tempfile.mkdtemp()
        self.browser.allow_downloads(downloads)
        self.click_button("save-button")
        path = os.path.join(downloads, "level.rlv")
        wait_until(lambda: os.path.exists(path) and os.path.getsize(path) == 144, 10, "the download")
        with open(path, "rb") as saved:
            content = saved.read()
        self.assertEqual(content[12:24], b"  2222 #  \r\n")
        self.click_button("editor-done-button")
        self.assertEqual(self.js("document.getElementById('level-title').textContent"), self.t("ownLevel"))
        self.browser.key("F4", "F4", 115)
        self.assertEqual(rows_of(self.board())[1], "  2222 #  ")

    def test_editor_and_back_without_a_change_keeps_the_level(self):
        file = "1-anfaenger/008-kettenreaktion.rlv"
        self.start()
        self.open_pack_level(file)
        self.press(*solution_keys(os.path.join(LEVELS, file))[:-2])
        kept = self.view("board", "pushes", "undoDepth")
        title = self.js("document.getElementById('level-title').textContent")
        self.click_button("editor-button")
        self.click_button("editor-done-button")
        self.assertEqual(self.view("board", "pushes", "undoDepth"), kept)
        self.assertEqual(self.js("document.getElementById('level-title').textContent"), title)


class Picture(Page):
    def compare(self, reference_args):
        width, reference = desktop_picture(self.contract("Files.tileSheet"), *reference_args)
        canvas = self.pixels()
        self.assertEqual(self.js("devicePixelRatio"), 1)
        worst = total = 0
        for y in range(canvas["height"]):
            for x in range(canvas["width"]):
                for channel in range(3):
                    difference = abs(canvas["data"][(y * canvas["width"] + x) * 4 + channel] -
                                     reference[(y * width + x) * 3 + channel])
                    worst = max(worst, difference)
                    total += difference
        mean = total / (canvas["width"] * canvas["height"] * 3)
        # Browsers may decode the JPEG a little differently from libjpeg;
        # frames and background are exact colours in both.
        self.assertLessEqual(worst, 8, "a pixel differs by more than 8 from the desktop's")
        self.assertLessEqual(mean, 0.5, "the picture differs on average by more than 0.5")

    def at_the_desktops_size(self):
        self.start()
        self.js("probe.setting('theme', 'light')")
        self.js("probe.playBuiltin(); probe.maxCell(36)")
        self.browser.wait_for("probe.boardView().sheet === 36")

    def test_the_canvas_equals_the_desktops_picture(self):
        self.at_the_desktops_size()
        self.assertEqual(self.js("[document.getElementById('board').width, probe.boardView().cssCell]"),
                         self.contract("[Grid.boardWidth, Grid.cellSize]"))
        self.compare([])
        keys = ["DOWN", "RIGHT", "RIGHT", "RIGHT", "RIGHT", "SPACE", "LEFT", "SPACE"]
        self.press(*keys)
        self.assertFalse(self.view("selected")[0])
        self.compare([self.browser.codes[k.lower()] for k in keys])

    def test_the_editor_canvas_equals_the_desktops_picture(self):
        self.at_the_desktops_size()
        self.click_button("editor-button")
        self.browser.click(*self.palette_point(5))
        self.compare(["--editor", 5])


# --- Offline, updates, installing, level links, the level of the day -------

def site_files(folder):
    """Every file of a built site, by its path inside it."""
    return {p.relative_to(folder).as_posix() for p in pathlib.Path(folder).rglob("*") if p.is_file()}


def level_rows(content):
    """The 120 cell codes of a canonical level file."""
    return b"".join(content[r * 12:r * 12 + 10] for r in range(12))


def changed_everywhere(staged, out):
    """A copy of the staged site in which every file differs from the
    original and still works, hashed into `out`: the next version."""
    copy = out + ".staged"
    shutil.copytree(staged, copy)
    for path in pathlib.Path(copy).rglob("*"):
        if not path.is_file():
            continue
        data = path.read_bytes()
        suffix = path.suffix
        if suffix in (".js", ".css"):
            data += b"\n/* next version */\n"
        elif suffix == ".html":
            data = data.replace(b"</html>", b"<!-- next version --></html>")
        elif suffix in (".json", ".webmanifest", ".txt"):
            data += b"\n"
        elif suffix == ".wasm":
            data += b"\x00\x05\x04next"  # a custom section
        elif suffix == ".wav":
            data += b"note\x04\x00\x00\x00next"  # a chunk of its own
            data = data[:4] + struct.pack("<I", len(data) - 8) + data[8:]
        else:  # level files, JPEGs and PNGs end before what follows them
            data += b"next"
        path.write_bytes(data)
    subprocess.run([sys.executable, os.path.join(ROOT, "web", "hash-site"), copy, out], check=True)


class Offline(Page):
    def wait_until_kept(self):
        self.browser.wait_for("navigator.serviceWorker.controller !== null", 60)

    def test_a_reload_without_the_network_plays_on(self):
        with serve(SITE) as url:
            self.load(url)
            self.js('probe.closeDialog()')
            self.wait_until_kept()
        self.reload()
        self.assertEqual(self.js("fetch('nothing-here.txt').then(() => 'reached', () => 'refused')"),
                         "refused")
        # The level list and a level of the pack.
        self.js("document.getElementById('levels-button').click()")
        self.js("document.querySelector('#level-list li[data-level=\"regal\"] .card').click()")
        self.browser.wait_for("probe.level().id === 'regal'")
        # A hint: the worker and the solver's module.
        self.assertEqual(self.js("probe.solverHint().then(a => a.status)"), "solved")
        # The sounds, the larger tile sheet and the About picture.
        self.assertTrue(self.contract(
            "Promise.all([...Effect.soundFiles, ...Files.tileSheets.map(s => s.file), Files.aboutPicture]"
            ".map(f => fetch(f).then(r => r.ok))).then(oks => oks.every(Boolean))"))
        self.js("document.getElementById('editor-button').click()")
        self.assertTrue(self.view("editorMode")[0])
        # The level of the day.
        self.assertGreater(self.js(self.module("solver-client.js") +
                                   ".then(m => new m.SolverClient().daily(new Date(2027, 2, 14))).then(a => a.level.par)"), 0)

    def test_an_update_takes_over_whole_when_accepted(self):
        staged = os.path.join(os.path.dirname(os.path.abspath(SITE)), "staging")
        work = tempfile.mkdtemp(prefix="tumblo-update-")
        self.addCleanup(shutil.rmtree, work)
        first, second, live = (os.path.join(work, name) for name in ("first", "second", "live"))
        shutil.copytree(SITE, first)
        changed_everywhere(staged, second)
        unchanged = {f for f in site_files(first) if f in ("index.html", "sw.js") or f.endswith(".webmanifest")}
        old, new = site_files(first) - unchanged, site_files(second) - unchanged
        self.assertFalse(old & new, "a file kept its name in the next version")
        used = """(() => [...performance.getEntriesByType('resource').map(e => e.name),
                          ...[...document.scripts].map(s => s.src)]
                      .filter(Boolean).map(u => new URL(u).pathname.slice(1)))()"""
        shutil.copytree(first, live)
        with serve(live) as url:
            self.load(url)
            self.js('probe.closeDialog()')
            self.wait_until_kept()
            shutil.rmtree(live)
            shutil.copytree(second, live)
            # The next start after the update: the old version, whole, while
            # the new one is made ready.
            self.browser.call("Page.reload")
            self.browser.wait_for("document.body && document.body.dataset.ready === '1'", 20)
            self.assertLessEqual(set(self.js(used)) - unchanged, old)
            self.browser.wait_for("!document.getElementById('update-note').hidden", 30)
            self.js("globalThis.oldPage = true")
            self.click_button("update-button")
            self.browser.wait_for("!globalThis.oldPage && document.body && document.body.dataset.ready === '1'", 30)
            self.assertLessEqual(set(self.js(used)) - unchanged, new)
            self.assertEqual(self.js("caches.keys().then(k => k.length)"), 1)
            # (The test's own way to the contract names the old version's file.)
            self.browser.attach_probe()
            self.browser.key("ArrowDown", "ArrowDown", 40)
            self.assertEqual(self.view("cursorRow")[0], 7)


    # The resources the page loaded, by their paths on the server.
    USED = """(() => [...performance.getEntriesByType('resource').map(e => e.name),
                      ...[...document.scripts].map(s => s.src)]
                  .filter(Boolean).map(u => new URL(u).pathname.slice(1)))()"""

    def two_versions(self):
        """The site as built and a next version in which every file changed."""
        staged = os.path.join(os.path.dirname(os.path.abspath(SITE)), "staging")
        work = tempfile.mkdtemp(prefix="tumblo-versions-")
        self.addCleanup(shutil.rmtree, work)
        first, second = os.path.join(work, "first"), os.path.join(work, "second")
        shutil.copytree(SITE, first)
        changed_everywhere(staged, second)
        return work, first, second

    def update(self):
        """Asks the browser to look for a new version now: 'unchanged' when
        the worker is the same, else what became of the new one ('installed'
        when it is kept, 'redundant' when it was not taken)."""
        return self.js("""(async () => {
            const registration = await navigator.serviceWorker.getRegistration();
            let found = null;
            registration.addEventListener('updatefound', () => { found = registration.installing; });
            await registration.update().catch(() => {});
            const worker = found ?? registration.installing;
            if (!worker) return 'unchanged';
            const ended = () => ['installed', 'activated', 'redundant'].includes(worker.state);
            if (!ended()) await new Promise(done => worker.addEventListener('statechange', () => ended() && done()));
            return worker.state; })()""")

    def test_a_copy_in_a_folder_below_another_starts_and_keeps_its_own(self):
        work, first, second = self.two_versions()
        root = os.path.join(work, "root")
        shutil.copytree(first, os.path.join(root, "a"))
        shutil.copytree(second, os.path.join(root, "a", "b"))
        with serve(root) as url:
            self.browser.open(url + "a/")
            self.js('probe.closeDialog()')
            self.wait_until_kept()
            # Under the worker of the copy above at first, the copy below
            # starts with its own page and files, and then takes its own.
            self.browser.open(url + "a/b/")
            self.assertTrue(all(path.startswith("a/b/") for path in self.js(self.USED)))
            self.browser.wait_for("navigator.serviceWorker.controller?.scriptURL === "
                                  f"{url + 'a/b/sw.js'!r}", 60)
            self.assertTrue(self.js("document.documentElement.outerHTML.includes('next version')"))
        # Without the network each copy plays from its own cache.
        for folder, version in (("a/b/", True), ("a/", False)):
            self.browser.open(url + folder)
            self.assertEqual(self.js("document.documentElement.outerHTML.includes('next version')"),
                             version, folder)
            self.browser.key("ArrowDown", "ArrowDown", 40)
            self.assertEqual(self.view("cursorRow")[0], 7, folder)

    def test_an_update_copied_file_by_file_is_taken_whole_or_not_at_all(self):
        work, first, second = self.two_versions()
        # The page and its manifests (one a language) keep their names.
        page = {f for f in site_files(first) if f == "index.html" or f.endswith(".webmanifest")}
        unhashed = page | {"sw.js"}
        old, new = site_files(first) - unhashed, site_files(second) - unhashed
        orders = {
            "the hashed files, the worker, then the page": [new, {"sw.js"}, page],
            "the page, the worker, then the hashed files": [page, {"sw.js"}, new],
        }
        for number, (order, steps) in enumerate(orders.items()):
            with self.subTest(order):
                self.browser.close()
                self.browser = Browser(CHROMIUM)
                live = os.path.join(work, f"live-{number}")
                shutil.copytree(first, live)
                with serve(live) as url:
                    self.browser.open(url)
                    self.js('probe.closeDialog()')
                    self.wait_until_kept()
                    for files in steps[:-1]:
                        for file in files:
                            os.makedirs(os.path.dirname(os.path.join(live, file)), exist_ok=True)
                            shutil.copy(os.path.join(second, file), os.path.join(live, file))
                        self.assertIn(self.update(), ("unchanged", "redundant"), f"after {sorted(files)[:3]}")
                        # The old version plays on, whole.
                        self.browser.call("Page.reload")
                        self.browser.wait_for("document.body && document.body.dataset.ready === '1'", 20)
                        self.assertLessEqual(set(self.js(self.USED)) - unhashed, old)
                    for file in steps[-1]:
                        os.makedirs(os.path.dirname(os.path.join(live, file)), exist_ok=True)
                        shutil.copy(os.path.join(second, file), os.path.join(live, file))
                    # What the old version needed goes from the server.
                    for file in old:
                        os.unlink(os.path.join(live, file))
                    self.assertEqual(self.update(), "installed")
                    self.browser.wait_for("!document.getElementById('update-note').hidden", 30)
                    self.js("globalThis.oldPage = true")
                    self.click_button("update-button")
                    self.browser.wait_for("!globalThis.oldPage && document.body && "
                                          "document.body.dataset.ready === '1'", 30)
                    self.assertLessEqual(set(self.js(self.USED)) - unhashed, new)
                    self.assertEqual(self.js("caches.keys().then(k => k.length)"), 1)
                    self.browser.call("Page.reload")
                    self.browser.wait_for("document.body && document.body.dataset.ready === '1'", 20)
                    self.assertTrue(self.js("document.documentElement.outerHTML.includes('next version')"))


class Install(unittest.TestCase):
    def test_the_browser_sees_the_manifest_and_the_service_worker(self):
        # In the browser's own profile: a fresh context is private, where no
        # page may be installed.
        chromium = Chromium()
        self.addCleanup(chromium.close)
        target = chromium.browser.call("Target.createTarget", url="about:blank")["targetId"]
        page = Connection(f"ws://127.0.0.1:{chromium.port}/devtools/page/{target}")
        self.addCleanup(page.ws.close)
        page.call("Page.enable")
        page.call("Page.navigate", url=URL)

        def controlled():
            return page.call("Runtime.evaluate", expression="navigator.serviceWorker.controller !== null",
                             returnByValue=True)["result"].get("value")
        wait_until(controlled, 60, "the service worker in control")
        manifest = page.call("Page.getAppManifest")
        self.assertEqual(manifest.get("errors"), [])
        language = page.call("Runtime.evaluate", expression="document.documentElement.lang",
                             returnByValue=True)["result"]["value"]
        # The manifest of the page's language.
        self.assertTrue(manifest["url"].endswith(f"/manifest-{language}.webmanifest"), manifest["url"])
        data = json.loads(manifest["data"])
        self.assertEqual(data["lang"], language)
        self.assertEqual(data["display"], "standalone")
        self.assertEqual(sorted(i.get("purpose", "any") for i in data["icons"]), ["any", "any", "maskable"])
        errors = page.call("Page.getInstallabilityErrors")["installabilityErrors"]
        self.assertEqual(errors, [])


class ProgressFile(Page):
    def stored(self):
        return self.js("JSON.stringify(Object.entries(localStorage).sort())")

    def import_text(self, text):
        return self.js(self.module("progress-file.js") +
                       f".then(m => m.importProgressFile(new Blob([{json.dumps(text)}])))")

    def choose(self, selector, path):
        node = self.browser.call("DOM.getDocument")["root"]["nodeId"]
        found = self.browser.call("DOM.querySelector", nodeId=node, selector=selector)["nodeId"]
        self.browser.call("DOM.setFileInputFiles", nodeId=found, files=[path])

    def test_progress_leaves_in_a_file_and_comes_back_in_another_browser(self):
        file = "1-anfaenger/003-unterm-dach.rlv"
        self.start()
        self.open_pack_level(file)
        self.press(*solution_keys(os.path.join(LEVELS, file)))
        self.browser.wait_for("document.getElementById('win-dialog').open")
        self.browser.key("Escape", "Escape", 27)
        self.js(self.module("daily-stats.js") +
                ".then(m => new m.DailyStats().recordWin('2027-03-14', 12, 12, 0))")
        downloads = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, downloads)
        self.browser.allow_downloads(downloads)
        self.click_button("levels-button")
        self.click_button("progress-save-button")
        saved = os.path.join(downloads, "tumblo-fortschritt.json")
        wait_until(lambda: os.path.exists(saved) and os.path.getsize(saved) > 0, 10, "the progress file")
        other = Browser()
        self.addCleanup(other.close)
        self.browser, first = other, self.browser
        try:
            self.start()
            self.click_button("levels-button")
            self.choose("#progress-input", saved)
            self.browser.wait_for(f"document.getElementById('message-heading').textContent === {self.t('loadProgress')!r}")
            self.browser.key("Enter", "Enter", 13, text="\r")
            self.click_button("levels-button")
            self.assertEqual(self.js("document.querySelector('li[data-level=\"unterm-dach\"] .best').textContent"),
                             self.t("best", 2))
            self.assertEqual(self.js(self.module("daily-stats.js") +
                                     ".then(m => new m.DailyStats().day('2027-03-14'))"),
                             {"pushes": 12, "par": 12, "hints": 0})
            # A file of another kind is refused, and says so.
            with tempfile.NamedTemporaryFile(suffix=".json", delete=False) as wrong:
                wrong.write(b"##########\r\n")
            self.addCleanup(os.unlink, wrong.name)
            before = self.stored()
            self.choose("#progress-input", wrong.name)
            self.browser.wait_for(f"document.getElementById('message-heading').textContent === {self.t('progressRefused')!r}")
            self.assertEqual(self.js("document.getElementById('message-text').textContent"), self.t("progressNotOurs"))
            self.assertEqual(self.stored(), before)
        finally:
            self.browser = first

    def test_foreign_and_broken_files_are_refused_and_nothing_is_lost(self):
        self.start()
        self.js(self.module("daily-stats.js") +
                ".then(m => new m.DailyStats().recordWin('2027-03-14', 12, 12, 0))")
        before = self.stored()
        good = {"format": "tumblo-progress", "version": 1, "best": {"regal": 1}, "daily": {}}
        refused = [
            ("", "progressNotOurs"),
            ("level.rlv", "progressNotOurs"),
            (json.dumps({**good, "format": "other"}), "progressNotOurs"),
            (json.dumps([good]), "progressNotOurs"),
            (json.dumps({**good, "version": 2}), "progressNewer"),
            (json.dumps({**good, "version": "1"}), "progressDamaged"),
            (json.dumps({**good, "best": [1]}), "progressDamaged"),
            (json.dumps({k: v for k, v in good.items() if k != "daily"}), "progressDamaged"),
            (" " * (4 << 20) + json.dumps(good), "progressTooLarge"),
        ]
        for text, reason in refused:
            answer = self.import_text(text)
            self.assertFalse(answer["ok"], text[:80])
            self.assertEqual(answer["message"], self.t(reason), text[:80])
        # Bytes that are not UTF-8.
        answer = self.js(self.module("progress-file.js") +
                         ".then(m => m.importProgressFile(new Blob([new Uint8Array([0x7b, 0xff, 0x7d])])))")
        self.assertFalse(answer["ok"])
        self.assertEqual(self.stored(), before)
        # Entries that do not read are left out one by one, and said so: the
        # others load, and nothing stored is lost.
        left_out = [
            {"best": {"regal": 0}}, {"best": {"regal": 1.5}}, {"best": {"../x": 3}},
            {"best": {"__proto__": 3}}, {"best": {"regal": 2 ** 53}},
            {"daily": {"2027-02-30": {"pushes": 3, "par": 3, "hints": 0}}},
            {"daily": {"2027-03-01": {"pushes": 3, "par": 3, "hints": -1}}},
            {"daily": {"2027-03-01": {"pushes": 3, "par": 3}}},
            {"daily": {"2000-01-01": {}}},
        ]
        for entries in left_out:
            text = json.dumps({**good, "best": {"treppe": 4, **entries.get("best", {})},
                               "daily": entries.get("daily", {})})
            answer = self.import_text(text)
            self.assertTrue(answer["ok"], text)
            self.assertEqual(answer["message"],
                             self.t("progressLoaded", 1, 0) + " " + self.t("progressLeftOut", 1), text)
        self.assertEqual(self.js(self.module("daily-stats.js") + ".then(m => new m.DailyStats().day('2027-03-14'))"),
                         {"pushes": 12, "par": 12, "hints": 0})
        # A win of any length, and a name that is a name.
        answer = self.import_text(json.dumps({**good, "best": {"constructor": 5, "regal": 10 ** 12}}))
        self.assertEqual(answer["message"], self.t("progressLoaded", 2, 0))
        self.assertEqual(self.js(self.module("progress.js") +
                                 ".then(m => { const p = new m.Progress(); return [p.best('constructor'), p.best('regal')]; })"),
                         [5, 10 ** 12])
        # More levels than any pack and its links: the first ten thousand.
        many = json.dumps({**good, "best": {f"l{i}": 1 for i in range(10001)}})
        self.assertEqual(self.import_text(many)["message"],
                         self.t("progressLoaded", 10000, 0) + " " + self.t("progressLeftOut", 1))


class Links(Page):
    def tool(self, *args):
        return subprocess.run([os.path.join(BIN, "tumblo-level"), *args], capture_output=True,
                              text=True, check=True).stdout

    def test_a_painted_level_travels_by_link_with_the_solvers_par(self):
        self.start()
        self.allow_clipboard()
        self.open_pack_level("2-fortgeschrittene/030-spiegelbild.rlv")
        self.click_button("editor-button")
        self.browser.click(*self.palette_point(0))  # a wall
        self.browser.click(*self.cell_point(2, 2))
        painted = self.board()
        self.assertEqual(painted[10 + 1], ord("#"))
        self.click_button("editor-share-button")
        self.browser.wait_for(f"document.getElementById('note').textContent === {self.t('linkCopied')!r}")
        address = self.clipboard()
        self.assertTrue(address.startswith(URL + "#"))
        self.assertLessEqual(len(address) - len(URL) - 1, 90)
        other = Browser()
        self.addCleanup(other.close)
        self.browser, first = other, self.browser
        try:
            self.load(address)
            self.assertEqual(self.board(), painted)
            self.assertEqual(self.js("location.hash"), "")
            par = self.browser.wait_for("probe.level().par", 30)
            self.assertIn(f"Par {par}", self.js("document.getElementById('counter').textContent"))
        finally:
            self.browser = first
        with tempfile.TemporaryDirectory() as folder:
            level = os.path.join(folder, "linked.rlv")
            self.tool("unlink", address, level)
            self.assertEqual(f"pushes {par}", self.tool("solve", level).splitlines()[0])

    def test_a_won_level_travels_with_its_challenge_and_solution(self):
        file = "1-anfaenger/011-warten-lassen.rlv"
        self.start()
        self.allow_clipboard()
        self.open_pack_level(file)
        keys = solution_keys(os.path.join(LEVELS, file))
        # A detour: a push taken back again is no part of the solution.
        self.press(*keys[:keys.index("SPACE") + 2])
        self.browser.key("Backspace", "Backspace", 8)
        self.press(*keys)
        self.browser.wait_for("document.getElementById('win-dialog').open")
        pushes = self.view("wonPushes")[0]
        self.click_button("win-share-button")
        self.browser.wait_for(f"document.getElementById('note').textContent === {self.t('linkCopied')!r}")
        address = self.clipboard()
        other = Browser()
        self.addCleanup(other.close)
        self.browser, first = other, self.browser
        try:
            self.load(address)
            self.assertEqual(self.js("document.getElementById('challenge').textContent"),
                             self.t("challenge", pushes))
            self.click_button("solution-button")
            self.browser.wait_for("document.getElementById('win-dialog').open", 30)
            self.assertEqual(self.view("wonPushes")[0], pushes)
        finally:
            self.browser = first

    def test_a_level_won_after_a_reload_shares_its_whole_solution(self):
        file = "1-anfaenger/011-warten-lassen.rlv"
        self.start()
        self.allow_clipboard()
        self.open_pack_level(file)
        keys = solution_keys(os.path.join(LEVELS, file))
        half = len(keys) // 2
        self.press(*keys[:half])
        self.assertGreater(self.view("pushes")[0], 0)
        self.reload()
        self.press(*keys[half:])
        self.browser.wait_for("document.getElementById('win-dialog').open")
        pushes = self.view("wonPushes")[0]
        self.assertEqual(pushes, par_of(os.path.join(LEVELS, file)))
        self.click_button("win-share-button")
        self.browser.wait_for(f"document.getElementById('note').textContent === {self.t('linkCopied')!r}")
        with tempfile.TemporaryDirectory() as folder:
            solution = self.tool("unlink", self.clipboard(), os.path.join(folder, "won.rlv"))
        # Every push, from before the reload and after it, in the link.
        self.assertIn(f"solution {pushes}\n", solution)
        self.assertIn(f"challenge {pushes}\n", solution)

    def test_a_solution_and_a_challenge_come_back_as_they_went(self):
        self.start()
        solution = [{"col": 5, "row": 11, "right": False}, {"col": 2, "row": 11, "right": True}]
        code = self.js(f"probe.core.linkCode({json.dumps(solution)}, 14)")
        self.assertEqual(self.js(f"probe.core.openLink('{code}')"),
                         {"error": 0, "solution": solution, "challenge": 14})

    def test_a_broken_link_is_refused_and_play_goes_on(self):
        self.start()
        code = self.js("probe.core.linkCode()")
        before = self.board()
        errors = self.contract("({...LinkError})")
        for broken, error in [("", "empty"), (code[:-1], "badLevel"), ("L2" + code[2:], "unknownVersion"),
                              (code + ".c0", "badChallenge"), (code + ".s", "badSolution"),
                              (code + ".zz", "badSection"), ("ä" * 5000, "tooLong"),
                              ("L1" + "%00" * 30, "badLevel")]:
            self.assertEqual(self.js(f"probe.core.openLink({json.dumps(broken)}).error"), errors[error], broken[:40])
            self.assertEqual(self.board(), before)
        self.press("DOWN")
        self.assertEqual(self.view("cursorRow")[0], 7)


class DailyLevel(Page):
    DATES = ["2027-03-08", "2027-03-11", "2027-03-14", "2031-12-31"]

    def play_daily(self, day):
        """Today's level, played from its button with the clock at `day`."""
        self.set_clock(day)
        self.start()
        self.click_button("levels-button")
        self.click_button("daily-button")
        self.click_button("daily-play-button")
        self.browser.wait_for(f"probe.level().dailyKey === '{day}'", 20)
        return {"board": list(self.board()), "par": self.js("probe.level().par")}

    def tool_daily(self, day, folder):
        path = os.path.join(folder, f"{day}.rlv")
        out = subprocess.run([os.path.join(BIN, "tumblo-level"), "daily", day, path],
                             capture_output=True, text=True, check=True).stdout
        return path, out

    def test_the_level_of_a_day_is_the_same_everywhere(self):
        first = {day: self.play_daily(day) for day in self.DATES}
        other = Browser()
        self.addCleanup(other.close)
        self.browser, mine = other, self.browser
        try:
            second = {day: self.play_daily(day) for day in self.DATES}
        finally:
            self.browser = mine
        self.assertEqual(first, second)
        with tempfile.TemporaryDirectory() as folder:
            for day in self.DATES:
                path, out = self.tool_daily(day, folder)
                with open(path, "rb") as level:
                    self.assertEqual(bytes(first[day]["board"]), level_rows(level.read()), day)
                self.assertEqual(out, f"par {first[day]['par']}\n", day)

    def solve_daily(self, day, folder):
        self.play_daily(day)
        path, _ = self.tool_daily(day, folder)
        self.press(*solution_keys(path))
        self.browser.wait_for("document.getElementById('win-dialog').open")
        return self.js("document.getElementById('win-daily').textContent")

    def test_a_streak_runs_across_two_days_by_the_clock(self):
        # In German, as the players read it.
        self.start()
        self.js("probe.setting('language', 'de')")
        with tempfile.TemporaryDirectory() as folder:
            self.solve_daily("2027-03-13", folder)
            self.set_clock("2027-03-14")
            self.start()
            self.click_button("levels-button")
            self.click_button("daily-button")
            self.assertIn("Serie: 1 Tag", self.js("document.getElementById('daily-stats').textContent"))
            self.assertEqual(self.js("document.getElementById('daily-result').textContent"),
                             "Heute noch nicht gelöst.")
            self.browser.key("Escape", "Escape", 27)
            won = self.solve_daily("2027-03-14", folder)
            par = self.js("probe.level().par")
            self.assertEqual(won, f"Tumblo 14.03.2027: {par} Züge, Par {par}, ohne Tipp · Serie: 2 Tage")
            self.allow_clipboard()
            self.click_button("win-result-button")
            self.browser.wait_for("document.getElementById('note').textContent === 'Ergebnis kopiert.'")
            self.assertEqual(self.clipboard(), f"Tumblo 14.03.2027: {par} Züge, Par {par}, ohne Tipp")
            self.set_clock("2027-03-16")
            self.start()
            self.click_button("levels-button")
            self.click_button("daily-button")
            stats = self.js("Array.from(document.querySelectorAll('#daily-stats li'), li => li.textContent)")
            self.assertEqual(stats, ["Serie: 0 Tage", "Gespielt: 2 Tage", "Im Par gelöst: 2", "Tipps: 0"])


def main():
    global SITE, BIN, URL, AXE, CHROMIUM
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    SITE, BIN = sys.argv[1], sys.argv[2]
    rest = sys.argv[3:]
    if rest and rest[0].endswith(".js"):
        AXE, rest = rest[0], rest[1:]
    CHROMIUM = Chromium()
    try:
        with serve(SITE) as url:
            URL = url
            program = unittest.main(argv=[sys.argv[0], "-v", *rest], exit=False)
    finally:
        CHROMIUM.close()
    sys.exit(0 if program.result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
