"""What a screen reader speaks as a person uses the real app by keyboard alone.

Orca runs with its speech logged, the app is driven with X key presses, and after each
step the test waits for the lines Orca speaks. Run inside its own session bus and X display:

    tests/support/with-x-server.sh dbus-run-session -- /usr/bin/python3 SpeechTest.py path/to/muse
"""

import fcntl
import os
import re
import subprocess
import sys
import tempfile
import threading
import tty

from ScreenReaderTest import Failure, wait_for

# Orca's start-up takes long on a small machine; a step, once it runs, a few seconds.
START_TIMEOUT = 180
STEP_TIMEOUT = 20
# How long Orca may take to echo a key it hears.
ECHO_TIMEOUT = 5
# How long a Tab's focus may take to be spoken before the next Tab is tried.
TAB_TIMEOUT = 10
# Tab presses tried to reach a control before giving up: more than the screen has.
MOST_TABS = 40

# A character as the copy's lines read as sentences; French sets a no-break space before a colon.
CHARACTER = r"\S+\. Alignment: .+\. Goal: .+\. How: .+\. Particularity: .+"
PERSONNAGE = r"\S+\. Alignement\u00a0: .+\. Objectif\u00a0: .+\. Moyen\u00a0: .+\. Particularité\u00a0: .+"


