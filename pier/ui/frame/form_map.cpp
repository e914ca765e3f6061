/*
 * Answers questions about form ids from one sorted, constant table. The public functions that take
 * an id share a binary search and differ only in what they make of its result: a class name with a
 * fallback, or a yes or no. Nothing here changes at run time, so the pointers and spans handed out
 * stay valid for the whole program.
 */
#include "pier/ui/frame/form_map.h"

#include <algorithm>
#include <array>

namespace pier::ui {

namespace {

// Keep the ids ascending and without duplicates, since the search relies on it. The size is
// written out: with a new row but the old size the table does not compile, and with too large a
// size the rest is filled with id 0 and a null name, which breaks the order at the end.
constexpr std::array<FormMapEntry, 76> kFormMap{{
    {128, "CFDataFootingLV2Option"},
    {150, "CFDataTitle"},
    {163, "CFDataTarvoForm"},
    {169, "CFDataBodyDirect"},
    {215, "CFDataUnitWeight"},
    {235, "CFDataHSC"},
    {243, "CFDataSoil"},
    {247, "CFDataWaterLevel"},
    {251, "CFDataTarvoEp"},
    {260, "CFDataCalcCase"},
    {261, "CFDataSuperload"},
    {262, "CFDataSetAnyload"},
    {263, "CFDataAssignAnyload"},
    {324, "CFDataBodyStructPos"},
    {325, "CFDataBodyStructColumn"},
    {326, "CFDataBodyStructFooting"},
    {329, "CFDataSafeOption"},
    {332, "CFDataSafeAllow"},
    {335, "CFDataSafeGraund"},
    {344, "CFDataStructFooting2"},
    {370, "CFDataSafeGraund2"},
    {376, "CFDataSafeGraund3"},
    {378, "CFDataSafeCalc"},
    {386, "CFDataFootingOption"},
    {387, "CFDataFootingConcrete"},
    {388, "CFDataFootingSteelBar"},
    {389, "CFDataFootingMaterial"},
    {390, "CFDataFootingCalcMoment"},
    {391, "CFDataFootingCalcShear"},
    {431, "CFDataVolume"},
    {433, "CFDataVolumeCalc"},
    {436, "CFDataCostCalc"},
    {446, "CDisplayViewForm"},
    {452, "CFDataBfBeamForm"},
    {454, "CFDataBfColumnForm"},
    {455, "CFDataStructColumn2"},
    {456, "CFDataFootingEqInfo"},
    {458, "CFDataFootingCalcEqMoment"},
    {459, "CFDataFootingCalcEqShear"},
    {488, "CFDataSafetyPileArrangement"},
    {497, "CFDataNothing"},
    {563, "CFDataShoeSeatOption"},
    {564, "CFDataShoeSeatInfo"},
    {566, "CFDataShoeSeatCalc"},
    {637, "CFDataSafeGraund4"},
    {652, "CFDataFoundType"},
    {658, "CFDataBeamOption"},
    {659, "CFDataBeamConcrete"},
    {660, "CFDataBeamMaterial"},
    {661, "CFDataBeamMomentCalc"},
    {662, "CFDataBeamShearCalc"},
    {663, "CFDataBeamSteelBar"},
    {664, "CFDataColumnConcrete"},
    {665, "CFDataColumnMaterial"},
    {666, "CFDataColumnMomentCalc"},
    {667, "CFDataColumnOption"},
    {668, "CFDataColumnShearCalc"},
    {669, "CFDataColumnSteelBar"},
    {672, "CFDataBeamCalcCase"},
    {673, "CFDataBeamMakeSuperload"},
    {675, "CFDataBeamDeadSigSa"},
    {682, "CFDataFootingLV2FoundReact"},
    {692, "CFDataFootingSlabCalc"},
    {695, "CFDataFootingPileReact"},
    {711, "CFDataColumnSuperloadPosition"},
    {730, "CFDataColumnLV2KHE"},
    {731, "CFDataColumnLV2AreaGraundOld"},
    {732, "CFDataColumnLV2AreaGraund"},
    {747, "CFDataBeamMakeShoePosition"},
    {790, "CFDataColumnCalcRange"},
    {793, "CFDataFootingLV2FoundReactH14"},
    {797, "CFDataColumnLV2Calc"},
    {798, "CFDataColumnLV2EqInfo"},
    {799, "CFDataColumnLV2Option"},
    {800, "CFDataColumnLV2TE"},
    {837, "CFDataBeamYieldData"},
}};

const FormMapEntry* FindForm(int formId) {
    // Finds the first entry whose id is not below formId, which need not be a match. For 158 it
    // stops at 163.
    const auto* it = std::lower_bound(kFormMap.begin(), kFormMap.end(), formId,
                                      [](const FormMapEntry& entry, int id) { return entry.id < id; });
    // The end test guards the read of the id: for 900 the search runs past the last entry, 837.
    // The comparison then turns a near hit, such as 163 for 158, into null.
    return it != kFormMap.end() && it->id == formId ? it : nullptr;
}

}  // namespace

std::span<const FormMapEntry> FormMap() { return kFormMap; }

const char* FormClassName(int formId) {
    const FormMapEntry* entry = FindForm(formId);
    return entry != nullptr ? entry->className : "CDummyFrame";
}

// False for 158 too, although FormClassName gives that id the same "CDummyFrame" as any unmapped
// id.
bool IsMappedForm(int formId) { return FindForm(formId) != nullptr; }

}  // namespace pier::ui
