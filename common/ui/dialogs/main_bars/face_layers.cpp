/*
 * Edits the bar layers of one section face in place, keeping pitch, whole count and real count in
 * step. Fill lays a candidate, the setters change one layer, and the two To functions switch the
 * whole face between input modes. The setters write no areas themselves, so Sum has to follow an
 * edit to bring the layer areas, face area and centroid up to date. The object holds a reference
 * to the section, which must outlive it.
 */
#include "common/ui/dialogs/main_bars/face_layers.h"

#include "common/model/text/design_rounding.h"
#include "common/rc/check/rc_need_as.h"
#include "common/rc/materials/steel_bar_table.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "platform/core/checked_integer.h"

#include <cmath>

namespace mainbars {

FaceLayers::FaceLayers(CRcBase& section, int face, double widthFactor, int roundDecimals)
    : section_(section), face_(face), widthFactor_(widthFactor), roundDecimals_(roundDecimals) {}

int FaceLayers::Count() const { return section_.GetLayerCount(face_); }

CRcSteelBarInfo* FaceLayers::Layer(int i) const { return section_.GetBarLayer(face_, i); }

double FaceLayers::CountingWidthMm(int i) const { return section_.GetLayerWidthOnFace(face_, i) * widthFactor_; }

double FaceLayers::RealCount(int i) const {
    const CRcSteelBarInfo* layer = Layer(i);
    if (layer == nullptr) return 0.0;
    return section_.GetShapeKind() == kRcCircle ? layer->GetBarCount() : layer->GetRealCount();
}

double FaceLayers::CountUsed(int i, bool pitchInput) const {
    const CRcSteelBarInfo* layer = Layer(i);
    if (layer == nullptr) return 0.0;
    return pitchInput ? RealCount(i) : static_cast<double>(layer->GetBarCount());
}

// Zero decimals still rounds; only a negative setting passes the raw product through.
double FaceLayers::LayerArea(double barArea, double count) const {
    const double area = barArea * count;
    return roundDecimals_ >= 0 ? RoundDesignValue(area, roundDecimals_) : area;
}

void FaceLayers::Fill(const CRcNeedAsRecord& candidate, int key, int layers, bool halfLast, const CSteelBar& bar,
                      bool realCounts) {
    const double bars = realCounts ? candidate.m_dNeededBars : static_cast<double>(candidate.m_nBarCount);
    // The key > 0 test guards the division below; a zero or negative key lays nothing.
    for (int i = 0; i < layers && key > 0; ++i) {
        CRcSteelBarInfo* layer = Layer(i);
        if (layer == nullptr) break;
        // Example: 10 bars, key 3 and two layers with a half last give 20 / 3 = 6.67 bars in the
        // first layer and 3.33 in the second, 10 together. The whole counts become 6 and 3, while
        // the areas use the untruncated values.
        double n = 2.0 * bars / key;
        if (halfLast && i == layers - 1) n *= 0.5;
        layer->SetBarName(bar.m_strName);
        layer->SetBarArea(bar.m_dArea);
        layer->SetCover(candidate.m_dFirstCover + i * candidate.m_dLayerPitch);
        layer->SetBarCount(platform::TruncateToInteger<int>(n));
        layer->SetRealCount(n);
        layer->SetLayerArea(LayerArea(bar.m_dArea, n));
        // The spacing has to be renewed before the next line copies it as the standard spacing.
        section_.UpdateLayerSpacing(face_, i);
        layer->SetStandardSpacing(layer->GetSpacing());
    }
}

void FaceLayers::SetCount(int i, int n) {
    CRcSteelBarInfo* layer = Layer(i);
    if (layer == nullptr) return;
    layer->SetBarCount(n);
    layer->SetRealCount(n);
    section_.UpdateLayerSpacing(face_, i);
}

void FaceLayers::SetPitch(int i, double pitch) {
    CRcSteelBarInfo* layer = Layer(i);
    if (layer == nullptr) return;
    layer->SetSpacing(pitch);
    RecountFromPitch(i);
}

void FaceLayers::RecountFromPitch(int i) {
    CRcSteelBarInfo* layer = Layer(i);
    // A pitch of zero, a negative one or NaN leaves the counts alone and avoids dividing by it.
    if (layer == nullptr || !(layer->GetSpacing() > 0.0)) return;
    // Example: a 1000 mm width at a 150 mm pitch gives 6.67 real bars and a whole count of 6.
    const double n = CountingWidthMm(i) / layer->GetSpacing();
    layer->SetRealCount(n);
    layer->SetBarCount(platform::TruncateToInteger<int>(n));
}

void FaceLayers::ToPitchInput() {
    for (int i = 0; i < Count(); ++i) {
        CRcSteelBarInfo* layer = Layer(i);
        if (layer == nullptr) continue;
        // Rounding comes first so that the real count matches the pitch as rounded. The whole
        // count is not touched here.
        layer->SetSpacing(RoundDesignValue(layer->GetSpacing(), 1));
        if (layer->GetSpacing() > 0.0) layer->SetRealCount(CountingWidthMm(i) / layer->GetSpacing());
    }
}

void FaceLayers::ToCountInput() {
    for (int i = 0; i < Count(); ++i) {
        if (Layer(i) == nullptr) continue;
        // The small addition absorbs floating-point error: 5.999995 becomes 6, where plain
        // truncation would give 5.
        SetCount(i, platform::TruncateToInteger<int>(RealCount(i) + 0.00001));
    }
}

// Areas of 10 at cover 100 and 5 at cover 200 give a moment of 2000 and a sum of 15, so the
// centroid is offset + 133.3. The sum > 0 test avoids dividing by zero for a face without bars.
double FaceLayers::Sum(bool pitchInput, double offset) {
    double sum = 0.0, moment = 0.0;
    for (int i = 0; i < Count(); ++i) {
        CRcSteelBarInfo* layer = Layer(i);
        if (layer == nullptr) continue;
        const double area = LayerArea(layer->GetBarArea(), CountUsed(i, pitchInput));
        layer->SetLayerArea(area);
        sum += area;
        moment += area * layer->GetCover();
    }
    section_.SetFaceBarArea(face_, sum);
    section_.SetFaceBarCentroid(face_, sum > 0.0 ? offset + moment / sum : 0.0);
    return sum;
}

}  // namespace mainbars
