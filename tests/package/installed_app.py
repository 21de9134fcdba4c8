#!/usr/bin/python3
"""Runs an installed app in a virtual X server on the screens of a desktop and of a phone,
checks where its window lands, writes each settled frame as a PNG, and checks that every
QML module the app imports comes from a package its own package depends on, and that every
QML module package it lists is imported once a mouse has passed over the window: shlibdeps
finds the libraries, not the QML modules.

    installed_app.py PACKAGE PROGRAM FRAMES_DIR [--launcher EMULATOR] [--cases NAME,...]
"""

import argparse
import json
import os
import re
import threading
import subprocess
import sys
import time

# name: (screen width, height, X resource Xft.dpi, expected window size or None for the
# whole screen). A phone shell sets its scale; Xft.dpi is how an X session says it.
CASES = {
    "desktop": (1280, 800, 96, (800, 360)),
    "phone-portrait": (720, 1440, 192, None),
    "phone-landscape": (1440, 720, 192, None),
}
# A mouse passes over the settled window in steps shorter than a control's 48 px, so that
# it rests on each card button: what the screen makes only on a first hover (their tips) is
# made, and imports nothing the first frame did not.
MOUSE_STEP = 40
READY_LINE = b"Banner showed !"


def fail(message):
    print(f"installed app: {message}", file=sys.stderr)
    sys.exit(1)


