#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 the Diagora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the pseudo-locale catalogue: every text of EVERY_TEXT_TS (a catalogue that
lupdate filled with all the game's texts) marked and lengthened, so that a text the
game shows without its catalogue, or a control with no room for a longer language,
stands out.  Each letter becomes an accented one ("Done" gives "Ďóñé"), the text is
wrapped in brackets and padded with tildes to about 40 % more characters; places
(%1, %n, %L1), line breaks, the letter after an "&" (a menu's mnemonic) and texts
without letters stay as they are.  A plural gets the forms of SOURCE_TS, the English
catalogue, each made so.

Usage: make-pseudo-catalogue.py EVERY_TEXT_TS SOURCE_TS OUT_TS LANGUAGE"""

import math
import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = dict(zip(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "áƀçďéƒĝĥíĵķĺɱñóþʠŕšţúṽŵẋýžÁƁÇĎÉƑĜĤÍĴĶĹṀÑÓÞǪŔŠŢÚṼŴẊÝŽ"))
PLACE = re.compile(r"%L?(?:\d+|n)|&.")
LETTER = re.compile(r"[A-Za-z]")


def pseudo(text):
    if not LETTER.search(PLACE.sub("", text)):
        return text
    out, at = [], 0
    for place in PLACE.finditer(text):
        out.append("".join(ACCENTED.get(ch, ch) for ch in text[at:place.start()]))
        out.append(place.group())
        at = place.end()
    out.append("".join(ACCENTED.get(ch, ch) for ch in text[at:]))
    padding = "~" * max(1, math.ceil(0.4 * len(text)) - 3)
    return "[" + "".join(out) + " " + padding + "]"


def read(element):
    """An element's text, with the characters lupdate writes as <byte value="xd"/>."""
    text = element.text or ""
    for byte in element:
        text += chr(int(byte.get("value").lstrip("x"), 16)) + (byte.tail or "")
    return text


def write(element, text):
    """Text into an element, a carriage return as a <byte> element (XML keeps none)."""
    parts = text.split("\r")
    element.text = parts[0]
    for part in parts[1:]:
        byte = ET.SubElement(element, "byte", value="xd")
        byte.tail = part


def key(message, context):
    comment = message.findtext("comment") or ""
    return context, read(message.find("source")), comment


def main(every_text, source, out, language):
    plurals = {}
    for context in ET.parse(source).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            forms = [read(form) for form in message.iter("numerusform")]
            plurals[key(message, name)] = forms

    tree = ET.parse(every_text)
    root = tree.getroot()
    root.set("language", language)
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            for form in list(translation):
                translation.remove(form)
            translation.attrib.pop("type", None)
            translation.text = None
            if message.get("numerus") == "yes":
                forms = plurals.get(key(message, name))
                if not forms:
                    sys.exit(f"{source}: no plural forms of {key(message, name)}")
                for text in forms:
                    write(ET.SubElement(translation, "numerusform"), pseudo(text))
            else:
                write(translation, pseudo(read(message.find("source"))))
    tree.write(out, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
