#pragma once
// Bar positions of one face for the level-2 check: up to five layers whose bars carry coordinates
// along the face (main faces: along the width from the centre line; side faces: along the height
// from mid-depth).

#include "common/rc/section/rc_steel_bar_dan.h"
#include "common/rc/section/rc_steel_bar_position.h"

#include <array>
#include <cstdint>

class CRcSteelBarRectangleLevel2 : public CRcSteelBarDan {
    ZW_DECLARE_PERSISTENT()

public:
    CRcSteelBarRectangleLevel2() = default;
    CRcSteelBarRectangleLevel2(const CRcSteelBarRectangleLevel2&) = delete;
    CRcSteelBarRectangleLevel2& operator=(const CRcSteelBarRectangleLevel2&) = delete;

    void Serialize(platform::Archive& ar) override;
    // Layer i, 0..4 (null outside).
    CRcSteelBarSuitePosition* GetLayer(int i) override;
    const CRcSteelBarSuitePosition* GetLayer(int i) const {
        return const_cast<CRcSteelBarRectangleLevel2*>(this)->GetLayer(i);
    }
    void Copy(const CRcSteelBarDan* other) override;
    void Copy(const CRcSteelBarRectangleLevel2* other);
    double GetMinLayerCover() const override { return SmallestLayerCover(); }
    double GetMaxLayerCover() const override { return LargestLayerCover(); }

    // Area of the bars whose coordinate lies below (above) c; a bar on c counts half.
    double SumBarAreaBelow(double c) const;
    double SumBarAreaAbove(double c) const;
    // Moves the bars when the face's length changes from oldLength to newLength: the first bar keeps
    // its distance from the start and the spacings stretch with the span.
    void RedistributeBars(double oldLength, double newLength);
    // Brings these positions in line with the face's layers: a layer whose bar count changed is
    // spread again over the width between the two covers; layers past the count are emptied.
    void FollowLayers(const CRcSteelBarRectangle& layers, double width, double startCover, double endCover);

    std::int32_t GetFaceOption() const { return m_nFaceOption; }
    void SetFaceOption(std::int32_t option) { m_nFaceOption = option; }

private:
    double SumBarAreaBeyond(double c, bool below) const;

    std::int32_t m_nFaceOption = 0;  // stored and copied; read by no calculation
    std::array<CRcSteelBarSuitePosition, kMaxBarLayers> m_layers;
};
