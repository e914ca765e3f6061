// The footing option forms: which rows apply to the foundation type and the edition (the others show
// 32 asterisks, disabled with their labels), the words of the options, and what the settings sheets
// take and give back (the level-2 case settings, the inertia direction by foundation type, the
// level-2 cases rebuilt, the level-1 shear results cleared too when they take level-2 bars).

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/model/globals.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/model/calc_status_bits.h"
#include "pier/ui/forms/footing/footing_blocks.h"
#include "pier/ui/forms/footing/footing_option_forms.h"
#include "../fake_form_context.h"
#include "footing_form_fixture.h"
#include "support/result_bits.h"

namespace pier::ui::footing_test {
namespace {

using test::FakeFormContext;
using test::Flagged;
using footing_form_test::SetOption;

// The parentheses matter: with braces the initializer-list constructor would be chosen and the
// string would be two characters long, a space (code 32) and an asterisk.
const std::string kStars(32, '*');


// The row's label id, -1 when the row has none.
template <class Form>
int LabelOf(int valueId) {
    for (const FootingOptionRow& row : Form::Rows())
        if (row.valueId == valueId) return row.labelId;
    // An unknown id is a mistake in the expected list. ADD_FAILURE marks the test failed but lets
    // it run on, and -1 then makes ExpectRows skip the label.
    ADD_FAILURE() << "no row " << valueId;
    return -1;
}

// What a form shows in the rows named: the text, or kStars for a row that does not apply, whose
// value and label must then be disabled (and enabled otherwise).
template <class Form>
void ExpectRows(const Form& form, const std::map<int, std::string>& expected) {
    const FormDisplay& shown = form.Shown();
    for (const auto& [id, text] : expected) {
        SCOPED_TRACE(id);
        EXPECT_EQ(shown.Text(id), text);
        // Taken from the expected text and not from what the form shows, so a row with the right
        // words but the wrong enabled state still fails.
        const bool applies = text != kStars;
        EXPECT_EQ(shown.IsEnabled(id), applies);
        if (const int label = LabelOf<Form>(id); label >= 0) {
            EXPECT_EQ(shown.IsEnabled(label), applies) << "label";
        }
    }
}

// A document set up by foundation type, edition and options, and what the form then shows.
struct SummaryRow {
    const char* name;
    int foundationType;
    int edition;
    // Runs when the edition and the foundation type are already set and before the form exists.
    std::function<void(CTarvoPCalc&)> prepare;
    // Text by value id. Rows left out of the map are not checked, so a case names just those it is
    // about.
    std::map<int, std::string> expected;
};

// A callable that does nothing, since ExpectSummaries calls prepare without asking whether it is
// set, and an empty std::function would throw.
const auto kDefaults = [](CTarvoPCalc&) {};

template <class Form>
void ExpectSummaries(const std::vector<SummaryRow>& rows) {
    for (const SummaryRow& row : rows) {
        SCOPED_TRACE(row.name);
        // A new context for every row, so the options one case sets cannot carry over into the
        // next.
        FakeFormContext context;
        g_CodeEdition = row.edition;
        context.Model().SetFoundationType(row.foundationType);
        row.prepare(context.Model());
        Form form(context);
        // The rows are filled here, so the edition, the foundation type and the options must be in
        // place before this call.
        form.OnInitialUpdate();
        ExpectRows(form, row.expected);
    }
}

TEST(FootingOptionForm, ANewDocumentShowsTheDefaultWords) {
    FakeFormContext context;
    CFDataFootingOption form(context);
    form.OnInitialUpdate();
    ExpectRows(form, {{1851, "気中部材"},
                      {1852, "最外縁鉄筋位置"},
                      {1731, "自動設定"},
                      {1737, "柱幅のみ"},
                      {1741, "柱幅＋2･有効高"},
                      {1760, "考慮しない"},
                      {1764, "考慮する"},
                      {1766, "考慮する"},
                      {1772, "鉛直反力のみ考慮する"},
                      {1749, "柱付け根位置"},
                      {1755, "行う"},
                      {1785, "行う"},
                      {1786, "鉛直力による作用力のみ"},
                      {1757, "参照する"}});
    // With this count the list above is complete: it has 14 different ids, and LabelOf fails for
    // an id that is not among the form's rows. A new row must be added in both places.
    EXPECT_EQ(CFDataFootingOption::Rows().size(), 14u);
}

TEST(FootingOptionForm, RowsThatApplyByFoundationAndEdition) {
    // Asterisks and a negative word are different results. Row 1785 shows asterisks under edition
    // 3 or when the shear-span correction is off, because the limit then has no meaning, but
    // "行わない" when it applies and is switched off. Row 1766 turns its option round:
    // kFootPassiveLeftOut = 1 reads "考慮しない".
    ExpectSummaries<CFDataFootingOption>({
        {"direct, edition 4", 0, 4, kDefaults, {{1764, "考慮する"}, {1785, "行う"}}},
        {"direct without the ground reaction", 0, 4, [](CTarvoPCalc& m) { SetOption(m, kFootGroundReaction, 0); },
         {{1764, "考慮しない"}}},
        {"piles: the ground reaction always acts", 1, 4, kDefaults, {{1764, kStars}}},
        {"edition 3: no upper limit of the shear span", 0, 3, kDefaults, {{1785, kStars}}},
        {"edition 4 without the shear-span correction", 0, 4,
         [](CTarvoPCalc& m) { SetOption(m, kFootShearSpanCorrection, 0); }, {{1755, "行わない"}, {1785, kStars}}},
        {"edition 4, the limit off", 0, 4, [](CTarvoPCalc& m) { SetOption(m, kFootLevel1SpanLimit, 0); },
         {{1785, "行わない"}}},
        {"passive earth pressure left out", 0, 4, [](CTarvoPCalc& m) { SetOption(m, kFootPassiveLeftOut, 1); },
         {{1766, "考慮しない"}}},
        {"in water, at the bar centroid", 0, 4,
         [](CTarvoPCalc& m) {
             SetOption(m, kFootMemberEnvironment, 1);
             // SetOption reads the options back and changes one of them, so the second call keeps
             // what the first has set.
             SetOption(m, kFootCoverReference, 1);
         },
         {{1851, "水中部材"}, {1852, "鉄筋図心位置"}}},
    });
}

TEST(FootingOptionForm, TheSheetKnowsTheFoundationAndItsOkReachesTheFootingMember) {
    for (int type : {0, 1}) {
        SCOPED_TRACE(type);
        FakeFormContext context;
        context.Model().SetFoundationType(type);
        context.opener.Answer<FootingOptionSheetBlock>("CPSheetFootingOption", [type](FootingOptionSheetBlock& b) {
            // The flag runs against the type number: foundation type 0 gives 1, type 1 gives 0.
            EXPECT_EQ(b.directFoundation, type == 0 ? 1 : 0);
            b.options.Set(kFootMemberEnvironment, 1);
            return forms::kIdOk;
        });
        context.AllDone();
        CFDataFootingOption form(context);
        form.OnInitialUpdate();
        form.OnSettings();
        EXPECT_EQ(context.opener.AskedFor().at(0).id, 172);
        // The environment is chosen among the options but must arrive in the footing member's
        // material too.
        EXPECT_EQ(context.Model().GetFootingMember().m_material.m_nEnvironment, 1) << "水中部材";
        EXPECT_EQ(form.Shown().Text(1851), "水中部材");
        // 0x3E0 = 0x380 + 0x40 + 0x20, two bits more than an OK of the level-2 sheet clears when
        // no level-1 shear check takes level-2 bars.
        EXPECT_EQ(context.ClearedBits(), 0x3E0) << "the stability results stay";
        EXPECT_EQ(context.viewUpdates, 0);
    }
}

TEST(FootingLv2OptionForm, RowsThatApplyByFoundationEditionAndOptions) {
    // Several rows hang on others. 1459 and 1776 both go to asterisks when kFootDeadAnyloads is 0;
    // referring to the column's data blanks 1459 and turns 1776 to "参照する". 1791 needs the earth
    // pressure of 1789. For a direct foundation 1219 opens only once 1217 reads "考慮する", while for
    // piles it applies although 1217 does not.
    ExpectSummaries<CFDataFootingLV2Option>({
        {"direct, edition 4, defaults", 0, 4, kDefaults,
         {{1767, "全方向"},
          {1779, "ﾀｲﾌﾟⅠ/ﾀｲﾌﾟⅡ"},
          {1769, kStars},
          {1460, "自動設定"},
          {1459, "入力する"},
          {1773, "式-1"},
          {1778, "鉛直反力比で計算"},
          {1776, "参照しない"},
          {1789, "地震時土圧(ﾚﾍﾞﾙ1地震時)"},
          {1791, "考慮しない"},
          {1770, "考慮する"},
          {1782, "考慮しない"},
          {1777, "考慮する"},
          {1217, "考慮しない"},
          {1219, kStars},
          {1774, "考慮する"},
          {1780, "全作用力を考慮"},
          {1783, kStars},
          {1787, "参照する"},
          {1785, "行う"},
          {1211, kStars}}},
        {"piles, edition 4, defaults", 1, 4, kDefaults,
         {{1767, "両方向を考慮する"},
          {1769, "低減しない"},
          {1460, kStars},
          {1459, kStars},
          {1773, kStars},
          {1778, kStars},
          {1776, "参照しない"},
          {1791, kStars},
          {1770, kStars},
          {1217, kStars},
          {1219, "考慮しない"},
          {1211, "はりとしての照査を参照する"}}},
        {"piles with the separate earth pressure", 1, 4,
         [](CTarvoPCalc& m) { SetOption(m, kFootLevel2EarthPressure, 3); }, {{1459, "入力する"}, {1776, "参照しない"}}},
        {"piles without their own data", 1, 4, [](CTarvoPCalc& m) { SetOption(m, kFootDeadAnyloads, 0); },
         {{1776, kStars}, {1459, kStars}}},
        {"piles, inertia and reduction of the case settings", 1, 4,
         [](CTarvoPCalc& m) {
             // For piles these rows read the case settings and not the footing options, so the
             // values are set on the root: side rule 2 gives "右(終点)方向のみ", soil rule 2 "低減する" and
             // motion rule 1 "ﾀｲﾌﾟⅠ地震動のみ".
             m.GetEqCaseRoot().m_nSideRule = 2;
             m.GetEqCaseRoot().m_nSoilRule = 2;
             m.GetEqCaseRoot().m_nMotionRule = 1;
         },
         {{1767, "右(終点)方向のみ"}, {1769, "低減する"}, {1779, "ﾀｲﾌﾟⅠ地震動のみ"}}},
        {"direct, entered reactions under edition 3", 0, 3,
         [](CTarvoPCalc& m) { SetOption(m, kFootFoundationReaction, 1); },
         {{1460, "入力する"}, {1459, kStars}, {1776, kStars}, {1783, "底版先端からB/20位置"}, {1785, kStars}}},
        {"direct, entered reactions under edition 4", 0, 4,
         [](CTarvoPCalc& m) { SetOption(m, kFootFoundationReaction, 1); }, {{1459, "入力する"}, {1776, "参照しない"}}},
        {"direct, entered reactions without data of its own", 0, 4,
         [](CTarvoPCalc& m) {
             // Entered reactions alone leave 1459 at "入力する" under edition 4, as the case before
             // shows; it is the second option that blanks both rows.
             SetOption(m, kFootFoundationReaction, 1);
             SetOption(m, kFootDeadAnyloads, 0);
         },
         {{1459, kStars}, {1776, kStars}}},
        {"direct, referring to the column's data", 0, 4,
         [](CTarvoPCalc& m) { SetOption(m, kFootColumnLevel2Data, 1); }, {{1459, kStars}, {1776, "参照する"}}},
        {"direct, no earth-pressure forces, buoyancy in the total", 0, 4,
         [](CTarvoPCalc& m) {
             // Two independent effects in one case: earth pressure 0 blanks 1791, and buoyancy in
             // the total opens 1219, which has asterisks by default.
             SetOption(m, kFootLevel2EarthPressure, 0);
             SetOption(m, kFootTotalVBuoyancy, 1);
         },
         {{1789, "考慮しない"}, {1791, kStars}, {1217, "考慮する"}, {1219, "考慮しない"}}},
    });
}

TEST(FootingLv2OptionForm, TheInertiaDirectionLivesInTheOptionsOrInTheCaseSettings) {
    for (int type : {0, 1}) {
        SCOPED_TRACE(type);
        FakeFormContext context;
        CTarvoPCalc& model = context.Model();
        model.SetFoundationType(type);
        // The options get 1 and the case settings 2, so the value that reaches the sheet tells
        // which of the two places was read.
        SetOption(model, kFootLevel2InertiaDirection, 1);
        model.GetEqCaseRoot().m_nSideRule = 2;
        context.opener.Answer<FootingOptionLv2SheetBlock>("CPSheetFootingOptionLV2", [type](FootingOptionLv2SheetBlock& b) {
            EXPECT_EQ(b.directFoundation, type == 0 ? 1 : 0);
            EXPECT_EQ(b.inertiaDirection, type == 0 ? 1 : 2);
            EXPECT_EQ(b.motionRule, 0);
            EXPECT_EQ(b.soilRule, 1);
            // 0 differs from both starting values, so the place that was written shows as well.
            b.inertiaDirection = 0;
            b.motionRule = 2;
            b.soilRule = 0;
            b.options.Set(kFootHgFormula, 1);
            return forms::kIdOk;
        });
        CFDataFootingLV2Option form(context);
        form.OnInitialUpdate();
        form.OnSettings();
        CFootingOption options;
        model.GetFootingOption(options);
        // A direct foundation ends with 0 in the options and the side rule still 2; piles end with
        // the options still 1 and the side rule 0. The place not in use must keep its value.
        EXPECT_EQ(options.Get(kFootLevel2InertiaDirection), type == 0 ? 0 : 1);
        EXPECT_EQ(model.GetEqCaseRoot().m_nSideRule, type == 0 ? 2 : 0);
        // Unlike the inertia direction, the motion and soil rules go to the case settings for both
        // foundation types.
        EXPECT_EQ(model.GetEqCaseRoot().m_nMotionRule, 2);
        EXPECT_EQ(model.GetEqCaseRoot().m_nSoilRule, 0);
        EXPECT_EQ(options.Get(kFootHgFormula), 1);
        EXPECT_TRUE(context.doc.IsModified());
    }
}

// A direct foundation builds one level-2 case per inertia side, soil-constant variant and buoyancy
// variant: "全方向" gives both sides, "計算位置方向のみ" the side of the positions (one per list).
TEST(FootingLv2OptionForm, OkBuildsTheLevel2CasesAgain) {
    FakeFormContext context;
    CTarvoPCalc& model = context.Model();
    context.opener.Answer<FootingOptionLv2SheetBlock>("CPSheetFootingOptionLV2", [](FootingOptionLv2SheetBlock& b) {
        b.inertiaDirection = 1;
        return forms::kIdOk;
    });
    CFDataFootingLV2Option form(context);
    form.OnInitialUpdate();
    form.OnSettings();
    // One side × one soil-constant variant × one buoyancy variant gives 1 case in each list; both
    // sides with the same variants would give 2.
    EXPECT_EQ(model.GetEqCaseRoot().GetCaseCount(0), 1);
    EXPECT_EQ(model.GetEqCaseRoot().GetCaseCount(1), 1);
}

TEST(FootingLv2OptionForm, OkClearsTheLevel1ShearResultsThatTakeLevel2Bars) {
    for (int barsFromLevel2 : {0, 1}) {
        SCOPED_TRACE(barsFromLevel2);
        FakeFormContext context;
        CTarvoPCalc& model = context.Model();
        CCheckPositionRoot& shear = *calc::GetFootingCheckRoot(model, 1, 1, 1, 1);
        std::unique_ptr<CRcPosition> position = shear.CreatePosition();
        // The argument runs against the loop value: side 0 is the position that takes level-2
        // bars, side 1 the one that does not. The option itself is left alone, so this is what
        // makes the two runs differ.
        position->SetBarPositionSide(barsFromLevel2 != 0 ? 0 : 1);
        position->SetEnabled(1, 0);
        // The list takes the position over and the local pointer is empty afterwards, so its
        // settings have to be made before this.
        shear.InsertPosition(std::move(position), -1);
        shear.SetEnabled(1);
        // Comes after the shear list is built, so the results count as done for the model as it
        // then stands.
        context.AllDone();
        context.opener.AnswerOk<FootingOptionLv2SheetBlock>("CPSheetFootingOptionLV2");
        CFDataFootingLV2Option form(context);
        form.OnInitialUpdate();
        form.OnSettings();
        // The level-1 shear bit 0x40 is added to 0x380 only when the position takes level-2 bars.
        // The check also fails if some other bit is lost.
        test_support::ExpectOnlyCleared(model, barsFromLevel2 != 0 ? 0x3C0 : 0x380);
    }
}

TEST(FootingLv2OptionForm, CancelChangesNothing) {
    FakeFormContext context;
    context.AllDone();
    context.opener.Answer<FootingOptionLv2SheetBlock>("CPSheetFootingOptionLV2", [](FootingOptionLv2SheetBlock& b) {
        // Both kinds of data are changed before the cancel, a case setting and a footing option,
        // as OK would write them to different places.
        b.motionRule = 2;
        b.options.Set(kFootHgFormula, 1);
        return forms::kIdCancel;
    });
    CFDataFootingLV2Option form(context);
    form.OnInitialUpdate();
    form.OnSettings();
    // 0 is the motion rule of a new document, the value the sheet is also given in the
    // inertia-direction test.
    EXPECT_EQ(context.Model().GetEqCaseRoot().m_nMotionRule, 0);
    EXPECT_FALSE(context.doc.IsModified());
    // A mask of 0 means that no result may be lost.
    test_support::ExpectOnlyCleared(context.Model(), 0);
}

}  // namespace
}  // namespace pier::ui::footing_test
