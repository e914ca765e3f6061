/*
 * Describes each column twice from one set of constants: as bars written into section objects, and
 * as flat lists of steel depth and area. The two must be changed together, because the baseline
 * loop works through the lists while the routine it is compared with works on the section objects.
 * The functions that add bars expect a section already built with its outline.
 */
#include "bench/rc/column_sections.h"

#include "common/rc/level2/rc_section_level2_rectangle.h"
#include "common/rc/section/rc_circle.h"
#include "common/rc/section/rc_rectangle.h"

#include <array>
#include <cmath>
#include <numbers>

namespace zw_bench {

namespace {
constexpr double kD32 = 794.2;
constexpr double kD35 = 956.6;
constexpr double kD16 = 198.6;
constexpr double kCover = 100.0;
constexpr double kCircleCover = 120.0;
constexpr int kCircleBars = 40;
// Bar positions along a face from its middle.
constexpr std::array<double, 8> kMainFace{-490, -350, -210, -70, 70, 210, 350, 490};
// Runs along the 1500 mm side, so the steel list can reuse these offsets as distances from
// mid-depth.
constexpr std::array<double, 5> kSideFace{-500, -250, 0, 250, 500};
}  // namespace

CRcMember ColumnMember() {
    CRcMember member;
    CRcMaterial& m = member.m_material;
    m.m_dDesignStrength = 24.0;
    m.m_dConcreteModulus = 25000.0;
    m.m_dSteelModulus = 200000.0;
    m.m_dModularRatio = 15.0;
    m.m_dUltimateStrain = 0.0035;
    m.m_rebarAllow.SetValue(kSteelAllowYield, 345.0);
    return member;
}

void AddRectangleColumnBars(CRcSectionLevel2Rectangle& section) {
    auto add = [&](int face, const double* at, std::size_t size) {
        const int count = static_cast<int>(size);
        // The cast is unchecked: it relies on the section handing out this layout type for each of
        // the four faces.
        auto* layout = static_cast<CRcSteelBarRectangleLevel2*>(section.GetBarLayout(face));
        layout->SetLayerCount(1);
        CRcSteelBarSuitePosition* layer = layout->GetLayer(0);
        layer->SetCover(kCover);
        layer->SetBarArea(kD32);
        layer->SetBarCount(count);
        for (int j = 0; j < count; ++j) layer->SetBarPosition(j, at[j], 0);
        // The layer and the provided area carry the whole face: 8 × 794.2 = 6353.6 mm² above and
        // below, 5 × 794.2 = 3971 mm² on a side.
        layer->SetLayerArea(kD32 * count);
        layout->SetProvidedArea(layer->GetLayerArea());
    };
    add(kFaceUpper, kMainFace.data(), kMainFace.size());
    add(kFaceLower, kMainFace.data(), kMainFace.size());
    add(kFaceLeft, kSideFace.data(), kSideFace.size());
    add(kFaceRight, kSideFace.data(), kSideFace.size());
}

void AddRectangleColumnBars(CRcRectangleDbl& section) {
    for (int face : {kFaceUpper, kFaceLower}) {
        CRcSteelBarDan* layout = section.GetBarLayout(face);
        layout->SetLayerCount(1);
        CRcSteelBarInfo* layer = layout->GetLayer(0);
        layer->SetCover(kCover);
        layer->SetBarName("D32");
        layer->SetBarArea(kD32);
        layer->SetLayerArea(kMainFace.size() * kD32);
    }
}

void AddCircleColumnBars(CRcCircle& section) {
    section.SetLayerCount(0, 1);
    section.SetLayerCover(0, kCircleCover);
    section.SetLayerBarName(0, "D35");
    section.SetLayerBarArea(0, kD35);
    section.SetLayerBarCount(0, kCircleBars);
}

void SetColumnTies(CRcShearConfinedArrInfo& ties, double tieLength) {
    ties.m_dTieBarArea = kD16;
    ties.m_dTieSpacing = 150.0;
    ties.m_dTieLength = tieLength;
    // Comes last, once the area, spacing and length are set.
    ties.CalcVolumetricRatio();
}

std::vector<SteelAtDepth> RectangleColumnSteel() {
    const double faceArea = kMainFace.size() * kD32;
    std::vector<SteelAtDepth> steel{{kCover, faceArea}, {kRectangleHeight - kCover, faceArea}};
    // Two passes, one per side face, so each depth from 250 to 1250 mm appears twice with one
    // bar's area.
    for (int side = 0; side < 2; ++side)
        for (double at : kSideFace) steel.push_back({kRectangleHeight / 2.0 + at, kD32});
    return steel;
}

std::vector<SteelAtDepth> CircleColumnSteel() {
    std::vector<SteelAtDepth> steel;
    const double r = kCircleRadius - kCircleCover;
    // Bar 0 lies nearest the compression edge at 120 mm and bar 20 opposite it at 120 + 2 × 880 =
    // 1880 mm; the other depths occur in pairs.
    for (int k = 0; k < kCircleBars; ++k)
        steel.push_back({kCircleCover + r * (1.0 - std::cos(2.0 * std::numbers::pi * k / kCircleBars)), kD35});
    return steel;
}

}  // namespace zw_bench
