/*
 * Stores the document strictly first, and again with non-finite numbers zeroed only when that
 * throws.
 */
#include "platform/core/saved_bytes.h"

#include "platform/core/archive.h"

namespace platform {

SavedBytes BytesToSave(const std::function<void(Archive&)>& store, std::int32_t allGroups,
                       const CopyWithoutResults& copy) {
    try {
        Archive strict;
        store(strict);
        return {strict.Bytes(), {}};
    } catch (const NotStorableNumber&) {
        if (!copy) throw;
    }
    // The strict archive stopped partway, so store starts over here and must be able to run twice.
    Archive lenient;
    lenient.WriteNonFiniteAsZero();
    store(lenient);
    const std::int32_t groups = lenient.ZeroedOutsideGroups() ? allGroups : lenient.ZeroedGroups();
    return copy(lenient.Bytes(), groups);
}

}  // namespace platform
