#pragma once
// The stability records of documents before 3.04, read only to be converted into the current
// results: CTarvoSafeInfoOld (documents before 2.10: the case and check records alone),
// CTarvoSafetyInfo (2.10 to 2.99: with pile reaction rows) and CTarvoSafetyInfoV3 (3.00 to 3.03: a
// force table with pile rows, the nine sums and the permanent-load tables). The two older ones
// convert into a CTarvoSafetyInfoV3, which the current results take over.
//
// Each writes its case and check records in the layout of the level that its reader expects, so
// that a record written here reads back whole.

#include "common/pile/reactions/case_with_pile_react.h"
#include "common/model/stability/safety_check_records.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace platform {
class Archive;
}


class CTarvoSafeInfoOld : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // Bytes of the shortest stored record (version 0): the version, a case record of level 0 and a
    // check record of level 0; a reader checks a record count against it.
    static const std::size_t kMinStoredSize;

    // Version (written as 2), then the case and check records, both in the layout of the level
    // equal to the version.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CTarvoSafeInfoOld& other) { *this = other; }

    std::int32_t m_nVersion = 2;
    SafetyCaseRecord m_caseRecord;
    DirectCheckRecord m_checkRecord;
};

// Serialize on each record of a fixed array, in order.
void SerializeSafeInfoOldArray(platform::Archive& ar, std::span<CTarvoSafeInfoOld> records);

class CTarvoSafetyInfo : public CCaseWithPileReactV2 {
    ZW_DECLARE_PERSISTENT()

public:
    // The pile rows with their version, the attribute, the case and check records at level 2.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CCaseWithPileReactV2& other) override;
    void CopyFrom(const CTarvoSafetyInfo& other) { CopyFrom(static_cast<const CCaseWithPileReactV2&>(other)); }

    std::int32_t m_nAttribute = 0;
    SafetyCaseRecord m_caseRecord;
    DirectCheckRecord m_checkRecord;
};

class CTarvoSafetyInfoV3 : public CCaseWithPileReact {
    ZW_DECLARE_PERSISTENT()

public:
    // The force table with the pile rows, the attribute, the nine sums, the permanent-load tables
    // of this direction and across, the case and check records at level 2.
    void Serialize(platform::Archive& ar) override;
    std::unique_ptr<CForceTableRoot> Clone() const override;
    void CopyFrom(const CTarvoSafetyInfoV3& other);

    // The case attributes are read from the case record; setting them changes nothing.
    std::int32_t GetCaseIndex() const override { return m_caseRecord.m_nCaseIndex; }
    std::int32_t GetInertiaDirection() const override { return m_caseRecord.m_nInertiaDirection; }
    std::int32_t GetBuoyancy() const override { return m_caseRecord.m_nBuoyancy; }
    void SetLoadInclination(double theta) { m_checkRecord.m_dTheta = theta; }
    std::int32_t GetStepFaceCount() const { return m_checkRecord.m_nStepFaceCount; }

    // Empty the pile rows and take the case and check records of an older record.
    void ConvertFromOld(const CTarvoSafeInfoOld& old);
    void ConvertFromInfo(const CTarvoSafetyInfo& old);

    std::int32_t m_nInfoAttribute = 0;
    // The sums of CTarvoSafetyBase in its order: B, ΣM, ΣM sliding, ΣM', ΣM' sliding, ΣV sliding,
    // ΣH sliding, V0 sliding, M0 sliding.
    std::array<double, 9> m_dSums{};
    CForceTableRoot m_permanentTable;
    CForceTableRoot m_permanentTableAcross;
    SafetyCaseRecord m_caseRecord;
    DirectCheckRecord m_checkRecord;
};

// The stability results of one direction as documents before 2.10 kept them: the framework's element
// count and that many CTarvoSafeInfoOld records, each converted into the record of 3.00 in order. A
// count that cannot fit in the bytes left is the framework's archive exception.
std::vector<CTarvoSafetyInfoV3> ReadSafeInfoOldElements(platform::Archive& ar);

