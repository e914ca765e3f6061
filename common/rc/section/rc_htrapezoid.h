#pragma once
// The cap beam's section for bending in the horizontal plane (kind 9): height H = hz + hr across
// the beam, width w along the beam's depth, narrowing to wt at the top face over hz. One group of
// main bars runs along the face opposite the compression edge and up the sloping side; its covers
// are measured from the bottom face and the centroid of that bar line lies the offset e further in.
// The compression edge is always the top face. No hollow part, no level-2 calculation.

#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_vtrapezoid.h"

#include <cstdint>

// The bars of the horizontal trapezoid: the same layers, record and operations as those of the
// vertical trapezoid.
using CRcSteelBarHTrapezoidInfo = CRcSteelBarVTrapezoidInfo;

class CRcSteelBarHTrapezoid : public CRcSteelBarVTrapezoid {
    ZW_DECLARE_PERSISTENT()

public:
    CRcSteelBarHTrapezoid() = default;
};

class CRcHTrapezoid : public CRcBase {
    ZW_DECLARE_PERSISTENT()

public:
    CRcHTrapezoid() : CRcHTrapezoid(0.0, 0.0, 0.0, 0.0) {}
    CRcHTrapezoid(double hr, double hz, double w, double wt);

    // After the header: int32 word, doubles hr, hz, w, wt, then the bar layout.
    void Serialize(platform::Archive& ar) override;

    void SetDimensions(double hr, double hz, double w, double wt);
    double GetRectangleHeight() const { return m_hr; }
    double GetTaperHeight() const { return m_hz; }
    double GetTopWidth() const { return m_wt; }
    double GetConcreteArea() const;  // Ac of the single taper
    double GetSlopeLength() const;   // s, the sloping side

    CRcBase* Copy(const CRcBase* other) override;
    CRcHTrapezoid* Copy(const CRcHTrapezoid* other);
    int ResetRebarSums() override;
    // Gross values b, y, Ic, Zc of the outline tapered at both faces; Ac, yc, yt and Ii of the
    // single taper at the top.
    int CalcSectionProperties(const CRcMember& member, CRcStressAnswerInfo* answer) override;
    // The bars lie at H − cover − e whatever the sign: the section only bends with the top face in
    // compression, and a negative moment is taken by its size.
    void CalcRebarSums(const CRcMember& member, double sign) override;
    void SetTrialRebar(const CRcMember& member, const CRcCoverPair* covers, double sign, double As) override;
    int CalcStresses(const CRcMember& member, CRcStressAnswerInfo* answer) override;
    double GetHeight() const override { return m_hr + m_hz; }
    double GetWidth() const override { return m_w; }
    int ArrangeBars(const CRcMember& member, CRcNeedAsRecord* record, int group, double barArea,
                    double perWidth) override;
    // e = s / (s + wt) · hz / 2: the bar line's centroid beyond the layer covers.
    double GetCoverOffset() const override;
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
    // As / ((H − mean cover − e)·w).
    void CalcRebarRatio(int) override;
    double GetEffectiveDepth(int) const override { return GetHeight() - m_layout.GetBarCentroid(); }

