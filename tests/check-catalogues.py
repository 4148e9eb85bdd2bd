#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 the Diagora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the catalogues translations/diagora_<language>.ts against the sources: lupdate
run over a copy of each, on every directory of the game's code and on the units of the
shipped texts (tools/shipped-texts.py extract: the desktop entry, the metadata, the
manual page and the help), must find no text the catalogue lacks and leave none of its
texts without a source; and every message must be finished (a translation in each
form) that keeps the marks of its source: the same places (%1, %n), one "&" before the
menu's letter where the source has one, as many line breaks, as many "**" of Markdown
and as many font changes of troff.  The English of the source keeps the forms of its
plurals alone (lupdate -pluralonly).  Texts are marked for translation in presentation/ alone, which the
catalogues are made from.

Usage: check-catalogues.py LUPDATE SOURCE_DIR
Exit status 0 when all is well, 1 with a list of the faults."""

import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

SOURCE_LANGUAGE = "en"
NOT_CODE = {"tests", "bench", "fuzz"}  # the game's code is everything else with C++ in it


def code_directories(source):
    return [d for d in sorted(source.iterdir())
            if d.is_dir() and not d.name.startswith((".", "build")) and d.name not in NOT_CODE
            and any(f.suffix in (".cpp", ".h") for f in d.rglob("*"))]


def messages(ts):
    """(context, source, comment) of the catalogue's messages in use, and of those whose
    source is gone (lupdate keeps them as vanished or obsolete)."""
    live, gone, unfinished = set(), set(), []
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.find("source")
            text = (source.text or "") + "".join(
                chr(int(b.get("value").lstrip("x"), 16)) + (b.tail or "") for b in source)
            key = (name, text, message.findtext("comment") or "")
            translation = message.find("translation")
            kind = translation.get("type")
            if kind in ("vanished", "obsolete"):
                gone.add(key)
                continue
            live.add(key)
            forms = [f.text for f in translation.iter("numerusform")] or [translation.text]
            if kind == "unfinished" or not all(forms):
                unfinished.append(key)
    return live, gone, unfinished


def read(element):
    """An element's text, with the characters lupdate writes as <byte value="xd"/>."""
    return (element.text or "") + "".join(
        chr(int(b.get("value").lstrip("x"), 16)) + (b.tail or "") for b in element)


def marks(text):
    """What a translation must keep of its source."""
    return (sorted(set(re.findall(r"%L?(?:\d+|n)", text))), len(re.findall(r"&(?=\S)", text)),
            text.count("\n"), text.count("**"), len(re.findall(r"\\f[BIR]", text)))


def unfaithful(ts):
    """The finished translations whose marks differ from their source's."""
    faults = []
    for context in ET.parse(ts).getroot().iter("context"):
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation.get("type"):
                continue
            source = read(message.find("source"))
            forms = [read(f) for f in translation.iter("numerusform")] or [read(translation)]
            for form in forms:
                if marks(form) != marks(source):
                    faults.append(f"{ts.name}: {context.findtext('name')}: the translation "
                                  f"{form!r} does not keep the marks of {source!r}")
    return faults


def lupdate(tool, directories, ts, options):
    """lupdate into ts; its notes on code it cannot follow are shown only when it fails."""
    run = subprocess.run([tool, "-silent", "-locations", "none", *options,
                          *map(str, directories), "-ts", str(ts)],
                         capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"lupdate failed:\n{run.stdout}{run.stderr}")


def main(tool, source):
    source = Path(source)
    directories = code_directories(source)
    faults = []
    with tempfile.TemporaryDirectory() as work:
        work = Path(work)
        shipped = work / "shipped" / "texts.cpp"
        subprocess.run([sys.executable, str(source / "tools" / "shipped-texts.py"), "extract",
                        str(shipped)], check=True)
        catalogues = sorted((source / "translations").glob("diagora_*.ts"))
        if not catalogues:
            faults.append("translations/ holds no catalogue diagora_<language>.ts")
        for ts in catalogues:
            language = ts.stem.removeprefix("diagora_")
            before, _, unfinished = messages(ts)
            for key in unfinished:
                faults.append(f"{ts.name}: unfinished: {key}")
            if language != SOURCE_LANGUAGE:
                faults.extend(unfaithful(ts))
            copy = work / ts.name
            shutil.copy(ts, copy)
            lupdate(tool, directories + [shipped], copy,
                    ["-pluralonly"] if language == SOURCE_LANGUAGE else [])
            after, gone, _ = messages(copy)
            for key in sorted(after - before):
                faults.append(f"{ts.name} misses a text of the source: {key}")
            for key in sorted(gone & before):
                faults.append(f"{ts.name} holds a text no source has: {key}")
        # Every text marked outside presentation/ would be missing from a catalogue.
        elsewhere = work / "elsewhere.ts"
        lupdate(tool, [d for d in directories if d.name != "presentation"], elsewhere, [])
        marked, _, _ = messages(elsewhere) if elsewhere.exists() else (set(), set(), [])
        for key in sorted(marked):
            faults.append(f"a text marked for translation outside presentation/: {key}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
