#pragma once
// Stored results of member checks, written by hand in SI units, for the result pages: a cap-beam
// check position (three cases, one failing, one not checked), a column base section (five cases:
// full compression, σs' at and just past its allowable, an unchecked one) and a column section
// change whose results keep the anchorage-position part. The numbers are chosen so that every
// shown text can be worked out by hand.

#include "common/rc/positions/rc_moment_results.h"
#include "common/rc/positions/rc_result_root.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace result_fixtures {

inline void SetCase(CRcResultBase& r, int caseIndex, int inertia, int buoyancy, double M, double N, int checked) {
    r.SetCaseIndex(caseIndex);
    r.SetInertiaDirection(inertia);
    r.SetBuoyancy(buoyancy);
    r.SetMoment(M);
    r.m_dAxialForce = N;
    r.SetCalculated(checked);
}

inline void SetStresses(CRcStressAnswerInfo& r, int state, double x, double sc, double ss, double ssc, double sca,
                        double ssa, double ssac) {
    r.m_nStressState = state;
    r.m_dX = x;
    r.m_dSigmaC = sc;
    r.m_dSigmaS = ss;
    r.m_dSigmaSC = ssc;
    r.m_dSigmaCa = sca;
    r.m_dSigmaSa = ssa;
    r.m_dSigmaSaC = ssac;
}

// A section 1000 wide and 2000 high: Ac = 2.0e6 mm², Zc = b·h²/6 = 6.6667e8 mm³.
inline void SetSection(CRcStressAnswerInfo& r) {
    r.m_dAc = 2.0e6;
    r.m_dZc = 1000.0 * 2000.0 * 2000.0 / 6.0;
}

// Case names of the bridge-axis direction.
inline std::vector<std::string> BeamCaseNames() { return {"死荷重時", "活荷重時", "地震時"}; }

// The cap beam's support section, beam member:
//  (1) case 0 "死荷重時": M 1234.56, x 245.67, σc 5.432 ≤ 8, σs 123.456 ≤ 180, σs' −45.6; minimum
//      rebar satisfied: Ast 4000, Asn 3456, Nd 0 and 0, σbt 1.909, Mc 600, Mu 2345.6, As5 1000;
//  (2) case 2 "地震時" "←地" with buoyancy: M −2000, σs 200.5 > 180 fails; minimum rebar not satisfied;
//  (3) case 1 "活荷重時", not checked, M 12.3.
inline std::unique_ptr<CRcResultRootBase> BeamPosition() {
    auto root = std::make_unique<CRcResultRootBase>();
    {
        auto r = std::make_unique<CRcBeamMomentResult>();
        SetCase(*r, 0, 0, 0, 1234.56, 0.0, 1);
        SetStresses(*r, kStressPartialCompression, 245.67, 5.432, 123.456, -45.6, 8.0, 180.0, 180.0);
        SetSection(*r);
        CRcNeedAs& n = r->m_needAs;
        n.m_dAsTension = 4000.0;
        n.m_dAsRequired = 3456.0;
        n.m_dSigmaCaN = 1.909;
        n.m_dMc = 600.0;
        n.m_dMu = 2345.6;
        n.m_dAsMinLast = 1000.0;
        n.m_dAsMin = 2468.0;
        n.m_nSatisfied = 1;
        root->AddResult(std::move(r));
    }
    {
        auto r = std::make_unique<CRcBeamMomentResult>();
        SetCase(*r, 2, 1, 1, -2000.0, 0.0, 1);
        SetStresses(*r, kStressPartialCompression, 300.0, 7.5, 200.5, -60.0, 12.0, 180.0, 180.0);
        SetSection(*r);
        CRcNeedAs& n = r->m_needAs;
        n.m_dAsTension = 4000.0;
        n.m_dAsRequired = 5000.0;
        n.m_dValue12 = 150.0;
        n.m_dValue16 = 250.0;
        n.m_dSigmaCaN = 1.909;
        n.m_dMc = 600.0;
        n.m_dMu = 2345.6;
        n.m_dAsMinLast = 1000.0;
        n.m_nSatisfied = 0;
        root->AddResult(std::move(r));
    }
    {
        auto r = std::make_unique<CRcBeamMomentResult>();
        SetCase(*r, 1, 0, 0, 12.3, 0.0, 0);
        root->AddResult(std::move(r));
    }
    return root;
}

