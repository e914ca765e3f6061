// The parapet's result displays, its option sheet and the device's ultimate-moment check, headless.

#include "abutment/ui/dialogs/parapet/falling_bridge_mu.h"
#include "abutment/ui/dialogs/parapet/parapet_check_runs.h"
#include "abutment/ui/dialogs/parapet/parapet_option_sheet.h"
#include "abutment/ui/sheets/parapet/parapet_result_pages.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/globals.h"
#include "common/model/text/design_rounding.h"
#include "common/model/text/text_format.h"
#include "common/rc/materials/steel_bar_table.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/model/forces/force_list.h"
#include "common/rc/design/rc_arrange_chooser.h"
#include "common/rc/design/rc_arrange_design.h"
#include "common/rc/section/rc_rectangle.h"
#include "common/ui/dialogs/shear/stirrup_select_presenter.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "abutment/ui/forms/calc_forms_fixture.h"
#include "abutment/ui/sheets/parapet/small_parapet_run.h"
#include "abutment/calc/support/small_abutments.h"
#include "common/rc/rc_section_fixture.h"
#include "common/rc/materials/concrete_allow_info.h"
#include "support/record_stream.h"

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
    // With a yield strength of 0 the hand formula needs no division by it: 2000·0·(400 − 0) = 0,
    // so the exact comparison with 0.0 holds.
    EXPECT_EQ(DeviceUltimateMomentRaw(2000.0, 0.0, 24.0, 1000.0, 400.0), 0.0);
}

// Solving Mu = As·σsy·(d − 0.5·As·σsy/(0.85·σck·b)) for As, with the block depth a = As·σsy/20400:
// a = d − √(d² − 2·M/20400) = 400 − √(160000 − 25914.7) = 33.823 mm, so As = 33.823·20400/345 =
// 1999.99 mm². The moment was rounded to 264.33 beforehand, hence the comparison at one decimal.
TEST(ParapetDeviceMoment, RequiredAreaInvertsTheUltimateMoment) {
    const std::optional<double> asn = DeviceRequiredArea(400.0, 264.33, 24.0, 1000.0, 345.0, 1);
    ASSERT_TRUE(asn.has_value());
    EXPECT_EQ(FormatNumberTrimmed("%10.1f", *asn), "2000.0");
    // 400² − 4·10⁶·2000/40800 < 0: no solution.
    EXPECT_FALSE(DeviceRequiredArea(400.0, 2000.0, 24.0, 1000.0, 345.0, 1).has_value());
}

// Between the two verdicts just m_dMo changes, so sign and verdict come from comparing the two
// moments and not from a stored flag. Equality counts as satisfied: 264.33 against 264.33 still
// gives "<" and no red.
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
    // The second argument fills the %s: index 3 gives 終局, index 4 gives 最大抵抗. The dialog caption
    // and the result page's explanation are expected to switch their wording at the same place.
    EXPECT_EQ(UltimateTitle("%s曲げﾓｰﾒﾝﾄに対する照査", 3), "終局曲げﾓｰﾒﾝﾄに対する照査");
    EXPECT_EQ(UltimateTitle("%s曲げﾓｰﾒﾝﾄに対する照査", 4), "最大抵抗曲げﾓｰﾒﾝﾄに対する照査");
}

// The back-face bars of the device check: one layer of D25 at 100 mm, 5 a metre, over b = 2000 mm.
struct DeviceBarsFixture {
    DeviceBarsFixture() {
        g_UnitSystem = 1;
        member.m_material.m_strSteelGrade = "SD345";
        // H = 500 and b = 2000, both in mm. With the cover of 100 set below, the effective depth
        // becomes d = 500 − 100 = 400, and H/2 = 250 is the limit that a later edit of do runs
        // into.
        auto section = std::make_unique<CRcRectangleSingle>(500.0, 2000.0, 0.0, 0.0);
        section->SetLayerCount(0, 1);
        CSteelBar bar;
        // A non-fatal expectation, because googletest's ASSERT macros return from the function and
        // cannot be used in a constructor. The area is taken from the table through bar, so the
        // tests compare with barArea instead of a number typed in twice.
        EXPECT_GE(SteelBarTableFindBarIndex("SD345", "D25", bar), 0);
        CRcSteelBarInfo& layer = *section->GetBarLayer(0, 0);
        layer.SetCover(100.0);
        layer.SetBarName("D25");
        layer.SetBarArea(bar.m_dArea);
        // The count is held per metre, matching the 200 mm spacing (1000/200 = 5). The dialog
        // turns it into a count over the width, so the tests expect 10 bars on b = 2000.
        layer.SetBarCount(5);
        layer.SetSpacing(200.0);
        // The section's ownership passes to bars here. Tests that change it afterwards, such as
        // the one removing the layer, reach it through bars.GetSection().
        bars.SetSection(std::move(section));
        result.m_dSigmaCk = 24.0;
        result.m_dSigmaSy = 345.0;
        result.m_dB = 2000.0;
        result.m_dMo = 100.0;
        barArea = bar.m_dArea;
    }
    // Must stay the first member: members are built in order of declaration, so the steel tables
    // are loaded before the member and the bars exist and before the constructor body looks up
    // D25.
    calc_forms_test::CalcFormsContext context;  // the tables loaded, messages recorded
    CRcMember member;
    CRcBentStArrInfo bars;
    CFallingBridgeResult result;
    double barArea = 0.0;
};

