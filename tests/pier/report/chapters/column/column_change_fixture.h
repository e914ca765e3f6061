#pragma once
// A section change set by hand on a fixture's column (the fixtures' columns have the base section
// only): a copy of the base section, with its case results, standing `height` m above the column base,
// whose change record holds values that tell their row and face apart, so that a test can work out
// by hand what each cell of the write-up must read.
//
//   row r of face f:                  1 + r + f / 10      (row 10 of face 1: 11.1)
//   adopted ho, adopted hx:           height − 0.25, height + 0.25
//   stresses at the two positions w:  M = 100 + 10 f + w, N = 50, X = 30.5, σc 5.5, σs 120.25,
//                                     σca 8, σsa 180; face 0 fully compressed, the others partly
//   yield state at the anchorage (f): My = 1234.5 + f, N 500, X 45.25, φy 0.00123, εsy 0.00175
//   yield state of the section [d][k]: My = 2000 + 10 d + k, N 600, X 50.5, φy 0.0021, εsy 0.0018

#include "common/rc/check/rc_stress_answer.h"
#include "common/rc/level2/rc_segment_records.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/column/positions/column_change_info.h"
#include "pier/model/column/sections/column_moment_root.h"
#include "pier/model/tarvo_pcalc.h"

#include <array>
#include <cstddef>
#include <memory>

namespace report_test::column_changes {

inline double ChangeValue(int row, int face) { return 1.0 + row + face / 10.0; }

// Confined-concrete parameters of a check section for σck 24, σsy 345 N/mm², ρs 0.0026, α 0.2,
// β 0.4, Ec 25000 N/mm², worked by hand from the level-2 rules:
//   σcc = σck + 3.8 α ρs σsy = 24 + 0.6817 = 24.682;  εcc = 0.002 + 0.033 β ρs σsy / σck = 0.002493;
//   Edes = 11.2 σck² / (ρs σsy) = 7192.0;  n = Ec εcc / (Ec εcc − σcc) = 62.325 / 37.643 = 1.6557;
//   εcu: type I εcc, type II εcc + 0.2 σcc / Edes = 0.003179.
inline void SetConfinedConcrete(CRcSegmentStressData& data) {
    data.m_dTieArea = 198.6;
    data.m_dTieSpacing = 150.0;
    data.m_dTieLength = 2000.0;
    data.m_dAlpha = 0.2;
    data.m_dBeta = 0.4;
    data.m_dRhoS = 0.0026;
    data.m_dSigmaCc = 24.682;
    data.m_dEpsCc = 0.002493;
    data.m_dEdes = 7192.0;
    data.m_dCurveExponent = 1.6557;
    data.m_dEpsCu1 = 0.002493;
    data.m_dEpsCu2 = 0.003179;
}

// Change types per face (0 none, 1 定着, 2 圧接, 3 重ね継手). Returns the new section.
inline pier::CColumnMomentRoot& AddSectionChange(pier::CTarvoPCalc& model, double height,
                                                 std::array<int, 4> types) {
    pier::CPierColumnInfo& column = model.GetColumnInfo();
    std::unique_ptr<pier::CColumnMomentRoot> section = pier::CPierColumnInfo::CreateSection(1);
    section->CopyFrom(*column.GetSection(0, 1));
    section->m_nSectionKind = pier::ColumnSectionKind::kChangeSection;
    section->SetStartHeight(height);
    pier::CColumnChangeInfo& change = *section->GetChangeInfo();
    change.m_dValue0 = height - 0.25;
    change.m_dValue1 = height + 0.25;
    for (int f = 0; f < 4; ++f) {
        const auto face = static_cast<std::size_t>(f);
        change.m_nChangeType[face] = types[face];
        for (int r = 0; r < pier::CColumnChangeInfo::kRows; ++r)
            change.m_dValues[static_cast<std::size_t>(r)][face] = ChangeValue(r, f);
        for (int w = 0; w < 2; ++w) {
            auto& result = change.m_results[face][static_cast<std::size_t>(w)];
            result.SetMoment(100.0 + 10.0 * f + w);
            result.m_dAxialForce = 50.0;
            result.m_nStressState = f == 0 ? kStressFullCompression : kStressPartialCompression;
            result.m_dX = 30.5;
            result.m_dSigmaC = 5.5;
            result.m_dSigmaS = 120.25;
            result.m_dSigmaCa = 8.0;
            result.m_dSigmaSa = 180.0;
        }
        auto& answer = change.m_answers[face];
        answer.m_dM = 1234.5 + f;
        answer.m_dN = 500.0;
        answer.m_dX = 45.25;
        answer.m_dPhi = 0.00123;
        answer.m_dEpsS = 0.00175;
    }
    for (int d = 0; d < 2; ++d)
        for (int k = 0; k < 2; ++k) {
            auto& answer = section->m_answers[static_cast<std::size_t>(d)][static_cast<std::size_t>(k)];
            answer.m_dM = 2000.0 + 10.0 * d + k;
            answer.m_dN = 600.0;
            answer.m_dX = 50.5;
            answer.m_dPhi = 0.0021;
            answer.m_dEpsS = 0.0018;
        }
    for (CRcSegmentStressData& data : section->m_stressData) SetConfinedConcrete(data);
    pier::CColumnMomentRoot& added = *section;
    column.AddSection(std::move(section));
    return added;
}

// Two section changes: at 3 m the start side's bars are anchored, the end side's do not change and
// both perpendicular sides are lapped; at 5.5 m every face is pressure-welded.
inline void AddTwoSectionChanges(pier::CTarvoPCalc& model) {
    for (CRcSegmentStressData& data : model.GetColumnInfo().GetSection(0, 1)->m_stressData) SetConfinedConcrete(data);
    AddSectionChange(model, 3.0, {0, 1, 3, 3});
    AddSectionChange(model, 5.5, {2, 2, 2, 2});
}

}  // namespace report_test::column_changes
