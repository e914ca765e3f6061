// The level-1 option sheet of the column without a window: the pages' enabling by edition, shape and
// handling, the range checks of the rounding count, α, the divisions, Es/Ec and σbt (the refused
// value told with its bounds, its page brought back), the click areas of the two pictures, the weld
// bar taken from the grade, and the detail dialogs reached through stand-ins.

#include "common/model/globals.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/steel_bar_table_scope.h"
#include "common/ui/fields/fake_field_host.h"
#include "pier/ui/sheets/column/column_option_presenter.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace column_option_sheet_test {

using fields_test::FakeFieldHost;
using Arrange = pier::ColumnOptionArrangePage;
using Change = pier::ColumnOptionChangePage;
using Yield = pier::ColumnOptionYieldPage;

struct StandInWindows : pier::ColumnOptionWindows {
    bool EditLapLength(const CRcMember*, bool methodB, double& lap, std::int32_t& depth) override {
        ++lapCalls;
        methodBEnabled = methodB;
        lap = 30.0;
        depth = 1;
        return answer;
    }
    bool EditCorrectionFactors(pier::SectionCorrectionPresenter::Factors& f) override {
        f.alphaSolid = 0.9;
        f.betaHollow = 1.1;
        return answer;
    }
    bool answer = true;
    int lapCalls = 0;
    bool methodBEnabled = false;
};

class ColumnOptionSheet : public ::testing::Test {
protected:
    ColumnOptionSheet() {
        member.m_material.m_strSteelGrade = "SD345";
        LoadSteelBarTable();
    }

    pier::ColumnOptionValues Values() const {
        pier::ColumnOptionValues v;
        v.member = &member;
        v.roundingCount = 3;
        v.allowReduction = 0.8;
        v.lapLength = 25.0;
        v.weldMinBar = "D22";
        v.segment.m_nStripCount = 100;
        v.segment.m_nModularRatioMode = 2;
        v.segment.m_dModularRatio = 15.0;
        v.segment.m_nTensileStrengthInput = 0;
        v.segment.m_dSigmaBt = 2.5;
        v.segment.m_nStressStrainLaw = 1;
        v.segment.m_nSectionFactorInput = 0;
        return v;
    }
    void Open(int edition, pier::ColumnOptionValues v) {
        g_CodeEdition = edition;
        g_UnitSystem = 1;
        sheet.CopyIn(v);
        sheet.SetWindows(&windows);
        sheet.Arrange().Open();
        sheet.Change().Open();
        sheet.Yield().Open();
    }
    void Open(int edition) { Open(edition, Values()); }
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const auto& m : messages.Shown()) texts.push_back(m.text);
        return texts;
    }

    test_support::GlobalsScope globals;
    rc_test::SteelBarTableScope table{{}};
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scoped{messages};
    CRcMember member;
    StandInWindows windows;
    pier::ColumnOptionPresenter sheet;
    FakeFieldHost arrange{sheet.Arrange().Fields()};
    FakeFieldHost change{sheet.Change().Fields()};
    FakeFieldHost yield{sheet.Yield().Fields()};
};

TEST_F(ColumnOptionSheet, SixTabsInTheirOrderAndWidth) {
    EXPECT_EQ(sheet.Sheet().PageCount(), 6);
    EXPECT_EQ(pier::ColumnOptionPresenter::kWidth, 465);
    EXPECT_STREQ(pier::ColumnOptionPresenter::kTabs[2], "配筋");
    EXPECT_STREQ(pier::ColumnOptionPresenter::kTabs[3], "断面変化");
    EXPECT_STREQ(pier::ColumnOptionPresenter::kTabs[5], "降伏/終局時に関するｵﾌﾟｼｮﾝ");
    // The refusing pages name their own tab: the page whose OK fails is the one brought to the front.
    pier::ColumnOptionValues v = Values();
    v.circularArrangement = true;
    Open(4, v);
    arrange.Type(Arrange::kIdRounding, "0");
    EXPECT_FALSE(sheet.Sheet().OnOk());
    EXPECT_EQ(sheet.Sheet().FailedPage(), 2);
}

