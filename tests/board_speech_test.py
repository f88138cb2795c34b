#!/usr/bin/python3
"""What a screen reader hears of the board: the real game on a virtual X
screen, its accessibility reaching a session's AT-SPI bus, keys typed with
xdotool. The board must hold the keyboard focus, and every key must change
its description once, whatever number of pictures the key draws: the
descriptions that reach the bus are exactly one per key, in order.

Usage: board_speech_test.py GAME
Exits 77 (skipped) where Xvfb, xdotool, dbus-run-session or pyatspi are
missing."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIPPED = 77

# Two stones of one colour, one on a ledge above the other.
LEDGE_LEVEL = (
    "##########\r\n"
    + "#        #\r\n" * 6
    + "#  1     #\r\n"
    + "#  #     #\r\n"
    + "#        #\r\n"
    + "#1       #\r\n"
    + "##########\r\n"
)

# Each key and what the board says after it.
STEPS = [
    ("Left", "Spalte 4, Zeile 6: leer. Kein Stein aufgenommen. 2 Steine übrig."),
    ("Down", "Spalte 4, Zeile 7: leer. Kein Stein aufgenommen. 2 Steine übrig."),
    ("Down", "Spalte 4, Zeile 8: roter Stein. Kein Stein aufgenommen. 2 Steine übrig."),
    ("space", "Spalte 4, Zeile 8: roter Stein. Stein aufgenommen. 2 Steine übrig."),
    # The push: the stone drops three rows, a picture for each.
    ("Right", "Roter Stein nach rechts geschoben, liegt in Spalte 5, Zeile 11. "
              "Spalte 5, Zeile 11: roter Stein. Stein aufgenommen. 2 Steine übrig."),
]


def skip(reason):
    print(f"Board speech test: SKIPPED ({reason})")
    return SKIPPED


def wait_for(condition, seconds, pump):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        pump()
        if condition():
            return True
        time.sleep(0.01)
    return False


def start_screen():
    """A virtual X screen that answers, and its display name; another
    server may take the number Xvfb picked meanwhile, so a few tries."""
    why = []
    for _ in range(5):
        log = tempfile.TemporaryFile()
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                 "800x600x24", "-nolisten", "tcp"], pass_fds=[write_end],
                                stdout=log, stderr=log)
        os.close(write_end)
        number = os.read(read_end, 16).decode().strip()
        os.close(read_end)
        display = ":" + number
        env = dict(os.environ, DISPLAY=display)

        def answers():
            return subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True,
                                  env=env, timeout=30).returncode == 0

        if number and wait_for(lambda: xvfb.poll() is not None or answers(), 10, lambda: None) \
                and xvfb.poll() is None:
            return xvfb, display
        xvfb.kill()
        xvfb.wait()
        log.seek(0)
        why.append(f"display '{number}': " + log.read().decode(errors="replace").strip()[-300:])
    print("\n".join(why))
    return None, None


def run_in_session(game):
    import pyatspi
    from gi.repository import GLib

    work = tempfile.mkdtemp(prefix="tumblo-speech-")
    level = os.path.join(work, "ledge.rlv")
    with open(level, "w", newline="") as out:
        out.write(LEDGE_LEVEL)
    xvfb, display = start_screen()
    if xvfb is None:
        print("no virtual X screen could be started")
        return 1
    env = dict(os.environ, DISPLAY=display, HOME=work, QT_QPA_PLATFORM="xcb",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", SDL_AUDIODRIVER="dummy",
               XDG_CONFIG_HOME=os.path.join(work, ".config"))
    env.pop("XDG_RUNTIME_DIR", None)
    told = []
    focused = []

    def note(event):
        try:
            if event.source.name != "Spielfeld":
                return
            if event.type.startswith("object:property-change:accessible-description"):
                # The new text comes with the event; the library also keeps
                # it on the object.
                text = event.any_data
                told.append(text if isinstance(text, str) else event.source.description)
            elif event.type.startswith("object:state-changed:focused") and event.detail1:
                focused.append(event.source)
        except Exception:  # an object gone meanwhile
            pass

    pyatspi.Registry.registerEventListener(
        note, "object:property-change:accessible-description", "object:state-changed:focused")
    context = GLib.MainContext.default()

    def pump():
        while context.iteration(False):
            pass

    game_process = subprocess.Popen([game, level], env=env, cwd=work,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = []

        def window_shown():
            window[:] = subprocess.run(["xdotool", "search", "--name", "Velkor Tumblo 2000"],
                                       env=env, capture_output=True, text=True,
                                       timeout=30).stdout.split()
            return bool(window)

        if not wait_for(window_shown, 30, pump):
            print("the game's window did not show")
            return 1
        subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], env=env, timeout=30)
        if not wait_for(lambda: focused, 20, pump):
            print("the board never took the keyboard focus")
            return 1
        expected = []
        told.clear()
        for key, said in STEPS:
            subprocess.run(["xdotool", "key", "--window", window[0], key], env=env, timeout=30)
            expected.append(said)
            if not wait_for(lambda: said in told, 20, pump):
                print(f"after {key} the board never said: {said}\nit said: {told}")
                return 1
        if told != expected:
            print("the board said, key by key:")
            for text in told:
                print("  " + text)
            return 1
        print("Board speech: the board has the focus; one description per key; the push:")
        print("  " + told[-1])
        return 0
    finally:
        game_process.kill()
        game_process.wait()
        xvfb.kill()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    for tool in ("Xvfb", "xdotool", "dbus-run-session"):
        if shutil.which(tool) is None:
            return skip(f"{tool} is missing")
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        return skip("python3-pyatspi is missing")
    if os.environ.get("TUMBLO_SPEECH_SESSION") != "1":
        # A session bus of its own, on which the accessibility bus starts.
        env = dict(os.environ, TUMBLO_SPEECH_SESSION="1")
        return subprocess.run(["dbus-run-session", "--", sys.executable, __file__,
                               os.path.abspath(sys.argv[1])], env=env).returncode
    return run_in_session(sys.argv[1])


if __name__ == "__main__":
    sys.exit(main())
