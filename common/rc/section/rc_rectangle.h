#pragma once
// Rectangular sections with an optional centred rectangular hollow part: the shared base (entered
// dimensions, bending direction, unit-width mode and the allowable-stress solution) and the two
// simple shapes, one bar layout on the tension side (kind 0) or upper and lower layouts (kind 1).

#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_steel_bar_dan.h"

#include <array>
#include <cstdint>

class CRcRectangleBase : public CRcBase {
    ZW_DECLARE_PERSISTENT()

public:
    // After the header: int32 format version (1 written), int32 unit-width mode, doubles B, H,
    // hollow B, hollow H, h, b, hh, hb, then int32 level-2 layouts flag (read from version 1 on).
    void Serialize(platform::Archive& ar) override;

    CRcBase* Copy(const CRcBase* other) override;
    int ResetRebarSums() override;
    int CalcSectionProperties(const CRcMember& member, CRcStressAnswerInfo* answer) override;
    void CalcRebarSums(const CRcMember& member, double M) override;
    void SetTrialRebar(const CRcMember& member, const CRcCoverPair* covers, double M, double As) override;
    int AddCompressionBars(const CRcMember& member, double area, double depth) override;
    int CalcStresses(const CRcMember& member, CRcStressAnswerInfo* answer) override;
    double GetHeight() const override { return m_h; }
    void SetHeight(double h) override;
    double GetWidth() const override;
    void SetWidth(double b) override;
    double GetMemberWidth() const override { return m_dB; }
    double GetHollowWidth() const override { return m_hb; }
    double GetHollowHeight() const override { return m_hh; }
    double SetDirection(int direction) override;
    int ArrangeBars(const CRcMember& member, CRcNeedAsRecord* record, int group, double barArea,
                    double perWidth) override;
    void CopyDimensions(const CRcBase* other) override;
    int GetUnitWidthMode() const override { return m_nUnitWidth; }
    void SetUnitWidthMode(int on) override { m_nUnitWidth = on; }
    double GetUnitWidthRatio() const override;
    double GetShapeWidth() const override { return m_dB; }
    // A rectangle's ultimate moment for the minimum-rebar check comes from its strain solution.
    int SupportsLevel2() const override { return 0; }
    void SetShapeWidth(double v) override { m_dB = v; }
    double GetShapeHeight() const override { return m_dH; }
    void SetShapeHeight(double v) override { m_dH = v; }
    double GetShapeHollowWidth() const override { return m_dHollowB; }
    void SetShapeHollowWidth(double v) override { m_dHollowB = v; }
    double GetShapeHollowHeight() const override { return m_dHollowH; }
    void SetShapeHollowHeight(double v) override { m_dHollowH = v; }
    void GetWidthAt(double y, double& outer, double& inner) const override;
    double GetShearArea(int flag, CRcShearAnswerInfo* answer) override;
    double GetConvertedCover(int face, const CRcMember&, double) override { return GetFaceBarCentroid(face); }
    int GetUseLevel2Layouts() const override { return m_nUseLevel2; }
    void SetUseLevel2Layouts(int on) override { m_nUseLevel2 = on; }

    int GetDirection() const { return m_nDirection; }
    // Transformed-steel sums n·ΣAs, n·ΣAs·y, n·ΣAs·y² (y from the compression edge).
    double GetSumNA() const { return m_sums.nA; }
    double GetSumNAy() const { return m_sums.nAy; }
    double GetSumNAy2() const { return m_sums.nAy2; }

protected:
    CRcRectangleBase(int kind, double H, double B, double hollowH, double hollowB);

    // The tension and compression layouts for the sign of the moment (negative: M < 0); a shape
    // without compression bars gives null for the latter.
    virtual CRcSteelBarRectangle* GetTensionLayout(bool negative) = 0;
    virtual CRcSteelBarRectangle* GetCompressionLayout(bool negative) = 0;
    // For a shape that sums its own bars (the general rectangle with side bars).
    void SetRebarSums(const TransformedSteel& sums) { m_sums = sums; }

    // Area, area·cover and outermost cover of the layers of a layout, read from the layers
    // themselves: the values a layout keeps are written only for the tension face of the last
    // CalcRebarSums, so they may belong to another sign or be unset.
    struct FaceTotals {
        double area = 0.0;
        double areaCover = 0.0;  // Σ area × distance from the face's own edge
        double outerCover = 0.0;
        bool hasLayer = false;

        // Distance of the bar centroid from the face's edge; 0.0 for a face without bars.
        double Centroid() const { return area > 0.001 ? areaCover / area : 0.0; }
    };
    static FaceTotals LayerTotals(const CRcSteelBarRectangle& layout);
    // d and d' from the covers just set (centroid rule) or from the faces' outermost layers, a face
    // without layers (or, with positiveCoversOnly, an outermost cover of 0 or less) giving 0.
    void SetBarDepths(const CRcMember& member, const FaceTotals& tension, const FaceTotals& compression,
                      bool positiveCoversOnly);
    // The layers of a layout into plain sums, at y = h − cover on the tension side, y = cover else.
    void AddLayerSums(TransformedSteel& sums, const CRcSteelBarRectangle& layout, bool tensionSide) const;

