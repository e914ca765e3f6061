#include "pier/calc/seat/shoe_seat_init.h"

#include "pier/calc/seat/seat_edge_distances.h"
#include "pier/model/beam/pier_beam_info.h"
#include "pier/model/loads/beam_calc_case_info.h"
#include "pier/model/loads/shoe_load_info.h"
#include "pier/model/loads/shoe_load_position.h"
#include "pier/model/seat/pier_shoe_seat_info.h"
#include "platform/core/message_service.h"

#include <cstddef>

namespace pier::calc {

namespace seat_init {

std::size_t BearingCount(const CShoeLoadPositionArr* positions) { return positions != nullptr ? positions->GetCount() : 0; }

// The offset across the beam of bearing line j, as the cap-beam's superstructure input places it.
double LineOffset(const CPierBeamInfo& beam, int line) { return line == 0 ? beam.m_superload.m_dY1 : beam.m_superload.m_dY2; }

}  // namespace seat_init

int InitShoeSeatData(CPierShoeSeatInfo& seats, const ShoeSeatSources& sources) {
    using namespace seat_init;
    seats.UpdateLineRule(BearingCount(sources.positions[0]), BearingCount(sources.positions[1]));
    const int lineCount = seats.GetLineCount();
    if (seats.m_nPositionRule != 0) {
        for (int line = 0; line < CPierShoeSeatInfo::kLineCount; ++line) {
            if (line >= lineCount) {
                seats.SetSeatCount(line, 0);
                continue;
            }
            for (std::size_t k = 0; k < seats.GetSeatCount(line); ++k) {
                CalcSeatEdgeDistances(sources.pier, *seats.GetShoeSeat(line, static_cast<std::ptrdiff_t>(k)), 0);
            }
        }
        return 1;
    }

    // The bearing loads of the first vertical case give the dead-load reaction of each bearing when
    // neither α nor Rd is entered.
    const auto* firstCase = dynamic_cast<const CBeamCalcCaseInfo*>(sources.beam.GetCalcCase(0, 0));
    const bool takeReaction = seats.m_nAlphaRule == 0 && seats.m_nRdRule == 0;
    int line = 0;
    for (int bearingLine = 0; bearingLine < 2 && line < lineCount; ++bearingLine) {
        const CShoeLoadPositionArr* positions = sources.positions[static_cast<std::size_t>(bearingLine)];
        const std::size_t n = BearingCount(positions);
        if (n == 0) continue;
        if (seats.SetSeatCount(line, static_cast<std::ptrdiff_t>(n)) == 0 || seats.GetSeatCount(line) != n) {
            platform::ShowMessage(kShoeSeatInitFailed);
            return 0;
        }
        const double y = LineOffset(sources.beam, bearingLine);
        for (std::size_t k = 0; k < n; ++k) {
            CShoeSeatInfo& seat = *seats.GetShoeSeat(line, static_cast<std::ptrdiff_t>(k));
            CShoeLoadPosition position;
            positions->GetPosition(static_cast<std::ptrdiff_t>(k), position);
            seat.m_dX = position.m_dX;
            seat.m_dY = y;
            seat.m_bSideFlag = lineCount == 1 ? (y <= 0.0 ? 1 : 0) : (line == 0 ? 1 : 0);
            if (takeReaction) {
                seat.m_dRd = firstCase != nullptr
                                 ? firstCase->GetShoeLoadValue(bearingLine, static_cast<std::ptrdiff_t>(k), CShoeLoadInfo::kDeadLoad)
                                 : 0.0;
            }
            CalcSeatEdgeDistances(sources.pier, seat, 0);
        }
        ++line;
    }
    for (; line < CPierShoeSeatInfo::kLineCount; ++line) seats.SetSeatCount(line, 0);
    return 1;
}

}  // namespace pier::calc
