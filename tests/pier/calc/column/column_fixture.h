#pragma once
// A column for the level-1 column tests (SI): 10 m high, 1.2 m along the bridge axis and 1.5 m
// across it (RC section 1500 × 1200 mm in direction 0), its check sections holding 8 D25 of 100 mm
// cover on the faces across direction 0; and design forces that the tests set by hand: M(z) =
// M0 + dM·z, V(z) = V0 − dV·z, H constant, per case.

#include "common/model/forces/force_list.h"
#include "common/rc/materials/concrete_allow_info.h"
#include "common/rc/materials/steel_bar_allow_info.h"
#include "common/model/loads/calc_case_base.h"
#include "pier/model/loads/calc_case_info.h"
#include "common/rc/section/rc_general_rectangle.h"
#include "common/rc/section/rc_steel_bar_dan.h"
#include "pier/calc/column/column_design_forces.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/structure/tarvo_struct_pier.h"

#include <map>
#include <memory>
#include <vector>

namespace column_test {

struct CaseForces {
    double M0 = 0.0, dM = 0.0, V0 = 0.0, dV = 0.0, H = 0.0;
};

struct StubForces : pier::calc::ColumnCaseForces {
    std::map<int, CaseForces> cases;  // by case index
    std::vector<double> anyloads;
    double hp = 10.0;
    double Hc = 10.0;
    std::vector<std::unique_ptr<pier::CTarvoCalcCaseInfo>> records;

    StubForces() {
        for (int i = 0; i < 3; ++i) records.push_back(std::make_unique<pier::CTarvoCalcCaseInfo>());
    }

    int ForcesAt(int, CForceList& F, double z, int, CForceTableRoot*) override {
        const auto it = cases.find(F.m_nCaseIndex);
        if (it == cases.end()) return 0;
        const CaseForces& c = it->second;
        F.m_dM = c.M0 + c.dM * z;
        F.m_dMxs = F.m_dM / 2.0;
        F.m_dV = c.V0 - c.dV * z;
        F.m_dVs = F.m_dV;
        F.m_dH = c.H;
        return 1;
    }
    const CTarvoCalcCaseBase* Case(int, int index) const override {
        return index >= 0 && static_cast<std::size_t>(index) < records.size() ? records[static_cast<std::size_t>(index)].get()
                                                                               : nullptr;
    }
    std::size_t CaseCount(int) const override { return records.size(); }
    std::vector<double> AnyloadHeights(int, int, int) override { return anyloads; }
    double PierHeight() const override { return hp; }
    double ColumnHeight() const override { return Hc; }
};

inline pier::CTarvoStructPier Pier() {
    pier::CTarvoStructPier p;
    p.m_dColumnHeight = 10.0;
    // 1.5 m along the bridge axis (the sections' height, the depth of the bridge-axis check) and
    // 1.2 m across it.
    p.m_dB3 = 1.5;
    p.m_dL3 = 1.2;
    return p;
}

// A check section from a height, with 8 D25 (506.7 mm² each) 100 deep on the upper and lower faces.
inline std::unique_ptr<pier::CColumnMomentRoot> Section(std::int32_t kind, double height) {
    auto section = pier::CPierColumnInfo::CreateSection(kind == 0x4 ? 1 : 0);
    section->m_nSectionKind = kind;
    section->SetStartHeight(height);
    auto rectangle = std::make_unique<CRcRectangle>(1500.0, 1200.0, 0.0, 0.0);
    for (int face : {0, 1}) {
        CRcSteelBarDan* layout = rectangle->GetBarLayout(face);
        layout->SetLayerCount(1);
        CRcSteelBarInfo* layer = layout->GetLayer(0);
        layer->SetCover(100.0);
        layer->SetBarName("D25");
        layer->SetBarArea(506.7);
        layer->SetBarCount(8);
        layer->SetLayerArea(8 * 506.7);
    }
    section->GetBentRecord()->SetSection(std::move(rectangle));
    return section;
}

// The materials of the level-1 shear tests: SD345, τa1 0.23 and τa2 1.7, σsa 180 (200 seismic), n 15.
inline void GiveShearMaterial(pier::CPierColumnInfo& column) {
    CRcMaterial& m = column.m_member.m_material;
    m.m_strSteelGrade = "SD345";
    m.m_concreteAllow.SetAllowableStress(kConcreteShearTauA1, 0.23);
    m.m_concreteAllow.SetAllowableStress(kConcreteShearTauA2, 1.7);
    m.m_rebarAllow.SetValue(kSteelAllowGeneral, 180.0);
    m.m_rebarAllow.SetValue(kSteelAllowSeismic, 200.0);
    m.m_dModularRatio = 15.0;
}

}  // namespace column_test
