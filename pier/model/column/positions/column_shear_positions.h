#pragma once
// The shear check of the column: per load case the positions along the height with their shear
// results (a shear case), and per direction and sign the record of the governing case.

#include "common/rc/check/rc_shear_answer.h"
#include "pier/model/column/positions/column_position_list_root.h"

#include <cstdint>
#include <memory>

namespace pier {

class CColumnShearInfo : public CColumnPositionBase {
    ZW_DECLARE_PERSISTENT()

public:
    explicit CColumnShearInfo(double height = 0.0) : CColumnPositionBase(height) {}

    // The position, version int32, position number (from version 1 on, else -10 until the case
    // renumbers it), the shear result. The version is 1 afterwards.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CColumnPositionBase& other) override;
    std::unique_ptr<CColumnPositionBase> Clone() const override;

    std::int32_t m_nShearVersion = 1;
    CRcColumnShearResult m_result;
    // Running number among the positions marked by more than a division point; -1 for the others.
    std::int32_t m_nPositionNumber = -1;
};

// The shear check positions of one load case.
class CColumnShearCaseInfo : public CColumnPositionListRoot {
    ZW_DECLARE_PERSISTENT()

public:
    CColumnShearCaseInfo() = default;

    // The list part, version int32, case value, case word, numbered count (from version 1 on;
    // before, every position is numbered by its list index). The version is 1 afterwards.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CColumnPositionListRoot& other) override;

    CColumnShearInfo* GetPosition(std::ptrdiff_t index) const { return PositionAt<CColumnShearInfo>(index); }
    int AddShearPosition(double height, std::int32_t kinds);
    // From list index k on, the first position whose number is k; null when there is none.
    CColumnShearInfo* FindPositionByNumber(std::int32_t k) const;

    std::int32_t m_nShearCaseVersion = 1;
    double m_dCaseValue = 0.0;  // σsa of the case, from the base section's case result
    std::int32_t m_nShearCaseWord = 0;
    std::int32_t m_nNumberedCount = 0;

protected:
    const platform::RuntimeClass& PositionClass() const override { return CColumnShearInfo::runtimeClass; }
};

// The governing shear case of one direction and sign.
class CColumnSrListRoot : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // Version, inertia direction, buoyancy, case index, shear case (int32), governing and second
    // value; from version 1 on the result flag, further value and angle value (version 0: 0, 0 and
    // 90.0). The version is 1 afterwards.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CColumnSrListRoot& other) { *this = other; }

    std::int32_t m_nVersion = 1;
    std::int32_t m_nInertiaDirection = 0;
    std::int32_t m_nBuoyancy = 0;
    std::int32_t m_nCaseIndex = 0;
    std::int32_t m_nShearCase = -1;    // in the direction's shear-case list; -1 none
    double m_dGoverningValue = 0.0;    // largest value B among the case's positions
    double m_dSecondValue = 0.0;       // larger of that and the largest value A
    std::int32_t m_nResultFlag = 0;
    double m_dFurtherValue = 0.0;
    double m_dAngleValue = 90.0;
};

}  // namespace pier
