#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 the Diagora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks what the README and docs/development.md state against the tree and the game.
"""The statements of the README and of docs/development.md that the tree can answer:

- the README has one table of keys (the one of docs/how-to-play.md), and its first
  paragraph names as many levels as the levels table of that text lists;
- every `make TARGET` is a target of the Makefile, every `--preset NAME` a preset of
  CMakePresets.json, and every path in backquotes that starts with a folder of the tree
  (other than build/) is there;
- the commands of the README's block of the game's command line, run with the game
  built, print what the block shows.

Usage: check-readme.py SOURCE_DIR PROGRAM"""

import json
import os
import re
import subprocess
import sys
from pathlib import Path

NUMBERS = {"two": 2, "three": 3, "four": 4, "five": 5, "six": 6, "seven": 7}
COMMANDS_BEGIN = "<!-- The game's command line, as the readme_facts test runs it: -->"


def table_rows(markdown, heading):
    """The body rows of the first table after the heading line."""
    lines = markdown.split("\n")
    start = lines.index(heading)
    rows = []
    for line in lines[start + 1:]:
        if line.startswith("|"):
            rows.append(line)
        elif rows:
            break
    return rows[2:]


def check(source, program):
    faults = []
    readme = (source / "README.md").read_text(encoding="utf-8")
    development = (source / "docs" / "development.md").read_text(encoding="utf-8")
    how_to_play = (source / "docs" / "how-to-play.md").read_text(encoding="utf-8")

    keys_tables = [line for line in readme.split("\n") if re.match(r"\| *Key *\|", line)]
    if len(keys_tables) != 1:
        faults.append(f"the README has {len(keys_tables)} tables of keys, not one")
    levels = len(table_rows(how_to_play, "### The levels"))
    said = re.search(r"one\s+of\s+(\w+)\s+levels", readme.split("\n## ")[0])
    if not said or NUMBERS.get(said.group(1)) != levels:
        faults.append(f"the README's first part does not say 'one of ... levels' for {levels}")

    makefile = (source / "Makefile").read_text(encoding="utf-8")
    targets = set(re.search(r"^\.PHONY:(.*)$", makefile, re.M).group(1).split())
    presets = {p["name"] for p in
               json.loads((source / "CMakePresets.json").read_text())["configurePresets"]}
    for name, text in (("README.md", readme), ("docs/development.md", development)):
        for target in re.findall(r"\bmake ([a-z][a-z-]*)", text):
            if target not in targets:
                faults.append(f"{name} names `make {target}`, which the Makefile lacks")
        for preset in re.findall(r"--preset[ =]([a-z][a-z-]*)", text):
            if preset not in presets:
                faults.append(f"{name} names the preset {preset}, which CMakePresets.json lacks")
        for quoted in re.findall(r"`([^`\s]+)`", text):
            path = quoted.rstrip(".,:;")
            top = path.split("/")[0]
            if ("/" not in path or top in ("build", "") or not (source / top).is_dir()
                    or re.search(r"[<>*{}=()$~]", path)):
                continue
            if not (source / path).exists():
                faults.append(f"{name} names `{quoted}`, which the tree lacks")

    # The block of commands: lines "$ [VAR=VALUE ...] diagora ARGS", each followed by
    # what it prints, up to the block's end.
    block = readme.split(COMMANDS_BEGIN, 1)
    if len(block) != 2:
        faults.append("the README lacks its block of the game's command line")
        return faults
    lines = block[1].split("```text\n", 1)[1].split("```", 1)[0].rstrip("\n").split("\n")
    runs = []
    for line in lines:
        if line.startswith("$ "):
            runs.append((line[2:].split(), []))
        elif runs:
            runs[-1][1].append(line)
    env_base = {"PATH": os.environ["PATH"], "HOME": os.environ.get("HOME", "/tmp")}
    for name in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"):
        if name in os.environ:
            env_base[name] = os.environ[name]
    for words, expected in runs:
        env = dict(env_base)
        while "=" in words[0]:
            variable, value = words.pop(0).split("=", 1)
            env[variable] = value
        if words[0] != "diagora":
            faults.append(f"the block runs {words[0]}, not diagora")
            continue
        run = subprocess.run([program, *words[1:]], env=env, stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT, text=True, timeout=20,
                             stdin=subprocess.DEVNULL)
        if run.stdout.rstrip("\n").split("\n") != expected:
            faults.append(f"`{' '.join(words)}` prints:\n{run.stdout}"
                          f"where the README shows:\n" + "\n".join(expected))
    return faults


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    faults = check(Path(argv[1]), argv[2])
    for fault in faults:
        print("FAIL: " + fault, file=sys.stderr)
    if not faults:
        print("the README and docs/development.md state what the tree and the game are")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
