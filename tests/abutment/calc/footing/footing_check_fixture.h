#pragma once
// The small abutment's heel made ready for the checks of its footing positions (SI units): load
// cases with their stability results, the pile rows and level-2 cases of a pile foundation, the
// footing's materials, a position at the wall face and a stand-in for the arrangement dialog that
// chooses one layer of bars. The expected values of the tests that use it are worked by hand in
// those tests.

#include "abutment/model/footing/footing_option.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/forces/force_kind.h"
#include "common/pile/reactions/pile_react_info.h"
#include "common/pile/stability/eq_case_root.h"
#include "common/pile/stability/safety_lv2_results.h"
#include "common/pile/stability/safety_results.h"
#include "common/rc/design/rc_arrange_chooser.h"
#include "common/rc/design/rc_arrange_design.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/positions/check_position_root.h"
#include "common/rc/positions/rc_position.h"
#include "common/rc/section/rc_steel_bar_dan.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "tests/abutment/calc/support/small_abutments.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace abutment::test::heel {

constexpr double kFace = -1.0;  // a section at the wall face

inline void SetOverload(CTarvoACalc& model, double q) {
    COverloadInfo overload;
    model.GetOverload(overload);
    overload.m_dQ = q;
    overload.m_dQE = q;
    model.SetOverload(overload);
}

// A load case of direction 0 and a stability result of it, of the model's foundation type.
inline CTarvoSafetyBase& AddCaseAndResult(CTarvoACalc& model, int overload = 1) {
    auto loadCase = std::make_unique<CTarvoCalcCaseInfo>();
    loadCase->m_nOverload = overload;
    const int index = model.GetCalcCases().GetCalcCaseCount(0);
    model.GetCalcCases().AddCalcCase(0, std::move(loadCase));
    std::unique_ptr<CTarvoSafetyBase> result;
    if (model.GetFoundationType() != 0)
        result = std::make_unique<CTarvoSafetyPileResult>();
    else
        result = std::make_unique<CTarvoSafetyFoundResult>();
    result->SetCaseIndex(index);
    CTarvoSafetyBase& kept = *result;
    model.AddSafetyResult(std::move(result), 0);
    return kept;
}

inline void SetReaction(CTarvoSafetyBase& result, double X, double q1, double q2, double m) {
    auto& direct = dynamic_cast<CTarvoSafetyFoundResult&>(result);
    direct.m_checkRecord.m_dX = X;
    direct.m_checkRecord.m_dQ1 = q1;
    direct.m_checkRecord.m_dQ2 = q2;
    direct.m_checkRecord.m_bReactionComputed = 1;
    direct.m_caseRecord.m_dM = m;
}

inline void AddVertical(CForceTableRoot& table, int kind, double v) {
    auto e = std::make_unique<CForceTableElement>();
    e->m_nKind = kind;
    e->m_dV = v;
    table.AddOrReplaceForce(std::move(e));
}

// Rows at -2.4, -0.8, 0.8 and 2.4 m along the bridge axis, three columns across, every pile there;
// piles of 0.8 m.
inline void SetPiles(CTarvoACalc& model) {
    CPileArrangement& piles = model.GetPileArrangement();
    piles.SetRowCount(0, 4);
    piles.SetRowCount(1, 3);
    piles.ResetMask();
    const double rows[] = {-2.4, -0.8, 0.8, 2.4};
    for (int i = 0; i < 4; ++i) piles.SetRowPosition(0, i, rows[i]);
    piles.CountPiles();
    piles.m_dDiameter = 0.8;
}

// Reactions per row: row r's piles r·base ... (the first, then +step per pile), Ph and Mp each.
inline CPileReactRoot Reactions(const std::vector<double>& firstOfRow, double step, double ph = 0.0, double mp = 0.0) {
    CPileReactRoot root;
    for (double first : firstOfRow) {
        CPileRowReactInfo row;
        row.SetSize(3);
        for (int i = 0; i < 3; ++i) {
            CPileReactInfo r;
            r.m_dR = first + step * i;
            r.m_dH = ph;
            r.m_dM = mp;
            row.SetReact(i, r);
        }
        root.AddRow(row);
    }
    return root;
}

