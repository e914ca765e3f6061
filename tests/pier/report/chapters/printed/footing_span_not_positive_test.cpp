// At H8 a direct footing's shear span is a = (L − W/6)·u at level 1: L the footing's overhang beyond
// the column face, W the footing's width in the section's direction. Where the column leaves no more
// overhang than W/6 the span is not positive (the legend's "ａ≦0" case). The check then takes no
// shear-span correction (Cdc = Cds = 1) and no lever limit (z = d/1.15), as a pile footing with no
// pile row beyond the face, and the table prints "-" for a. Taken as it stands, a = 0 gives
// Cds = 0.4·a/do = 0 and, with the limit z ≦ a, z = 0: the bars' requirement Sh'/(σsa·Cds·z) divided
// by zero, and the stirrups' share σsa·Cds·Aw·z/t nothing.
//
// The pier direct_si_ed4 made over as an engineer makes it: H8 on the program's options sheet, the
// column widened across the bridge axis on "梁・柱部の構造寸法の設定" (L3), every calculation again.
// The footing is 6 m across: W/6 = 1.0 m. L3 4.0 m leaves L = (6 − 4)/2 = 1.0 m beyond the faces of
// C-C and D-D, a = 0; L3 4.5 m leaves 0.75 m, a = (0.75 − 1.0)·1000 = −250 mm.

#include "footing_shear_tables.h"

#include "pier/report/support/printed_values.h"
#include "pier/report/support/report_bench.h"

