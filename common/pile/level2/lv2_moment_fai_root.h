#pragma once
// The moment-curvature relations of the piles of one direction for level 2: three lists of
// moment-curvature holders, each with its curves. The members of the level-2 pile rows refer into
// it by list, holder and curve.

#include "common/model/level2/moment_fai_holders.h"
#include "platform/core/persistent_object.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Archive;
}

class CLV2PileMomentFaiRoot : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    using InfoList = std::vector<std::unique_ptr<CLV2PileMomentFaiInfo>>;
    static constexpr int kListCount = 3;

    CLV2PileMomentFaiRoot() = default;
    CLV2PileMomentFaiRoot(const CLV2PileMomentFaiRoot&) = delete;
    CLV2PileMomentFaiRoot& operator=(const CLV2PileMomentFaiRoot&) = delete;

    // The setting, then the three lists as object lists; reading empties them first.
    void Serialize(platform::Archive& ar) override;

    void ClearList(int list);
    void ClearAll();
    // The holder at index of a list (0..2); null outside.
    CLV2PileMomentFaiInfo* GetInfo(int list, std::ptrdiff_t index) const;
    void AddInfo(int list, std::unique_ptr<CLV2PileMomentFaiInfo> info);
    // The curve at curveIndex of that holder; null when the holder or the curve is missing.
    const CMomentFaiCurveBase* GetCurve(int list, std::ptrdiff_t infoIndex, std::ptrdiff_t curveIndex) const;

    std::int32_t m_nSetting = 0;

private:
    std::array<InfoList, kListCount> m_lists;
};
