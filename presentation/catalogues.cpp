// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogues of the environment's language, installed at start.
#include "presentation/catalogues.h"

#include "presentation/words.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <clocale>

namespace diagora::words {
namespace {

// Where the build puts the game's catalogues, diagora_<language>.qm.
const QString Folder = QStringLiteral(":/i18n/");

QString CataloguePath(const QString& Language) {
    return Folder + QStringLiteral("diagora_") + Language + QStringLiteral(".qm");
}

// "de_DE" from "de_DE.UTF-8@euro"; the empty text for C and POSIX.
QString WithoutCodeset(QString Name) {
    // The size stands in where no mark is found, since indexOf then gives -1 and truncate(-1)
    // would empty the name.
    Name.truncate(Name.indexOf('@') < 0 ? Name.size() : Name.indexOf('@'));
    Name.truncate(Name.indexOf('.') < 0 ? Name.size() : Name.indexOf('.'));
    // Compared only after both cuts, so "C.UTF-8" counts as "C" and also gives the empty text.
    return Name == QLatin1StringView("C") || Name == QLatin1StringView("POSIX") ? QString() : Name;
}

// The English plural forms, beneath every other catalogue: a text that a language
// lacks still reads as the source's English.  Then the language's own, and Qt's.
QTranslator& SourceCatalogue() {
    // One object for the whole run, so that LoadTranslations can remove on a later call what it
    // installed on an earlier one.
    static QTranslator catalogue;
    return catalogue;
}

QTranslator& GameCatalogue() {
    static QTranslator catalogue;
    return catalogue;
}

QTranslator& QtCatalogue() {
    static QTranslator catalogue;
    return catalogue;
}

} // namespace

QStringList AskedLanguages() {
    QStringList asked;
    for (const QString& entry : qEnvironmentVariable("LANGUAGE").split(':', Qt::SkipEmptyParts))
        if (const QString name = WithoutCodeset(entry); !name.isEmpty())
            asked.append(name);
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (value.isEmpty())
            continue;
        if (const QString name = WithoutCodeset(value); !name.isEmpty())
            asked.append(name);
        // Outside the test above: with LC_ALL=C and LANG=de_DE the search ends at LC_ALL and adds
        // nothing, so LANG is not consulted.
        break;
    }
    return asked;
}

void QuietBrokenLocale() {
    // The left side runs in every case and, where it succeeds, sets the C library's locale;
    // FC_LANG is looked at only after a failure.
    if (std::setlocale(LC_ALL, "") == nullptr && qEnvironmentVariableIsEmpty("FC_LANG"))
        qputenv("FC_LANG", "en");
}

QStringList Catalogues() {
    QStringList languages;
    // Cuts the 8 characters of "diagora_" and the 3 of ".qm": "diagora_pt_BR.qm" has 16, which
    // leaves the 5 of "pt_BR".
    for (const QString& file :
         QDir(Folder).entryList({QStringLiteral("diagora_*.qm")}, QDir::Files, QDir::Name))
        languages.append(file.mid(8, file.size() - 8 - 3));
    return languages;
}

QString CatalogueFor(const QStringList& Asked) {
    // Each name is tried both ways before the next one: "de_AT", "fr" gives "de" where there is no
    // "de_AT", even if "fr" exists.
    for (const QString& name : Asked) {
        if (QFile::exists(CataloguePath(name)))
            return name;
        const QString language = name.section('_', 0, 0);
        if (language != name && QFile::exists(CataloguePath(language)))
            return language;
    }
    return {};
}

void LoadTranslations(const QStringList& Asked) {
    // Comes before the early return below, which would otherwise leave an earlier language
    // installed when changing to English.
    for (QTranslator* catalogue : {&SourceCatalogue(), &GameCatalogue(), &QtCatalogue()})
        QCoreApplication::removeTranslator(catalogue);
    const QString source = QString::fromLatin1(SourceLanguage);
    // Installed first because Qt searches the translator installed last before the others.
    if (SourceCatalogue().load(CataloguePath(source)))
        QCoreApplication::installTranslator(&SourceCatalogue());
    const QString language = CatalogueFor(Asked);
    // "en_GB" ends here too, as CatalogueFor shortens it to "en".
    if (language.isEmpty() || language == source) {
        SetLocale(SourceLocale());
        return;
    }
    // Takes the catalogue's name, not the one asked for: "de_AT" served by "de" gets the lists and
    // numbers of plain "de".
    SetLocale(QLocale(language));
    if (GameCatalogue().load(CataloguePath(language)))
        QCoreApplication::installTranslator(&GameCatalogue());
    if (QtCatalogue().load(QStringLiteral("qtbase_") + language,
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&QtCatalogue());
}

} // namespace diagora::words