TEST(ParapetDeviceMoment, TheDialogCarriesTheBarsOverTheWidthAndChecksThem) {
    DeviceBarsFixture f;
    // The presenter works on the caller's result, not on a copy. Construction alone already writes
    // m_dAs and m_dD into it, which is why they can be read before Check() has run.
    FallingBridgeMuPresenter dialog(f.result, f.member, f.bars, 1, 3);
    EXPECT_EQ(dialog.Caption(), "落橋防止構造による終局曲げﾓｰﾒﾝﾄの照査");
    EXPECT_EQ(dialog.Cell(0, FallingBridgeMuPresenter::kColCount), "10");  // 2000·5/1000
    EXPECT_NEAR(f.result.m_dAs, 10 * f.barArea, 0.05);
    EXPECT_DOUBLE_EQ(f.result.m_dD, 400.0);
    EXPECT_FALSE(dialog.OkEnabled());
    ASSERT_TRUE(dialog.Check());
    // The expected value goes through the same rounding as the dialog's. With D25 at its standard
    // 506.7 mm², As = 5067 and a = 5067·345/(0.85·24·2000) = 42.85, so Mu is about 5067·345·(400 −
    // 21.42) = 661.8 kN·m, well above the Mo of 100.
    EXPECT_NEAR(f.result.m_dMu, RoundDesignValue(DeviceUltimateMomentRaw(f.result.m_dAs, 345.0, 24.0, 2000.0, 400.0) / 1e6, 1), 1e-9);
    EXPECT_EQ(f.result.m_nMomentOk, 1);
    EXPECT_TRUE(dialog.OkEnabled());
    // A standard pitch keeps the check; any other edit asks for it again.
    EXPECT_TRUE(dialog.EditCell(0, FallingBridgeMuPresenter::kColStdPitch, "125"));
    EXPECT_TRUE(dialog.OkEnabled());
    // An accepted do feeds straight into d = H − do = 500 − 120 = 380. Since Mu depends on d, the
    // earlier check no longer describes these bars and OK is disabled until Check() runs again.
    EXPECT_TRUE(dialog.EditCell(0, FallingBridgeMuPresenter::kColDo, "120"));
    EXPECT_FALSE(dialog.OkEnabled());
    EXPECT_DOUBLE_EQ(f.result.m_dD, 380.0);
    // do must stay below H/2: refused with the range message, the value kept.
    EXPECT_FALSE(dialog.EditCell(0, FallingBridgeMuPresenter::kColDo, "250"));
    EXPECT_EQ(dialog.Cell(0, FallingBridgeMuPresenter::kColDo), "120.0");
    // Exactly one message in the whole test: the accepted edits and the check were silent, and
    // just the refused 250, which equals H/2 and so is already outside the range, was reported.
    ASSERT_EQ(f.context.Messages().size(), 1u);
    EXPECT_NE(f.context.Messages()[0].find(" の範囲で入力してください"), std::string::npos);
}

TEST(ParapetDeviceMoment, PitchPriorityTruncatesCountsAndRoundsPitches) {
    DeviceBarsFixture f;
    FallingBridgeMuPresenter dialog(f.result, f.member, f.bars, 1, 4);
    EXPECT_EQ(dialog.PitchButtonText(), "ﾋﾟｯﾁ入力に変更");
    // Seven bars give 2000/7 = 285.71, shown as 285.7. That pitch is rounded down, so the way
    // back, 2000/285.7, lies just above 7 and survives truncation. A count such as 12 would round
    // up to 166.7 and come back as 11.998, so the choice of number matters here.
    EXPECT_TRUE(dialog.EditCell(0, FallingBridgeMuPresenter::kColCount, "7"));
    EXPECT_EQ(dialog.Cell(0, FallingBridgeMuPresenter::kColPitch), "285.7");  // 2000/7
    dialog.TogglePitchPriority();
    EXPECT_EQ(dialog.PitchButtonText(), "本数入力に変更");
    EXPECT_FALSE(dialog.IsEditable(0, FallingBridgeMuPresenter::kColCount));
    EXPECT_EQ(dialog.Cell(0, FallingBridgeMuPresenter::kColCount), "7.0");  // 2000/285.7 = 7.0003
    dialog.TogglePitchPriority();
    EXPECT_EQ(dialog.Cell(0, FallingBridgeMuPresenter::kColCount), "7");
    // Mo beyond any bars: A < 0, asterisks and Asn 0.
    f.result.m_dMo = 20000.0;
    // Mo was changed behind the dialog's back, so an edit is needed to make it work out the
    // required area again. The most this section could take is 400²·0.85·24·2000/2 = 3264 kN·m;
    // against 20000 the root is of a negative number and there is no area to show.
    EXPECT_TRUE(dialog.EditCell(0, FallingBridgeMuPresenter::kColCount, "8"));
    EXPECT_EQ(dialog.AsnText(), std::string(25, '*'));
    EXPECT_EQ(dialog.Asn(), 0.0);
    // The return value says that the check could be carried out, not that it passed; the verdict
    // is in m_nMomentOk. A failed verdict therefore goes with a true return.
    ASSERT_TRUE(dialog.Check());
    EXPECT_EQ(f.result.m_nMomentOk, 0);
}

