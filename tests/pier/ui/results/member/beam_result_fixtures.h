#pragma once
// Stored results of the cap beam's checks, by hand in SI units, for its result pages: a shear check
// position with four level-1 results and two level-2 results, and the bending check position of a
// side treated as a corbel, with two level-2 bending results.

#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/positions/rc_moment_results.h"
#include "common/rc/section/rc_general_rectangle.h"
#include "pier/model/beam/beam_moment_root.h"
#include "pier/model/beam/beam_shear_positions.h"
#include "pier/model/beam/beam_ultimate_results.h"

#include <memory>
#include <string>
#include <vector>

namespace beam_fixtures {

inline std::vector<std::string> CaseNames() { return {"死荷重時", "活荷重時", "地震時"}; }
// The cap beam's two level-2 case names, by ground-motion type.
inline std::vector<std::string> Level2Names() { return {"タイプⅠ", "タイプⅡ"}; }

struct ShearCase {
    int caseIndex, inertia, checked, ok;
    double M, S, Sh, tauM, tauA1, Aw, Awn;
};

// Level-1 results of the position (b 2000, d 1850, Ce 1.000, Cpt 0.900, τa2 1.900 throughout):
//  (1) τm 0.203 ≤ τa1 0.350, OK;       (2) not checked;
//  (3) "←地": τm 0.400 > τa1, Awn 500 ≤ Aw 1013.4: covered (yellow), OK;
//  (4) τm 0.500 > τa1, Awn 1500 > Aw 1013.4: red, OUT.
// Checked count 3 (the shear check counts the results it computed).
inline std::unique_ptr<pier::CPierBeamShearPosition> ShearPosition(int stirrups) {
    auto position = std::make_unique<pier::CPierBeamShearPosition>();
    position->SetPositionInt(stirrups);
    const ShearCase cases[] = {
        {0, 0, 1, 1, 1500.0, 800.0, 750.0, 0.203, 0.35, 1013.4, 0.0},
        {1, 0, 0, 0, 300.0, 150.0, 0.0, 0.0, 0.0, 0.0, 0.0},
        {2, 1, 1, 1, -1800.0, 1200.0, 1100.0, 0.400, 0.35, 1013.4, 500.0},
        {1, 0, 1, 0, 2100.0, 1600.0, 1500.0, 0.500, 0.35, 1013.4, 1500.0},
    };
    for (const ShearCase& c : cases) {
        auto r = std::make_unique<CRcBeamShearResult>();
        r->SetCaseIndex(c.caseIndex);
        r->SetInertiaDirection(c.inertia);
        r->SetMoment(c.M);
        r->SetShear(c.S);
        r->SetCalculated(c.checked);
        r->m_nJudgement = c.ok;
        r->m_dSh = c.Sh;
        r->m_dB = 2000.0;
        r->m_dD = 1850.0;
        r->m_dTauM = c.tauM;
        r->m_dCe = 1.0;
        r->m_dCpt = 0.9;
        r->m_dTauA1 = c.tauA1;
        r->m_dTauA2 = 1.9;
        r->m_dAw = c.Aw;
        r->m_dAwn = c.Awn;
        position->AddResult(std::move(r));
    }
    position->SetCalculatedCount(3);

    // Level 2, type II first: Ps 2700 < Sh 2900 fails, Awn 1200 > Aw 1013.4; then type I passes.
    auto two = std::make_unique<pier::CPierBeamUltimetShearResult>();
    two->m_nMotionType = 1;
    two->m_dShear = 3000.0;
    two->m_dSh = 2900.0;
    two->m_dWidth = 2000.0;
    two->m_dDepth = 1850.0;
    two->m_dCe = 0.8;
    two->m_dCpt = 1.1;
    two->m_dSc = 1500.0;
    two->m_dSs = 1200.0;
    two->m_dPs = 2700.0;
    two->m_dAw = 1013.4;
    two->m_dAwReq = 1200.0;
    two->m_bPass = 0;
    position->AddLevel2Result(std::move(two));
    auto one = std::make_unique<pier::CPierBeamUltimetShearResult>();
    one->m_nMotionType = 0;
    one->m_dShear = 2000.0;
    one->m_dSh = 1900.0;
    one->m_dWidth = 2000.0;
    one->m_dDepth = 1850.0;
    one->m_dCe = 0.8;
    one->m_dCpt = 1.1;
    one->m_dSc = 1500.0;
    one->m_dSs = 1200.0;
    one->m_dPs = 2700.0;
    one->m_dAw = 1013.4;
    one->m_dAwReq = 300.0;
    one->m_bPass = 1;
    position->AddLevel2Result(std::move(one));
    return position;
}

// The corbel side: face 0 of its 2000 × 2000 section provides 5000 mm². Results (lever arm
// 0.85 × 1850 = 1572.5, σsa 180): (1) Asn 4000 (its own judgement says "not OK", which the corbel page
// does not read); (2) "→地" with buoyancy, Asn 5000 = As; (3) Asn 5000.1 > As; (4) not checked.
// Level 2, type II first: Md 5000 > Mu 4500 fails with no neutral axis (−1); type I: x 0,
// εc 0.0035, φu 0.001234.
inline std::unique_ptr<pier::CPierBeamMomentRoot> CorbelSide() {
    auto root = std::make_unique<pier::CPierBeamMomentRoot>();
    auto section = std::make_unique<CRcRectangle>(2000.0, 2000.0, 0.0, 0.0);
    section->SetFaceBarArea(0, 5000.0);
    root->GetBentBarArrangement()->SetSection(std::move(section));
    struct Case {
        int caseIndex, inertia, buoyancy, checked, ownJudgement;
        double M, Asn;
    };
    const Case cases[] = {{0, 0, 0, 1, 0, 2500.0, 4000.0},
                          {2, 2, 1, 1, 1, -3000.0, 5000.0},
                          {1, 0, 0, 1, 1, 3100.0, 5000.1},
                          {1, 0, 0, 0, 0, 10.0, 0.0}};
    for (const Case& c : cases) {
        auto r = std::make_unique<CRcBeamMomentResult>();
        r->SetCaseIndex(c.caseIndex);
        r->SetInertiaDirection(c.inertia);
        r->SetBuoyancy(c.buoyancy);
        r->SetMoment(c.M);
        r->SetCalculated(c.checked);
        r->m_nJudgement = c.ownJudgement;
        r->m_dValue1 = 0.85 * 1850.0;
        r->m_dSigmaSa = 180.0;
        r->m_needAs.m_dAsRequired = c.Asn;
        root->AddResult(std::move(r));
    }
    root->SetCalculatedCount(4);

    auto two = std::make_unique<pier::CPierBeamUltimetMomentResult>();
    two->m_nMotionType = 1;
    two->m_dMoment = 5000.0;
    two->m_dMu = 4500.0;
    two->m_dNeutralAxis = -1.0;
    two->m_dEpsCu = 0.0035;
    two->m_dPhiU = 0.002;
    two->m_bPass = 0;
    root->AddLevel2Result(std::move(two));
    auto one = std::make_unique<pier::CPierBeamUltimetMomentResult>();
    one->m_nMotionType = 0;
    one->m_dMoment = 3000.0;
    one->m_dMu = 6000.0;
    one->m_dNeutralAxis = 0.0;
    one->m_dEpsCu = 0.0035;
    one->m_dPhiU = 0.001234;
    one->m_bPass = 1;
    root->AddLevel2Result(std::move(one));
    return root;
}

}  // namespace beam_fixtures
