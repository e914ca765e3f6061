#include "fuzz/targets/round_trip.h"

#include "platform/core/archive.h"

#include <algorithm>
#include <string>

namespace zw_fuzz {

namespace {

std::string ClassNames(const Objects& objects) {
    std::string names;
    for (const auto& object : objects) {
        if (!names.empty()) names += ", ";
        names += object ? object->GetRuntimeClass().name : "null";
    }
    return names;
}

// Where two saves part, for the finding's text.
std::string FirstDifference(const std::vector<std::uint8_t>& first, const std::vector<std::uint8_t>& second) {
    const auto [a, b] = std::mismatch(first.begin(), first.end(), second.begin(), second.end());
    return "the second save (" + std::to_string(second.size()) + " bytes) differs from the first (" +
           std::to_string(first.size()) + " bytes) at byte " + std::to_string(a - first.begin());
}

// A save that throws loses the user's work: the archive's refusal is a finding here too.
template <class Save>
std::vector<std::uint8_t> SaveOrFinding(Save save, const std::string& what) {
    try {
        return save();
    } catch (const platform::ArchiveException& e) {
        throw Finding(what + " cannot be saved: " + e.what());
    }
}

}  // namespace

std::vector<std::uint8_t> SaveObjects(const Objects& objects) {
    platform::Archive ar;
    for (const auto& object : objects) ar.WriteObject(object.get());
    return ar.Bytes();
}

std::vector<std::uint8_t> SaveRecord(platform::PersistentObject& record) {
    platform::Archive ar;
    record.Serialize(ar);
    return ar.Bytes();
}

void CheckObjectsStable(const Objects& objects) {
    const std::string names = ClassNames(objects);
    const std::vector<std::uint8_t> first = SaveOrFinding([&] { return SaveObjects(objects); }, names);
    Objects reloaded;
    try {
        platform::Archive ar(first);
        for (std::size_t i = 0; i < objects.size(); ++i) reloaded.push_back(ar.ReadObject());
        if (ar.Remaining() != 0)
            throw Finding(names + ": the save reads back with " + std::to_string(ar.Remaining()) + " bytes left");
    } catch (const platform::ArchiveException& e) {
        throw Finding(names + ": the save does not read back: " + e.what());
    }
    const std::vector<std::uint8_t> second = SaveOrFinding([&] { return SaveObjects(reloaded); }, names);
    if (first != second) throw Finding(names + ": " + FirstDifference(first, second));
}

void CheckRecordStable(platform::PersistentObject& record) {
    const platform::RuntimeClass& rc = record.GetRuntimeClass();
    const std::string name = rc.name;
    const std::vector<std::uint8_t> first = SaveOrFinding([&] { return SaveRecord(record); }, name);
    const std::unique_ptr<platform::PersistentObject> reloaded = rc.create();
    try {
        platform::Archive ar(first);
        reloaded->Serialize(ar);
        if (ar.Remaining() != 0)
            throw Finding(name + ": the saved record reads back with " + std::to_string(ar.Remaining()) + " bytes left");
    } catch (const platform::ArchiveException& e) {
        throw Finding(name + ": the saved record does not read back: " + e.what());
    }
    const std::vector<std::uint8_t> second = SaveOrFinding([&] { return SaveRecord(*reloaded); }, name);
    if (first != second) throw Finding(name + ": " + FirstDifference(first, second));
}

}  // namespace zw_fuzz
