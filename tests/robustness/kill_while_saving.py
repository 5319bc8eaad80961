#!/usr/bin/env python3
"""Kills the real game again and again while it wins levels and saves them, and checks after every kill that the
saved progress still reads and still holds every level that was unlocked before that run began.

    tests/robustness/kill_while_saving.py [KILLS] [--tool build/release/bin/gelatrix-tool]

The game is `gelatrix-tool drive` on the winning tapes, with one save folder kept across all the runs, on the disk
rather than in memory so that each save waits for it as a player's does."""

import argparse
import json
import random
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
PROGRESS = "so_gelatrix31.json"


def unlocked(folder):
    file = folder / PROGRESS
    if not file.exists():
        return {1}
    levels = json.loads(file.read_text()).get("levels_unlocked", [])
    return {1} | {level for level, entry in enumerate(levels, 1) if entry}


def check_scores(folder):
    file = folder / "scores.db"
    if file.exists():
        with sqlite3.connect(file) as scores:
            verdict = scores.execute("PRAGMA integrity_check").fetchone()[0]
        if verdict != "ok":
            raise AssertionError(f"the score table is damaged: {verdict}")


def main():
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("kills", type=int, nargs="?", default=200)
    options.add_argument("--tool", type=Path, default=ROOT / "build/release/bin/gelatrix-tool")
    options.add_argument("--seed", type=int, default=1)
    arguments = options.parse_args()
    chance = random.Random(arguments.seed)
    tapes = sorted((ROOT / "tests/tapes").glob("level-*-1p.tape"))

    with tempfile.TemporaryDirectory(dir=ROOT / "build") as scratch:
        folder = Path(scratch) / "saves"
        script = Path(scratch) / "script"
        mid_save = gained = 0
        for kill in range(1, arguments.kills + 1):
            before = unlocked(folder)
            # Levels not yet won come first, so that most runs have something new to save.
            chain = sorted(tapes, key=lambda tape: (int(tape.name.split("-")[1]) + 1 in before, chance.random()))
            script.write_text("".join(tape.read_text() for tape in chain))
            temporaries = set(folder.glob("*.tmp"))
            victim = subprocess.Popen(
                [arguments.tool, "drive", "--save-dir", folder, script],
                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
            time.sleep(chance.uniform(0.02, 0.6))
            if victim.poll() is not None:
                raise AssertionError(f"the game ended before it was killed: {victim.stderr.read().decode()}")
            victim.kill()
            victim.wait()

            after = unlocked(folder)
            lost = before - after
            if lost:
                raise AssertionError(f"kill {kill} lost levels {sorted(lost)}")
            damaged = list(folder.glob("*.damaged*"))
            if damaged:
                raise AssertionError(f"kill {kill} damaged {[file.name for file in damaged]}")
            check_scores(folder)
            mid_save += bool(set(folder.glob("*.tmp")) - temporaries)
            gained += len(after - before)

        left = len(list(folder.glob("*.tmp")))
        print(f"{arguments.kills} kills, {mid_save} of them while a save was being written, "
              f"{gained} levels unlocked in all, none lost; {left} temporary files left behind")
        return 1 if left > 1 else 0


if __name__ == "__main__":
    sys.exit(main())
