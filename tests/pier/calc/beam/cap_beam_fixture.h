#pragma once
// The cap beam of the cap-beam calculation tests (SI units): a raised part 0.2 × 1.0 m on a main part
// 2.0 m wide and 1.0 m deep, the taper 1.0 m deep below it, level to L2/2 = 2 m and rising to the
// tips 5 m from the pier axis, its underside 1.6 m wide at full depth and 2.0 m at the tips. The
// support section lies 1.0 m from the axis. Bearings of line 0 at −4, −1, 1.5, 2 and 4.5 m, of
// line 1 at 3, 5 (the right tip) and 5.2 m (beyond it).

#include "common/model/forces/force_list.h"
#include "pier/calc/beam/cap_beam_model.h"
#include "pier/model/beam/pier_beam_info.h"
#include "pier/model/loads/beam_calc_case_info.h"
#include "pier/model/loads/shoe_load_info.h"
#include "pier/model/loads/shoe_load_position.h"
#include "pier/model/structure/tarvo_struct_pier.h"

#include <initializer_list>
#include <memory>

namespace cap_beam_test {

inline pier::CTarvoStructPier Pier() {
    pier::CTarvoStructPier p;
    p.m_nTopShape = 1;
    p.m_dHT = 0.2;
    p.m_dBT = 1.0;
    p.m_dH1 = 1.0;
    p.m_dH2 = 1.0;
    p.m_dB1 = 2.0;
    p.m_dB2 = 1.6;
    p.m_dB3 = 2.0;
    p.m_dL2 = 4.0;
    p.m_dL1L = p.m_dL1R = 5.0;
    p.m_dL1 = 10.0;
    return p;
}

inline pier::CShoeLoadPositionArr Bearings(std::initializer_list<double> xs) {
    pier::CShoeLoadPositionArr line;
    line.SetCount(static_cast<std::ptrdiff_t>(xs.size()));
    std::ptrdiff_t i = 0;
    for (double x : xs) {
        pier::CShoeLoadPosition p;
        p.m_dX = x;
        line.SetPosition(i++, p);
    }
    return line;
}

// A case of the list whose bearing k of line j carries (dead, live, horizontal) = (10, 1, 0.5)·(k + 1)
// on line 0 and (20, 2, −30)·(k + 1) on line 1.
inline std::unique_ptr<pier::CBeamCalcCaseInfo> Case(std::size_t count0, std::size_t count1) {
    auto c = std::make_unique<pier::CBeamCalcCaseInfo>();
    const double unit[2][3] = {{10.0, 1.0, 0.5}, {20.0, 2.0, -30.0}};
    const std::size_t counts[2] = {count0, count1};
    for (int line = 0; line < 2; ++line) {
        c->SetShoeLoadCount(line, static_cast<std::ptrdiff_t>(counts[line]));
        for (std::size_t k = 0; k < counts[line]; ++k)
            for (int kind = 0; kind < 3; ++kind)
                c->SetShoeLoadValue(line, static_cast<std::ptrdiff_t>(k), kind, unit[line][kind] * static_cast<double>(k + 1));
    }
    return c;
}

struct Fixture {
    pier::CTarvoStructPier pier = Pier();
    pier::CPierBeamInfo beam;
    pier::CShoeLoadPositionArr line0 = Bearings({-4.0, -1.0, 1.5, 2.0, 4.5});
    pier::CShoeLoadPositionArr line1 = Bearings({3.0, 5.0, 5.2});

    Fixture() {
        beam.m_dSupportOffset = 1.0;
        for (int kind = 0; kind < 2; ++kind) beam.AddCalcCase(Case(5, 3), kind);
        for (int side = 0; side < 2; ++side) beam.GetMomentRoot(side, 0)->m_dSpan = 4.0;
    }
    pier::calc::CapBeamModel Model() { return pier::calc::CapBeamModel{pier, beam, {&line0, &line1}, 24.5, 0.2}; }
};

}  // namespace cap_beam_test
