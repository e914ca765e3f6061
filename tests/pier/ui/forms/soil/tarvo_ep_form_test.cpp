// The step earth-pressure form: the record of each of its four uses, the display of entered forces,
// the settings dialog's parameters per use, the read-only "詳細..." displays, and the reference
// height offered as the top of the earth pressure.

#include <gtest/gtest.h>

#include "pier/calc/earth/step_earth_pressure.h"
#include "pier/model/footing/footing_option.h"
#include "pier/ui/forms/soil/earth_press_blocks.h"
#include "pier/ui/forms/soil/f_data_tarvo_ep.h"
#include "pier/ui/forms/soil/step_pressure_reference.h"
#include "../fake_form_context.h"

namespace pier::ui::test {
namespace {

// The document's selection as a pair. Member 1 is the column and member 3 the stability and
// footing; level 0 stands for level 1 and level 1 for level 2.
struct Use {
    int member, level;
};
// The expected texts of EachUseShowsItsOwnRecord are listed in this order, so a change of order
// here must be made there too.
constexpr Use kUses[] = {{3, 0}, {1, 0}, {1, 1}, {3, 1}};

class EarthPressureForm : public ::testing::Test {
protected:
    void SetUp() override {
        // The separate level-2 data of the footing, so that each use has a record of its own.
        CFootingOption options;
        // Read first, so that only the one option changes and the rest of the record is kept.
        context.Model().GetFootingOption(options);
        options.Set(kFootLevel2EarthPressure, 3);
        context.Model().SetFootingOption(options);
    }
    // Gives the model's own record by reference, so a test can set it before a button is pressed
    // and read the outcome after. The lookup counts the level the other way round from the
    // document, hence 1 - level: level 0 asks for 1, level 1 for 0. The pointer is dereferenced at
    // once, so pass only the pairs of kUses.
    CEarthPressInfo& Record(int member, int level) {
        return *calc::GetStepEarthPressInfo(context.Model(), member, 1 - level);
    }
    // Changes the document only. The shown texts follow at the next OnInitialUpdate or OnUpdate,
    // while OnSettings and OnDetail go by the selection at the moment they are pressed.
    void Select(int member, int level) {
        context.doc.m_nStepPressureMember = member;
        context.doc.m_nStepPressureLevel = level;
    }
    FakeFormContext context;
};

TEST_F(EarthPressureForm, EachUseShowsItsOwnRecord) {
    // Four records, four rules or methods: 0 computed, 1 entered forces, 2 entered coefficients.
    Record(3, 0).m_nActivePassiveRule = 0;
    // The input method of this record and of the one before stays at its default, which the
    // expected texts take to be 0, computed.
    Record(1, 0).m_nActivePassiveRule = 1;
    Record(1, 1).m_nInputMethod = 2;
    Record(1, 1).m_nActivePassiveRule = 0;
    Record(3, 1).m_nInputMethod = 1;
    Record(3, 1).m_nActivePassiveRule = 0;
    // If the level-2 footing shared the record of level 1, the writes above would overwrite each
    // other and the texts below would prove nothing.
    ASSERT_NE(&Record(3, 0), &Record(3, 1));
    CFDataTarvoEp form(context);
    const char* methods[] = {"土圧係数を計算する", "土圧係数を計算する", "土圧係数を入力する", "土圧力を入力する"};
    const char* rules[] = {"主働/受働土圧を判定する", "常に主働土圧として取扱う", "主働/受働土圧を判定する",
                           "主働/受働土圧を判定する"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        Select(kUses[i].member, kUses[i].level);
        // One form goes through all four uses, so a text left over from the previous use would
        // show up as a failure.
        if (i == 0) form.OnInitialUpdate(); else form.OnUpdate();
        EXPECT_EQ(form.Shown().Text(CFDataTarvoEp::kInputMethod), methods[i]);
        EXPECT_EQ(form.Shown().Text(CFDataTarvoEp::kRule), rules[i]);
    }
}

TEST_F(EarthPressureForm, EnteredForcesShowAsterisksAndTheDetailShowsThemWithoutChangingTheRecord) {
    Select(3, 1);
    Record(3, 1).m_nInputMethod = 1;
    Record(3, 1).m_nActivePassiveRule = 0;
    CFDataTarvoEp form(context);
    form.OnInitialUpdate();
    EXPECT_EQ(form.Shown().Text(CFDataTarvoEp::kWaterNormal), std::string(31, '*'));
    EXPECT_EQ(form.Shown().Text(CFDataTarvoEp::kWaterSeismic), std::string(31, '*'));
    for (int id : {2206, 1284, 2207, 1285}) EXPECT_FALSE(form.Shown().IsEnabled(id)) << id;

    context.opener.Answer<EarthPressForceBlock>("CEarthPressForceDlg", [](EarthPressForceBlock& b) {
        EXPECT_EQ(b.editable, 0);
        EXPECT_EQ(b.kind, 3);
        EXPECT_EQ(b.level, 1);
        // The display answers OK with a changed record; the checks below show that even then
        // nothing is copied back.
        b.record.m_nActivePassiveRule = 1;
        return forms::kIdOk;
    });
    context.AllDone();
    form.OnDetail();
    ASSERT_EQ(context.opener.AskedFor().size(), 1u);
    EXPECT_EQ(context.opener.AskedFor()[0].id, 644);
    EXPECT_EQ(Record(3, 1).m_nActivePassiveRule, 0);
    EXPECT_FALSE(context.doc.IsModified());
    EXPECT_EQ(context.ClearedBits(), 0);

    // The column's forces go to the dialog with the height of the pressure's top.
    Select(1, 0);
    Record(1, 0).m_nInputMethod = 1;
    // No answer is scripted for this dialog. The opener still notes the request, which is all that
    // is checked here.
    form.OnDetail();
    EXPECT_EQ(context.opener.AskedFor().back().className, "CEarthPressForceHeightDlg");
    EXPECT_EQ(context.opener.AskedFor().back().id, 808);

    // Computed coefficients: the water rows show their words again.
    Select(3, 0);
    Record(3, 0).m_bWaterOrdinary = 1;
    Record(3, 0).m_bWaterSeismic = 0;
    form.OnUpdate();
    EXPECT_EQ(form.Shown().Text(CFDataTarvoEp::kWaterNormal), "考慮する");
    EXPECT_EQ(form.Shown().Text(CFDataTarvoEp::kWaterSeismic), "考慮しない");
    EXPECT_TRUE(form.Shown().IsEnabled(2207));
}

TEST_F(EarthPressureForm, TheDetailOfComputedCoefficientsOpensTheSheetOfTheUse) {
    // The second page's mode is 1 for the column at level 1 only.
    const struct {
        Use use;
        const char* sheet;
        int secondMode;
    } cases[] = {{{1, 0}, "CPSheetColumnEpInfoCalcKA", 1},
                 {{1, 1}, "CPSheetColumnLV2EpInfoCalcKA", 0},
                 {{3, 0}, "CPSheetTarvoEpInfoCalcKA", 0},
                 {{3, 1}, "CPSheetSafetyLV2EpInfoCalcKA", 0}};
    CFDataTarvoEp form(context);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sheet);
        Select(c.use.member, c.use.level);
        context.opener.Answer<EpCoefficientSheetBlock>(c.sheet, [&c](EpCoefficientSheetBlock& b) {
            EXPECT_EQ(b.modes[0], 0);
            EXPECT_EQ(b.modes[1], c.secondMode);
            // The kind is not the member number: the column, member 1, is passed as 0, while
            // member 3 stays 3.
            EXPECT_EQ(b.kind, c.use.member == 1 ? 0 : 3);
            EXPECT_EQ(b.editable, 0);
            b.record.m_dPhi = 45.0;
            return forms::kIdOk;
        });
        form.OnDetail();
        EXPECT_EQ(context.opener.AskedFor().back().className, c.sheet);
        EXPECT_EQ(context.opener.AskedFor().back().id, 142);
        EXPECT_NE(Record(c.use.member, c.use.level).m_dPhi, 45.0);
    }
}

