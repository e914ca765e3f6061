#pragma once
// The words in which the arbitrary-load lists and dialogs show a load (CAnyloadInfo): the short
// words of the list grids, the lines of the description in the assignment's load choice, and the
// descriptions of the six load forms. abutmentWords names the abutment's wall (竪壁) where the pier
// names its column (柱).

#include <string>

class CAnyloadInfo;

namespace load_dialogs {

// "鉛直集中", "水平集中", "ﾓｰﾒﾝﾄ集中", "水平分布", "鉛直分布-1", "鉛直分布-2".
const char* AnyloadFormWord(int form);
// "非連動", "連動".
const char* DirectionRuleWord(int rule);
// "載荷", "考慮時", "無視時".
const char* WaterRuleWord(int rule);
// "任意に載荷", "橋軸死荷重", "直角死荷重", "死荷重".
const char* LoadingStateWord(int state);
// "載荷する" (flag set) or "控除する".
const char* ColumnLoadingWord(int flag);

// The seven words of a load's row in the list grids after its number and name: form, direction
// rule and water rule ("-" both for the dead-load state), loading state, the column part (form 5
// only, else "-"), target.
struct AnyloadRowWords {
    const char* form;
    const char* direction;
    const char* water;
    const char* state;
    const char* columnPart;
    const char* target;
};
AnyloadRowWords RowWordsOf(const CAnyloadInfo& load, int abutmentWords);

// The six lines describing a load in the assignment's load choice (323), joined by "\r\n".
std::string AnyloadDescription(const CAnyloadInfo& load, int abutmentWords);
// The description of a load form in the form dialog (272), "\r\n" between its lines.
const char* AnyloadFormDescription(int form, int abutmentWords);

}  // namespace load_dialogs
