// The two footing option sheets' decisions without windows: which option each button or box writes
// (the tables below are written from the option list, not from the sheets' own tables), what a
// pile foundation and the design edition disable, and the level-2 sheet's rule that the forces page
// steers the common page's column-data box and khcF/khcG group. The sheets are opened on the saved
// direct and pile fixtures as the option forms fill them.

#include "pier/model/document/velquin_doc.h"
#include "pier/model/footing/footing_option.h"
#include "pier/ui/sheets/footing/footing_lv2_option_sheet.h"
#include "pier/ui/sheets/footing/footing_option_sheet.h"
#include "platform/core/archive.h"
#include "platform/core/document_file.h"
#include "support/globals_scope.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <string>

namespace pier::footing_option_test {


using footing_sheets::FindOptionControl;
using footing_sheets::OptionControl;

// A saved fixture document's model.
class FixtureModel {
public:
    explicit FixtureModel(const char* name) {
        std::vector<std::uint8_t> bytes;
        const auto error = platform::ReadWholeFile(test_support::FixtureFolder() / "report" / name, bytes);
        EXPECT_FALSE(error.has_value()) << name;
        platform::Archive ar(bytes);
        doc.Serialize(ar);
    }
    CTarvoPCalc& Model() { return doc.GetModel(); }
    CFootingOption Options() {
        CFootingOption options;
        Model().GetFootingOption(options);
        return options;
    }
    std::int32_t Direct() { return Model().GetFoundationType() == 0 ? 1 : 0; }

private:
    CVelquinDoc doc;
};

// The control holding `id` on `page`, or a failure.
const OptionControl& ControlOf(std::span<const OptionControl> table, int page, int id) {
    const OptionControl* control = FindOptionControl(table, page, id);
    if (control == nullptr) ADD_FAILURE() << "no control " << id << " on page " << page;
    static const OptionControl kNone{};
    return control != nullptr ? *control : kNone;
}

// The index of the button `id` in its group (0 for a check box).
int ChoiceIndex(const OptionControl& control, int id) {
    for (int i = 0; i < control.count; ++i)
        if (control.choices[static_cast<std::size_t>(i)].id == id) return i;
    return -1;
}

// ---- level 1 ----

struct Level1Row {
    int page;
    int id;       // the button that sets `value`, or the check box
    int option;   // the footing option it writes
    int value;
};

// From the option list of the level-1 sheet: the last button of each group, each box checked.
constexpr Level1Row kLevel1Rows[] = {
    {0, 1211, 0, 1},  {0, 1854, 1, 1},  {1, 1251, 2, 2},  {1, 1868, 3, 2},  {1, 1864, 4, 1},
    {2, 1853, 5, 1},  {2, 1855, 6, 1},  {2, 2115, 8, 1},  {2, 2116, 7, 1},  {3, 1216, 9, 1},
    {3, 1865, 10, 1}, {3, 1131, 11, 1}, {3, 1145, 12, 1}, {3, 1866, 13, 1},
};

TEST(FootingOptionSheet, EachControlWritesItsOwnOptionAndNoOther) {
    using P = FootingOptionSheetPresenter;
    ASSERT_EQ(P::Controls().size(), std::size(kLevel1Rows));
    for (const Level1Row& row : kLevel1Rows) {
        SCOPED_TRACE(row.id);
        CFootingOption zero;
        for (std::int32_t& value : zero.m_nOptions) value = 0;
        P sheet;
        sheet.CopyIn(zero, 1, 4);
        const OptionControl& control = ControlOf(P::Controls(), row.page, row.id);
        sheet.Value(control) = control.IsCheckBox() ? 1 : ChoiceIndex(control, row.id);
        for (int n = 0; n < static_cast<int>(kFootingOptionCount); ++n)
            EXPECT_EQ(sheet.Result().m_nOptions[static_cast<std::size_t>(n)], n == row.option ? row.value : 0)
                << "option " << n;
    }
}

TEST(FootingOptionSheet, TheTabsAndTheWidthAreTheSheetsOwn) {
    using P = FootingOptionSheetPresenter;
    EXPECT_EQ(P::kWidth, 490);
    EXPECT_EQ(std::string(P::kTabs[2]), "作用力");
    EXPECT_EQ(std::string(P::kTabs[3]), "せん断照査");
    EXPECT_EQ(P::kClearMask, 0x20 | 0x40 | 0x80 | 0x100 | 0x200);
}

struct SpanLimitCase {
    int correction;
    int edition;
    bool enabled;
};

TEST(FootingOptionSheet, TheSpanLimitNeedsTheCorrectionFromTheNewestEditionAndKeepsItsValue) {
    const SpanLimitCase cases[] = {{1, 4, true}, {0, 4, false}, {1, 3, false}, {0, 2, false}};
    for (const SpanLimitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.correction << " " << c.edition);
        CFootingOption options;
        options.Set(kFootShearSpanCorrection, c.correction);
        options.Set(kFootLevel1SpanLimit, 1);
        FootingOptionSheetPresenter sheet;
        sheet.CopyIn(options, 1, c.edition);
        EXPECT_EQ(sheet.SpanLimitEnabled(), c.enabled);
        EXPECT_EQ(sheet.Result().Get(kFootLevel1SpanLimit), 1);
    }
    // Clicking the correction on enables the limit at once.
    CFootingOption options;
    options.Set(kFootShearSpanCorrection, 0);
    FootingOptionSheetPresenter sheet;
    sheet.CopyIn(options, 1, 4);
    sheet.Value(ControlOf(FootingOptionSheetPresenter::Controls(), 3, 1865)) = 1;
    EXPECT_TRUE(sheet.SpanLimitEnabled());
}

