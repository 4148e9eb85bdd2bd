#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 the Diagora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The texts that ship beside the program's own, in every language of the catalogues.

The desktop entry, the AppStream metadata, the manual page and the text of Help > "How
to play" are written in English, each in its own file.  This script cuts each into the
units a translator translates (a key's value, a paragraph, a heading, a table's cell, an
item of a list) and hands them to lupdate, so that a language's one catalogue,
translations/diagora_<language>.ts, holds them beside the game's own texts, each in a
context of its own: DesktopEntry, AppStream, ManualPage and HowToPlay.  The build then
writes each file again from the English and the finished translations of the catalogues.
A unit without a translation stays English.

  extract OUT.cpp                  every unit, as QT_TRANSLATE_NOOP for lupdate
  help MARKDOWN OUT.json           the help's skeleton, which the game translates at run
                                   time: its text in pieces, every second one a unit
  desktop IN OUT TS...             the desktop entry with Name[de]=... for each language
  metainfo IN OUT TS...            the AppStream metadata with xml:lang elements and the
                                   <languages> the catalogues have
  man IN OUT TS                    the manual page in the catalogue's language

extract reads the English files from the source tree this script lies in."""

import html
import json
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent
HELP = SOURCE / "docs" / "how-to-play.md"
DESKTOP = SOURCE / "packaging" / "com.example.Diagora.desktop"
METAINFO = SOURCE / "packaging" / "com.example.Diagora.metainfo.xml.in"
MANUAL = SOURCE / "packaging" / "diagora.6"
SOURCE_LANGUAGE = "en"

# A text worth translating has a word in it: single letters ("e", "o", the keys "N"
# and "R, C, O") and texts of signs and digits ("5/+", "1 + 4 = 5") stay as they are.
WORDY = re.compile(r"[^\W\d_]{2,}")


# --- The units of each file: (context, text, translator's note) ---------------------

def help_pieces(markdown):
    """The Markdown cut into pieces: (True, unit) for a text to translate, (False, text)
    for the markup and layout round it.  A paragraph or list item is one unit, its lines
    joined; a table's cells and a heading are one each."""
    pieces = []
    lines = markdown.split("\n")
    k = 0
    section = ""

    def text(value, note):
        value = " ".join(value.split())
        if WORDY.search(value):
            pieces.append((True, value, note))
        else:
            pieces.append((False, value, None))

    def literal(value):
        pieces.append((False, value, None))

    while k < len(lines):
        line = lines[k]
        heading = re.match(r"(#+ )(.*)$", line)
        if not line.strip():
            literal(line + "\n")
            k += 1
        elif heading:
            literal(heading.group(1))
            section = heading.group(2)
            text(section, "A heading of the help.")
            literal("\n")
            k += 1
        elif line.startswith("|"):
            header = k + 1 < len(lines) and re.match(r"\|[-| :]+\|$", lines[k + 1])
            if re.match(r"\|[-| :]+\|$", line):
                literal(line + "\n")
            else:
                cells = line.strip().strip("|").split(" | ")
                literal("| ")
                for i, cell in enumerate(cells):
                    if i:
                        literal(" | ")
                    text(cell.strip(), f"{section}: a {'heading' if header else 'cell'} of "
                                       "the table.")
                literal(" |\n")
            k += 1
        else:
            item = line.startswith("- ")
            body = [line[2:] if item else line]
            k += 1
            while k < len(lines) and lines[k].strip() and not lines[k].startswith(
                    ("#", "|", "- ")) and (not item or lines[k].startswith("  ")):
                body.append(lines[k])
                k += 1
            if item:
                literal("- ")
            text(" ".join(body), f"{section}: {'an item of the list' if item else 'a paragraph'}.")
            literal("\n")
    # Neighbouring pieces of layout as one.
    merged = []
    for unit, value, note in pieces:
        if merged and not unit and not merged[-1][0]:
            merged[-1] = (False, merged[-1][1] + value, None)
        else:
            merged.append((unit, value, note))
    return merged


HELP_NOTE = ("Markdown: keep ** round bold words; name the menus, their items and the "
             "buttons as the game shows them in this language, and the keys as its menus "
             "name them.")


def help_units():
    for unit, value, note in help_pieces(HELP.read_text(encoding="utf-8")):
        if unit:
            yield "HowToPlay", value, f"{note} {HELP_NOTE}"


DESKTOP_KEYS = {
    "Name": "The game's name, as the desktop's menu lists it.",
    "GenericName": "What kind of program it is, as the desktop's menu shows it.",
    "Comment": "One line on the game, where the pointer rests on it in the menu.",
    "Keywords": "Words that the desktop's search finds the game by: each ends with a "
                "semicolon, the last one too.",
}


