#pragma once
// Starting inputs of the object and document targets, so that the fuzzer reaches deep into every
// record at once: a default object of every registered class, saved with its class record (twice,
// the second time by its class number) and without it, and a new document of the program; and the
// dictionaries of class records and class names.

#include <cstdint>
#include <string>
#include <vector>

namespace zw_fuzz {

struct Seed {
    std::string target;  // the corpus folder
    std::string name;    // the file name: "seed-" and the class name
    std::vector<std::uint8_t> bytes;
};

// The targets of this program whose seeds are generated: the object, record and document targets
// (their other seeds are files kept in the tree).
std::vector<std::string> GeneratedSeedTargets();

// Classes whose default object cannot be saved are left out and named in `unsaved`.
std::vector<Seed> GeneratedSeeds(std::vector<std::string>* unsaved = nullptr);

// libFuzzer dictionaries: for the object target every class record as it stands in a stream, for
// the record target every class name with the NUL that ends it.
std::string ClassRecordDictionary();
std::string ClassNameDictionary();

}  // namespace zw_fuzz
