#include "pier/calc/beam/bearing_lines.h"

#include "pier/model/beam/pier_beam_info.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::calc {

namespace {
constexpr int kLineCount = 2;
}

int GetShoeLineDirections(const CTarvoPCalc& model, int& first, int& second) {
    first = second = -1;
    int count = 0;
    for (int line = 0; line < kLineCount; ++line) {
        if (model.GetShoeLoadPositions(line).GetCount() == 0) continue;
        (count == 0 ? first : second) = line;
        ++count;
    }
    if (count == 1) second = first;
    return count;
}

void SyncBeamYieldPositions(CTarvoPCalc& model) {
    for (int line = 0; line < kLineCount; ++line)
        model.GetBeamInfo().m_yieldInfo.MatchBearings(line, model.GetShoeLoadPositions(line));
}

std::array<const CShoeLoadPositionArr*, 2> BearingLinesOf(const CTarvoPCalc& model) {
    std::array<const CShoeLoadPositionArr*, 2> lines{};
    for (int line = 0; line < kLineCount; ++line) {
        const CShoeLoadPositionArr& positions = model.GetShoeLoadPositions(line);
        if (positions.GetCount() > 0) lines[static_cast<std::size_t>(line)] = &positions;
    }
    return lines;
}

}  // namespace pier::calc
