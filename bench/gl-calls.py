#!/usr/bin/env python3
"""GL calls per frame from an apitrace dump (apitrace dump --color=never T).

Reads the dump on stdin; counts the calls of each frame (frames end at
eglSwapBuffers), and among them the uniform sets that give a program the value
it already holds, the enables and disables of what is already so, and the
framebuffer binds. Prints the medians over the last FRAMES frames as one JSON line.
"""
import json
import re
import statistics
import sys
from collections import Counter

frames_wanted = int(sys.argv[1]) if len(sys.argv) > 1 else 100
call = re.compile(r"^\d+ (gl[A-Za-z0-9]+|egl[A-Za-z0-9]+)\((.*)\)")
frames = []
current = Counter()
program = 0
held = {}
enabled = {}
for line in sys.stdin:
    if line.rstrip().endswith("// fake"):
        continue
    m = call.match(line)
    if not m:
        continue
    name, args = m.group(1), m.group(2)
    if name == "eglSwapBuffers":
        frames.append(current)
        current = Counter()
        continue
    if not name.startswith("gl"):
        continue
    current["calls"] += 1
    current[name] += 1
    if name == "glUseProgram":
        program = args
    elif name.startswith("glUniform"):
        loc, _, value = args.partition(",")
        key = (program, loc)
        current["uniformCalls"] += 1
        if held.get(key) == value:
            current["redundantUniforms"] += 1
        held[key] = value
    elif name in ("glEnable", "glDisable"):
        on = name == "glEnable"
        if enabled.get(args) == on:
            current["redundantEnables"] += 1
        enabled[args] = on
    elif name == "glBindFramebuffer":
        current["framebufferBinds"] += 1
    elif name.startswith("glDraw"):
        current["draws"] += 1
tail = frames[-frames_wanted:]
keys = sorted({k for f in tail for k in f})
out = {k: statistics.median([f[k] for f in tail]) for k in keys}
out["frames"] = len(tail)
print(json.dumps(out, sort_keys=True))