TEST(ParapetDeviceMoment, NoBarsIsToldAndZeroStrengthFails) {
    DeviceBarsFixture f;
    // The layer is taken away before the presenter is built, so it starts with nothing to check.
    // Check() then returns false and leaves one message.
    f.bars.GetSection()->SetLayerCount(0, 0);
    f.result.m_dSigmaCk = 0.0;
    FallingBridgeMuPresenter dialog(f.result, f.member, f.bars, 1, 3);
    EXPECT_FALSE(dialog.Check());
    EXPECT_EQ(f.context.Messages(), std::vector<std::string>{"鉄筋が設定されていません"});
    f.bars.GetSection()->SetLayerCount(0, 1);
    f.result.m_dMo = 0.0;
    // A second presenter, since the first was built while the section had no layer. With σck = 0
    // the moment Mu is 0, and Mo is 0 as well: by comparison alone 0 against 0 would pass, so the
    // expected verdict of 0 shows that a zero strength fails on its own account.
    FallingBridgeMuPresenter again(f.result, f.member, f.bars, 1, 3);
    ASSERT_TRUE(again.Check());
    EXPECT_EQ(f.result.m_dMu, 0.0);
    EXPECT_EQ(f.result.m_nMomentOk, 0);
}

// ---- option sheet ----

TEST(ParapetOptionSheet, EachValueReachesItsControl) {
    for (int slot = 0; slot < ParapetOptionSheetPresenter::kValueCount; ++slot) {
        SCOPED_TRACE(slot);
        ParapetOptionSheetBlock block;
        ParapetOptionSheetPresenter sheet;
        // Index 4 is an edition under which the device's control is available; with index 2 it
        // would be disabled and the click for its slot would do nothing. Block and sheet are made
        // anew for each slot, so no value carries over from the slot before.
        sheet.CopyIn(block, 4);
        sheet.SetValue(7, 1);  // the slab and the device on, so that every control is enabled
        sheet.SetValue(9, 1);
        // This comes after the two switches on purpose. When the loop reaches slot 7 or 9 itself,
        // its value is put back to 0 here and the click below has to raise it to 1 like the
        // others.
        sheet.SetValue(slot, 0);
        const auto& c = ParapetOptionSheetPresenter::ControlOf(slot);
        // A slot with a second id is a pair of controls whose second one stands for the value 1.
        // Where id1 is 0 there is one control, and clicking it from 0 gives 1, so both kinds can
        // share the expectation below.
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
    // The click on a disabled control must be ignored, which the unchanged options[12] shows. The
    // positions in options are not the slot numbers of SetValue: the device is slot 9 but
    // options[12].
    sheet.Click(2, 1356);
    EXPECT_EQ(sheet.Result().options[12], 0);
    EXPECT_FALSE(sheet.IsEnabled(1, 1355));
    EXPECT_FALSE(sheet.IsEnabled(1, 1359));
    EXPECT_EQ(sheet.Result().options[11], 1);
    // This click switches the slab on, and the controls for its method become available. The same
    // id 1356 stands on page 1 and page 2 for different controls, so a control is identified by
    // page and id together.
    sheet.Click(1, 1354);
    EXPECT_TRUE(sheet.IsEnabled(1, 1356));
}

TEST(ParapetOptionSheet, TheFormsOkKeepsTheDeviceFlagUnderOlderEditionsAndClearsBothBits) {
    calc_forms_test::CalcFormsContext context;
    g_CodeEdition = 2;
    CParapetInfo& p = context.Model().GetParapetInfo();
    // The document has the device on while the edition is index 2. The sheet is then handed 0 for
    // it, and writing that 0 back on OK would lose the stored choice; the form has to leave
    // m_nDevice alone.
    p.m_nDevice = 1;
    context.Model().SetCalcDone(0x3, 1);
    context.opener.Answer<ParapetOptionSheetBlock>("CPSheetParapetOption", [](ParapetOptionSheetBlock& b) {
        EXPECT_EQ(b.options[12], 0);
        return forms::kIdOk;
    });
    CFDataParapetOption form(context);
    form.OnSettings();
    EXPECT_EQ(p.m_nDevice, 1);
    // The handler answers OK without editing the block, yet both parapet bits, 0x1 and 0x2 out of
    // the 0x3 set above, are cleared and the document is modified: confirming is enough.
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
    // The indices fix the order of the outline's vertices as well as their places. From x0 = 210,
    // BS takes 0.6·380 = 228 to the front face at 438, and BP another 0.4·380 = 152 to the back
    // face at 590.
    const auto outline = ParapetOutline(l, in);
    EXPECT_EQ(outline[3].x, 210 + 228);  // front face c
    EXPECT_EQ(outline[3].y, 205 + 380);  // top
    EXPECT_EQ(outline[9].x, 210 + 228 + 152);
    const auto bars = ParapetBarLines(l, in);
    ASSERT_EQ(bars.size(), 1u);  // the back face only without a slab
    EXPECT_EQ(bars[0].x, 590 - 38);
    EXPECT_EQ(bars[0].y, 585 - 10);
}

TEST(ParapetFigure, DrawsTheGreyOutlineAndTheRedLinesOnTheRecorder) {
    ParapetFigureInput in;
    in.hp = 1.0;
    in.bp = 0.4;
    in.bs = 0.6;
    const ParapetFigureLayout l = LayOutBendingFigure(800, 600, in);
    graphics::RecordingSurface bending;
    DrawParapetFigure(bending, l, in, false);
    const auto polygons = bending.CallsOf(graphics::RecordingSurface::CallKind::DrawPolygon);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].points.size(), 10u);
    EXPECT_EQ(polygons[0].brush.colour, (graphics::Colour{192, 192, 192}));
    const auto lines = bending.CallsOf(graphics::RecordingSurface::CallKind::DrawLine);
    ASSERT_EQ(lines.size(), 1u);
    // The same bar line as in the layout test: x = 590 − 38 = 552, starting at y = 585 − 10 = 575.
    // Reordering its two points would break the comparison even though the picture stayed the
    // same.
    EXPECT_EQ(lines[0].points[0], (graphics::Point{552, 575}));
    EXPECT_EQ(lines[0].points[1], (graphics::Point{552, 0}));
    EXPECT_EQ(lines[0].pen.colour, (graphics::Colour{255, 0, 0}));

    // The shear figure marks the checked section at this height, so the value has to be set before
    // laying out. The last argument of DrawParapetFigure selects that figure.
    in.sectionHeight = 0.2;
    graphics::RecordingSurface shear;
    DrawParapetFigure(shear, LayOutShearFigure(800, 600, in), in, true);
    EXPECT_GE(shear.CallsOf(graphics::RecordingSurface::CallKind::DrawLine).size(), 3u);  // the line and two arrows

    graphics::RecordingSurface none;
    DrawParapetFigure(none, ParapetFigureLayout{}, in, false);
    EXPECT_TRUE(none.DrawingCalls().empty());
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
    // A frame too small for its own margins: those of the bending figure alone take 30 of the 20
    // units. The fitting has to give up with a scale that is not positive, within
    // kMaxFittingPasses, instead of shrinking for ever.
    const ParapetFigureLayout tiny = LayOutShearFigure(20, 20, in);
    EXPECT_LE(tiny.scale, 0.0);
    EXPECT_LE(tiny.passes, kMaxFittingPasses);
    const ParapetFigureLayout fits = LayOutShearFigure(800, 600, in);
    EXPECT_GT(fits.scale, 0.0);
    const auto line = ParapetSectionLine(fits, in);
    EXPECT_EQ(line[0].y, fits.y0 + static_cast<int>(0.2 * fits.scale));
    // What hangs below the section line needs 40 units and the margin another 15. This is the
    // condition the fitting has to reach within the frame height of 600.
    EXPECT_LE(line[0].y + 40 + 15, 600);
}