TEST_F(EarthPressureForm, TheSettingsDialogGetsTheFlagsOfItsUse) {
    context.Model().GetEqCaseRoot().m_nMotionRule = 2;  // ﾀｲﾌﾟⅡ地震動のみ
    context.Model().GetColumnInfo().m_eqBasic.m_bWaterLevel = 1;
    // Each setting above reaches one use only. The motion rule 2 turns the type flags of the
    // footing at level 2 into {0, 1}, and the column's water switch turns the water flags of the
    // column at level 2 into {0, 1}; all other pairs stay {1, 1}.
    const struct {
        Use use;
        int kind;
        std::array<std::int32_t, 2> types, water;
    } cases[] = {{{1, 0}, 0, {1, 1}, {1, 1}},
                 {{1, 1}, 0, {1, 1}, {0, 1}},
                 {{3, 0}, 3, {1, 1}, {1, 1}},
                 {{3, 1}, 3, {0, 1}, {1, 1}}};
    CFDataTarvoEp form(context);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.use.member << "," << c.use.level);
        Select(c.use.member, c.use.level);
        context.opener.Answer<StepEarthPressBlock>("CStepEarthPressDlg", [&c](StepEarthPressBlock& b) {
            EXPECT_EQ(b.kind, c.kind);
            EXPECT_EQ(b.level, c.use.level);
            EXPECT_EQ(b.typeFlags, c.types);
            EXPECT_EQ(b.waterFlags, c.water);
            b.record.m_nActivePassiveRule = 1;
            return forms::kIdOk;
        });
        // Reset before each press, so that the 1 found afterwards can only come from the dialog.
        Record(c.use.member, c.use.level).m_nActivePassiveRule = 0;
        form.OnSettings();
        EXPECT_EQ(Record(c.use.member, c.use.level).m_nActivePassiveRule, 1) << "OK copies the record back";
        EXPECT_EQ(context.opener.AskedFor().back().id, 214);
    }
    // The column's level-2 water handling off: the buoyancy-ignored case only.
    context.Model().GetColumnInfo().m_eqBasic.m_bWaterLevel = 0;
    EXPECT_EQ(CFDataTarvoEp::ParametersOf(context.Model(), 1, 1)->waterFlags, (std::array<std::int32_t, 2>{1, 0}));
    context.Model().GetEqCaseRoot().m_nMotionRule = 1;
    EXPECT_EQ(CFDataTarvoEp::ParametersOf(context.Model(), 3, 1)->typeFlags, (std::array<std::int32_t, 2>{1, 0}));
    // Member 2 has no step earth pressure to set, so there are no parameters.
    EXPECT_FALSE(CFDataTarvoEp::ParametersOf(context.Model(), 2, 0).has_value());
}