TEST(FootingOptionSheet, OnTheFixturesTheGroundReactionIsOnlyForADirectFoundationAndPassesThrough) {
    test_support::GlobalsScope globals;
    for (const char* name : {"direct_si_ed4.zwd", "pile_si_ed4.zwd"}) {
        SCOPED_TRACE(name);
        FixtureModel fixture(name);
        const CFootingOption stored = fixture.Options();
        FootingOptionSheetPresenter sheet;
        sheet.CopyIn(stored, fixture.Direct(), 4);
        EXPECT_EQ(sheet.GroundReactionEnabled(), fixture.Direct() == 1);
        // Untouched, every option goes back as it came.
        EXPECT_EQ(sheet.Result().m_nOptions, stored.m_nOptions);
    }
}

// ---- level 2 ----

using L2 = FootingOptionLv2SheetPresenter;

struct Level2Row {
    int page;
    int id;
    int target;  // option number, or -1 inertia, -2 motion types, -3 soil reduction
    int value;
};

constexpr Level2Row kLevel2Rows[] = {
    {0, 1120, -1, 2}, {0, 2091, -2, 2}, {0, 2098, -3, 2}, {0, 2236, 34, 1}, {0, 2223, 18, 1},
    {0, 1397, 19, 1}, {0, 2240, 35, 1}, {0, 2209, 17, 1}, {1, 1165, 22, 3}, {1, 1129, 23, 1},
    {1, 1122, 20, 1}, {1, 1224, 21, 1}, {1, 1222, 24, 1}, {1, 1126, 27, 1}, {1, 1225, 26, 1},
    {1, 1124, 25, 1}, {2, 1131, 28, 1}, {2, 1141, 29, 1}, {2, 1147, 30, 1}, {2, 1866, 33, 1},
    {2, 1203, 31, 1}, {2, 1205, 32, 1},
};

TEST(FootingOptionLv2Sheet, EachControlWritesItsOwnOptionOrCaseSetting) {
    ASSERT_EQ(L2::Controls().size(), std::size(kLevel2Rows));
    for (const Level2Row& row : kLevel2Rows) {
        SCOPED_TRACE(row.id);
        ui::FootingOptionLv2SheetBlock block;
        for (std::int32_t& value : block.options.m_nOptions) value = 0;
        block.inertiaDirection = block.motionRule = block.soilRule = 0;
        L2 sheet;
        sheet.CopyIn(block, 4);
        const OptionControl& control = ControlOf(L2::Controls(), row.page, row.id);
        sheet.Value(control) = control.IsCheckBox() ? 1 : ChoiceIndex(control, row.id);
        const ui::FootingOptionLv2SheetBlock& result = sheet.Result();
        EXPECT_EQ(result.inertiaDirection, row.target == -1 ? row.value : 0);
        EXPECT_EQ(result.motionRule, row.target == -2 ? row.value : 0);
        EXPECT_EQ(result.soilRule, row.target == -3 ? row.value : 0);
        for (int n = 0; n < static_cast<int>(kFootingOptionCount); ++n)
            EXPECT_EQ(result.options.m_nOptions[static_cast<std::size_t>(n)], n == row.target ? row.value : 0)
                << "option " << n;
    }
}

