#!/usr/bin/env python3
"""Memory benchmark: resident memory of the app after visiting every screen.

Starts the app of a bench build once as a returning learner (fresh home, settings and data
folders) with PERMIT_SCREEN_TOUR set: after its first frame it opens every screen in turn, prints
its resident memory after each, then the peak and the current resident memory, and quits. The
tour runs twice: without the web feedback form ("noweb") and with it ("1"), which loads the web
engine into the process.

usage: bench/memory_tour.py BUILD_DIR     (the display: DISPLAY, or QT_QPA_PLATFORM=offscreen)
"""
import os
import subprocess
import sys
import tempfile

from startup import fresh_env


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    app = os.path.join(build, "bin", "permit-study")
    with tempfile.TemporaryDirectory() as work:
        for mode in ("noweb", "1"):
            env = fresh_env(os.path.join(work, "home"), True)
            del env["PERMIT_QUIT_AFTER_FIRST_FRAME"]
            env["PERMIT_SCREEN_TOUR"] = mode
            out = subprocess.run([app], env=env, capture_output=True, text=True, timeout=300)
            lines = [line for line in (out.stdout + out.stderr).splitlines()
                     if line.startswith("tour:")]
            if out.returncode != 0 or not lines or "peak" not in lines[-1]:
                sys.exit(f"the tour failed ({out.returncode}):\n{out.stderr}")
            print(f"PERMIT_SCREEN_TOUR={mode}")
            print("\n".join("  " + line for line in lines))


if __name__ == "__main__":
    main()
