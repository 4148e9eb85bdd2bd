#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 the Diagora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every tracked file states its copyright and licence, the REUSE way.
"""Every file that git tracks must either carry an SPDX-FileCopyrightText and an
SPDX-License-Identifier line near its top, or be covered by an annotation in
REUSE.toml (for files that cannot hold a comment: JSON, PNG, ...).  Licence texts
(LICENSE, LICENSES/) and REUSE.toml itself are exempt.  Every licence named must have
its text: GPL-3.0-or-later in LICENSE, any other in LICENSES/<identifier>.txt.

Usage: check-spdx.py SOURCE_DIR
Exit status 0 when all is well, 1 with a list of the faults, 77 when SOURCE_DIR is not
a git checkout (nothing to list the tracked files from)."""

import re
import subprocess
import sys
import tomllib
from pathlib import Path

HEAD_LINES = 10  # room for a shebang or an XML declaration above the two lines
LICENSE_LINE = re.compile(r"SPDX-License-Identifier:\s*(\S.*?)\s*(?:\*/|-->)?\s*$")
COPYRIGHT_LINE = re.compile(r"SPDX-FileCopyrightText:\s*\S")
EXEMPT = re.compile(r"^(LICENSE|LICENSES/.*|REUSE\.toml)$")
SKIPPED = 77


def tracked_files(source):
    try:
        listing = subprocess.run(["git", "-C", str(source), "ls-files", "-z"],
                                 capture_output=True, check=True)
    except (OSError, subprocess.CalledProcessError):
        return None
    return [name for name in listing.stdout.decode().split("\0") if name]


def glob_to_regex(pattern):
    """REUSE globbing: '*' stays within a directory, '**' crosses directories."""
    out = []
    i = 0
    while i < len(pattern):
        if pattern.startswith("**", i):
            out.append(".*")
            i += 2
        elif pattern[i] == "*":
            out.append("[^/]*")
            i += 1
        else:
            out.append(re.escape(pattern[i]))
            i += 1
    return re.compile("".join(out) + "$")


def annotations(source):
    """(regex, licence expression) for each path of REUSE.toml's annotations."""
    toml = source / "REUSE.toml"
    if not toml.exists():
        return [], []
    faults = []
    result = []
    for number, entry in enumerate(tomllib.loads(toml.read_text()).get("annotations", []), 1):
        paths = entry.get("path", [])
        paths = [paths] if isinstance(paths, str) else paths
        licence = entry.get("SPDX-License-Identifier")
        if not paths or not licence or not entry.get("SPDX-FileCopyrightText"):
            faults.append(f"REUSE.toml: annotation {number} lacks a path, a copyright or a "
                          "licence")
            continue
        result += [(glob_to_regex(path), licence) for path in paths]
    return result, faults


def licence_of_header(path):
    """The licence expression of the file's SPDX lines, or None without both lines."""
    try:
        with open(path, encoding="utf-8", errors="replace") as text:
            head = [line for _, line in zip(range(HEAD_LINES), text)]
    except OSError:
        return None
    licences = [m.group(1) for m in map(LICENSE_LINE.search, head) if m]
    if not licences or not any(COPYRIGHT_LINE.search(line) for line in head):
        return None
    return licences[0]


def identifiers(expression):
    return [word for word in re.split(r"[\s()]+", expression)
            if word and word not in ("AND", "OR", "WITH")]


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    source = Path(sys.argv[1])
    files = tracked_files(source)
    if files is None:
        print(f"{source} is not a git checkout: nothing to check", file=sys.stderr)
        return SKIPPED

    covered, faults = annotations(source)
    used = set()
    missing = []
    for name in files:
        if EXEMPT.match(name):
            continue
        licence = next((lic for rx, lic in covered if rx.match(name)), None)
        if licence is None:
            licence = licence_of_header(source / name)
        if licence is None:
            missing.append(name)
        else:
            used.update(identifiers(licence))

    for identifier in sorted(used):
        text = "LICENSE" if identifier == "GPL-3.0-or-later" else f"LICENSES/{identifier}.txt"
        if not (source / text).is_file():
            faults.append(f"no licence text {text} for {identifier}")
    if missing:
        faults.append(f"{len(missing)} files carry no SPDX-FileCopyrightText and "
                      "SPDX-License-Identifier lines and are not covered by REUSE.toml:")
        faults += [f"  {name}" for name in missing]

    for fault in faults:
        print(fault)
    if faults:
        return 1
    print(f"{len(files)} tracked files: every one states its copyright and licence")
    return 0


if __name__ == "__main__":
    sys.exit(main())
