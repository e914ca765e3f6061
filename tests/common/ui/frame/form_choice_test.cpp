// The input tree's dispatch as both programs share it: the structure-dimension items keep their form
// while its variant holds, the cache that remembers the variants, and the choice of the direct
// foundation's ground-data form by the bearing capacity's methods.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ui/frame/form_choice.h"

namespace mainframe {
namespace {

// A program's answer: the shared choice and one thing of its own, which a choice leaves as made.
struct ProgramChoice : FormChoice {
    int extra = 7;
};

TEST(FormChoice, AStructureItemKeepsItsFormWhileItsVariantHolds) {
    struct Case {
        const char* what;
        int slot;
        std::int32_t variant;
        FormVariantCache cache;
        bool swap;
        FormVariantCache after;
    };
    const std::vector<Case> cases = {
        {"reset cache: the form is made, its slot remembers the variant", 2, 1, kResetFormVariants, true, {-1, -1, 1}},
        {"same variant in its slot: the form stays, the cache holds", 1, 3, {-1, 3, -1}, false, {-1, 3, -1}},
        {"another variant: made anew, the slot takes it", 1, 0, {-1, 3, -1}, true, {-1, 0, -1}},
        {"another slot held the variant: the other slots are reset", 0, 5, {-1, 5, 5}, true, {5, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ProgramChoice choice = ChooseCachedForm<ProgramChoice>(c.slot, c.variant, 300, c.cache);
        EXPECT_EQ(choice.swap, c.swap);
        EXPECT_EQ(choice.formId, c.swap ? 300 : -1);
        EXPECT_EQ(choice.extra, 7);
        EXPECT_EQ(CacheAfter(choice, c.cache), c.after);
    }
}

TEST(FormChoice, AnyOtherFormResetsTheWholeCache) {
    const ProgramChoice plain = ChooseForm<ProgramChoice>(497);
    EXPECT_EQ(plain.formId, 497);
    EXPECT_TRUE(plain.swap);
    EXPECT_EQ(plain.cachedSlot, -1);
    EXPECT_EQ(CacheAfter(plain, FormVariantCache{0, 1, 2}), kResetFormVariants);
    // A slot outside the three is no slot.
    FormChoice odd = plain;
    odd.cachedSlot = 3;
    EXPECT_EQ(CacheAfter(odd, FormVariantCache{0, 1, 2}), kResetFormVariants);
}

// The pier's ground-data forms and the abutment's: the same rule over their own form ids.
TEST(GroundDataForm, TheBearingMethodsAndTheEditionChooseTheForm) {
    constexpr GroundDataForms kPier{497, 335, 637, 376, 370};
    constexpr GroundDataForms kAbutment{142, 305, 637, 343, 337};
    struct Case {
        const char* what;
        int foundationType;
        int edition;
        std::array<int, 2> methods;
        int pier;
        int abutment;
    };
    const std::vector<Case> cases = {
        {"pile foundation: no ground data", 1, 4, {0, 0}, 497, 142},
        {"no method, edition before the newest", 0, 3, {0, 0}, 335, 305},
        {"no method, the newest edition", 0, 4, {0, 0}, 637, 637},
        {"first method on level ground", 0, 4, {1, 0}, 370, 337},
        {"first method on both", 0, 2, {1, 1}, 370, 337},
        {"later method on level ground", 0, 4, {2, 1}, 376, 343},
        {"later method on the slope only", 0, 4, {0, 3}, 376, 343},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GroundDataFormId(c.foundationType, c.edition, c.methods, kPier), c.pier);
        EXPECT_EQ(GroundDataFormId(c.foundationType, c.edition, c.methods, kAbutment), c.abutment);
    }
}

}  // namespace
}  // namespace mainframe
