// The shear span a of the abutment footing's level-1 shear check, worked by hand on the saved
// abutments made over as an engineer makes them (the edition on the program's options, the footing
// option "せん断ｽﾊﾟﾝによる補正" on, a check position added beyond the outermost pile row as the
// check-position sheet keeps a user's position), every calculation run again as the menus run it.
// The footing is 7.0 m along the bridge axis and 11.0 m across it, so that the width of the other
// direction gives other spans; the wall (1.7 m) stands 2.0 m behind the toe: the toe overhangs
// L = 2.0 m, the heel L = 7.0 − 2.0 − 1.7 = 3.3 m; d = 1400 mm at both wall faces, d/1.15 = 1217.4 mm.

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/footing/footing_option.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/root/tarvo_option_info.h"
#include "common/model/globals.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/positions/check_position_root.h"
#include "common/rc/positions/footing_check_root_set.h"
#include "common/rc/positions/rc_position.h"
#include "support/globals_scope.h"
#include "tests/abutment/report/fixtures/saved/saved_abutments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace abutment_footing_shear_span_test {
namespace {

using abutment::CTamsoloDoc;
using saved_abutments::Fixture;

constexpr int kHeel = 0, kToe = 1;  // the sections A-A and B-B of the start-side abutment
constexpr int kLowerBars = 1;

// The saved abutment at the edition, with the span correction on and the change made, every
// calculation again.
bool MakeOver(CTamsoloDoc& document, Fixture fixture, int edition,
              const std::function<void(abutment::CTarvoACalc&)>& change, std::string& why) {
    if (!saved_abutments::Open(fixture, document)) {
        why = "the saved abutment cannot be read";
        return false;
    }
    abutment::CTarvoOptionInfo options;
    document.GetModel().GetOptionInfo(options);
    options.m_nCodeEdition = edition;
    document.GetModel().SetOptionInfo(options);
    document.GetModel().GetFootingOptionRecord().Set(abutment::kFootShearSpanCorrection, 1);
    if (change) change(document.GetModel());
    return saved_abutments::Recalculate(document, &why);
}

// Every computed case of the lower bars' shear position `reference` metres beyond the wall face.
template <class Check>
int ForEachCase(const CTamsoloDoc& document, int section, double reference, const Check& check) {
    const auto* root = document.GetModel().GetShearCheckRoot(section, kLowerBars);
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

// At H8 a direct footing's span is a = (L − W/6)·u, W the footing's length in the section's
// direction (7.0 m, along the bridge axis, for both the toe and the heel):
//   heel: (3.3 − 7.0/6)·1000 = (3.3 − 1.1667)·1000 = 2133.3 mm, above d/1.15: z = d/1.15;
//   toe:  (2.0 − 7.0/6)·1000 = 833.3 mm, below d/1.15 = 1217.4: the lever is the span.
// With W/3 the toe would take none (2.0 − 2.333 < 0) and the heel 966.7; with the width across
// (11.0 m) 166.7 and 1466.7.
TEST(AbutmentFootingShearSpan, ADirectFootingAtH8SpansItsOverhangLessASixthOfItsLength) {
    test_support::GlobalsScope globals;
    CTamsoloDoc document;
    std::string why;
    ASSERT_TRUE(MakeOver(document, Fixture::StartDirect, 3, nullptr, why)) << why;
    struct Case {
        const char* name;
        int section;
        double span;
        int leverIsSpan;
    };
    const Case cases[] = {{"heel", kHeel, 2133.3, 0}, {"toe", kToe, 833.3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int checked = ForEachCase(document, c.section, 0.75, [&](const CRcShearAnswerInfo& r) {
            EXPECT_NEAR(r.m_dA, c.span, 0.05) << "the span at H8 is not (L − W/6)·u with W the footing's 7.0 m "
                                                 "along the section";
            EXPECT_EQ(r.m_nSpanLimit, c.leverIsSpan)
                << (c.leverIsSpan != 0 ? "the lever d/1.15 is not limited to the shorter span a"
                                       : "the lever d/1.15 is limited to a span that is longer than it");
        });
        EXPECT_GT(checked, 0) << "no computed case of the lower bars at the wall face";
    }
}

// From H14 a pile footing's position takes the span a = w·u and its limit only when it lies beyond
// the outermost pile row: on the toe the outer row stands w = 2.5 − (0.65 + 0.85) = 1.0 m beyond the
// wall face. A position 1.5 m out (added by the engineer) takes a = 1000.0 mm and, the lever d/1.15
// = 1217.4 being longer, z = a; the positions at the face (0.75 m, half the thickness in) and at the
// row itself (1.0 m, not beyond it) take no span and no limit.
TEST(AbutmentFootingShearSpan, FromH14OnlyAPositionBeyondTheOutermostPileRowTakesTheRowsSpanAndLimit) {
    test_support::GlobalsScope globals;
    CTamsoloDoc document;
    std::string why;
    const auto addBeyondTheRow = [](abutment::CTarvoACalc& m) {
        CCheckPositionRoot* root = m.GetShearCheckRoot(kToe, kLowerBars);
        std::unique_ptr<CRcPosition> position = root->CreatePosition();
        position->m_dDistance = 0.85 + 1.5;  // from the wall's centre
        position->m_dReference = 1.5;        // beyond the wall face
        root->InsertPosition(std::move(position), -1);
    };
    ASSERT_TRUE(MakeOver(document, Fixture::StartPiles, 4, addBeyondTheRow, why)) << why;
    struct Case {
        const char* name;
        double reference;
        double span;
        int leverIsSpan;
        const char* fault;
    };
    const Case cases[] = {
        {"beyond the row", 1.5, 1000.0, 1, "the position beyond the outermost pile row lost the row's span or its limit"},
        {"at the row", 1.0, 0.0, 0, "the position at the outermost pile row, not beyond it, took the row's span or limit"},
        {"at the wall face", 0.75, 0.0, 0, "the position before the outermost pile row took a span or its limit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int checked = ForEachCase(document, kToe, c.reference, [&](const CRcShearAnswerInfo& r) {
            EXPECT_NEAR(r.m_dA, c.span, 0.05) << c.fault;
            EXPECT_EQ(r.m_nSpanLimit, c.leverIsSpan) << c.fault;
        });
        EXPECT_GT(checked, 0) << "no computed case of the toe's lower bars there";
    }
}

}  // namespace
}  // namespace abutment_footing_shear_span_test
