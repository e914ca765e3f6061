#include "pier/calc/checks/pier_dimensions.h"

#include "pier/model/structure/tarvo_struct_pier.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::calc {

std::vector<dimension_bounds::NamedDimension> PierDimensions(const CTarvoPCalc& model) {
    const CTarvoStructPier& p = model.GetStructPier();
    std::vector<dimension_bounds::NamedDimension> all = {
        {"架け違い高 HT", p.m_dHT},         {"柱高 H", p.m_dH},
        {"梁端部高 H1", p.m_dH1},           {"梁ﾃｰﾊﾟｰ高 H2", p.m_dH2},
        {"架け違い幅 BT", p.m_dBT},         {"橋軸方向梁天端幅 B1", p.m_dB1},
        {"橋軸方向梁下端幅 B2", p.m_dB2},   {"橋軸方向柱幅 B3", p.m_dB3},
        {"直角方向梁天端幅 L1", p.m_dL1},   {"左側梁張出し幅 L1L", p.m_dL1L},
        {"右側梁張出し幅 L1R", p.m_dL1R},   {"直角方向梁下端幅 L2", p.m_dL2},
        {"直角方向柱幅 L3", p.m_dL3},
    };
    dimension_bounds::AddFootingDimensions(model.GetFootingShapeRecord(), all);
    return all;
}

}  // namespace pier::calc
