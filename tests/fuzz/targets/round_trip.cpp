#include "fuzz/targets/round_trip.h"

#include "fuzz/targets/fuzz_target.h"

#include "platform/core/archive.h"

#include <algorithm>
#include <array>

namespace zw_fuzz {

namespace {

constexpr std::array<std::string_view, 1> kReadOnlyClasses{"CZWPileCalc"};

bool IsReadOnly(const platform::PersistentObject* object) {
    return object != nullptr && std::find(kReadOnlyClasses.begin(), kReadOnlyClasses.end(),
                                          std::string_view(object->GetRuntimeClass().name)) != kReadOnlyClasses.end();
}

std::string ClassNames(const Objects& objects) {
    std::string names;
    for (const auto& object : objects) {
        if (!names.empty()) names += ", ";
        names += object ? object->GetRuntimeClass().name : "null";
    }
    return names;
}

// Where two saves part, for the finding's text.
std::string FirstDifference(const Bytes& first, const Bytes& second) {
    const auto [a, b] = std::mismatch(first.begin(), first.end(), second.begin(), second.end());
    return "the second save (" + std::to_string(second.size()) + " bytes) differs from the first (" +
           std::to_string(first.size()) + " bytes) at byte " + std::to_string(a - first.begin());
}

// A save that throws loses the user's work: the archive's refusal is a finding here too.
Bytes SaveOrFinding(const Save& save, const std::string& what) {
    try {
        return save();
    } catch (const platform::ArchiveException& e) {
        throw Finding(what + " cannot be saved: " + e.what());
    }
}

}  // namespace

Bytes SaveObjects(const Objects& objects) {
    platform::Archive ar;
    for (const auto& object : objects) ar.WriteObject(object.get());
    return ar.Bytes();
}

Bytes SaveRecord(platform::PersistentObject& record) {
    platform::Archive ar;
    record.Serialize(ar);
    return ar.Bytes();
}

void CheckStable(const std::string& what, const Save& saveLoaded, const std::function<Save(platform::Archive&)>& reload) {
    const Bytes first = SaveOrFinding(saveLoaded, what);
    Save saveReloaded;
    try {
        platform::Archive ar(first);
        saveReloaded = reload(ar);
        if (ar.Remaining() != 0)
            throw Finding(what + ": the save reads back with " + std::to_string(ar.Remaining()) + " bytes left");
    } catch (const platform::ArchiveException& e) {
        throw Finding(what + ": the save does not read back: " + e.what());
    }
    const Bytes second = SaveOrFinding(saveReloaded, what);
    if (first != second) throw Finding(what + ": " + FirstDifference(first, second));
}

std::span<const std::string_view> ReadOnlyClasses() { return kReadOnlyClasses; }

void CheckObjectsStable(const Objects& objects) {
    if (std::any_of(objects.begin(), objects.end(), [](const auto& object) { return IsReadOnly(object.get()); })) return;
    // A model root read in an older layout saves in the current one, which reads back only as a
    // current document: such a root is checked as a stored document is (its converted save read as a
    // current one, and stable from there on), and the set is not compared as it was read.
    bool converted = false;
    for (const auto& object : objects) {
        if (object == nullptr || !RecordWasConverted(*object)) continue;
        CheckRecordStable(*object);
        converted = true;
    }
    if (converted) return;
    CheckStable(ClassNames(objects), [&] { return SaveObjects(objects); }, [&](platform::Archive& ar) -> Save {
        auto reloaded = std::make_shared<Objects>();
        for (std::size_t i = 0; i < objects.size(); ++i) reloaded->push_back(ar.ReadObject());
        return [reloaded] { return SaveObjects(*reloaded); };
    });
}

void CheckRecordStable(platform::PersistentObject& record) {
    if (IsReadOnly(&record)) return;
    const platform::RuntimeClass& rc = record.GetRuntimeClass();
    if (RecordWasConverted(record)) {
        // The converted document as saved, read back as a current one: from there on it must keep.
        const Bytes converted = SaveOrFinding([&] { return SaveRecord(record); }, rc.name);
        std::unique_ptr<platform::PersistentObject> current = rc.create();
        PrepareRecordReload(*current);
        try {
            platform::Archive ar(converted);
            current->Serialize(ar);
        } catch (const platform::ArchiveException& e) {
            throw Finding(std::string(rc.name) + ": the converted save does not read back: " + e.what());
        }
        if (!RecordWasConverted(*current)) return CheckRecordStable(*current);
        throw Finding(std::string(rc.name) + ": a current save reads as an older layout");
    }
    CheckStable(rc.name, [&] { return SaveRecord(record); }, [&](platform::Archive& ar) -> Save {
        std::shared_ptr<platform::PersistentObject> reloaded = rc.create();
        PrepareRecordReload(*reloaded);
        reloaded->Serialize(ar);
        return [reloaded] { return SaveRecord(*reloaded); };
    });
}

}  // namespace zw_fuzz
