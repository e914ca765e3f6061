#pragma once
// The rectangle with bars on all four faces (kind 2): upper (0), lower (1), left (2) and right (3).
// In bending direction 0 the upper and lower faces bend and the left and right faces are the side
// faces; in direction 1 the other way round. Per face it may keep the bars' positions along the face
// (level-2 layouts): the side bars near the tension and compression edges then count with those
// edges, and the level-2 calculation works bar by bar.
//
// Roles by direction and sign (M = 0 counts as positive): direction 0, M ≥ 0: tension face 0,
// compression face 1; M < 0 the reverse. Direction 1, M ≥ 0: tension face 3, compression face 2;
// M < 0 the reverse. A side bar with coordinate p lies at h/2 + p from the compression edge when
// the compression face is 1 or 2, at h/2 − p when it is 0 or 3.

#include "common/rc/level2/level2_bar_layout.h"
#include "common/rc/section/rc_rectangle.h"

#include <array>
#include <memory>

class CRcRectangle : public CRcRectangleBase {
    ZW_DECLARE_PERSISTENT()

public:
    CRcRectangle() : CRcRectangle(0.0, 0.0, 0.0, 0.0) {}
    CRcRectangle(double H, double B, double hollowH, double hollowB);

    // The rectangle's part, the four layouts in face order, then, only while the level-2 layouts
    // are kept (flag 1), the four position layouts in face order. Otherwise the position layouts are
    // dropped, on saving as on loading.
    void Serialize(platform::Archive& ar) override;
    CRcBase* Copy(const CRcBase* other) override;
    CRcRectangle* Copy(const CRcRectangle* other);

    // Sums of the tension and compression faces by the roles, with the counted side bars while
    // the level-2 layouts are kept; d, d', covers, provided areas and extra (side) areas.
    void CalcRebarSums(const CRcMember& member, double M) override;
    CRcSteelBarDan* GetBarLayout(int face) override { return Layout(face); }
    CRcSteelBarInfo* GetBarLayer(int face, int layer) override;
    int GetLayerCount(int face) const override;
    void SetLayerCount(int face, int n) override;
    double GetRequiredRebarArea(int face) const override;
    void SetRequiredRebarArea(int face, double v) override;
    int GetRequiredRebarCase(int face) const override;
    void SetRequiredRebarCase(int face, int v) override;
    double GetFaceBarArea(int face) const override;
    void SetFaceBarArea(int face, double v) override;
    double GetFaceBarCentroid(int face) const override;
    void SetFaceBarCentroid(int face, double v) override;
    double GetFaceRebarRatio(int face) const override;
    void SetFaceRebarRatio(int face, double v) override;
    // (As + side area) / (b·(h − centroid) − hollow area) · 100.
    void CalcRebarRatio(int face) override;
    double GetEffectiveDepth(int face) const override;
    double GetFaceInnerCover(int face) const override;
    double GetFaceOuterCover(int face) const override;
    // The entered width (faces 0, 1) or height (faces 2, 3) over the bar count, in mm.
    void UpdateLayerSpacing(int face, int layer) override;
    void UpdateLayerSpacing(int) override {}

    double GetShearSection(const CRcMember& member, int negative, double& width, double& height, double& hollowWidth,
                           double& hollowHeight, double& ruleWidth, double& perimeter) override;
    std::optional<double> CalcUltimateMoment(const CRcMember& member, double M, double N) override;
    // Check 1 (column members): the total of the four faces.
    double GetRebarPair(const CRcMember& member, int check, double M, double& tension, double& compression) override;
    int CalcUltimateMomentByStrain(const CRcMember& member, CRcSegmentAnswerInfo* answer) override;
    int UsesCompressionRebar(const CRcMember&) const override { return 1; }
    double GetMinBarDiameter(const std::string& grade) const override;
    double GetMinBarDiameter(const std::string& grade, int face) const override;
    double GetMaxBarDiameter(const std::string& grade) const override;
    double GetMaxBarDiameter(const std::string& grade, int face) const override;
    void CompactBarLayers() override;
    std::unique_ptr<CRcBase> Clone() const override;
    int HasFourFaces() const override { return 1; }
    void CopyFaceLayout(int fromFace, int toFace) override;
    void CopyBarLayout(const CRcBase* other) override;

