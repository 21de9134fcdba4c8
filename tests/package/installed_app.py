#!/usr/bin/python3
"""Runs an installed app in a virtual X server on the screens of a desktop and of a phone,
checks where its window lands, writes each settled frame as a PNG, and checks that every
QML module the app imports comes from a package its own package depends on, and that every
QML module package it lists is imported once a mouse has passed over the window: shlibdeps
finds the libraries, not the QML modules. Then runs it on a phone's screen in a headless
Wayland compositor, as a phone's shell would show it, and checks from the compositor's
screenshot that it fills the screen, and that it writes no debug line unless asked.

    installed_app.py PACKAGE PROGRAM FRAMES_DIR [--launcher EMULATOR] [--cases NAME,...]
"""

import argparse
import json
import os
import re
import shutil
import tempfile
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
# name: (screen width and height in device-independent pixels, the output's scale). A phone's
# shell on Wayland gives the screen's scale with the output.
WAYLAND_CASES = {
    "wayland-phone": (360, 720, 2),
}
# A mouse passes over the settled window in steps shorter than a control's 48 px, so that
# it rests on each card button: what the screen makes only on a first hover (their tips) is
# made, and imports nothing the first frame did not.
MOUSE_STEP = 40
READY_LINE = b"Banner showed !"
# The core's debug lines, which the X runs turn on to see the start; a release build keeps them
# to itself otherwise.
DEBUG_RULES = "muse.debug=true"
DEBUG_LINE = re.compile(rb"^muse: ", re.M)
# On the phone's screen the app shows itself full screen: at most this share of the screen may
# still show the desktop as it was before the app started.
UNCOVERED_SHARE = 0.02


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


class WaylandScreen:
    """A headless weston of its own, drawing on the CPU with its desktop shell, whose debug
    protocol lets weston-screenshooter read the screen, for the length of a with block."""

    def __init__(self, width, height, scale):
        self.width, self.height, self.scale = width, height, scale

    def __enter__(self):
        self.runtime = tempfile.mkdtemp(prefix="muse-wayland-")
        socket = "muse-test"
        self.environment = {**os.environ, "XDG_RUNTIME_DIR": self.runtime,
                            "WAYLAND_DISPLAY": socket}
        self.environment.pop("DISPLAY", None)
        self.server = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--use-pixman", f"--width={self.width}",
             f"--height={self.height}", f"--scale={self.scale}", f"--socket={socket}",
             "--no-config", "--debug", "--idle-time=0"],
            env=self.environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 30
        while not os.path.exists(os.path.join(self.runtime, socket)):
            if self.server.poll() is not None or time.monotonic() > deadline:
                fail("weston did not start")
            time.sleep(0.1)
        return self

    def __exit__(self, *_):
        self.server.terminate()
        self.server.wait()
        shutil.rmtree(self.runtime, ignore_errors=True)

    def grab(self):
        """The whole output as binary PPM, eight bits a sample."""
        with tempfile.TemporaryDirectory() as folder:
            subprocess.run(["weston-screenshooter"], cwd=folder, env=self.environment,
                           check=True, capture_output=True)
            [png] = os.listdir(folder)
            with open(os.path.join(folder, png), "rb") as picture:
                return subprocess.run(["pngtopnm"], stdin=picture, capture_output=True,
                                      check=True).stdout


def ppm_pixels(ppm):
    match = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)
    return (int(match.group(1)), int(match.group(2))), ppm[match.end():]


def ppm_colours(ppm):
    pixels = ppm_pixels(ppm)[1]
    return len({pixels[i:i + 3] for i in range(0, len(pixels), 3 * 7)})


def unchanged_share(before, after):
    """The share of the pixels, one in seven, that `after` shows as `before` did."""
    old, new = ppm_pixels(before)[1], ppm_pixels(after)[1]
    samples = range(0, min(len(old), len(new)), 3 * 7)
    return sum(old[i:i + 3] == new[i:i + 3] for i in samples) / len(samples)


def stable_grab(screen, timeout, least_colours=1, running=None):
    """The screen once two grabs half a second apart agree, or None by the deadline."""
    deadline = time.monotonic() + timeout
    previous = None
    while time.monotonic() < deadline:
        if running is not None and running.poll() is not None:
            return None
        time.sleep(0.5)
        frame = screen.grab()
        if frame == previous and ppm_colours(frame) > least_colours:
            return frame
        previous = frame
    return None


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
    frame = stable_grab(screen, deadline - time.monotonic(), least_colours=50)
    if frame is None:
        fail("the app's screen did not settle to a drawn frame")
    return frame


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
                                             "QT_QPA_PLATFORM": "xcb", "QML_IMPORT_TRACE": "1",
                                             "QT_LOGGING_RULES": DEBUG_RULES},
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


def run_wayland_case(name, arguments):
    width, height, scale = WAYLAND_CASES[name]
    with WaylandScreen(width, height, scale) as screen:
        desktop = stable_grab(screen, 30)
        if desktop is None:
            fail(f"{name}: the compositor showed no steady desktop")
        launcher = arguments.launcher and os.path.realpath(arguments.launcher)
        command = ([launcher] if launcher else []) + [arguments.program]
        # Qt 6.4's text input crashes on a compositor with no keyboard, as a headless one is.
        environment = {**screen.environment, "QT_QPA_PLATFORM": "wayland", "QT_IM_MODULE": "none"}
        environment.pop("QT_LOGGING_RULES", None)
        app = subprocess.Popen(command, env=environment, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT)
        output = Output(app.stdout)
        try:
            frame = None
            deadline = time.monotonic() + arguments.timeout
            # Until it covers the screen: a shell may show a window first, then full screen.
            while time.monotonic() < deadline and app.poll() is None:
                frame = stable_grab(screen, deadline - time.monotonic(), 50, app) or frame
                if frame is not None and unchanged_share(desktop, frame) <= UNCOVERED_SHARE:
                    break
        finally:
            app.terminate()
            app.wait()
        text = output.whole()
    if frame is None:
        fail(f"{name}: the app drew no steady frame on Wayland:\n{text}")
    share = unchanged_share(desktop, frame)
    if share > UNCOVERED_SHARE:
        fail(f"{name}: the app leaves {share:.0%} of the screen as the desktop was: it is not "
             f"full screen")
    if DEBUG_LINE.search(text.encode()):
        fail(f"{name}: the app writes debug lines nobody asked for:\n{text}")
    (pixel_width, pixel_height), _ = ppm_pixels(frame)
    png = os.path.join(arguments.frames, f"{name}.png")
    with open(png, "wb") as out:
        subprocess.run(["pnmtopng"], input=frame, stdout=out, check=True)
    print(f"installed app: {name}: full screen on a {pixel_width}x{pixel_height} output at "
          f"scale {scale}, frame {png}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("package")
    parser.add_argument("program")
    parser.add_argument("frames")
    parser.add_argument("--launcher", help="emulator to start a foreign program through")
    parser.add_argument("--cases", default=",".join([*CASES, *WAYLAND_CASES]))
    parser.add_argument("--timeout", type=float, default=60)
    arguments = parser.parse_args()
    os.makedirs(arguments.frames, exist_ok=True)
    cases = arguments.cases.split(",")
    imported = set()
    for name in cases:
        if name in WAYLAND_CASES:
            run_wayland_case(name, arguments)
        else:
            imported.update(run_case(name, arguments))
    if any(name in CASES for name in cases):
        check_dependencies(arguments.package, sorted(imported))


if __name__ == "__main__":
    main()
