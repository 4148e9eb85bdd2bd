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
        Environment{"c_hides_lang", {nullptr, "C", nullptr, "de_DE.UTF-8"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The game has the English catalogue alone: English in any country is it, whole or by
// its language; nothing else is, whatever comes first.
TEST(Catalogue, IsTheFirstAskedLanguageTheGameHas) {
    EXPECT_EQ(words::CatalogueFor({"de_DE", "en_US", "fr"}), "en");
    EXPECT_EQ(words::CatalogueFor({"en"}), "en");
    EXPECT_EQ(words::CatalogueFor({"de_DE", "fr"}), "");
    EXPECT_EQ(words::CatalogueFor({}), "");
}

// The English of the source lists without a comma before "and", whatever English the
// environment names, and so does a language the game has no catalogue for: it is
// spoken in the source's English.
TEST(Catalogue, ChoosesTheLocaleOfTheWords) {
    words::LoadTranslations({"en_US"});
    EXPECT_EQ(words::List({"1", "3", "4"}), "1, 3 and 4");
    EXPECT_EQ(words::BoardName(4, 1), "Diagora board, 4 by 4, 1 circle");
    words::LoadTranslations({"de_DE"});
    EXPECT_EQ(words::List({"1", "3", "4"}), "1, 3 and 4");
    words::LoadTranslations({});
}

} // namespace