// Each refused value is told with its bounds and words; a passing one is stored. The rounding
// count and α keep what was typed; the divisions, Es/Ec and σbt show the value they had before.
TEST_F(ColumnOptionSheet, RangesOfTheEditFields) {
    pier::ColumnOptionValues v = Values();
    v.circularArrangement = true;
    v.rectangularArrangement = false;
    Open(4, v);
    struct Case {
        FakeFieldHost& host;
        int id;
        const char* typed;
        const char* message;  // empty: accepted
        const char* shownAfter;
    };
    const Case cases[] = {
        {arrange, Arrange::kIdRounding, "0", "1 から 10 の範囲で入力してください", "0"},
        {arrange, Arrange::kIdRounding, "11", "1 から 10 の範囲で入力してください", "11"},
        {arrange, Arrange::kIdRounding, "10", "", "10"},
        {change, Change::kIdAlpha, "0", "0.00より大10.00以下 の範囲で入力してください", "0.00"},
        {change, Change::kIdAlpha, "10.5", "0.00より大10.00以下 の範囲で入力してください", "10.50"},
        {change, Change::kIdAlpha, "10", "", "10.00"},
        {yield, Yield::kIdDivisions, "9", "10以上10000より小 の範囲で入力してください", "100"},
        {yield, Yield::kIdDivisions, "10000", "10以上10000より小 の範囲で入力してください", "100"},
        {yield, Yield::kIdDivisions, "9999", "", "9999"},
        {yield, Yield::kIdModularRatio, "0", "0.00より大1000.00より小 の範囲で入力してください", "15.00"},
        {yield, Yield::kIdModularRatio, "1000", "0.00より大1000.00より小 の範囲で入力してください", "15.00"},
        {yield, Yield::kIdModularRatio, "999.99", "", "999.99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in " + std::to_string(c.id));
        messages.Clear();
        c.host.focusedFields.clear();
        c.host.Type(c.id, c.typed);
        const bool passes = *c.message == '\0';
        EXPECT_EQ(c.host.LeaveTo(c.id, 1), passes);
        EXPECT_EQ(Shown(), passes ? std::vector<std::string>{} : std::vector<std::string>{c.message});
        EXPECT_EQ(c.host.texts[c.id], c.shownAfter);
        EXPECT_EQ(c.host.focusedFields, passes ? std::vector<int>{} : std::vector<int>{c.id});
    }
    ASSERT_TRUE(sheet.Sheet().OnOk());
    EXPECT_EQ(sheet.Result().roundingCount, 10);
    EXPECT_DOUBLE_EQ(sheet.Result().allowReduction, 10.0);
    EXPECT_EQ(sheet.Result().segment.m_nStripCount, 9999);
    EXPECT_DOUBLE_EQ(sheet.Result().segment.m_dModularRatio, 999.99);
}

TEST_F(ColumnOptionSheet, SigmaBtIsCheckedOnlyWhenEnteredAndKeepsItsValueUnderTheStars) {
    Open(4);
    EXPECT_FALSE(sheet.Yield().SigmaBtEnabled());
    EXPECT_EQ(yield.texts[Yield::kIdSigmaBt], pier::kColumnOptionStars);
    sheet.Yield().SetSigmaBtRule(1);
    EXPECT_EQ(yield.texts[Yield::kIdSigmaBt], "2.500");
    yield.Type(Yield::kIdSigmaBt, "1000.5");
    EXPECT_FALSE(yield.LeaveTo(Yield::kIdSigmaBt, 1));
    EXPECT_EQ(Shown(), std::vector<std::string>{"0.000以上1000.000以下 の範囲で入力してください"});
    EXPECT_EQ(yield.texts[Yield::kIdSigmaBt], "2.500");
    yield.Type(Yield::kIdSigmaBt, "0");
    EXPECT_TRUE(yield.LeaveTo(Yield::kIdSigmaBt, 1));
    sheet.Yield().SetSigmaBtRule(0);
    EXPECT_EQ(yield.texts[Yield::kIdSigmaBt], pier::kColumnOptionStars);
    ASSERT_TRUE(sheet.Sheet().OnOk());
    EXPECT_EQ(sheet.Result().segment.m_nTensileStrengthInput, 0);
    EXPECT_DOUBLE_EQ(sheet.Result().segment.m_dSigmaBt, 0.0);
}

