#pragma once
// The rectangular column section of the level-2 check (shape kind 2), hollow or solid, whose bars
// are known one by one: four bar-position layouts (upper, lower, left, right) of up to five layers.
// It answers the level-2 operations of the moment-curvature calculation (bar forces and moments,
// transformed section, depth of the outermost compression bars), the steel sums and depths for a
// moment sign and the bar area beyond a depth.

#include "common/rc/rc_rectangle.h"
#include "common/rc/rc_section_level2_faces.h"

#include <cstdint>
#include <memory>

class CRcSectionLevel2Rectangle : public CRcRectangleBase {
    ZW_DECLARE_PERSISTENT()

public:
    CRcSectionLevel2Rectangle() : CRcSectionLevel2Rectangle(0.0, 0.0, 0.0, 0.0) {}
    CRcSectionLevel2Rectangle(double H, double B, double hollowH, double hollowB);

    // The rectangle's layout, int32 section option, the four layouts in face order.
    void Serialize(platform::Archive& ar) override;
    CRcBase* Copy(const CRcBase* other) override;
    CRcSectionLevel2Rectangle* Copy(const CRcSectionLevel2Rectangle* other);

    void CalcRebarSums(const CRcMember& member, double sign) override;
    void CopyShapeValues(const CRcBase* source, int redistribute) override;
    CRcSteelBarDan* GetBarLayout(int face) override { return m_faces.Face(face); }
    CRcSteelBarInfo* GetBarLayer(int face, int layer) override;
    int GetLayerCount(int face) const override;
    void SetLayerCount(int face, int n) override;
    double GetFaceBarArea(int face) const override;
    void SetFaceBarArea(int face, double area) override;
    double GetFaceBarCentroid(int face) const override;
    double GetFaceInnerCover(int face) const override;
    double GetFaceOuterCover(int face) const override;
    std::unique_ptr<CRcBase> Clone() const override;
    double CalcLevel2RebarForce(int face, int lumped, double sigmaSy, double x, double e,
                                int ignoreSideBars) override;
    double CalcLevel2RebarForceByBar(int face, double sigmaSy, double x, double e, int ignoreSideBars) override;
    double CalcLevel2RebarMoment(int face, int lumped, double sigmaSy, double x, double e,
                                 int ignoreSideBars) override;
    double CalcLevel2RebarMomentByBar(int face, double sigmaSy, double x, double e, int ignoreSideBars) override;
    double GetCompressionRebarDepth(int face) const override { return m_faces.CompressionRebarDepth(face); }
    void CalcLevel2SectionProperties(int face, int barByBar, int ignoreSideBars, double n, double& A, double& I,
                                     double& yc) override;
    double GetTensionRebarArea(int direction, int, int barByBar, double y, double sign) override;
    int HasRebar(int* face) override { return m_faces.HasRebar(face); }
    void SetFaceLevel2Layout(int face, std::unique_ptr<CRcSteelBarRectangleLevel2> layout) override;

    std::int32_t GetSectionOption() const { return m_nSectionOption; }
    void SetSectionOption(std::int32_t option) { m_nSectionOption = option; }

protected:
    // The rectangle's stress routines work on layer layouts; this section keeps bar positions only.
    CRcSteelBarRectangle* GetTensionLayout(bool) override { return nullptr; }
    CRcSteelBarRectangle* GetCompressionLayout(bool) override { return nullptr; }

private:
    std::int32_t m_nSectionOption = 0;  // stored and copied; read by no calculation
    CRcSectionLevel2Faces m_faces;
};
