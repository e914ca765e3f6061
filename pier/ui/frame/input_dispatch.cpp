/*
 * Chooses the form of a tree item in two steps. ReadDispatchState first copies what matters from
 * the model and the program-wide edition into a plain state; DispatchInputItem then maps the
 * item's rule and that state to a form id, plus the values the form needs beforehand. The second
 * step reads no model and changes nothing, so its answer is only as fresh as the state passed in.
 * Small helpers build the recurring answers, and an input that does not apply gets the form that
 * says there is nothing to enter.
 */
#include "pier/ui/frame/input_dispatch.h"

#include "common/model/globals.h"
#include "pier/calc/checks/column_level2_status.h"
#include "pier/calc/checks/level2_queries.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/structure/tarvo_body_option.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/frame/tree_items.h"

namespace pier::ui {

namespace {

constexpr int kLevel2EditionStart = 3;      // the first edition with level-2 footing checks
constexpr int kNewestEdition = 4;
constexpr int kSeparateLevel2EarthPressure = 3;

InputDispatch Show(int formId) { return mainframe::ChooseForm<InputDispatch>(formId); }

// Used for inputs that exist only under a condition. The item stays selectable and shows
// kNothingFormId when the condition fails, which is not the empty form kDummyFormId.
InputDispatch Either(bool condition, int formId) { return Show(condition ? formId : kNothingFormId); }

// Items 27 to 29: the form is re-created only when the variant that decides it has changed.
InputDispatch Cached(int slot, std::int32_t variant, int formId, const CachedFormStates& cached) {
    // The slot tells the structure items apart in the cache (0 position, 1 column, 2 footing), so
    // two items must not share one. The variant has to change whenever formId would, or the old
    // form would stay on show.
    return mainframe::ChooseCachedForm<InputDispatch>(slot, variant, formId, cached);
}

InputDispatch EarthPressure(bool on, EarthPressureMode mode) {
    // Returns before a mode is set, so earthPressure stays empty and the caller has no mode to
    // store.
    if (!on) return Show(kNothingFormId);
    InputDispatch out = Show(kEarthPressureFormId);
    out.earthPressure = mode;
    return out;
}

InputDispatch PileReaction(int level) {
    InputDispatch out = Show(kPileReactionFormId);
    out.pileReactionLevel = level;
    return out;
}

InputDispatch GroundDataForm(const DispatchState& s) {
    static constexpr mainframe::GroundDataForms kForms{kNothingFormId, 335, 637, 376, 370};
    return Show(mainframe::GroundDataFormId(s.foundationType, s.edition, s.bearingMethods, kForms));
}

// The order of the tests matters. Below edition 3 there is nothing to show, whatever the
// foundation. A pile foundation then gets the pile reactions at level 1, without a look at the
// entered-reaction option. Only a direct foundation with entered reactions reaches the last
// choice: 682 for edition 3, 793 for edition 4.
InputDispatch FoundationReactionForm(const DispatchState& s) {
    if (s.edition < kLevel2EditionStart) return Show(kNothingFormId);
    if (s.foundationType != 0) return PileReaction(1);
    if (s.foundationReactionEntered) return Show(s.edition < kNewestEdition ? 682 : 793);
    return Show(kNothingFormId);
}

}  // namespace

DispatchState ReadDispatchState(const CTarvoPCalc& model) {
    DispatchState s;
    s.foundationType = model.GetFoundationType();
    // The edition comes from a global, not from the model passed in, so it has to be set before
    // the state is read.
    s.edition = g_CodeEdition;
    CTarvoBodyOption body;
    model.GetBodyOption(body);
    s.hollowColumn = body.m_bHollow != 0;
    s.stepCount = body.m_nStepCount;
    s.beamLevel2 = model.GetBeamInfo().m_bLevel2 != 0;
    const CPierColumnInfo& column = model.GetColumnInfo();
    s.columnLevel1Pressure = column.m_bEarthPressForce != 0;
    s.columnLevel2Pressure = column.m_eqBasic.m_bEarthPressure != 0;
    s.columnLevel2Active = calc::IsColumnLevel2Active(model) != 0;
    s.level2SeismicInput = calc::NeedsLevel2SeismicInput(model, -1) != 0;
    s.columnLevel2Check = column.m_eqBasic.UsesEnteredCoefficient() != 0;
    s.footingLevel2Check = calc::NeedsFootingLevel2Check(model, 0) != 0;
    CFootingOption footing;
    model.GetFootingOption(footing);
    s.level2EarthPressure = footing.Get(kFootLevel2EarthPressure);
    // Only the value 1 counts as entered; any other value of the option leaves the flag false.
    s.foundationReactionEntered = footing.Get(kFootFoundationReaction) == 1;
    s.bearingMethods = {model.GetSafetyDirectInfo().m_nLevelCapacityMethod,
                        model.GetSafetyDirectInfo().m_nSlopeCapacityMethod};
    return s;
}

InputDispatch DispatchInputItem(int item, const DispatchState& s, const CachedFormStates& cached) {
    // Must precede the table access: -1, the value for no selection, would become a huge index in
    // the cast below.
    if (item < 0 || item >= kInputItemCount) return Show(kDummyFormId);
    const InputItem& entry = InputItems()[static_cast<std::size_t>(item)];
    const bool pile = s.foundationType != 0;
    const bool laterEdition = s.edition >= kLevel2EditionStart;
    switch (entry.rule) {
    case FormRule::Fixed: return Show(entry.formId);
    case FormRule::EarthPressure: return EarthPressure(true, {3, 0});
    // This form has no variants, so the constant 0 keeps it until the cached state is reset.
    case FormRule::StructPosition: return Cached(0, 0, 324, cached);
    case FormRule::StructColumn: return Cached(1, s.hollowColumn ? 1 : 0, s.hollowColumn ? 455 : 325, cached);
    case FormRule::StructFooting:
        // The step count itself is the variant: 0 gives form 326, 1 gives 344, and any other count
        // the empty form.
        return Cached(2, s.stepCount, s.stepCount == 0 ? 326 : s.stepCount == 1 ? 344 : kDummyFormId, cached);
    case FormRule::BeamLevel2: return Either(s.beamLevel2, entry.formId);
    case FormRule::ColumnLevel1Pressure: return EarthPressure(s.columnLevel1Pressure, {1, 0});
    case FormRule::ColumnLevel2Area:
        // The edition limit is the same as for laterEdition: editions 0 to 2 give 731, and 3 and 4
        // give 732. An inactive level-2 check hides both.
        return s.columnLevel2Active ? Show(s.edition > 2 ? 732 : 731) : Show(kNothingFormId);
    case FormRule::Level2SeismicInput: return Either(s.level2SeismicInput, entry.formId);
    case FormRule::ColumnLevel2Coefficient: return Either(s.columnLevel2Check, entry.formId);
    case FormRule::ColumnLevel2Pressure: return EarthPressure(s.columnLevel2Pressure, {1, 1});
    case FormRule::PileOnly: return Either(pile, entry.formId);
    // Level 0 here and level 1 in FoundationReactionForm lead to the same form, 695; only the
    // stored level tells it which reactions to show.
    case FormRule::PileReactionLevel1: return pile ? PileReaction(0) : Show(kNothingFormId);
    case FormRule::LaterEdition: return Either(laterEdition, entry.formId);
    case FormRule::FootingLevel2Check: return Either(s.footingLevel2Check, entry.formId);
    case FormRule::FootingLevel2Pressure:
        // Both conditions are needed: in edition 2 the option value 3 alone still gives the
        // nothing form.
        return EarthPressure(laterEdition && s.level2EarthPressure == kSeparateLevel2EarthPressure, {3, 1});
    case FormRule::FoundationReaction: return FoundationReactionForm(s);
    case FormRule::LaterEditionPileSlab: return Either(pile && laterEdition, entry.formId);
    case FormRule::DirectOnly: return Either(!pile, entry.formId);
    case FormRule::GroundData: return GroundDataForm(s);
    // The flag asks the caller to copy the pile data before it creates the form. Nothing is copied
    // here, as the model is not at hand.
    case FormRule::WithPileData: {
        InputDispatch out = Show(entry.formId);
        out.copyPileData = true;
        return out;
    }
    }
    // Reached only by a rule without a case above, so a new rule shows the empty form until it
    // gets its case.
    return Show(kDummyFormId);
}

}  // namespace pier::ui