TEST_F(ColumnOptionSheet, ARefusedValueHoldsTheHandlingsBack) {
    Open(4);
    yield.Type(Yield::kIdModularRatio, "0");
    EXPECT_FALSE(yield.LeaveTo(Yield::kIdModularRatio, 1));
    sheet.Yield().SetModularRule(0);
    EXPECT_EQ(sheet.Result().segment.m_nModularRatioMode, 2);
    EXPECT_TRUE(sheet.Yield().ModularRatioEnabled());
}

// The rounding count belongs to the circular arrangement, the symmetry to the rectangular one; the
// reference position to a hollow column; the tension bars and the curve to H8.12 on; the section
// correction to the H8 curve, its detail to entered factors and the solid/hollow split to computed ones.
TEST_F(ColumnOptionSheet, EnablingByShapeEditionAndHandling) {
    pier::ColumnOptionValues v = Values();
    v.rectangularArrangement = true;
    v.circularArrangement = false;
    v.hollow = false;
    Open(2, v);
    EXPECT_TRUE(sheet.Arrange().SymmetryEnabled());
    EXPECT_FALSE(sheet.Arrange().RoundingEnabled());
    EXPECT_EQ(arrange.texts[Arrange::kIdRounding], "");
    EXPECT_TRUE(sheet.Sheet().OnOk());  // the empty field is not checked
    EXPECT_EQ(sheet.Result().roundingCount, 3);
    EXPECT_FALSE(sheet.Common().PositionEnabled());
    EXPECT_FALSE(sheet.Shear().TensionRuleEnabled());
    EXPECT_FALSE(sheet.Yield().CurveEnabled());
    EXPECT_TRUE(sheet.Change().GroupsEnabled());

    pier::ColumnOptionValues w = Values();
    w.hollow = true;
    w.rectangularArrangement = false;
    w.circularArrangement = true;
    w.segment.m_nStressStrainLaw = 0;
    pier::ColumnOptionPresenter later;
    g_CodeEdition = 3;
    later.CopyIn(w);
    FakeFieldHost host{later.Arrange().Fields()};
    later.Arrange().Open();
    EXPECT_EQ(host.texts[Arrange::kIdRounding], "3");
    EXPECT_FALSE(later.Arrange().SymmetryEnabled());
    EXPECT_TRUE(later.Common().PositionEnabled());
    EXPECT_TRUE(later.Shear().TensionRuleEnabled());
    EXPECT_TRUE(later.Yield().CurveEnabled());
    EXPECT_FALSE(later.Change().GroupsEnabled());
    EXPECT_FALSE(later.Yield().CorrectionGroupEnabled());
    EXPECT_FALSE(later.Yield().CorrectionDetailEnabled());
    EXPECT_FALSE(later.Yield().SolidHollowEnabled());
    later.Yield().SetCurve(1);
    EXPECT_TRUE(later.Yield().CorrectionGroupEnabled());
    EXPECT_TRUE(later.Yield().SolidHollowEnabled());
    later.Yield().SetCorrectionRule(1);
    EXPECT_TRUE(later.Yield().CorrectionDetailEnabled());
    EXPECT_FALSE(later.Yield().SolidHollowEnabled());
}

