/*
 * Fills the pile reaction tables of load cases from one of two sources: the results held in an
 * analysis model, or a text exchange file. Both paths walk case by case and row by row and write
 * through SetReaction, which keeps the other fields of a reaction. The text path first reads the
 * header and then goes on with the same reader, so the calls must follow the file's order. The
 * functions that fill tables return 0 at the first failure and leave in place what was already
 * written.
 */
#include "common/pile/import/pile_reaction_import.h"

#include "common/model/text/name_tables.h"
#include "common/model/text/table_file_reader.h"
#include "common/pile/arrangement/pile_row_layout.h"
#include "common/pile/import/text_line_reader.h"
#include "common/pile/model/safety_pile_info.h"
#include "common/pile/reactions/pile_react_info.h"
#include "common/pile/results/safety_pile_result.h"
#include "platform/core/message_service.h"

#include <optional>

std::string ImportMessage(const std::string& path, const std::string& title, const std::string& text) {
    return path + "\nﾌｧｲﾙ表題 :" + title + "\n\n" + text;
}

namespace {

void ShowImportMessage(const std::string& path, const std::string& title, const std::string& text) {
    platform::ShowMessage(ImportMessage(path, title, text), platform::MessageIcon::Warning, platform::MessageButtons::Ok);
}

std::string Mismatch(const std::string& detail) { return "次のﾃﾞｰﾀが一致しません\n" + detail; }

std::string Counts(long long designCount, long long fileCount) {
    return std::to_string(designCount) + "(元ﾃﾞｰﾀ) ≠ " + std::to_string(fileCount) + "(入力ﾃﾞｰﾀ)";
}

// Sets R, H and M of one reaction, keeping the rest of it.
int SetReaction(CPileReactRoot& table, int row, int index, double r, double h, double m) {
    CPileReactInfo reaction;
    // A 0 here means that the table has no such reaction. The callers rely on it to stop when a
    // row is given more reactions than it holds.
    if (table.GetReact(row, index, reaction) == 0) return 0;
    reaction.m_dR = r;
    reaction.m_dH = h;
    reaction.m_dM = m;
    return table.SetReact(row, index, reaction);
}

// Gives every pile of a row the same R, H and M, since a level-2 result keeps one record per row.
int CopyLevel2Case(int direction, const CSafetyPileInfo& model, int caseIndex, CPileReactRoot& table, double factor) {
    const CLV2PileResultInfo* result = model.GetLevel2Result(direction, caseIndex);
    if (result == nullptr) return 0;
    for (int row = 0; row < model.m_arrangement.GetRowCount(direction); ++row) {
        // Skipped before the result is looked up, so a row without piles needs no record.
        if (model.m_arrangement.GetPileCountInRow(direction, row) <= 0) continue;
        const CHePileColumnInfo* record = result->GetRow(row);
        if (record == nullptr) return 0;
        // The row's own pile count comes from the file; a count beyond the table's row ends at
        // its first missing reaction.
        for (std::int32_t pile = 0; pile < record->m_nPileCount; ++pile) {
            // The horizontal force changes sign between result and table; the axial force and the
            // moment keep theirs.
            if (SetReaction(table, row, pile, record->m_dAxialForce * factor, -record->m_dHorizontalForce * factor,
                            record->m_dHeadMoment * factor) == 0)
                return 0;
        }
    }
    return 1;
}

int CopyLevel1Case(int direction, const CSafetyPileInfo& model, int caseIndex, CPileReactRoot& table, bool sameRow,
                   double factor) {
    // The cast gives null both when the case has no result and when its result is of another type,
    // and either one ends the copy.
    const auto* result = dynamic_cast<const CSafetyPileResult*>(model.GetResult(direction, caseIndex));
    if (result == nullptr) return 0;
    // Index of the head condition within the result: 1 only when m_headConditions is 2, otherwise
    // 0.
    const int condition = model.m_headConditions == 2 ? 1 : 0;
    for (int row = 0; row < model.m_arrangement.GetRowCount(direction); ++row) {
        if (model.m_arrangement.GetPileCountInRow(direction, row) <= 0) continue;
        const std::size_t heads = result->GetRowResultCount(condition, row);
        if (heads == 0) return 0;
        // Runs on across the heads of one row: heads standing for 2 and 3 piles fill reactions 0
        // to 1 and then 2 to 4.
        int next = 0;
        // With sameRow one head and one pile are enough, so only reaction 0 of the row is written.
        for (std::size_t k = 0; k < (sameRow ? 1 : heads); ++k) {
            const CPileColumnResult* head = result->GetRowResult(condition, row, static_cast<std::ptrdiff_t>(k));
            const auto& v = head->m_dValues;
            const double r = v[CPileColumnResult::kVerticalReaction] * factor;
            const double h = -v[CPileColumnResult::kHorizontalReaction] * factor;
            const double m = v[CPileColumnResult::kHeadMoment] * factor;
            const std::int32_t piles = sameRow ? 1 : head->m_nPileCount;
            for (std::int32_t pile = 0; pile < piles; ++pile)
                if (SetReaction(table, row, next++, r, h, m) == 0) return 0;
        }
    }
    return 1;
}

std::vector<std::string_view> Fields(const std::string& line) { return SplitTableTokens(line, kPileDocumentTokenSeparators); }

// An empty line and a first field that is not an integer both give no value.
std::optional<std::int32_t> LeadingInteger(const std::string& line) {
    const auto fields = Fields(line);
    if (fields.empty()) return std::nullopt;
    return ParseTableInteger(fields[0]);
}

// Two integers of a line.
bool ReadTwoCounts(TextLineReader& file, std::array<std::int32_t, 2>& counts) {
    std::string line;
    if (!file.Next(line)) return false;
    const auto fields = Fields(line);
    // Fields after the second are ignored. A negative count is refused below, as it could not
    // serve as a loop limit.
    if (fields.size() < 2) return false;
    for (std::size_t i = 0; i < 2; ++i) {
        const auto value = ParseTableInteger(fields[i]);
        if (!value || *value < 0) return false;
        counts[i] = *value;
    }
    return true;
}

struct ReactionLine {
    std::int32_t count = 0;
    double r = 0.0, h = 0.0, m = 0.0;
};

// Takes the line whole or not at all: all four fields must parse and the count must not be
// negative. Further fields are ignored.
std::optional<ReactionLine> ParseReactionLine(const std::string& line) {
    const auto fields = Fields(line);
    if (fields.size() < 4) return std::nullopt;
    const auto count = ParseTableInteger(fields[0]);
    const auto r = ParseTableNumber(fields[1]);
    const auto h = ParseTableNumber(fields[2]);
    const auto m = ParseTableNumber(fields[3]);
    if (!count || *count < 0 || !r || !h || !m) return std::nullopt;
    return ReactionLine{*count, *r, *h, *m};
}

}  // namespace

