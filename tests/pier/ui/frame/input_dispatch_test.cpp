// Which form each input item shows, under the foundation types, editions, column and footing
// shapes and option switches that decide it. The expected forms are the program's table, written
// out here by hand.

#include "pier/ui/frame/input_dispatch.h"

#include "common/model/globals.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/structure/tarvo_body_option.h"
#include "pier/model/tarvo_pcalc.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace pier::ui {
namespace {

// A slot of -1 remembers no form state. Items 27, 28 and 29 own slots 0, 1 and 2, and a remembered
// state that still holds turns their answer into no swap with form -1. The sweeps pass this value
// on each call so that these three give their form id like the others.
constexpr CachedFormStates kReset{-1, -1, -1};

// A direct foundation in the newest edition, solid column, one step, every switch off.
DispatchState Direct() { return DispatchState{}; }
DispatchState Pile() {
    DispatchState s;
    s.foundationType = 1;
    return s;
}

// The form of every item under Direct() and Pile(), item by item.
constexpr std::array<int, 86> kDirectForms{
    158, 158, 158, 158, 158, 158, 158, 158, 158, 436,  // 0-9
    150, 652, 158, 215, 235, 243, 247, 251, 260, 261,  // 10-19
    158, 163, 169, 452, 454, 262, 263, 324, 325, 326,  // 20-29
    658, 158, 672, 158, 497, 158, 659, 663, 675, 660,  // 30-39
    747, 673, 661, 662, 667, 158, 711, 790, 497, 158,  // 40-49
    664, 669, 665, 666, 668, 799, 798, 497, 497, 497,  // 50-59
    497, 797, 386, 158, 497, 497, 158, 387, 388, 389,  // 60-69
    390, 391, 128, 497, 497, 497, 158, 458, 459, 497,  // 70-79
    329, 332, 637, 378, 431, 433};                     // 80-85

// Copies the direct table and overrides the eight items whose form changes on piles: 64, 65, 75
// and 79 to 83. The other 78 are thereby asserted to be the same for both foundation types.
std::array<int, 86> PileForms() {
    std::array<int, 86> forms = kDirectForms;
    forms[64] = 488;
    forms[65] = 695;
    forms[75] = 695;
    forms[79] = 692;
    // Under a direct foundation these four have forms of their own (329, 332, 637, 378); on piles
    // they drop to 497, the empty-input form.
    for (int item : {80, 81, 82, 83}) forms[static_cast<std::size_t>(item)] = 497;
    return forms;
}

TEST(InputDispatch, EveryItemOfADirectAndOfAPileFoundation) {
    const std::array<int, 86> pileForms = PileForms();
    for (int item = 0; item < 86; ++item) {
        EXPECT_EQ(DispatchInputItem(item, Direct(), kReset).formId, kDirectForms[static_cast<std::size_t>(item)])
            << "direct, item " << item;
        EXPECT_EQ(DispatchInputItem(item, Pile(), kReset).formId, pileForms[static_cast<std::size_t>(item)])
            << "pile, item " << item;
        EXPECT_TRUE(DispatchInputItem(item, Direct(), kReset).swap);
    }
    // No item, or none of the tree: the empty form.
    EXPECT_EQ(DispatchInputItem(-1, Direct(), kReset).formId, kDummyFormId);
    // 86 is the first index past the table, so this and the call with -1 pin both ends of the
    // range.
    EXPECT_EQ(DispatchInputItem(86, Direct(), kReset).formId, kDummyFormId);
}

// Every row changes a fresh direct or pile state in the fields it names, dispatches one item and
// compares the form id. Fields a row leaves alone keep their defaults, so the expected form
// depends on them too.
TEST(InputDispatch, ItemsThatDependOnTheEditionTheShapesAndTheSwitches) {
    using Change = std::function<void(DispatchState&)>;
    struct Case {
        const char* name;
        bool pile;
        Change change;
        int item;
        int form;
    };
    auto edition = [](int e) { return [e](DispatchState& s) { s.edition = e; }; };
    // Rows often sit on both sides of a boundary: item 72 gives 497 in edition 2 and 128 in
    // edition 3. For item 82 the foundation type decides first, as piles give 497 even with method
    // 2. In the rows on a direct foundation a 2 or a 3 gives 376, a 1 gives 370, and two zeros
    // give 335 in edition 3 or 637 in edition 4.
    const Case cases[] = {
        // Edition 2 has no level-2 footing items.
        {"edition 2: level-2 footing options", false, edition(2), 72, 497},
        {"edition 2: level-2 footing bending", false, edition(2), 77, 497},
        {"edition 2: level-2 footing shear", false, edition(2), 78, 497},
        {"edition 3: level-2 footing options", false, edition(3), 72, 128},
        {"edition 3: level-2 footing bending", false, edition(3), 77, 458},
        {"edition 2: slab check on piles", true, edition(2), 79, 497},
        {"edition 3: slab check on piles", true, edition(3), 79, 692},
        // The ground data by edition and bearing-capacity methods.
        {"edition 3, both methods 0", false, edition(3), 82, 335},
        {"edition 4, both methods 0", false, edition(4), 82, 637},
        {"a method 1", false, [](DispatchState& s) { s.bearingMethods = {1, 0}; }, 82, 370},
        {"both methods 1", false, [](DispatchState& s) { s.bearingMethods = {1, 1}; }, 82, 370},
        {"horizontal ground method 2", false, [](DispatchState& s) { s.bearingMethods = {2, 0}; }, 82, 376},
        {"slope method 3", false, [](DispatchState& s) { s.bearingMethods = {0, 3}; }, 82, 376},
        {"ground data of a pile foundation", true, [](DispatchState& s) { s.bearingMethods = {2, 0}; }, 82, 497},
        // Shapes.
        {"hollow column", false, [](DispatchState& s) { s.hollowColumn = true; }, 28, 455},
        {"two-step footing", false, [](DispatchState& s) { s.stepCount = 1; }, 29, 344},
        {"a step count the forms do not know", false, [](DispatchState& s) { s.stepCount = 2; }, 29, 158},
        // Switches.
        {"cap beam level 2 on", false, [](DispatchState& s) { s.beamLevel2 = true; }, 34, 837},
        {"column level-1 earth pressure on", false, [](DispatchState& s) { s.columnLevel1Pressure = true; }, 48, 251},
        {"column level-2 earth pressure on", false, [](DispatchState& s) { s.columnLevel2Pressure = true; }, 60, 251},
        {"column level 2 active, edition 4", false, [](DispatchState& s) { s.columnLevel2Active = true; }, 57, 732},
        {"column level 2 active, edition 3", false,
         [](DispatchState& s) { s.columnLevel2Active = true; s.edition = 3; }, 57, 732},
        {"column level 2 active, edition 2", false,
         [](DispatchState& s) { s.columnLevel2Active = true; s.edition = 2; }, 57, 731},
        {"level-2 seismic input needed", false, [](DispatchState& s) { s.level2SeismicInput = true; }, 58, 800},
        {"column level-2 data ask for a check", false, [](DispatchState& s) { s.columnLevel2Check = true; }, 59, 730},
        {"footing level-2 check applies", false, [](DispatchState& s) { s.footingLevel2Check = true; }, 73, 456},
        {"separate level-2 earth pressure, edition 4", false,
         [](DispatchState& s) { s.level2EarthPressure = 3; }, 74, 251},
        {"separate level-2 earth pressure, edition 2", false,
         [](DispatchState& s) { s.level2EarthPressure = 3; s.edition = 2; }, 74, 497},
        {"level-2 earth pressure from level 1", false, [](DispatchState& s) { s.level2EarthPressure = 2; }, 74, 497},
        // Item 75, the foundation reactions, in its four outcomes.
        {"reactions before edition 3", true, edition(2), 75, 497},
        {"reactions of a pile foundation", true, edition(3), 75, 695},
        {"entered reactions, edition 3", false,
         [](DispatchState& s) { s.foundationReactionEntered = true; s.edition = 3; }, 75, 682},
        {"entered reactions, edition 4", false, [](DispatchState& s) { s.foundationReactionEntered = true; }, 75, 793},
        {"automatic reactions of a direct foundation", false, edition(3), 75, 497},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DispatchState state = c.pile ? Pile() : Direct();
        // For example, the row for the slab check in edition 2 takes Pile(), sets edition to 2 and
        // so turns the form of item 79 from 692 into 497.
        c.change(state);
        EXPECT_EQ(DispatchInputItem(c.item, state, kReset).formId, c.form);
    }
}

// Items 17, 48, 60 and 74 share form 251, and items 65 and 75 share form 695 on piles, so the form
// id alone does not tell them apart. The optional mode and reaction level carry that difference.
TEST(InputDispatch, TheEarthPressureModeAndThePileReactionLevelGoWithTheirForms) {
    struct Case {
        int item;
        EarthPressureMode mode;
    };
    DispatchState on = Direct();
    on.columnLevel1Pressure = on.columnLevel2Pressure = true;
    on.level2EarthPressure = 3;
    // The four pairs all differ, so two items with exchanged modes would fail here.
    for (const Case& c : {Case{17, {3, 0}}, Case{48, {1, 0}}, Case{60, {1, 1}}, Case{74, {3, 1}}}) {
        const InputDispatch out = DispatchInputItem(c.item, on, kReset);
        EXPECT_EQ(out.formId, 251);
        // An ASSERT, because the next line dereferences the optional, which is undefined when it
        // is empty.
        ASSERT_TRUE(out.earthPressure.has_value()) << c.item;
        EXPECT_EQ(*out.earthPressure, c.mode) << c.item;
        EXPECT_FALSE(out.pileReactionLevel.has_value());
    }
    // Switched off: the empty-input form, and no mode is stored.
    EXPECT_FALSE(DispatchInputItem(48, Direct(), kReset).earthPressure.has_value());

    DispatchState pile = Pile();
    pile.edition = 3;
    // An empty optional is never equal to a number, so these comparisons also prove that a level
    // is present.
    EXPECT_EQ(DispatchInputItem(65, pile, kReset).pileReactionLevel, 0);
    EXPECT_EQ(DispatchInputItem(75, pile, kReset).pileReactionLevel, 1);
    EXPECT_FALSE(DispatchInputItem(65, Direct(), kReset).pileReactionLevel.has_value());
}

TEST(InputDispatch, TheQuantityItemsTakeThePileDataFirst) {
    for (int item = 0; item < 86; ++item)
        EXPECT_EQ(DispatchInputItem(item, Direct(), kReset).copyPileData, item == 84 || item == 85) << item;
}

// Traces the one-slot memory of items 27 to 29: a stored value equal to the one the present shape
// asks for means the form stays, anything else means a swap together with the slot and value to
// remember.
TEST(InputDispatch, TheStructureDimensionItemsKeepTheirFormWhileTheirShapeHolds) {
    // cached is what the caller remembered before the call; slot and value are what it gets back
    // to remember, with -1 in both when nothing is to be stored.
    struct Case {
        const char* name;
        int item;
        CachedFormStates cached;
        DispatchState state;
        bool swap;
        int slot, value, form;
    };
    DispatchState hollow = Direct();
    hollow.hollowColumn = true;
    DispatchState twoSteps = Direct();
    twoSteps.stepCount = 1;
    // Example: {-1, 0, -1} remembers a solid column in slot 1. While the column is solid, item 28
    // answers no swap and form -1; once it is hollow, it answers swap, slot 1, value 1 and form
    // 455.
    const Case cases[] = {
        {"27 first time", 27, kReset, Direct(), true, 0, 0, 324},
        {"27 again", 27, {0, -1, -1}, Direct(), false, -1, -1, -1},
        {"28 solid first time", 28, kReset, Direct(), true, 1, 0, 325},
        {"28 solid again", 28, {-1, 0, -1}, Direct(), false, -1, -1, -1},
        {"28 after the column became hollow", 28, {-1, 0, -1}, hollow, true, 1, 1, 455},
        {"28 hollow again", 28, {-1, 1, -1}, hollow, false, -1, -1, -1},
        {"29 one step", 29, kReset, Direct(), true, 2, 0, 326},
        {"29 one step again", 29, {-1, -1, 0}, Direct(), false, -1, -1, -1},
        {"29 after a second step", 29, {-1, -1, 0}, twoSteps, true, 2, 1, 344},
        // Another item's state does not hold this one.
        {"28 with 27's state", 28, {0, -1, -1}, Direct(), true, 1, 0, 325},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const InputDispatch out = DispatchInputItem(c.item, c.state, c.cached);
        EXPECT_EQ(out.swap, c.swap);
        EXPECT_EQ(out.cachedSlot, c.slot);
        EXPECT_EQ(out.cachedValue, c.value);
        EXPECT_EQ(out.formId, c.form);
    }
    // Every other item resets the three states.
    EXPECT_EQ(DispatchInputItem(10, Direct(), {0, 1, 1}).cachedSlot, -1);
}

// What the dispatch reads from a model.
TEST(InputDispatch, TheStateIsReadFromTheModelAndTheEdition) {
    test_support::GlobalsScope globals;
    CTarvoPCalc model;
    g_CodeEdition = 3;
    DispatchState s = ReadDispatchState(model);
    EXPECT_EQ(s.edition, 3);
    EXPECT_EQ(s.foundationType, 0);
    EXPECT_FALSE(s.hollowColumn);
    EXPECT_FALSE(s.beamLevel2);
    EXPECT_TRUE(s.columnLevel1Pressure) << "a new column takes the step earth pressure at level 1";
    EXPECT_TRUE(s.columnLevel2Active) << "a new column computes its level-2 coefficients";

    // From here the model is moved away from its defaults, columnLevel1Pressure from true to false
    // and hollowColumn and beamLevel2 from false to true, so a constant answer for these fields
    // cannot match both halves.
    model.SetFoundationType(1);
    CTarvoBodyOption body;
    // Body and footing options are edited on a local copy and take effect through the Set call
    // that follows; the beam, column and safety data are changed in place through references.
    model.GetBodyOption(body);
    body.m_bHollow = 1;
    body.m_nStepCount = 1;
    model.SetBodyOption(body);
    model.GetBeamInfo().m_bLevel2 = 1;
    model.GetColumnInfo().m_bEarthPressForce = 0;
    model.GetColumnInfo().m_eqBasic.m_bEarthPressure = 1;
    model.GetColumnInfo().m_eqBasic.m_nKhcInputAxis = 1;
    CFootingOption footing;
    model.GetFootingOption(footing);
    footing.Set(kFootLevel2EarthPressure, 3);
    footing.Set(kFootFoundationReaction, 1);
    model.SetFootingOption(footing);
    // The two methods get different values so that an exchanged order, {1, 2} instead of {2, 1},
    // would be noticed.
    model.GetSafetyDirectInfo().m_nLevelCapacityMethod = 2;
    model.GetSafetyDirectInfo().m_nSlopeCapacityMethod = 1;

    // The state is a snapshot, so it has to be read again to see the changes.
    s = ReadDispatchState(model);
    EXPECT_EQ(s.foundationType, 1);
    EXPECT_TRUE(s.hollowColumn);
    EXPECT_EQ(s.stepCount, 1);
    EXPECT_TRUE(s.beamLevel2);
    EXPECT_FALSE(s.columnLevel1Pressure);
    EXPECT_TRUE(s.columnLevel2Pressure);
    EXPECT_TRUE(s.columnLevel2Check);
    EXPECT_EQ(s.level2EarthPressure, 3);
    EXPECT_TRUE(s.foundationReactionEntered);
    EXPECT_EQ(s.bearingMethods, (std::array<int, 2>{2, 1}));
}

}  // namespace
}  // namespace pier::ui
