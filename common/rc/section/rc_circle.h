#pragma once
// The circular section (kind 3), solid or hollow: a ring of concrete between the outer radius R and
// the hollow radius Ri, its main bars on up to five circles concentric with it. Cast-in-place and
// precast piles, pile-head joints and round columns use it. A circle has no orientation: every
// bending direction gives the same values, and the bars of a layer are treated as a ring (smeared)
// in the allowable-stress solution and, at level 2, either as a ring or bar by bar.

#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_steel_bar_dan.h"

#include <array>
#include <cmath>
#include <cstdint>

// One circle of equal bars evenly spaced: the base layer (name, cover from the outer surface to the
// bar centres, area of one bar), the number of bars, the pitch along the bar circle (mm) and the
// area of all bars.
class CRcSteelBarCircleInfo : public CRcSteelBarInfo {
    ZW_DECLARE_PERSISTENT()

public:
    CRcSteelBarCircleInfo() = default;

    // After the base layer: int32 bar count, doubles pitch and layer area.
    void Serialize(platform::Archive& ar) override;
    void Copy(const CRcSteelBarInfo* other) override;
    void Copy(const CRcSteelBarCircleInfo* other);

    double GetSpacing() const override { return m_dSpacing; }
    void SetSpacing(double spacing) override { m_dSpacing = spacing; }
    double GetStandardSpacing() const override { return m_dSpacing; }
    int GetBarCount() const override { return m_nBarCount; }
    void SetBarCount(int count) override { m_nBarCount = count; }
    double GetLayerArea() const override { return m_dLayerArea; }
    void SetLayerArea(double area) override { m_dLayerArea = area; }

private:
    std::int32_t m_nBarCount = 0;
    double m_dSpacing = 0.0;    // along the bar circle, always mm
    double m_dLayerArea = 0.0;  // bar count × bar area
};

// The bar circles of a circular section.
class CRcSteelBarCircle : public CRcSteelBarDan {
    ZW_DECLARE_PERSISTENT()

public:
    CRcSteelBarCircle() = default;

    // After the layout base: int32 format word (1 written), then the layers in use; a layout of
    // format word 0 holds exactly three layers whatever its layer count says.
    void Serialize(platform::Archive& ar) override;
    CRcSteelBarCircleInfo* GetLayer(int i) override;  // 0..4, null outside
    const CRcSteelBarCircleInfo* GetLayer(int i) const { return const_cast<CRcSteelBarCircle*>(this)->GetLayer(i); }
    void Copy(const CRcSteelBarDan* other) override;
    void Copy(const CRcSteelBarCircle* other);
    double GetMinLayerCover() const override { return SmallestLayerCover(); }
    double GetMaxLayerCover() const override { return LargestLayerCover(); }

private:
    std::int32_t m_nFormatWord = 1;
    std::array<CRcSteelBarCircleInfo, kMaxBarLayers> m_layers;
};

class CRcCircle : public CRcBase {
    ZW_DECLARE_PERSISTENT()

public:
    CRcCircle() : CRcCircle(0.0, 0.0) {}
    CRcCircle(double R, double Ri);

    // After the header: int32 circle word, doubles R and Ri, then the bar layout.
    void Serialize(platform::Archive& ar) override;

    CRcBase* Copy(const CRcBase* other) override;
    CRcCircle* Copy(const CRcCircle* other);
    int ResetRebarSums() override;
    int CalcSectionProperties(const CRcMember& member, CRcStressAnswerInfo* answer) override;
    // The moment is not used: a circle has one layout and no orientation.
    void CalcRebarSums(const CRcMember& member, double M) override;
    // A trial ring of area As at the cover of face 0.
    void SetTrialRebar(const CRcMember& member, const CRcCoverPair* covers, double M, double As) override;
    int CalcStresses(const CRcMember& member, CRcStressAnswerInfo* answer) override;
    double GetHeight() const override { return 2.0 * m_dR; }
    double GetWidth() const override { return 2.0 * m_dR; }
    double GetHollowWidth() const override { return 2.0 * m_dRi; }
    double GetHollowHeight() const override { return 2.0 * m_dRi; }
    int ArrangeBars(const CRcMember& member, CRcNeedAsRecord* record, int group, double barArea,
                    double requiredArea) override;
    void CopyDimensions(const CRcBase* other) override;
    void CopyShapeValues(const CRcBase* other, int) override;
    double GetMainRebarArea() const override { return m_layout.GetProvidedArea(); }
    CRcSteelBarDan* GetBarLayout(int) override { return &m_layout; }
    CRcSteelBarInfo* GetBarLayer(int, int layer) override { return m_layout.GetLayer(layer); }
    int GetLayerCount(int) const override { return m_layout.GetLayerCount(); }
    void SetLayerCount(int, int n) override { m_layout.SetLayerCount(n); }
    double GetRequiredRebarArea(int) const override { return m_layout.GetRequiredArea(); }
    void SetRequiredRebarArea(int, double v) override { m_layout.SetRequiredArea(v); }
    int GetRequiredRebarCase(int) const override { return m_layout.GetGoverningCase(); }
    void SetRequiredRebarCase(int, int v) override { m_layout.SetGoverningCase(v); }
    double GetFaceBarArea(int) const override { return m_layout.GetProvidedArea(); }
    void SetFaceBarArea(int, double v) override { m_layout.SetProvidedArea(v); }
    double GetFaceBarCentroid(int) const override { return m_layout.GetBarCentroid(); }
    void SetFaceBarCentroid(int, double v) override { m_layout.SetBarCentroid(v); }
    double GetFaceRebarRatio(int) const override { return m_layout.GetRebarRatio(); }
    void SetFaceRebarRatio(int, double v) override { m_layout.SetRebarRatio(v); }
    // As / (π(R² − Ri²)) · 100.
    void CalcRebarRatio(int) override;
    double GetEffectiveDepth(int) const override { return GetHeight() - m_layout.GetBarCentroid(); }

