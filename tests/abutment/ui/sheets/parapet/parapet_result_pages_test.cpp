// The parapet's result displays, its option sheet and the device's ultimate-moment check, headless.

#include "abutment/ui/dialogs/parapet/falling_bridge_mu.h"
#include "abutment/ui/dialogs/parapet/parapet_check_runs.h"
#include "abutment/ui/dialogs/parapet/parapet_option_sheet.h"
#include "abutment/ui/sheets/parapet/parapet_result_pages.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/globals.h"
#include "common/model/text/text_format.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/check/rc_shear_answer.h"
#include "abutment/ui/forms/calc_forms_fixture.h"

#include <gtest/gtest.h>

namespace abutment::ui {
namespace {

// ---- the device's ultimate moment, by hand ----

TEST(ParapetDeviceMoment, UltimateMomentMatchesTheHandValuesInBothUnitSystems) {
    // SI: 2000·345·(400 − 0.5·2000·345/(0.85·24·1000)) = 264 330 882 N·mm → 264.33 kN·m.
    EXPECT_NEAR(DeviceUltimateMomentRaw(2000.0, 345.0, 24.0, 1000.0, 400.0) / 1e6, 264.33088, 1e-4);
    // Gravitational: 20·3500·(40 − 0.5·20·3500/(0.85·240·100)) = 2 679 902 kgf·cm → 26.80 tf·m.
    EXPECT_NEAR(DeviceUltimateMomentRaw(20.0, 3500.0, 240.0, 100.0, 40.0) / 1e5, 26.79902, 1e-4);
    // A material value that would divide by zero gives 0, never inf or NaN.
    EXPECT_EQ(DeviceUltimateMomentRaw(2000.0, 345.0, 0.0, 1000.0, 400.0), 0.0);
    EXPECT_EQ(DeviceUltimateMomentRaw(2000.0, 0.0, 24.0, 1000.0, 400.0), 0.0);
}

TEST(ParapetDeviceMoment, RequiredAreaInvertsTheUltimateMoment) {
    const std::optional<double> asn = DeviceRequiredArea(400.0, 264.33, 24.0, 1000.0, 345.0, 1);
    ASSERT_TRUE(asn.has_value());
    EXPECT_EQ(FormatNumberTrimmed("%10.1f", *asn), "2000.0");
    // 400² − 4·10⁶·2000/40800 < 0: no solution.
    EXPECT_FALSE(DeviceRequiredArea(400.0, 2000.0, 24.0, 1000.0, 345.0, 1).has_value());
}

TEST(ParapetDeviceMoment, ResultLineComparesMoAndMu) {
    CFallingBridgeResult r;
    r.m_dMo = 264.33;
    r.m_dMu = 264.33;
    DeviceMuVerdict v = MakeDeviceMuVerdict(r, 1);
    EXPECT_EQ(v.sign, "<");
    EXPECT_EQ(v.verdict, "全て満足します");
    EXPECT_FALSE(v.red);
    r.m_dMo = 300.0;
    v = MakeDeviceMuVerdict(r, 1);
    EXPECT_EQ(v.sign, ">");
    EXPECT_EQ(v.verdict, "Ｍuを満足しません");
    EXPECT_TRUE(v.red);
    EXPECT_EQ(v.mo, "300.0");
    EXPECT_EQ(UltimateTitle("%s曲げﾓｰﾒﾝﾄに対する照査", 3), "終局曲げﾓｰﾒﾝﾄに対する照査");
    EXPECT_EQ(UltimateTitle("%s曲げﾓｰﾒﾝﾄに対する照査", 4), "最大抵抗曲げﾓｰﾒﾝﾄに対する照査");
}

// ---- option sheet ----

TEST(ParapetOptionSheet, EachValueReachesItsControl) {
    for (int slot = 0; slot < ParapetOptionSheetPresenter::kValueCount; ++slot) {
        SCOPED_TRACE(slot);
        ParapetOptionSheetBlock block;
        ParapetOptionSheetPresenter sheet;
        sheet.CopyIn(block, 4);
        sheet.SetValue(7, 1);  // the slab and the device on, so that every control is enabled
        sheet.SetValue(9, 1);
        sheet.SetValue(slot, 0);
        const auto& c = ParapetOptionSheetPresenter::ControlOf(slot);
        const int other = c.id1 != 0 ? c.id1 : c.id0;
        sheet.Click(c.page, other);
        EXPECT_EQ(sheet.Value(slot), 1);
        EXPECT_TRUE(sheet.IsChecked(c.page, other));
        // Only this slot changed.
        for (int s = 0; s < ParapetOptionSheetPresenter::kValueCount; ++s)
            if (s != slot && s != 7 && s != 9) EXPECT_EQ(sheet.Value(s), 0) << s;
    }
}

TEST(ParapetOptionSheet, OlderEditionsDisableTheDeviceAndSlabOffKeepsItsMethod) {
    ParapetOptionSheetBlock block;
    block.options[11] = 1;
    ParapetOptionSheetPresenter sheet;
    sheet.CopyIn(block, 2);
    EXPECT_FALSE(sheet.IsEnabled(2, 1356));
    sheet.Click(2, 1356);
    EXPECT_EQ(sheet.Result().options[12], 0);
    EXPECT_FALSE(sheet.IsEnabled(1, 1355));
    EXPECT_FALSE(sheet.IsEnabled(1, 1359));
    EXPECT_EQ(sheet.Result().options[11], 1);
    sheet.Click(1, 1354);
    EXPECT_TRUE(sheet.IsEnabled(1, 1356));
}

TEST(ParapetOptionSheet, TheFormsOkKeepsTheDeviceFlagUnderOlderEditionsAndClearsBothBits) {
    calc_forms_test::CalcFormsContext context;
    g_CodeEdition = 2;
    CParapetInfo& p = context.Model().GetParapetInfo();
    p.m_nDevice = 1;
    context.Model().SetCalcDone(0x3, 1);
    context.opener.Answer<ParapetOptionSheetBlock>("CPSheetParapetOption", [](ParapetOptionSheetBlock& b) {
        EXPECT_EQ(b.options[12], 0);
        return forms::kIdOk;
    });
    CFDataParapetOption form(context);
    form.OnSettings();
    EXPECT_EQ(p.m_nDevice, 1);
    EXPECT_EQ(context.Model().IsCalcDone(0x1, 0), 0);
    EXPECT_EQ(context.Model().IsCalcDone(0x2, 0), 0);
    EXPECT_TRUE(context.doc.IsModified());
}

// ---- figures ----

TEST(ParapetFigure, BendingLayoutMatchesTheHandValues) {
    // Frame 800 × 600 units, HP 1.0, BP 0.4, BS 0.6, no slab: k = min(570/1.5, 770/1.0) = 380,
    // X0 = 15 + (770 − 380)/2 = 210, Y0 = (570 − 570)/2 + 15 + 190 = 205.
    ParapetFigureInput in;
    in.hp = 1.0;
    in.bp = 0.4;
    in.bs = 0.6;
    const ParapetFigureLayout l = LayOutBendingFigure(800, 600, in);
    EXPECT_DOUBLE_EQ(l.scale, 380.0);
    EXPECT_EQ(l.x0, 210);
    EXPECT_EQ(l.y0, 205);
    const auto outline = ParapetOutline(l, in);
    EXPECT_EQ(outline[3].x, 210 + 228);  // front face c
    EXPECT_EQ(outline[3].y, 205 + 380);  // top
    EXPECT_EQ(outline[9].x, 210 + 228 + 152);
    const auto bars = ParapetBarLines(l, in);
    ASSERT_EQ(bars.size(), 1u);  // the back face only without a slab
    EXPECT_EQ(bars[0].x, 590 - 38);
    EXPECT_EQ(bars[0].y, 585 - 10);
}

TEST(ParapetFigure, NothingIsLaidOutWithoutHeightAndTheFittingLoopEnds) {
    ParapetFigureInput empty;
    empty.bp = 0.4;
    EXPECT_LE(LayOutBendingFigure(800, 600, empty).scale, 0.0);
    EXPECT_LE(LayOutShearFigure(800, 600, empty).scale, 0.0);
    ParapetFigureInput in;
    in.hp = 1.0;
    in.bp = 0.4;
    in.bs = 0.6;
    in.sectionHeight = 0.2;
    const ParapetFigureLayout tiny = LayOutShearFigure(20, 20, in);
    EXPECT_LE(tiny.scale, 0.0);
    EXPECT_LE(tiny.passes, kMaxFittingPasses);
    const ParapetFigureLayout fits = LayOutShearFigure(800, 600, in);
    EXPECT_GT(fits.scale, 0.0);
    const auto line = ParapetSectionLine(fits, in);
    EXPECT_EQ(line[0].y, fits.y0 + static_cast<int>(0.2 * fits.scale));
    EXPECT_LE(line[0].y + 40 + 15, 600);
}

// ---- verdicts and routing ----

TEST(ParapetResultSheet, VerdictsAndCaseListsFollowTheDevice) {
    CParapetInfo p;
    EXPECT_EQ(BendingVerdict(p, 1, 3).text, "-");
    p.GetMomentRoot(1).SetEnabled(1, 0);
    p.m_nDevice = 1;
    p.m_device.m_nMomentOk = 0;
    EXPECT_EQ(BendingVerdict(p, 1, 3).text, "OUT");
    EXPECT_TRUE(BendingVerdict(p, 1, 3).red);
    EXPECT_EQ(BendingVerdict(p, 1, 2).text, "OK");  // the device plays no part up to index 2
    EXPECT_EQ(ShearDetailOf(p, 1, 2), ParapetDetail::kShearTable802);
    EXPECT_EQ(ShearDetailOf(p, 1, 3), ParapetDetail::kShearResultH8);
    EXPECT_EQ(ShearDetailOf(p, 0, 3), ParapetDetail::kShearTable306);
    EXPECT_EQ(BendingDetailOf(p, 1, 3), ParapetDetail::kMomentResultSheet);
    EXPECT_EQ(ParapetCaseNames(p, 1), std::vector<std::string>{"常時"});
    p.m_nApproachSlab = 1;
    EXPECT_EQ(ParapetCaseNames(p, 1), std::vector<std::string>{"地震時"});
    EXPECT_EQ(ParapetCaseNames(p, 0), std::vector<std::string>{"常時"});
}

TEST(ParapetResultSheet, MuPageFormatsByUnitSystem) {
    CParapetInfo p;
    p.m_device.m_dSigmaCk = 240.0;
    p.m_device.m_dSigmaSy = 3500.0;
    p.m_device.m_dAs = 20.0;
    p.m_device.m_dMo = 30.0;
    p.m_device.m_dMu = 26.8;
    p.m_device.m_nMomentOk = 0;
    const MuPageTexts t = MakeMuPageTexts(p, 3, 0);
    EXPECT_EQ(t.sigmaCk, "240.0");
    EXPECT_EQ(t.sigmaSy, "3500.0");
    EXPECT_EQ(t.as, "20.000");
    EXPECT_EQ(t.sign, "＞");
    EXPECT_EQ(t.verdict, "OUT");
    EXPECT_TRUE(t.red);
    EXPECT_NE(t.explanation.find("終局曲げモーメント"), std::string::npos);
    EXPECT_NE(MakeMuPageTexts(p, 4, 0).explanation.find("最大抵抗曲げモーメント"), std::string::npos);
}

TEST(ParapetResultSheet, ShearGridKeepsSevenColumnsAndStopsAtAnUnknownCase) {
    CParapetShearRoot root;
    for (int k = 0; k < 2; ++k) {
        auto r = root.CreateResult();
        r->SetCaseIndex(k == 0 ? 0 : 5);
        r->SetCalculated(1);
        root.AddResult(std::move(r));
    }
    const ShearGrid g = MakeShearGrid(root, {"常時"}, 1);
    EXPECT_EQ(g.cols, 7);
    EXPECT_TRUE(g.doubleVerdictRow);
    EXPECT_EQ(g.cells[2][3].text, "常時");
    EXPECT_EQ(g.cells[0][3].text, "(1)");
    EXPECT_TRUE(g.cells[0][4].text.empty());
}

TEST(ParapetResultSheet, PunchPageShowsTheBufferByShapeAndDInMetres) {
    CParapetInfo p;
    p.m_device.m_dD = 400.0;
    p.m_dBufferB = 0.3;
    const PunchPageTexts circle = MakePunchPageTexts(p, 1);
    EXPECT_EQ(circle.bc, std::string(27, '*'));
    EXPECT_FALSE(circle.bcEnabled);
    EXPECT_EQ(circle.d, "0.400");
    EXPECT_EQ(circle.sign, "＞");
    p.m_nBufferShape = 1;
    p.m_device.m_dD = 40.0;
    const PunchPageTexts rect = MakePunchPageTexts(p, 0);
    EXPECT_EQ(rect.heightLabel, "緩衝材の高さ");
    EXPECT_EQ(rect.bc, "0.300");
    EXPECT_EQ(rect.d, "0.400");
}

TEST(ParapetResultSheet, StirrupPageHidesTheArrangementButKeepsItsRed) {
    CRcShearStArrInfo a;
    a.m_dAreaByForce = 120.0;
    a.m_dMinimumArea = 80.0;
    a.m_dRequiredArea = 120.0;
    a.m_dAw = 100.0;
    const StirrupPageTexts t = MakeStirrupPageTexts(a, 0, 1);
    const std::string stars(26, '*');
    EXPECT_EQ(t.aw, stars);
    EXPECT_EQ(t.theta, stars);
    EXPECT_EQ(t.bar, stars);
    EXPECT_EQ(t.count, stars);
    EXPECT_EQ(t.spacing, stars);
    EXPECT_EQ(t.awn, "120.0");
    EXPECT_TRUE(t.red);
    EXPECT_EQ(t.spacingHeading, "間隔(mm)");
    EXPECT_EQ(MakeStirrupPageTexts(a, 1, 0).spacingHeading, "間隔(cm)");
}

// ---- check dialogs ----

TEST(ParapetCheckDialog, FrontFaceNeedsTheSlabAndShearWithoutBarsSaysSo) {
    calc_forms_test::CalcFormsContext context;
    CParapetInfo& p = context.Model().GetParapetInfo();
    ParapetCheckDialogLogic bending(context.doc, p, context.opener, false);
    EXPECT_FALSE(bending.Line(0).runEnabled);
    EXPECT_TRUE(bending.Line(1).runEnabled);
    EXPECT_EQ(bending.Line(1).text, "-");
    p.m_nApproachSlab = 1;
    EXPECT_TRUE(bending.Line(0).runEnabled);
    EXPECT_TRUE(bending.QueryCancel());

    CParapetInfo copy;
    copy.CopyFrom(p);
    copy.GetMomentRoot(1).SetEnabled(1, 0);
    copy.GetShearRoot(1).m_nInsideParapet = 1;
    ParapetCheckDialogLogic shear(context.doc, copy, context.opener, true);
    ASSERT_TRUE(shear.Line(1).runEnabled);
    EXPECT_FALSE(shear.Run(1));
    ASSERT_EQ(context.Messages().size(), 1u);
    EXPECT_EQ(context.Messages()[0], "鉄筋が設定されていません");
    EXPECT_EQ(copy.GetShearRoot(1).IsEnabled(), 0);
}

}  // namespace
}  // namespace abutment::ui
