#pragma once
// The round trip of the object targets: what loaded is saved, the save is loaded and saved again,
// and the two saves must be the same bytes. A document that changes with every save, or that no
// longer opens after one, is a finding.

#include "platform/core/persistent_object.h"
#include "fuzz/targets/fuzz_target.h"

#include <memory>
#include <vector>

namespace zw_fuzz {

using Objects = std::vector<std::unique_ptr<platform::PersistentObject>>;

// The objects written one after the other with one archive (null entries as the null tag).
std::vector<std::uint8_t> SaveObjects(const Objects& objects);
// The record's own layout, without its class record.
std::vector<std::uint8_t> SaveRecord(platform::PersistentObject& record);

// Saves the objects, reads the save back (as many objects, every byte used) and saves them again.
void CheckObjectsStable(const Objects& objects);
// Saves the record, reads the save into a new record of its class (every byte used) and saves again.
void CheckRecordStable(platform::PersistentObject& record);

}  // namespace zw_fuzz