// A sheet on options with the level-2 earth pressure, dead-load box and reaction handling given.
struct Lv2Sheet {
    Lv2Sheet(bool direct, int edition, int earth, int deadLoad, int reaction) {
        ui::FootingOptionLv2SheetBlock block;
        block.directFoundation = direct ? 1 : 0;
        block.options.Set(kFootLevel2EarthPressure, earth);
        block.options.Set(kFootDeadAnyloads, deadLoad);
        block.options.Set(kFootFoundationReaction, reaction);
        block.options.Set(kFootColumnLevel2Data, 0);
        sheet.CopyIn(block, edition);
        // The forces page tells the sheet once as the sheet opens.
        sheet.ForceChanged();
    }
    // A click: the value stored, then the sheet told.
    void Click(int page, int id, int checked = 1) {
        const OptionControl& control = ControlOf(L2::Controls(), page, id);
        sheet.Value(control) = control.IsCheckBox() ? checked : ChoiceIndex(control, id);
        sheet.ControlChanged(id);
    }
    L2 sheet;
};

struct CommonCase {
    const char* what;
    bool direct;
    int edition;
    int earth;
    int deadLoad;
    int reaction;
    bool columnData;  // 2209
    bool hg;          // the hG group
    bool khc;         // the khcF/khcG group
};

TEST(FootingOptionLv2Sheet, TheCommonPageEnablesByFoundationReactionEditionAndForces) {
    const CommonCase cases[] = {
        // A direct foundation counts for the sheet's rule: entered reactions under H14.3 enable both.
        {"direct, input, H14", true, 4, 0, 0, 1, true, true, true},
        {"direct, input, H8", true, 3, 0, 0, 1, false, false, false},
        {"direct, automatic", true, 3, 0, 0, 0, true, true, true},
        // Piles: 2209 only with the separate earth pressure or the dead-load box; khc only with mode 3.
        {"piles, mode 2", false, 4, 2, 0, 0, false, false, false},
        {"piles, dead load", false, 4, 2, 1, 0, true, false, false},
        {"piles, mode 3", false, 4, 3, 0, 0, true, false, true},
    };
    for (const CommonCase& c : cases) {
        SCOPED_TRACE(c.what);
        Lv2Sheet s(c.direct, c.edition, c.earth, c.deadLoad, c.reaction);
        EXPECT_EQ(s.sheet.IsEnabled(L2::kColumnData), c.columnData);
        EXPECT_EQ(s.sheet.IsEnabled(L2::kHgGroup), c.hg);
        EXPECT_EQ(s.sheet.IsEnabled(L2::kHgFormula2), c.hg);
        EXPECT_EQ(s.sheet.IsEnabled(L2::kKhcGroup), c.khc);
        EXPECT_EQ(s.sheet.IsEnabled(L2::kKhcInput), c.khc);
        // Groups a pile foundation does without.
        EXPECT_EQ(s.sheet.IsEnabled(L2::kSoilGroup), c.direct);
        EXPECT_EQ(s.sheet.IsEnabled(L2::kReactionInput), c.direct);
        EXPECT_EQ(s.sheet.IsEnabled(L2::kSplitVertical), c.direct);
    }
}

TEST(FootingOptionLv2Sheet, OnPilesTheColumnDataBoxFollowsEveryChangeOfTheForcesPage) {
    Lv2Sheet s(false, 4, 2, 0, 0);
    EXPECT_FALSE(s.sheet.IsEnabled(L2::kColumnData));
    s.Click(1, L2::kEarthSeparate);
    EXPECT_TRUE(s.sheet.IsEnabled(L2::kColumnData));
    EXPECT_TRUE(s.sheet.IsEnabled(L2::kKhcGroup));
    s.Click(1, L2::kEarthSeismic);
    EXPECT_FALSE(s.sheet.IsEnabled(L2::kColumnData));
    s.Click(1, L2::kDeadLoad, 1);
    EXPECT_TRUE(s.sheet.IsEnabled(L2::kColumnData));
    // The earth-pressure copy stays 2: khcF/khcG stays off whatever else is chosen.
    EXPECT_FALSE(s.sheet.IsEnabled(L2::kKhcGroup));
    s.Click(1, L2::kDeadLoad, 0);
    EXPECT_FALSE(s.sheet.IsEnabled(L2::kColumnData));
}

