// Save of a filled pier document into memory, then load of those bytes into a document, as the
// program saves and opens a file (the file itself left out). The document is the stream tests'
// filled one, in SI units under the latest edition and on a direct foundation, with the results
// that make a stored document large: the stability results of the calculation tests' small pier
// (its load cases join the document's) and the level-2 results of the level-2 tests' column (eight
// results of 21 points).

#include "bench/pier/pier_bench_scope.h"
#include "bench/support/bench_table.h"
#include "pier/calc/column/level2/column_level2_check.h"
#include "pier/calc/column/level2/column_level2_fixture.h"
#include "platform/core/progress/calc_progress.h"
#include "pier/calc/stability/stability_fixture.h"
#include "pier/model/document/filled_document.h"
#include "platform/core/archive.h"

#include <vector>

namespace zw_bench {

namespace {

// 1 when the document is filled and its results computed.
int FillWithResults(pier::CVelquinDoc& doc) {
    pier_document_test::Fill(doc);
    pier::CTarvoPCalc& model = doc.GetModel();
    pier::CTarvoOptionInfo options;
    model.GetOptionInfo(options);
    options.m_nUnitSystem = 1;
    options.m_nCodeEdition = 4;
    options.m_dGravity = 9.80665;
    model.SetOptionInfo(options);
    model.SetFoundationType(0);
    pier_calc_test::PrepareStability(model);
    if (model.CalcStability() == 0 || model.CheckDirectFoundation() == 0) return 0;
    pier::CPierColumnInfo& column = model.GetColumnInfo();
    column_level2_test::GiveColumn(column);
    const pier::CTarvoStructPier pier = column_level2_test::Pier();
    column_level2_test::StubLoads loads;
    pier::calc::ColumnLevel2Check check{pier, column, loads};
    platform::CalcProgress progress;
    return pier::calc::RunColumnLevel2Check(check, progress, nullptr);
}

std::vector<std::uint8_t> Save(pier::CVelquinDoc& doc) {
    platform::Archive ar;
    doc.Serialize(ar);
    return ar.Bytes();
}

// 1 when the bytes load to their end.
int Load(pier::CVelquinDoc& doc, const std::vector<std::uint8_t>& bytes) {
    platform::Archive ar(bytes);
    doc.Serialize(ar);
    return ar.Remaining() == 0 ? 1 : 0;
}

void SaveLoadFilled(benchmark::State& state) {
    PierBenchScope scope;
    pier::CVelquinDoc doc;
    if (FillWithResults(doc) == 0) {
        state.SkipWithError("the results of the filled document could not be computed");
        return;
    }
    // The fixtures set some dimensions without the values derived from them, which a load derives:
    // the document is timed as it stands once opened, and reads back into the bytes it was saved as.
    pier::CVelquinDoc reopened;
    if (Load(reopened, Save(doc)) == 0 || Load(doc, Save(reopened)) == 0) {
        state.SkipWithError("the filled document does not load to its end");
        return;
    }
    const std::vector<std::uint8_t> saved = Save(doc);
    if (Load(reopened, saved) == 0 || Save(reopened) != saved || scope.MessageShown()) {
        state.SkipWithError("the filled document does not read back as it was saved");
        return;
    }
    for (auto _ : state) {
        const std::vector<std::uint8_t> bytes = Save(doc);
        if (Load(reopened, bytes) == 0) {
            state.SkipWithError("the filled document does not load to its end");
            return;
        }
    }
    state.counters["bytes"] = static_cast<double>(saved.size());
}

// Under 1 ms for save and load together.
[[maybe_unused]] const bool registered =
    (RegisterWithLimit("pier/document/save_load_filled", SaveLoadFilled, 1e-3), true);

}  // namespace

}  // namespace zw_bench
