#pragma once
// What the footing chapters of both programs' reports ask of one check position's list: the
// position by its index among the enabled ones, and where a run of printed result lines falls among
// the position's results.

#include <cstddef>

class CCheckPositionRoot;
class CRcPosition;

// With enabledOnly 0 the position at index; otherwise index counts the enabled positions only and
// is replaced by the position's list index. Null for a null list or when fewer exist.
CRcPosition* FindListedPosition(const CCheckPositionRoot* root, std::ptrdiff_t& index, int enabledOnly);

// Where lines firstRow to lastRow (numbered from 0 across all results of the position, result i
// holding its arbitrary-load entries as lines) fall: the result and its line for each end.
struct ResultLineSpan {
    std::ptrdiff_t firstResult = 0;
    std::ptrdiff_t firstRowInResult = 0;
    std::ptrdiff_t lastResult = 0;
    std::ptrdiff_t lastRowInResult = 0;
};
// The number of printed lines the run needs: its lines, plus a sum line for each result of more than
// one line whose last line is in the run. A run reaching beyond the last result covers the lines to
// the end, and its second pair names the last line there is. 0 when the position has no results
// or one of them is missing.
int LocateResultLines(const CRcPosition& position, std::ptrdiff_t firstRow, std::ptrdiff_t lastRow,
                      ResultLineSpan& span);
