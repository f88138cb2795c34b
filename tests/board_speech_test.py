#!/usr/bin/python3
"""What a blind player hears: the real game on a virtual X screen with a
window manager, Debian's Orca reading it over a session's AT-SPI bus, and
Orca's speech going to speech-dispatcher's dummy output. What Orca says is
read from speech-dispatcher's log of the texts Orca sent it, nothing else.
Keys are typed with xdotool, as a player types them.

The player moves to a stone, picks it up, pushes it, wins with a second
push (the win said before its box), cancels the open dialog that follows,
switches to the editor, paints a cell with the keyboard and one with the
mouse, and saves the level under a name typed into the save dialog. Each
command must be said once, in order.

Usage: board_speech_test.py GAME
Exits 77 (skipped) where Xvfb, openbox, xdotool, dbus-run-session, Orca or
speech-dispatcher are missing."""

import html
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

SKIPPED = 77

# A red stone on a ledge, its partner on the floor two columns to the right.
LEVEL = (
    "##########\r\n"
    + "#        #\r\n" * 6
    + "#  1     #\r\n"
    + "#  #     #\r\n"
    + "#        #\r\n"
    + "#     1  #\r\n"
    + "##########\r\n"
)

PUSH = ("Roter Stein nach rechts geschoben, liegt in Spalte 5, Zeile 11. "
        "Spalte 5, Zeile 11: roter Stein. Stein aufgenommen. 2 Steine übrig.")
WIN = "Roter Stein nach rechts geschoben, 2 Steine aufgelöst. 0 Steine übrig. Gewonnen."
WIN_BOX = "Glückwunsch! Sie haben das Level gelöst !!!"


def steps():
    """Each command as the player gives it, and what Orca must say after
    it: one of the game's sentences, or the start of what Orca says of a
    dialog ("Level öffnen"); `then` is what must follow it (the win's box).
    A command is a list of actions: ("key", KEY), ("menu", LETTER, ITEM) for
    Alt+LETTER and, once Orca names the menu's ITEM, nothing more, ("click",
    X, Y) in the window, ("type", TEXT)."""
    def key(name):
        return [("key", name)]
    return [
        (key("Left"), "Spalte 4, Zeile 6: leer. Kein Stein aufgenommen. 2 Steine übrig.", None),
        (key("Down"), "Spalte 4, Zeile 7: leer. Kein Stein aufgenommen. 2 Steine übrig.", None),
        (key("Down"), "Spalte 4, Zeile 8: roter Stein. Kein Stein aufgenommen. 2 Steine übrig.",
         None),
        (key("space"), "Spalte 4, Zeile 8: roter Stein. Stein aufgenommen. 2 Steine übrig.", None),
        # The push: the stone drops three rows, a picture for each.
        (key("Right"), PUSH, None),
        (key("Right"), WIN, WIN_BOX),
        # The box's OK, then the open dialog that follows a win, cancelled.
        (key("Return"), "Level öffnen", None),
        (key("Escape"), "Das Level beginnt von vorn. Spalte 6, Zeile 11: leer. Kein Stein "
                        "aufgenommen. 2 Steine übrig.", None),
        ([("menu", "e", "Editor-Modus"), ("key", "Return")],
         "Editor an. Spalte 6, Zeile 11: leer. Kein Stein aufgenommen. 2 Steine übrig. "
         "Editor: Mauer gewählt.", None),
        (key("3"), "Grüner Stein gewählt. Spalte 6, Zeile 11: leer. Kein Stein aufgenommen. "
                   "2 Steine übrig. Editor: grüner Stein gewählt.", None),
        (key("space"), "Grüner Stein gemalt in Spalte 6, Zeile 11. Spalte 6, Zeile 11: grüner "
                       "Stein. Kein Stein aufgenommen. 3 Steine übrig. Editor: grüner Stein "
                       "gewählt.", None),
        # The middle of cell (1, 2), below the menu bar: within the cell for
        # any menu bar from 4 to 40 pixels high.
        ([("click", 18, 76)], "Grüner Stein gemalt in Spalte 1, Zeile 2. Spalte 6, Zeile 11: "
                              "grüner Stein. Kein Stein aufgenommen. 4 Steine übrig. Editor: "
                              "grüner Stein gewählt.", None),
        # The save dialog starts in the player's own folder; a name typed
        # and Return save there.
        ([("menu", "s", "Neustart"), ("key", "s")], "Level speichern unter", None),
        ([("type", "gemalt"), ("key", "Return")], "Level gespeichert als gemalt.rlv.", None),
    ]


