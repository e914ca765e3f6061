// The abutment's footing option sheets, headless: which footing option (or level-2 case setting)
// each control writes, the enable rules of the shear-span upper limit, and the forms' OK and Cancel
// through the sheet's own logic.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/forms/footing/footing_setting_forms.h"
#include "abutment/ui/sheets/footing/footing_option_sheets.h"
#include "tests/abutment/ui/forms/calc_forms_fixture.h"

namespace abutment::ui::calc_forms_test {
namespace {

using option_controls::FindOptionControl;
using option_controls::OptionControl;

// Clicking a control as the view does: a radio button stores its index, a check box toggles.
void Click(std::int32_t& value, const OptionControl& control, int id) {
    // value is a reference into the sheet, so a click takes effect there directly. Any nonzero
    // value counts as checked and becomes 0.
    if (control.IsCheckBox()) {
        value = value != 0 ? 0 : 1;
        return;
    }
    // The stored value is the position of the button in its group, not its id, and only the first
    // count entries of choices are looked at. An id that is not in the group leaves the value as
    // it was.
    for (int i = 0; i < control.count; ++i)
        if (control.choices[static_cast<std::size_t>(i)].id == id) value = i;
}

// The page is part of the key because ids recur: 1086 is on pages 0 and 3 of the level-1 sheet,
// 1561 on pages 1 and 3. newValue is what one click leaves behind; a 2, as for 1087, can only come
// from a radio group, since a check box gives 0 or 1.
struct Row {
    int page, id;
    int target;  // the footing option field, or an option_controls target
    std::int32_t newValue;
};

TEST(AbutmentFootingOptionSheets, EveryControlWritesTheValueItsRowNames) {
    const Row level1[] = {
        {0, 1086, kFootMemberState, 1},           {0, 1556, kFootRebarCheckPosition, 1},
        {1, 1087, kFootMemberDimensions, 2},      {1, 1562, kFootUpperTensionWidth, 2},
        {1, 1561, kFootLowerTensionWidth, 1},     {2, 1555, kFootLowerSurcharge, 1},
        {2, 1556, kFootGroundReaction, 0},        {2, 2015, kFootPassiveEarthPressure, 1},
        {2, 2016, kFootShearSpanForces, 0},       {3, 1086, kFootShearDirectionMoment, 1},
        {3, 1561, kFootShearSpanCorrection, 0},   {3, 1862, kFootLevel1SpanLimit, 0},
        {3, 1131, kFootLevel1ShearForces, 1},     {3, 1145, kFootLevel1RefersLevel2Bars, 0},
    };
    // Collects the targets reached, for the completeness check after the loop.
    std::set<int> targets;
    for (const Row& row : level1) {
        SCOPED_TRACE(row.id);
        FootingOptionSheetBlock block;
        // The row for 1556 on page 2 expects 0. Starting from 1 makes that click a real change, so
        // a control that writes nothing fails.
        block.options.Set(kFootGroundReaction, 1);
        FootingOptionSheet sheet;
        sheet.CopyIn(block, 4);
        const OptionControl* control = FindOptionControl(FootingOptionSheet::Controls(), row.page, row.id);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->target, row.target);
        Click(sheet.Value(*control), *control, row.id);
        const CFootingOption& after = sheet.Result().options;
        EXPECT_EQ(after.Get(static_cast<FootingOptionField>(row.target)), row.newValue);
        // Nothing else changed.
        for (std::size_t f = 2; f < kFootFieldCount; ++f)
            if (f != static_cast<std::size_t>(row.target)) EXPECT_EQ(after.m_nFields[f], block.options.m_nFields[f]) << f;
        targets.insert(row.target);
    }
    // Each control found names its row's target, so as many different targets as controls means
    // that every control was clicked. A control added to the level-1 sheet without a row in the
    // table fails here.
    EXPECT_EQ(targets.size(), FootingOptionSheet::Controls().size());