inline std::vector<std::string> ColumnCaseNames() { return {"ケース1", "ケース2", "ケース3", "ケース4", "ケース5"}; }

// Both records of a column result: [0] the beam-member check, [1] the column-member check.
inline void SetColumnRecords(CRcColumnMomentResult& r, int satisfied) {
    CRcNeedAs& beam = r.m_needAs[0];
    beam.m_dAsTension = 3000.0;
    beam.m_dAsRequired = 1500.0;
    beam.m_dAsMin = 1111.0;
    beam.m_nSatisfied = 1;
    CRcNeedAs& column = r.m_needAs[1];
    column.m_dAsProvided = 9000.0;
    column.m_dValue15 = 4000.0;  // N for A'1
    column.m_dValue16 = 3000.0;  // N for A'2
    column.m_dAsMin1 = 12.0;     // A'1 = 1500
    column.m_dAsMin2 = 10.0;     // A'2 = 1250
    column.m_dAsMin = 12.0;
    column.m_dAsMinLast = 1000.0;
    column.m_dSigmaCa = 8.5;
    column.m_dSigmaSa = 180.0;   // the bars' tensile allowable, which the column minimum does not take
    column.m_dSigmaSaC = 200.0;  // σsa', the compressive one A' = Nd/(0.008·σsa' + σca) takes
    column.m_nSatisfied = satisfied;
}

// The column's base section, five cases with N:
//  (1) partial compression, all within;  (2) "←地", full compression (σc 6.5 ≤ 10);
//  (3) σs' = −σsa' exactly: within;       (4) "→地" with buoyancy, σs' 0.001 past −σsa': fails;
//  (5) not checked.
inline std::unique_ptr<CRcResultRootBase> ColumnBase() {
    auto root = std::make_unique<CRcResultRootBase>();
    struct Case {
        int inertia, buoyancy, state, checked;
        double M, N, x, sc, ss, ssc;
    };
    const Case cases[] = {
        {0, 0, kStressPartialCompression, 1, 3456.7, 5678.9, 812.34, 4.567, 98.765, -43.21},
        {1, 0, kStressFullCompression, 1, 1000.0, 20000.0, 0.0, 6.5, -30.0, -90.0},
        {0, 0, kStressPartialCompression, 1, 2000.0, 8000.0, 700.0, 5.0, 150.0, -200.0},
        {2, 1, kStressPartialCompression, 1, -2500.0, 7000.0, 650.0, 5.5, 160.0, -200.001},
        {0, 0, kStressPartialCompression, 0, 50.0, 6000.0, 0.0, 0.0, 0.0, 0.0},
    };
    int k = 0;
    for (const Case& c : cases) {
        auto r = std::make_unique<CRcColumnMomentResult>();
        SetCase(*r, k++, c.inertia, c.buoyancy, c.M, c.N, c.checked);
        SetStresses(*r, c.state, c.x, c.sc, c.ss, c.ssc, 10.0, 180.0, 200.0);
        SetSection(*r);
        SetColumnRecords(*r, k == 4 ? 0 : 1);
        root->AddResult(std::move(r));
    }
    return root;
}

// A section change of the column, two cases: the results at the section-change position, and in each
// the anchorage-position part with stresses of its own (σs 111.111 and 222.222).
inline std::unique_ptr<CRcResultRootBase> ColumnSectionChange() {
    auto root = std::make_unique<CRcResultRootBase>();
    for (int k = 0; k < 2; ++k) {
        auto r = std::make_unique<CRcColumnMomentChangeResult>();
        SetCase(*r, k, 0, 0, 800.0 + k, 3000.0, 1);
        SetStresses(*r, kStressPartialCompression, 500.0, 3.0, 90.0 + k, -20.0, 10.0, 180.0, 200.0);
        SetColumnRecords(*r, 1);
        CRcColumnMomentResult0& part = r->m_changeResult;
        SetCase(part, k, 0, 0, 700.0 + k, 3000.0, 1);
        SetStresses(part, kStressPartialCompression, 400.0, 2.5, 111.111 * (k + 1), -10.0, 10.0, 180.0, 200.0);
        root->AddResult(std::move(r));
    }
    return root;
}

}  // namespace result_fixtures