def orca_alone():
    """How to start Orca so that it sees no other Orca: it runs once for
    each user and will not start beside another (another test's, the
    player's own), so it gets a process namespace of its own where one can
    be had (as root, or in a user namespace). Empty where none can."""
    alone = ["unshare", "--pid", "--fork", "--mount-proc"]
    if os.geteuid() != 0:
        alone += ["--user", "--map-root-user"]
    if shutil.which("unshare") and subprocess.run(alone + ["true"], capture_output=True).returncode == 0:
        return alone + ["--"]
    return []


def skip(reason):
    print(f"Board speech test: SKIPPED ({reason})")
    return SKIPPED


def wait_for(condition, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.02)
    return False


def start_screen():
    """A virtual X screen that answers, and its display name; another
    server may take the number Xvfb picked meanwhile, so a few tries."""
    why = []
    for _ in range(5):
        log = tempfile.TemporaryFile()
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                 "1024x768x24", "-nolisten", "tcp"], pass_fds=[write_end],
                                stdout=log, stderr=log)
        os.close(write_end)
        # Xvfb may write its number and the line's end apart, and fails
        # when the pipe is closed between them: read the whole line.
        written = b""
        while not written.endswith(b"\n"):
            more = os.read(read_end, 16)
            if not more:
                break
            written += more
        os.close(read_end)
        number = written.decode().strip()
        display = ":" + number
        env = dict(os.environ, DISPLAY=display)

        def answers():
            return subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True,
                                  env=env, timeout=30).returncode == 0

        if number and wait_for(lambda: xvfb.poll() is not None or answers(), 10) \
                and xvfb.poll() is None:
            return xvfb, display
        xvfb.kill()
        xvfb.wait()
        log.seek(0)
        why.append(f"display '{number}': " + log.read().decode(errors="replace").strip()[-300:])
    print("\n".join(why))
    return None, None


