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
    pier::CTarvoPCalc& model = doc.GetModel();
    pier::CTarvoOptionInfo options;
    options.m_nUnitSystem = 0;
    options.m_nCodeEdition = 2;
    options.m_dGravity = 9.8;
    model.SetOptionInfo(options);
    model.SetFoundationType(1);
    model.GetBodyOptionRecord().m_nStepPosition = 2;
    CUnitWeight weights = model.GetUnitWeight();
    weights.m_dWater = 9.81;
    model.SetUnitWeight(weights);
    auto calcCase = std::make_unique<pier::CTarvoCalcCaseInfo>();
    calcCase->m_strName = "常時 浮力考慮";
    model.AddCalcCase(1, std::move(calcCase));
    pier::CSuperloadMethod superload;
    superload.m_dX1 = 1.25;
    model.SetSuperloadMethod(superload, 0);
    CAnyloadInfo load;
    load.m_strName = "防護柵";
    load.m_dValues = {12.0, 0.0, 0.0, 1.5, 2.5, 0.0};
    model.AddAnyload(load);
    model.GetColumnOffsetRecord() = {0.5, -0.25};
    model.GetPrintForm().m_dLeftMargin = 25.0;
    model.GetPrintForm().m_coverElements.m_bBuilt = 1;
    model.GetPrintOrder().Select(8);
    model.GetPrintOrder().Select(0);
    doc.GetHeader().SetText("○○橋 P1橋脚");
}

}  // namespace pier_document_test
