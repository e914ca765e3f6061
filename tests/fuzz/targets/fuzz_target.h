#pragma once
// The readers under fuzzing: each target takes one input as a file of its kind would hold it, hands
// it to the program's own reader and checks what the reader must hold whatever the bytes are. A
// refusal in the reader's own way (the archive's exception, a table's message) is a good answer; a
// crash, a hang, a huge allocation, another exception or a broken property is a finding.
//
// Each target runs under libFuzzer (tests/fuzz/libfuzzer, tools/fuzz.sh) and replays its corpus
// (tests/fuzz/corpus/<name>/) in the plain test suite.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class PersistentObject;
class RecordingMessageService;
}

namespace zw_fuzz {

using Input = std::span<const std::uint8_t>;

// A property of the reader that the input broke.
class Finding : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Target {
    const char* name;  // also the corpus folder and the fuzzer's name (fuzz_<name>)
    void (*run)(Input input);
    // For a whole-file target: a file that its reader takes in whole (a new document), its first seed.
    std::vector<std::uint8_t> (*newDocument)() = nullptr;
};

// The two programs register records of the same names, so one process holds the records of one
// program: each fuzz executable and replay suite is built for one (targets/pier/, targets/abutment/).
// The targets of this program, in the order tools/fuzz.sh runs them.
std::span<const Target> Targets();
// The source folders whose persistent classes this program's registry holds.
std::span<const char* const> ProgramSourceFolders();
// Before a saved record is read back: a record whose layout the document's file version chooses (the
// model root reads the oldest layout unless its document says otherwise) is told the version of the
// layout its save wrote. Each program's targets define it.
void PrepareRecordReload(platform::PersistentObject& record);
// Whether the record was read from an older layout that it converts: its first save is then the
// document as converted, and the round trip is checked from there.
bool RecordWasConverted(const platform::PersistentObject& record);
// The target of that name, or null.
const Target* FindTarget(std::string_view name);

// Puts the process in the state the programs start in (messages recorded, not shown; the steel-bar
// table and the pile catalogue of the program folder loaded). Called once before the first input.
void PrepareProcess();
// Runs the target on one input from the program-wide state that PrepareProcess left (unit system,
// edition, no messages), and leaves that state behind whatever the input changed.
void RunTarget(const Target& target, Input input);
// The messages shown since the input began.
platform::RecordingMessageService& RecordedMessages();

// The targets, one per reader.
void FuzzPierDocument(Input input);
std::vector<std::uint8_t> NewPierDocument();
void FuzzPileDocument(Input input);
std::vector<std::uint8_t> NewPileDocument();
void FuzzPileReactionText(Input input);
std::vector<std::uint8_t> NewPileReactionText();
void FuzzArchiveObjects(Input input);
void FuzzRecord(Input input);
void FuzzSteelBarTable(Input input);
void FuzzPileTable(Input input);
void FuzzMetalTable(Input input);
void FuzzMachineSettings(Input input);
void FuzzFormatName(Input input);
void FuzzCp932(Input input);
void FuzzDibFile(Input input);
void FuzzMetafile(Input input);

}  // namespace zw_fuzz
