// What the earth-pressure dialogs decide, without their windows: the passive limits and their
// defaults, the friction angles with the trial values of α, θ and kH, the trial calculation of the
// seismic active coefficient, and what the opening page puts back afterwards.

#include "common/model/globals.h"
#include "common/ui/dialogs/earth/passive_ep_limit_presenter.h"
#include "common/ui/dialogs/earth/peak_residual_friction_presenter.h"
#include "common/ui/dialogs/earth/seismic_ep_coef_presenter.h"
#include "common/ui/fields/fake_field_host.h"
#include "common/ui/fields/field_text.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using fields_test::FakeFieldHost;

// Fixture for every test here. Members are built in declaration order, so messages must stay above
// scope, whose constructor takes it. Tests may assign g_CodeEdition without putting it back
// themselves, which is why each one carries a globals member.
class EarthPressurePresenters : public ::testing::Test {
protected:
    EarthPressurePresenters() : scope(messages) {}
    // An empty list yields an empty string, because back() on an empty container is undefined.
    std::string LastText() const { return messages.Shown().empty() ? std::string() : messages.Shown().back().text; }
    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
};

// Opens the passive limit dialog in a fixed order: values copied in, fields opened, modes applied.
// The host is built from the dialog's fields, so dialog has to be declared before host.
struct OpenPassiveLimit {
    OpenPassiveLimit(bool alphaInUse, bool editable, double phi) : host(dialog.Fields()) {
        // The limit for α comes before the one for δ: 25.0 shows in the alpha field and 12.5 in
        // the delta field.
        dialog.CopyIn(alphaInUse, editable, phi, 25.0, 12.5);
        dialog.Fields().Open();
        dialog.ApplyModes();
    }
    PassiveEpLimitPresenter dialog;
    FakeFieldHost host;
};

TEST_F(EarthPressurePresenters, PassiveLimitsDefaultToAThirdOfPhiAndTwentyDegrees) {
    OpenPassiveLimit open(true, true, 30.0);
    const PassiveEpLimitIds& ids = open.dialog.Ids();
    EXPECT_EQ(open.host.texts[ids.delta], "12.50");
    EXPECT_EQ(open.host.texts[ids.alpha], "25.00");
    // With φ = 30 the δ limit becomes 30 / 3 = 10, while α becomes 20. Both the field texts and
    // the stored limits must change, so the two are checked separately.
    open.dialog.SetDefaults();
    EXPECT_EQ(open.host.texts[ids.delta], "10.00");
    EXPECT_EQ(open.host.texts[ids.alpha], "20.00");
    EXPECT_EQ(open.dialog.DeltaLimit(), 10.0);
    EXPECT_EQ(open.dialog.AlphaLimit(), 20.0);

    // Both ends of the range are accepted. The refused values come first, so the loop also shows
    // that a field recovers from a refusal once a good value is typed.
    for (const int id : {ids.delta, ids.alpha}) {
        for (const char* typed : {"90.01", "-0.01"}) {
            open.host.Type(id, typed);
            EXPECT_FALSE(open.host.LeaveTo(id, ids.defaults)) << typed;
        }
        for (const char* typed : {"90", "0"}) {
            open.host.Type(id, typed);
            EXPECT_TRUE(open.host.LeaveTo(id, ids.defaults)) << typed;
        }
    }
    EXPECT_EQ(LastText(), "0.00 から 90.00 の範囲で入力してください");
    // Two fields with two refused values each give four messages; the accepted 90 and 0 add none.
    EXPECT_EQ(messages.Shown().size(), 4u);
}

TEST_F(EarthPressurePresenters, ReadOnlyPassiveLimitsShowTheirValuesAndAlphaOutOfUseShowsNothing) {
    OpenPassiveLimit readOnly(true, false, 30.0);
    const PassiveEpLimitIds& ids = readOnly.dialog.Ids();
    EXPECT_EQ(readOnly.host.texts[ids.delta], "12.50");
    EXPECT_EQ(readOnly.host.texts[ids.alpha], "25.00");
    // Read-only fields keep their text but are not in use, unlike α out of use below, whose text
    // is empty.
    EXPECT_FALSE(readOnly.dialog.Fields().IsFieldInUse(ids.delta));
    EXPECT_FALSE(readOnly.dialog.Fields().IsFieldInUse(ids.alpha));

    OpenPassiveLimit noAlpha(false, true, 30.0);
    EXPECT_EQ(noAlpha.host.texts[ids.alpha], "");
    EXPECT_TRUE(noAlpha.dialog.Fields().IsFieldInUse(ids.delta));
    noAlpha.dialog.SetDefaults();
    EXPECT_EQ(noAlpha.host.texts[ids.alpha], "");
    // The default still reaches the α limit although its field stays blank, so an empty text
    // doesn't mean that the value was left alone.
    EXPECT_EQ(noAlpha.dialog.AlphaLimit(), 20.0);
}

