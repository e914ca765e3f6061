#pragma once
// The part of the input tree's dispatch that both programs share: the form an item shows, and the
// three structure-dimension items whose form is made anew only when the variant it was made for
// (the column's or the wall's shape, the footing's step count) has changed. Each program's dispatch
// (its input_dispatch.h) derives its answer from FormChoice and adds what its forms read from the
// document first.

#include <array>
#include <cstddef>
#include <cstdint>

namespace mainframe {

// The variants the three structure-dimension items' forms were made for, by item; -1 when reset.
using FormVariantCache = std::array<std::int32_t, 3>;
inline constexpr FormVariantCache kResetFormVariants{-1, -1, -1};

struct FormChoice {
    int formId = -1;
    // False when the item's cached variant still holds: the form in the pane stays, nothing is set.
    bool swap = true;
    // A structure-dimension item: the cache is reset and this slot (0..2) takes cachedValue. -1 for
    // every other item: the whole cache is reset.
    int cachedSlot = -1;
    std::int32_t cachedValue = -1;
    bool operator==(const FormChoice&) const = default;
};

// The form of the id, swapped in.
template <class Choice>
Choice ChooseForm(int formId) {
    Choice out;
    out.formId = formId;
    return out;
}

// A structure-dimension item's form for `variant`, kept (no swap) while the cache of `slot` holds it.
template <class Choice>
Choice ChooseCachedForm(int slot, std::int32_t variant, int formId, const FormVariantCache& cache) {
    Choice out;
    if (cache[static_cast<std::size_t>(slot)] == variant) {
        out.swap = false;
        out.formId = -1;
        return out;
    }
    out.formId = formId;
    out.cachedSlot = slot;
    out.cachedValue = variant;
    return out;
}

// The cache after the dispatch (unchanged when the form stays).
FormVariantCache CacheAfter(const FormChoice& choice, const FormVariantCache& cache);

// The forms of the direct foundation's ground data, by the ultimate bearing capacity's methods.
struct GroundDataForms {
    int pileFoundation;   // a pile foundation has none
    int noMethodBefore;   // neither method chosen, an edition before the newest
    int noMethodNewest;   // neither method chosen, the newest edition
    int laterMethod;      // either method beyond the first
    int firstMethod;      // otherwise
};
// The form for a foundation type (0 direct), an edition index (4 the newest) and the methods on
// level ground and on a slope.
int GroundDataFormId(int foundationType, int edition, const std::array<int, 2>& bearingMethods,
                     const GroundDataForms& forms);

}  // namespace mainframe