// One layer of bars of the area at 100 mm from the face (0 the upper bars, 1 the lower; D25 by
// name), as the arrangement dialog leaves a section.
inline void ChooseHeelBars(CRcBase& section, const CRcMember& member, double area, int face = 0) {
    CRcSteelBarDan* layout = section.GetBarLayout(face);
    layout->SetLayerCount(1);
    CRcSteelBarInfo* layer = layout->GetLayer(0);
    layer->SetCover(100.0);
    layer->SetLayerArea(area);
    layer->SetBarName("D25");
    section.CalcRebarSums(member, 0.0);
    layout->SetProvidedArea(area);
    layout->SetBarCentroid(100.0);
}

// Plays the arrangement dialog: on OK one layer of area bars at 100 mm from the face of the bars in
// tension (the upper bars' face when the design asks for them, else the lower bars').
class FootingBarsScript : public CRcArrangeChooser {
public:
    int RunSelection(int, CRcArrangeDesign& design) override {
        ++calls;
        titles.push_back(design.m_strCaptions[0]);
        if (answer != 1) return answer;
        ChooseHeelBars(*design.m_pSections[0]->GetSection(), *design.m_pMember, area, design.m_nSignFilter == 2 ? 1 : 0);
        return 1;
    }
    int calls = 0;
    int answer = 1;
    double area = 7000.0;
    std::vector<std::string> titles;
};

// The heel's checks at the wall face on the two cases of the wall-face test (M 696.0 and 591.5 kN·m,
// V 970.9 and 844.9 kN), with the entered section ("部材寸法の設定方法" 2) and n = 15, σca 8, σsa 110.
inline void ConfigureHeelCheckAbutment(CTarvoACalc& target) {
    ConfigureSmallAbutment(target, SmallAbutmentOptions{});
    CTarvoACalc* const model = &target;
    SetOverload(*model, 10.0);
    model->GetFootingOptionRecord().Set(kFootGroundReaction, 0);
    model->GetFootingOptionRecord().Set(kFootMemberDimensions, 2);
    CTarvoSafetyBase& first = AddCaseAndResult(*model);
    AddVertical(first, ForceKind::AbutmentEarthPressure, 70.0);
    SetReaction(first, 7.0, 200.0, 100.0, 10.0);
    AddCaseAndResult(*model, 0);
    CRcMaterial& material = model->GetFootingMemberRecord().m_material;
    material.m_strSteelGrade = "SD345";
    material.m_dDesignStrength = 24.0;
    material.m_dModularRatio = 15.0;
    material.m_dSteelModulus = 200000.0;
    material.m_dConcreteModulus = 25000.0;
    material.m_dUltimateStrain = 0.0035;
    material.m_rebarAllow.SetValue(kSteelAllowGeneral, 110.0);
    material.m_rebarAllow.SetValue(kSteelAllowSeismic, 300.0);
    material.m_rebarAllow.SetValue(kSteelAllowYield, 345.0);
    material.m_concreteAllow.SetAllowableStress(kConcreteBendingCompression, 8.0);
}

inline std::unique_ptr<CTarvoACalc> MakeHeelCheckAbutment() {
    auto model = std::make_unique<CTarvoACalc>();
    ConfigureHeelCheckAbutment(*model);
    return model;
}

// A position of the list at the wall face, H 1000 mm and B 7000 mm.
inline CRcPosition& AddHeelFacePosition(CCheckPositionRoot& root) {
    auto made = root.CreatePosition();
    made->m_dDistance = kFace;
    CRcPosition& position = *root.GetPosition(root.InsertPosition(std::move(made), -1));
    position.m_dH = 1000.0;
    position.m_dB = 7000.0;
    return position;
}

// The level-2 cases of a pile foundation along the bridge axis, one per value: the heel row's piles
// each carry it, the other rows nothing; the pile-head forces by rows.
inline void SetHeelLevel2Cases(CTarvoACalc& model, std::initializer_list<double> heelRows) {
    model.GetEqCaseRoot().m_nRowReaction = 1;
    model.GetEqCaseRoot().m_nPileHeadForces = 0;
    model.GetEqCaseRoot().RemoveAll();
    for (double heelRow : heelRows) {
        auto eqCase = std::make_unique<CTarvoSafetyLV2PileResult>();
        *eqCase->GetPileReactRoot() = Reactions({heelRow, 0.0, 0.0, 0.0}, 0.0);
        model.GetEqCaseRoot().AddTail(0, std::move(eqCase));
    }
}

}  // namespace abutment::test::heel