    // ---- level 2 (F the compression face; its pair partner is the tension face) ----
    double CalcLevel2RebarForce(int face, int lumped, double sigmaSy, double x, double e,
                                int ignoreSideBars) override;
    double CalcLevel2RebarForceByBar(int face, double sigmaSy, double x, double e, int ignoreSideBars) override;
    double CalcLevel2RebarMoment(int face, int lumped, double sigmaSy, double x, double e,
                                 int ignoreSideBars) override;
    double CalcLevel2RebarMomentByBar(int face, double sigmaSy, double x, double e, int ignoreSideBars) override;
    double GetCompressionRebarDepth(int face) const override;
    void CalcLevel2SectionProperties(int face, int barByBar, int ignoreSideBars, double n, double& A, double& I,
                                     double& yc) override;
    void RefreshRebarArea(int face) override;
    double GetTensionRebarArea(int direction, int, int barByBar, double y, double sign) override;

    // ---- bar positions per face ----
    void SetUseLevel2Layouts(int on) override;
    std::unique_ptr<CRcSteelBarRectangleLevel2> BuildFaceLevel2Layout(int face) override;
    void SetFaceLevel2Layout(int face, std::unique_ptr<CRcSteelBarRectangleLevel2> layout) override;
    CRcSteelBarSuitePosition* GetFaceLevel2Position(int face, int layer) override;
    CRcSteelBarRectangleLevel2* GetFaceLevel2Layout(int face) override;
    int IsSameArrangement(const CRcBase* other) const override;

    // The faces in tension and in compression for the sign of the moment in the current direction.
    int TensionFace(bool negative) const;
    int CompressionFace(bool negative) const { return TensionFace(negative) ^ 1; }

protected:
    CRcSteelBarRectangle* GetTensionLayout(bool negative) override { return &m_faces[TensionFace(negative)]; }
    CRcSteelBarRectangle* GetCompressionLayout(bool negative) override {
        return &m_faces[CompressionFace(negative)];
    }

private:
    struct BarResultant {
        double force = 0.0;
        double moment = 0.0;  // about mid-depth
    };

    static bool IsFace(int face) { return face >= kFaceUpper && face <= kFaceRight; }
    CRcSteelBarRectangle* Layout(int face) { return IsFace(face) ? &m_faces[face] : nullptr; }
    const CRcSteelBarRectangle* Layout(int face) const { return IsFace(face) ? &m_faces[face] : nullptr; }
    bool KeepsPositions() const { return GetUseLevel2Layouts() == 1; }
    // Depth from the compression edge of a side bar at coordinate p.
    double SideBarDepth(int compressionFace, double p) const;
    BarResultant Level2Bars(int compressionFace, bool byBar, int lumped, double sigmaSy, double x, double e,
                            int ignoreSideBars) const;

    // Steps of CalcRebarSums. The side bars counted at the tension end (area, Σ a·distance from the
    // tension edge) and at the compression end (area, Σ a·depth).
    struct SideBarTotals {
        FaceTotals tension;
        FaceTotals compression;
    };
    // Adds the side bars that count with the bending faces (kept positions, range on) to the sums.
    SideBarTotals AddCountedSideBars(TransformedSteel& sums, bool negative) const;
    // Covers, provided areas, centroids and bar ratios of the tension and compression faces.
    void StoreBendingFaceSums(bool negative, const FaceTotals& tension, const FaceTotals& compression,
                              const SideBarTotals& side);

    std::array<CRcSteelBarRectangle, 4> m_faces;
    std::array<std::unique_ptr<CRcSteelBarRectangleLevel2>, 4> m_positions;  // owned; null for none
};