void ShowCaseCountMismatch(const std::string& path, const std::string& title, int direction, std::size_t designCount,
                           std::size_t fileCount) {
    ShowImportMessage(path, title,
                      Mismatch(std::string(GetDirectionName(direction, 1)) + "ｹｰｽ数 : " +
                               Counts(static_cast<long long>(designCount), static_cast<long long>(fileCount))));
}

void ShowImportFailure(const std::string& path, const std::string& title) {
    ShowImportMessage(path, title, "ﾃﾞｰﾀの取り込みに失敗しました");
}

// One factor serves forces and moments alike, as only the force unit differs. With gravity 9.8,
// 100 from a gravitational file becomes 980 in an SI design, and 980 from an SI file becomes 100
// in a gravitational one. A unit value other than 1 counts as gravitational, and gravity must not
// be zero for the inverse.
double ReactionUnitFactor(std::int32_t fileUnits, std::int32_t designUnits, double gravity) {
    const bool fileSI = fileUnits == 1;
    const bool designSI = designUnits == 1;
    if (fileSI == designSI) return 1.0;
    return designSI ? gravity : 1.0 / gravity;
}

int CopyModelReactions(int direction, const CSafetyPileInfo& model, const PileReactionCases& cases, bool level2,
                       bool sameRow, double factor) {
    // The position in the list is also the case index in the model, so the caller must keep both
    // in the same order. An empty list succeeds without copying.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        if (cases[i] == nullptr) return 0;
        const int caseIndex = static_cast<int>(i);
        const int done = level2 ? CopyLevel2Case(direction, model, caseIndex, *cases[i], factor)
                                : CopyLevel1Case(direction, model, caseIndex, *cases[i], sameRow, factor);
        if (done == 0) return 0;
    }
    return 1;
}