    // The layers of the one layout answer the per-layer forms without a face (the forms with a face
    // keep the defaults; a circle layer keeps no real count, and its standard pitch is its pitch).
    CRcSteelBarInfo* SingleLayoutLayer(int layer) override { return m_layout.GetLayer(layer); }
    // Pitch along the bar circle: 2π(R − cover) / bar count, in mm.
    void UpdateLayerSpacing(int, int layer) override { UpdateLayerSpacing(layer); }
    void UpdateLayerSpacing(int layer) override;

    // The equivalent square: side 1.6·R under the 1982 standard, else √π·R with the cover of the
    // square whose bar line lies at √2·2/π of the bar-circle radius from the centre.
    double GetShearSection(const CRcMember& member, int negative, double& width, double& height, double& hollowWidth,
                           double& hollowHeight, double& ruleWidth, double& perimeter) override;
    std::optional<double> CalcUltimateMoment(const CRcMember& member, double M, double N) override;
    // Half the bars in tension, half in compression.
    double GetRebarPair(const CRcMember& member, int check, double M, double& tension, double& compression) override;
    double GetShearArea(int flag, CRcShearAnswerInfo* answer) override;
    double GetMinBarDiameter(const std::string& grade) const override;
    double GetMinBarDiameter(const std::string& grade, int) const override { return GetMinBarDiameter(grade); }
    double GetMaxBarDiameter(const std::string& grade) const override;
    double GetMaxBarDiameter(const std::string& grade, int) const override { return GetMaxBarDiameter(grade); }
    void CompactBarLayers() override { CRcBase::CompactBarLayers(&m_layout); }
    std::unique_ptr<CRcBase> Clone() const override;
    double GetRadius() const override { return m_dR; }
    void SetRadius(double R) override { m_dR = R; }
    double GetHollowRadius() const override { return m_dRi; }
    void SetHollowRadius(double Ri) override { m_dRi = Ri; }
    void CopyBarLayout(const CRcBase* other) override;

    // ---- level 2 (x neutral-axis depth, e the distance from it at which bars yield) ----
    // The chord at depth y; nothing outside the circle or the hollow. Inline: the level-2
    // integration asks it once a strip of every trial neutral axis.
    void GetWidthAt(double y, double& outer, double& inner) const override {
        auto chord = [](double radius, double offset) {
            const double half = radius * radius - offset * offset;
            return half > 0.0 ? 2.0 * std::sqrt(half) : 0.0;
        };
        outer = y > 0.0 && y < 2.0 * m_dR ? chord(m_dR, m_dR - y) : 0.0;
        inner = y > m_dR - m_dRi && y < m_dR + m_dRi ? chord(m_dRi, m_dR - y) : 0.0;
    }
    // Each layer as a ring of its area (lumped: all bars as one ring at the mean cover).
    double CalcLevel2RebarForce(int face, int lumped, double sigmaSy, double x, double e,
                                int ignoreSideBars) override;
    double CalcLevel2RebarMoment(int face, int lumped, double sigmaSy, double x, double e,
                                 int ignoreSideBars) override;
    // Every bar at its place on its circle, bar 0 on the compression edge's radius.
    double CalcLevel2RebarForceByBar(int face, double sigmaSy, double x, double e, int ignoreSideBars) override;
    double CalcLevel2RebarMomentByBar(int face, double sigmaSy, double x, double e, int ignoreSideBars) override;
    double GetCompressionRebarDepth(int) const override { return m_layout.GetMinLayerCover(); }
    // Transformed section in metres: A (m²), I about the centre (m⁴), centroid depth R (m).
    void CalcLevel2SectionProperties(int face, int barByBar, int ignoreSideBars, double n, double& A, double& I,
                                     double& yc) override;
    void UpdateRebarArea(int, int) override;
    // Bar area deeper than y (flag ≠ 0: half the bars).
    double GetTensionRebarArea(int direction, int flag, int barByBar, double y, double sign) override;
    int HasRebar(int* face) override;
    double GetConvertedCover(int face, const CRcMember& member, double side) override;
    int IsSameArrangement(const CRcBase* other) const override;
    int GetBarSpacings(int face, int layer, double& s1, double& s2) override;

    // Working sums of the last CalcRebarSums or SetTrialRebar: n·ΣAs, n·ΣAs·r, n·ΣAs·r².
    double GetSumNA() const { return m_sumNA; }
    double GetSumNAr() const { return m_sumNAr; }
    double GetSumNAr2() const { return m_sumNAr2; }

private:
    // A ring of bars at radius r = R − cover carrying the area A.
    struct Ring {
        double cover;
        double area;
    };
    template <class Visit>
    void ForEachRing(int lumped, Visit visit) const;
    // Depth of a bar on the ring of radius R − cover whose angle from the compression edge's radius
    // has this cosine (RingCosines in rc_circle.cpp: bar k of n at 2πk/n).
    double BarDepth(double cover, double cosine) const;

    std::int32_t m_nCircleWord = 0;  // stored and copied
    double m_dR = 0.0;
    double m_dRi = 0.0;
    CRcSteelBarCircle m_layout;
    double m_sumNA = 0.0;
    double m_sumNAr = 0.0;
    double m_sumNAr2 = 0.0;
};
