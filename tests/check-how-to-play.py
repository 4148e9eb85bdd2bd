#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 the Diagora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the README holds docs/how-to-play.md, the text of Help > "How to play".
"""The help text lives in docs/how-to-play.md, which the program shows in its help
window; the README carries the same text between the two marker lines below.  This
check fails when the two differ, and --update copies the file into the README.

Usage: check-how-to-play.py SOURCE_DIR [--update]"""

import sys
from pathlib import Path

BEGIN = "<!-- The text of Help > \"How to play\", docs/how-to-play.md: -->"
END = "<!-- End of docs/how-to-play.md. -->"


def split(readme):
    """The README's text before, inside and after the markers, or None without them."""
    lines = readme.split("\n")
    try:
        first = lines.index(BEGIN)
        last = lines.index(END, first + 1)
    except ValueError:
        return None
    return ("\n".join(lines[: first + 1]), "\n".join(lines[first + 1 : last]),
            "\n".join(lines[last:]))


def main(argv):
    if len(argv) not in (2, 3) or (len(argv) == 3 and argv[2] != "--update"):
        print(__doc__, file=sys.stderr)
        return 2
    source = Path(argv[1])
    readme_path = source / "README.md"
    help_text = (source / "docs" / "how-to-play.md").read_text(encoding="utf-8").strip("\n")
    readme = readme_path.read_text(encoding="utf-8")
    parts = split(readme)
    if parts is None:
        print(f"FAIL: README.md lacks the lines\n{BEGIN}\n{END}", file=sys.stderr)
        return 1
    before, inside, after = parts
    if inside.strip("\n") == help_text:
        print("README.md holds docs/how-to-play.md")
        return 0
    if len(argv) == 3:
        readme_path.write_text(f"{before}\n{help_text}\n{after}", encoding="utf-8")
        print("README.md updated from docs/how-to-play.md")
        return 0
    ours, theirs = help_text.split("\n"), inside.strip("\n").split("\n")
    line = next((k for k, (a, b) in enumerate(zip(ours, theirs)) if a != b),
                min(len(ours), len(theirs)))
    print(f"FAIL: README.md's copy of docs/how-to-play.md differs from line {line + 1} of "
          f"the file on:\n  file:   {ours[line] if line < len(ours) else '(end)'}\n"
          f"  README: {theirs[line] if line < len(theirs) else '(end)'}\n"
          f"Run: tests/check-how-to-play.py . --update", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