// The dialog edits the caller's record directly, so the record must outlive this object and tests
// can read typed values from it at once.
struct OpenFriction {
    OpenFriction(CEarthPressInfo& record, bool editable) : dialog(record, editable), host(dialog.Fields()) {
        // Must run before anything changes the record: the values held at this point are what the
        // end of a trial and the defaults put back.
        dialog.SaveAngles();
        dialog.Fields().Open();
        dialog.ApplyModes();
    }
    PeakResidualFrictionPresenter dialog;
    FakeFieldHost host;
};

// Besides the values set here, later tests rely on what the constructor leaves: φpeak 50, φres 35
// and result handling 0.
CEarthPressInfo FrictionRecord() {
    CEarthPressInfo record(0, 0, 10.0);
    record.m_dAlpha = 10.0;
    record.m_dTheta = 5.0;
    record.m_dKh[0] = 0.3;
    return record;
}

TEST_F(EarthPressurePresenters, TrialValuesOfAlphaThetaAndKhAreCheckedAndPutBackWhenTheTrialEnds) {
    CEarthPressInfo record = FrictionRecord();
    OpenFriction open(record, true);
    PeakResidualFrictionPresenter& dialog = open.dialog;
    const PeakResidualFrictionIds& ids = dialog.Ids();
    EXPECT_EQ(open.host.texts[ids.alpha], "10.00");
    EXPECT_EQ(open.host.texts[ids.kh], "0.30");
    // Outside a trial α is shown but can't be edited; SetTrial(true) is what opens it.
    EXPECT_FALSE(dialog.Fields().IsFieldInUse(ids.alpha));

    dialog.SetTrial(true);
    EXPECT_TRUE(dialog.AnglesEditable());
    struct Case {
        int id;
        const char* typed;
        bool passes;
    };
    // Limits are inclusive: ±100 for kH and ±85 for the angles. The order matters, since the last
    // refusal is α's 85.01, whose message is checked next, and the last accepted α is -85.
    const Case cases[] = {{ids.kh, "-100", true}, {ids.kh, "100", true},     {ids.kh, "100.01", false},
                          {ids.alpha, "85.01", false}, {ids.alpha, "-85", true}, {ids.theta, "85", true}};
    for (const Case& c : cases) {
        open.host.Type(c.id, c.typed);
        EXPECT_EQ(open.host.LeaveTo(c.id, ids.phiPeak), c.passes) << c.typed;
    }
    EXPECT_EQ(LastText(), "-85.00 から 85.00 の範囲で入力してください");
    // An accepted trial value is already in the record while the trial runs, so ending the trial
    // has to restore it.
    EXPECT_EQ(record.m_dAlpha, -85.0);
    // A refused trial value is dropped with the trial, without a further message.
    open.host.Type(ids.theta, "90");
    dialog.SetTrial(false);
    // -1 means no edit is waiting; the abandoned 90 therefore can't block the OK below.
    EXPECT_EQ(dialog.Fields().PendingEdit(), -1);
    EXPECT_EQ(record.m_dAlpha, 10.0);
    EXPECT_EQ(record.m_dTheta, 5.0);
    EXPECT_EQ(record.m_dKh[0], 0.3);
    EXPECT_EQ(open.host.texts[ids.theta], "5.00");
    EXPECT_TRUE(dialog.Fields().OnOk());
    // Only kH's 100.01 and α's 85.01 were reported; neither the dropped 90 nor the OK added a
    // message.
    EXPECT_EQ(messages.Shown().size(), 2u);
}

TEST_F(EarthPressurePresenters, DefaultsTakeTheSoilTypesAnglesAndTheSavedTrialValues) {
    CEarthPressInfo record = FrictionRecord();
    record.m_nSoilType = 1;  // 砂質土
    record.m_dPhiPeak = 40.0;
    OpenFriction open(record, true);
    open.dialog.SetTrial(true);
    // 0.5 is accepted first, so the return to 0.3 proves that the defaults replace a valid trial
    // value, with the trial still on.
    open.host.Type(open.dialog.Ids().kh, "0.5");
    EXPECT_TRUE(open.host.LeaveTo(open.dialog.Ids().kh, open.dialog.Ids().alpha));
    open.dialog.SetDefaults();
    EXPECT_EQ(record.m_dPhiPeak, 45.0);
    EXPECT_EQ(record.m_dPhiRes, 30.0);
    EXPECT_EQ(record.m_dKh[0], 0.3);
    EXPECT_TRUE(open.dialog.IsTrial());
    EXPECT_EQ(open.host.texts[open.dialog.Ids().phiPeak], "45.00");
    EXPECT_EQ(open.host.texts[open.dialog.Ids().kh], "0.30");
}

