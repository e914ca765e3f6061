#pragma once
// Stability results and load cases made in code for the tests of the stability sheets and pages.

#include "common/model/loads/calc_case_root.h"
#include "common/pile/stability/safety_results.h"

#include <memory>
#include <string>
#include <vector>

namespace stability_test {

// A list of load cases named as given.
inline CCalcCaseRootBase Cases(const std::vector<std::string>& names) {
    CCalcCaseRootBase cases;
    for (const std::string& name : names) {
        auto loadCase = std::make_unique<CTarvoCalcCaseBase>();
        loadCase->m_strName = name;
        cases.InsertCase(std::move(loadCase), -1);
    }
    return cases;
}

// A direct foundation's result of a case with its inertia direction, buoyancy and forces V, H.
inline std::unique_ptr<CTarvoSafetyFoundResult> DirectResult(int caseIndex, int inertia, int buoyancy, double v,
                                                             double h) {
    auto result = std::make_unique<CTarvoSafetyFoundResult>();
    result->m_caseRecord.m_nCaseIndex = caseIndex;
    result->m_caseRecord.m_nInertiaDirection = inertia;
    result->m_caseRecord.m_nBuoyancy = buoyancy;
    result->m_caseRecord.m_dV = v;
    result->m_caseRecord.m_dH = h;
    return result;
}

}  // namespace stability_test