TEST_F(EarthPressureForm, SettingsWithoutSurchargeSoilZeroItsHeightEvenWhenCancelled) {
    CTarvoSoilData soil = context.Model().GetSoilData();
    soil.m_nShape = 0;
    soil.m_dHd = 2.5;
    context.Model().SetSoilData(soil);
    Select(3, 0);
    // A value the form would not pass, so that the check for 0.0 also proves that the dialog was
    // opened.
    double given = -1.0;
    context.opener.Answer<StepEarthPressBlock>("CStepEarthPressDlg", [&given](StepEarthPressBlock& b) {
        // Already zero here: the height is cleared before the dialog opens, and so Cancel does not
        // bring the 2.5 back. The document is not marked for it either.
        given = b.surchargeHeight;
        b.record.m_nActivePassiveRule = 1;
        return forms::kIdCancel;
    });
    context.AllDone();
    CFDataTarvoEp form(context);
    form.OnSettings();
    EXPECT_DOUBLE_EQ(given, 0.0);
    EXPECT_DOUBLE_EQ(context.Model().GetSoilData().m_dHd, 0.0);
    EXPECT_EQ(Record(3, 0).m_nActivePassiveRule, 0);
    EXPECT_FALSE(context.doc.IsModified());

    // An earth-pressure mode of no member: nothing happens, not even to the height.
    soil.m_dHd = 2.5;
    // The shape is still 0, so a valid selection would zero this height again; that it stays 2.5
    // shows that the form stops before touching the soil.
    context.Model().SetSoilData(soil);
    Select(-1, 0);
    form.OnSettings();
    form.OnDetail();
    EXPECT_DOUBLE_EQ(context.Model().GetSoilData().m_dHd, 2.5);
    EXPECT_EQ(context.opener.AskedFor().size(), 1u);
}

TEST_F(EarthPressureForm, TheReferenceHeightIsTheGroundBehindTheStep) {
    // A footing 1.0 + 0.5 m high (T = 1.5 m) and 6 m long.
    CTarvoFootingShape shape;
    context.Model().GetFootingShape(shape);
    // Heights come first, then lengths: 1.0 + 0.5 + 0.0 gives T = 1.5 m and 3.0 + 3.0 gives the 6
    // m.
    shape.m_dTop = {1.0, 0.5, 0.0, 3.0, 3.0, 0.0, 0.0, 0.0};
    context.Model().SetFootingShape(shape);
    EXPECT_DOUBLE_EQ(GetStepEarthPressReferenceHeight(context.Model(), 0), 1.5);

    // A constant height: the soil surface, whatever the member.
    CTarvoSoilData soil = context.Model().GetSoilData();
    soil.m_nShape = 2;
    soil.m_dHd = 2.25;
    context.Model().SetSoilData(soil);
    EXPECT_DOUBLE_EQ(GetStepEarthPressReferenceHeight(context.Model(), 0), 2.25);
    EXPECT_DOUBLE_EQ(GetStepEarthPressReferenceHeight(context.Model(), 1), 2.25);

    // A slope of 45° through Hd = 2.25 at the column centre (x = 3 m, no offset): at the far end
    // x = L = 6 m the surface lies tan 45° × 3 m higher, 5.25 m.
    soil.m_nShape = 1;
    soil.m_dThetaD = 45.0;
    context.Model().SetSoilData(soil);
    // Compared with a tolerance because the tangent of 45° converted to radians need not come out
    // as exactly 1.
    EXPECT_NEAR(GetStepEarthPressReferenceHeight(context.Model(), 0), 5.25, 1e-9);
}

}  // namespace
}  // namespace pier::ui::test
