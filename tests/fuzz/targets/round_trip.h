#pragma once
// The round trip of the object and document targets: what loaded is saved, the save is loaded and
// saved again, and the two saves must be the same bytes. A document that changes with every save,
// that no longer opens after one, or that cannot be saved at all, is a finding.

#include "fuzz/targets/fuzz_target.h"
#include "platform/core/persistent_object.h"

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <string>
#include <vector>

namespace platform {
class Archive;
}

namespace zw_fuzz {

using Objects = std::vector<std::unique_ptr<platform::PersistentObject>>;
using Bytes = std::vector<std::uint8_t>;
using Save = std::function<Bytes()>;

// The objects written one after the other with one archive (null entries as the null tag).
Bytes SaveObjects(const Objects& objects);
// The record's own layout, without its class record.
Bytes SaveRecord(platform::PersistentObject& record);

// The round trip of what `saveLoaded` saves: `reload` reads the save from the archive into
// something new and hands back how to save that; the save must be read to its last byte and the
// second save must equal the first. `what` names the loaded things in the finding.
void CheckStable(const std::string& what, const Save& saveLoaded, const std::function<Save(platform::Archive&)>& reload);

// The objects, read back as many objects; the record, read back into a new record of its class.
// Objects of a class that the programs only read are not saved again (see ReadOnlyClasses).
void CheckObjectsStable(const Objects& objects);
void CheckRecordStable(platform::PersistentObject& record);

// Classes that the programs read from another program's files and never write: their reading is
// fuzzed like any other, but what their save would hold is no file of these programs. (The pile-
// foundation document gives its model that program's settings after reading it, so its save does
// not hold still.)
std::span<const std::string_view> ReadOnlyClasses();

}  // namespace zw_fuzz
