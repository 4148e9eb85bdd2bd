// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The languages the environment asks for, and the catalogue the game has for them.
#include "presentation/catalogues.h"
#include "presentation/words.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

namespace {

namespace words = diagora::words;

constexpr std::array<const char*, 4> Variables{"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// The four variables as a case sets them (nullptr: unset), and the languages asked.
struct Environment {
    const char* name;
    std::array<const char*, 4> values;
    QStringList asked;
};
void PrintTo(const Environment& e, std::ostream* os) {
    *os << e.name;
}

class Asked : public ::testing::TestWithParam<Environment> {
protected:
    void SetUp() override {
        for (std::size_t i = 0; i < Variables.size(); ++i) {
            saved_[i] = qgetenv(Variables[i]);
            had_[i] = qEnvironmentVariableIsSet(Variables[i]);
            if (GetParam().values[i])
                qputenv(Variables[i], GetParam().values[i]);
            else
                qunsetenv(Variables[i]);
        }
    }
    void TearDown() override {
        for (std::size_t i = 0; i < Variables.size(); ++i)
            had_[i] ? qputenv(Variables[i], saved_[i]) : qunsetenv(Variables[i]);
    }

private:
    std::array<QByteArray, 4> saved_;
    std::array<bool, 4> had_{};
};

TEST_P(Asked, AreTheEnvironmentsLanguagesInOrder) {
    EXPECT_EQ(words::AskedLanguages(), GetParam().asked);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Asked,
    ::testing::Values(
        Environment{"nothing_set", {nullptr, nullptr, nullptr, nullptr}, {}},
        Environment{"lang_alone", {nullptr, nullptr, nullptr, "de_DE.UTF-8"}, {"de_DE"}},
        Environment{"codeset_and_modifier",
                    {nullptr, nullptr, nullptr, "de_DE.ISO-8859-15@euro"},
                    {"de_DE"}},
        Environment{"c_and_posix_ask_nothing", {"C:POSIX", nullptr, nullptr, "C.UTF-8"}, {}},
        // LANGUAGE first, in its order, empty entries skipped; then the first of the
        // others that is set, which hides the rest.
        Environment{"language_list_first",
                    {"pt_BR::fr", nullptr, nullptr, "de_DE.UTF-8"},
                    {"pt_BR", "fr", "de_DE"}},
        Environment{
            "lc_all_before_lang", {nullptr, "fr_FR.UTF-8", nullptr, "de_DE.UTF-8"}, {"fr_FR"}},
        Environment{"lc_messages_before_lang", {nullptr, nullptr, "it_IT", "de_DE"}, {"it_IT"}},
        Environment{"empty_counts_as_unset", {"", "", nullptr, "nl_NL"}, {"nl_NL"}},
        Environment{"c_hides_lang", {nullptr, "C", nullptr, "de_DE.UTF-8"}, {}},
        Environment{"language_list_alone", {"fr:de", nullptr, nullptr, nullptr}, {"fr", "de"}},
        // A broken name asks for what is left of it, and a codeset alone for nothing.
        Environment{"broken_names", {"@x:.UTF-8", nullptr, nullptr, "garbage@@"}, {"garbage"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The first asked language that the game has a catalogue for wins, whole or by its
// language; a language it has none for, known or not, and a broken name are passed
// over.
TEST(Catalogue, IsTheFirstAskedLanguageTheGameHas) {
    EXPECT_EQ(words::Catalogues(), (QStringList{"de", "en", "fr"}));
    EXPECT_EQ(words::CatalogueFor({"de_DE", "en_US", "fr"}), "de");
    EXPECT_EQ(words::CatalogueFor({"fr", "de"}), "fr");
    EXPECT_EQ(words::CatalogueFor({"fr_CA"}), "fr");
    EXPECT_EQ(words::CatalogueFor({"en"}), "en");
    EXPECT_EQ(words::CatalogueFor({"xx_YY", "pt_BR", "de_AT"}), "de");
    EXPECT_EQ(words::CatalogueFor({"xx_YY", "pt_BR", "garbage@@", ""}), "");
    EXPECT_EQ(words::CatalogueFor({}), "");
}

// The English of the source lists without a comma before "and", whatever English the
// environment names, and so does a language the game has no catalogue for: it is
// spoken in the source's English.  A catalogue's language lists and counts in its own
// words, and Qt's own words (the boxes' buttons, the texts' menus) come in it too.
TEST(Catalogue, ChoosesTheLocaleOfTheWords) {
    struct Case {
        QStringList asked;
        QString list, oneCircle, twoCircles, cancel, paste;
    };
    for (const Case& c : {
             Case{{"en_US"},
                  "1, 3 and 4",
                  "Diagora board, 4 by 4, 1 circle",
                  "Diagora board, 4 by 4, 2 circles",
                  "Cancel",
                  "&Paste"},
             Case{{"xx_YY"},
                  "1, 3 and 4",
                  "Diagora board, 4 by 4, 1 circle",
                  "Diagora board, 4 by 4, 2 circles",
                  "Cancel",
                  "&Paste"},
             Case{{"de_DE"},
                  "1, 3 und 4",
                  "Diagora-Spielfeld, 4 mal 4, 1 Kreis",
                  "Diagora-Spielfeld, 4 mal 4, 2 Kreise",
                  "Abbrechen",
                  "Einf&ügen"},
             Case{{"fr_FR", "de_DE"},
                  "1, 3 et 4",
                  "Grille Diagora, 4 sur 4, 1 cercle",
                  "Grille Diagora, 4 sur 4, 2 cercles",
                  "Annuler",
                  "Co&ller"},
         }) {
        words::LoadTranslations(c.asked);
        const QString asked = c.asked.join(':');
        EXPECT_EQ(words::List({"1", "3", "4"}), c.list) << asked.toStdString();
        EXPECT_EQ(words::BoardName(4, 1), c.oneCircle) << asked.toStdString();
        EXPECT_EQ(words::BoardName(4, 2), c.twoCircles) << asked.toStdString();
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), c.cancel)
            << asked.toStdString();
        EXPECT_EQ(QCoreApplication::translate("QWidgetTextControl", "&Paste"), c.paste)
            << asked.toStdString();
    }
    words::LoadTranslations({});
    EXPECT_EQ(words::BoardName(4, 1), "Diagora board, 4 by 4, 1 circle");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

} // namespace
