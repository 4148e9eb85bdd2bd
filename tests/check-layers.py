#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 the Diagora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the units of the tree include only the units below them.
"""The units and the arrows between them, by the project's own includes
("unit/file.h") of every C++ file of each unit:

    model  ->  presentation  ->  ui  ->  app
                                        /
                          platform  ---

The model includes only itself and nothing of Qt; the presentation the model; the
window (ui) the model and the presentation; the platform only itself; app, the
executable, any of them.  A unit that does not exist yet has no files to check.

Usage: check-layers.py SOURCE_DIR"""

import re
import sys
from pathlib import Path

ALLOWED = {
    "model": {"model"},
    "presentation": {"model", "presentation"},
    "ui": {"model", "presentation", "ui"},
    "platform": {"platform"},
    "app": {"model", "presentation", "ui", "platform", "app"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    source = Path(argv[1])
    faults = []
    checked = 0
    for unit, allowed in ALLOWED.items():
        for path in sorted((source / unit).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            checked += 1
            for kind, name in INCLUDE.findall(path.read_text(encoding="utf-8")):
                where = path.relative_to(source)
                if kind == '"' and "/" in name and name.split("/")[0] not in allowed:
                    faults.append(f"{where} includes {name}: {unit} may not use "
                                  f"{name.split('/')[0]}")
                if unit == "model" and kind == "<" and re.match(r"Q[A-Za-z]*(/|$)", name):
                    faults.append(f"{where} includes <{name}>: the model has no Qt")
    for fault in faults:
        print("FAIL: " + fault, file=sys.stderr)
    if not faults:
        print(f"{checked} files: every unit includes only the units below it")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