    // Every layer value of the one layout, with or without a face.
    CRcSteelBarInfo* SingleLayoutLayer(int layer) override { return m_layout.GetLayer(layer); }
    using CRcBase::SetLayerCover;
    using CRcBase::GetLayerCover;
    using CRcBase::SetLayerBarName;
    using CRcBase::GetLayerBarName;
    using CRcBase::SetLayerBarArea;
    using CRcBase::GetLayerBarArea;
    using CRcBase::SetLayerBarCount;
    using CRcBase::GetLayerBarCount;
    using CRcBase::SetLayerRealCount;
    using CRcBase::GetLayerRealCount;
    using CRcBase::SetLayerSpacing;
    using CRcBase::GetLayerSpacing;
    using CRcBase::SetLayerStandardSpacing;
    using CRcBase::GetLayerStandardSpacing;
    using CRcBase::SetLayerArea;
    using CRcBase::GetLayerArea;
    void SetLayerCover(int, int layer, double v) override { SetLayerCover(layer, v); }
    double GetLayerCover(int, int layer) const override { return GetLayerCover(layer); }
    void SetLayerBarName(int, int layer, const std::string& name) override { SetLayerBarName(layer, name); }
    const char* GetLayerBarName(int, int layer) const override { return GetLayerBarName(layer); }
    void SetLayerBarArea(int, int layer, double v) override { SetLayerBarArea(layer, v); }
    double GetLayerBarArea(int, int layer) const override { return GetLayerBarArea(layer); }
    void SetLayerBarCount(int, int layer, int v) override { SetLayerBarCount(layer, v); }
    int GetLayerBarCount(int, int layer) const override { return GetLayerBarCount(layer); }
    void SetLayerRealCount(int, int layer, double v) override { SetLayerRealCount(layer, v); }
    double GetLayerRealCount(int, int layer) const override { return GetLayerRealCount(layer); }
    void SetLayerSpacing(int, int layer, double v) override { SetLayerSpacing(layer, v); }
    double GetLayerSpacing(int, int layer) const override { return GetLayerSpacing(layer); }
    void SetLayerStandardSpacing(int, int layer, double v) override { SetLayerStandardSpacing(layer, v); }
    double GetLayerStandardSpacing(int, int layer) const override { return GetLayerStandardSpacing(layer); }
    void SetLayerArea(int, int layer, double v) override { SetLayerArea(layer, v); }
    double GetLayerArea(int, int layer) const override { return GetLayerArea(layer); }
    // Pitch along the bar line (bottom face and sloping side, wt + s), in mm.
    void UpdateLayerSpacing(int, int layer) override { UpdateLayerSpacing(layer); }
    void UpdateLayerSpacing(int layer) override;

    // The equivalent rectangle of width Ac/H.
    double GetShearSection(const CRcMember& member, int negative, double& width, double& height, double& hollowWidth,
                           double& hollowHeight, double& ruleWidth, double& perimeter) override;
    std::optional<double> CalcUltimateMoment(const CRcMember& member, double M, double N) override;
    double GetRebarPair(const CRcMember& member, int check, double M, double& tension, double& compression) override;
    int CalcUltimateMomentByStrain(const CRcMember& member, CRcSegmentAnswerInfo* answer) override;
    // The pier program never counts compression bars here; the abutment program counts the one
    // layout on the compression side too unless the member leaves compression bars out.
    int UsesCompressionRebar(const CRcMember& member) const override;
    double GetShearArea(int flag, CRcShearAnswerInfo* answer) override;
    double GetMinBarDiameter(const std::string& grade) const override;
    double GetMinBarDiameter(const std::string& grade, int) const override { return GetMinBarDiameter(grade); }
    double GetMaxBarDiameter(const std::string& grade) const override;
    double GetMaxBarDiameter(const std::string& grade, int) const override { return GetMaxBarDiameter(grade); }
    void CompactBarLayers() override { CRcBase::CompactBarLayers(&m_layout); }
    std::unique_ptr<CRcBase> Clone() const override;
    void CopyBarLayout(const CRcBase* other) override;
    int SupportsLevel2() const override { return 0; }
    double GetConvertedCover(int, const CRcMember&, double) override { return m_layout.GetBarCentroid(); }
    int IsSameArrangement(const CRcBase* other) const override;
    // Ultimate moment without axial force by a rectangular-parabolic stress block in strips, about
    // mid-height, in N·mm (SI) or kgf·cm. Outputs: neutral-axis depth x (−1.0 when no balance is
    // found short of the bars), the ultimate strain and the curvature εcu/x (1/m). 0.0 when no
    // balance is found.
    double CalcCantileverUltimateMoment(const CRcMember& member, double& x, double& epsCu, double& phi) override;

    // Working sums of the last CalcRebarSums or SetTrialRebar: n·ΣA, n·ΣA·y, n·ΣA·y².
    double GetSumNA() const { return m_sums.nA; }
    double GetSumNAy() const { return m_sums.nAy; }
    double GetSumNAy2() const { return m_sums.nAy2; }

    // The single-taper outline, depths from the top face.
    WidthProfile Outline() const;

private:
    CRcSteelBarHTrapezoidInfo* Layer(int i) { return m_layout.GetLayer(i); }
    const CRcSteelBarHTrapezoidInfo* Layer(int i) const { return m_layout.GetLayer(i); }

    std::int32_t m_nWord = 0;  // stored and copied
    double m_hr = 0.0;         // rectangle
    double m_hz = 0.0;         // taper
    double m_w = 0.0;          // width of the rectangle and of the taper's wide end
    double m_wt = 0.0;         // width of the top face
    CRcSteelBarHTrapezoid m_layout;
    TransformedSteel m_sums;
};
