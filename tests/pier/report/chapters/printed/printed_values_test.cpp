// What each chapter prints is what the calculation holds: every fixture's chapter is printed on the
// recorder, and beside each label the values must be the stored (or recomputed) ones it names, in
// their place — a row printed in another's place, or one direction's value in the other's, fails.
// One table of label → values for each chapter.

#include "pier/report/support/printed_values.h"
#include "pier/report/support/report_bench.h"

#include "common/model/units.h"
#include "common/rc/check/rc_stress_answer.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/column/sections/column_moment_root.h"
#include "pier/model/tarvo_pcalc.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace report_test {
namespace {

using report_fixtures::Fixture;

// One printed row: its label and the values the calculation holds for it, left to right (numbers,
// or verdict words).
struct Expected {
    std::string label;
    std::vector<double> numbers;
    std::vector<std::string> words;
};

// Each row's label is looked for from text `from` on (the block the rows belong to), and the values
// beside it must show the expected ones.
void ExpectRows(const PrintedChapter& printed, int from, const std::vector<Expected>& rows, const std::string& block) {
    for (const Expected& row : rows) {
        SCOPED_TRACE(block + ": " + row.label);
        const int at = printed.Find(row.label, 0, from);
        ASSERT_GE(at, 0) << "not printed";
        const std::vector<std::string> values = printed.ValuesRightOf(at);
        if (!row.numbers.empty()) EXPECT_TRUE(RowShows(values, row.numbers));
        if (!row.words.empty()) {
            std::vector<std::string> head(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(std::min(values.size(), row.words.size())));
            EXPECT_EQ(head, row.words);
        }
    }
}

const char* Verdict(bool ok) { return ok ? "OK" : "OUT"; }

// The rows of a stress block (FillStressRows) for the stored answers, with or without the axial rows.
std::vector<Expected> StressRows(const std::vector<const CRcStressAnswerInfo*>& answers, bool axial) {
    std::vector<Expected> rows;
    auto row = [&](const char* label, const std::function<double(const CRcStressAnswerInfo&)>& value) {
        Expected e{label, {}, {}};
        for (const CRcStressAnswerInfo* a : answers) e.numbers.push_back(value(*a));
        rows.push_back(e);
    };
    row("曲げﾓｰﾒﾝﾄ", [](const CRcStressAnswerInfo& a) { return a.GetMoment(); });
    if (axial) row("軸力", [](const CRcStressAnswerInfo& a) { return a.m_dAxialForce; });
    row("ｺﾝｸﾘｰﾄ圧縮応力度", [](const CRcStressAnswerInfo& a) { return a.m_dSigmaC; });
    row("鉄筋引張応力度", [](const CRcStressAnswerInfo& a) { return a.m_dSigmaS; });
    if (axial) row("鉄筋圧縮応力度", [](const CRcStressAnswerInfo& a) { return a.m_dSigmaSC; });
    row("ｺﾝｸﾘｰﾄ許容圧縮応力度", [](const CRcStressAnswerInfo& a) { return a.m_dSigmaCa; });
    row("鉄筋許容引張応力度", [](const CRcStressAnswerInfo& a) { return a.m_dSigmaSa; });
    if (axial) row("鉄筋許容圧縮応力度", [](const CRcStressAnswerInfo& a) { return a.m_dSigmaSaC; });
    Expected verdicts{"判定", {}, {}};
    for (const CRcStressAnswerInfo* a : answers) verdicts.words.push_back(Verdict(a->IsOk() != 0));
    rows.push_back(verdicts);
    return rows;
}

class PrintedValues : public testing::TestWithParam<Fixture> {
protected:
    void SetUp() override { bench.Open(GetParam()); }
    pier::CTarvoPCalc& Model() { return bench.document.GetModel(); }
    ReportBench bench;
};

// Chapter 4, the column at level 1: each direction's section (its own H and B: 2 m along the bridge
// axis, 3 m across it, as the structure has them) and the stresses of every case at the base.
TEST_P(PrintedValues, TheColumnsLevel1ChapterPrintsEachDirectionsSectionAndStresses) {
    PrintedChapter printed(bench.document, 4);
    ASSERT_GT(printed.Pages(), 0);
    const pier::CPierColumnInfo& column = Model().GetColumnInfo();
    const double mm = LengthPerMetre() / 1000.0;  // section lengths per mm
    int from = 0;
    for (int d = 0; d < 2; ++d) {
        const std::string block = d == 0 ? "bridge axis" : "across the axis";
        const pier::CColumnMomentRoot* record = column.FindChangeSection(d, 0, 1);
        ASSERT_NE(record, nullptr);
        std::vector<const CRcStressAnswerInfo*> answers;
        for (std::size_t k = 0; k < record->GetResultCount(d); ++k)
            answers.push_back(dynamic_cast<const CRcStressAnswerInfo*>(record->GetResult(d, static_cast<std::ptrdiff_t>(k), 1)));
        ASSERT_FALSE(answers.empty());
        for (const CRcStressAnswerInfo* a : answers) ASSERT_NE(a, nullptr);
        from = printed.Find("部材高", 0, from);
        ASSERT_GE(from, 0) << block << "\n" << printed.Dump();
        // Worked by hand from the structure: the depth of the check is the column's side along the
        // direction's axis.
        const double H = d == 0 ? 2000.0 : 3000.0, B = d == 0 ? 3000.0 : 2000.0;
        ExpectRows(printed, from, {{"部材高", {H * mm}, {}}, {"部材幅", {B * mm}, {}}}, block);
        ExpectRows(printed, from, StressRows(answers, true), block);
        ++from;
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, PrintedValues, testing::ValuesIn(report_fixtures::kAllFixtures),
                         [](const testing::TestParamInfo<Fixture>& info) {
                             return std::string(report_fixtures::FixtureName(info.param));
                         });

}  // namespace
}  // namespace report_test
