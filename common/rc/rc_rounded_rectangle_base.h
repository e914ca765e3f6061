#pragma once
// The rounded rectangle whose bars lie on its four straight sides (shape kind 7): the part that
// depends only on the outline and on three transformed sums of the bars. The four-face section
// (rc_rounded_rectangle.h) and the level-2 rounded rectangle derive from it and bring their bars.
//
// The outline is that of the oval sections (rounded_outline.h): width B, height H, corner radius R,
// optionally a centred hollow Bh × Hh with corner radius r. Direction 0 bends about the horizontal
// axis (h = H, b = B), direction 1 about the vertical one (h = B, b = H).

#include "common/rc/rc_base.h"
#include "common/rc/rounded_outline.h"
#include "common/rc/rounded_section_stresses.h"

#include <cstdint>

class CRcRRectZeroBase : public CRcBase {
    ZW_DECLARE_PERSISTENT()

public:
    CRcRRectZeroBase() : CRcRRectZeroBase(0.0, 0.0, 0.0, 0.0, 0.0, 0.0) {}
    CRcRRectZeroBase(double H, double B, double R, double Hh, double Bh, double r);

    // After the header: int32 object version, doubles R, r, B, H, Bh, Hh, int32 level-2 flag (read
    // only from version 1 on). Always written as version 1, so that the flag that follows is read
    // back. Direction, values in use and sums are not stored; a loaded section is in direction 0.
    void Serialize(platform::Archive& ar) override;

    CRcBase* Copy(const CRcBase* other) override;
    CRcRRectZeroBase* Copy(const CRcRRectZeroBase* other);
    int CalcSectionProperties(const CRcMember& member, CRcStressAnswerInfo* answer) override;
    void SetTrialRebar(const CRcMember& member, const CRcCoverPair* covers, double M, double As) override;
    int CalcStresses(const CRcMember& member, CRcStressAnswerInfo* answer) override;
    double GetHeight() const override { return m_h; }
    double GetWidth() const override { return m_b; }
    double GetHollowWidth() const override { return m_bh; }
    double GetHollowHeight() const override { return m_hh; }
    double SetDirection(int direction) override;
    int ArrangeBars(const CRcMember& member, CRcNeedAsRecord* record, int group, double barArea,
                    double requiredArea) override;
    int UsesCompressionRebar(const CRcMember&) const override { return 1; }
    double GetRadius() const override { return m_dR; }
    void SetRadius(double v) override { m_dR = v; }
    double GetHollowRadius() const override { return m_dr; }
    void SetHollowRadius(double v) override { m_dr = v; }
    double GetShapeWidth() const override { return m_dB; }
    void SetShapeWidth(double v) override { m_dB = v; }
    double GetShapeHeight() const override { return m_dH; }
    void SetShapeHeight(double v) override { m_dH = v; }
    double GetShapeHollowWidth() const override { return m_dBh; }
    void SetShapeHollowWidth(double v) override { m_dBh = v; }
    double GetShapeHollowHeight() const override { return m_dHh; }
    void SetShapeHollowHeight(double v) override { m_dHh = v; }
    int HasFourFaces() const override { return 1; }
    int SupportsLevel2() const override { return 1; }
    void GetWidthAt(double y, double& outer, double& inner) const override { Geometry().WidthAt(y, outer, inner); }
    int GetUseLevel2Layouts() const override { return m_nUseLevel2; }
    void SetUseLevel2Layouts(int on) override { m_nUseLevel2 = on; }

    int GetDirection() const { return m_nDirection; }
    double GetCornerRadiusInUse() const { return m_R; }
    double GetHollowRadiusInUse() const { return m_r; }
    // The outline in use (the current bending direction).
    RoundedSectionGeometry Geometry() const { return {{m_b, m_h, m_R}, {m_bh, m_hh, m_r}}; }
    // n·ΣA, n·ΣA·y, n·ΣA·y² of the bars, y from the compression edge.
    const TransformedSteel& GetRebarSums() const { return m_sums; }

protected:
    // The derived sections write the sums from their bars.
    void SetRebarSums(const TransformedSteel& sums) { m_sums = sums; }

private:
    std::int32_t m_nVersion = 1;
    double m_dR = 0.0;  // entered values
    double m_dr = 0.0;
    double m_dB = 0.0;
    double m_dH = 0.0;
    double m_dBh = 0.0;
    double m_dHh = 0.0;
    std::int32_t m_nUseLevel2 = 0;  // 1 while per-face level-2 bar positions are kept
    double m_R = 0.0;               // values in use
    double m_r = 0.0;
    double m_b = 0.0;
    double m_h = 0.0;
    double m_bh = 0.0;
    double m_hh = 0.0;
    TransformedSteel m_sums;
    std::int32_t m_nDirection = 0;
};
