#pragma once
// The bending check sections of the abutment's wall: the wall base (CWallMomentRoot) and every
// section where the wall bars change (CWallMomentChangeRoot, with the section-change values of both
// faces). Each keeps one result per load case and its bar arrangement, whose first value is the
// section's height above the wall base.

#include "common/rc/design/section_arrangement.h"
#include "common/rc/positions/rc_moment_results.h"
#include "common/rc/positions/rc_result_root.h"
#include "platform/core/persistent_object.h"

#include <array>
#include <cstdint>
#include <memory>

namespace platform {
class Archive;
}

namespace abutment {

// The section-change values of a check section, face 0 the front ("前面側"), face 1 the back
// ("背面側"), as the section-change calculation fills them and the wall report prints them.
class CWallChangeInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    static constexpr int kFaceValueCount = 10;
    // The face values by position (ho2 and what follows it only with section-change method B).
    enum FaceValue {
        kHo1 = 0,            // "τm<2/3τa1となる位置"
        kHoPrime = 1,        // "hoとho1の内,大きい方"
        kLapLength = 2,      // la
        kHoPrimePlusLa = 3,  // "ho'+la"
        kHalfSigmaSa = 4,    // "σs=1/2σsaとなる位置"
        kHo2 = 5,            // "τm<2/3τa2となる位置"
        kHoSecond = 6,       // "hoとho2の内,大きい方"
        kDepthAfter = 7,     // d after the change
        kHoSecondSum = 8,    // ho'' + d + la
        kHx = 9,             // "計算から求めた定着位置"
    };

    struct Face {
        std::int32_t changeType = 0;  // 0 "断面変化しない", 1 "定着", 2 "圧接", 3 "重ね継手"
        std::int32_t word = 1;
        double ho = -1.0;             // "計算上不要となる位置"
        std::array<double, kFaceValueCount> values{};
    };

    // The three ints; per face its type, word, ho and ten values; the adopted ho; the decided
    // anchorage; the four results [0][0], [0][1], [1][0], [1][1] in place. No object version.
    void Serialize(platform::Archive& ar) override;
    void Copy(const CWallChangeInfo& other);

    std::array<std::int32_t, 3> m_nWords{};
    double m_dAdoptedHo = -1.0;     // "採用値" of ho
    std::array<Face, 2> m_faces{};
    double m_dDecidedAnchorage = 0.0;  // hx' "決定した定着位置"
    std::array<std::array<CRcWallMomentResult0, 2>, 2> m_results;  // [face][k]
};

class CWallMomentRoot : public CRcResultRootBase {
    ZW_DECLARE_PERSISTENT()

public:
    // The arrangement owns an empty doubly reinforced rectangle.
    CWallMomentRoot();

    // The result root, the int, the arrangement in place.
    void Serialize(platform::Archive& ar) override;
    // The root with its results, the int and the arrangement (and, for a change section, its own
    // values) of another wall section root.
    void Copy(const CRcResultRootBase& other) override;
    std::unique_ptr<CRcResultBase> CreateResult() const override;
    CRcBentStArrInfo* GetBentBarArrangement() override { return &m_arrangement; }
    // The section-change values; null for the wall base.
    virtual CWallChangeInfo* GetChangeInfo() { return nullptr; }
    // A new root of the same class holding a copy; null when it cannot be made.
    virtual std::unique_ptr<CWallMomentRoot> Clone() const;

    // The height of the section above the wall base: the arrangement's first value.
    double GetHeight() const { return m_arrangement.m_dValues[0]; }
    const CRcBentStArrInfo& GetArrangement() const { return m_arrangement; }

    std::int32_t m_nWord = 0;

private:
    CRcBentStArrInfo m_arrangement;
};

class CWallMomentChangeRoot : public CWallMomentRoot {
    ZW_DECLARE_PERSISTENT()

public:
    // The wall-base layout, the int, then the change values.
    void Serialize(platform::Archive& ar) override;
    void Copy(const CRcResultRootBase& other) override;
    std::unique_ptr<CRcResultBase> CreateResult() const override;
    CWallChangeInfo* GetChangeInfo() override { return &m_change; }
    std::unique_ptr<CWallMomentRoot> Clone() const override;

    std::int32_t m_nChangeWord = 0;
    CWallChangeInfo m_change;
};

}  // namespace abutment
