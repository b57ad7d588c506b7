#!/usr/bin/env python3
"""Per-screen benchmark: a learner's taps on the main menu, timed to the frames on the screen.

For every main-menu row on the window (the feedback form aside) and each bank (the real one, and
20,000 generated questions with a progress row each), N fresh processes of the app, each started
as a returning learner (the main menu) with fresh home, settings and data folders. Once the app
has drawn its first frame and rested, bench_frame_watch taps the row: a real press and release
through the X server's input queue (XTEST), which the app gets as it gets a mouse's. It times the
frames of the app's window as the X server takes them in (DAMAGE) and reads each back (pixels),
until the window has been still for 400 ms. That is the cold opening; an edge swipe then goes
back, and the same tap opens the screen twice more, warm.

Reported per row and bank, as the median and the range over the runs, in ms from the release:
  first frame   the slide's first frame: the first frame that changed the window outside the
                tapped card (the new screen slides in, the menu moves aside)
  whole         the first frame in which the part of the new screen on the window is what it
                shows at rest (its rows, its texts): "=" when that is the slide's first frame
  longest gap   the longest interval between frames from the first frame to the last (the
                slide and whatever the screen paints after it)

Then page turns: the practice pager opened, T drags across it (20 finger moves of 14 px 8 ms
apart, then the release), each a turn, and the frames of each turn from the first frame that
followed the finger to the last frame of the settle: the longest interval between them, and the
interval before the last frame.

usage: DISPLAY=:N bench/first_push.py BUILD_DIR [N] [T]
The display's screen must hold the 390x844 window whole: Xvfb :N -screen 0 1280x1024x24.
"""
import os
import queue
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

SKIPPED_ROWS = {"feedback_title"}  # a web page presented over the menu, not a push
NAMES = {
    "practice": "practice",
    "traffic_signs_title": "sign categories",
    "exam_title": "exam dashboard",
    "question_bank_title": "question bank",
    "exam_planner_title": "planner",
    "wrong_answered_quiz_title": "quiz",
    "favourites_title": "favourites",
    "setting_title": "settings",
}


def load_average():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


class App:
    """One process of the app, started as a returning learner of `state` (its name and id) with
    its landmarks printed."""

    def __init__(self, executable, home, state):
        shutil.rmtree(home, ignore_errors=True)
        for sub in ("config/permit-study", "data", "cache", "run"):
            os.makedirs(os.path.join(home, sub))
        os.chmod(os.path.join(home, "run"), 0o700)
        with open(os.path.join(home, "config/permit-study/permit-study.conf"), "w") as f:
            f.write("[General]\nlanguage_selected=en\nlanguage_selected_flag=true\n"
                    f"state_selected={state[0]}\nstate_selected_index={state[1]}\n")
        self.env = dict(os.environ)
        self.env.update(HOME=home, XDG_CONFIG_HOME=home + "/config",
                        XDG_DATA_HOME=home + "/data", XDG_CACHE_HOME=home + "/cache",
                        XDG_RUNTIME_DIR=home + "/run", PERMIT_LANDMARKS="1",
                        QT_LOGGING_RULES="qt.multimedia*=false")
        self.executable = executable
        self.process = None
        self.landmarks = {}

    def start(self):
        self.process = subprocess.Popen([self.executable], env=self.env, stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT)
        lines = queue.Queue()

        def read():
            for line in self.process.stdout:
                lines.put(line.decode(errors="replace"))
        threading.Thread(target=read, daemon=True).start()
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            try:
                line = lines.get(timeout=0.3)
            except queue.Empty:
                if "window" in self.landmarks:
                    break
                continue
            if line.startswith("landmark "):
                name, *numbers = line.split()[1:]
                self.landmarks[name] = [int(n) for n in numbers]
        if "window" not in self.landmarks:
            self.stop()
            sys.exit("the app printed no landmarks: is it a bench build (PERMIT_BENCH=ON)?")
        time.sleep(1.0)  # the work that waits for the first frame

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def watch(build, args):
    """Runs bench_frame_watch, returning what it printed as a dict of lists of numbers."""
    done = subprocess.run([os.path.join(build, "bench", "bench_frame_watch")] + args,
                          capture_output=True, text=True, timeout=60)
    if done.returncode != 0:
        sys.exit(f"bench_frame_watch {' '.join(args)} failed:\n{done.stdout}{done.stderr}")
    result = {}
    for line in done.stdout.splitlines():
        key, *values = line.split()
        result[key] = [float(v) for v in values if v != "none"]
    return result


