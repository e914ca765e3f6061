// The footing's shear tables of a pier at the older editions and with the shear-span correction
// off: the saved fixtures (at H14, and one at H6) made over as an engineer makes them, the edition
// applied on the program's options sheet, the footing option on its sheet, every calculation run
// again as the forms run it. In every worked case the printed factors on the concrete's allowable
// must give the printed τa1 (chapter 6) and Sc (chapter 7), on the upper and on the lower bars: a
// factor the check takes but the table does not print raises the allowable unseen.

#include "footing_shear_tables.h"

#include "pier/report/support/report_bench.h"

#include "common/model/globals.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/positions/check_position_root.h"
#include "common/rc/positions/rc_position.h"
#include "common/ui/option_sheets/program_options_command.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/sheets/footing/footing_option_sheet.h"
#include "pier/ui/sheets/sheet_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace report_test {
namespace {

using report_fixtures::Fixture;

struct EditionVariant {
    Fixture fixture;
    int edition;          // 2 平成６年, 3 平成８年, 4 平成１４年
    bool spanCorrection;  // the footing option "せん断ｽﾊﾟﾝによる補正を行う"
    const char* name;
};

void PrintTo(const EditionVariant& v, std::ostream* os) { *os << v.name; }

// The edition as the options sheet applies it (which clears every result), the footing option as
// its sheet stores it, then every calculation again.
void MakeOver(pier::CVelquinDoc& document, const EditionVariant& v) {
    ProgramOptions values = ProgramOptionsOf(document.GetModel());
    values.edition = v.edition;
    ApplyProgramOptions(document, values, pier::ui::kProgramOptionsCommand.clearMask, nullptr);
    pier::FootingOptionSheetPresenter sheet;
    pier::CFootingOption options;
    document.GetModel().GetFootingOption(options);
    sheet.CopyIn(options, document.GetModel().GetFoundationType() == 0 ? 1 : 0, g_CodeEdition);
    for (const auto& control : pier::FootingOptionSheetPresenter::Controls())
        if (control.target == pier::kFootShearSpanCorrection) sheet.Value(control) = v.spanCorrection ? 1 : 0;
    document.GetModel().SetFootingOption(sheet.Result());
    report_fixtures::Recalculate(v.fixture, document);
}

class FootingShearEditions : public testing::TestWithParam<EditionVariant> {
protected:
    void SetUp() override {
        bench.Open(GetParam().fixture);
        MakeOver(bench.document, GetParam());
        ASSERT_EQ(g_CodeEdition, GetParam().edition);
    }
    ReportBench bench;
};

TEST_P(FootingShearEditions, TheLevel1TablesPrintFactorsThatGiveTheirTauA1) {
    ExpectFootingLevel1ShearTablesAddUp(bench.document, std::nullopt);
}

TEST_P(FootingShearEditions, TheLevel2TablesPrintFactorsThatGiveTheirConcreteShare) {
    ExpectFootingLevel2ShearTablesAddUp(bench.document, std::nullopt);
}

// By hand at H8 (σck 24 N/mm²: τa1' 0.23, τc 0.35; d = do = 1400 mm: Ce = 1 − (1.4 − 1.0)·0.15 = 0.940;
// the older form Cdc = 6.3 / (1.3 + 0.8·(a/do)²), Cds = 0.4·a/do):
// - direct_si_ed4, B-B upper bars at the column face, case 2 (seismic): pt 0.2895 % gives Cpt =
//   0.9 + (0.2895 − 0.2) = 0.9895, τa1 = 0.940·0.9895·0.35 = 0.3255 → 0.326. No span factor: with
//   a = (L − W/6)·u = 1666.7 mm, Cdc = 6.3/(1.3 + 0.8·1.1905²) = 2.589 would give 0.843, unprinted.
// - pile_si_ed4, A-A lower bars at the pile row (a = w·u = 2000 mm), case 1 (ordinary): pt 0.2870 %
//   gives Cpt = 0.987; with the option on Cdc = 6.3/(1.3 + 0.8·1.4286²) = 2.148, Cds = 0.571,
//   τa1 = 2.148·0.940·0.987·0.23 = 0.4584 → 0.458; with it off no factor: 0.2134 → 0.213.
TEST(FootingShearAtH8, TheUpperBarsTakeNoSpanFactorAndTheLowerBarsTakeItWithTheOptionOnly) {
    struct Case {
        EditionVariant variant;
        int section, side, position, loadCase;
        double cdc, cds, tauA1;
        const char* fault;
    };
    const Case cases[] = {
        {{Fixture::DirectSi4, 3, true, "DirectSi_H8"}, 1, 0, 0, 1, 1.0, 1.0, 0.326,
         "the upper bars at H8 took a shear-span factor their table does not print"},
        {{Fixture::PileSi4, 3, true, "PileSi_H8"}, 0, 1, 1, 0, 2.148, 0.571, 0.458,
         "the lower bars at H8 with the span correction on took no Cdc"},
        {{Fixture::PileSi4, 3, false, "PileSi_H8_NoSpanCorrection"}, 0, 1, 1, 0, 1.0, 1.0, 0.213,
         "the lower bars at H8 took Cdc and Cds with the span correction off, unprinted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant.name);
        ReportBench bench;
        bench.Open(c.variant.fixture);
        MakeOver(bench.document, c.variant);
        const CCheckPositionRoot* root = pier::calc::GetFootingCheckRoot(bench.document.GetModel(), 1, c.section, c.side, 1);
        ASSERT_NE(root, nullptr);
        const CRcPosition* p = root->GetPosition(c.position);
        ASSERT_NE(p, nullptr);
        const auto* r = dynamic_cast<const CRcShearAnswerInfo*>(p->GetResult(c.loadCase, 1));
        ASSERT_NE(r, nullptr);
        ASSERT_TRUE(r->IsCalculated());
        EXPECT_NEAR(r->m_dD, 1400.0, 0.05);
        EXPECT_NEAR(r->m_dCe, 0.940, 0.0005);
        EXPECT_NEAR(r->m_dAlphaOrCdc, c.cdc, 0.0005) << c.fault;
        EXPECT_NEAR(r->m_dCds, c.cds, 0.0005) << c.fault;
        EXPECT_NEAR(r->m_dTauA1, c.tauA1, 1e-9) << c.fault;
    }
}

// Every computed case of the lower bars' level-1 shear position `reference` metres beyond the
// column face of a section.
template <class Check>
int ForEachLowerBarsCase(pier::CVelquinDoc& document, int section, double reference, const Check& check) {
    const CCheckPositionRoot* root = pier::calc::GetFootingCheckRoot(document.GetModel(), 1, section, 1, 1);
    int cases = 0;
    for (std::size_t i = 0; root != nullptr && i < root->GetPositionCount(0); ++i) {
        const CRcPosition* p = root->GetPosition(static_cast<std::ptrdiff_t>(i));
        if (std::fabs(p->m_dReference - reference) > 1e-6) continue;
        for (std::size_t k = 0; k < p->GetResultCount(); ++k) {
            const auto* r = dynamic_cast<const CRcShearAnswerInfo*>(p->GetResult(static_cast<std::ptrdiff_t>(k), 1));
            if (r == nullptr || !r->IsCalculated()) continue;
            check(*r);
            ++cases;
        }
    }
    return cases;
}

// At H8 a direct footing's span is a = (L − W/6)·u, W the footing's width in the section's
// direction. direct_si_ed4 made over at H8 with the span correction on: the footing is 8.0 m along
// the bridge axis and 6.0 m across it, the column 2.0 m along and 3.0 m across:
//   A-A: L = (8.0 − 2.0)/2 = 3.0 m, W = 8.0: a = (3.0 − 8.0/6)·1000 = 1666.7 mm, above d/1.15
//        = 1400/1.15 = 1217.4: no lever limit;
//   C-C: L = (6.0 − 3.0)/2 = 1.5 m, W = 6.0: a = (1.5 − 6.0/6)·1000 = 500.0 mm, below d/1.15
//        = 900/1.15 = 782.6: the lever is the span.
// With W/3: A-A 333.3, C-C none (1.5 − 2.0 < 0); with the other direction's width: A-A
// (3.0 − 1.0)·1000 = 2000.0, C-C (1.5 − 1.333)·1000 = 166.7.
TEST(FootingShearSpan, ADirectFootingAtH8SpansItsOverhangLessASixthOfItsWidthAlongTheSection) {
    ReportBench bench;
    bench.Open(Fixture::DirectSi4);
    MakeOver(bench.document, {Fixture::DirectSi4, 3, true, "DirectSi_H8"});
    struct Case {
        const char* name;
        int section;
        double reference;  // the lower bars' position beyond the column face
        double span;
        int leverIsSpan;
    };
    const Case cases[] = {{"A-A", 0, 0.75, 1666.7, 0}, {"C-C", 2, 0.5, 500.0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int checked = ForEachLowerBarsCase(bench.document, c.section, c.reference, [&](const CRcShearAnswerInfo& r) {
            EXPECT_NEAR(r.m_dA, c.span, 0.05)
                << "the span at H8 is not (L − W/6)·u with W the footing's width along the section";
            EXPECT_EQ(r.m_nSpanLimit, c.leverIsSpan)
                << (c.leverIsSpan != 0 ? "the lever d/1.15 is not limited to the shorter span a"
                                       : "the lever d/1.15 is limited to a span that is longer than it");
        });
        EXPECT_GT(checked, 0) << "no computed case of the lower bars";
    }
}

// From H14 a pile footing's position takes the span a = w·u and its limit when it lies at or beyond
// the outermost pile row; a position before the row takes neither. pile_si_ed4 run again at H14:
// C-C's outer row stands w = 2.25 − 1.5 = 0.75 m beyond the column face (rows ±2.25 m across, the
// column 3.0 m): at the row a = 750.0 mm and, d/1.15 = 900/1.15 = 782.6 being longer, z = a; at
// 0.5 m, before the row, no span and no limit. A-A's row stands w = 3.0 − 1.0 = 2.0 m out: a = 2000.0
// mm, longer than d/1.15 = 1217.4, no limit.
TEST(FootingShearSpan, FromH14APositionAtOrBeyondTheOutermostPileRowTakesTheRowsSpanAndLimit) {
    ReportBench bench;
    bench.Open(Fixture::PileSi4);
    MakeOver(bench.document, {Fixture::PileSi4, 4, true, "PileSi_H14"});
    struct Case {
        const char* name;
        int section;
        double reference;
        double span;
        int leverIsSpan;
        const char* fault;
    };
    const Case cases[] = {
        {"C-C at the row", 2, 0.75, 750.0, 1, "the position at the outermost pile row lost the row's span or its limit"},
        {"C-C before the row", 2, 0.5, 0.0, 0, "the position before the outermost pile row took a span or its limit"},
        {"A-A at the row", 0, 2.0, 2000.0, 0, "the position at A-A's outermost pile row did not take a = w·u = 2000"},
        {"A-A before the row", 0, 0.75, 0.0, 0, "the position before A-A's outermost pile row took a span or its limit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int checked = ForEachLowerBarsCase(bench.document, c.section, c.reference, [&](const CRcShearAnswerInfo& r) {
            EXPECT_NEAR(r.m_dA, c.span, 0.05) << c.fault;
            EXPECT_EQ(r.m_nSpanLimit, c.leverIsSpan) << c.fault;
        });
        EXPECT_GT(checked, 0) << "no computed case of the lower bars there";
    }
}

INSTANTIATE_TEST_SUITE_P(OlderEditions, FootingShearEditions,
                         testing::Values(EditionVariant{Fixture::PileSi4, 2, true, "PileSi_H6"},
                                         EditionVariant{Fixture::PileSi4, 3, true, "PileSi_H8"},
                                         EditionVariant{Fixture::PileSi4, 3, false, "PileSi_H8_NoSpanCorrection"},
                                         EditionVariant{Fixture::DirectSi4, 3, true, "DirectSi_H8"},
                                         EditionVariant{Fixture::DirectSi4, 3, false, "DirectSi_H8_NoSpanCorrection"},
                                         EditionVariant{Fixture::PileSi4, 4, false, "PileSi_H14_NoSpanCorrection"}),
                         [](const testing::TestParamInfo<EditionVariant>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace report_test
