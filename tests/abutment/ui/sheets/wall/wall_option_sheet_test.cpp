// The wall's option sheet without a window: Ho under each moment method, the parapet-top overload
// kept while its box is disabled, the section-change page out of use from edition index 3, the weld
// bar, "自動設定", the three range messages, the click areas of both pictures with a pending refused
// value, and the wall form storing the sheet's values with the wall results cleared.

#include "abutment/ui/forms/wall/wall_forms.h"
#include "abutment/ui/sheets/wall/wall_option_presenter.h"
#include "common/model/globals.h"
#include "common/rc/materials/concrete_allow_info.h"
#include "common/rc/materials/steel_bar_allow_info.h"
#include "common/rc/steel_bar_table_scope.h"
#include "common/ui/fields/fake_field_host.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include "../../forms/calc_forms_fixture.h"

#include <gtest/gtest.h>

namespace wall_option_sheet_test {

using abutment::ui::WallOptionChangePage;
using abutment::ui::WallOptionForcePage;
using abutment::ui::WallOptionPresenter;
using abutment::ui::WallOptionSheetBlock;
using fields_test::FakeFieldHost;

// Each page of one sheet presenter gets a fake field host, so a test types into a field and leaves
// it as a user would. A test copies a block in, opens the pages, edits, presses OK, and reads the
// outcome through Result or CopyOut. Refusal messages land in the recorder instead of a window.
class WallOptionSheet : public ::testing::Test {
protected:
    // The steel bar table is loaded before a page is opened, because the weld bar tests count on
    // bars being listed for the grade.
    WallOptionSheet() : messages_(recorder) { LoadSteelBarTable(); }

    // The values here are ones the sheet accepts: lap length 35 lies within 20 to 1000 and α 0.8
    // within 0 to 10. OK therefore passes unless a test changes something. Method 0 with a stored
    // Ho of 2.5 lets a test tell the hidden value from the shown one.
    static WallOptionSheetBlock Block() {
        WallOptionSheetBlock b;
        b.momentMethod = 0;
        b.zeroMomentHeight = 2.5;
        b.parapetOverload = 1;
        b.overloadOn = 0;
        b.weldMinBar = "D29";
        b.member.m_material.m_strSteelGrade = "SD345";
        b.member.m_dLapLength = 35.0;
        b.member.m_dAllowReduction = 0.8;
        b.sectionChangeEnabled = 1;
        return b;
    }
    // The block goes in first and the pages open after it, since they show what was copied.
    void Open(const WallOptionSheetBlock& block) {
        sheet.CopyIn(block);
        sheet.Force().Open();
        sheet.Change().Open();
    }
    // Keeps the order in which the messages were shown, so back() is the latest refusal.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& m : recorder.Shown()) out.push_back(m.text);
        return out;
    }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService recorder;
    WallOptionPresenter sheet;
    // The hosts attach to the field sets of the sheet's pages, so the sheet has to be declared
    // above them and outlives them.
    FakeFieldHost force{sheet.Force().Fields()};
    FakeFieldHost change{sheet.Change().Fields()};

private:
    // Declared after the recorder, so it is destroyed first and the recorder is still alive when
    // the message service is released.
    platform::ScopedMessageService messages_;
};

