#pragma once
// The rounded-rectangle column section of the level-2 check (shape kind 7): the outline of the
// rounded rectangle with bars on its straight sides, hollow or solid, with its bars known one by
// one in four bar-position layouts (upper, lower, left, right). It answers the same level-2
// operations as the level-2 rectangle; the transformed section counts the rounded corners.

#include "common/rc/rc_rounded_rectangle_base.h"
#include "common/rc/rc_section_level2_faces.h"

#include <cstdint>
#include <memory>

class CRcSectionLevel2RZeroRectangle : public CRcRRectZeroBase {
    ZW_DECLARE_PERSISTENT()

public:
    CRcSectionLevel2RZeroRectangle() : CRcSectionLevel2RZeroRectangle(0.0, 0.0, 0.0, 0.0, 0.0, 0.0) {}
    // Height, width and corner radius of the outline, then those of the hollow.
    CRcSectionLevel2RZeroRectangle(double H, double B, double R, double hollowH, double hollowB, double hollowR);

    // The rounded rectangle's layout, int32 section option, the four layouts in face order.
    void Serialize(platform::Archive& ar) override;
    CRcBase* Copy(const CRcBase* other) override;
    CRcSectionLevel2RZeroRectangle* Copy(const CRcSectionLevel2RZeroRectangle* other);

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

private:
    std::int32_t m_nSectionOption = 0;  // stored and copied; read by no calculation
    CRcSectionLevel2Faces m_faces;
};
