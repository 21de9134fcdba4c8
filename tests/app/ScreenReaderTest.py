"""Drives the real app from outside, as a screen reader does on Linux (AT-SPI).

Every control is found by its role and name and used through its accessible
actions only, and the results are read back from the labels' accessible names.
Run inside its own session bus and X display:

    tests/support/with-x-server.sh dbus-run-session -- /usr/bin/python3 ScreenReaderTest.py path/to/muse
"""

import os
import subprocess
import sys
import time

TIMEOUT = 20

ENGLISH = {
    "tabs": ["Character", "Magic item", "Place"],
    "panels": ["Character", "Magic item", "Place to visit"],
    "captions": ["Name", "Alignment", "Goal", "How", "Particularity"],
    # What sets a row's caption off from its text, and what pressing the row does.
    "separator": ": ",
    "redraw": "Redraw",
    "themes": ["Red theme", "Blue theme", "Green theme"],
    "flag": "Language: English. Switch to French",
    "generate": "Generate",
    "lock": "Lock goal",
    "back": "Previous result",
}
FRENCH = {
    "tabs": ["Personnage", "Objet magique", "Lieu"],
    "panels": ["Personnage", "Objet magique", "Lieu à visiter"],
    "captions": ["Nom", "Alignement", "Objectif", "Moyen", "Particularité"],
    "separator": "\u00a0: ",
    "redraw": "Tirer à nouveau",
    "themes": ["Thème rouge", "Thème bleu", "Thème vert"],
    "flag": "Langue\u00a0: français. Passer en anglais",
    "generate": "Générer",
    "lock": "Verrouiller l'objectif",
}


class Failure(Exception):
    pass


