// The shear span a pile-founded footing's shear position takes from edition 4 (H14), in mm (SI):
//   upper bars: a = d clamped to half the column width, whatever the pile rows;
//   lower bars beyond the outermost pile row: a = w (the distance to that row), corrected;
//   lower bars before it: no correction;
// and, where the program asks it (the pier), a position before the outermost pile row takes no
// upper limit of the span, on either face, while one beyond it keeps the option's limit.

#include "common/calc/footing/footing_shear_cases.h"

#include "common/model/globals.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace {

TEST(FootingShearSpan, PilesFromEdition4) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    g_CodeEdition = 4;
    const struct {
        const char* what;
        int side;
        bool beyondPileRow, limitOffBeforePileRow;
        double a;
        bool noCorrection, spanLimit;
    } cases[] = {
        {"upper bars before the outer row (pier)", 0, false, true, 900.0, true, false},
        {"upper bars beyond the outer row (pier)", 0, true, true, 900.0, false, true},
        {"lower bars before the outer row (pier)", 1, false, true, 0.0, true, false},
        {"lower bars beyond the outer row (pier)", 1, true, true, 2500.0, false, true},
        {"upper bars before the outer row, limit kept (abutment)", 0, false, false, 900.0, true, true},
        {"lower bars before the outer row, limit kept (abutment)", 1, false, false, 0.0, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FootingShearSpanSite site;
        site.side = c.side;
        site.level1 = true;
        site.spanCorrection = true;
        site.spanLimit = true;
        site.direct = false;
        site.overhang = 3.0;
        site.positionHeight = 1500.0;
        site.d = 900.0;          // below half the column, 1.0 m: a = d
        site.halfSupport = 1.0;
        site.outerPileRow = 2.5;  // w = 2.5 m
        site.beyondPileRow = c.beyondPileRow;
        site.limitOffBeforePileRow = c.limitOffBeforePileRow;
        const FootingShearSpan span = SetUpFootingShearSpan(site);
        EXPECT_DOUBLE_EQ(span.a, c.a);
        EXPECT_EQ(span.noCorrection, c.noCorrection);
        EXPECT_EQ(span.spanLimit, c.spanLimit) << "the span's upper limit on a position "
                                               << (c.beyondPileRow ? "beyond" : "before") << " the outermost pile row";
    }
}

// Half the column width bounds the upper bars' span: d 1400 mm over a half width of 1.0 m → 1000.
TEST(FootingShearSpan, TheUpperBarsSpanStopsAtHalfTheColumn) {
    test_support::GlobalsScope globals;
    g_UnitSystem = 1;
    g_CodeEdition = 4;
    FootingShearSpanSite site;
    site.side = 0;
    site.direct = false;
    site.d = 1400.0;
    site.halfSupport = 1.0;
    site.outerPileRow = 2.5;
    EXPECT_DOUBLE_EQ(SetUpFootingShearSpan(site).a, 1000.0);
}

}  // namespace