class Orca:
    """Orca with its debug log written line by line to a terminal this test reads."""

    def __init__(self, home):
        # Python buffers a log file but not a terminal: every line comes as it is written.
        # The slave end stays open here too: with none open, reading the master fails.
        self.master, self.slave = os.openpty()
        tty.setraw(self.slave)
        self.lines = []
        self.lock = threading.Lock()
        threading.Thread(target=self.read, daemon=True).start()
        self.process = subprocess.Popen(
            ["orca", "--user-prefs", os.path.join(home, "orca"), "--debug-file", os.ttyname(self.slave)],
            env=dict(os.environ, HOME=home), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            if not chunk:
                return
            pending += chunk
            *complete, pending = pending.split(b"\n")
            with self.lock:
                self.lines.extend(line.decode("utf-8", "replace").rstrip("\r") for line in complete)

    def mark(self):
        with self.lock:
            return len(self.lines)

    def spoken(self, since=0):
        """The texts Orca has spoken since mark `since`."""
        with self.lock:
            lines = self.lines[since:]
        # A line is SPEECH OUTPUT: 'text', then the voice's settings in braces.
        spoken = re.compile(r"SPEECH OUTPUT: '(.*)' ?(\{.*\})?$")
        return [found.group(1) for found in map(spoken.search, lines) if found]

    def effect(self, name, since):
        """A probe of what Orca has spoken of what the key `name`, pressed at mark `since`, did.
        Orca hears of a key before the app does, so that comes after its echo of the key, once
        the echo is there. A key that Orca was too busy to answer for in time goes to the app
        unheard, with no echo: then it is all that was spoken since."""
        echo = name.lower() + " "
        try:
            wait_for(f"Orca to echo {name}", lambda: echo in self.spoken(since), ECHO_TIMEOUT)
        except Failure:
            pass

        def probe():
            spoken = self.spoken(since)
            if echo in spoken:
                spoken = spoken[spoken.index(echo) + 1:]
            return [text for text in spoken if text != echo]
        return probe

    def save(self, path):
        with self.lock, open(path, "w", encoding="utf-8") as log:
            log.write("\n".join(self.lines))

    def hear(self, pattern, since, timeout=STEP_TIMEOUT, key=None):
        """The first text spoken since `since`, of what `key` did if given, that matches
        `pattern` whole."""
        compiled = re.compile(pattern)
        heard = self.effect(key, since) if key else lambda: self.spoken(since)
        try:
            return wait_for(f"Orca to speak /{pattern}/", lambda: next(
                (text for text in heard() if compiled.fullmatch(text)), None), timeout)
        except Failure as failure:
            if self.process.poll() is not None:
                raise Failure(f"{failure}: Orca quit with {self.process.returncode}") from None
            raise Failure(f"{failure}; it spoke {self.spoken(since)}") from None

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


def press(orca, name):
    """Presses the key `name`, and returns the mark after which Orca speaks what it did."""
    since = orca.mark()
    key(name)
    return since


def focus(orca, control):
    """Tabs until Orca speaks `control` (a pattern) as the focused one."""
    compiled = re.compile(control)
    heard = []
    for _ in range(MOST_TABS):
        since = press(orca, "Tab")
        try:
            spoken = wait_for("Orca to speak the control Tab reached",
                              orca.effect("Tab", since), TAB_TIMEOUT)
        except Failure:  # a focus Orca missed: the next Tab is heard
            continue
        if compiled.fullmatch(spoken[0]):
            return
        heard.append(spoken[0])
    raise Failure(f"Tab never reached /{control}/; Orca spoke {heard}")


# Each step: what it does, the control it focuses by Tab (a pattern of what Orca says of it),
# the key it then presses, and a pattern of a line Orca must speak after that key.
STEPS = [
    ("enter the Magic item tab", r"Magic item page tab\.", "space", r"Magic item page tab\."),
    ("enter the Place tab", r"Place page tab\.", "space", r"Place page tab\."),
    ("generate a place", r"Generate push button\.", "space", r"notification Place to visit: .+\."),
    ("enter the Magic item tab", r"Magic item page tab\.", "space", r"Magic item page tab\."),
    ("generate a magic item", r"Generate push button\.", "space", r"notification Magic item: .+\."),
    ("enter the Character tab", r"Character page tab\.", "space", r"Character page tab\."),
    ("generate a character", r"Generate push button\.", "space", rf"notification {CHARACTER}\."),
    ("go back", r"Previous result push button\.", "space", rf"notification {CHARACTER}\."),
    ("go forward", r"Next result push button\.", "space", rf"notification {CHARACTER}\."),
    ("copy", r"Copy the result push button\.", "space", r"notification Copied\."),
    ("redraw the goal", r"Goal: .+ push button\.", "space", r"notification Goal: .+\."),
    ("keep the character", r"Keep push button\.", "space", r"notification Result kept\."),
    ("choose the red theme", r"Red theme\.", "space", r"selected"),
    ("switch to French", r"Language: English\. Switch to French push button\.", "space",
     "notification Langue\u00a0: français\\. Passer en anglais\\."),
    ("generate a character in French", r"Générer push button\.", "space",
     rf"notification {PERSONNAGE}\."),
    ("copy in French", r"Copier le résultat push button\.", "space", r"notification Copié\."),
    ("redraw the goal in French", "Objectif\u00a0: .+ push button\\.", "space",
     "notification Objectif\u00a0: .+\\."),
    ("switch to English", "Langue\u00a0: français\\. Passer en anglais push button\\.", "space",
     r"notification Language: English\. Switch to French\."),
]


def run(app_path, home):
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    orca = Orca(home)
    app = None
    try:
        try:
            orca.hear(r"Screen reader on\.", 0, START_TIMEOUT)
        except Failure as failure:
            running = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                                     capture_output=True, text=True).stdout.split()
            others = [pid for pid in running if pid != str(orca.process.pid)]
            if others:  # Orca then stops short of starting, without quitting
                raise Failure(f"{failure}: other Orca processes of this user run: {others}")
            raise
        since = orca.mark()
        # Its kept results go to the test's folder, never the user's.
        app = subprocess.Popen([app_path], env=dict(
            os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
            XDG_DATA_HOME=home))
        # Without a window manager, the window is given the keyboard by hand.
        window = subprocess.run(["xdotool", "search", "--sync", "--name", "^Muse$"],
                                capture_output=True, text=True, check=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
        orca.hear(r"Muse frame\.", since, START_TIMEOUT)
        said = {}
        for what, control, key_name, expected in STEPS:
            focus(orca, control)
            since = press(orca, key_name)
            said[what] = orca.hear(expected, since, key=key_name)
            print(f"{what}: {said[what]}")
        if said["go back"] == said["generate a character"]:
            raise Failure("going back spoke the result generated last")
        if said["go forward"] != said["generate a character"]:
            raise Failure("going forward did not speak the result generated last")
        if app.poll() is not None:
            raise Failure(f"the app ended with {app.returncode}")
    except Failure:
        log = os.path.abspath("SpeechTest-orca.log")
        orca.save(log)
        print("Orca's log:", log)
        raise
    finally:
        if app is not None:
            app.terminate()
            app.wait(10)
        orca.stop()
        launcher.terminate()
        launcher.wait(10)


def main():
    try:
        # Orca will not start while another of the same user runs: runs of this test take turns.
        turn = os.path.join(tempfile.gettempdir(), f"muse-speech-{os.getuid()}.lock")
        with open(turn, "w") as lock, tempfile.TemporaryDirectory() as home:
            wait_for("the other run of this test to end",
                     lambda: fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB) or True,
                     START_TIMEOUT)
            run(sys.argv[1], home)
        print("Orca spoke every change")
        return 0
    except Failure as failure:
        print("FAIL:", failure)
        return 1


if __name__ == "__main__":
    sys.exit(main())