TEST(FootingOptionLv2Sheet, TheReactionRadioAndTheColumnDataBoxUpdateAtOnce) {
    Lv2Sheet s(true, 3, 2, 0, 0);
    EXPECT_TRUE(s.sheet.IsEnabled(L2::kColumnData));
    s.Click(0, L2::kReactionInput);
    EXPECT_FALSE(s.sheet.IsEnabled(L2::kColumnData));
    EXPECT_FALSE(s.sheet.IsEnabled(L2::kHgGroup));
    s.Click(0, L2::kReactionAuto);
    EXPECT_TRUE(s.sheet.IsEnabled(L2::kHgGroup));
    EXPECT_TRUE(s.sheet.IsEnabled(L2::kKhcGroup));
    // Referring to the column's data takes khcF/khcG out.
    s.Click(0, L2::kColumnData, 1);
    EXPECT_FALSE(s.sheet.IsEnabled(L2::kKhcGroup));
}

TEST(FootingOptionLv2Sheet, TheForcesAndShearPagesFollowFoundationAndEdition) {
    struct Case {
        bool direct;
        int edition;
        int earth;
        int totalBuoyancy;
        bool totalEarth, totalSurcharge, memberBuoyancy, position, spanLimit, slabBars;
    };
    const Case cases[] = {
        {true, 4, 0, 0, false, true, false, false, true, false},
        {true, 3, 1, 1, true, true, true, true, false, false},
        {false, 4, 1, 0, false, false, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.direct << " " << c.edition << " " << c.earth);
        Lv2Sheet s(c.direct, c.edition, c.earth, 0, 0);
        s.Click(1, L2::kTotalBuoyancy, c.totalBuoyancy);
        EXPECT_EQ(s.sheet.IsEnabled(L2::kTotalEarth), c.totalEarth);
        EXPECT_EQ(s.sheet.IsEnabled(L2::kTotalSurcharge), c.totalSurcharge);
        EXPECT_EQ(s.sheet.IsEnabled(L2::kTotalBuoyancy), c.direct);
        EXPECT_EQ(s.sheet.IsEnabled(L2::kMemberBuoyancy), c.memberBuoyancy);
        EXPECT_EQ(s.sheet.IsEnabled(L2::kPositionGroup), c.position);
        EXPECT_EQ(s.sheet.IsEnabled(L2::kSpanLimit), c.spanLimit);
        EXPECT_EQ(s.sheet.IsEnabled(L2::kSlabBarsGroup), c.slabBars);
    }
    EXPECT_FALSE(L2::IsShown(L2::kSsTimesCds));
}

TEST(FootingOptionLv2Sheet, OnTheFixturesTheInertiaButtonsNameTheFoundationsSidesAndValuesPassThrough) {
    test_support::GlobalsScope globals;
    for (const char* name : {"direct_si_ed4.zwd", "pile_si_ed4.zwd"}) {
        SCOPED_TRACE(name);
        FixtureModel fixture(name);
        ui::FootingOptionLv2SheetBlock block;
        block.options = fixture.Options();
        block.directFoundation = fixture.Direct();
        block.options.Set(kFootSlabSsTimesCds, 1);
        L2 sheet;
        sheet.CopyIn(block, 4);
        const bool direct = fixture.Direct() == 1;
        EXPECT_EQ(sheet.Label(L2::kInertiaFirst, "計算位置方向のみ(&C)"),
                  direct ? "計算位置方向のみ(&C)" : "左(起点)方向のみ(&L)");
        EXPECT_EQ(sheet.Label(L2::kInertiaSecond, "荷重ｹｰｽと一致(&M)"), direct ? "荷重ｹｰｽと一致(&M)" : "右(終点)方向のみ(&I)");
        EXPECT_EQ(sheet.Result().options.m_nOptions, block.options.m_nOptions);
        EXPECT_EQ(sheet.Result().options.Get(kFootSlabSsTimesCds), 1);
    }
}


}  // namespace pier::footing_option_test
