#pragma once
// The surcharge on the backfill behind the abutment (橋台背面の過載荷重): whether it acts in every
// case or only with the superstructure's live load, whether it also loads the parapet part, the
// loaded width across the bridge axis, and its intensities in the ordinary and seismic situations.

#include "platform/core/persistent_object.h"

#include <cstdint>

namespace platform {
class Archive;
}

namespace abutment {

class COverloadInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // Version, load link, parapet loading, width rule, then L, X, q, qE; no version branch.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const COverloadInfo& other) { *this = other; }
    // "載荷する" for a nonzero flag, else "載荷しない" (the parapet-loading text).
    static const char* GetOptionText(int flag);

    std::int32_t m_nVersion = 0;
    std::int32_t m_nLoadLink = 0;       // 0 "関係無く常に考慮", 1 "上部工活荷重と連動"
    std::int32_t m_nParapetLoading = 0; // "ﾊﾟﾗﾍﾟｯﾄ部への載荷": 0 "載荷しない", 1 "載荷する"
    std::int32_t m_nWidthRule = 0;      // "橋軸直角方向載荷幅": 0 "竪壁全幅", 1 "入力する"
    double m_dL = 0.0;                  // loaded width across the bridge axis, m (width rule 1)
    double m_dX = 0.0;                  // centre of the loaded width, m (width rule 1)
    double m_dQ = 0.0;                  // intensity, ordinary situation (kN/m2 or tf/m2)
    double m_dQE = 0.0;                 // intensity, seismic situation
};

// 0 "関係無く常に考慮", 1 "上部工活荷重と連動", and on with "載荷しない", "載荷する", "竪壁全幅", "入力する".
const char* GetLoadLinkName(int index);
// 0 "竪壁全幅", 1 "入力する".
const char* GetLoadWidthName(int index);

}  // namespace abutment