    const Row level2[] = {
        {0, 1120, option_controls::kTargetInertiaDirection, 2}, {0, 1991, option_controls::kTargetMotionRule, 2},
        {0, 1996, option_controls::kTargetSoilRule, 0},         {1, 1160, kFootLevel2EarthPressure, 0},
        {1, 1222, kFootBuoyancySurcharge, 1},                   {1, 1126, kFootLowerBarsSurcharge, 0},
        {1, 1225, kFootMemberBuoyancy, 1},                      {1, 1124, kFootDeadAnyloads, 0},
        {2, 1131, kFootLevel2ShearForces, 1},                   {2, 1147, kFootLevel2RefersLevel1Bars, 0},
        {2, 1862, kFootLevel2SpanLimit, 0},
    };
    for (const Row& row : level2) {
        SCOPED_TRACE(row.id);
        // A new block for each row keeps one click from reaching the next row's result.
        FootingOptionLv2SheetBlock block;  // a new model's values
        FootingOptionLv2Sheet sheet;
        sheet.CopyIn(block, 4);
        const OptionControl* control = FindOptionControl(FootingOptionLv2Sheet::Controls(), row.page, row.id);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->target, row.target);
        Click(sheet.Value(*control), *control, row.id);
        const FootingOptionLv2SheetBlock& after = sheet.Result();
        // The three option_controls targets are not footing option fields: their values sit beside
        // the options in the block. They have to be sorted out first, because only the remaining
        // targets may be cast to FootingOptionField.
        const std::int32_t value = row.target == option_controls::kTargetInertiaDirection ? after.sideRule
                                   : row.target == option_controls::kTargetMotionRule ? after.motionRule
                                   : row.target == option_controls::kTargetSoilRule
                                       ? after.soilRule
                                       : after.options.Get(static_cast<FootingOptionField>(row.target));
        EXPECT_EQ(value, row.newValue);
    }
}

// The defaults of a new model, shown as the pages show them: 1556 of "作用力" holds the stored value.
TEST(AbutmentFootingOptionSheets, PagesShowTheStoredValues) {
    // Both values are tried, so a page that showed a fixed default would fail for one of them. No
    // click is made: the value is the one CopyIn took from the block.
    for (std::int32_t stored : {0, 1}) {
        FootingOptionSheetBlock block;
        block.options.Set(kFootGroundReaction, stored);
        FootingOptionSheet sheet;
        sheet.CopyIn(block, 4);
        EXPECT_EQ(sheet.Value(*FindOptionControl(FootingOptionSheet::Controls(), 2, 1556)), stored);
    }
    FootingOptionLv2Sheet level2;
    level2.CopyIn(FootingOptionLv2SheetBlock{}, 4);
    EXPECT_EQ(level2.Value(*FindOptionControl(FootingOptionLv2Sheet::Controls(), 1, 1164)), 2);  // seismic
    EXPECT_EQ(level2.Value(*FindOptionControl(FootingOptionLv2Sheet::Controls(), 0, 1997)), 1);
}

TEST(AbutmentFootingOptionSheets, TheUpperLimitCheckFollowsTheSpanCorrectionFromEditionFour) {
    // Both the correction and the limit are stored as set, so a disabled limit in this test comes
    // from the edition index or from a click, not from the stored options.
    FootingOptionSheetBlock block;
    block.options.Set(kFootShearSpanCorrection, 1);
    block.options.Set(kFootLevel1SpanLimit, 1);
    FootingOptionSheet sheet;
    // Edition index 3: disabled whatever is stored.
    sheet.CopyIn(block, 3);
    EXPECT_FALSE(sheet.SpanLimitEnabled());
    FootingOptionLv2Sheet level2;
    // The level-2 limit is checked with the same default block under both edition indices, so the
    // index alone makes the difference.
    level2.CopyIn(FootingOptionLv2SheetBlock{}, 3);
    EXPECT_FALSE(level2.SpanLimitEnabled());
    level2.CopyIn(FootingOptionLv2SheetBlock{}, 4);
    EXPECT_TRUE(level2.SpanLimitEnabled());
    // Edition index 4: unchecking 1561 disables 1862 at once, checking enables it again.
    sheet.CopyIn(block, 4);
    EXPECT_TRUE(sheet.SpanLimitEnabled());
    // The control description comes from the class's own list, not from this sheet's state, so the
    // reference also serves after the next CopyIn.
    const OptionControl& correction = *FindOptionControl(FootingOptionSheet::Controls(), 3, 1561);
    Click(sheet.Value(correction), correction, 1561);
    EXPECT_FALSE(sheet.SpanLimitEnabled());
    Click(sheet.Value(correction), correction, 1561);
    EXPECT_TRUE(sheet.SpanLimitEnabled());
    // Checking it under edition index 3 leaves 1862 disabled.
    sheet.CopyIn(block, 3);
    // Two clicks take the correction from 1 to 0 and back to 1, the value that enabled the limit
    // under edition index 4. Only the edition index is left to keep it disabled.
    Click(sheet.Value(correction), correction, 1561);
    Click(sheet.Value(correction), correction, 1561);
    EXPECT_FALSE(sheet.SpanLimitEnabled());
}

