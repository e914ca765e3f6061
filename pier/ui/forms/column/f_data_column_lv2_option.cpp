/*
 * Shows the column's level-2 options as text and lets a settings sheet edit them. Display reads
 * the model directly, while OnSettings works through a ColumnLevel2OptionBlock that
 * Level2OptionsOf fills and StoreLevel2Options unpacks. These two functions mirror each other
 * field by field: an option added to one has to be added to the other, or its edit is lost or the
 * model receives a value that was never loaded. Which fields apply depends on the edition index
 * and on other options, and is worked out again at each Display.
 */
#include "pier/ui/forms/column/f_data_column_lv2_option.h"

#include <string>

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/model/text/text_format.h"
#include "common/rc/level2/level2_names.h"
#include "pier/model/column/column_names.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/forms/column/column_blocks.h"

namespace pier::ui {

namespace {

// Copies the stored values as they are, without asking the edition or whether an option applies. A
// value that Display hides behind asterisks therefore still reaches the sheet.
ColumnLevel2OptionBlock Level2OptionsOf(const CPierColumnInfo& column) {
    const CColumnEqBasicInfo& b = column.m_eqBasic;
    ColumnLevel2OptionBlock o;
    o.divisions = b.m_nDivisions;
    o.importance = b.m_nImportance;
    o.residualCheck = b.m_bResidualCheck;
    // Element 0 is the axis direction and element 1 the perpendicular one, here and in
    // beamStiffness; StoreLevel2Options relies on the same order.
    o.khcHandling = {b.m_nKhcInputAxis, b.m_nKhcInputPerp};
    o.limitDuctility = b.m_bLimitDuctility;
    o.muLimit = b.m_dMuLimit;
    o.yieldInertiaCorrection = b.m_bYieldInertiaCorrection;
    o.khcFGHandling = b.m_nKhcFGMode;
    o.beamStiffness = {b.m_nBeamStiffnessAxis, b.m_nBeamStiffnessPerp};
    o.safetyFactorHandling = b.m_nSafetyFactorMode;
    for (std::size_t d = 0; d < 2; ++d) {
        o.safetyFactors[d] = column.m_eqDir[d].m_dAlpha;
        o.damping[d] = column.m_eqDir[d].m_dDamping;
    }
    o.isolation = b.m_bIsolation;
    o.eccentricMoment = b.m_nEccentricMoment;
    o.earthPressure = b.m_bEarthPressure;
    o.equivalentWeight = b.m_bEquivalentWeight;
    o.waterLevel = b.m_bWaterLevel;
    o.arbitraryDeadLoad = b.m_bArbitraryDeadLoad;
    return o;
}

// Writes every option back unconditionally, so whatever the block holds for an option that does
// not apply becomes the model's value too.
void StoreLevel2Options(const ColumnLevel2OptionBlock& o, CPierColumnInfo& column) {
    CColumnEqBasicInfo& b = column.m_eqBasic;
    b.m_nDivisions = o.divisions;
    b.m_nImportance = o.importance;
    b.m_bResidualCheck = o.residualCheck;
    b.m_nKhcInputAxis = o.khcHandling[0];
    b.m_nKhcInputPerp = o.khcHandling[1];
    b.m_bLimitDuctility = o.limitDuctility;
    b.m_dMuLimit = o.muLimit;
    b.m_bYieldInertiaCorrection = o.yieldInertiaCorrection;
    b.m_nKhcFGMode = o.khcFGHandling;
    b.m_nBeamStiffnessAxis = o.beamStiffness[0];
    b.m_nBeamStiffnessPerp = o.beamStiffness[1];
    b.m_nSafetyFactorMode = o.safetyFactorHandling;
    for (std::size_t d = 0; d < 2; ++d) {
        column.m_eqDir[d].m_dAlpha = o.safetyFactors[d];
        column.m_eqDir[d].m_dDamping = o.damping[d];
    }
    b.m_bIsolation = o.isolation;
    b.m_nEccentricMoment = o.eccentricMoment;
    b.m_bEarthPressure = o.earthPressure;
    b.m_bEquivalentWeight = o.equivalentWeight;
    b.m_bWaterLevel = o.waterLevel;
    b.m_bArbitraryDeadLoad = o.arbitraryDeadLoad;
}

}  // namespace

void CFDataColumnLV2Option::Display() {
    const CPierColumnInfo& column = Model().GetColumnInfo();
    const CColumnEqBasicInfo& b = column.m_eqBasic;
    const bool later = g_CodeEdition >= 3;

    // A text shown with its labels where it applies, else the asterisks with all of them disabled.
    const auto show = [this](std::initializer_list<int> labels, int field, bool applies, const std::string& text) {
        Out().SetApplicable(field, labels, applies, text, kStars);
    };
    const auto trimmed = [](const char* format, double value) { return FormatNumberTrimmed(format, value); };

    Out().SetText(kDivisions, std::to_string(b.m_nDivisions));
    show({kImportanceLabel}, kImportance, later, ImportanceClassName(b.m_nImportance));
    // All three conditions have to hold. With edition index 3 and importance index 0 the field
    // shows asterisks whatever ComputesCoefficient returns.
    show({kResidualLabel}, kResidual, later && b.m_nImportance == 1 && b.ComputesCoefficient() != 0,
         GetDoName(b.m_bResidualCheck));
    Out().SetText(kKhcAxis, Level2InputOptionName(b.m_nKhcInputAxis));
    Out().SetText(kKhcPerp, Level2InputOptionName(b.m_nKhcInputPerp));
    show({kLimitLabel}, kLimit, !later, GetDoName(b.m_bLimitDuctility));
    // One decimal is shown, so a stored 2.46 reads 2.5 while the model keeps 2.46.
    show({kMuLabel}, kMu, !later && b.m_bLimitDuctility != 0, trimmed("%10.1f", b.m_dMuLimit));
    Out().SetText(kYieldCorrection, GetCorrectName(b.m_bYieldInertiaCorrection));
    Out().SetText(kKhcFG, CommonOptionText(b.m_nKhcFGMode));
    Out().SetText(kStiffnessAxis, BeamStiffnessOptionName(b.m_nBeamStiffnessAxis));
    Out().SetText(kStiffnessPerp, BeamStiffnessOptionName(b.m_nBeamStiffnessPerp));
    Out().SetText(kSafetyMode, CommonOptionText(b.m_nSafetyFactorMode));
    const bool entered = b.m_nSafetyFactorMode != 0;
    for (std::size_t d = 0; d < 2; ++d) {
        const CColumnEqDirectionInfo& direction = column.m_eqDir[d];
        Out().Enable(kSafetyGroup[d], entered);
        show({}, kTypeI[d], entered, trimmed("%10.2f", direction.m_dAlpha[0]));
        show({kTypeILabel[d], kTypeIILabel[d]}, kTypeII[d], entered && later, trimmed("%10.2f", direction.m_dAlpha[1]));
    }
    Out().SetText(kIsolation, GetDoName(b.m_bIsolation));
    for (std::size_t d = 0; d < 2; ++d)
        show({kDampingLabel[d]}, kDamping[d], b.m_bIsolation != 0, trimmed("%10.3f", column.m_eqDir[d].m_dDamping));
    Out().SetText(kEccentric, GetConsiderModeName(b.m_nEccentricMoment));
    Out().SetText(kEarthPressure, GetConsiderName(b.m_bEarthPressure, 1));
    show({kEquivalentWeightLabel}, kEquivalentWeight, b.m_bEarthPressure != 0, GetConsiderName(b.m_bEquivalentWeight, 1));
    Out().SetText(kWaterLevel, GetConsiderName(b.m_bWaterLevel, 1));
    Out().SetText(kArbitraryDeadLoad, GetConsiderName(b.m_bArbitraryDeadLoad, 1));
}

// The sheet edits a local copy, so the model changes only when the callback runs with the edited
// block.
void CFDataColumnLV2Option::OnSettings() {
    ColumnLevel2OptionBlock block = Level2OptionsOf(Model().GetColumnInfo());
    // The change is marked in the document like every other accepted settings sheet.
    ExchangeSettings(kColumnLevel2OptionSheet, block,
                     [this](const ColumnLevel2OptionBlock& edited) { StoreLevel2Options(edited, Model().GetColumnInfo()); },
                     kClearMask, false);
}

}  // namespace pier::ui
