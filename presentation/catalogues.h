// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's language: its catalogue and Qt's own, chosen from the environment.
#pragma once

#include <QString>
#include <QStringList>

namespace diagora::words {

// The language of the source, whose catalogue gives only its plural forms.
inline constexpr const char* SourceLanguage = "en";

// The locales the environment asks messages in, in the order they are tried: each
// entry of LANGUAGE (a list separated by colons), then the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty, each without its codeset and
// modifier ("de_DE.UTF-8@euro" gives "de_DE"); "C" and "POSIX" are left out.  Reads
// only those four variables.
QStringList AskedLanguages();

// The first of Asked that the game has a catalogue for, tried whole and then by its
// language alone ("de_DE", then "de"): the catalogue's own name ("de", "pt_BR"), or
// the empty text for none.  Reads only the catalogues compiled into the game.
QString CatalogueFor(const QStringList& Asked);

// Where the C library cannot set the locale that the environment names (an unknown or
// a broken one, "xx_YY.UTF-8", "garbage@@"), tells the font library to match fonts as
// for English (FC_LANG=en, unless FC_LANG is set), which otherwise warns on the
// terminal about a name it cannot read; the game's words still follow
// AskedLanguages().  Sets the C library's locale from the environment, as the
// application does when it starts; call it before the application exists.
void QuietBrokenLocale();

// The languages of the catalogues compiled into the game, sorted: the source's English
// ("en", its plural forms) among them.  Reads only the program's resources.
QStringList Catalogues();

// Installs into the application the game's English plural forms, and above them the
// game's catalogue for the first of Asked that it has one for, with Qt's own catalogue
// for that language (from Qt's translations folder, where it has one) and that
// language's lists and numbers for the words.  For the English of the source, and
// where no catalogue matches, only the English plural forms are installed, from the
// program itself, and no file is read.  Replaces what an earlier call installed.  Call
// it once the application exists and before any window is made.
void LoadTranslations(const QStringList& Asked = AskedLanguages());

} // namespace diagora::words