TextHeaderStatus ReadPileReactionTextHeader(TextLineReader& file, PileReactionTextHeader& header) {
    std::string line;
    if (!file.Next(line)) return TextHeaderStatus::NotReactionFile;
    // The first line is split at blanks and tabs only, while the number lines use the document
    // separators. Words after the third are ignored.
    const auto words = SplitTableTokens(line, " \t");
    if (words.size() < 3 || words[0] != "FILE" || words[1] != "PILE" || words[2] != "1")
        return TextHeaderStatus::NotReactionFile;
    // The title is kept as a whole line, so separators inside it survive.
    if (!file.Next(header.title)) return TextHeaderStatus::Damaged;
    if (!file.Next(line)) return TextHeaderStatus::Damaged;
    const auto diameterFields = Fields(line);
    const auto diameter = diameterFields.empty() ? std::nullopt : ParseTableNumber(diameterFields[0]);
    if (!diameter) return TextHeaderStatus::Damaged;
    header.diameter = *diameter;
    std::array<std::int32_t, 2> rowCounts{};
    if (!ReadTwoCounts(file, rowCounts)) return TextHeaderStatus::Damaged;
    for (std::size_t axis = 0; axis < 2; ++axis) {
        // One line per row: the rows cannot outnumber the file's lines.
        header.rows[axis].clear();
        for (std::int32_t i = 0; i < rowCounts[axis]; ++i) {
            if (!file.Next(line)) return TextHeaderStatus::Damaged;
            const auto fields = Fields(line);
            if (fields.size() < 2) return TextHeaderStatus::Damaged;
            const auto position = ParseTableNumber(fields[0]);
            const auto count = ParseTableInteger(fields[1]);
            // The inclination may be left out and is then 0, but one that is present and does not
            // parse makes the file damaged.
            const auto inclination = fields.size() > 2 ? ParseTableNumber(fields[2]) : std::optional<double>(0.0);
            if (!position || !count || !inclination) return TextHeaderStatus::Damaged;
            header.rows[axis].push_back(TextPileRow{*position, *count, *inclination});
        }
    }
    if (!ReadTwoCounts(file, header.caseCounts)) return TextHeaderStatus::Damaged;
    return TextHeaderStatus::Read;
}

int ReadTextReactions(int direction, TextLineReader& file, const std::string& path, const std::string& title,
                      const PileRowLayout& layout, const PileReactionCases& cases, bool sameRow) {
    // The file's lines carry no case or row number, so position alone assigns them: the layout
    // must have the rows the file was written for. Unlike the model copy, a row without piles
    // still uses up its count line.
    const std::string directionName = GetDirectionName(direction, 1);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        if (cases[i] == nullptr) return 0;
        CPileReactRoot& table = *cases[i];
        for (int row = 0; row < layout.GetRowCount(direction); ++row) {
            const std::string where =
                directionName + " " + std::to_string(i + 1) + " ｹｰｽ " + std::to_string(row + 1) + " 列";
            auto missing = [&] {
                ShowImportMessage(path, title, "次のﾃﾞｰﾀが不足しています\n" + where);
                return 0;
            };
            const int piles = layout.GetPileCountInRow(direction, row);
            std::string line;
            if (!file.Next(line)) return missing();
            const auto lines = LeadingInteger(line);
            if (!lines) return 0;
            // Wider than the 32-bit counts, so that adding large ones does not overflow before the
            // comparison.
            long long total = 0;  // of counts read from the file
            int next = 0;
            for (std::int32_t k = 0; k < *lines; ++k) {
                if (!file.Next(line)) return missing();
                const auto reaction = ParseReactionLine(line);
                if (!reaction) return 0;
                total += reaction->count;
                // Checked before the line is applied, so no reaction beyond the row's piles is
                // set. With 5 piles and lines of 3 and 4, the first three reactions are set, then
                // the second line makes 7 and the import ends with 5 ≠ 7.
                if (total > piles) {
                    ShowImportMessage(path, title, Mismatch(where + " : " + Counts(piles, total)));
                    return 0;
                }
                // With sameRow the later lines set nothing, yet they are still read and counted,
                // which keeps the reader in step and the total checked.
                const std::int32_t applied = sameRow ? (k == 0 ? 1 : 0) : reaction->count;
                for (std::int32_t pile = 0; pile < applied; ++pile)
                    if (SetReaction(table, row, next++, reaction->r, reaction->h, reaction->m) == 0) return 0;
            }
            // Catches a row with too few piles, including a line number of 0 or below, which
            // leaves the total at 0.
            if (total != piles) {
                ShowImportMessage(path, title, Mismatch(where + " : " + Counts(piles, total)));
                return 0;
            }
        }
    }
    return 1;
}