// ---- verdicts and routing ----

TEST(ParapetResultSheet, VerdictsAndCaseListsFollowTheDevice) {
    CParapetInfo p;
    EXPECT_EQ(BendingVerdict(p, 1, 3).text, "-");
    // Enabling the face without adding a result is enough to leave "-". The OUT that follows can
    // then come from nothing but the device's m_nMomentOk, and at index 2 the same record reads
    // OK.
    p.GetMomentRoot(1).SetEnabled(1, 0);
    p.m_nDevice = 1;
    p.m_device.m_nMomentOk = 0;
    EXPECT_EQ(BendingVerdict(p, 1, 3).text, "OUT");
    EXPECT_TRUE(BendingVerdict(p, 1, 3).red);
    EXPECT_EQ(BendingVerdict(p, 1, 2).text, "OK");  // the device plays no part up to index 2
    // The detail page depends on face, device and edition together. The device is on in all three
    // calls: the back face (1) changes from the table to the result page at index 3, while the
    // front face (0) keeps a table even there.
    EXPECT_EQ(ShearDetailOf(p, 1, 2), ParapetDetail::kShearTable802);
    EXPECT_EQ(ShearDetailOf(p, 1, 3), ParapetDetail::kShearResultH8);
    EXPECT_EQ(ShearDetailOf(p, 0, 3), ParapetDetail::kShearTable306);
    EXPECT_EQ(BendingDetailOf(p, 1, 3), ParapetDetail::kMomentResultSheet);
    EXPECT_EQ(ParapetCaseNames(p, 1), std::vector<std::string>{"常時"});
    // The slab changes the back face's case from 常時 to 地震時 and leaves the front face at 常時.
    p.m_nApproachSlab = 1;
    EXPECT_EQ(ParapetCaseNames(p, 1), std::vector<std::string>{"地震時"});
    EXPECT_EQ(ParapetCaseNames(p, 0), std::vector<std::string>{"常時"});
}

TEST(ParapetResultSheet, MuPageFormatsByUnitSystem) {
    CParapetInfo p;
    // The gravitational hand example again: 20 cm², 3500 and 240 kgf/cm² give Mu = 26.8 tf·m,
    // below the Mo of 30. The last argument 0 selects these units. This page writes the full-width
    // ＞, unlike the dialog's result line.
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
        // The second result names case 5, but the list handed over below has one name. The grid
        // has to stop there, leaving column 4 empty, since looking the name up would read past the
        // end of the list.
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
    // d is stored in the unit system's own length, so the same 0.400 m comes from 400 mm under
    // system 1 and from 40 cm under system 0. The width of the buffer appears for this shape; for
    // the one before it was starred out and disabled.
    p.m_device.m_dD = 40.0;
    const PunchPageTexts rect = MakePunchPageTexts(p, 0);
    EXPECT_EQ(rect.heightLabel, "緩衝材の高さ");
    EXPECT_EQ(rect.bc, "0.300");
    EXPECT_EQ(rect.d, "0.400");
}