    // Transformed-steel sums, covers, d and d' from the tension layout T and the compression layout C
    // (null for none); writes T's provided area, centroid and bar ratio.
    void SumLayouts(const CRcMember& member, CRcSteelBarRectangle& T, const CRcSteelBarRectangle* C);
    // Bar ratio of a layout in percent: As / (b·(h − centroid) − hollow area) · 100.
    void UpdateRebarRatio(CRcSteelBarDan& layout) const;
    // Shear section, closed-form and strain-compatibility ultimate moments from the tension and
    // compression layouts.
    double ShearSectionOf(const CRcMember& member, int negative, double& width, double& height, double& hollowWidth,
                          double& hollowHeight, double& ruleWidth, double& perimeter);
    // The shear section's values for tension bars whose centroid lies c from the tension edge:
    // b, h, the hollow sizes, the rule width b and the perimeter; returns b·(h − c) − hollow area.
    double ShearSectionForCover(double c, double& width, double& height, double& hollowWidth, double& hollowHeight,
                                double& ruleWidth, double& perimeter) const;
    std::optional<double> UltimateMomentOf(const CRcMember& member, double M, double N);
    int UltimateMomentByStrainOf(const CRcMember& member, CRcSegmentAnswerInfo* answer);
    // Pitch of a layer from its real bar count, in mm.
    void UpdateSpacingOf(CRcSteelBarInfo* layer) const;

private:
    double UnitWidth() const;
    // Cracked-section resultants per unit of σc/x: axial (S1) and moment about mid-depth (S2).
    double AxialResultant(double x) const;
    double MomentResultant(double x) const;
    int SolvePureBending(const CRcMember& member, CRcStressAnswerInfo* answer);
    int SolveCrackedWithAxialForce(const CRcMember& member, CRcStressAnswerInfo* answer);
    // σc from the resultants, then the bar stresses and the state of a cracked section at x.
    int StoreStressesAt(const CRcMember& member, CRcStressAnswerInfo* answer, double x, bool byMoment);

    std::int32_t m_nFormatVersion = 1;
    std::int32_t m_nUnitWidth = 0;
    double m_dH = 0.0;        // entered height
    double m_dB = 0.0;        // entered width
    double m_dHollowH = 0.0;  // entered hollow height (along H)
    double m_dHollowB = 0.0;  // entered hollow width (along B)
    std::int32_t m_nUseLevel2 = 0;
    double m_h = 0.0;   // depth in use (bending direction)
    double m_b = 0.0;   // width in use
    double m_hh = 0.0;  // hollow height in use
    double m_hb = 0.0;  // hollow width in use
    TransformedSteel m_sums;
    std::int32_t m_nDirection = 0;  // not stored: a loaded section reads as direction 0
};

// Rectangle with one bar layout, the bars on the tension side whatever the sign of the moment.
class CRcRectangleSingle : public CRcRectangleBase {
    ZW_DECLARE_PERSISTENT()

public:
    CRcRectangleSingle() : CRcRectangleSingle(0.0, 0.0, 0.0, 0.0) {}
    CRcRectangleSingle(double H, double B, double hollowH, double hollowB);

    void Serialize(platform::Archive& ar) override;
    CRcBase* Copy(const CRcBase* other) override;
    CRcRectangleSingle* Copy(const CRcRectangleSingle* other);

    void CalcRebarSums(const CRcMember& member, double M) override;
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
    void CalcRebarRatio(int) override { UpdateRebarRatio(m_layout); }
    double GetEffectiveDepth(int) const override { return GetHeight() - m_layout.GetBarCentroid(); }

    // The layers of the one layout answer the per-layer forms without a face (the forms with a face
    // keep the defaults).
    CRcSteelBarInfo* SingleLayoutLayer(int layer) override { return m_layout.GetLayer(layer); }
    using CRcBase::UpdateLayerSpacing;
    // The one layout answers for every face, as the other one-layout shapes do.
    void UpdateLayerSpacing(int, int layer) override { UpdateLayerSpacing(layer); }
    void UpdateLayerSpacing(int layer) override;

    double GetShearSection(const CRcMember& member, int negative, double& width, double& height, double& hollowWidth,
                           double& hollowHeight, double& ruleWidth, double& perimeter) override;
    std::optional<double> CalcUltimateMoment(const CRcMember& member, double M, double N) override;
    double GetRebarPair(const CRcMember& member, int check, double M, double& tension, double& compression) override;
    int CalcUltimateMomentByStrain(const CRcMember& member, CRcSegmentAnswerInfo* answer) override;
    int UsesCompressionRebar(const CRcMember&) const override { return 0; }
    double GetMinBarDiameter(const std::string& grade) const override { return m_layout.GetMinBarDiameter(grade); }
    double GetMinBarDiameter(const std::string& grade, int) const override { return m_layout.GetMinBarDiameter(grade); }
    double GetMaxBarDiameter(const std::string& grade) const override { return m_layout.GetMaxBarDiameter(grade); }
    double GetMaxBarDiameter(const std::string& grade, int) const override { return m_layout.GetMaxBarDiameter(grade); }
    void CompactBarLayers() override { CRcBase::CompactBarLayers(&m_layout); }
    std::unique_ptr<CRcBase> Clone() const override;
    void CopyBarLayout(const CRcBase* other) override;
    int IsSameArrangement(const CRcBase* other) const override;

protected:
    CRcSteelBarRectangle* GetTensionLayout(bool) override { return &m_layout; }
    CRcSteelBarRectangle* GetCompressionLayout(bool) override { return nullptr; }

private:
    CRcSteelBarRectangle m_layout;
};

