// The input check of the level-1 analysis: the pile section, the pile count and embedment, the
// design ground surfaces of the two kinds and the axial spring constants.

#include "common/pile/model/safety_pile_info.h"
#include "platform/core/message_service.h"

namespace {

// A run of consecutive strata that qualify as supporting ground must reach this thickness (m) for
// the design ground surface to lie at its top.
constexpr double kSupportingRun = 3.0;

// Follows the runs of qualifying strata: the first run that reaches 3 m fixes the layer.
class GroundRun {
public:
    void Visit(std::int32_t index, bool qualifies, double thickness) {
        if (layer_ >= 0) return;
        if (!qualifies) {
            start_ = -1;
            return;
        }
        if (start_ < 0) {
            start_ = index;
            thickness_ = 0.0;
        }
        thickness_ += thickness;
        if (thickness_ >= kSupportingRun) layer_ = start_;
    }
    std::int32_t Layer() const { return layer_; }

private:
    std::int32_t layer_ = -1;
    std::int32_t start_ = -1;
    double thickness_ = 0.0;
};

}  // namespace

std::int32_t CSafetyPileInfo::CheckInput() {
    const struct {
        bool missing;
        const char* item;
    } inputs[] = {
        {m_segments.empty(), "杭諸元"},
        {!(m_arrangement.m_nTotalPileCount > 0), "杭本数"},
        {!(m_embedmentLength > 0.0), "杭の根入れ長"},
        {!(m_diameter > 0.0), "杭径"},
        {!(m_area > 0.0), "杭の断面積"},
        {!(m_inertia > 0.0), "杭の断面二次ﾓｰﾒﾝﾄ"},
        {!(m_modulus > 0.0), "杭の弾性係数"},
    };
    for (const auto& input : inputs) {
        if (input.missing) {
            ShowMissingInput(input.item);
            return 0;
        }
    }
    if (!FindDesignGroundLayers()) {
        ShowMissingInput("地層ﾃﾞｰﾀ");
        return 0;
    }
    for (const int kind : {1, 2}) {
        double depth = 0.0;
        const std::int32_t layer = GetGroundLayer(kind, true, 0);
        for (std::int32_t i = 0; i < layer && static_cast<std::size_t>(i) < m_strata.size(); ++i)
            depth += m_strata[static_cast<std::size_t>(i)]->m_dThickness;
        SetGroundDepth(kind, depth, true, 0);
    }
    if (GetGroundDepth(1, true, 0) > m_embedmentLength || GetGroundDepth(2, true, 0) > m_embedmentLength) {
        platform::ShowMessage("耐震設計上の地盤面が杭根入れ部分にありません", platform::MessageIcon::Warning,
                              platform::MessageButtons::Ok);
        return 0;
    }
    if (!CalcPileAxialSpring(m_computeKv != 1)) return 0;
    for (const double kv : m_kv) {
        if (!(kv > 0.0)) {
            ShowMissingInput("杭の軸方向ﾊﾞﾈ定数");
            return 0;
        }
    }
    return 1;
}

bool CSafetyPileInfo::FindDesignGroundLayers() {
    SetGroundLayer(1, -1, true, 0);
    SetGroundLayer(2, -1, true, 0);
    if (m_strata.empty()) return false;
    GroundRun first;
    GroundRun second;
    bool anyFirst = false;
    bool anySecond = false;
    for (std::size_t i = 0; i < m_strata.size(); ++i) {
        CStratumInfo& stratum = *m_strata[i];
        const auto index = static_cast<std::int32_t>(i);
        if (m_khInputMode == 1) {
            if (m_seismicKhRule == 0)
                stratum.m_dKH[1] = stratum.m_dKH[0];
            else if (m_seismicKhRule == 1)
                stratum.m_dKH[1] = m_seismicKhFactor * stratum.m_dKH[0];
            first.Visit(index, stratum.m_dKH[1] > 0.0, stratum.m_dThickness);
            anyFirst = anyFirst || stratum.m_dKH[0] > 0.0;
            anySecond = anySecond || stratum.m_dKH[1] > 0.0;
        } else {
            const bool supporting = stratum.m_dE0 > 0.0;
            // A stratum whose soil constants vanish (DE type 4) carries no seismic design ground.
            const bool supportingInEarthquake = supporting && stratum.m_nDEType != 4;
            first.Visit(index, supporting, stratum.m_dThickness);
            second.Visit(index, supportingInEarthquake, stratum.m_dThickness);
            anyFirst = anyFirst || supporting;
            anySecond = anySecond || supportingInEarthquake;
        }
    }
    if (m_khInputMode == 1) {
        SetGroundLayer(1, m_seismicKhRule == 0 ? 0 : first.Layer(), true, 0);
        SetGroundLayer(2, GetGroundLayer(1, true, 0), true, 0);
    } else {
        SetGroundLayer(1, first.Layer(), true, 0);
        SetGroundLayer(2, second.Layer(), true, 0);
    }
    return anyFirst && anySecond;
}
