#pragma once
// Taking pile reactions over from a file into the reaction tables of load cases: from the stored
// results of a pile-foundation document's analysis model, or from the text exchange file. The
// tables are those of a design's cases in case order, one list per direction (0 bridge axis, 1 across
// it); a table's rows are the design's pile rows, each with one reaction per pile.

#include "common/pile/arrangement/pile_position.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CPileReactRoot;
class CSafetyPileInfo;
class PileRowLayout;
class TextLineReader;

using PileReactionCases = std::vector<CPileReactRoot*>;

// The frame of the import's messages: the file's path and title, then the text.
std::string ImportMessage(const std::string& path, const std::string& title, const std::string& text);
// "%sｹｰｽ数 : %d(元ﾃﾞｰﾀ) ≠ %d(入力ﾃﾞｰﾀ)" inside the frame's "次のﾃﾞｰﾀが一致しません".
void ShowCaseCountMismatch(const std::string& path, const std::string& title, int direction, std::size_t designCount,
                           std::size_t fileCount);
// "ﾃﾞｰﾀの取り込みに失敗しました" inside the frame.
void ShowImportFailure(const std::string& path, const std::string& title);

// The factor that turns forces and moments of the file's unit system (1 SI, 0 gravitational) into
// those of the design's: 1, the gravity, or its inverse.
double ReactionUnitFactor(std::int32_t fileUnits, std::int32_t designUnits, double gravity);

// Copies the model's reactions of a direction into the tables (one per case, the model's result of
// that case): level 2 from the rows of its level-2 results (R the axial force, H the negated
// horizontal force, M the pile-head moment, per pile), level 1 from the first pile-head results of
// the rows for the head condition analysed (hinged when only the hinged head is), R the vertical
// reaction, H the negated horizontal reaction, M the pile-head moment. With sameRow only the first
// reaction of each row is set; otherwise each pile-head result sets as many reactions as it stands
// for. Rows without piles are passed over. Every value is multiplied by `factor`. 0 when a result,
// a row or a reaction is missing (the tables then hold what was copied before), else 1.
int CopyModelReactions(int direction, const CSafetyPileInfo& model, const PileReactionCases& cases, bool level2,
                       bool sameRow, double factor);

// One pile row of the text file: position, pile count and inclination.
struct TextPileRow {
    double position = 0.0;
    std::int32_t pileCount = 0;
    double inclination = 0.0;
};

// What the text file holds before its reactions.
struct PileReactionTextHeader {
    std::string title;
    double diameter = 0.0;  // m
    std::array<std::vector<TextPileRow>, 2> rows;
    std::array<std::int32_t, 2> caseCounts{};
};

enum class TextHeaderStatus { Read, NotReactionFile, Damaged };

// Reads the first line ("FILE", "PILE", "1"), the title, the diameter, the row counts, the rows and
// the case counts. NotReactionFile for a wrong first line, Damaged for any other line missing or not
// holding its numbers (the title is then as far as read).
TextHeaderStatus ReadPileReactionTextHeader(TextLineReader& file, PileReactionTextHeader& header);

// Reads the reactions of a direction from the text file into the tables: for each case and each
// pile row of the layout, a line with the number m of reaction lines, then m lines of count, R, H
// and M; the counts must add up to the row's piles. Without sameRow each line sets as many of the
// row's next reactions as its count, with sameRow only the first line sets the first reaction. A
// missing line or counts that do not add up are shown in a message; a line without its numbers or a
// reaction that cannot be set ends without one. 0 on failure, else 1.
int ReadTextReactions(int direction, TextLineReader& file, const std::string& path, const std::string& title,
                      const PileRowLayout& layout, const PileReactionCases& cases, bool sameRow);
