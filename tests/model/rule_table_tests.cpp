// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table of reasoning rules: every rule has its words, and the README lists them all.
#include "model/reasoning.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

using diagora::RuleTable;
using diagora::TRule;

// A rule that places a number is told by its sentences, one that takes candidates by
// its reason; Exclusion alone is never told.
TEST(RuleTable, EveryRuleHasItsWords) {
    for (const diagora::TRuleEntry& rule : RuleTable) {
        SCOPED_TRACE(rule.Name);
        const bool places = rule.Rule == TRule::NakedSingle || rule.Rule == TRule::HiddenSingle;
        EXPECT_EQ(rule.Alone != nullptr, places);
        EXPECT_EQ(rule.After != nullptr, places);
        EXPECT_EQ(rule.Reason != nullptr, !places && rule.Rule != TRule::Exclusion);
        EXPECT_NE(std::string(rule.Statement), "");
    }
}

// The README's list of rules, between its marker lines, is the table as it stands.
TEST(RuleTable, ReadmeListsTheRules) {
    const std::string begin =
        "<!-- The rules of the reasoning, from RuleTable in model/reasoning.h: -->";
    const std::string end = "<!-- End of the rules. -->";
    std::string expected = "| Tier | Rule | What it does |\n|---|---|---|\n";
    for (const diagora::TRuleEntry& rule : RuleTable)
        expected += "| " + std::to_string(static_cast<int>(rule.Tier)) + " | " + rule.Name + " | " +
                    rule.Statement + " |\n";

    std::ifstream file(DIAGORA_README);
    ASSERT_TRUE(file) << "cannot read " << DIAGORA_README;
    std::stringstream text;
    text << file.rdbuf();
    const std::string readme = text.str();
    const std::size_t from = readme.find(begin + "\n");
    const std::size_t to = readme.find(end, from == std::string::npos ? 0 : from);
    ASSERT_NE(from, std::string::npos) << "README.md lacks the line\n" << begin;
    ASSERT_NE(to, std::string::npos) << "README.md lacks the line\n" << end;
    const std::size_t start = from + begin.size() + 1;
    EXPECT_EQ(readme.substr(start, to - start), expected)
        << "README.md's list of rules differs from RuleTable; it should read:\n"
        << begin << "\n"
        << expected << end;
}

} // namespace
