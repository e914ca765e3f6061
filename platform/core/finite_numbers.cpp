/*
 * Turns the NotStorableNumber thrown while an object is serialized into false; other exceptions
 * reach the caller.
 */
#include "platform/core/finite_numbers.h"

#include "platform/core/archive.h"

namespace platform {

bool HoldsOnlyFiniteNumbers(PersistentObject& object) {
    Archive scratch;
    try {
        object.Serialize(scratch);
    } catch (const NotStorableNumber&) {
        return false;
    }
    return true;
}

}  // namespace platform
