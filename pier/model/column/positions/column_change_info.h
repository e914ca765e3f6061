#pragma once
// The calculation of a rebar section change that the section-change wizard computed, for the four
// faces of the column section: per face how its bars change, the terms of the change-position
// calculation (rows 0 to 10), the two allowable-stress checks and the yield state that the report
// lists. The section root of the change holds it.
//
// Rows (heights above the column base and lengths in m, moments in the document's moment unit):
// editions 0 to 2: 0 ho, 1 ho1, 2 ho', 3 la, 4 ho' + la, 5 the σs = σsa/2 position, 6 ho2, 7 ho",
// 8 d, 9 ho" + d + la, 10 hx; from edition 3: 0 h, 1 Myi, 2 MyB, 8 D, 10 hi.

#include "common/rc/level2/rc_segment_records.h"
#include "common/rc/positions/rc_moment_results.h"
#include "platform/core/persistent_object.h"

#include <array>
#include <cstdint>

namespace pier {

// Face of the column section that a bending list of direction and kind checks: the bridge axis
// gives face 1 for kind 0 and face 0 for kind 1, the perpendicular direction face 2 and face 3.
int GetColumnFaceIndex(int direction, int kind);

class CColumnChangeInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    static constexpr int kFaces = 4;
    static constexpr int kRows = 11;
    static constexpr int kFirstCheckRow = 0;   // height of the first stress check
    static constexpr int kSecondCheckRow = 5;  // height of the second stress check
    static constexpr int kAnchorageRow = 10;   // anchorage position found, height of the yield check

    CColumnChangeInfo();

    // Version (written as 2), word 1, word 2; per face 0..3 change type, face active and rows 0..10
    // (a version-0 record holds faces 0 and 1 only); value 0, value 1; the eight stress checks
    // [face][0], [face][1]; from version 2 per face the stress data and the answer. The version is
    // 2 afterwards.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CColumnChangeInfo& other);
    // Change type, active flag and the eleven rows of one face into another (a symmetric change
    // mirrored to the opposite face). Faces outside 0..3 are passed over.
    void CopyFaceResult(int from, int to);

    std::int32_t m_nVersion = 2;
    std::int32_t m_nWord1 = 0;  // face of the engines' current calculation
    std::int32_t m_nWord2 = 0;
    double m_dValue0 = -1.0;
    std::array<std::int32_t, kFaces> m_nChangeType{};  // 0 none, 1 定着, 2 圧接, 3 重ね継手
    std::array<std::int32_t, kFaces> m_nFaceActive{1, 1, 1, 1};
    std::array<std::array<double, kFaces>, kRows> m_dValues{};  // [row][face]
    double m_dValue1 = 0.0;
    std::array<std::array<CRcColumnMomentResult0, 2>, kFaces> m_results;  // [face][first or second check]
    std::array<CRcSegmentStressData, kFaces> m_stressData;
    std::array<CRcSegmentAnswerInfo, kFaces> m_answers;  // yield state at the anchorage row

private:
    void TransferFace(platform::Archive& ar, int face);
};

}  // namespace pier