def wait_for(what, probe, timeout=TIMEOUT):
    """The first true result of probe(), tried for timeout seconds; fails naming what."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            result = probe()
        except Exception:  # the tree changes under the reader while the app works
            result = None
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.1)


class Screen:
    def __init__(self, pyatspi, app):
        self.pyatspi = pyatspi
        self.app = app

    def nodes(self, root=None):
        stack = [root or self.app]
        while stack:
            node = stack.pop()
            yield node
            stack.extend(reversed([child for child in node if child is not None]))

    def find(self, role, name):
        for node in self.nodes():
            if node.getRoleName() == role and node.name == name:
                return node
        return None

    def get(self, role, name):
        return wait_for(f"{role} '{name}'", lambda: self.find(role, name))

    def has(self, node, state):
        return node.getState().contains(state)

    def showing(self, node):
        return self.has(node, self.pyatspi.STATE_SHOWING)

    def checked(self, node):
        return self.has(node, self.pyatspi.STATE_CHECKED)

    def actions(self, node):
        try:
            actions = node.queryAction()
        except NotImplementedError:  # no action at all, as for the application
            return []
        return [actions.getName(i) for i in range(actions.nActions)]

    def act(self, node, action):
        names = self.actions(node)
        if action not in names:
            raise Failure(f"'{node.name}' offers {names}, not {action}")
        node.queryAction().doAction(names.index(action))

    def rows(self, panel_name, words):
        """The accessible names of the rows on the panel named panel_name: each a button that
        reads as its caption and text, and says that it redraws."""
        panel = self.get("panel", panel_name)
        return [node.name for node in self.nodes(panel) if node.getRoleName() == "push button"
                and node.description == words["redraw"]]


def captions(rows, words):
    return [row.split(words["separator"])[0] for row in rows]


def check_tabs(screen, words):
    for tab_name, panel_name in list(zip(words["tabs"], words["panels"]))[::-1]:
        screen.act(screen.get("page tab", tab_name), "Press")
        wait_for(f"the {panel_name} panel alone", lambda: all(
            screen.showing(screen.get("panel", each)) == (each == panel_name)
            for each in words["panels"]))
        wait_for(f"tab {tab_name} alone checked", lambda: all(
            screen.checked(screen.get("page tab", each)) == (each == tab_name)
            for each in words["tabs"]))


def check_generate(screen, words):
    panel = words["panels"][0]
    screen.act(screen.get("page tab", words["tabs"][0]), "Press")
    before = screen.rows(panel, words)
    if captions(before, words) != words["captions"]:
        raise Failure(f"character rows {before}")
    for _ in range(10):
        screen.act(screen.get("push button", words["generate"]), "Press")
        try:
            wait_for("a new character", lambda: screen.rows(panel, words) != before, timeout=2)
            break
        except Failure:
            continue
    else:
        raise Failure("ten presses of Generate never changed the character")
    print("character:", "; ".join(screen.rows(panel, words)))


def check_themes(screen, words):
    for index, theme in enumerate(words["themes"]):
        # Press for one, Toggle (what a reader offers for a radio button) for the next. The
        # chosen one says so by its state alone: its name stays.
        action = "Press" if index % 2 == 0 else "Toggle"
        node = screen.get("radio button", theme)
        screen.act(node, action)
        wait_for(f"{theme} checked", lambda: screen.checked(node))
        for other in words["themes"]:
            if other != theme and screen.checked(screen.get("radio button", other)):
                raise Failure(f"{other} still checked after {theme}")


def check_lock(screen, words):
    """The goal's lock is a button checked while it is on, and keeps the goal.

    Qt 6.4 tells a checkable button from another only by its checked state."""
    screen.act(screen.get("page tab", words["tabs"][0]), "Press")
    lock = screen.get("push button", words["lock"])
    if screen.checked(lock):
        raise Failure(f"'{words['lock']}' starts checked")
    goal = screen.rows(words["panels"][0], words)[2]
    screen.act(lock, "Press")
    wait_for(f"'{words['lock']}' checked", lambda: screen.checked(lock))
    for _ in range(3):
        screen.act(screen.get("push button", words["generate"]), "Press")
    time.sleep(0.3)
    if screen.rows(words["panels"][0], words)[2] != goal:
        raise Failure(f"the locked goal changed: {screen.rows(words['panels'][0], words)[2]}")
    screen.act(lock, "Press")
    wait_for(f"'{words['lock']}' unchecked", lambda: not screen.checked(lock))


CONTROLS = {"push button", "page tab", "radio button"}


def check_tree(screen):
    """Each action listed once, a control's first action presses it, a hidden control (the
    rows of the cards not open) has none, and only the controls on show are focusable: what
    Tab reaches."""
    pyatspi = screen.pyatspi
    for node in screen.nodes():
        role, actions = node.getRoleName(), screen.actions(node)
        if len(set(actions)) != len(actions):
            raise Failure(f"{role} '{node.name}' lists {actions}")
        if role in CONTROLS and screen.has(node, pyatspi.STATE_ENABLED) and screen.showing(node) \
                and actions[:1] != ["Press"]:
            raise Failure(f"{role} '{node.name}' lists {actions}, not Press first")
        if role in CONTROLS and not screen.showing(node) and actions:
            raise Failure(f"{role} '{node.name}' lists {actions} while hidden")
        if screen.has(node, pyatspi.STATE_FOCUSABLE) and not (role in CONTROLS and screen.showing(
                node) and screen.has(node, pyatspi.STATE_ENABLED)):
            raise Failure(f"{role} '{node.name}' claims to be focusable")


def check_disabled(screen, words):
    """The control that goes back is disabled, and does nothing, while there is nothing to go
    back to: at the start of a card, and again once back there."""
    pyatspi = screen.pyatspi
    back = screen.get("push button", words["back"])
    if screen.has(back, pyatspi.STATE_ENABLED) or screen.has(back, pyatspi.STATE_SENSITIVE) \
            or screen.actions(back):
        raise Failure(f"'{back.name}' is not disabled at the first result")
    screen.act(screen.get("push button", words["generate"]), "Press")
    wait_for(f"'{back.name}' enabled", lambda: screen.has(back, pyatspi.STATE_ENABLED))
    screen.act(back, "Press")
    wait_for(f"'{back.name}' disabled", lambda: not screen.has(back, pyatspi.STATE_ENABLED))


def check_flag(screen, words, other):
    screen.act(screen.get("push button", words["flag"]), "Press")
    screen.get("push button", other["flag"])
    for tab in other["tabs"]:
        screen.get("page tab", tab)
    rows = screen.rows(other["panels"][0], other)
    if captions(rows, other) != other["captions"]:
        raise Failure(f"rows after the flag: {rows}")


def main():
    app_path = sys.argv[1]
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    app = subprocess.Popen([app_path], env=env)
    try:
        import pyatspi

        desktop = pyatspi.Registry.getDesktop(0)
        found = wait_for("the app on the accessibility bus", lambda: next(
            (a for a in desktop if a is not None and a.name == os.path.basename(app_path)), None))
        screen = Screen(pyatspi, found)
        check_tree(screen)
        check_disabled(screen, ENGLISH)
        check_tabs(screen, ENGLISH)
        check_generate(screen, ENGLISH)
        check_themes(screen, ENGLISH)
        check_lock(screen, ENGLISH)
        check_flag(screen, ENGLISH, FRENCH)
        check_tabs(screen, FRENCH)
        check_generate(screen, FRENCH)
        check_themes(screen, FRENCH)
        check_lock(screen, FRENCH)
        check_flag(screen, FRENCH, ENGLISH)
        if app.poll() is not None:
            raise Failure(f"the app ended with {app.returncode}")
        print("every control answered its accessible action")
        return 0
    except Failure as failure:
        print("FAIL:", failure)
        return 1
    finally:
        app.terminate()
        launcher.terminate()
        app.wait(10)
        launcher.wait(10)


if __name__ == "__main__":
    sys.exit(main())
