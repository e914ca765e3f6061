// The targets of the abutment program's process: every record it registers, by its class record
// and by its own layout (the program-independent readers are fuzzed in the pier's process).

#include "fuzz/targets/fuzz_target.h"

#include "abutment/model/root/tarvo_acalc.h"

#include <array>

namespace zw_fuzz {

namespace {

// Still to come with its reader: abutment_document, the whole abutment document, as pier_document.
constexpr std::array kTargets{
    Target{"abutment_object", FuzzArchiveObjects},
    Target{"abutment_record", FuzzRecord},
};

// The version of the documents the program writes (4.06).
constexpr std::int32_t kCurrentLayoutVersion = 406;

constexpr std::array<const char*, 3> kSourceFolders{"platform", "common", "abutment"};

}  // namespace

std::span<const Target> Targets() { return kTargets; }

std::span<const char* const> ProgramSourceFolders() { return kSourceFolders; }

// The model root reads the layout of the version its document sets (the oldest without one) and
// saves the current one: its save is read back as a current document reads it.
void PrepareRecordReload(platform::PersistentObject& record) {
    if (auto* model = dynamic_cast<abutment::CTarvoACalc*>(&record)) model->SetFileVersion(kCurrentLayoutVersion);
}

// A model root read without its document's version took the oldest layout and converted it.
bool RecordWasConverted(const platform::PersistentObject& record) {
    const auto* model = dynamic_cast<const abutment::CTarvoACalc*>(&record);
    return model != nullptr && model->GetFileVersion() < kCurrentLayoutVersion;
}

}  // namespace zw_fuzz
