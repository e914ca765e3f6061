/*
 * Pairs eight wall and parapet lengths with their dialog labels, then passes the same list to the
 * shared footing helper.
 */
#include "abutment/calc/checks/abutment_dimensions.h"

#include "abutment/model/root/tarvo_acalc.h"

namespace abutment::calc {

std::vector<dimension_bounds::NamedDimension> AbutmentDimensions(const CTarvoACalc& model) {
    const CTarvoStructWall& w = model.GetStructWallRecord();
    std::vector<dimension_bounds::NamedDimension> all = {
        {"竪壁全高 H", w.m_dH},       {"ﾊﾟﾗﾍﾟｯﾄ高 HP", w.m_dHP},  {"壁厚変化高 H1", w.m_dH1},
        {"壁厚変化高 H2", w.m_dH2},   {"ﾊﾟﾗﾍﾟｯﾄ幅 BP", w.m_dBP},  {"支承部幅 BS", w.m_dBS},
        {"竪壁下端幅 BW", w.m_dBW},   {"竪壁幅 LW", w.m_dLW},
    };
    // Called last so that the wall and parapet entries stay ahead of the footing's.
    dimension_bounds::AddFootingDimensions(model.GetFootingShapeRecord(), all);
    return all;
}

}  // namespace abutment::calc
