// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the reasoning in words: every rule has its own, and the README lists them all.
#include "presentation/words.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

using diagora::RuleTable;
using diagora::TRule;
namespace words = diagora::words;

// A stage of a hint that applies Rule alone, as a placement or as a claim that keeps or
// takes numbers.
QString StageText(TRule Rule, diagora::TClaimKind Kind, diagora::THintStage Stage) {
    diagora::TGameState state;
    state.Operators[0][0] = {diagora::OpAdd, 5};
    state.Operators[0][1] = {diagora::OpEven, 0};
    diagora::THint hint;
    hint.Kind = diagora::THintKind::NextStep;
    diagora::TClaim& claim = hint.Claim;
    claim.Kind = Kind;
    claim.Reason.Rule = Rule;
    claim.Reason.Row = 1, claim.Reason.Col = 1, claim.Reason.Number = 2;
    claim.Reason.Line = diagora::TLine::Row, claim.Reason.Index = 1;
    claim.Reason.SourceRow = 0, claim.Reason.SourceCol = 0;
    claim.Reason.PartnerRow = 0, claim.Reason.PartnerCol = 1;
    claim.Reason.Cells = diagora::CellBit(1, 0) | diagora::CellBit(1, 2);
    claim.Reason.Numbers = 0b11;
    claim.Cells = diagora::CellBit(1, 1);
    claim.Numbers = 0b10;
    return words::HintStage(state, hint, Stage);
}

// Every rule has a name and a statement of its own, found by its key.  A rule that
// places a number is told by where to look and its placement, one that takes candidates
// by where to look and by what its cells keep and by what they lose, each a sentence of
// its own; Exclusion alone is never told (the board shows it).
TEST(RuleTable, EveryRuleHasItsWords) {
    using diagora::TClaimKind;
    using diagora::THintStage;
    EXPECT_TRUE(words::EveryRuleHasWords());
    std::set<QString> names, statements;
    for (const diagora::TRuleEntry& rule : RuleTable) {
        SCOPED_TRACE(rule.Key);
        EXPECT_TRUE(names.insert(words::RuleName(rule.Rule)).second);
        EXPECT_TRUE(statements.insert(words::RuleStatement(rule.Rule)).second);
        EXPECT_FALSE(words::RuleName(rule.Rule).isEmpty());
        EXPECT_FALSE(words::RuleStatement(rule.Rule).isEmpty());
        const bool places = rule.Rule == TRule::NakedSingle || rule.Rule == TRule::HiddenSingle;
        const bool takes = !places && rule.Rule != TRule::Exclusion;
        const QString look = StageText(rule.Rule, TClaimKind::Places, THintStage::Where);
        const QString keeps = StageText(rule.Rule, TClaimKind::Keeps, THintStage::Why);
        const QString loses = StageText(rule.Rule, TClaimKind::RulesOut, THintStage::Why);
        const QString placed = StageText(rule.Rule, TClaimKind::Places, THintStage::Why);
        EXPECT_EQ(look.isEmpty(), rule.Rule == TRule::Exclusion);
        EXPECT_FALSE(look.contains('%')) << look.toStdString();
        EXPECT_EQ(keeps.isEmpty(), !takes);
        EXPECT_EQ(loses.isEmpty(), !takes);
        EXPECT_EQ(placed.isEmpty(), !places);
        if (takes) {
            EXPECT_NE(keeps, loses);
        }
    }
    EXPECT_TRUE(words::RuleName(TRule{99}).isEmpty());
}

// The README's list of rules, between its marker lines, is the table as it stands.
TEST(RuleTable, ReadmeListsTheRules) {
    const std::string begin =
        "<!-- The rules of the reasoning, from RuleTable in model/reasoning.h and their words "
        "in presentation/words.cpp: -->";
    const std::string end = "<!-- End of the rules. -->";
    std::string expected = "| Tier | Rule | What it does |\n|---|---|---|\n";
    for (const diagora::TRuleEntry& rule : RuleTable)
        expected += "| " + std::to_string(static_cast<int>(rule.Tier)) + " | " +
                    words::RuleName(rule.Rule).toStdString() + " | " +
                    words::RuleStatement(rule.Rule).toStdString() + " |\n";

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
        << "README.md's list of rules differs from the rules' words; it should read:\n"
        << begin << "\n"
        << expected << end;
}

} // namespace
