// The shear reinforcement's rows take their ranges from the dialogs that edit them: the stirrups'
// count and spacing from "スターラップの配筋の決定" (both programs' templates, both unit systems), the
// column's hoop and tie counts and lengths from the range editor, the footing slab's diagonal bars'
// θ and Aw from "斜引張鉄筋の設定". A value of 0 or below is left to the checks (bars not laid yet).

#include "common/model/globals.h"
#include "common/rc/check/shear_bar_bounds.h"
#include "common/ui/dialogs/shear/stirrup_decide_presenter.h"
#include "common/ui/dialogs/shear/stirrup_layouts.h"
#include "pier/calc/checks/pier_rebar_bounds.h"
#include "pier/ui/dialogs/column/hoop_tie_presenter.h"
#include "pier/ui/dialogs/footing/diagonal_bar_presenter.h"

#include <gtest/gtest.h>

namespace {

// The table's upper bound is the field's, taken or refused as the field takes it; the lower bound
// is the field's too, though only a value above is named.
void ExpectFieldRange(const char* row, const input_bounds::Range& range, const fields::FieldEditor& editor, int id,
                      bool namesBelow) {
    const fields::FieldSpec* field = editor.Spec(id);
    ASSERT_NE(field, nullptr) << row;
    EXPECT_EQ(range.lower, field->range.lower) << row;
    EXPECT_EQ(range.upper, field->range.upper) << row << " is read with another upper bound than its field's";
    EXPECT_EQ(range.upperOpen, (field->range.flags & fields::kUpperOpen) != 0) << row;
    EXPECT_EQ(range.namesBelow, namesBelow) << row;
}

TEST(PierInputBounds, TheShearReinforcementIsReadWithItsDialogsRanges) {
    for (const int unitSystem : {1, 0}) {
        SCOPED_TRACE(unitSystem == 1 ? "SI" : "gravitational units");
        for (const StirrupDecideLayout* layout : {&kPierStirrupDecide, &kAbutmentStirrupDecide}) {
            StirrupDecidePresenter stirrups(*layout);
            stirrups.SetDesign(nullptr, unitSystem);
            ExpectFieldRange("ｽﾀｰﾗｯﾌﾟ 組数", shear_bar_bounds::kStirrupSets, stirrups.Fields(), layout->count, false);
            ExpectFieldRange("ｽﾀｰﾗｯﾌﾟ 間隔", shear_bar_bounds::StirrupSpacingRange(unitSystem), stirrups.Fields(),
                             layout->spacing, false);
        }
    }
    pier::HoopTiePresenter ranges(true);
    using H = pier::HoopTiePresenter;
    ExpectFieldRange("帯鉄筋 本数", shear_bar_bounds::kTieCount, ranges.Fields(), H::kIdHoopCount, false);
    ExpectFieldRange("帯鉄筋 間隔", shear_bar_bounds::kTieLength, ranges.Fields(), H::kIdHoopSpacing, false);
    ExpectFieldRange("横拘束筋 本数", shear_bar_bounds::kTieCount, ranges.Fields(), H::kIdTieCount, false);
    ExpectFieldRange("横拘束筋 間隔", shear_bar_bounds::kTieLength, ranges.Fields(), H::kIdTieSpacing, false);
    ExpectFieldRange("横拘束筋 有効長 d", shear_bar_bounds::kTieLength, ranges.Fields(), H::kIdTieLength, false);

    pier::DiagonalBarPresenter diagonal;
    ExpectFieldRange("斜引張鉄筋 θ", pier::calc::kDiagonalBarAngle, diagonal.Fields(), pier::DiagonalBarPresenter::kIdTheta,
                     true);
    ExpectFieldRange("斜引張鉄筋 Aw", pier::calc::kDiagonalBarArea, diagonal.Fields(), pier::DiagonalBarPresenter::kIdAw,
                     false);

    // Aw and Ah are a count times one bar's area, set without a check: the most bars a spacing
    // takes times the largest bar the table reads (1 m²), 10000 × 1000000 mm² = 1e10 mm².
    EXPECT_EQ(shear_bar_bounds::AreaWithinSpacingRange(1).upper, 1e10);
    EXPECT_EQ(shear_bar_bounds::AreaWithinSpacingRange(0).upper, 1e8);
}

}  // namespace
