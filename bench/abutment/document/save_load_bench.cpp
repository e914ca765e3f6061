// Save of a saved fixture abutment (bench/abutment/saved_abutment_runs.h: input and every result of
// its foundation) into memory, then load of those bytes into a document as the program opens a file
// (its calculations after reading included), the file itself left out. Before timing, the bytes
// must read back into the same bytes.

#include "bench/abutment/saved_abutment_runs.h"
#include "bench/support/bench_table.h"
#include "platform/core/archive.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zw_bench {

namespace {

std::vector<std::uint8_t> Save(abutment::CTamsoloDoc& doc) {
    platform::Archive ar;
    doc.Serialize(ar);
    return ar.Bytes();
}

// True when the bytes load to their end.
bool Load(abutment::CTamsoloDoc& doc, const std::vector<std::uint8_t>& bytes) {
    platform::Archive ar(bytes);
    doc.Serialize(ar);
    return ar.Remaining() == 0;
}

void SaveLoad(benchmark::State& state, const SavedAbutment& abutment) {
    BenchScope scope;
    // Both opened as the program opens a file, so that a load runs the calculations after reading.
    abutment::CTamsoloDoc doc, reopened;
    if (!saved_abutments::Open(abutment.fixture, doc) || !saved_abutments::Open(abutment.fixture, reopened)) {
        state.SkipWithError("the saved abutment could not be opened");
        return;
    }
    const std::vector<std::uint8_t> saved = Save(doc);
    if (!Load(reopened, saved) || Save(reopened) != saved || scope.MessageShown()) {
        state.SkipWithError("the saved abutment does not read back as it was saved");
        return;
    }
    for (auto _ : state)
        if (!Load(reopened, Save(doc))) {
            state.SkipWithError("the saved abutment does not load to its end");
            return;
        }
    state.counters["bytes"] = static_cast<double>(saved.size());
}

// Under 1 ms for save and load together, as the pier's document.
[[maybe_unused]] const bool registered = [] {
    for (const SavedAbutment& abutment : kSavedAbutments)
        RegisterWithLimit(std::string("abutment/document/save_load_") + abutment.suffix,
                          [&abutment](benchmark::State& state) { SaveLoad(state, abutment); }, 1e-3);
    return true;
}();

}  // namespace

}  // namespace zw_bench
