#pragma once
// The round trip of the object and document targets: what loaded is saved, the save is loaded and
// saved again, and the two saves must be the same bytes. A document that changes with every save,
// that no longer opens after one, or that cannot be saved at all, is a finding.

#include "fuzz/targets/fuzz_target.h"
#include "platform/core/persistent_object.h"

#include <functional>
#include <memory>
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
void CheckObjectsStable(const Objects& objects);
void CheckRecordStable(platform::PersistentObject& record);

}  // namespace zw_fuzz