TEST_F(WallOptionSheet, HoShowsAsterisksUnderStepByStepAndTheStoredValueUnderALinearMethod) {
    Open(Block());
    EXPECT_FALSE(sheet.Force().HoEnabled());
    EXPECT_EQ(force.texts[WallOptionForcePage::kIdHo], std::string(25, '*'));
    for (int method : {1, 2}) {
        // The display alone changes with the method: 2.5 stays stored behind the asterisks and
        // comes back as "2.500".
        sheet.Force().SetMethod(method);
        EXPECT_TRUE(sheet.Force().HoEnabled());
        EXPECT_EQ(force.texts[WallOptionForcePage::kIdHo], "2.500") << method;
        // Going back to method 0 in each round makes the next method start from the asterisks
        // again.
        sheet.Force().SetMethod(0);
        EXPECT_EQ(force.texts[WallOptionForcePage::kIdHo], std::string(25, '*'));
    }
    // A refused Ho typed under a linear method goes when the method turns back: OK stores the old one.
    sheet.Force().SetMethod(1);
    force.Type(WallOptionForcePage::kIdHo, "1000.5");
    EXPECT_FALSE(force.LeaveTo(WallOptionForcePage::kIdHo, WallOptionForcePage::kIdStepwise));
    EXPECT_EQ(Texts().back(), "0.000 から 1000.000 の範囲で入力してください");
    sheet.Force().SetMethod(0);  // refused value pending: the radio does not take
    EXPECT_EQ(sheet.Result().momentMethod, 1);
    EXPECT_FALSE(sheet.Sheet().OnOk());
    // The upper bound itself is accepted: 1000.5 was refused, 1000 passes and is what OK stores.
    force.Type(WallOptionForcePage::kIdHo, "1000");
    EXPECT_TRUE(sheet.Sheet().OnOk());
    EXPECT_EQ(sheet.Result().zeroMomentHeight, 1000.0);
}

TEST_F(WallOptionSheet, TheParapetTopOverloadIsEnabledOnlyWithTheOverloadOnTheParapetAndKeptEitherWay) {
    for (int on : {0, 1}) {
        WallOptionSheetBlock block = Block();
        block.overloadOn = on;
        block.parapetOverload = 1;
        // No page is opened here, so the box's state and the passing OK rest on CopyIn alone.
        WallOptionPresenter s;
        s.CopyIn(block);
        EXPECT_EQ(s.Force().ParapetOverloadEnabled(), on == 1);
        EXPECT_TRUE(s.Sheet().OnOk());
        WallOptionSheetBlock out = Block();
        // The target starts at the opposite value, so the 1 found afterwards can only have been
        // written by CopyOut.
        out.parapetOverload = 0;
        s.CopyOut(out);
        EXPECT_EQ(out.parapetOverload, 1) << on;
    }
}

TEST_F(WallOptionSheet, FromEditionThreeTheSectionChangePageIsOutOfUseAndReturnsItsValuesUnchanged) {
    WallOptionSheetBlock block = Block();
    block.sectionChangeEnabled = 0;
    block.weldMinBar = "D99";  // not replaced on a page that is out of use
    block.member.m_dAllowReduction = 20.0;  // even out of range it is not checked
    Open(block);
    EXPECT_FALSE(sheet.Change().PageEnabled());
    EXPECT_TRUE(sheet.Change().WeldBars().empty());
    EXPECT_FALSE(sheet.Change().Fields().IsFieldInUse(WallOptionChangePage::kIdAlpha));
    EXPECT_FALSE(sheet.Change().ClickMethod(1));
    // On a page out of use the button has no effect, which the lap length of 35.0 below confirms.
    sheet.Change().AutoLapLength();
    EXPECT_TRUE(sheet.Sheet().OnOk());
    // A fresh block rather than a copy of the input, so that "D99", 35.0 and 20.0 must have
    // travelled through the sheet.
    WallOptionSheetBlock out;
    sheet.CopyOut(out);
    EXPECT_EQ(out.weldMinBar, "D99");
    EXPECT_EQ(out.member.m_dLapLength, 35.0);
    EXPECT_EQ(out.member.m_dAllowReduction, 20.0);
    EXPECT_EQ(out.member.m_nSectionChangeMethod, 0);
}

TEST_F(WallOptionSheet, AnUnknownWeldBarBecomesTheGradesFirst) {
    Open(Block());
    ASSERT_FALSE(sheet.Change().WeldBars().empty());
    EXPECT_EQ(sheet.Result().weldMinBar, "D29");
    WallOptionSheetBlock block = Block();
    block.weldMinBar = "D99";
    WallOptionPresenter other;
    other.CopyIn(block);
    other.Change().Open();
    // "D99" is not in the list for SD345, so the selection falls to index 0 and the stored name
    // follows it, while the listed "D29" above was kept.
    EXPECT_EQ(other.Change().WeldBarIndex(), 0);
    EXPECT_EQ(other.Result().weldMinBar, other.Change().WeldBars().front());
}

