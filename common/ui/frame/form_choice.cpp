/*
 * Works out which variant cache follows a dispatch and which ground data form fits the foundation,
 * edition and bearing methods.
 */
#include "common/ui/frame/form_choice.h"

namespace mainframe {

namespace {
constexpr int kNewestEdition = 4;
}

FormVariantCache CacheAfter(const FormChoice& choice, const FormVariantCache& cache) {
    if (!choice.swap) return cache;
    // Slot 1 with value 3 gives {-1, 3, -1}: the other items' forms are made anew next time.
    FormVariantCache out = kResetFormVariants;
    if (choice.cachedSlot >= 0 && choice.cachedSlot < static_cast<int>(out.size()))
        out[static_cast<std::size_t>(choice.cachedSlot)] = choice.cachedValue;
    return out;
}

int GroundDataFormId(int foundationType, int edition, const std::array<int, 2>& bearingMethods,
                     const GroundDataForms& forms) {
    if (foundationType != 0) return forms.pileFoundation;
    if (bearingMethods[0] == 0 && bearingMethods[1] == 0)
        return edition < kNewestEdition ? forms.noMethodBefore : forms.noMethodNewest;
    // One method is enough: {0, 2} takes laterMethod, {1, 0} falls through to firstMethod.
    if (bearingMethods[0] > 1 || bearingMethods[1] > 1) return forms.laterMethod;
    return forms.firstMethod;
}

}  // namespace mainframe
