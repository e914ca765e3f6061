/*
 * Shows the footing's options as rows of text and edits them through a settings sheet, once for
 * level 1 and once for level 2. Rows() ties each value control to its label, and Display sends
 * every row through RowWriter, which puts asterisks where the row does not apply. The sheets edit
 * a copy that goes back on OK. Level 2 also keeps rules in the case root, so its settings are
 * split between two places, and its cases are built again after a change.
 */
#include "pier/ui/forms/footing/footing_option_forms.h"

#include <algorithm>
#include <array>

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/rc/materials/rc_member_names.h"
#include "pier/calc/footing/footing_options_of.h"
#include "pier/calc/footing/level2_cases.h"
#include "pier/model/seismic/eq_case_root.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/forms/footing/footing_blocks.h"
#include "pier/ui/forms/footing/footing_option_values.h"

namespace pier::ui {

namespace {

// Writes the rows of a summary: the text where the row applies, else the asterisks, with the value
// and its label enabled or not.
class RowWriter {
public:
    RowWriter(FormDisplay& out, std::span<const FootingOptionRow> rows) : m_out(out), m_rows(rows) {}
    void operator()(int valueId, bool applies, const std::string& text) const {
        // Found by control id, so Display may write the rows in another order than the table lists
        // them.
        const auto row = std::find_if(m_rows.begin(), m_rows.end(), [valueId](const FootingOptionRow& r) {
            return r.valueId == valueId;
        });
        // A label id of -1 means the row has no label to enable or disable: 1764 switches label
        // 2105 with it, 1731 only itself. An id absent from the table is still written, without a
        // label.
        if (row != m_rows.end() && row->labelId >= 0)
            m_out.SetApplicable(valueId, {row->labelId}, applies, text, kOptionNotApplicable);
        else
            m_out.SetApplicable(valueId, {}, applies, text, kOptionNotApplicable);
    }
    // For rows that apply under every foundation type and edition.
    void operator()(int valueId, const std::string& text) const { (*this)(valueId, true, text); }

private:
    FormDisplay& m_out;
    std::span<const FootingOptionRow> m_rows;
};

std::string Considered(std::int32_t flag) { return GetConsiderName(flag, 1); }

}  // namespace

// --- Level 1 ---

std::span<const FootingOptionRow> CFDataFootingOption::Rows() {
    // Static because the returned span points into the table; a local array would be gone when the
    // caller reads it.
    static const std::array<FootingOptionRow, 14> kRows{{
        {"部材の状態", 1851, -1, 0},
        {"鉄筋の応力度照査位置", 1852, -1, 0},
        {"部材寸法の設定方法", 1731, -1, 1},
        {"上側引張時の部材幅の取扱", 1737, -1, 1},
        {"下側引張時の部材幅の取扱", 1741, -1, 1},
        {"下側引張時の上載土による作用力", 1760, -1, 2},
        {"地盤反力による作用力", 1764, 2105, 2},
        {"受働土圧となる場合の土圧作用力", 1766, -1, 2},
        {"せん断ｽﾊﾟﾝの計算に用いる作用力", 1772, -1, 3},
        {"せん断照査方向判定用ﾓｰﾒﾝﾄ位置", 1749, -1, 3},
        {"せん断ｽﾊﾟﾝによる補正", 1755, -1, 3},
        {"せん断ｽﾊﾟﾝの上限値のﾁｪｯｸ", 1785, 1784, 3},
        {"せん断照査に用いる作用力(ﾚﾍﾞﾙ1地震)", 1786, -1, 3},
        {"せん断照査時のﾚﾍﾞﾙ2地震時の配筋", 1757, -1, 3},
    }};
    return kRows;
}

void CFDataFootingOption::Display() {
    const CTarvoPCalc& model = Model();
    const CFootingOption o = calc::FootingOptionsOf(model);
    // Foundation type 0 is the direct foundation; every other type is handled as a pile foundation
    // in these forms.
    const bool direct = model.GetFoundationType() == 0;
    const RowWriter row(Out(), Rows());
    row(1851, EnvironmentName(o.Get(kFootMemberEnvironment)));
    row(1852, CoverReferenceName(o.Get(kFootCoverReference)));
    row(1731, GetDimensionInputName(o.Get(kFootDimensionInput)));
    row(1737, GetEffectiveWidthName(o.Get(kFootUpperTensionWidth)));
    row(1741, GetLowerTensionWidthName(o.Get(kFootLowerTensionWidth)));
    row(1760, Considered(o.Get(kFootLowerSurcharge)));
    // The one value here read from the model itself and not from the option copy; it applies to
    // direct foundations only.
    row(1764, direct, Considered(model.ConsidersGroundReaction()));
    // The option stores "left out", the row shows "considered", so the flag is turned round: a
    // stored 0 is shown as 1.
    row(1766, Considered(o.Get(kFootPassiveLeftOut) == 0 ? 1 : 0));
    row(1772, GetLoadReactionChoiceName(o.Get(kFootShearSpanForces)));
    row(1749, GetMomentCheckPositionName(o.Get(kFootShearDirectionMoment)));
    row(1755, GetDoName(o.Get(kFootShearSpanCorrection)));
    // Two conditions: the newest edition, and the span correction switched on. With the correction
    // off there are asterisks, whatever the limit option holds.
    row(1785, g_CodeEdition >= footing::kNewestEdition && o.Get(kFootShearSpanCorrection) != 0,
        GetDoName(o.Get(kFootLevel1SpanLimit)));
    row(1786, FootingOptionName(o.Get(kFootLevel1ShearForces)));
    row(1757, GetReferName(o.Get(kFootLevel1RefersLevel2Bars)));
}

void CFDataFootingOption::OnSettings() {
    FootingOptionSheetBlock block;
    Model().GetFootingOption(block.options);
    block.directFoundation = Model().GetFoundationType() == 0 ? 1 : 0;
    // The footing member's state and stress position follow the options (SetFootingOption).
    ExchangeSettings(kFootingOptionSheet, block,
                     [this](const FootingOptionSheetBlock& edited) { Model().SetFootingOption(edited.options); },
                     kClearMask, false);
}

// --- Level 2 ---

std::span<const FootingOptionRow> CFDataFootingLV2Option::Rows() {
    // Control ids are reused with other partners than in the level-1 table: label 2105 belongs to
    // value 1764 there and to 1773 here. Each form must therefore give RowWriter its own table.
    static const std::array<FootingOptionRow, 21> kRows{{
        {"計算対象とする慣性力方向", 1767, -1, -1},
        {"計算対象とする地震動ﾀｲﾌﾟ", 1779, -1, -1},
        {"計算対象とする土質常数の低減範囲", 1769, 2102, -1},
        {"基礎反力の取扱", 1460, 2110, -1},
        {"khcF/khcGの取扱", 1459, 2108, -1},
        {"直接基礎のhGの算定式", 1773, 2105, -1},
        {"水平反力の補正方法", 1778, 2111, -1},
        {"柱のﾚﾍﾞﾙ2地震時ﾃﾞｰﾀ", 1776, 2107, -1},
        {"土圧による作用力の取扱", 1789, -1, -1},
        {"全鉛直力計算時の土圧", 1791, 2103, -1},
        {"全鉛直力計算時の上載土", 1770, 2106, -1},
        {"浮力考慮時の上載土", 1782, -1, -1},
        {"下側鉄筋計算時の上載土", 1777, -1, -1},
        {"全鉛直力計算時の浮力", 1217, 1872, -1},
        {"部材計算での浮力による作用力", 1219, 1227, -1},
        {"任意荷重(死荷重)の取扱", 1774, -1, -1},
        {"せん断照査に用いる作用力", 1780, -1, -1},
        {"せん断照査位置", 1783, 1239, -1},
        {"せん断照査時の震度法の配筋", 1787, -1, -1},
        {"せん断ｽﾊﾟﾝの上限値のﾁｪｯｸ", 1785, 1784, -1},
        {"版の照査に用いるせん断鉄筋の設定方法", 1211, 2104, -1},
    }};
    return kRows;
}

void CFDataFootingLV2Option::Display() {
    const CTarvoPCalc& model = Model();
    const CFootingOption o = calc::FootingOptionsOf(model);
    const CEqCaseRoot& cases = model.GetEqCaseRoot();
    const bool direct = model.GetFoundationType() == 0, piles = !direct;
    const bool newest = g_CodeEdition >= footing::kNewestEdition;
    const std::int32_t earth = o.Get(kFootLevel2EarthPressure);
    const bool separateEarth = earth == footing::kSeparateLevel2EarthPressure;
    const bool deadLoads = o.Get(kFootDeadAnyloads) != 0;
    const bool reactionEntered = o.Get(kFootFoundationReaction) == footing::kEntered;
    const bool refersColumn = o.Get(kFootColumnLevel2Data) != 0;
    // The footing asks for its own level-2 data when the separate earth pressure or the dead
    // arbitrary loads need them.
    const bool ownData = separateEarth || deadLoads;
    const RowWriter row(Out(), Rows());

    // Pile foundations keep this choice in the case root, direct ones in the options. OnSettings
    // reads and writes by the same split, so the two must change together.
    row(1767, piles ? GetSideRuleName(cases.m_nSideRule) : GetDirectionScopeName(o.Get(kFootLevel2InertiaDirection)));
    row(1779, GetMotionTypeName(cases.m_nMotionRule));
    row(1769, piles, GetReductionName(cases.m_nSoilRule));
    row(1460, direct, GetAutoOrInputName(o.Get(kFootFoundationReaction)));
    // Applies when the column's data are not referred to and the footing needs its own, with two
    // exceptions: piles without separate earth pressure, and entered reactions of a direct
    // foundation before the newest edition. With dead loads considered but no separate earth
    // pressure, piles show asterisks, while a direct foundation with automatic reactions shows the
    // text.
    row(1459,
        !refersColumn && ownData && !(piles && !separateEarth) && !(direct && reactionEntered && !newest),
        CommonOptionText(o.Get(kFootKhcInput)));
    row(1773, direct, GetLV2FormulaName(o.Get(kFootHgFormula)));
    row(1778, direct, GetReactionSplitName(o.Get(kFootHorizontalReactionSplit)));
    // For a direct foundation, reactions that are not entered are enough; entered ones need the
    // newest edition and own data as well. Entered reactions with dead loads considered thus show
    // the text in the newest edition and asterisks before it. Piles depend on own data alone.
    row(1776, direct ? !reactionEntered || (newest && ownData) : ownData, GetReferName(o.Get(kFootColumnLevel2Data)));
    row(1789, GetLV2EarthPressureName(earth));
    // An earth pressure choice of 0 leaves nothing to count in the total vertical force, so the
    // row is then asterisks.
    row(1791, direct && earth != 0, Considered(o.Get(kFootTotalVEarthPressure)));
    row(1770, direct, Considered(o.Get(kFootTotalVSurcharge)));
    row(1782, Considered(o.Get(kFootBuoyancySurcharge)));
    row(1777, Considered(o.Get(kFootLowerBarsSurcharge)));
    row(1217, direct, Considered(o.Get(kFootTotalVBuoyancy)));
    // Open for piles in any case; a direct foundation needs buoyancy in its total vertical force
    // first.
    row(1219, piles || o.Get(kFootTotalVBuoyancy) != 0, Considered(o.Get(kFootMemberBuoyancy)));
    row(1774, Considered(o.Get(kFootDeadAnyloads)));
    row(1780, FootingOptionName(o.Get(kFootLevel2ShearForces)));
    // The opposite condition of the span limit row below: before the newest edition the check
    // position applies, from it on the span limit, so exactly one of the two shows its text.
    row(1783, !newest, GetShearCheckPositionRuleName(o.Get(kFootLevel2ShearPosition)));
    row(1787, GetReferName(o.Get(kFootLevel2RefersLevel1Bars)));
    row(1785, newest, GetDoName(o.Get(kFootLevel2SpanLimit)));
    row(1211, piles, GetSlabCheckSourceName(o.Get(kFootSlabBarSource)));
}

void CFDataFootingLV2Option::OnSettings() {
    CTarvoPCalc& model = Model();
    const bool direct = model.GetFoundationType() == 0;
    CEqCaseRoot& cases = model.GetEqCaseRoot();
    FootingOptionLv2SheetBlock block;
    model.GetFootingOption(block.options);
    block.directFoundation = direct ? 1 : 0;
    // One field of the sheet serves both foundation types, loaded from wherever the type keeps its
    // value.
    block.inertiaDirection = direct ? block.options.Get(kFootLevel2InertiaDirection) : cases.m_nSideRule;
    block.motionRule = cases.m_nMotionRule;
    block.soilRule = cases.m_nSoilRule;
    // Nothing has been written to the model up to here, so cancelling keeps options, rules and
    // results.
    if (forms::OpenDialog(Opener(), kFootingOptionLv2Sheet, block) != forms::kIdOk) return;

    // A copy that can still take the inertia direction, which the sheet returns outside the
    // options.
    CFootingOption options = block.options;
    if (direct)
        options.Set(kFootLevel2InertiaDirection, block.inertiaDirection);
    else
        cases.m_nSideRule = block.inertiaDirection;
    // The case root is a reference into the model, so the rules take effect at once, ahead of the
    // rebuild that receives only the model.
    cases.m_nMotionRule = block.motionRule;
    cases.m_nSoilRule = block.soilRule;
    model.SetFootingOption(options);
    MarkModified();
    // A level-1 shear result that takes its bars from a level-2 bending check goes with them.
    model.ClearCalcDone(calc::HasDependentShearPosition(model) != 0 ? kClearMaskWithLevel1Shear : kClearMask);
    calc::BuildLevel2Cases(model);
    // Comes last because the rows read the case root's rules and the stored options again.
    Display();
}

}  // namespace pier::ui
