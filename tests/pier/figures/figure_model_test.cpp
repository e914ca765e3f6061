// The pier's figures draw from copies of the model taken before a figure: the copies equal the
// model's records, later changes of the model leave them alone until the next load, and the step
// direction across the bridge axis is read from the copied options.

#include "pier/figures/figure_model.h"
#include "pier/model/tarvo_pcalc.h"

#include <gtest/gtest.h>

namespace figure_model_test {

using pier::CTarvoPCalc;
using pier::figures::GetPierFigureModel;
using pier::figures::IsFigureStepPerpendicular;
using pier::figures::LoadFigureModel;

TEST(PierFigureModel, CopiesTheModelsRecords) {
    CTarvoPCalc model;
    pier::CTarvoBodyOption options;
    model.GetBodyOption(options);
    options.m_nStepPosition = 3;  // the right side: the footing steps across the bridge axis
    options.m_nColumnShape = 1;
    model.SetBodyOption(options);

    LoadFigureModel(model);
    const auto& figure = GetPierFigureModel();
    EXPECT_EQ(figure.bodyOption.m_nStepPosition, 3);
    EXPECT_EQ(figure.bodyOption.m_nColumnShape, 1);
    EXPECT_EQ(figure.columnOffsets, model.GetColumnOffsets());
    EXPECT_EQ(figure.footingShape.m_dWidth, model.GetFootingShapeRecord().m_dWidth);
    EXPECT_EQ(figure.pileArrangement, &model.GetPileArrangement());
    EXPECT_EQ(IsFigureStepPerpendicular(), 1);

    // The model changes; the copies keep what they were given until the next load.
    options.m_nStepPosition = 2;
    model.SetBodyOption(options);
    EXPECT_EQ(IsFigureStepPerpendicular(), 1);
    LoadFigureModel(model);
    EXPECT_EQ(IsFigureStepPerpendicular(), 0);
    for (int position : {0, 1, 2, 3}) {
        options.m_nStepPosition = position;
        model.SetBodyOption(options);
        LoadFigureModel(model);
        EXPECT_EQ(IsFigureStepPerpendicular(), position == 1 || position == 3 ? 1 : 0) << position;
    }
}

}  // namespace figure_model_test
