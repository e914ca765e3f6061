/*
 * Turns the class registry and the target table into fuzzer inputs, so a newly registered class
 * gets its seeds and dictionary entries without a change here. Seeds come from default objects
 * saved through the same functions as the round-trip checks. The dictionaries come from the class
 * descriptions alone and create no object. Classes without a create function are passed over
 * throughout.
 */
#include "fuzz/targets/seeds.h"

#include "fuzz/targets/round_trip.h"
#include "platform/core/archive.h"
#include "platform/core/persistent_object.h"

#include <cstdio>
#include <cstring>

namespace zw_fuzz {

namespace {

// A dictionary entry: the bytes as a quoted string with \xNN escapes.
std::string DictionaryEntry(const std::vector<std::uint8_t>& bytes) {
    std::string entry = "\"";
    for (const std::uint8_t b : bytes) {
        // The quote and the backslash are escaped too, since either would break the quoted string:
        // bytes 41 22 00 become "A\x22\x00".
        if (b >= 0x20 && b < 0x7F && b != '"' && b != '\\') {
            entry += static_cast<char>(b);
        } else {
            // Room for the backslash, the x, two digits and the terminating NUL; a byte never
            // needs more digits.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            entry += hex;
        }
    }
    return entry + "\"\n";
}

std::vector<std::uint8_t> ClassRecord(const platform::RuntimeClass& rc) {
    platform::Archive ar;
    // The length leaves out the NUL, and the name is written without one, unlike in the record
    // target's inputs.
    const auto length = static_cast<std::uint16_t>(std::strlen(rc.name));
    ar << std::uint16_t{0xFFFF} << rc.StoredSchema() << length;
    ar.Write(rc.name, length);
    return ar.Bytes();
}

}  // namespace

// For the pier's table this gives five names: its three targets with a newDocument function, then
// archive_object and record.
std::vector<std::string> GeneratedSeedTargets() {
    std::vector<std::string> names;
    for (const Target& target : Targets())
        if (target.newDocument != nullptr || target.run == FuzzArchiveObjects || target.run == FuzzRecord)
            names.emplace_back(target.name);
    return names;
}

std::vector<Seed> GeneratedSeeds(std::vector<std::string>* unsaved) {
    std::vector<Seed> seeds;
    const char* objectTarget = nullptr;
    const char* recordTarget = nullptr;
    for (const Target& target : Targets()) {
        if (target.newDocument != nullptr) seeds.push_back(Seed{target.name, "seed-new-document", target.newDocument()});
        // Matched by function, not by name; the pointer stays null where a program lacks the
        // target, and its seeds are then skipped.
        if (target.run == FuzzArchiveObjects) objectTarget = target.name;
        if (target.run == FuzzRecord) recordTarget = target.name;
    }
    for (const platform::RuntimeClass* rc : platform::RuntimeClass::All()) {
        if (rc->create == nullptr) continue;
        const std::string file = std::string("seed-") + rc->name;
        try {
            Objects twice;
            twice.push_back(rc->create());
            twice.push_back(rc->create());
            const std::unique_ptr<platform::PersistentObject> record = rc->create();
            // The + 1 copies the NUL, which FuzzRecord searches for to find where the layout
            // starts.
            std::vector<std::uint8_t> named(rc->name, rc->name + std::strlen(rc->name) + 1);
            // Saved before either seed is added, so a class whose save throws leaves no half pair
            // behind.
            const std::vector<std::uint8_t> layout = SaveRecord(*record);
            named.insert(named.end(), layout.begin(), layout.end());
            if (objectTarget != nullptr) seeds.push_back(Seed{objectTarget, file, SaveObjects(twice)});
            if (recordTarget != nullptr) seeds.push_back(Seed{recordTarget, file, std::move(named)});
        } catch (const platform::ArchiveException&) {
            if (unsaved) unsaved->push_back(rc->name);
        }
    }
    return seeds;
}

std::string ClassRecordDictionary() {
    std::string dictionary = "# Class records of every registered class, and the tags of the object stream.\n";
    for (const char* tag : {"\"\\x00\\x00\"", "\"\\xFF\\xFF\"", "\"\\x01\\x80\"", "\"\\x02\\x80\"", "\"\\xFF\\x7F\""})
        dictionary += std::string(tag) + "\n";
    for (const platform::RuntimeClass* rc : platform::RuntimeClass::All())
        if (rc->create != nullptr) dictionary += DictionaryEntry(ClassRecord(*rc));
    return dictionary;
}

std::string ClassNameDictionary() {
    std::string dictionary = "# Names of every registered class, as the record target's selector.\n";
    for (const platform::RuntimeClass* rc : platform::RuntimeClass::All())
        if (rc->create != nullptr)
            dictionary += DictionaryEntry(std::vector<std::uint8_t>(rc->name, rc->name + std::strlen(rc->name) + 1));
    return dictionary;
}

}  // namespace zw_fuzz
