#include "common/rc/level2/level2_bar_layout.h"

#include "common/model/globals.h"
#include "platform/core/archive.h"

#include <algorithm>
#include <cmath>
#include <vector>

ZW_IMPLEMENT_PERSISTENT(CRcSteelBarRectangleLevel2, CRcSteelBarDan, 0)

// The layout base, int32 face option, then the layers in use. No version word of its own.
void CRcSteelBarRectangleLevel2::Serialize(platform::Archive& ar) {
    CRcSteelBarDan::Serialize(ar);  // rejects a layer count outside 0..5
    ar.Transfer(m_nFaceOption);
    for (int i = 0; i < GetLayerCount(); ++i) m_layers[static_cast<std::size_t>(i)].Serialize(ar);
}

CRcSteelBarSuitePosition* CRcSteelBarRectangleLevel2::GetLayer(int i) {
    if (i < 0 || i >= kMaxBarLayers) return nullptr;
    return &m_layers[static_cast<std::size_t>(i)];
}

void CRcSteelBarRectangleLevel2::Copy(const CRcSteelBarDan* other) {
    if (const auto* layout = dynamic_cast<const CRcSteelBarRectangleLevel2*>(other))
        Copy(layout);
    else
        CRcSteelBarDan::Copy(other);
}

void CRcSteelBarRectangleLevel2::Copy(const CRcSteelBarRectangleLevel2* other) {
    if (other == nullptr || other == this) return;
    CRcSteelBarDan::Copy(other);
    m_nFaceOption = other->m_nFaceOption;
    for (int i = 0; i < other->GetLayerCount(); ++i)
        m_layers[static_cast<std::size_t>(i)].Copy(&other->m_layers[static_cast<std::size_t>(i)]);
}

double CRcSteelBarRectangleLevel2::SumBarAreaBelow(double c) const { return SumBarAreaBeyond(c, true); }
double CRcSteelBarRectangleLevel2::SumBarAreaAbove(double c) const { return SumBarAreaBeyond(c, false); }

// Bars are walked from the low (high) end; each one short of c adds a bar area, one on c (within
// 0.1 mm or 0.01 cm) half of it, and the first one past c ends the layer.
double CRcSteelBarRectangleLevel2::SumBarAreaBeyond(double c, bool below) const {
    const double tolerance = g_UnitSystem == 1 ? 0.1 : 0.01;
    double area = 0.0;
    for (int i = 0; i < GetLayerCount(); ++i) {
        const CRcSteelBarSuitePosition& layer = m_layers[static_cast<std::size_t>(i)];
        std::vector<double> coordinates;
        for (int j = 0; j < layer.GetBarCount(); ++j) coordinates.push_back(layer.GetBarPosition(j));
        std::sort(coordinates.begin(), coordinates.end());
        if (!below) std::reverse(coordinates.begin(), coordinates.end());
        for (double coordinate : coordinates) {
            if (std::fabs(coordinate - c) <= tolerance)
                area += 0.5 * layer.GetBarArea();
            else if (below ? coordinate < c : coordinate > c)
                area += layer.GetBarArea();
            else
                break;
        }
    }
    return area;
}

void CRcSteelBarRectangleLevel2::RedistributeBars(double oldLength, double newLength) {
    if (std::fabs(oldLength - newLength) < 1e-5) return;
    for (int i = 0; i < GetLayerCount(); ++i) {
        CRcSteelBarSuitePosition& layer = m_layers[static_cast<std::size_t>(i)];
        const int count = layer.GetBarCount();
        if (count <= 1) continue;
        const double first = layer.GetBarPosition(0);
        const double fromStart = oldLength / 2 + first;  // distance of the first bar from the face's start
        const double oldSpan = layer.GetBarPosition(count - 1) - first;
        const double newSpan = oldSpan + (newLength - oldLength);
        if (oldSpan <= 0 && newSpan <= 0) return;  // nothing to spread: this layer and the rest stay

        std::vector<double> coordinates(static_cast<std::size_t>(count));
        if (oldSpan > 0 && newSpan > 0) {
            const double stretch = newSpan / oldSpan;
            for (int j = 0; j < count; ++j)
                coordinates[static_cast<std::size_t>(j)] =
                    fromStart + (layer.GetBarPosition(j) - first) * stretch - newLength / 2;
        } else if (newSpan > 0) {
            for (int j = 0; j < count; ++j)
                coordinates[static_cast<std::size_t>(j)] = fromStart + j * newSpan / (count - 1) - newLength / 2;
        } else {
            std::fill(coordinates.begin(), coordinates.end(), 0.0);  // the face is too short: bars meet at the centre
        }

        const double startDistance = newSpan > 0 ? fromStart : newLength / 2;
        for (int j = 0; j < count; ++j) {
            CRcSteelBarPosition* bar = layer.GetPositionAt(j);
            const double coordinate = coordinates[static_cast<std::size_t>(j)];
            bar->SetCoordinate(coordinate);
            bar->SetSpacing(j == 0 ? startDistance : coordinate - coordinates[static_cast<std::size_t>(j - 1)]);
        }
    }
}

void CRcSteelBarRectangleLevel2::FollowLayers(const CRcSteelBarRectangle& layers, double width, double startCover,
                                              double endCover) {
    for (int i = 0; i < layers.GetLayerCount(); ++i) {
        const auto& layer = *layers.GetLayer(i);
        CRcSteelBarSuitePosition* bars = GetLayer(i);
        if (bars->GetBarCount() == layer.GetBarCount()) continue;
        bars->SetBarCount(layer.GetBarCount());
        bars->SetCover(layer.GetCover());
        bars->SetBarName(layer.GetBarName());
        bars->SetLayerArea(layer.GetLayerArea());
        bars->SetBarArea(layer.GetBarArea());
        bars->DistributeBars(-width / 2, startCover - width / 2, width / 2 - endCover, 1, 0, -1);
    }
    for (int i = layers.GetLayerCount(); i < GetLayerCount(); ++i) GetLayer(i)->DeleteAll();
    SetLayerCount(layers.GetLayerCount());
}