#include "common/model/globals.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/positions/check_position_root.h"
#include "common/rc/positions/rc_position.h"
#include "common/ui/fields/fake_field_host.h"
#include "common/ui/option_sheets/program_options_command.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/dialogs/structure/structure_sessions.h"
#include "pier/ui/sheets/footing/footing_option_sheet.h"
#include "pier/ui/sheets/sheet_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace report_test {
namespace footing_span_not_positive {

using report_fixtures::Fixture;
using P = pier::ui::ColumnDimensionPresenter;

// The span correction and the level-1 span limit ticked on the footing's options sheet at H14 (the
// limit's box is enabled there only; at H8 it keeps what it holds), then H8 on the program's options
// sheet, the column's width across typed into the dimension dialog and OK, every calculation again.
void MakeOver(pier::CVelquinDoc& document, const std::string& columnAcross) {
    pier::CTarvoPCalc& model = document.GetModel();
    pier::FootingOptionSheetPresenter sheet;
    pier::CFootingOption options;
    model.GetFootingOption(options);
    sheet.CopyIn(options, 1, g_CodeEdition);
    for (const auto& control : pier::FootingOptionSheetPresenter::Controls())
        if (control.target == pier::kFootShearSpanCorrection || control.target == pier::kFootLevel1SpanLimit)
            sheet.Value(control) = 1;
    ASSERT_TRUE(sheet.SpanLimitEnabled());
    model.SetFootingOption(sheet.Result());
    ProgramOptions values = ProgramOptionsOf(model);
    values.edition = 3;
    ApplyProgramOptions(document, values, pier::ui::kProgramOptionsCommand.clearMask, nullptr);

    pier::ui::ColumnDimensionSession session(model);
    P dialog(session.Variant());
    fields_test::FakeFieldHost host(dialog.Fields());
    session.Prepare(dialog, {&model, [] {}});
    dialog.Fields().Open();
    host.Type(P::kIdL3, columnAcross);
    ASSERT_TRUE(host.LeaveTo(P::kIdL3, P::kIdH));
    ASSERT_TRUE(dialog.Fields().OnOk());
    document.SetModified();
    model.ClearCalcDone(pier::ui::ColumnDimensionSession::kClearMask);
    report_fixtures::Recalculate(Fixture::DirectSi4, document);
}

struct Variant {
    const char* columnAcross;
    double overhang;  // L beyond the faces of C-C and D-D, m
    const char* name;
};

class FootingSpanNotPositive : public testing::TestWithParam<Variant> {
protected:
    void SetUp() override {
        bench.Open(Fixture::DirectSi4);
        MakeOver(bench.document, GetParam().columnAcross);
        ASSERT_EQ(g_CodeEdition, 3);
    }
    ReportBench bench;
};

TEST_P(FootingSpanNotPositive, TheLowerBarsTakeNeitherTheSpanFactorsNorTheLeverLimit) {
    pier::CTarvoPCalc& model = bench.document.GetModel();
    int handWorked = 0;
    for (int section = 2; section < 4; ++section) {
        const CCheckPositionRoot* root = pier::calc::GetFootingCheckRoot(model, 1, section, 1, 1);
        ASSERT_NE(root, nullptr);
        int computed = 0;
        double reference = 0.0, overhang = 0.0;
        ASSERT_GE(pier::calc::GetFootingCheckPositionValue(model, 1, section, 1, 0, reference, overhang, 1), 0.0);
        EXPECT_NEAR(overhang, GetParam().overhang, 1e-9) << "the column's width did not reach the footing's sections";
        for (std::ptrdiff_t p = 0; const CRcPosition* position = root->GetPosition(p); ++p)
            for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(position->GetResultCount()); ++i) {
                const auto* r = dynamic_cast<const CRcShearAnswerInfo*>(position->GetResult(i, 1));
                if (r == nullptr || !r->IsCalculated()) continue;
                SCOPED_TRACE(testing::Message() << "section " << section << ", position " << p << ", case " << i);
                EXPECT_EQ(r->m_dAlphaOrCdc, 1.0) << "a span factor Cdc taken from a span not above 0";
                EXPECT_EQ(r->m_dCds, 1.0) << "a span factor Cds taken from a span not above 0";
                EXPECT_EQ(r->m_nSpanLimit, 0) << "the lever z limited to a span not above 0";
                EXPECT_TRUE(std::isfinite(r->m_dAwn) && r->m_dAwn >= 0.0) << "the bars' requirement " << r->m_dAwn;
                EXPECT_TRUE(std::isfinite(r->m_dSs) && r->m_dSs >= 0.0) << "the stirrups' share " << r->m_dSs;
                ++computed;
                if (section == 2 && p == 0 && i == 0) {
                    // By hand: d 900 mm, Ce = 1.4 − (900 − 300)/700·0.4 = 1.0571, pt 0.4445 % gives
                    // Cpt = 0.9 + 0.2445 = 1.1445; τa1 = 1.0571·1.1445·0.23 = 0.2783 → 0.278 N/mm²
                    // (with Cdc = 6.3/1.3 = 4.846 of a/do = 0 it would be 1.348).
                    EXPECT_NEAR(r->m_dCe, 1.0571, 0.0001);
                    EXPECT_NEAR(r->m_dCpt, 1.1445, 0.0001);
                    EXPECT_DOUBLE_EQ(r->m_dTauA1, 0.278) << "τa1 = Ce·Cpt·τa1' by hand";
                    ++handWorked;
                }
            }
        EXPECT_GT(computed, 0) << "section " << section
                               << ": the lower bars' shear check failed where the span is not above 0 (a requirement "
                                  "divided by Cds = 0.4·a/do = 0, or by the lever z = a = 0)";
    }
    EXPECT_EQ(handWorked, 1) << "the hand-worked case not checked";
}

// The table of each worked case prints factors that give its τa1 and τm (footing_shear_tables.h), with
// "-" for the span a of the lower bars.
TEST_P(FootingSpanNotPositive, TheLevel1TablesPrintFactorsThatGiveTheirTauA1) {
    ExpectFootingLevel1ShearTablesAddUp(bench.document, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(DirectSiH8, FootingSpanNotPositive,
                         testing::Values(Variant{"4.0", 1.0, "SpanZero"}, Variant{"4.5", 0.75, "SpanNegative"}),
                         [](const testing::TestParamInfo<Variant>& info) { return std::string(info.param.name); });

}  // namespace footing_span_not_positive
}  // namespace report_test