TEST_F(EarthPressurePresenters, TheOpenerKeepsTheAnglesOnlyOnOkAndNeverTheTrialValues) {
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        CEarthPressInfo record = FrictionRecord();
        const FrictionDialogSnapshot before = FrictionDialogSnapshot::Take(record);
        // What the run leaves: a typed φpeak, the other handling, trial values and a coefficient.
        record.m_dPhiPeak = 48.0;
        record.m_dPhiRes = 33.0;
        record.m_nLevel2ResultHandling = 1;
        record.m_dAlpha = 20.0;
        record.m_dTheta = -3.0;
        record.m_dKh[0] = 0.8;
        record.m_dA0 = 0.21;
        // Three groups behave differently: φpeak, φres and the handling survive only with ok, α, θ
        // and kH always go back, and the coefficient a0 is left as the run set it.
        before.Restore(record, ok);
        EXPECT_EQ(record.m_dPhiPeak, ok ? 48.0 : 50.0);
        EXPECT_EQ(record.m_dPhiRes, ok ? 33.0 : 35.0);
        EXPECT_EQ(record.m_nLevel2ResultHandling, ok ? 1 : 0);
        EXPECT_EQ(record.m_dAlpha, 10.0);
        EXPECT_EQ(record.m_dTheta, 5.0);
        EXPECT_EQ(record.m_dKh[0], 0.3);
        EXPECT_EQ(record.m_dA0, 0.21);
    }
}

TEST_F(EarthPressurePresenters, AReadOnlyFrictionDialogTakesNoTypedValue) {
    CEarthPressInfo record = FrictionRecord();
    OpenFriction open(record, false);
    const PeakResidualFrictionIds& ids = open.dialog.Ids();
    EXPECT_EQ(open.host.texts[ids.phiPeak], "50.00");
    EXPECT_FALSE(open.dialog.Fields().IsFieldInUse(ids.phiPeak));
    open.host.Type(ids.phiPeak, "99");
    // The outcome of leaving isn't asserted; what counts is that 99 never reaches the record and
    // no message appears.
    open.host.LeaveTo(ids.phiPeak, ids.phiRes);
    EXPECT_EQ(record.m_dPhiPeak, 50.0);
    EXPECT_TRUE(messages.Shown().empty());
}

// The trial calculation at the newest edition, by the other conditions ("別条件で計算"): the
// failure planes are searched and a0, a1 and KEA left in the record; the result dialog shows them.
TEST_F(EarthPressurePresenters, TheTrialCalculationLeavesItsResultInTheRecord) {
    g_CodeEdition = 4;
    CEarthPressInfo record = FrictionRecord();
    record.m_nLevel2ActiveMethod = 1;
    // Set before the dialog opens, so the saved angles are zero too. kH keeps the 0.3 that the KEA
    // check below multiplies by a1.
    record.m_dAlpha = 0.0;
    record.m_dTheta = 0.0;
    OpenFriction open(record, true);
    // An ASSERT, because the checks below read results that exist only after a successful
    // calculation; a failure prints the last message.
    ASSERT_EQ(open.dialog.Calculate(), PeakResidualFrictionPresenter::Calculation::Done) << LastText();
    EXPECT_GT(record.m_dThetaS1, 0.0);
    EXPECT_GT(record.m_dThetaS2, 0.0);
    EXPECT_GT(record.GetCoefficient(CEarthPressInfo::kKEA, 0), 0.0);
    // KEA = a0 + a1·kH, rounded to three decimals.
    EXPECT_NEAR(record.GetCoefficient(CEarthPressInfo::kKEA, 0), record.m_dA0 + record.m_dA1 * 0.3, 0.0005);

    SeismicEpCoefPresenter result(record);
    EXPECT_TRUE(result.CoefficientsApply());
    EXPECT_EQ(result.A0Text(), fields::NumberText("%10.2f", record.m_dA0));
    // The presenter reads the record at each call, so changes made after its construction show up.
    // With this handling a0 and a1 turn to asterisks, while θs1 and KEA still show numbers.
    record.m_nLevel2ResultHandling = 1;
    EXPECT_EQ(result.A0Text(), SeismicEpCoefPresenter::kNotApplying);
    EXPECT_EQ(result.A1Text(), "*********************************");
    record.m_dThetaS1 = 52.346;
    record.m_dK[CEarthPressInfo::kKEA][0] = 0.4567;
    EXPECT_EQ(result.ThetaS1Text(), "52.35");
    EXPECT_EQ(result.KeaText(), "0.457");
}

TEST_F(EarthPressurePresenters, ARefusedValueOrAFailedCalculationStopsTheTrialCalculation) {
    g_CodeEdition = 4;
    CEarthPressInfo record = FrictionRecord();
    record.m_nLevel2ActiveMethod = 1;
    OpenFriction open(record, true);
    // 86 exceeds the 85 limit and is still pending, so Calculate itself has to check the field and
    // return Refused, not Failed.
    open.host.Type(open.dialog.Ids().phiRes, "86");
    EXPECT_EQ(open.dialog.Calculate(), PeakResidualFrictionPresenter::Calculation::Refused);
    EXPECT_EQ(LastText(), "0.00 から 85.00 の範囲で入力してください");

    // A wall leaning by 90 degrees has no failure plane.
    open.host.Type(open.dialog.Ids().phiRes, "30");
    // Written straight into the record, since the θ field would refuse anything above 85.
    record.m_dTheta = 90.0;
    record.m_dAlpha = 0.0;
    EXPECT_EQ(open.dialog.Calculate(), PeakResidualFrictionPresenter::Calculation::Failed);
    EXPECT_EQ(LastText(), "土圧係数の計算に失敗しました");
}

}  // namespace
