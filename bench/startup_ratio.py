# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Worvane developers
"""startup_ratio.py: times the start-up probe's two programs in turn and prints their ratio.

Usage: startup_ratio.py PROBE RUNS LABEL. The plain Qt program and the game start one after
the other, RUNS times each after a few warm-up starts, so a load that comes and goes on a shared
machine falls on both alike; the medians and their ratio are printed on one line.
"""
import statistics
import subprocess
import sys
import time

WARM_UP = 5


def start(probe, mode):
    begin = time.perf_counter()
    subprocess.run([probe, mode], check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    return time.perf_counter() - begin


def main():
    probe, runs, label = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    for _ in range(WARM_UP):
        start(probe, "plain")
        start(probe, "game")
    times = {"plain": [], "game": []}
    for _ in range(runs):
        for mode in times:
            times[mode].append(start(probe, mode))
    plain = statistics.median(times["plain"])
    game = statistics.median(times["game"])
    print(f"{label}: plain Qt {plain * 1000:.1f} ms, game {game * 1000:.1f} ms "
          f"(medians of {runs} starts each, taken in turn): {game / plain:.2f}x")


if __name__ == "__main__":
    main()