def tap(build, app, row):
    x, y, w, h = app.landmarks[row]
    # Still for a second: rows that a list lays out late still count.
    return watch(build, ["tap", str(app.process.pid), str(x + w // 2), str(y + h // 2),
                         "--card", f"{x},{y},{w},{h}", "--quiet", "1000"])


def swipe_back(build, app):
    width, height = app.landmarks["window"]
    watch(build, ["drag", str(app.process.pid), "2", str(height // 2), str(width * 9 // 10),
                  str(height // 2), "--steps", "12", "--step-ms", "10", "--quiet", "300"])


def bank_folder(build, work, size):
    """The app's folder for a bank: the built one, or a copy of it with a generated bank."""
    built = os.path.join(build, "bin")
    if size == 0:
        return built
    folder = os.path.join(work, f"bank{size}")
    os.makedirs(folder)
    for name in os.listdir(built):
        if name == "rok_exam.db":
            continue
        source = os.path.join(built, name)
        if name == "permit-study":
            # The resources are looked up beside the executable itself, so it is a copy.
            try:
                os.link(source, os.path.join(folder, name))
            except OSError:
                shutil.copy2(source, os.path.join(folder, name))
        else:
            os.symlink(os.path.abspath(source), os.path.join(folder, name))
    return folder


def prepared_app(build, executable, folder, work):
    """A fresh app for the bank in `folder`, a progress row stored for each of its questions."""
    # A state of the bank: the generated banks have three states of their own.
    state = ("CALIFORNIA", 5) if folder == os.path.join(build, "bin") else ("STATE 3", 3)
    app = App(executable, os.path.join(work, "home"), state)
    subprocess.run([os.path.join(build, "bench", "bench_make_bank"), "0", folder], env=app.env,
                   check=True, capture_output=True)
    app.start()
    return app


def summary(values):
    if not values:
        return "-"
    return f"{statistics.median(values):.1f} ({min(values):.1f}-{max(values):.1f})"


def openings(build, executable, folder, work, runs):
    probe = prepared_app(build, executable, folder, work)
    probe.stop()
    rows = [r for r in probe.landmarks if r != "window" and r not in SKIPPED_ROWS]
    results = {}
    for _ in range(runs):
        for row in rows:
            app = prepared_app(build, executable, folder, work)
            try:
                opened = [tap(build, app, row)]
                for _ in range(2):
                    swipe_back(build, app)
                    opened.append(tap(build, app, row))
            finally:
                app.stop()
            for kind, result in zip(("cold", "warm", "warm"), opened):
                entry = results.setdefault((row, kind), {"first": [], "whole": [], "at_first": 0,
                                                         "gap": [], "n": 0})
                entry["first"] += result["first_frame"]
                entry["whole"] += result["whole"]
                entry["at_first"] += int(result["whole_first"][0])
                entry["gap"] += result["gaps_longest"]
                entry["n"] += 1
    print(f"{'screen':<16} {'opening':<8} {'first frame':<20} {'whole':<20} "
          f"{'whole at first':<15} longest gap")
    for row in rows:
        for kind in ("cold", "warm"):
            e = results.get((row, kind))
            if e:
                print(f"{NAMES.get(row, row):<16} {kind:<8} {summary(e['first']):<20} "
                      f"{summary(e['whole']):<20} {str(e['at_first']) + '/' + str(e['n']):<15} "
                      f"{summary(e['gap'])}")


def page_turns(build, executable, folder, work, turns):
    app = prepared_app(build, executable, folder, work)
    longest, last, over = [], [], 0
    try:
        tap(build, app, "practice")
        width, height = app.landmarks["window"]
        for _ in range(turns):
            turn = watch(build, ["drag", str(app.process.pid), str(width * 85 // 100),
                                 str(height // 2), str(width * 85 // 100 - 280), str(height // 2),
                                 "--steps", "20", "--step-ms", "8", "--quiet", "300"])
            longest += turn["gaps_longest"]
            last += turn["last_gap"]
            over += int(turn["gaps_over_16_7"][0])
    finally:
        app.stop()
    print(f"page turns: {turns}; longest interval between frames in a turn {summary(longest)}; "
          f"before the last frame {summary(last)}; intervals over 16.7 ms: {over}")


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    turns = int(sys.argv[3]) if len(sys.argv) > 3 else 10
    if not os.environ.get("DISPLAY"):
        sys.exit("needs DISPLAY: an X server with DAMAGE and XTEST (Xvfb)")
    print(f"load average before: {load_average()}")
    with tempfile.TemporaryDirectory() as work:
        for size, label in ((0, "real bank"), (20000, "20,000 questions")):
            folder = bank_folder(build, work, size)
            if size:
                subprocess.run([os.path.join(build, "bench", "bench_make_bank"), str(size),
                                folder], check=True, capture_output=True,
                               env=dict(os.environ, XDG_DATA_HOME=os.path.join(work, "unused")))
            executable = os.path.join(folder, "permit-study")
            print(f"\n{label}: release to frames on the screen, ms, median (min-max) over {runs} "
                  "processes (warm: two openings in each)")
            openings(build, executable, folder, work, runs)
            page_turns(build, executable, folder, work, turns)
            print(f"load average: {load_average()}")
    print(f"\nload average after: {load_average()}")


if __name__ == "__main__":
    main()
