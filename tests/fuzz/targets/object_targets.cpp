// The document stream's readers: objects by their class record, and each record's own layout.

#include "fuzz/targets/fuzz_target.h"
#include "fuzz/targets/round_trip.h"
#include "platform/core/archive.h"

#include <algorithm>
#include <string>

namespace zw_fuzz {

namespace {
// Objects read from one input: enough to meet classes again by their number, few enough that an
// input of thousands of null tags stays quick.
constexpr std::size_t kMaxObjects = 16;
// The archive's own limit on a class name.
constexpr std::size_t kMaxClassNameLength = 64;
}  // namespace

// The input is a stream of objects as a document holds them: each with its class record (or a
// reference to one read before) and its layout. They are read until the input ends.
void FuzzArchiveObjects(Input input) {
    Objects loaded;
    try {
        platform::Archive ar(input);
        while (ar.Remaining() > 0 && loaded.size() < kMaxObjects) loaded.push_back(ar.ReadObject());
    } catch (const platform::ArchiveException&) {
        return;
    }
    CheckObjectsStable(loaded);
}

// The input is a class name, a NUL byte, then the record's layout without a class record: the
// form in which an owner reads its members. The name picks the class, so that inputs keep their
// meaning as classes are added.
void FuzzRecord(Input input) {
    const std::size_t nameEnd = std::min(input.size(), kMaxClassNameLength + 1);
    const auto nul = std::find(input.begin(), input.begin() + nameEnd, std::uint8_t{0});
    if (nul == input.begin() + nameEnd) return;
    const std::string name(input.begin(), nul);
    const platform::RuntimeClass* rc = platform::RuntimeClass::Find(name);
    if (rc == nullptr || rc->create == nullptr) return;

    const std::unique_ptr<platform::PersistentObject> record = rc->create();
    try {
        platform::Archive ar(input.subspan(static_cast<std::size_t>(nul - input.begin()) + 1));
        record->Serialize(ar);
    } catch (const platform::ArchiveException&) {
        return;
    }
    CheckRecordStable(*record);
}

}  // namespace zw_fuzz
