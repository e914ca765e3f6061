#include "fuzz/targets/seeds.h"

#include "fuzz/targets/round_trip.h"
#include "pier/model/document/velquin_doc.h"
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
        if (b >= 0x20 && b < 0x7F && b != '"' && b != '\\') {
            entry += static_cast<char>(b);
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            entry += hex;
        }
    }
    return entry + "\"\n";
}

std::vector<std::uint8_t> ClassRecord(const platform::RuntimeClass& rc) {
    platform::Archive ar;
    const auto length = static_cast<std::uint16_t>(std::strlen(rc.name));
    ar << std::uint16_t{0xFFFF} << rc.StoredSchema() << length;
    ar.Write(rc.name, length);
    return ar.Bytes();
}

}  // namespace

std::vector<Seed> GeneratedSeeds(std::vector<std::string>* unsaved) {
    std::vector<Seed> seeds;
    {
        pier::CVelquinDoc document;
        platform::Archive ar;
        document.Serialize(ar);
        seeds.push_back(Seed{"pier_document", "seed-new-document", ar.Bytes()});
    }
    for (const platform::RuntimeClass* rc : platform::RuntimeClass::All()) {
        if (rc->create == nullptr) continue;
        const std::string file = std::string("seed-") + rc->name;
        try {
            Objects twice;
            twice.push_back(rc->create());
            twice.push_back(rc->create());
            const std::unique_ptr<platform::PersistentObject> record = rc->create();
            std::vector<std::uint8_t> named(rc->name, rc->name + std::strlen(rc->name) + 1);
            const std::vector<std::uint8_t> layout = SaveRecord(*record);
            named.insert(named.end(), layout.begin(), layout.end());
            seeds.push_back(Seed{"archive_object", file, SaveObjects(twice)});
            seeds.push_back(Seed{"record", file, std::move(named)});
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
