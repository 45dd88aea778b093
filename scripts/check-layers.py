#!/usr/bin/env python3
"""Fails when an include crosses the layers: engine/ including game/, or a
folder including a folder its CMake target does not link (directly or through
its dependencies)."""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parent.parent
library = re.compile(r"ravelin_library\s*\(\s*NAME\s+(\S+)\s+DEPS([^)]*)\)", re.S)
include = re.compile(r'^\s*#\s*include\s+"((?:engine|game)/([a-z_]+))/', re.M)


def folder_targets():
    """target name -> (folder, direct dependencies)"""
    targets = {}
    for cmake in list(root.glob("engine/*/CMakeLists.txt")) + list(root.glob("game/*/CMakeLists.txt")):
        for name, deps in library.findall(cmake.read_text()):
            folder = cmake.parent.relative_to(root).as_posix()
            targets[name] = (folder, deps.split())
    return targets


def reachable(targets):
    """folder -> every folder its target links, itself included"""
    by_name = {name: folder for name, (folder, _) in targets.items()}
    result = {}
    for name, (folder, _) in targets.items():
        seen, todo = set(), [name]
        while todo:
            current = todo.pop()
            if current in seen or current not in targets:
                continue
            seen.add(current)
            todo.extend(targets[current][1])
        result[folder] = {by_name[n] for n in seen}
    return result


def main():
    allowed = reachable(folder_targets())
    faults = []
    for source in sorted(list(root.glob("engine/**/*.[ch]*")) + list(root.glob("game/**/*.[ch]*"))):
        relative = source.relative_to(root)
        folder = "/".join(relative.parts[:2])
        for match in include.finditer(source.read_text(errors="replace")):
            target = match.group(1)
            line = source.read_text(errors="replace").count("\n", 0, match.start()) + 1
            if relative.parts[0] == "engine" and target.startswith("game/"):
                faults.append(f"{relative}:{line}: the engine includes {target}/, but engine/ knows nothing of the game")
            elif folder in allowed and target != folder and target not in allowed[folder]:
                faults.append(f"{relative}:{line}: includes {target}/, which {folder}/CMakeLists.txt does not link; "
                              f"add its target to DEPS or move the code")
    for fault in faults:
        print(fault)
    if faults:
        print(f"check-layers: {len(faults)} include(s) cross the layers")
        return 1
    print("check-layers: every include follows the CMake dependencies")
    return 0


if __name__ == "__main__":
    sys.exit(main())