TEST_F(WallOptionSheet, AutoSetLapLengthIsTheMembersRuleWorkedByHand) {
    WallOptionSheetBlock block = Block();
    // Both stresses are set by hand so that the expected length does not depend on the material's
    // own table values.
    block.member.m_material.m_rebarAllow.SetValue(kSteelAllowLapAnchorage, 180.0);
    block.member.m_material.m_concreteAllow.SetAllowableStress(kConcreteBondDeformed, 1.6);
    block.member.m_material.m_nBarKind = 0;
    Open(block);
    sheet.Change().AutoLapLength();
    // 180 / (4 × 1.6) = 28.1 diameters, rounded up to a multiple of five: 30.
    EXPECT_EQ(change.texts[WallOptionChangePage::kIdLapLength], "30.0");
    // -1 means no edit is pending: the button's value counts as entered, and OK has nothing left
    // to refuse.
    EXPECT_EQ(sheet.Change().Fields().PendingEdit(), -1);
    EXPECT_TRUE(sheet.Sheet().OnOk());
    EXPECT_EQ(sheet.Result().member.m_dLapLength, 30.0);
}

TEST_F(WallOptionSheet, LapLengthAndAlphaAreRefusedWithTheirBounds) {
    const struct {
        int id;
        const char* typed;
        const char* message;  // empty: accepted
    } cases[] = {
        {WallOptionChangePage::kIdLapLength, "19.9", "20.0以上1000.0以下 の範囲で入力してください"},
        {WallOptionChangePage::kIdLapLength, "20", ""},
        {WallOptionChangePage::kIdLapLength, "1000", ""},
        {WallOptionChangePage::kIdLapLength, "1000.1", "20.0以上1000.0以下 の範囲で入力してください"},
        {WallOptionChangePage::kIdAlpha, "0", "0.00より大10.00以下 の範囲で入力してください"},
        {WallOptionChangePage::kIdAlpha, "10", ""},
        {WallOptionChangePage::kIdAlpha, "10.01", "0.00より大10.00以下 の範囲で入力してください"},
    };
    for (const auto& c : cases) {
        // A new presenter for each case, because a refused value stays pending and would block the
        // cases after it.
        WallOptionPresenter s;
        FakeFieldHost host(s.Change().Fields());
        s.CopyIn(Block());
        s.Change().Open();
        // The recorder is shared by the cases, so it is emptied to make the count of one message
        // below hold for this case alone.
        recorder.Clear();
        host.Type(c.id, c.typed);
        // Moving the focus to another field of the same page is what triggers the range check.
        const bool passed = host.LeaveTo(c.id, WallOptionChangePage::kIdMethodA);
        EXPECT_EQ(passed, std::string(c.message).empty()) << c.typed;
        if (!passed) {
            ASSERT_EQ(Texts().size(), 1u);
            EXPECT_EQ(Texts()[0], c.message);
            EXPECT_EQ(recorder.Shown()[0].caption, platform::DefaultCaption());
            // OK refuses as well while the bad value is pending, and reports page 2, the
            // section-change page, as the one that failed.
            EXPECT_FALSE(s.Sheet().OnOk());
            EXPECT_EQ(s.Sheet().FailedPage(), 2);
        }
    }
}