// The forms run the sheet's logic: OK stores the values and clears the level's results; a level-2
// change with "ﾚﾍﾞﾙ2地震時の配筋を参照する(ﾚﾍﾞﾙ1地震)" set clears the level-1 shear too; Cancel clears
// nothing.
TEST(AbutmentFootingOptionSheets, FormsStoreTheSheetsValuesAndClearTheirResults) {
    // One context serves all the cases, so whatever a case changes must be put back before the
    // next one.
    CalcFormsContext context;
    CTarvoACalc& model = context.Model();
    const std::int32_t all = 0x1FFF;
    // cleared is the mask of results that must be gone afterwards. The two level-2 OK cases differ
    // only in refers, and 0x1C0 has one bit more than 0x180: 0x40, the level-1 shear. The level-1
    // form's 0x1E0 covers those three bits and 0x20 as well.
    struct Case {
        bool level2;
        std::int32_t refers;
        int answer;
        std::int32_t cleared;
    };
    const Case cases[] = {{false, 1, forms::kIdOk, 0x1E0},
                          {true, 0, forms::kIdOk, 0x180},
                          {true, 1, forms::kIdOk, 0x1C0},
                          {false, 1, forms::kIdCancel, 0},
                          {true, 1, forms::kIdCancel, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cleared) + (c.level2 ? " level 2" : " level 1"));
        model.GetFootingOptionRecord().Set(kFootLevel1RefersLevel2Bars, c.refers);
        // Back to 0 for every case, so that the click on 1086 is a change to 1 and a cancelled
        // sheet can be told from an accepted one.
        model.GetFootingOptionRecord().Set(kFootMemberState, 0);
        model.SetCalcDone(all, 1);
        // Comes last of the preparations, so that only what the form does afterwards can mark the
        // document as modified.
        context.doc.SetModifiedFlag(false);
        if (c.level2) {
            // Stands in for the user at the sheet that OnSettings opens under this name. The
            // edited block is handed back for Cancel too, so in that case the form itself must
            // leave the model alone.
            context.opener.Answer<FootingOptionLv2SheetBlock>("CPSheetFootingOptionLV2", [&](FootingOptionLv2SheetBlock& block) {
                FootingOptionLv2Sheet sheet;
                sheet.CopyIn(block, 4);
                const OptionControl& motion = *FindOptionControl(FootingOptionLv2Sheet::Controls(), 0, 1990);
                // 1990 stores 1 and its neighbour 1991 stores 2, as the control table above has
                // it, so an accepted click shows up against the 0 the case starts with.
                Click(sheet.Value(motion), motion, 1990);
                block = sheet.Result();
                return c.answer;
            });
            CFDataFootingLV2Option form(context);
            form.OnSettings();
            EXPECT_EQ(model.GetEqCaseRoot().m_nMotionRule, c.answer == forms::kIdOk ? 1 : 0);
            // Without this reset the 1 stored by an OK case would still be there in the last case,
            // where Cancel expects 0.
            model.GetEqCaseRoot().m_nMotionRule = 0;
        } else {
            context.opener.Answer<FootingOptionSheetBlock>("CPSheetFootingOption", [&](FootingOptionSheetBlock& block) {
                FootingOptionSheet sheet;
                sheet.CopyIn(block, 4);
                const OptionControl& state = *FindOptionControl(FootingOptionSheet::Controls(), 0, 1086);
                Click(sheet.Value(state), state, 1086);
                block = sheet.Result();
                return c.answer;
            });
            CFDataFootingOption form(context);
            form.OnSettings();
            EXPECT_EQ(model.GetFootingOptionRecord().Get(kFootMemberState), c.answer == forms::kIdOk ? 1 : 0);
        }
        // Walks the 13 bits of 0x1FFF one at a time, from 1 to 0x1000. Bit 0x10 is passed over, so
        // the cases state nothing about it.
        for (std::int32_t bit = 1; bit <= 0x1000; bit <<= 1) {
            if (bit == 0x10) continue;
            const bool expectCleared = (c.cleared & bit) != 0;
            // Compared both ways: a result that should be cleared but is still done fails, and so
            // does one cleared without need. In the second case 0x80 and 0x100 must be gone while
            // 0x40 stays done.
            EXPECT_EQ(model.IsCalcDone(bit, 0) == 0, expectCleared) << std::hex << bit;
        }
        EXPECT_EQ(context.doc.IsModified(), c.answer == forms::kIdOk);
    }
}

}  // namespace
}  // namespace abutment::ui::calc_forms_test
