// The import of pile reactions into a pier design: from a document of the pile-foundation program
// and from the text exchange file. Whatever the file holds, the import takes it over whole or not at
// all: the program-wide settings that reading the document changes for a while come back, a refused
// file leaves the cases and the pier's pile rows as they were and says why, and what was taken over
// saves and reads back the same.

#include "common/model/globals.h"
#include "common/pile/import/pile_document_writer.h"
#include "common/pile/model/model_fixtures.h"
#include "common/pile/reactions/pile_react_info.h"
#include "fuzz/targets/fuzz_target.h"
#include "fuzz/targets/round_trip.h"
#include "pier/model/tarvo_pcalc.h"
#include "platform/core/archive.h"
#include "platform/core/cp932.h"
#include "platform/core/message_service.h"
#include "support/pile_document_reading.h"

#include <array>
#include <filesystem>
#include <unistd.h>

namespace zw_fuzz {

namespace {

namespace fs = std::filesystem;

// The design the files are imported into: two pile rows of three piles across the bridge axis,
// three rows of two along it, piles of 1 m; two cases of the first direction and one of the second.
const std::vector<double> kRows0{-1.5, 1.5};
const std::vector<double> kRows1{-2.5, 0.0, 2.5};
constexpr std::array<std::size_t, 2> kCaseCounts{2, 1};

class Design {
public:
    Design() {
        pier::CTarvoPileArrangement& rows = calc.GetPileArrangement();
        rows.SetRowCount(0, static_cast<int>(kRows0.size()));
        rows.SetRowCount(1, static_cast<int>(kRows1.size()));
        rows.ResetLayout();
        for (std::size_t i = 0; i < kRows0.size(); ++i) rows.SetRowPosition(0, static_cast<int>(i), kRows0[i]);
        for (std::size_t i = 0; i < kRows1.size(); ++i) rows.SetRowPosition(1, static_cast<int>(i), kRows1[i]);
        rows.m_dDiameter = 1.0;
        for (std::size_t d = 0; d < 2; ++d) {
            tables[d].resize(kCaseCounts[d]);
            for (CPileReactRoot& table : tables[d]) table.MatchArrangement(&rows, static_cast<int>(d));
        }
    }
    PileReactionCases Cases(int direction) {
        PileReactionCases cases;
        for (CPileReactRoot& table : tables[static_cast<std::size_t>(direction)]) cases.push_back(&table);
        return cases;
    }
    // What an import may change: the reaction tables and the pile rows.
    Bytes Snapshot() {
        platform::Archive ar;
        for (auto& list : tables)
            for (CPileReactRoot& table : list) table.Serialize(ar);
        calc.GetPileArrangement().Serialize(ar);
        return ar.Bytes();
    }

    pier::CTarvoPCalc calc;
    std::array<std::vector<CPileReactRoot>, 2> tables;
};

struct Settings {
    std::int32_t unitSystem = g_UnitSystem;
    std::int32_t edition = g_CodeEdition;
    double gravity = g_Gravity;
    std::int32_t pileDocumentReading = PileDocumentReading;
    bool operator==(const Settings&) const = default;
};

// The file the import reads, one per process, removed when the process ends.
class ImportFile {
public:
    ImportFile() : path_(fs::temp_directory_path() / ("fuzz_pile_import_" + std::to_string(::getpid()))) {}
    ~ImportFile() {
        std::error_code ignored;
        fs::remove(path_, ignored);
    }
    const fs::path& Write(Input input) {
        pile_test::WriteFile(path_, Bytes(input.begin(), input.end()));
        return path_;
    }

private:
    fs::path path_;
};

// The import of the file by level (1 or 2) and head condition (a reaction per pile or per row).
void FuzzImport(int source, Input input) {
    static ImportFile file;
    const std::string path = file.Write(input).string();
    for (const int level2 : {0, 1}) {
        for (const int sameRow : {0, 1}) {
            // The design's own settings: a document in SI units of the current edition.
            g_UnitSystem = 1;
            g_CodeEdition = 3;
            g_Gravity = 9.81;
            Design design;  // a new model root may apply its own settings
            const Settings before;
            const Bytes unchanged = design.Snapshot();
            RecordedMessages().Clear();
            const int taken = design.calc.ImportPileReactions(source, path, level2, sameRow, design.Cases(0), design.Cases(1));
            if (const Settings after; !(after == before))
                throw Finding("the import left the program-wide settings changed: units " + std::to_string(after.unitSystem) +
                              ", edition " + std::to_string(after.edition) + ", gravity " + std::to_string(after.gravity) +
                              ", pile document flag " + std::to_string(after.pileDocumentReading));
            if (taken == 0) {
                if (design.Snapshot() != unchanged) throw Finding("a refused file changed the cases or the pile rows");
                if (RecordedMessages().Shown().empty()) throw Finding("a file was refused without a message");
                continue;
            }
            for (auto& list : design.tables)
                for (CPileReactRoot& table : list) CheckRecordStable(table);
            CheckRecordStable(design.calc.GetPileArrangement());
        }
    }
}

// The pile-foundation model whose layout is the design's, with results of both levels.
void MakeMatchingModel(CSafetyPileInfo& model) {
    pile_test::MakeGrid(model.m_arrangement, kRows0, kRows1, 1000.0);
    model.m_diameter = 1000.0;
    model.m_nLevel1Done = 1;
    model.m_level2Done = 1;
    for (int d = 0; d < 2; ++d) {
        for (std::size_t c = 0; c < kCaseCounts[static_cast<std::size_t>(d)]; ++c) {
            model.AddResult(d, pile_test::Level1Result(model.m_arrangement, d, [c](int row, int condition, int k) {
                return 100.0 * static_cast<double>(c) + 10.0 * row + condition + k;
            }));
            model.AddLevel2Result(d, pile_test::Level2Result(model.m_arrangement, d, [c](int row, int k) {
                return 100.0 * static_cast<double>(c) + 10.0 * row + k;
            }));
        }
    }
}

}  // namespace

void FuzzPileDocument(Input input) { FuzzImport(pier::CTarvoPCalc::kImportPileDocument, input); }

void FuzzPileReactionText(Input input) { FuzzImport(pier::CTarvoPCalc::kImportTextFile, input); }

std::vector<std::uint8_t> NewPileDocument() {
    CSafetyPileInfo model;
    MakeMatchingModel(model);
    const test_support::PileDocumentReadingScope writing;
    return pile_test::PileDocumentBytes(model);
}

std::vector<std::uint8_t> NewPileReactionText() {
    // Header (kind, title, diameter, row counts, rows of both directions, case counts), then per case
    // and row the number of lines and each line's pile count, R, H and M.
    std::string text = "FILE PILE 1\r\n橋脚P1\r\n1.0\r\n2, 3\r\n-1.5, 3\r\n1.5\t3\t10.0\r\n-2.5 2\r\n0 2\r\n2.5 2\r\n2 1\r\n";
    for (int c = 0; c < 2; ++c) text += "1\n3, 100, 2.5, -3.5\n2\n1 200 1 2\n2 201 1 2\n";
    for (int row = 0; row < 3; ++row) text += "1\n2, 300, 2.5, -3.5\n";
    const std::string bytes = platform::Utf8ToCp932(text);
    return {bytes.begin(), bytes.end()};
}

}  // namespace zw_fuzz
