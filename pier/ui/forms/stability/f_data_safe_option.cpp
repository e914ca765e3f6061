/*
 * Shows the stability options as words and edits them through a settings sheet. Display leaves
 * most rows to a routine shared with other code, then adds what this form handles itself: γ and
 * the live-load rule. OnSettings gives the sheet a full copy of the record, but only the part that
 * CopySafeOptions selects goes back into the model. The step position comes from the body options
 * and is needed on both paths.
 */
#include "pier/ui/forms/stability/f_data_safe_option.h"

#include <string>

#include "common/model/text/name_tables.h"
#include "common/calc/bearing/bearing_factors.h"
#include "common/ui/option_sheets/stability/safe_option_copy.h"
#include "pier/calc/bearing/bearing_option_names.h"
#include "pier/model/structure/tarvo_body_option.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/forms/stability/stability_blocks.h"

namespace pier::ui {

// Copies in one direction and leaves the rest of the target alone. This is why the sheet can hold
// a whole record without its other data overwriting the model.
void CopySafeOptions(const CTarvoSafetyDirectInfo& from, CTarvoSafetyDirectInfo& to) {
    stability_sheets::CopySharedSafeOptions(from, to);
    to.m_dGamma = from.m_dGamma;
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Its order is that of the rows on the form. γ has no entry here, as Display handles
// its field and label separately. When a row is added, the array size must grow in the
// declaration, in the definition and in the static itself.
const std::array<CFDataSafeOption::Row, 21>& CFDataSafeOption::Rows() {
    static const std::array<Row, 21> kRows{{{"段差直角方向の斜面位置", kSlopePosition},
                                            {"基礎底面の形状", kBaseShape},
                                            {"斜面上の極限支持力の計算方法", kSlopeMethod},
                                            {"水平地盤の極限支持力の計算方法", kLevelMethod},
                                            {"斜面上の水平地盤極限支持力の計算方法", kLevelOnSlopeMethod},
                                            {"支持力係数の計算方法", kFactorInput},
                                            {"斜面上の水平支持力係数の計算方法", kSlopeFactorGraph},
                                            {"支持力係数を求めるｸﾞﾗﾌの適用", kFactorGraphSet},
                                            {"段差背面側転倒時の斜面の評価", kStepBackSlope},
                                            {"C*,B*の計算方法", kSizeEffectFixed},
                                            {"滑動照査に用いる底面幅", kSlidingWidth},
                                            {"上部工活荷重の載荷方法", kLiveLoad},
                                            {"土圧の再計算", kRecalcEarthPressure},
                                            {"地震時の斜面傾斜角の補正", kSlopeAngleCorrection},
                                            {"根入れ効果に対する割増", kEmbedmentIncrease},
                                            {"死荷重時の浮力", kDeadLoadBuoyancy},
                                            {"有効載荷面積の計算直角方向偏心", kCrossEccentricity},
                                            {"段差直角方向の地盤反力度の補正", kStepReactionCorrection},
                                            {"段切り岩盤面の照査", kStepSurfaceCheck},
                                            {"死荷重時の土圧作用力の過載荷重", kDeadLoadOverload},
                                            {"極限支持力度の照査", kBearingCheck}}};
    return kRows;
}

void CFDataSafeOption::Display() {
    const CTarvoSafetyDirectInfo& d = Model().GetSafetyDirectInfo();
    // GetBodyOption fills a local object, from which only the step position is used.
    CTarvoBodyOption body;
    Model().GetBodyOption(body);
    // The control ids are taken from this class's constants and the naming functions are passed
    // in, which lets the shared routine work without knowing the form.
    forms::ShowSharedSafeOptions(Out(), d, body.m_nStepPosition, forms::SafeOptionIdsOf<CFDataSafeOption>(),
                                 {calc::BearingStandardName, calc::GetBearingGraphName, false});
    // Method 4 shows a γ of 1.25 to one decimal place and enables the field; with method 3 the
    // field holds asterisks and is disabled with its label. The stored γ is kept in both cases.
    const bool gamma = d.m_nSlopeCapacityMethod == kGammaMethod;
    if (gamma)
        Out().SetNumber(kGamma, "%10.1f", d.m_dGamma, true);
    else
        Out().SetText(kGamma, std::string(29, '*'));
    Out().Enable(kGamma, gamma);
    Out().Enable(kGammaLabel, gamma);
    // Written after the shared options, so this is the text that remains in the field.
    Out().SetText(kLiveLoad, calc::GetIgnoreConsiderModeName(d.m_nLiveLoadRule));
}

void CFDataSafeOption::OnSettings() {
    SafeOptionSheetBlock block;
    block.options.CopyFrom(Model().GetSafetyDirectInfo());
    CTarvoBodyOption body;
    Model().GetBodyOption(body);
    // Passed for the sheet to read. The callback takes only the options, so a change to this copy
    // would be lost.
    block.stepPosition = body.m_nStepPosition;
    ExchangeSettings(kSafeOptionSheet, block,
                     [this](const SafeOptionSheetBlock& edited) {
                         // The record is fetched when the edits are taken, and the sheet's copy
                         // serves only as the source.
                         CopySafeOptions(edited.options, Model().GetSafetyDirectInfo());
                     },
                     kClearMask, false);
}

}  // namespace pier::ui
