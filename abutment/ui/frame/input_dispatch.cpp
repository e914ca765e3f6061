/*
 * Turns an input item and a snapshot of the model's options into the form to show and the
 * selectors to store first, changing neither the model nor the cache. ReadDispatchState takes the
 * snapshot; DispatchInputItem decides the conditional items from it and takes the rest from the
 * tree table. An item that does not apply gives the nothing form, while the dummy form answers
 * item numbers out of range and step counts without a form.
 */
#include "abutment/ui/frame/input_dispatch.h"

#include "abutment/calc/earth/earth_press_selection.h"
#include "abutment/model/footing/footing_option.h"
#include "abutment/model/parapet/parapet_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/root/tarvo_body_option.h"
#include "abutment/ui/frame/tree_items.h"
#include "common/model/globals.h"
#include "common/model/stability/safety_direct_info.h"

namespace abutment::ui {

namespace {

constexpr int kTamsoloLevel2EditionStart = 3;  // the first edition with level-2 footing checks
// The level-2 earth-pressure choice that item 67 requires; with any other value it shows the
// nothing form.
constexpr int kTamsoloSeparateLevel2EarthPressure = 3;

InputDispatch ShowTamsoloForm(int formId) { return mainframe::ChooseForm<InputDispatch>(formId); }

InputDispatch TamsoloEither(bool condition, int formId) {
    return ShowTamsoloForm(condition ? formId : kTamsoloNothingFormId);
}

// Items 28 to 30: the form is created anew only when the variant that decides it has changed.
InputDispatch TamsoloCached(int slot, std::int32_t variant, int formId, const FormVariantCache& cache) {
    // The slot picks the cache entry that the variant is compared with: while slot 1 holds 0, a
    // wall shape of 0 keeps form 301, and a shape of 1 makes it anew.
    return mainframe::ChooseCachedForm<InputDispatch>(slot, variant, formId, cache);
}

// The selectors are filled only when the form applies; otherwise they stay empty and the document
// keeps its last ones.
InputDispatch TamsoloEarthPressure(bool applies, int member, int level, int side) {
    if (!applies) return ShowTamsoloForm(kTamsoloNothingFormId);
    InputDispatch out = ShowTamsoloForm(kTamsoloEarthPressureFormId);
    out.earthPressure = {member, level, side};
    return out;
}

InputDispatch TamsoloPileReaction(bool applies, int level) {
    if (!applies) return ShowTamsoloForm(kTamsoloNothingFormId);
    InputDispatch out = ShowTamsoloForm(kTamsoloPileReactionFormId);
    out.pileReactionLevel = level;
    return out;
}

InputDispatch TamsoloGroundData(const DispatchState& s) {
    static constexpr mainframe::GroundDataForms kForms{kTamsoloDummyFormId, 305, 637, 343, 337};
    return ShowTamsoloForm(mainframe::GroundDataFormId(s.foundationType, s.edition, s.bearingMethods, kForms));
}

}  // namespace

DispatchState ReadDispatchState(const CTarvoACalc& model) {
    DispatchState s;
    s.foundationType = model.GetFoundationType();
    // The edition is a global and not part of the model, so the same model can give a different
    // state once the edition changes.
    s.edition = g_CodeEdition;
    CTarvoBodyOption body;
    model.GetBodyOption(body);
    s.stepCount = body.m_nStepCount;
    s.wallShape = body.m_nWallThickness;
    const CParapetInfo& parapet = model.GetParapetInfo();
    s.parapetEarthPressure = parapet.m_nEarthPressureMode;
    s.approachSlab = parapet.m_nApproachSlab != 0;
    s.approachSlabForces = parapet.m_nApproachSlabForces;
    s.fallPreventionDevice = parapet.m_nDevice != 0;
    s.parapetAnyloads = parapet.m_nAnyloads != 0;
    // The argument is 1 for level 1 and 0 for level 2, the reverse of
    // EarthPressureSelectors::level, where 0 means level 1. Swapping the two would offer items 17
    // and 68 under each other's condition.
    s.stepEarthPressureLevel1 = calc::UsesStepEarthPressure(model, 1);
    s.stepEarthPressureLevel2 = calc::UsesStepEarthPressure(model, 0);
    s.footingLevel2EarthPressure = model.GetFootingOptionRecord().Get(kFootLevel2EarthPressure);
    const CTarvoSafetyDirectInfo& direct = model.GetSafetyDirectRecord();
    s.bearingMethods = {direct.m_nLevelCapacityMethod, direct.m_nSlopeCapacityMethod};
    return s;
}

bool Level2Applies(const DispatchState& state) {
    // Edition 3 with piles passes; edition 4 with a direct foundation does not.
    return state.edition >= kTamsoloLevel2EditionStart && state.foundationType == 1;
}

InputDispatch DispatchInputItem(int item, const DispatchState& s, const FormVariantCache& cache) {
    // Has to come before the switch, whose default indexes the tree table with the item: 78 is the
    // last valid index, while -1 and 79 end here.
    if (item < 0 || item >= kInputItemCount) return ShowTamsoloForm(kTamsoloDummyFormId);
    const bool direct = s.foundationType == 0;
    const bool piles = s.foundationType == 1;
    const bool level2 = Level2Applies(s);
    switch (item) {
    // The numbers are member, level and side: 3, 0, 1 stands for footing and stability, level 1,
    // abutment back.
    case 16: return TamsoloEarthPressure(true, 3, 0, 1);
    case 17: return TamsoloEarthPressure(s.stepEarthPressureLevel1, 3, 0, 0);
    // This form has no variants, so the constant 0 is passed: it is made after a cache reset to -1
    // and then stays.
    case 28: return TamsoloCached(0, 0, 300, cache);
    case 29: return TamsoloCached(1, s.wallShape, 301, cache);
    case 30:
        // The step count is both the variant and the choice of form, so a change from 0 to 1
        // replaces form 302 with 311.
        return TamsoloCached(2, s.stepCount, s.stepCount == 0 ? 302 : s.stepCount == 1 ? 311 : kTamsoloDummyFormId,
                             cache);
    case 33: {
        InputDispatch out = ShowTamsoloForm(s.parapetEarthPressure == 0 ? 584 : 585);
        // Level and side are left empty on purpose of the optional fields: the document keeps the
        // values it has, whichever of the two forms is shown.
        out.earthPressure.member = 0;
        return out;
    }
    case 34: return TamsoloEither(s.approachSlab, 586);
    case 35:
        if (!s.approachSlab) return ShowTamsoloForm(kTamsoloNothingFormId);
        return ShowTamsoloForm(s.approachSlabForces == 0 ? 588 : 592);
    // Depends on the edition alone and not on Level2Applies, so a direct foundation can have this
    // form too.
    case 37: return TamsoloEither(s.edition >= 3 && s.fallPreventionDevice, 591);
    case 38: return TamsoloEither(s.parapetAnyloads, 590);
    case 48: return TamsoloEarthPressure(true, 1, 0, 1);
    case 57: return TamsoloEither(piles, 488);
    case 58: return TamsoloPileReaction(piles, 0);
    case 65: return TamsoloEither(level2, 128);
    case 66: return TamsoloEither(level2, 702);
    case 67:
        return TamsoloEarthPressure(level2 && s.footingLevel2EarthPressure == kTamsoloSeparateLevel2EarthPressure, 3, 1,
                                    1);
    case 68: return TamsoloEarthPressure(level2 && s.stepEarthPressureLevel2, 3, 1, 0);
    case 69: return TamsoloPileReaction(level2, 1);
    case 71: return TamsoloEither(level2, 458);
    case 72: return TamsoloEither(level2, 459);
    case 73: return TamsoloEither(direct, 303);
    case 74: return TamsoloEither(direct, 304);
    case 75: return TamsoloGroundData(s);
    case 76: return TamsoloEither(direct, 345);
    default: return ShowTamsoloForm(InputTreeItems()[item].formId);
    }
}

int RedispatchItem(int selected) {
    // The result is the item number itself, not its place in the list: 30 gives 30, and 78 gives
    // -1.
    for (int item : kRedispatchItems)
        if (item == selected) return item;
    return -1;
}

}  // namespace abutment::ui
