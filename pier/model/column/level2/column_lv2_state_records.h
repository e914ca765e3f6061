#pragma once
// The records that a column level-2 result embeds: the governing point and values of one state
// (cracking, first yield, yield, ultimate), the shear capacity of the column, and the moment of
// inertia per section that results of record version 4 carried.

#include "pier/model/column/positions/column_position_base.h"
#include "platform/core/persistent_object.h"

#include <cstdint>
#include <memory>

namespace pier {

class CColumnLV2MomentResult : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // Version (written as 1), governing point, y, height, M, P, P without Me, φ, δ, then Me (from
    // version 1, else 0).
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CColumnLV2MomentResult& other) { *this = other; }

    std::int32_t m_nVersion = 1;
    std::int32_t m_nGoverningPoint = -1;  // index of the point that governs the state
    double m_dY = 0.0;          // that point below the point of action of the inertia force
    double m_dHeight = 0.0;     // that point above the column base ("照査位置(柱基部から)")
    double m_dM = 0.0;
    double m_dP = 0.0;          // smallest (M − Me)/y over the points, not below 0
    double m_dPWithoutMe = 0.0; // M / y at the point
    double m_dPhi = 0.0;
    double m_dDelta = 0.0;      // displacement at the point of the inertia force
    double m_dMe = 0.0;
};

class CColumnLV2ShearResult : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // Version (written as 1), d limited, the fifteen doubles from the height to cpt, then the
    // length limit (from version 1, else 0). The version is 1 afterwards.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CColumnLV2ShearResult& other) { *this = other; }

    std::int32_t m_nVersion = 1;
    std::int32_t m_bDLimited = 0;  // d′ replaced by the length limit
    double m_dHeight = 0.0;        // of the governing position
    double m_dPs = 0.0;            // Sc + Ss
    double m_dSc = 0.0;
    double m_dSs = 0.0;
    double m_dTauC = 0.0;
    double m_dAs = 0.0;
    double m_dPt = 0.0;            // %
    double m_dB = 0.0;
    double m_dD = 0.0;
    double m_dAw = 0.0;
    double m_dA = 0.0;             // spacing
    double m_dTheta = 0.0;
    double m_dCc = 0.0;
    double m_dCe = 0.0;
    double m_dCpt = 0.0;
    double m_dLengthLimit = 0.0;
};

// The moment of inertia of a column section, as results of record version 4 listed them.
class CColumnLV2MomentInertiaSection : public CColumnPositionBase {
    ZW_DECLARE_PERSISTENT()

public:
    // The position, reserved int32, moment of inertia.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CColumnPositionBase& other) override;
    std::unique_ptr<CColumnPositionBase> Clone() const override;

    std::int32_t m_nInertiaReserved = 0;
    double m_dInertia = 0.0;
};

}  // namespace pier