// The pictures sit at (22, 28) on their pages; the click areas are given in page pixels:
// 作用力 (33, 30)-(138, 134) linear and (165, 30)-(280, 134) step by step, 断面変化 (40, 30)-(145, 145)
// method A and (175, 30)-(400, 145) method B. The hits below are those page points less (22, 28).
TEST_F(ColumnOptionSheet, PictureClickAreas) {
    const struct {
        int pageX, pageY, force, change;
    } cases[] = {
        {33, 30, 0, -1},    // the linear area's top-left corner; left of method A
        {137, 133, 0, 0},   // inside the linear area's far corner; inside A
        {150, 60, -1, -1},  // between the areas of both pictures
        {165, 30, 1, -1},   // step-by-step's corner; left of B
        {175, 144, -1, 1},  // B's left edge, below the step-by-step area
        {32, 60, -1, -1},   // left of everything
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pageX) + "," + std::to_string(c.pageY));
        EXPECT_EQ(pier::ColumnOptionForcePage::HitMethod(c.pageX - 22, c.pageY - 28), c.force);
        EXPECT_EQ(pier::ColumnOptionChangePage::HitMethod(c.pageX - 22, c.pageY - 28), c.change);
    }
}

TEST_F(ColumnOptionSheet, FromH812ThePictureStillSwitchesTheMethodButNotPastARefusedAlpha) {
    Open(3);
    EXPECT_FALSE(sheet.Change().GroupsEnabled());
    EXPECT_TRUE(sheet.Change().ClickMethod(1));
    EXPECT_EQ(sheet.Result().sectionChangeMethod, 1);
    change.Type(Change::kIdAlpha, "11");
    EXPECT_FALSE(sheet.Change().ClickMethod(0));
    EXPECT_EQ(sheet.Result().sectionChangeMethod, 1);
    sheet.Change().SetMethod(0);  // the radio button does nothing while α is refused
    EXPECT_EQ(sheet.Result().sectionChangeMethod, 1);
}

TEST_F(ColumnOptionSheet, TheWeldBarComesFromTheGradeAndAnUnknownOneBecomesTheFirst) {
    Open(2);
    ASSERT_FALSE(sheet.Change().WeldBars().empty());
    EXPECT_EQ(sheet.Change().WeldBars()[static_cast<std::size_t>(sheet.Change().WeldBarIndex())], "D22");
    EXPECT_EQ(sheet.Result().weldMinBar, "D22");

    pier::ColumnOptionValues v = Values();
    v.weldMinBar = "D99";
    pier::ColumnOptionPresenter other;
    other.CopyIn(v);
    other.Change().Open();
    EXPECT_EQ(other.Change().WeldBarIndex(), 0);
    EXPECT_EQ(other.Result().weldMinBar, other.Change().WeldBars().front());
    other.Change().SelectWeldBar(1);
    EXPECT_EQ(other.Result().weldMinBar, other.Change().WeldBars()[1]);
}

TEST_F(ColumnOptionSheet, TheDetailDialogOpensTheEffectiveDepthOnlyForMethodBBeforeH812) {
    const struct {
        int edition, method;
        bool enabled;
    } cases[] = {{0, 1, true}, {2, 1, true}, {2, 0, false}, {3, 1, false}, {4, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition * 10 + c.method);
        pier::ColumnOptionValues v = Values();
        v.sectionChangeMethod = c.method;
        Open(c.edition, v);
        ASSERT_TRUE(sheet.Change().OpenDetail());
        EXPECT_EQ(windows.methodBEnabled, c.enabled);
    }
    EXPECT_DOUBLE_EQ(sheet.Result().lapLength, 30.0);
    EXPECT_EQ(sheet.Result().methodBDepth, 1);

    windows.answer = false;
    Open(2);
    EXPECT_FALSE(sheet.Change().OpenDetail());
    EXPECT_FALSE(sheet.Yield().OpenCorrectionFactors());
    EXPECT_DOUBLE_EQ(sheet.Result().lapLength, 25.0);
    windows.answer = true;
    ASSERT_TRUE(sheet.Yield().OpenCorrectionFactors());
    EXPECT_DOUBLE_EQ(sheet.Result().segment.m_dAlpha[0], 0.9);
    EXPECT_DOUBLE_EQ(sheet.Result().segment.m_dBeta[1], 1.1);
}

}  // namespace column_option_sheet_test
