#!/usr/bin/env python3
"""Plays every level of every mode on every map with the game's own bot,
headless, in parallel, and tells which levels were won.

Each run is `ravelin --headless --fixed-dt 0.02 --seed S --mission MODE:LEVEL@MAP
--autoplay` on a store of its own: a new player's, or a campaign store that
owns the weapons a player has bought by the later levels. It prints the wins
per mode and map, every level never won with the last line it ended on, and
how many runs ran out of time.

  scripts/sweep-levels.py                      # everything, seeds 1-3, both stores
  scripts/sweep-levels.py --levels 1 --seeds 1 --store new --require-all   # what CI runs
"""

import argparse
import collections
import concurrent.futures
import json
import os
import sqlite3
import subprocess
import sys
import tempfile

MODES = ["sniper", "assault", "tdm", "galting", "companion", "teamsup"]
TEAM_MODES = {"tdm", "teamsup"}
# What a player owns by the later levels: a rifle and a heavy weapon bought
# with gold, and two assault rifles. Ownership keys are the display names.
CAMPAIGN_WEAPONS = ["Blaser R93", "Barrett M82", "M-134", "Negev", "AK-47", "M4"]


def parse_list(text, last):
    """'1-3,7' -> [1, 2, 3, 7]; 'all' -> 1..last."""
    if text == "all":
        return list(range(1, last + 1))
    out = []
    for part in text.split(","):
        if "-" in part:
            a, b = part.split("-", 1)
            out.extend(range(int(a), int(b) + 1))
        elif part:
            out.append(int(part))
    return out


def make_store(path, binary, store):
    # The game makes the store; a campaign store then gets its weapons in
    # the store's own table (key, kind 0 = integer, value).
    subprocess.run([binary, "--prefs", path, "--dump-prefs"], stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, check=False)
    if store != "campaign":
        return
    with sqlite3.connect(path) as db:
        db.executemany("INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?, 0, 1)",
                       [(w,) for w in CAMPAIGN_WEAPONS])


def play(binary, store, mode, level, map_index, seed, timeout):
    with tempfile.TemporaryDirectory(prefix="ravelin-sweep-") as folder:
        path = os.path.join(folder, "store.db")
        make_store(path, binary, store)
        mission = f"{mode}:{'' if mode in TEAM_MODES else level}@{map_index}"
        command = [binary, "--headless", "--prefs", path, "--seed", str(seed), "--fixed-dt", "0.02",
                   "--mission", mission, "--autoplay"]
        try:
            done = subprocess.run(command, capture_output=True, text=True, timeout=timeout)
        except subprocess.TimeoutExpired:
            return {"outcome": "hung", "mission": mission}
        for line in reversed(done.stdout.splitlines()):
            if line.startswith("{") and '"outcome"' in line:
                try:
                    return json.loads(line)
                except json.JSONDecodeError:
                    break
        return {"outcome": "error", "mission": mission, "exit": done.returncode,
                "stderr": done.stderr.strip().splitlines()[-1:]}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", default=os.path.join(here, "..", "build", "release", "app", "ravelin"))
    parser.add_argument("--modes", default=",".join(MODES))
    parser.add_argument("--maps", default="0-2")
    parser.add_argument("--levels", default="all", help="'all', or a list such as 1-5,9")
    parser.add_argument("--seeds", default="1-3")
    parser.add_argument("--store", choices=["new", "campaign", "both"], default="both")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--timeout", type=float, default=600.0, help="real seconds a run may take")
    parser.add_argument("--require-all", action="store_true",
                        help="exit 1 unless every level is won at least once and no run times out")
    args = parser.parse_args()

    binary = os.path.abspath(args.binary)
    if not os.access(binary, os.X_OK):
        sys.exit(f"sweep-levels: no game at {binary}; build it first (cmake --build --preset release)")
    modes = [m for m in args.modes.split(",") if m]
    for m in modes:
        if m not in MODES:
            sys.exit(f"sweep-levels: unknown mode '{m}'; the modes are {', '.join(MODES)}")
    stores = ["new", "campaign"] if args.store == "both" else [args.store]
    maps = [m - 1 for m in parse_list("all", 3)] if args.maps == "all" else parse_list(args.maps, 3)
    runs = []
    for mode in modes:
        # A team match has no levels: one run a map and seed.
        levels = [1] if mode in TEAM_MODES else parse_list(args.levels, 24)
        for map_index in maps:
            for level in levels:
                for seed in parse_list(args.seeds, 3):
                    for store in stores:
                        runs.append((store, mode, level, map_index, seed))
    results = collections.defaultdict(list)
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = {pool.submit(play, binary, *run, args.timeout): run for run in runs}
        for future in concurrent.futures.as_completed(futures):
            store, mode, level, map_index, seed = futures[future]
            results[(mode, map_index, level)].append((seed, store, future.result()))

    print(f"wins per mode and map ({len(runs)} runs; a level counts once won on any seed and store)")
    print("mode        " + "".join(f"map {m:<6}" for m in maps))
    never, timeouts = [], []
    for mode in modes:
        row = f"{mode:<12}"
        for map_index in maps:
            levels = sorted(level for (m, mi, level) in results if m == mode and mi == map_index)
            won = 0
            for level in levels:
                played = sorted(results[(mode, map_index, level)], key=lambda r: (r[0], r[1]))
                timeouts += [(mode, level, map_index, r) for r in played if r[2].get("outcome") in ("timeout", "hung")]
                if any(r[2].get("outcome") == "completed" for r in played):
                    won += 1
                else:
                    never.append((mode, level, map_index, played[-1]))
            row += f"{won:>3}/{len(levels):<6}"
        print(row)
    # How close to the edge each mode is: a level won on one seed in three
    # is won, but only just.
    print("runs won per mode and map")
    print("mode        " + "".join(f"map {m:<6}" for m in maps))
    for mode in modes:
        row = f"{mode:<12}"
        for map_index in maps:
            played = [r for (m, mi, _), rs in results.items() if m == mode and mi == map_index for r in rs]
            won = sum(1 for r in played if r[2].get("outcome") == "completed")
            row += f"{won:>3}/{len(played):<6}"
        print(row)
    print(f"runs out of time: {len(timeouts)}")
    for mode, level, map_index, (seed, store, last) in timeouts:
        print(f"  {mode}:{level}@{map_index} (seed {seed}, {store} store) {json.dumps(last)}")
    if never:
        print("never won:")
        for mode, level, map_index, (seed, store, last) in never:
            print(f"  {mode}:{level}@{map_index} (last: seed {seed}, {store} store) {json.dumps(last)}")
    if args.require_all and (never or timeouts):
        sys.exit(1)


if __name__ == "__main__":
    main()
