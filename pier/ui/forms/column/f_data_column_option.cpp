/*
 * Shows the column's level-1 options as words and numbers, and exchanges them with a settings
 * sheet through a ColumnOptionBlock. The options lie in three places of the model: the column
 * itself, its RC member and its segment. OptionsOfModel gathers them into the block and
 * StoreColumnOptions spreads them out again, so both have to name the same fields. Display does
 * not use the block but reads the model, and applies the edition, shape and dependency rules
 * itself. OnDetail shows the stored correction factors without changing them.
 */
#include "pier/ui/forms/column/f_data_column_option.h"

#include <string>

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/model/text/text_format.h"
#include "common/rc/level2/level2_names.h"
#include "common/rc/materials/rc_member_names.h"
#include "common/rc/section/rc_section_names.h"
#include "common/ui/dialogs/materials/material_fields.h"
#include "pier/model/column/column_names.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/forms/column/column_blocks.h"

namespace pier::ui {

namespace {

// Shape 0 is treated as rectangular and 1 as circular. With any other value neither holds, and
// Display shows asterisks for both symmetric-bar fields and the rounding count.
constexpr int kCircularColumn = 1;

// The rounding count as shown: stored + 1, at least 1.
std::int32_t ShownRoundingCount(std::int32_t stored) { return stored > 0 ? stored + 1 : 1; }

// Runs on the edited block after the sheet is accepted. The shape flags and the member pointer of
// the block are not written back, since they only describe the column to the sheet.
void StoreColumnOptions(const ColumnOptionBlock& o, CPierColumnInfo& column) {
    column.m_nCalcDirection = o.calcDirection;
    column.m_nCalcPosition = o.calcPosition;
    column.m_nMomentMethod = o.momentMethod;
    column.m_bEarthPressForce = o.earthPressForce;
    column.m_bSymmetricAxis = o.symmetricAxis;
    column.m_bSymmetricPerp = o.symmetricPerp;
    column.m_nChangePositionRule = o.changePositionRule;
    column.m_nMethodBDepth = o.methodBDepth;
    column.m_strWeldMinBar = o.weldMinBar;
    column.m_nHollowShearWidth = o.hollowShearWidth;
    column.m_nTensionRebarRule = o.tensionRebarRule;
    column.m_bAxialCorrection = o.axialCorrection;
    column.m_segment.Copy(o.segment);
    CRcMember& member = column.m_member;
    member.m_material.m_nEnvironment = o.environment;
    member.m_material.m_nRebarCheckPosition = o.rebarCheckPosition;
    member.m_nMinRebarRange = o.memberType;
    member.m_nMinRebarRule = o.minRebarRule;
    member.m_nSectionChangeMethod = o.sectionChangeMethod;
    // Reverses ShownRoundingCount: a stored 2 is shown as 3 and goes back as 2, and a stored 0 is
    // shown as 1 and goes back as 0. A negative stored count is also shown as 1, so accepting the
    // sheet unchanged turns it into 0.
    member.m_nBarRoundingCount = o.roundingCount - 1;
    member.m_dLapLength = o.lapLength;
    member.m_dAllowReduction = o.allowReduction;
}

}  // namespace

// The position handling is lowered in the block alone. At edition index 2 a stored 2 becomes 0 and
// a stored 1 stays 1; at index 3 a stored 2 stays 2. Once the block is stored, the lowered value
// replaces the one in the model.
ColumnOptionBlock CFDataColumnOption::OptionsOfModel() {
    const CPierColumnInfo& column = Model().GetColumnInfo();
    const CRcMember& member = column.m_member;
    ColumnOptionBlock o;
    o.calcDirection = column.m_nCalcDirection;
    o.calcPosition = column.m_nCalcPosition;
    o.momentMethod = column.m_nMomentMethod;
    o.earthPressForce = column.m_bEarthPressForce;
    o.symmetricAxis = column.m_bSymmetricAxis;
    o.symmetricPerp = column.m_bSymmetricPerp;
    // The handling "入力する" (2) exists from edition index 3 on only.
    o.changePositionRule = g_CodeEdition < 3 && column.m_nChangePositionRule > 1 ? 0 : column.m_nChangePositionRule;
    o.methodBDepth = column.m_nMethodBDepth;
    o.weldMinBar = column.m_strWeldMinBar;
    o.hollowShearWidth = column.m_nHollowShearWidth;
    o.tensionRebarRule = column.m_nTensionRebarRule;
    o.axialCorrection = column.m_bAxialCorrection;
    o.segment.Copy(column.m_segment);
    o.environment = member.m_material.m_nEnvironment;
    o.rebarCheckPosition = member.m_material.m_nRebarCheckPosition;
    o.memberType = member.m_nMinRebarRange;
    o.minRebarRule = member.m_nMinRebarRule;
    o.sectionChangeMethod = member.m_nSectionChangeMethod;
    o.roundingCount = ShownRoundingCount(member.m_nBarRoundingCount);
    o.lapLength = member.m_dLapLength;
    o.allowReduction = member.m_dAllowReduction;
    // From here on the block carries facts about the column, not options.
    o.hollow = column.m_bHollow != 0;
    o.rectangularArrangement = column.m_nColumnShape == 0;
    o.circularArrangement = column.m_nColumnShape == kCircularColumn;
    // Points at the model's own member, not at a copy: the block must not outlive the column, and
    // edits made in the block are not visible through this pointer.
    o.member = &member;
    return o;
}

void CFDataColumnOption::Display() {
    const CPierColumnInfo& column = Model().GetColumnInfo();
    const CRcMember& member = column.m_member;
    const CRcSegmentBase& segment = column.m_segment;
    const int edition = g_CodeEdition;
    const bool older = edition < 3;

    // A text shown with its labels where it applies, else the asterisks with all of them disabled.
    const auto show = [this](std::initializer_list<int> labels, int field, bool applies, const std::string& text) {
        Out().SetApplicable(field, labels, applies, text, kStars);
    };
    const auto word = [this](int field, const char* text) { Out().SetText(field, text); };

    Out().SetText(kUnitCaption, materials::StressUnitMarkup(g_UnitSystem));
    word(kCalcDirection, GetCalcDirectionName(column.m_nCalcDirection));
    show({kCalcPositionLabel}, kCalcPosition, column.m_bHollow != 0, GetHollowCheckPositionName(column.m_nCalcPosition));
    word(kMemberType, MemberTypeName(member.m_nMinRebarRange));
    word(kMinRebarRule, MinRebarRuleName(member.m_nMinRebarRule));
    word(kRebarCheckPosition, CoverReferenceName(member.m_material.m_nRebarCheckPosition));
    word(kEnvironment, EnvironmentName(member.m_material.m_nEnvironment));
    word(kMomentMethod, GetDistributionMethodName(column.m_nMomentMethod));
    word(kEarthPressForce, GetConsiderName(column.m_bEarthPressForce, 1));
    const bool rectangular = column.m_nColumnShape == 0, circular = column.m_nColumnShape == kCircularColumn;
    show({kSymmetricAxisLabel}, kSymmetricAxis, rectangular, GetSymmetricRebarName(column.m_bSymmetricAxis));
    show({kSymmetricPerpLabel}, kSymmetricPerp, rectangular, GetSymmetricRebarName(column.m_bSymmetricPerp));
    show({kRoundingLabel, kRoundingUnit}, kRounding, circular,
         std::to_string(ShownRoundingCount(member.m_nBarRoundingCount)));
    show({kChangeMethodLabel}, kChangeMethod, older, CalcMethodName(member.m_nSectionChangeMethod));
    Out().SetNumber(kLapLength, "%10.1f", member.m_dLapLength, true);
    // Method B is the value 1 of m_nSectionChangeMethod. At edition index 2 the value 1 shows the
    // depth rule and 0 shows asterisks; from index 3 on it is asterisks for both.
    show({kMethodBDepthLabel}, kMethodBDepth, older && member.m_nSectionChangeMethod == 1,
         GetSectionPropertyName(column.m_nMethodBDepth));
    show({kChangePositionLabel}, kChangePosition, older, ColumnOptionNameByEdition(column.m_nChangePositionRule, -1));
    word(kWeldMinBar, column.m_strWeldMinBar.c_str());
    Out().SetNumber(kAllowReduction, "%10.2f", member.m_dAllowReduction, true);
    word(kHollowShearWidth, HollowSectionRuleName(column.m_nHollowShearWidth));
    show({kTensionRuleLabel}, kTensionRule, !older, TensionSideRuleName(column.m_nTensionRebarRule));
    word(kAxialCorrection, GetConsiderName(column.m_bAxialCorrection, 1));

    // 降伏/終局時に関するｵﾌﾟｼｮﾝ
    show({kCurveLabel}, kCurve, edition > 2, Level2EditionName(segment.m_nStressStrainLaw));
    word(kDivisions, std::to_string(segment.m_nStripCount).c_str());
    word(kModularMode, InputModeName(segment.m_nModularRatioMode));
    Out().SetNumber(kModularRatio, "%10.2f", segment.m_dModularRatio, true);
    // Judged by the stored law alone; the edition is not asked here.
    const bool curve = segment.m_nStressStrainLaw != 0;
    show({kCorrectionGroup, kCorrectionLabel}, kCorrection, curve, CommonOptionText(segment.m_nSectionFactorInput));
    // 中実/中空断面の区別: with the curve, the word while the factors are computed; with entered
    // factors the stars and "詳細..." to see them.
    const bool entered = segment.m_nSectionFactorInput != 0;
    show({kSolidHollowLabel}, kSolidHollow, curve && !entered, GetDoName(segment.m_nSolidHollowDistinct));
    // Has to follow the show call above, which disables the label together with its field when the
    // factors are entered. With a curve and entered factors the result is asterisks, a live label
    // and a live detail button; with a curve and computed factors, the word, a live label and a
    // disabled button; without a curve all are disabled.
    Out().Enable(kSolidHollowLabel, curve);
    Out().Enable(kDetailButton, curve && entered);
    word(kBarArea, GetConsiderName(segment.m_nBarAreaInConcrete, 1));
    word(kTensionZone, GetConsiderName(segment.m_nTensionZone, 1));
    word(kSigmaBtMode, CommonOptionText(segment.m_nTensileStrengthInput));
    const bool sigmaBt = segment.m_nTensileStrengthInput != 0;
    // The unit system changes just the number of decimals; the value is not converted here. A
    // stored 2.456 reads 2.456 in system 1 and 2.5 otherwise.
    show({kSigmaBtLabel}, kSigmaBt, sigmaBt, FormatNumberTrimmed(g_UnitSystem == 1 ? "%10.3f" : "%10.1f", segment.m_dSigmaBt));
    word(kBarModel, RebarModelName(segment.m_nBarModel));
}

// The mask 0x1C is 0x10 + 0x08 + 0x04, so it includes the level-2 results bit that the level-2
// option sheet clears alone.
void CFDataColumnOption::OnSettings() {
    ColumnOptionBlock block = OptionsOfModel();
    ExchangeSettings(kColumnOptionSheet, block,
                     [this](const ColumnOptionBlock& edited) { StoreColumnOptions(edited, Model().GetColumnInfo()); },
                     kClearMask, false);
}

void CFDataColumnOption::OnDetail() {
    const CRcSegmentBase& segment = Model().GetColumnInfo().m_segment;
    // The order is both alphas, then both betas. The false makes the block read-only, so the
    // dialog's runner leaves the factors alone, and the opener's answer can be ignored.
    SectionCorrectionBlock block{{segment.m_dAlpha[0], segment.m_dAlpha[1], segment.m_dBeta[0], segment.m_dBeta[1]},
                                 false};
    forms::OpenDialog(Opener(), kSectionCorrectionDialog, block);
}

}  // namespace pier::ui
