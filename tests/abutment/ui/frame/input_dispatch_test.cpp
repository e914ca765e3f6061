// The abutment's input tree: which form each item shows under the model's options, what the
// dispatch stores in the document first, and the two trees' items.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/frame/input_dispatch.h"
#include "abutment/ui/frame/tree_items.h"
#include "common/model/globals.h"

namespace abutment::ui {
namespace {

const FormVariantCache kReset{-1, -1, -1};

DispatchState Direct(int edition = 4) {
    DispatchState s;
    s.foundationType = 0;
    s.edition = edition;
    return s;
}

DispatchState Piles(int edition = 4) {
    DispatchState s = Direct(edition);
    s.foundationType = 1;
    return s;
}

template <class Change>
DispatchState With(DispatchState s, Change change) {
    change(s);
    return s;
}

struct DispatchCase {
    const char* what;
    int item;
    DispatchState state;
    int formId;
};

// Every conditional item under the conditions that decide it, both ways.
TEST(TamsoloInputDispatch, ConditionalItemsChooseTheirFormByTheModel) {
    const std::vector<DispatchCase> cases = {
        {"17 step earth pressure applies", 17, With(Direct(), [](auto& s) { s.stepEarthPressureLevel1 = true; }), 220},
        {"17 no step earth pressure", 17, Direct(), 497},
        {"34 approach slab", 34, With(Direct(), [](auto& s) { s.approachSlab = true; }), 586},
        {"34 no approach slab", 34, Direct(), 497},
        {"35 no approach slab, forces input", 35, With(Direct(), [](auto& s) { s.approachSlabForces = 1; }), 497},
        {"35 slab, forces from dimensions", 35, With(Direct(), [](auto& s) { s.approachSlab = true; }), 588},
        {"35 slab, forces input", 35,
         With(Direct(), [](auto& s) { s.approachSlab = true; s.approachSlabForces = 1; }), 592},
        {"37 device, edition 2", 37, With(Direct(2), [](auto& s) { s.fallPreventionDevice = true; }), 497},
        {"37 device, edition 3", 37, With(Direct(3), [](auto& s) { s.fallPreventionDevice = true; }), 591},
        {"37 device, edition 4", 37, With(Direct(4), [](auto& s) { s.fallPreventionDevice = true; }), 591},
        {"37 no device, edition 4", 37, Direct(4), 497},
        {"38 parapet loads on", 38, With(Direct(), [](auto& s) { s.parapetAnyloads = true; }), 590},
        {"38 parapet loads off", 38, Direct(), 497},
        {"33 coefficients computed", 33, Direct(), 584},
        {"33 coefficients entered", 33, With(Direct(), [](auto& s) { s.parapetEarthPressure = 1; }), 585},
        {"57 piles", 57, Piles(), 488},
        {"57 direct", 57, Direct(), 497},
        {"58 piles", 58, Piles(2), 695},
        {"58 direct", 58, Direct(), 497},
        // Level 2 applies only from edition 3 with piles.
        {"65 piles, edition 3", 65, Piles(3), 128},
        {"65 piles, edition 2", 65, Piles(2), 497},
        {"65 direct, edition 4", 65, Direct(4), 497},
        {"66 level 2", 66, Piles(4), 702},
        {"66 no level 2", 66, Piles(2), 497},
        {"67 level 2, separate pressure", 67, With(Piles(4), [](auto& s) { s.footingLevel2EarthPressure = 3; }), 220},
        {"67 level 2, pressure choice 2", 67, With(Piles(4), [](auto& s) { s.footingLevel2EarthPressure = 2; }), 497},
        {"67 no level 2, separate pressure", 67,
         With(Direct(4), [](auto& s) { s.footingLevel2EarthPressure = 3; }), 497},
        {"68 level 2, step pressure", 68, With(Piles(3), [](auto& s) { s.stepEarthPressureLevel2 = true; }), 220},
        {"68 level 2, no step pressure", 68, Piles(3), 497},
        {"68 no level 2, step pressure", 68, With(Piles(2), [](auto& s) { s.stepEarthPressureLevel2 = true; }), 497},
        {"69 level 2", 69, Piles(3), 695},
        {"69 no level 2", 69, Direct(4), 497},
        {"70 folder", 70, Piles(4), 142},
        {"71 level 2", 71, Piles(4), 458},
        {"71 no level 2", 71, Piles(2), 497},
        {"72 level 2", 72, Piles(4), 459},
        {"72 no level 2", 72, Direct(4), 497},
        {"73 direct", 73, Direct(), 303},
        {"73 piles", 73, Piles(), 497},
        {"74 direct", 74, Direct(), 304},
        {"74 piles", 74, Piles(), 497},
        {"76 direct", 76, Direct(), 345},
        {"76 piles", 76, Piles(), 497},
        {"75 piles", 75, Piles(), 142},
        {"75 road-bridge methods, edition 3", 75, Direct(3), 305},
        {"75 road-bridge methods, edition 4", 75, Direct(4), 637},
        {"75 a manual of 1 on level ground", 75, With(Direct(), [](auto& s) { s.bearingMethods = {1, 0}; }), 337},
        {"75 a manual of 2 on a slope", 75, With(Direct(), [](auto& s) { s.bearingMethods = {1, 2}; }), 343},
        {"75 a manual of 4 on level ground", 75, With(Direct(), [](auto& s) { s.bearingMethods = {4, 0}; }), 343},
        {"8 cost", 8, Piles(), 418},
        {"9 title", 9, Direct(), 134},
        {"0 folder", 0, Direct(), 142},
        {"no selection", -1, Direct(), 142},
        {"past the last item", 79, Direct(), 142},
    };
    for (const auto& c : cases) {
        const InputDispatch out = DispatchInputItem(c.item, c.state, kReset);
        EXPECT_EQ(out.formId, c.formId) << c.what;
        EXPECT_TRUE(out.swap) << c.what;
    }
}

// What the dispatch stores before the form is created: the earth-pressure form's member, level and
// side, and the pile-reaction form's level; a form that does not apply stores nothing.
TEST(TamsoloInputDispatch, EarthPressureAndPileReactionSelectors) {
    const DispatchState level2 =
        With(Piles(4), [](auto& s) { s.stepEarthPressureLevel1 = s.stepEarthPressureLevel2 = true; s.footingLevel2EarthPressure = 3; });
    struct Case {
        int item;
        EarthPressureSelectors selectors;
        std::optional<int> pileLevel;
    };
    const std::vector<Case> cases = {
        {16, {3, 0, 1}, {}}, {17, {3, 0, 0}, {}}, {48, {1, 0, 1}, {}}, {67, {3, 1, 1}, {}},
        {68, {3, 1, 0}, {}}, {33, {0, {}, {}}, {}}, {58, {}, 0},       {69, {}, 1},
    };
    for (const auto& c : cases) {
        const InputDispatch out = DispatchInputItem(c.item, level2, kReset);
        EXPECT_EQ(out.earthPressure, c.selectors) << c.item;
        EXPECT_EQ(out.pileReactionLevel, c.pileLevel) << c.item;
    }
    // Not applying: item 17 without the step pressure, 69 without level 2.
    EXPECT_EQ(DispatchInputItem(17, Direct(), kReset).earthPressure, EarthPressureSelectors{});
    EXPECT_EQ(DispatchInputItem(69, Piles(2), kReset).pileReactionLevel, std::nullopt);
}

// Items 28 to 30 keep their form while the variant in the cache still holds; any other item resets
// the cache, so that returning to the item builds its form anew.
TEST(TamsoloInputDispatch, BodyStructureItemsFollowTheVariantCache) {
    DispatchState oneStep = Direct();
    DispatchState twoSteps = With(Direct(), [](auto& s) { s.stepCount = 1; });

    InputDispatch first = DispatchInputItem(30, oneStep, kReset);
    EXPECT_EQ(first.formId, 302);
    FormVariantCache cache = CacheAfter(first, kReset);
    EXPECT_EQ(cache, (FormVariantCache{-1, -1, 0}));

    // A view update with the step count unchanged: nothing swapped, the cache holds.
    InputDispatch again = DispatchInputItem(30, oneStep, cache);
    EXPECT_FALSE(again.swap);
    EXPECT_EQ(CacheAfter(again, cache), cache);

    // Two steps now: form 311 replaces 302.
    InputDispatch changed = DispatchInputItem(30, twoSteps, cache);
    EXPECT_TRUE(changed.swap);
    EXPECT_EQ(changed.formId, 311);
    cache = CacheAfter(changed, cache);
    EXPECT_EQ(cache, (FormVariantCache{-1, -1, 1}));

    // Another item resets the whole cache.
    cache = CacheAfter(DispatchInputItem(12, twoSteps, cache), cache);
    EXPECT_EQ(cache, kReset);
    EXPECT_TRUE(DispatchInputItem(30, twoSteps, cache).swap);

    // An unknown step count gives the empty form and is cached as it stands.
    InputDispatch odd = DispatchInputItem(30, With(Direct(), [](auto& s) { s.stepCount = 2; }), kReset);
    EXPECT_EQ(odd.formId, 142);
    EXPECT_EQ(CacheAfter(odd, kReset), (FormVariantCache{-1, -1, 2}));

    // Item 28 caches 0, item 29 the wall shape; each resets the other slots.
    cache = CacheAfter(DispatchInputItem(28, oneStep, kReset), kReset);
    EXPECT_EQ(cache, (FormVariantCache{0, -1, -1}));
    EXPECT_FALSE(DispatchInputItem(28, oneStep, cache).swap);
    InputDispatch wall = DispatchInputItem(29, With(Direct(), [](auto& s) { s.wallShape = 1; }), cache);
    EXPECT_EQ(wall.formId, 301);
    EXPECT_EQ(CacheAfter(wall, cache), (FormVariantCache{-1, 1, -1}));
}

// The state is read from the model and the program's edition.
TEST(TamsoloInputDispatch, StateIsReadFromTheModel) {
    const int savedEdition = g_CodeEdition;
    CTarvoACalc model;  // a new model sets the globals from its options
    g_CodeEdition = 3;
    model.GetParapetInfo().m_nApproachSlab = 1;
    model.GetParapetInfo().m_nApproachSlabForces = 1;
    model.GetParapetInfo().m_nDevice = 1;
    model.GetFootingOptionRecord().Set(kFootLevel2EarthPressure, 3);
    const DispatchState s = ReadDispatchState(model);
    g_CodeEdition = savedEdition;
    EXPECT_EQ(s.edition, 3);
    EXPECT_TRUE(s.approachSlab);
    EXPECT_EQ(s.approachSlabForces, 1);
    EXPECT_TRUE(s.fallPreventionDevice);
    EXPECT_EQ(s.footingLevel2EarthPressure, 3);
    EXPECT_EQ(DispatchInputItem(35, s, kReset).formId, 592);
    EXPECT_EQ(DispatchInputItem(37, s, kReset).formId, 591);
}

TEST(TamsoloInputDispatch, RedispatchSetIsTheItemsThatDependOnOtherInput) {
    for (int item : kRedispatchItems) EXPECT_EQ(RedispatchItem(item), item);
    for (int item : {-1, 0, 12, 28, 29, 48, 77, 78, 79}) EXPECT_EQ(RedispatchItem(item), -1) << item;
}

// The trees as the user sees them: counts, the labels that are easy to get wrong, the parents
// (every parent comes before its children) and the images.
TEST(TamsoloTreeItems, InputAndResultTrees) {
    const auto input = InputTreeItems();
    ASSERT_EQ(input.size(), 79u);
    EXPECT_STREQ(input[53].label, "曲げーメントに対する照査");  // as the program labels it
    EXPECT_STREQ(input[56].label, "材質／許容応力度");
    EXPECT_STREQ(input[46].label, "材質/許容応力度");
    EXPECT_EQ(input[8].image, kImageCalculation);
    EXPECT_EQ(input[75].parent, 6);
    std::set<int> roots;
    for (int i = 0; i < kInputItemCount; ++i) {
        EXPECT_LT(input[i].parent, i) << i;
        if (input[i].parent < 0) roots.insert(i);
    }
    EXPECT_EQ(roots, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    std::vector<int> calculations;
    for (int i = 0; i < kInputItemCount; ++i)
        if (input[i].image == kImageCalculation) calculations.push_back(i);
    EXPECT_EQ(calculations, (std::vector<int>{8, 43, 44, 53, 54, 63, 64, 71, 72, 76, 78}));

    const auto result = ResultTreeItems();
    ASSERT_EQ(result.size(), 50u);
    EXPECT_STREQ(result[19].label, "3-10.作用力の集計");
    EXPECT_STREQ(result[38].label, "6-3-4.D-D断面");
    EXPECT_EQ(result[38].parent, 30);
    EXPECT_EQ(result[45].parent, 41);
    EXPECT_EQ(result[0].image, kImageAvailable);
    EXPECT_EQ(result[1].image, kImageAvailable);
    std::vector<int> folders;
    for (int i = 0; i < kResultItemCount; ++i)
        if (IsResultFolder(i)) folders.push_back(i);
    EXPECT_EQ(folders, (std::vector<int>{2, 3, 4, 5, 6, 7, 29, 30, 40, 41}));
    for (int i = 8; i < kResultItemCount; ++i)
        if (!IsResultFolder(i)) {
            EXPECT_EQ(result[i].image, kImageUnavailable) << i;
        }
    EXPECT_FALSE(IsResultFolder(-1));
    EXPECT_FALSE(IsResultFolder(50));
}

}  // namespace
}  // namespace abutment::ui