class Speech:
    """What Orca sent speech-dispatcher to say, in order, from the
    dispatcher's own log (SSML marks taken out)."""

    def __init__(self, log):
        self.log = log

    def said(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as text:
                found = re.findall(r"Incoming text: \|(.*?)\|$", text.read(), re.MULTILINE)
        except FileNotFoundError:
            return []
        return [html.unescape(re.sub(r"<[^>]*>", "", item)).strip() for item in found]


def run_in_session(game):
    work = tempfile.mkdtemp(prefix="tumblo-speech-")
    os.chmod(work, 0o700)
    level = os.path.join(work, "ledge.rlv")
    with open(level, "w", newline="") as out:
        out.write(LEVEL)
    saved = os.path.join(work, "Tumblo-Level", "gemalt.rlv")
    processes = []
    xvfb, display = start_screen()
    if xvfb is None:
        print("no virtual X screen could be started")
        return 1
    processes.append(xvfb)
    env = dict(os.environ, DISPLAY=display, HOME=work, XDG_RUNTIME_DIR=work,
               XDG_CONFIG_HOME=os.path.join(work, ".config"),
               XDG_DATA_HOME=os.path.join(work, ".local/share"),
               XDG_CACHE_HOME=os.path.join(work, ".cache"),
               SPEECHD_ADDRESS="unix_socket:" + os.path.join(work, "speechd.sock"))
    for name in ("QT_QPA_PLATFORM", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "SESSION_MANAGER"):
        env.pop(name, None)
    logs = {name: tempfile.TemporaryFile() for name in ("openbox", "speechd", "orca", "game")}

    def start(command, log, **more):
        process = subprocess.Popen(command, env=dict(env, **more), cwd=work,
                                   stdout=logs[log], stderr=logs[log])
        processes.append(process)
        return process

    def tell(why):
        print(why)
        for name, log in logs.items():
            log.seek(0)
            print(f"--- {name} said:\n{log.read().decode(errors='replace')[-1500:]}")
        print("--- Orca said:\n  " + "\n  ".join(speech.said()))
        return 1

    # The dummy output module speaks nothing; its audio goes nowhere.
    speechd = os.path.join(work, "speechd")
    os.makedirs(speechd)
    with open(os.path.join(speechd, "speechd.conf"), "w") as conf:
        conf.write(f'LogLevel 5\nLogDir "{speechd}"\nAudioOutputMethod "alsa"\n'
                   'AudioALSADevice "null"\nAddModule "dummy" "sd_dummy" ""\n'
                   'DefaultModule dummy\n')
    speech = Speech(os.path.join(speechd, "speech-dispatcher.log"))
    try:
        # What the session bus starts (the accessibility bus, its registry)
        # lives in this test's folders and on its screen too, not in those
        # of the user running it, which another test may be using.
        subprocess.run(["dbus-update-activation-environment"] +
                       [f"{name}={env[name]}" for name in ("DISPLAY", "HOME", "XDG_RUNTIME_DIR",
                                                           "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                                           "XDG_CACHE_HOME")],
                       env=env, check=True, timeout=30)
        start(["openbox", "--sm-disable"], "openbox")
        start(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", speechd,
               "--communication-method", "unix_socket", "--socket-path",
               os.path.join(work, "speechd.sock"), "--log-dir", speechd, "--log-level", "5"],
              "speechd")
        if not wait_for(lambda: os.path.exists(os.path.join(work, "speechd.sock")), 20):
            return tell("speech-dispatcher did not start")
        orca_dir = os.path.join(work, "orca")
        os.makedirs(orca_dir)
        start(orca_alone() + ["orca", "--user-prefs", orca_dir, "--debug-file",
                              os.path.join(work, "orca-debug.log")], "orca")
        # Orca greets once it has its speech; the game comes after, so that
        # it finds accessibility switched on, as a player's desktop has it.
        if not wait_for(lambda: speech.said(), 90):
            return tell("Orca never spoke")
        game_process = start([game, level], "game", SDL_AUDIODRIVER="dummy")
        window = []

        def window_shown():
            window[:] = subprocess.run(["xdotool", "search", "--name", "Velkor Tumblo 2000"],
                                       env=env, capture_output=True, text=True,
                                       timeout=30).stdout.split()
            return bool(window)

        if not wait_for(window_shown, 60):
            return tell(f"the game's window did not show (the game "
                        f"{'ran on' if game_process.poll() is None else 'ended'})")

        # The board takes the keyboard with the window: Orca names it.
        def board_named():
            subprocess.run(["xdotool", "windowactivate", "--sync", window[0]], env=env,
                           capture_output=True, timeout=30)
            return wait_for(lambda: any(text.startswith("Spielfeld") for text in speech.said()), 3)

        if not wait_for(board_named, 60):
            return tell("Orca never named the board: it did not get the keyboard's focus")

        first = len(speech.said())
        expected = []
        ours = {said for _, said, _ in steps() if said.endswith(".")}
        def xdotool(*args):
            subprocess.run(["xdotool", *map(str, args)], env=env, timeout=60)

        def new_speech(start, heard):
            return wait_for(lambda: any(heard(text) for text in speech.said()[start:]), 30)

        for actions, said, then in steps():
            before = len(speech.said())
            for action, *args in actions:
                if action == "key":
                    xdotool("key", args[0])
                elif action == "click":
                    xdotool("mousemove", "--window", window[0], args[0], args[1], "click", 1)
                elif action == "type":
                    xdotool("type", "--delay", 20, args[0])
                else:
                    # Alt held, as a player holds it: the game hears it before
                    # the letter (Orca's echo says when; a busy machine may
                    # keep the echo back), and the menu opens.
                    start = len(speech.said())
                    xdotool("keydown", "Alt_L")
                    new_speech(start, lambda text: text.startswith("left alt"))
                    start = len(speech.said())
                    xdotool("key", args[0])
                    xdotool("keyup", "Alt_L")
                    if not new_speech(start, lambda text: args[1] in text):
                        return tell(f"Alt+{args[0]} did not open the menu with {args[1]}")

            def heard():
                new = speech.said()[before:]
                at = next((i for i, text in enumerate(new) if text == said or (
                    said not in ours and text.startswith(said))), None)
                return at is not None and (then is None or then in new[at + 1:])

            if not wait_for(heard, 30):
                return tell(f"after {actions} Orca never said: {said}"
                            + (f"\nfollowed by: {then}" if then else ""))
            expected.append(said)

        # Each of the game's sentences said once: none twice, none from a
        # later picture of the same key.
        spoken = speech.said()[first:]
        for said in ours:
            if spoken.count(said) != 1:
                return tell(f"Orca said {spoken.count(said)} times: {said}")
        if not os.path.isfile(saved):
            return tell(f"the level was not saved as {saved}")
        print("Board speech: Orca said, command by command:")
        for said in expected:
            print("  " + said)
        return 0
    finally:
        for process in reversed(processes):
            process.kill()
            process.wait()
        shutil.rmtree(work, ignore_errors=True)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    for tool in ("Xvfb", "openbox", "xdotool", "dbus-run-session",
                 "dbus-update-activation-environment", "orca", "speech-dispatcher"):
        if shutil.which(tool) is None:
            return skip(f"{tool} is missing")
    if os.environ.get("TUMBLO_SPEECH_SESSION") != "1":
        # A session bus of its own, on which the accessibility bus starts.
        env = dict(os.environ, TUMBLO_SPEECH_SESSION="1")
        if not orca_alone() and subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                                               capture_output=True).returncode == 0:
            return skip("Orca runs already for this user, and no process namespace can be had")
        return subprocess.run(["dbus-run-session", "--", sys.executable, __file__,
                               os.path.abspath(sys.argv[1])], env=env).returncode
    return run_in_session(sys.argv[1])


if __name__ == "__main__":
    sys.exit(main())