TEST_F(WallOptionSheet, PictureClicksChooseByTheAreasAndARefusedValueStopsThem) {
    // Points on and just past the edges of the areas, with -1 for a miss. On the force page x = 35
    // and x = 119 choose method 0 while 34 and 120 miss, and y = 30 hits where 29 does not. The
    // two pages have different areas: (120, 60) misses on the force page but chooses method 0 on
    // the section-change page.
    const struct {
        int x, y, force, change;
    } hits[] = {{35, 30, 0, -1},    {119, 133, 0, 0},   {120, 60, -1, 0},  {145, 60, 1, -1},  {244, 133, 1, 1},
                {260, 60, -1, 1},   {295, 30, 2, 1},    {384, 133, 2, 1},  {385, 60, -1, 1}, {160, 60, 1, -1},
                {175, 30, 1, 1},    {399, 144, -1, 1},  {400, 60, -1, -1}, {34, 30, -1, -1}, {60, 29, -1, -1}};
    for (const auto& h : hits) {
        EXPECT_EQ(WallOptionForcePage::HitMethod(h.x, h.y), h.force) << h.x << "," << h.y;
        EXPECT_EQ(WallOptionChangePage::HitMethod(h.x, h.y), h.change) << h.x << "," << h.y;
    }
    Open(Block());
    change.Type(WallOptionChangePage::kIdAlpha, "0");
    EXPECT_FALSE(sheet.Change().ClickMethod(1));  // the typed α is checked first and refused
    EXPECT_EQ(Texts().back(), "0.00より大10.00以下 の範囲で入力してください");
    EXPECT_EQ(sheet.Result().member.m_nSectionChangeMethod, 0);
    EXPECT_EQ(sheet.Change().Fields().PendingEdit(), WallOptionChangePage::kIdAlpha);
    // Correcting the pending value lets the same click through, and the click stores 0.6 together
    // with the new method.
    change.Type(WallOptionChangePage::kIdAlpha, "0.6");
    EXPECT_TRUE(sheet.Change().ClickMethod(1));
    EXPECT_EQ(sheet.Result().member.m_nSectionChangeMethod, 1);
    EXPECT_EQ(sheet.Result().member.m_dAllowReduction, 0.6);

    // Ho takes input only under a linear method, so method 1 is chosen before anything is typed.
    sheet.Force().SetMethod(1);
    force.Type(WallOptionForcePage::kIdHo, "-1");
    EXPECT_FALSE(sheet.Force().ClickMethod(2));
    EXPECT_EQ(sheet.Result().momentMethod, 1);
    force.Type(WallOptionForcePage::kIdHo, "3");
    EXPECT_TRUE(sheet.Force().ClickMethod(2));
    EXPECT_EQ(sheet.Result().momentMethod, 2);
}

// The form hands the sheet the wall's values, stores what the sheet returns and clears the wall's
// results, also when nothing was changed.
TEST(WallOptionForm, OkStoresTheSheetsValuesAndClearsTheWallResultsEvenUnchanged) {
    using abutment::ui::calc_forms_test::CalcFormsContext;
    for (bool edit : {false, true}) {
        CalcFormsContext context;
        g_CodeEdition = 2;  // the section-change page applies
        // This test does not use the fixture, so it loads the bar table itself.
        LoadSteelBarTable();
        abutment::CTarvoACalc& model = context.Model();
        model.GetWallInfo().m_member.m_material.m_strSteelGrade = "SD345";
        // The mask contains 0x1, 0x4 and 0x8, so the three flags checked at the end start out set
        // and a cleared one shows the form's doing.
        model.SetCalcDone(0x1FEF, 1);
        // The answer stands in for the sheet: it runs when the form opens it, works on the form's
        // own block and returns the button pressed.
        context.opener.Answer<WallOptionSheetBlock>("CPSheetWallOption", [edit](WallOptionSheetBlock& block) {
            WallOptionPresenter s;
            FakeFieldHost host(s.Change().Fields());
            s.CopyIn(block);
            s.Change().Open();
            if (edit) {
                host.Type(WallOptionChangePage::kIdAlpha, "0.7");
                s.Change().SelectWeldBar(0);
            }
            // A refused OK is reported as Cancel, as a sheet that stores nothing.
            if (!s.Sheet().OnOk()) return forms::kIdCancel;
            s.CopyOut(block);
            return forms::kIdOk;
        });
        abutment::ui::CFDataWallOption form(context);
        form.OnSettings();
        const abutment::CAbutTWallInfo& wall = model.GetWallInfo();
        if (edit) EXPECT_EQ(wall.m_member.m_dAllowReduction, 0.7);
        EXPECT_TRUE(context.doc.IsModified());
        EXPECT_EQ(model.IsCalcDone(0x4, 0), 0);
        EXPECT_EQ(model.IsCalcDone(0x8, 0), 0);
        EXPECT_NE(model.IsCalcDone(0x1, 0), 0) << "only the wall's results go";
    }
}

}  // namespace wall_option_sheet_test