class VirtualScreen:
    """An Xvfb server of its own display number, for the length of a with block."""

    def __init__(self, width, height, dpi):
        self.width, self.height, self.dpi = width, height, dpi

    def __enter__(self):
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-noreset",
             "-screen", "0", f"{self.width}x{self.height}x24"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as display_number:
            self.display = ":" + display_number.readline().strip()
        if self.display == ":":
            fail("Xvfb did not start")
        self.run(["xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set",
                  "RESOURCE_MANAGER", f"Xft.dpi:\t{self.dpi}\n"])
        return self

    def __exit__(self, *_):
        self.server.terminate()
        self.server.wait()

    def run(self, command, **kwargs):
        return subprocess.run(command, env={**os.environ, "DISPLAY": self.display},
                              check=True, **kwargs)

    def window_geometry(self, title):
        info = self.run(["xwininfo", "-name", title], capture_output=True, text=True).stdout
        field = lambda name: int(re.search(rf"{name}:\s+(-?\d+)", info).group(1))
        return (field("Absolute upper-left X"), field("Absolute upper-left Y"),
                field("Width"), field("Height"))

    def sweep(self, geometry):
        """A mouse passing over every part of the window, row after row."""
        x, y, width, height = geometry
        moves = []
        for row in range(y + MOUSE_STEP // 2, y + height, MOUSE_STEP):
            for column in range(x + MOUSE_STEP // 2, x + width, MOUSE_STEP):
                moves += ["mousemove", str(column), str(row), "sleep", "0.005"]
        self.run(["xdotool", *moves])

    def grab(self):
        """The whole screen as binary PPM, eight bits a sample."""
        dump = self.run(["xwd", "-root", "-silent"], capture_output=True).stdout
        ppm = subprocess.run(["xwdtopnm"], input=dump, capture_output=True, check=True).stdout
        return subprocess.run(["pamdepth", "255"], input=ppm, capture_output=True,
                              check=True).stdout


def ppm_colours(ppm):
    match = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)
    pixels = ppm[match.end():]
    return len({pixels[i:i + 3] for i in range(0, len(pixels), 3 * 7)})


class Output:
    """Everything a process writes, read as it comes so that it never waits on a full pipe."""

    def __init__(self, stream):
        self.text = b""
        self.reader = threading.Thread(target=self.read, args=(stream,))
        self.reader.start()

    def read(self, stream):
        for line in stream:
            self.text += line

    def settle(self, quiet=2.0, timeout=60.0):
        """Waits until the process has written nothing for `quiet` seconds."""
        deadline = time.monotonic() + timeout
        length, since = len(self.text), time.monotonic()
        while time.monotonic() < deadline and time.monotonic() - since < quiet:
            time.sleep(0.2)
            if len(self.text) != length:
                length, since = len(self.text), time.monotonic()

    def whole(self):
        self.reader.join()
        return self.text.decode(errors="replace")


def settled_frame(screen, app, output, timeout):
    """The screen once two grabs half a second apart agree, after the app's start."""
    deadline = time.monotonic() + timeout
    while READY_LINE not in output.text:
        if app.poll() is not None or time.monotonic() > deadline:
            app.kill()
            fail(f"the app did not start its screen:\n{output.whole()}")
        time.sleep(0.2)
    previous = None
    while time.monotonic() < deadline:
        time.sleep(0.5)
        frame = screen.grab()
        if frame == previous and ppm_colours(frame) > 50:
            return frame
        previous = frame
    fail("the app's screen did not settle to a drawn frame")


def imported_modules(trace):
    """The qmldir files of the system's QML modules in the engine's import trace."""
    return sorted(set(re.findall(r'"(/[^"]+/qmldir)"', trace)))


def installed_packages():
    """Each installed package's name: (its dependency groups, the names it provides)."""
    packages = {}
    with open("/var/lib/dpkg/status") as status:
        for stanza in status.read().split("\n\n"):
            fields = dict(re.findall(r"^([\w-]+): (.*(?:\n .*)*)", stanza, re.M))
            if "install ok installed" not in fields.get("Status", ""):
                continue
            depends = ", ".join(filter(None, [fields.get("Pre-Depends"), fields.get("Depends")]))
            groups = [[re.split(r"[\s:(]", alt.strip())[0] for alt in group.split("|")]
                      for group in depends.split(",") if group.strip()]
            provides = [re.split(r"[\s(]", p.strip())[0]
                        for p in fields.get("Provides", "").split(",") if p.strip()]
            name = fields["Package"]
            known_groups, known_provides = packages.get(name, ([], []))
            packages[name] = (known_groups + groups, known_provides + provides)
    return packages


def dependency_closure(root, packages):
    providers = {}
    for name, (_, provides) in packages.items():
        for virtual in provides + [name]:
            providers.setdefault(virtual, set()).add(name)
    closure, pending = set(), [root]
    while pending:
        name = pending.pop()
        if name in closure:
            continue
        closure.add(name)
        for group in packages.get(name, ([], []))[0]:
            for alternative in group:
                pending.extend(providers.get(alternative, ()))
    return closure


def check_dependencies(package, files):
    if not files:
        fail("the app imported no QML module from the system")
    owners = {}
    listing = subprocess.run(["dpkg", "-S", *files], capture_output=True, text=True).stdout
    for line in listing.splitlines():
        names, path = line.split(": ", 1)
        for name in names.split(", "):
            owners.setdefault(name.split(":")[0], set()).add(path)
    unowned = set(files) - set().union(*owners.values())
    if unowned:
        fail(f"the app imports QML modules no package holds: {', '.join(sorted(unowned))}")
    packages = installed_packages()
    closure = dependency_closure(package, packages)
    missing = {name: paths for name, paths in owners.items() if name not in closure}
    if missing:
        fail("the app imports QML modules of packages it does not depend on: "
             + json.dumps({name: sorted(paths) for name, paths in missing.items()}, indent=1))
    listed_modules = [group[0] for group in packages[package][0]
                      if group[0].startswith("qml6-module-")]
    unused = [name for name in listed_modules if name not in owners]
    if unused:
        fail(f"{package} depends on QML modules the app never imports: {', '.join(unused)}")
    print(f"installed app: {len(files)} QML modules imported, from {len(owners)} packages, all "
          f"among what {package} depends on; the {len(listed_modules)} it lists all imported")


def run_case(name, arguments):
    width, height, dpi, window_size = CASES[name]
    with VirtualScreen(width, height, dpi) as screen:
        launcher = arguments.launcher and os.path.realpath(arguments.launcher)
        command = ([launcher] if launcher else []) + [arguments.program]
        app = subprocess.Popen(command, env={**os.environ, "DISPLAY": screen.display,
                                             "QT_QPA_PLATFORM": "xcb", "QML_IMPORT_TRACE": "1"},
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        output = Output(app.stdout)
        try:
            frame = settled_frame(screen, app, output, arguments.timeout)
            geometry = screen.window_geometry("Muse")
            screen.sweep(geometry)
            output.settle()
        finally:
            app.terminate()
            app.wait()
        modules = imported_modules(output.whole())
    expected = (0, 0, width, height) if window_size is None else geometry[:2] + window_size
    if geometry != expected:
        fail(f"{name}: the window is at {geometry}, not at {expected}")
    png = os.path.join(arguments.frames, f"{name}.png")
    with open(png, "wb") as out:
        subprocess.run(["pnmtopng"], input=frame, stdout=out, check=True)
    print(f"installed app: {name}: window {geometry[2]}x{geometry[3]} at {geometry[:2]}, "
          f"frame {png}")
    return modules


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("package")
    parser.add_argument("program")
    parser.add_argument("frames")
    parser.add_argument("--launcher", help="emulator to start a foreign program through")
    parser.add_argument("--cases", default=",".join(CASES))
    parser.add_argument("--timeout", type=float, default=60)
    arguments = parser.parse_args()
    os.makedirs(arguments.frames, exist_ok=True)
    imported = set()
    for name in arguments.cases.split(","):
        imported.update(run_case(name, arguments))
    check_dependencies(arguments.package, sorted(imported))


if __name__ == "__main__":
    main()