def desktop_lines(text):
    """(key, value) of each line of the desktop entry with a translatable key."""
    for line in text.split("\n"):
        match = re.match(r"([A-Za-z]+)=(.*)$", line)
        if match and match.group(1) in DESKTOP_KEYS:
            yield match.group(1), match.group(2)


def desktop_units():
    for key, value in desktop_lines(DESKTOP.read_text(encoding="utf-8")):
        yield "DesktopEntry", value, f"{key}: {DESKTOP_KEYS[key]}"


# The elements of the metadata that a language translates, and their notes.
METAINFO_TAGS = {
    "name": "The game's name, as a software centre shows it.",
    "summary": "One line on the game, without a full stop at its end.",
    "developer_name": "Who makes the game.",
    "p": "A paragraph of the description in a software centre.",
    "li": "An item of a list in the description in a software centre.",
}
METAINFO_ELEMENT = re.compile(
    r"(?P<indent>[ \t]*)<(?P<tag>" + "|".join(METAINFO_TAGS) + r")>(?P<body>.*?)</(?P=tag)>\n",
    re.S)


def metainfo_text(body):
    return " ".join(html.unescape(body).split())


def metainfo_units():
    text = METAINFO.read_text(encoding="utf-8")
    for match in METAINFO_ELEMENT.finditer(text):
        release = "<release " in text[: match.start()]
        note = METAINFO_TAGS[match.group("tag")]
        if release:
            note = note.replace("the description", "the notes of the first release")
        yield "AppStream", metainfo_text(match.group("body")), note


MANUAL_NOTE = ("troff: keep \\fB...\\fR (bold), \\fI...\\fR (italic), \\(lq...\\(rq (quotation "
               "marks, or those of this language), \\- (a minus) and \\[di] (÷) as they are.")


def manual_pieces(text):
    """The manual page in pieces as help_pieces has them: the heading of each section,
    the section name of the title line, the NAME line's description and every run of
    text lines (a paragraph, or the text of a tagged paragraph) are units."""
    pieces = []
    lines = text.split("\n")
    k = 0
    while k < len(lines):
        line = lines[k]
        if line.startswith(".TH "):
            fields = re.findall(r'"[^"]*"|\S+', line)
            pieces.append((False, " ".join(fields[:5]) + ' "', None))
            pieces.append((True, fields[5].strip('"'), "The title line: the section's name."))
            pieces.append((False, '"\n', None))
            k += 1
        elif line.startswith(".SH "):
            pieces.append((False, ".SH ", None))
            pieces.append((True, line[4:], "A heading of the manual page, in capitals."))
            pieces.append((False, "\n", None))
            k += 1
        elif line.startswith((".", "'")) or not line.strip():
            pieces.append((False, line + "\n", None))
            k += 1
        else:
            body = []
            while k < len(lines) and lines[k].strip() and not lines[k].startswith((".", "'")):
                body.append(lines[k])
                k += 1
            joined = " ".join(body)
            name = re.match(r"(diagora \\- )(.*)$", joined)
            if name:
                pieces.append((False, name.group(1), None))
                pieces.append((True, name.group(2), "The NAME line: what the game is, after "
                               "its name; lower case, no full stop."))
            else:
                pieces.append((True, joined, "A paragraph of the manual page."))
            pieces.append((False, "\n", None))
    if pieces and pieces[-1] == (False, "\n", None) and not text.endswith("\n"):
        pieces.pop()
    return pieces


def manual_units():
    for unit, value, note in manual_pieces(MANUAL.read_text(encoding="utf-8")):
        if unit:
            yield "ManualPage", value, f"{note} {MANUAL_NOTE}"


def all_units():
    seen = set()
    for units in (desktop_units, metainfo_units, manual_units, help_units):
        for context, text, note in units():
            if (context, text) not in seen:
                seen.add((context, text))
                yield context, text, note


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def extract(out):
    lines = ["// The texts of the desktop entry, the metadata, the manual page and the help,",
             "// written by tools/shipped-texts.py for lupdate alone; never compiled.",
             "static const char* const ShippedTexts[] = {"]
    for context, text, note in all_units():
        lines.append(f"    //: {note}")
        lines.append(f"    QT_TRANSLATE_NOOP({c_string(context)}, {c_string(text)}),")
    lines.append("};")
    write(out, "\n".join(lines) + "\n")


def help_skeleton(markdown, out):
    pieces = help_pieces(Path(markdown).read_text(encoding="utf-8"))
    # Every second piece a unit: layout first, empty where a unit comes first.
    skeleton = []
    for unit, value, _ in pieces:
        if unit == (len(skeleton) % 2 == 0):
            skeleton.append("")
        skeleton.append(value)
    write(out, json.dumps(skeleton, ensure_ascii=False, indent=0) + "\n")


