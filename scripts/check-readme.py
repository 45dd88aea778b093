#!/usr/bin/env python3
"""Runs each command of the README's shell blocks and checks what it prints.

A line of a block that follows a command and is not a command itself is what
the README says that command prints: the command's output must hold it, word
for word, or with each `...` standing for any text. Commands that build,
install, need a network server or a window without Xvfb are skipped. Each
command runs through bash in its own temporary folder with its own data
folder, so no run touches the player's store and each starts as a new player.

    python3 scripts/check-readme.py [--binary build/ci/app/ravelin]
"""

import argparse
import os
import re
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
README_BINARY = "build/release/app/ravelin"
# The first words of commands that build, install or take minutes.
SKIPPED_WORDS = ("cmake", "cpack", "ctest", "sudo", "apt", "apt-get", "make")
SKIPPED_SCRIPTS = ("scripts/run-game.sh", "scripts/run-tests.sh")


@dataclass
class Example:
    line: int
    command: str
    expected: list = field(default_factory=list)


def is_command(text):
    """A line is a command when its first word is a program or a subshell."""
    if text.startswith("("):
        return True
    try:
        words = shlex.split(text, comments=True)
    except ValueError:
        return False
    if not words:
        return False
    first = words[0]
    return "/" in first or shutil.which(first) is not None or first in SKIPPED_WORDS


def read_examples(path):
    examples = []
    in_block = False
    shell_block = False
    with open(path, encoding="utf-8") as readme:
        for number, raw in enumerate(readme, start=1):
            line = raw.rstrip("\n")
            if line.startswith("```"):
                shell_block = not in_block and line[3:].strip() in ("sh", "bash", "shell")
                in_block = not in_block
                continue
            if not (in_block and shell_block) or not line.strip():
                continue
            if is_command(line.strip()):
                examples.append(Example(number, line.strip()))
            elif examples:
                examples[-1].expected.append(line.strip())
    return examples


def skip_reason(example, have_xvfb):
    command = example.command
    words = shlex.split(command.lstrip("("), comments=True)
    if any(script in command for script in SKIPPED_SCRIPTS):
        return "builds and runs the whole game or suite"
    if words[0] in SKIPPED_WORDS or "cpack" in words or "--install" in words:
        return "builds or installs"
    if re.search(r"https?://", command):
        return "needs a network server"
    if words[0] == "xvfb-run":
        return None if have_xvfb else "needs xvfb-run"
    if "--headless" not in words and "--dump-prefs" not in words:
        return "needs a window"
    return None


def pattern_of(expected):
    """A README line with `...` matches any text in their place."""
    if "..." not in expected:
        return None
    return re.compile(".*".join(re.escape(part) for part in expected.split("...")))


def holds(expected, output):
    pattern = pattern_of(expected)
    if pattern is None:
        return any(expected in line for line in output.splitlines())
    return any(pattern.search(line) for line in output.splitlines())


def run(example, binary, timeout, cache):
    command = example.command.replace(README_BINARY, shlex.quote(binary))
    with tempfile.TemporaryDirectory(prefix="ravelin-readme-") as folder:
        env = dict(os.environ, XDG_DATA_HOME=os.path.join(folder, "data"), XDG_CACHE_HOME=cache)
        # A session of its own, so a timeout ends the game and xvfb-run; TERM first,
        # since xvfb-run stops its server only when it has the time to.
        child = subprocess.Popen(["bash", "-c", command], cwd=folder, env=env, stdout=subprocess.PIPE,
                                 stderr=subprocess.PIPE, text=True, start_new_session=True)
        try:
            stdout, stderr = child.communicate(timeout=timeout)
        except subprocess.TimeoutExpired:
            os.killpg(child.pid, signal.SIGTERM)
            try:
                child.communicate(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(child.pid, signal.SIGKILL)
                child.communicate()
            return example.line, f"failed  README.md:{example.line}: did not end within {timeout} s"
    if child.returncode != 0:
        last = (stderr.strip().splitlines() or ["(nothing on stderr)"])[-1]
        return example.line, f"failed  README.md:{example.line}: exit {child.returncode}: {last}"
    for expected in example.expected:
        if not holds(expected, stdout):
            printed = [line for line in stdout.splitlines() if line.startswith("{")]
            return example.line, (f"failed  README.md:{example.line}: prints no line like {expected}\n"
                    f"        it printed {printed[-1] if printed else '(no JSON line)'}")
    checked = f", {len(example.expected)} output line(s) held" if example.expected else ""
    return example.line, f"ran     README.md:{example.line}: {example.command}{checked}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", default=os.path.join(ROOT, README_BINARY))
    parser.add_argument("--readme", default=os.path.join(ROOT, "README.md"))
    parser.add_argument("--timeout", type=float, default=60, help="seconds each command may take")
    args = parser.parse_args()
    binary = os.path.abspath(args.binary)
    if not os.access(binary, os.X_OK):
        print(f"check-readme: no game at {binary}", file=sys.stderr)
        return 2

    examples = read_examples(args.readme)
    have_xvfb = shutil.which("xvfb-run") is not None
    runnable = []
    for example in examples:
        reason = skip_reason(example, have_xvfb)
        if reason:
            print(f"skipped README.md:{example.line}: {example.command} ({reason})")
        else:
            runnable.append(example)
    # Two lanes, one for Xvfb and one for the headless runs: two xvfb-run -a
    # started at once can race for the same display number.
    lanes = [[e for e in runnable if e.command.startswith("xvfb-run")],
             [e for e in runnable if not e.command.startswith("xvfb-run")]]
    with tempfile.TemporaryDirectory(prefix="ravelin-readme-cache-") as cache:
        with ThreadPoolExecutor(max_workers=2) as pool:
            done = pool.map(lambda lane: [run(e, binary, args.timeout, cache) for e in lane], lanes)
            results = [text for _, text in sorted(result for lane in done for result in lane)]
    for result in results:
        print(result)
    failed = sum(result.startswith("failed") for result in results)
    print(f"check-readme: {len(results) - failed} ran, {failed} failed, {len(examples) - len(runnable)} skipped")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
