#include "common/rc/level2/level2_transformed_bars.h"

#include "common/rc/level2/level2_bar_layout.h"
#include "common/rc/section/rc_steel_bar_dan.h"
#include "common/rc/section/section_formulas.h"

Level2TransformedBars::Level2TransformedBars(const CRcSteelBarDan& compression, const CRcSteelBarDan& tension,
                                             double h, double m, double o)
    : m_h(h), m_m(m), m_o(o), m_area(compression.GetProvidedArea() + tension.GetProvidedArea()) {
    for (int i = 0; i < compression.GetLayerCount(); ++i)
        m_faceBars.emplace_back(compression.GetLayer(i)->GetLayerArea(), compression.GetLayer(i)->GetCover());
    for (int i = 0; i < tension.GetLayerCount(); ++i)
        m_faceBars.emplace_back(tension.GetLayer(i)->GetLayerArea(), h - tension.GetLayer(i)->GetCover());
}

void Level2TransformedBars::AddSideFace(const CRcSteelBarDan& layout, const CRcSteelBarRectangleLevel2* positions,
                                        double sign, bool barByBar) {
    m_area += layout.GetProvidedArea();
    if (barByBar && positions != nullptr) {
        for (int i = 0; i < positions->GetLayerCount(); ++i) {
            const CRcSteelBarSuitePosition* layer = positions->GetLayer(i);
            for (int j = 0; j < layer->GetBarCount(); ++j)
                m_sideBars.emplace_back(layer->GetBarArea(), m_h / 2.0 + sign * layer->GetBarPosition(j));
        }
        return;
    }
    const double span = m_h - m_m - m_o;
    for (int i = 0; i < layout.GetLayerCount(); ++i) {
        const CRcSteelBarInfo* layer = layout.GetLayer(i);
        if (!barByBar) {
            m_sidePlates.push_back(layer->GetLayerArea());
            continue;
        }
        const int count = layer->GetBarCount();
        for (int j = 1; j <= count; ++j) m_sideBars.emplace_back(layer->GetBarArea(), m_m + j * span / (count + 1));
    }
}

double Level2TransformedBars::FirstMoment() const {
    double Q = 0.0;
    for (const auto& [a, depth] : m_faceBars) Q += a * depth;
    for (const auto& [a, depth] : m_sideBars) Q += a * depth;
    const double span = m_h - m_m - m_o;
    for (double a : m_sidePlates) Q += a * (m_m + span / 2.0);
    return Q;
}

double Level2TransformedBars::SecondMoment(double y) const {
    double sum = 0.0;
    for (const auto& [a, depth] : m_faceBars) sum += a * (y - depth) * (y - depth);
    const double span = m_h - m_m - m_o;
    if (!(span > 0.0)) return sum;
    for (const auto& [a, depth] : m_sideBars) sum += a * (y - depth) * (y - depth);
    for (double a : m_sidePlates) sum += a / span * (StripSecondMoment(y, m_h - m_o) - StripSecondMoment(y, m_m));
    return sum;
}