# --- The catalogues ---------------------------------------------------------------

def read_text(element):
    text = element.text or ""
    for byte in element:
        text += chr(int(byte.get("value").lstrip("x"), 16)) + (byte.tail or "")
    return text


def catalogue(ts):
    """The language of a catalogue and its finished translations of the shipped texts,
    {(context, source): translation}."""
    root = ET.parse(ts).getroot()
    language = root.get("language") or Path(ts).stem.removeprefix("diagora_")
    finished = {}
    for context in root.iter("context"):
        name = context.findtext("name")
        if name not in ("DesktopEntry", "AppStream", "ManualPage", "HowToPlay"):
            continue
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation.get("type") or not translation.text:
                continue
            finished[(name, read_text(message.find("source")))] = read_text(translation)
    return language, finished, root


def languages(paths):
    """The catalogues of the languages other than the source's, in the order given."""
    found = [catalogue(ts) for ts in paths]
    return [(language, finished, root) for language, finished, root in found
            if language != SOURCE_LANGUAGE]


def desktop(source, out, paths):
    translated = languages(paths)
    lines = []
    for line in Path(source).read_text(encoding="utf-8").split("\n"):
        lines.append(line)
        match = re.match(r"([A-Za-z]+)=(.*)$", line)
        if not match or match.group(1) not in DESKTOP_KEYS:
            continue
        for language, finished, _ in translated:
            value = finished.get(("DesktopEntry", match.group(2)))
            if value:
                lines.append(f"{match.group(1)}[{language}]={value}")
    write(out, "\n".join(lines))


def share(root):
    """How much of a catalogue is finished, in whole per cent."""
    messages = finished = 0
    for message in root.iter("message"):
        translation = message.find("translation")
        if translation.get("type") in ("vanished", "obsolete"):
            continue
        messages += 1
        finished += translation.get("type") != "unfinished"
    return finished * 100 // max(messages, 1)


def metainfo(source, out, paths):
    translated = languages(paths)
    text = Path(source).read_text(encoding="utf-8")

    def localized(match):
        indent, tag = match.group("indent"), match.group("tag")
        english = metainfo_text(match.group("body"))
        copies = [match.group(0)]
        for language, finished, _ in translated:
            value = finished.get(("AppStream", english))
            if value:
                copies.append(f'{indent}<{tag} xml:lang="{language}">'
                              f"{html.escape(value, quote=False)}</{tag}>\n")
        return "".join(copies)

    text = METAINFO_ELEMENT.sub(localized, text)
    if translated:
        entries = "".join(f'    <lang percentage="{share(root)}">{language}</lang>\n'
                          for language, _, root in translated)
        text = text.replace("</component>", f"  <languages>\n{entries}  </languages>\n"
                                            "</component>")
    write(out, text)


def troff(text):
    """A translation as troff text: a sentence a line, as troff wants them, characters
    beyond ASCII as groff's \\[uXXXX] (a no-break space as \\~), and a line that would
    start with a request's dot kept as text."""
    text = "".join(ch if ord(ch) < 128 else "\\~" if ch == "\u00A0" else f"\\[u{ord(ch):04X}]"
                   for ch in text)
    lines = re.split(r"(?<=[.!?]) (?=[A-Z\\])", text)
    return "\n".join("\\&" + line if line.startswith((".", "'")) else line for line in lines)


def manual(source, out, ts):
    language, finished, _ = catalogue(ts)
    parts = []
    for unit, value, _ in manual_pieces(Path(source).read_text(encoding="utf-8")):
        if unit:
            parts.append(troff(finished.get(("ManualPage", value), value)))
        elif value.startswith('.\\" The manual page'):
            parts.append(f'.\\" The manual page diagora(6) in the language "{language}", '
                         "written by the build\n"
                         f'.\\" from packaging/diagora.6 and translations/diagora_{language}.ts.\n')
        else:
            parts.append(value)
    write(out, "".join(parts))


def write(path, text):
    """Writes the file only where its text changes, so that what depends on it is not
    made again for nothing."""
    path = Path(path)
    if path.exists() and path.read_text(encoding="utf-8") == text:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


def main(argv):
    commands = {"extract": (extract, 1), "help": (help_skeleton, 2)}
    if len(argv) >= 2 and argv[0] in commands and len(argv) - 1 == commands[argv[0]][1]:
        commands[argv[0]][0](*argv[1:])
    elif len(argv) >= 3 and argv[0] == "desktop":
        desktop(argv[1], argv[2], argv[3:])
    elif len(argv) >= 3 and argv[0] == "metainfo":
        metainfo(argv[1], argv[2], argv[3:])
    elif len(argv) == 4 and argv[0] == "man":
        manual(*argv[1:])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