TEST(ParapetResultSheet, StirrupPageHidesTheArrangementButKeepsItsRed) {
    CRcShearStArrInfo a;
    // The required area is the larger of the two, max(120, 80) = 120, and the arranged 100 falls
    // short of it. The red mark follows from that comparison even while the arranged values are
    // hidden behind asterisks.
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

TEST(ParapetResultSheet, TheCommandFollowsTheBendingBitAndHandsACopy) {
    calc_forms_test::CalcFormsContext context;
    EXPECT_FALSE(IsParapetResultCommandEnabled(context.Model()));
    context.Model().SetCalcDone(0x1, 1);
    EXPECT_TRUE(IsParapetResultCommandEnabled(context.Model()));
    // The answer changes the parapet it was given and returns OK, the case in which a write-back
    // would show. The document keeps m_nDevice at 0 and stays unmodified, so the display works on
    // a copy.
    context.opener.Answer<ParapetDisplayBlock>("CPSheetDispParapet", [](ParapetDisplayBlock& b) {
        b.parapet->m_nDevice = 1;  // a page's own copy
        return forms::kIdOk;
    });
    ShowParapetResults(context.opener, context.doc);
    ASSERT_EQ(context.opener.AskedFor().size(), 1u);
    EXPECT_EQ(context.Model().GetParapetInfo().m_nDevice, 0);
    EXPECT_FALSE(context.doc.IsModified());
}

// ---- check dialogs ----

TEST(ParapetCheckDialog, FrontFaceNeedsTheSlabAndShearWithoutBarsSaysSo) {
    calc_forms_test::CalcFormsContext context;
    CParapetInfo& p = context.Model().GetParapetInfo();
    ParapetCheckDialogLogic bending(context.doc, p, context.opener, false);
    EXPECT_FALSE(bending.Line(0).runEnabled);
    EXPECT_TRUE(bending.Line(1).runEnabled);
    EXPECT_EQ(bending.Line(1).text, "-");
    // Set after the dialog logic was built: Line(0) becomes runnable at once, so the logic reads
    // the parapet it was given each time it is asked and keeps no state of its own from
    // construction.
    p.m_nApproachSlab = 1;
    EXPECT_TRUE(bending.Line(0).runEnabled);
    EXPECT_TRUE(bending.QueryCancel());

    CParapetInfo copy;
    copy.CopyFrom(p);
    // The shear line becomes runnable once the face's bending is enabled and m_nInsideParapet is
    // set. No bars were ever stored, so Run(1) gets as far as looking for them, reports that and
    // leaves the shear root off.
    copy.GetMomentRoot(1).SetEnabled(1, 0);
    copy.GetShearRoot(1).m_nInsideParapet = 1;
    ParapetCheckDialogLogic shear(context.doc, copy, context.opener, true);
    ASSERT_TRUE(shear.Line(1).runEnabled);
    EXPECT_FALSE(shear.Run(1));
    ASSERT_EQ(context.Messages().size(), 1u);
    EXPECT_EQ(context.Messages()[0], "鉄筋が設定されていません");
    EXPECT_EQ(copy.GetShearRoot(1).IsEnabled(), 0);
}

TEST(ParapetCheckDialog, ACancelledSelectionOrDeviceDialogStoresNothing) {
    for (const bool device : {false, true}) {
        SCOPED_TRACE(device);
        SmallParapetRun run(3, device);
        ParapetCheckDialogLogic dialog(run.context.doc, run.Parapet(), run.context.opener, false);
        run.AnswerBars(forms::kIdCancel);
        EXPECT_FALSE(dialog.Run(1));
        if (device) {
            // The second stage, met with the device alone: the bars are now confirmed and the
            // device dialog is cancelled. The bars already chosen must be dropped too, so the
            // checks after this block are the same for both rounds. The bars arrive there over the
            // device's width, not per metre.
            run.AnswerBars(forms::kIdOk);
            run.context.opener.Answer<FallingBridgeMuBlock>("CFallingBridgeMuDlg", [](FallingBridgeMuBlock& b) {
                EXPECT_EQ(b.bars.GetSection()->GetUnitWidthMode(), 0);
                return forms::kIdCancel;
            });
            EXPECT_FALSE(dialog.Run(1));
        }
        EXPECT_EQ(run.Parapet().GetMomentRoot(1).IsEnabled(), 0);
        EXPECT_EQ(run.Parapet().GetMomentRoot(1).GetResultCount(), 0u);
        EXPECT_EQ(run.context.Model().IsCalcDone(0x1, 0), 0);
        EXPECT_FALSE(dialog.Calculated());
        EXPECT_TRUE(dialog.QueryCancel());
        EXPECT_TRUE(run.context.Messages().empty());
    }
}

TEST(ParapetCheckDialog, ABackFaceRunWithTheDeviceResetsTheFrontFace) {
    SmallParapetRun run(3, true, true);  // with the approach slab: the back face's seismic case
    CParapetInfo& p = run.Parapet();
    // The front face is made to look checked beforehand, so that its reset can be seen. Its
    // compression bars are half the back face's, so a new back face arrangement leaves the old
    // front face result without its basis.
    p.GetMomentRoot(0).SetEnabled(1, 0);
    ParapetCheckDialogLogic dialog(run.context.doc, p, run.context.opener, false);
    EXPECT_EQ(dialog.Line(0).text, "OK");
    run.AnswerBars(forms::kIdOk);
    run.context.opener.Answer<FallingBridgeMuBlock>("CFallingBridgeMuDlg", [](FallingBridgeMuBlock& b) {
        // The device's bars over the width of the device check, the member height in metres.
        EXPECT_DOUBLE_EQ(b.bars.GetSection()->GetWidth(), b.result.m_dB);
        EXPECT_DOUBLE_EQ(b.result.m_dH, 0.4);
        b.result.m_dMo = 50.0;  // beyond the bars' Mu: the device check fails
        b.result.m_dMu = 10.0;
        return forms::kIdOk;
    });
    // A failed device check does not cancel the run: Run(1) returns true, the bars are stored, and
    // the failure shows as OUT on the line.
    ASSERT_TRUE(dialog.Run(1));
    EXPECT_EQ(dialog.Line(0).text, "-");
    EXPECT_FALSE(dialog.Line(0).barsEnabled);
    EXPECT_EQ(dialog.Line(1).text, "OUT");  // the device's verdict
    EXPECT_TRUE(dialog.Line(1).red);
    EXPECT_NE(p.m_deviceBendBars.GetSection(), nullptr);

    // The front face now runs, handed half the back face's bars as written.
    ASSERT_TRUE(dialog.Line(0).runEnabled);
    // −1 can be told from 0, which is what a front face without compression bars is handed. The
    // value expected is 0.5·5·286.5 = 716.25 mm².
    double handed = -1.0;
    double handedDepth = -1.0;
    run.context.opener.Answer<ParapetRebarSelectBlock>("CRcArrangeDesign", [&](ParapetRebarSelectBlock& b) {
        EXPECT_EQ(b.title, "胸壁前面側鉄筋");
        EXPECT_EQ(b.side, 2);
        handed = b.backHalfArea;
        handedDepth = b.backHalfDepth;
        return forms::kIdCancel;
    });
    EXPECT_FALSE(dialog.Run(0));
    EXPECT_DOUBLE_EQ(handed, 0.5 * 5 * 286.5);
    EXPECT_DOUBLE_EQ(handedDepth, 100.0) << "the back face's bars lie at its cover from the back";
    EXPECT_EQ(dialog.Line(0).text, "-");
}

// The front face's check through the dialog: the same bars (5 D19 at 100 mm a metre on each face,
// BP 400 mm, n 15) with and without half the back face's bars as its compression bars. They count
// only with the device (edition index 3 on) and the back face checked; then the section is doubly
// reinforced: As' = 716.25 mm² at d' = 100 joins the neutral-axis equation and σs' is the stress at
// those bars, −n·σc·(x − 100)/x. Otherwise the section is the singly reinforced one, σs' at the
// compression edge, −n·σc. (In this thin parapet x lies near d', 500·x² + 32231.25·x − 7 520 625 = 0
// gives x = 94.58 against 94.07 singly: the bars sit about the neutral axis and change little; the
// equation of each section is what tells them apart.)
TEST(ParapetCheckDialog, TheFrontFaceTakesHalfTheBackFacesBarsAsCompressionBarsWithTheDevice) {
    struct Row {
        const char* what;
        int edition;
        bool device;
        bool doubly;
    };
    const Row rows[] = {
        {"no device", 4, false, false},
        {"device before edition index 3", 2, true, false},
        {"device, back face checked", 4, true, true},
        {"device, back face checked, edition index 3", 3, true, true},
    };
    struct Front {
        double x, sigmaC, sigmaS, sigmaSc;
    };
    auto frontFace = [](const Row& row, double& handed) {
        // The third argument puts the approach slab on, without which the front face could not be
        // run at all. The back face goes first, because its bars are what the front face may take
        // over.
        SmallParapetRun run(row.edition, row.device, true);
        CParapetInfo& p = run.Parapet();
        ParapetCheckDialogLogic dialog(run.context.doc, p, run.context.opener, false);
        run.AnswerBars(forms::kIdOk);
        run.context.opener.Answer<FallingBridgeMuBlock>("CFallingBridgeMuDlg",
                                                        [](FallingBridgeMuBlock&) { return forms::kIdOk; });
        EXPECT_TRUE(dialog.Run(1));
        run.context.opener.Answer<ParapetRebarSelectBlock>("CRcArrangeDesign", [&handed](ParapetRebarSelectBlock& b) {
            EXPECT_EQ(b.title, "胸壁前面側鉄筋");
            handed = b.backHalfArea;
            CRcBase* s = b.bars->GetSection();
            s->SetLayerCount(0, 1);
            CRcSteelBarInfo& layer = *s->GetBarLayer(0, 0);
            layer.SetCover(100.0);
            layer.SetBarName("D19");
            layer.SetBarArea(286.5);
            layer.SetBarCount(5);
            layer.SetLayerArea(5 * 286.5);
            return forms::kIdOk;
        });
        EXPECT_TRUE(dialog.Run(0));
        Front front{};
        const CParapetMomentRoot& root = p.GetMomentRoot(0);
        EXPECT_GT(root.GetCalculatedCount(), 0) << "the front face must check a case";
        // If several cases were calculated, the values of the last one are kept. The count checked
        // just before ensures that there is one; otherwise front would stay at zeros.
        for (std::size_t i = 0; i < root.GetResultCount(); ++i) {
            const auto* r = dynamic_cast<const CRcBeamMomentResult*>(root.GetResult(static_cast<std::ptrdiff_t>(i), 1));
            if (r != nullptr && r->IsCalculated() != 0) front = {r->m_dX, r->m_dSigmaC, r->m_dSigmaS, r->m_dSigmaSC};
        }
        return front;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The same parapet without the device at the same edition (its loads follow the edition).
        double none = -1.0;
        const Front singly = frontFace({"", row.edition, false, false}, none);
        // Guards the comparisons below: with two fronts full of zeros, the equalities for the rows
        // without compression bars would hold without proving anything.
        ASSERT_GT(singly.sigmaC, 0.0);
        EXPECT_DOUBLE_EQ(none, 0.0);
        // Singly reinforced: σs' at the compression edge.
        EXPECT_NEAR(singly.sigmaSc, -15.0 * singly.sigmaC, 1e-6);
        double handed = -1.0;
        const Front f = frontFace(row, handed);
        if (!row.doubly) {
            EXPECT_DOUBLE_EQ(handed, 0.0) << "no compression bars may be handed to the front face";
            EXPECT_DOUBLE_EQ(f.sigmaC, singly.sigmaC) << "the front face must stay singly reinforced";
            EXPECT_DOUBLE_EQ(f.sigmaS, singly.sigmaS);
            // b·x²/2 = n·As·(d − x): 500·x² + 21487.5·x − 6 446 250 = 0, x = 94.07.
            EXPECT_NEAR(f.x, 94.07, 0.01);
            continue;
        }
        EXPECT_DOUBLE_EQ(handed, 0.5 * 5 * 286.5) << "half the back face's bars go to the front face's design";
        EXPECT_NE(f.x, singly.x) << "the front face's section must take the back face's bars";
        EXPECT_NE(f.sigmaS, singly.sigmaS) << "the front face's result must change with the back face's bars";
        // Compression is negative here. At x = 94.58 the bars at 100 mm lie just beyond the
        // neutral axis, so the stress is −15·σc·(−5.42)/94.58, about +0.86·σc: a small tension,
        // far from the −15·σc of the singly reinforced section.
        EXPECT_NEAR(f.sigmaSc, -15.0 * f.sigmaC * (f.x - 100.0) / f.x, 1e-6)
            << "σs' must be the stress at the back face's bars";
        // The neutral axis balances the doubly reinforced section (b 1000, d 300, d' 100):
        // b·x²/2 + n·As'·(x − d') − n·As·(d − x) = 0.
        EXPECT_NEAR(1000.0 * f.x * f.x / 2.0 + 15.0 * 716.25 * (f.x - 100.0) - 15.0 * 1432.5 * (300.0 - f.x), 0.0,
                    1.0);
    }
}

TEST(ParapetCheckDialog, AConfirmedRunStoresTheFaceAndCancelThenAsks) {
    SmallParapetRun run(4, false);
    ParapetCheckDialogLogic dialog(run.context.doc, run.Parapet(), run.context.opener, false);
    // Switched on beforehand so that the bending run has something to reset: a shear check rests
    // on the bending bars and cannot outlive their replacement.
    run.Parapet().GetShearRoot(1).SetEnabled(1, 0);
    run.AnswerBars(forms::kIdOk);
    ASSERT_TRUE(dialog.Run(1));
    const CParapetMomentRoot& root = run.Parapet().GetMomentRoot(1);
    EXPECT_GT(root.GetResultCount(), 0u);
    EXPECT_EQ(root.GetBars().GetSection()->GetWidth(), 1000.0);  // per metre
    EXPECT_EQ(root.GetBars().GetSection()->GetHeight(), 400.0);  // BP in mm
    EXPECT_EQ(root.IsEnabled(), 1);
    EXPECT_NE(run.context.Model().IsCalcDone(0x1, 0), 0);
    EXPECT_EQ(run.Parapet().GetShearRoot(1).IsEnabled(), 0);  // the face's shear is off
    EXPECT_NE(dialog.Line(1).text, "-");
    // There is a calculated result to lose now, so cancelling asks first, and the answer No keeps
    // the dialog open. The dialogs above that had stored nothing closed without a question.
    run.context.recorder.Script(platform::MessageAnswer::No);
    EXPECT_FALSE(dialog.QueryCancel());
    EXPECT_EQ(run.context.Messages().back(), "変更を無効にしてよろしいですか");

    // The shear check on the dialog's copy: "配筋しない" in 409 leaves no stirrups arranged.
    CParapetInfo copy;
    copy.CopyFrom(run.Parapet());
    copy.GetShearRoot(1).m_nInsideParapet = 1;  // as the bending form's preparation leaves it
    ParapetCheckDialogLogic shear(run.context.doc, copy, run.context.opener, true);
    ASSERT_TRUE(shear.Line(1).runEnabled);
    run.context.opener.Answer<ParapetStirrupBlock>("CShearStirrupDlg", [](ParapetStirrupBlock& b) {
        EXPECT_EQ(b.inputs.title, "胸壁背面側鉄筋");
        EXPECT_EQ(b.inputs.memberKind, 5);  // 付け根位置
        b.arranged = false;
        return forms::kIdOk;
    });
    ASSERT_TRUE(shear.Run(1));
    EXPECT_EQ(copy.GetShearRoot(1).m_nDiagonalBars, 0);
    EXPECT_EQ(copy.GetShearRoot(1).IsEnabled(), 1);
    EXPECT_EQ(run.Parapet().GetShearRoot(1).IsEnabled(), 0);  // the document's record is untouched
    EXPECT_EQ(run.context.opener.AskedFor().back().className, "CShearStirrupDlg");
}

// The selection dialogs as the program installs them, scripted: what the design hands them, and
// one layer of D19 at 100 mm, 5 a metre, written into the section under design, then the answer.
class ParapetBarChooser : public CRcArrangeChooser {
public:
    int RunSelection(int kind, CRcArrangeDesign& design) override {
        ++runs;
        dialogKind = kind;
        caption = design.m_strCaptions[0];
        // The slot may hold no list, which counts as 0 cases. The test expects more than 0, so the
        // design has to have its forces in place before the selection opens.
        const CForceListRoot* cases = design.m_calc.m_caseLists[CRcSectionCalc::CaseListSlot(0, 0)];
        caseCount = cases != nullptr ? cases->GetCount() : 0;
        CRcBase* s = design.m_pSections[0]->GetSection();
        s->SetLayerCount(0, 1);
        CRcSteelBarInfo& layer = *s->GetBarLayer(0, 0);
        layer.SetCover(100.0);
        layer.SetBarName("D19");
        layer.SetBarArea(286.5);
        layer.SetBarCount(5);
        layer.SetLayerArea(5 * 286.5);
        s->SetFaceBarArea(0, 5 * 286.5);
        s->SetFaceBarCentroid(0, 100.0);
        return answer;
    }
    int answer = 1;
    int runs = 0;
    int dialogKind = -1;
    std::string caption;
    std::size_t caseCount = 0;
};

// The bar step as the program answers it: the arrangement design of the face over the run's forces,
// through the installed selection; a cancelled selection stores nothing, a confirmed one the face.
TEST(ParapetCheckDialog, TheBarStepRunsTheArrangementDesignOverTheFacesForces) {
    for (const int answer : {0, 1}) {
        SCOPED_TRACE(answer);
        SmallParapetRun run(4, false);
        ParapetBarChooser chooser;
        chooser.answer = answer;
        // Declared after chooser, so it is destroyed first and the installation ends while chooser
        // still exists.
        ScopedRcArrangeChooser installed(chooser);
        run.context.opener.Answer<ParapetRebarSelectBlock>(
            "CRcArrangeDesign", [](ParapetRebarSelectBlock& b) { return RunParapetBarDesign(b); });
        ParapetCheckDialogLogic dialog(run.context.doc, run.Parapet(), run.context.opener, false);
        // Taken before the run as the stored bytes of the whole parapet, so a cancelled run that
        // changed a field no other expectation looks at would still be noticed.
        const std::vector<std::uint8_t> before = test_support::StoreRecord(run.Parapet());
        EXPECT_EQ(dialog.Run(1), answer == 1);
        ASSERT_EQ(chooser.runs, 1) << "the design reached the selection dialog";
        // Cancelled after the bars were laid: every stored value of the parapet as it was.
        if (answer == 0) EXPECT_EQ(test_support::StoreRecord(run.Parapet()), before);
        EXPECT_EQ(chooser.caption, "胸壁背面側鉄筋");
        EXPECT_GT(chooser.caseCount, 0u);
        const CParapetMomentRoot& root = run.Parapet().GetMomentRoot(1);
        EXPECT_EQ(run.context.Model().IsCalcDone(0x1, 0) != 0, answer == 1);
        if (answer == 1) {
            EXPECT_NEAR(root.GetBars().GetSection()->GetFaceBarArea(0), 1432.5, 1e-9);
            EXPECT_GT(root.GetResultCount(), 0u);
        } else {
            EXPECT_EQ(root.GetResultCount(), 0u);
        }
    }
}

// The stirrup step as the program answers it (409 with the selection behind its arrange button): the
// candidates come from the run's own shear check; "配筋しない" goes on without stirrups, Cancel ends
// the run with the record as it was.
TEST(ParapetCheckDialog, TheStirrupStepPreparesItsCandidatesFromTheRunsShearCheck) {
    SmallParapetRun run(4, false);
    ParapetCheckDialogLogic bending(run.context.doc, run.Parapet(), run.context.opener, false);
    run.AnswerBars(forms::kIdOk);
    // The shear check needs the face's bending bars, so one bending run comes first and serves
    // both rounds. Each round then works on its own copy, and what one stores cannot reach the
    // other.
    ASSERT_TRUE(bending.Run(1));
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        CParapetInfo copy;
        copy.CopyFrom(run.Parapet());
        copy.GetShearRoot(1).m_nInsideParapet = 1;
        ParapetCheckDialogLogic shear(run.context.doc, copy, run.context.opener, true);
        bool prepared = false, selectionRan = false;
        std::string title;
        run.context.opener.Answer<ParapetStirrupBlock>("CShearStirrupDlg", [&](ParapetStirrupBlock& b) {
            ShearStirrupPresenter requirement(kAbutmentShearStirrup);
            StirrupSelectPresenter selection(kAbutmentStirrupSelect);
            // The first callback plays the requirement dialog and its result closes it with OK or
            // Cancel; the second plays the selection behind the arrange button. The candidates
            // have to be prepared before SelectArrangement, which is what leads into the second
            // callback.
            return RunParapetStirrupRequirement(
                b, requirement, selection, 1,
                [&] {
                    title = requirement.Title();
                    // "ｽﾀｰﾗｯﾌﾟを配筋する(&A)...", then the selection cancelled.
                    prepared = requirement.PrepareArrangement();
                    if (prepared) requirement.SelectArrangement();
                    return ok;
                },
                [&] {
                    selectionRan = true;
                    return false;
                });
        });
        EXPECT_EQ(shear.Run(1), ok);
        EXPECT_EQ(title, "胸壁背面側鉄筋");
        EXPECT_TRUE(prepared);
        EXPECT_TRUE(selectionRan);
        // The cancelled selection leaves no stirrups in either round. Whether the face's shear is
        // stored depends on the requirement dialog alone: OK enables it, Cancel keeps it off.
        EXPECT_EQ(copy.GetShearRoot(1).m_nDiagonalBars, 0);
        EXPECT_EQ(copy.GetShearRoot(1).IsEnabled(), ok ? 1 : 0);
    }
}

}  // namespace
}  // namespace abutment::ui