// Rectangle with an upper (face 0) and a lower (face 1) layout; every face other than 0 means 1.
class CRcRectangleDbl : public CRcRectangleBase {
    ZW_DECLARE_PERSISTENT()

public:
    CRcRectangleDbl() : CRcRectangleDbl(0.0, 0.0, 0.0, 0.0) {}
    CRcRectangleDbl(double H, double B, double hollowH, double hollowB);

    void Serialize(platform::Archive& ar) override;
    CRcBase* Copy(const CRcBase* other) override;
    CRcRectangleDbl* Copy(const CRcRectangleDbl* other);

    void CalcRebarSums(const CRcMember& member, double M) override;
    double GetMainRebarArea() const override;
    CRcSteelBarDan* GetBarLayout(int face) override { return &Face(face); }
    CRcSteelBarInfo* GetBarLayer(int face, int layer) override { return Face(face).GetLayer(layer); }
    int GetLayerCount(int face) const override { return Face(face).GetLayerCount(); }
    void SetLayerCount(int face, int n) override { Face(face).SetLayerCount(n); }
    double GetRequiredRebarArea(int face) const override { return Face(face).GetRequiredArea(); }
    void SetRequiredRebarArea(int face, double v) override { Face(face).SetRequiredArea(v); }
    int GetRequiredRebarCase(int face) const override { return Face(face).GetGoverningCase(); }
    void SetRequiredRebarCase(int face, int v) override { Face(face).SetGoverningCase(v); }
    double GetFaceBarArea(int face) const override { return Face(face).GetProvidedArea(); }
    void SetFaceBarArea(int face, double v) override { Face(face).SetProvidedArea(v); }
    double GetFaceBarCentroid(int face) const override { return Face(face).GetBarCentroid(); }
    void SetFaceBarCentroid(int face, double v) override { Face(face).SetBarCentroid(v); }
    double GetFaceRebarRatio(int face) const override { return Face(face).GetRebarRatio(); }
    void SetFaceRebarRatio(int face, double v) override { Face(face).SetRebarRatio(v); }
    void CalcRebarRatio(int face) override { UpdateRebarRatio(Face(face)); }
    double GetEffectiveDepth(int face) const override { return GetHeight() - Face(face).GetBarCentroid(); }
    void UpdateLayerSpacing(int face, int layer) override { UpdateSpacingOf(Face(face).GetLayer(layer)); }
    void UpdateLayerSpacing(int layer) override { UpdateLayerSpacing(kFaceUpper, layer); }

    double GetShearSection(const CRcMember& member, int negative, double& width, double& height, double& hollowWidth,
                           double& hollowHeight, double& ruleWidth, double& perimeter) override;
    std::optional<double> CalcUltimateMoment(const CRcMember& member, double M, double N) override;
    double GetRebarPair(const CRcMember& member, int check, double M, double& tension, double& compression) override;
    int CalcUltimateMomentByStrain(const CRcMember& member, CRcSegmentAnswerInfo* answer) override;
    int UsesCompressionRebar(const CRcMember& member) const override;
    double GetMinBarDiameter(const std::string& grade) const override;
    double GetMinBarDiameter(const std::string& grade, int face) const override {
        return Face(face).GetMinBarDiameter(grade);
    }
    double GetMaxBarDiameter(const std::string& grade) const override;
    double GetMaxBarDiameter(const std::string& grade, int face) const override {
        return Face(face).GetMaxBarDiameter(grade);
    }
    void CompactBarLayers() override;
    std::unique_ptr<CRcBase> Clone() const override;
    void CopyBarLayout(const CRcBase* other) override;
    int IsSameArrangement(const CRcBase* other) const override;

protected:
    CRcSteelBarRectangle* GetTensionLayout(bool negative) override { return &Face(negative ? kFaceLower : kFaceUpper); }
    CRcSteelBarRectangle* GetCompressionLayout(bool negative) override {
        return &Face(negative ? kFaceUpper : kFaceLower);
    }

private:
    CRcSteelBarRectangle& Face(int face) { return m_layouts[face == kFaceUpper ? 0 : 1]; }
    const CRcSteelBarRectangle& Face(int face) const { return m_layouts[face == kFaceUpper ? 0 : 1]; }

    std::array<CRcSteelBarRectangle, 2> m_layouts;  // face 0 upper, face 1 lower
};
