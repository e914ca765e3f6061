// Pile reactions taken over from a document of the pile-foundation program or from the text
// exchange file. The import works on copies of the reaction tables and of the pile arrangement and
// hands them back only when the whole file was taken over, so that a file that fails half way
// leaves the cases as they were and is reported.

#include "common/model/globals.h"
#include "common/pile/import/pile_document_reader.h"
#include "common/pile/import/text_line_reader.h"
#include "common/pile/reactions/pile_react_info.h"
#include "pier/model/tarvo_pcalc.h"
#include "platform/core/document_file.h"
#include "platform/core/message_service.h"

#include <array>
#include <filesystem>

namespace pier {

namespace {

// Working copies of the reaction tables of both directions.
class ScratchTables {
public:
    ScratchTables(const PileReactionCases& cases0, const PileReactionCases& cases1) : m_originals{&cases0, &cases1} {
        for (std::size_t d = 0; d < 2; ++d) {
            m_copies[d].reserve(m_originals[d]->size());
            for (const CPileReactRoot* table : *m_originals[d]) m_copies[d].push_back(table != nullptr ? *table : CPileReactRoot());
            for (std::size_t i = 0; i < m_copies[d].size(); ++i)
                m_cases[d].push_back((*m_originals[d])[i] != nullptr ? &m_copies[d][i] : nullptr);
        }
    }
    const PileReactionCases& Cases(int direction) const { return m_cases[direction != 0 ? 1 : 0]; }
    // The copies into the tables handed in.
    void Commit() const {
        for (std::size_t d = 0; d < 2; ++d)
            for (std::size_t i = 0; i < m_copies[d].size(); ++i) (*m_originals[d])[i]->CopyFrom(m_copies[d][i]);
    }

private:
    std::array<const PileReactionCases*, 2> m_originals;
    std::array<std::vector<CPileReactRoot>, 2> m_copies;
    std::array<PileReactionCases, 2> m_cases;
};

void Show(const std::string& text) { platform::ShowMessage(text, platform::MessageIcon::Warning, platform::MessageButtons::Ok); }

// The layout a file brings, as this model's arrangement compares it: diameter (m) and rows.
CTarvoPileArrangement FileLayout(double diameter, const std::array<std::vector<CTarvoPilePosition>, 2>& rows) {
    CTarvoPileArrangement layout;
    layout.m_dDiameter = diameter;
    for (int axis = 0; axis < 2; ++axis) layout.SetRows(axis, rows[static_cast<std::size_t>(axis)]);
    return layout;
}

CTarvoPilePosition Row(double position, std::int32_t pileCount, double inclination) {
    CTarvoPilePosition row;
    row.m_dPosition = position;
    row.m_nPileCount = pileCount;
    row.m_dInclination = inclination;
    return row;
}

bool ChecksCaseCounts(const std::string& path, const std::string& title, const ScratchTables& tables,
                      const std::array<std::size_t, 2>& fileCounts) {
    for (int d = 0; d < 2; ++d) {
        const std::size_t listed = tables.Cases(d).size();
        if (listed == fileCounts[static_cast<std::size_t>(d)]) continue;
        ShowCaseCountMismatch(path, title, d, listed, fileCounts[static_cast<std::size_t>(d)]);
        return false;
    }
    return true;
}

// What both kinds of file are imported with: the tables to fill, the arrangement to match and the
// switches of the import.
struct ImportTarget {
    const CTarvoPCalc& model;
    const std::string& path;
    const ScratchTables& tables;
    CTarvoPileArrangement& matched;
    int level2;
    int sameRow;
};

// The text exchange file: its header and rows, then the reactions of both directions.
int ImportTextFile(const ImportTarget& target) {
    const std::string& path = target.path;
    std::vector<std::uint8_t> bytes;
    if (auto error = platform::ReadWholeFile(std::filesystem::path(path), bytes)) {
        Show(path + "\nﾌｧｲﾙを開けませんでした\n" + error->reason);
        return 0;
    }
    TextLineReader file(std::move(bytes));
    PileReactionTextHeader header;
    switch (ReadPileReactionTextHeader(file, header)) {
        case TextHeaderStatus::NotReactionFile: Show(path + "\n杭反力ﾃﾞｰﾀﾌｧｲﾙではありません"); return 0;
        case TextHeaderStatus::Damaged: ShowImportFailure(path, header.title); return 0;
        case TextHeaderStatus::Read: break;
    }
    std::array<std::vector<CTarvoPilePosition>, 2> rows;
    for (std::size_t axis = 0; axis < 2; ++axis)
        for (const TextPileRow& row : header.rows[axis]) rows[axis].push_back(Row(row.position, row.pileCount, row.inclination));
    if (target.matched.CheckImported(path, header.title, FileLayout(header.diameter, rows), 1) == 0) return 0;
    const std::array<std::size_t, 2> fileCounts{static_cast<std::size_t>(header.caseCounts[0]),
                                                static_cast<std::size_t>(header.caseCounts[1])};
    if (!ChecksCaseCounts(path, header.title, target.tables, fileCounts)) return 0;
    for (int d = 0; d < 2; ++d) {
        // The rows are read by the layout just matched, which is this model's.
        if (target.model.ReadTextReactions(d, file, path, header.title, target.tables.Cases(d), target.level2,
                                           target.sameRow) == 0) {
            ShowImportFailure(path, header.title);
            return 0;
        }
    }
    return 1;
}

// A document of the pile-foundation program: its arrangement, its level-1 or level-2 results and
// their reactions, converted from its unit system into this document's (designUnits, gravity).
int ImportPileDocument(const ImportTarget& target, std::int32_t designUnits, double gravity) {
    const std::string& path = target.path;
    const PileDocumentReadResult read = ReadPileDocument(std::filesystem::path(path));
    if (read.status != PileDocumentStatus::Read) return 0;
    const CSafetyPileInfo& model = read.document->m_model;
    const std::string& title = read.title;
    std::array<std::vector<CTarvoPilePosition>, 2> rows;
    for (int axis = 0; axis < 2; ++axis) {
        for (int i = 0; i < model.m_arrangement.GetRowCount(axis); ++i) {
            CPilePosition row;
            model.m_arrangement.GetRow(axis, i, row);
            rows[static_cast<std::size_t>(axis)].push_back(Row(row.m_dPosition, row.m_nPileCount, row.m_dInclination));
        }
    }
    if (target.matched.CheckImported(path, title, FileLayout(model.m_diameter * 0.001, rows), 1) == 0) return 0;
    const bool level2 = target.level2 != 0;
    if (level2 ? model.IsLevel2Done() == 0 : model.IsLevel1Done() == 0) {
        Show(ImportMessage(path, title, level2 ? "ﾚﾍﾞﾙ2地震時が未計算です" : "ﾚﾍﾞﾙ1地震時(震度法)が未計算です"));
        return 0;
    }
    const std::array<std::size_t, 2> fileCounts =
        level2 ? std::array<std::size_t, 2>{model.GetLevel2ResultCount(0), model.GetLevel2ResultCount(1)}
               : std::array<std::size_t, 2>{model.GetResultCount(0), model.GetResultCount(1)};
    if (!ChecksCaseCounts(path, title, target.tables, fileCounts)) return 0;
    const double factor = ReactionUnitFactor(read.document->m_options.m_nUnitSystem, designUnits, gravity);
    for (int d = 0; d < 2; ++d) {
        if (target.model.CopyImportedReactions(d, model, target.tables.Cases(d), target.level2, target.sameRow,
                                               factor) == 0) {
            ShowImportFailure(path, title);
            return 0;
        }
    }
    return 1;
}

}  // namespace

int CTarvoPCalc::ImportPileReactions(int source, const std::string& path, int level2, int sameRow,
                                     const PileReactionCases& cases0, const PileReactionCases& cases1) {
    const ScratchTables tables(cases0, cases1);
    CTarvoPileArrangement matched;
    matched.CopyFrom(m_pileArrangement);
    // This document's unit system and gravity, before the file's options replace them for a while.
    const std::int32_t designUnits = g_UnitSystem;
    const double gravity = g_Gravity;
    const ImportTarget target{*this, path, tables, matched, level2, sameRow};
    const int imported =
        source == kImportTextFile ? ImportTextFile(target) : ImportPileDocument(target, designUnits, gravity);
    if (imported == 0) return 0;
    tables.Commit();
    m_pileArrangement.CopyFrom(matched);
    return 1;
}

int CTarvoPCalc::CopyImportedReactions(int direction, const CSafetyPileInfo& model, const PileReactionCases& cases,
                                       int level2, int sameRow, double unitFactor) const {
    return CopyModelReactions(direction, model, cases, level2 != 0, sameRow != 0, unitFactor);
}

int CTarvoPCalc::ReadTextReactions(int direction, TextLineReader& file, const std::string& path, const std::string& title,
                                   const PileReactionCases& cases, int /*level2*/, int sameRow) const {
    return ::ReadTextReactions(direction, file, path, title, m_pileArrangement, cases, sameRow != 0);
}

}  // namespace pier
