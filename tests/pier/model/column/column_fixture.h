#pragma once
// Columns of the column tests: sections of given kinds and heights with rectangular RC sections,
// and level-1 case results that carry the forces the case summaries are read from.

#include "common/model/forces/force_kind.h"
#include "common/model/forces/force_list.h"
#include "common/rc/positions/rc_moment_results.h"
#include "common/rc/section/rc_general_rectangle.h"
#include "pier/model/column/pier_column_info.h"

#include <memory>

namespace column_model_test {

// A section of the kind bits starting at a height, holding a 1500 × 1200 rectangle (mm).
inline std::unique_ptr<pier::CColumnMomentRoot> Section(std::int32_t kind, double height) {
    auto section = pier::CPierColumnInfo::CreateSection(kind == 0x4 ? 1 : 0);
    section->m_nSectionKind = kind;
    section->SetStartHeight(height);
    section->GetBentRecord()->SetSection(std::make_unique<CRcRectangle>(1500.0, 1200.0, 0.0, 0.0));
    return section;
}

// A level-1 case result of the base section.
struct CaseSpec {
    std::int32_t caseIndex = 0;
    std::int32_t inertia = 0;
    std::int32_t buoyancy = 0;
    bool waterPressure = false;
    std::int32_t anyload = -1;  // load number of an arbitrary-load entry, -1 none
    std::int32_t anyloadFlag = 0;
    std::int32_t stepEarthPress = 0;
    std::int32_t group = 0;
    double sigmaSa = 180.0;
};

inline std::unique_ptr<CRcResultBase> CaseResult(const CaseSpec& setup) {
    auto result = std::make_unique<CRcColumnMomentResult>();
    result->m_nCaseIndex = setup.caseIndex;
    result->m_nInertiaDirection = setup.inertia;
    result->m_nBuoyancy = setup.buoyancy;
    result->m_dSigmaSa = setup.sigmaSa;
    result->SetAuxInt1(setup.stepEarthPress);
    result->SetAuxInt2(setup.group);
    if (setup.waterPressure) {
        auto element = std::make_unique<CForceTableElement>();
        element->m_nKind = ForceKind::WaterPressure;
        element->m_dH = 12.0;
        result->AddOrReplaceForce(std::move(element));
    }
    if (setup.anyload >= 0) result->AddAnyloadEntry(setup.anyload, 4, setup.anyloadFlag, CForceList{}, 0.0);
    return result;
}

}  // namespace column_model_test
