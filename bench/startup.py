#!/usr/bin/env python3
"""Start-up benchmark: the app against an empty 390x844 Qt Widgets window, to the frame that stays.

What is timed is what a learner sees: from exec to the first frame that reaches the screen and
stays, judged by the screen's pixels. Each run starts bench_screen_watch on the X server of DISPLAY
(one of the benchmark's own, such as xvfb-run's, with nothing else drawing on it), waits until it
watches, starts the program with fresh home, settings and data folders, and lets the watcher report
every change of the screen's pixels, with its time, until nothing has changed for a second; then it
ends the program (SIGTERM). The frame that stays is the last change: after it the pixels are those
the learner goes on seeing. (A first frame that is repainted differently later, such as a page whose
background is finished a moment after it shows, counts from the repaint.)

The app and the empty window run in pairs, N pairs, the two started alternately first; a pair's
ratio is the app's time over the empty window's. Prints, for a returning learner (main menu) and a
first launch (onboarding): the medians of exec to the frame that stays and their ratio, the median,
fastest and slowest ratio of the pairs and each pair's ratio, exec to the first pixels, how many
frames changed the screen, the peak resident memory a second after the frame that stays (VmHWM),
and the load average before and after.

usage: bench/startup.py BUILD_DIR [N]        (the display: DISPLAY, e.g. under xvfb-run)
"""
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time


def fresh_env(home, returning):
    shutil.rmtree(home, ignore_errors=True)
    for sub in ("config/permit-study", "data", "cache", "run"):
        os.makedirs(os.path.join(home, sub))
    os.chmod(os.path.join(home, "run"), 0o700)
    if returning:
        with open(os.path.join(home, "config/permit-study/permit-study.conf"), "w") as f:
            f.write("[General]\nlanguage_selected=en\nlanguage_selected_flag=true\n")
    env = dict(os.environ)
    env.update(HOME=home, XDG_CONFIG_HOME=home + "/config", XDG_DATA_HOME=home + "/data",
               XDG_CACHE_HOME=home + "/cache", XDG_RUNTIME_DIR=home + "/run",
               PERMIT_QUIT_AFTER_FIRST_FRAME="1", QT_LOGGING_RULES="qt.multimedia*=false")
    return env


def peak_memory(pid):
    """The process's peak resident memory so far, in MiB."""
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return 0.0


def run(watch, argv, env, log):
    """Exec to the first pixels and to the frame that stays (ms), the frames that changed the
    screen, and the peak resident memory (MiB) of one start."""
    env = dict(env)
    env.pop("PERMIT_QUIT_AFTER_FIRST_FRAME", None)  # it stays until it is ended
    watcher = subprocess.Popen([watch], stdout=subprocess.PIPE, text=True)
    if watcher.stdout.readline().strip() != "ready":
        sys.exit(f"{watch} does not watch the screen of DISPLAY={os.environ.get('DISPLAY')}")
    with open(log, "w") as output:
        start = time.monotonic_ns()
        program = subprocess.Popen(argv, env=env, stdout=output, stderr=subprocess.STDOUT)
        changes = []
        for line in watcher.stdout:
            words = line.split()
            if words and words[0] == "change":
                changes.append(int(words[1]))
        watcher.wait()
        alive = program.poll() is None
        memory = peak_memory(program.pid) if alive else 0.0
        program.send_signal(signal.SIGTERM)
        program.wait()
    if not alive:
        sys.exit(f"{argv[0]} ended before its frame stayed ({program.returncode}):\n"
                 + open(log).read())
    if not changes:
        sys.exit(f"{argv[0]} showed nothing on the screen:\n" + open(log).read())
    return ((changes[0] - start) / 1e6, (changes[-1] - start) / 1e6, len(changes), memory)


def load_average():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


def spread(values, digits=0):
    return f"min {min(values):.{digits}f}, max {max(values):.{digits}f}"


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    n = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    if not os.environ.get("DISPLAY"):
        sys.exit("startup.py measures the pixels an X server shows: run it with DISPLAY set, "
                 "e.g. under xvfb-run")
    print(f"load average before: {load_average()}")
    programs = {"app": os.path.join(build, "bin", "permit-study"),
                "empty": os.path.join(build, "bench", "bench_empty_window")}
    watch = os.path.join(build, "bench", "bench_screen_watch")
    with tempfile.TemporaryDirectory() as work:
        home = os.path.join(work, "home")
        log = os.path.join(work, "output")
        for label, returning in (("returning learner (main menu)", True),
                                 ("first launch (onboarding)", False)):
            def start(name):
                env = fresh_env(home, returning and name == "app")
                return run(watch, [programs[name]], env, log)

            start("empty")  # warms the caches for both
            start("app")
            runs = {"app": [], "empty": []}
            for pair in range(n):
                order = ("app", "empty") if pair % 2 == 0 else ("empty", "app")
                for name in order:
                    runs[name].append(start(name))
            first = {k: [r[0] for r in v] for k, v in runs.items()}
            stays = {k: [r[1] for r in v] for k, v in runs.items()}
            frames = {k: [r[2] for r in v] for k, v in runs.items()}
            memory = {k: statistics.median(r[3] for r in v) for k, v in runs.items()}
            t = {k: statistics.median(v) for k, v in stays.items()}
            f = {k: statistics.median(v) for k, v in first.items()}
            ratios = [a / e for a, e in zip(stays["app"], stays["empty"])]
            print(f"{label}, {n} pairs, medians:")
            print(f"  exec to the frame that stays: app {t['app']:.0f} ms, empty window"
                  f" {t['empty']:.0f} ms, ratio {t['app'] / t['empty']:.2f}"
                  f" (app {spread(stays['app'])} ms, empty window {spread(stays['empty'])} ms)")
            print(f"  ratio of each pair: median {statistics.median(ratios):.2f},"
                  f" {spread(ratios, 2)}: {' '.join(f'{r:.2f}' for r in ratios)}")
            print(f"  exec to the first pixels: app {f['app']:.0f} ms, empty window"
                  f" {f['empty']:.0f} ms")
            print(f"  frames that changed the screen: app {spread(frames['app'])},"
                  f" empty window {spread(frames['empty'])}")
            print(f"  peak resident memory: app {memory['app']:.0f} MiB, empty window"
                  f" {memory['empty']:.0f} MiB, ratio {memory['app'] / memory['empty']:.2f}")
    print(f"load average after: {load_average()}")


if __name__ == "__main__":
    main()
