/*
 * Loads a document with distinct values, going through the model from its options and loads to the
 * footing, check lists and print settings. Records handed out as copies are changed and then set
 * back, while those reached by reference or pointer are changed in place. Order matters in a few
 * spots: pile data is copied to the quantities after the diameter is set, and the done flags are
 * refreshed after the check lists have results. The header text comes last and belongs to the
 * document, not the model.
 */
#pragma once
// A pier document with a value in every member the model root stores (the stream tests save and
// reopen it; the benchmarks time its save and load).

#include "common/model/loads/anyload_info.h"
#include "common/model/loads/unit_weight.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/loads/calc_case_info.h"
#include "pier/model/loads/superload_method.h"

#include <memory>

namespace pier_document_test {

inline void Fill(pier::CVelquinDoc& doc) {
    using namespace pier;
    CTarvoPCalc& model = doc.GetModel();
    CTarvoOptionInfo options;
    options.m_nUnitSystem = 0;
    options.m_nCodeEdition = 2;
    options.m_dGravity = 9.8;
    model.SetOptionInfo(options);
    model.SetFoundationType(1);
    {
        // A separate record that hides the outer options inside this block. It is read from the
        // model first, so that setting it back changes the step position alone.
        CTarvoBodyOption options;
        model.GetBodyOption(options);
        options.m_nStepPosition = 2;
        model.SetBodyOption(options);
    }
    CUnitWeight weights = model.GetUnitWeight();
    weights.m_dWater = 9.81;
    model.SetUnitWeight(weights);
    auto calcCase = std::make_unique<CTarvoCalcCaseInfo>();
    calcCase->m_strName = "常時 浮力考慮";
    model.AddCalcCase(1, std::move(calcCase));
    CSuperloadMethod superload;
    superload.m_dX1 = 1.25;
    model.SetSuperloadMethod(superload, 0);
    CAnyloadInfo load;
    load.m_strName = "防護柵";
    load.m_dValues = {12.0, 0.0, 0.0, 1.5, 2.5, 0.0};
    model.AddAnyload(load);
    model.SetColumnCenterPosition({0.5, -0.25});
    CTarvoSoilData soil;
    soil.m_dHd = 1.8;
    model.SetSoilData(soil);
    CWaterLevelInfo water;
    water.m_dHw = 0.6;
    water.m_nBuoyancy = 1;
    model.SetWaterLevel(water, 1);
    model.GetStepEarthPressRecord(1)->m_dKh[0] = 0.15;
    CPierShoeLoadPositionArr bearings;
    bearings.SetCount(2);
    bearings.m_strLineText = "P1";
    model.SetShoeLoadPositions(bearings, 0);
    CTarvoStructPier pier = model.GetStructPier();
    pier.m_dB3 = 2.5;
    pier.m_dL3 = 4.0;
    model.SetStructPier(pier);
    CTarvoFootingShape shape;
    model.GetFootingShape(shape);
    shape.m_dWidth = 7.0;
    shape.m_dTop = {1.2, 0.5, 0.0, 3.0, 4.0, 0.0, 1.0, 0.0};
    shape.m_dBottom = {0.3, 0.0, 0.0, 2.0, 0.0, 0.0, 0.5, 0.0};
    model.SetFootingShape(shape);
    model.GetSafetyDirectInfo().m_nSlopePosition = 1;
    model.GetSafetyResult(0, 0)->SetCaseIndex(0);  // a pile result; the direction's count follows
    model.GetBeamInfo().m_dSupportOffset = 0.75;
    model.GetColumnInfo().m_nHeightBase = 1;
    CFootingOption footing;
    model.GetFootingOption(footing);
    footing.Set(kFootPassiveLeftOut, 1);
    footing.Set(kFootMemberEnvironment, 1);
    model.SetFootingOption(footing);
    model.GetLevel2SuperWeight(1, 1).m_dWU = {1500.0, 1400.0};
    model.GetVolume().m_dExcavationDepth = 3.5;
    model.GetPileArrangement().m_dDiameter = 1.0;
    // Has to follow the diameter above, or the copy would miss it.
    model.CopyPileDataToVolume();  // as the pile form does
    model.GetEqCaseRoot().UpdateAllCases(nullptr);
    // A switched-on check position with a result in one list of each kind, so that the level-1
    // lists are written too.
    const auto fillRoot = [](CCheckPositionRoot& root) {
        // The root makes the position and the position makes its result, so one lambda serves
        // bending and shear lists of both levels with the classes each expects.
        std::unique_ptr<CRcPosition> position = root.CreatePosition();
        position->m_dDistance = 1.25;
        position->AddResult(position->CreateResult());
        // Switched on before the move below, after which the pointer is empty.
        position->SetEnabled(1, 0);
        root.InsertPosition(std::move(position), -1);
        root.SetEnabled(1);
    };
    fillRoot(*model.GetMomentCheckRoot(1, 0));
    fillRoot(*model.GetShearCheckRoot(1, 1));
    fillRoot(*model.GetEqMomentCheckRoot(2, 0));
    fillRoot(*model.GetEqShearCheckRoot(3, 1));
    for (int bending = 0; bending < 2; ++bending) {
        // The first argument is 1 in the first pass and 0 in the second; with the second argument
        // 1 and 0 that makes four refreshes, one for each list filled above.
        model.RefreshFootingDoneFlag(bending == 0 ? 1 : 0, 1, 0);
        model.RefreshFootingDoneFlag(bending == 0 ? 1 : 0, 0, 0);
    }
    CFootingSlabRoot& slab = *model.GetFootingSlabRoot(0);
    slab.AddResult(slab.CreateResult());
    slab.SetEnabled(1, 0);
    // Comes after the slab has its result, like the refreshes above.
    model.RefreshFootingDoneFlag(0, 0, 1);
    model.GetPrintForm().m_dLeftMargin = 25.0;
    model.GetPrintForm().m_coverElements.m_bBuilt = 1;
    // Chosen out of numeric order, 8 before 0, so a stream that lost the chain and fell back to
    // ascending chapters would be noticed.
    model.GetPrintOrder().Select(8);
    model.GetPrintOrder().Select(0);
    doc.GetHeader().SetText("○○橋 P1橋脚");
}

}  // namespace pier_document_test
