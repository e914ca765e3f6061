/*
 * Stores, reads and copies a stability result through one Serialize for both directions: the force
 * table goes first, then the case fields, and the version number decides whether a second key pair
 * follows the twenty values.
 */
#include "common/pile/stability/safety_result_base.h"

#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CSafetyResultBase, CForceTableRoot, 0)

void CSafetyResultBase::Serialize(platform::Archive& ar) {
    CForceTableRoot::Serialize(ar);
    // Set before the transfer because storing writes the second key pair in any case: a result
    // read as version 0 goes out as version 1.
    if (ar.IsStoring()) m_nVersion = 1;
    ar.Transfer(m_nVersion);
    ar.Transfer(m_nCaseIndex);
    ar.Transfer(m_nInertiaDirection);
    ar.Transfer(m_nBuoyancy);
    ar.Transfer(m_nValue5);
    ar.Transfer(m_nSituation);
    ar.Transfer(m_nValue7);
    ar.Transfer(m_dFactor);
    ar.Transfer(m_nFirstKeyPresent);
    ar.Transfer(m_nFirstKey);
    ar.Transfer(m_nSpringState);
    for (double& value : m_dValues) ar.Transfer(value);
    if (ar.IsStoring() || m_nVersion >= 1) {
        ar.Transfer(m_nSecondKeyPresent);
        ar.Transfer(m_nSecondKey);
    } else {
        // A version 0 record ends after the twenty values, so nothing is read here; the zeros
        // replace whatever this object held before.
        m_nSecondKeyPresent = 0;
        m_nSecondKey = 0;
    }
}

void CSafetyResultBase::CopyFrom(const CSafetyResultBase& other) {
    if (&other == this) return;
    CForceTableRoot::CopyFrom(other);
    m_nVersion = other.m_nVersion;
    m_nCaseIndex = other.m_nCaseIndex;
    m_nInertiaDirection = other.m_nInertiaDirection;
    m_nBuoyancy = other.m_nBuoyancy;
    m_nValue5 = other.m_nValue5;
    m_nSituation = other.m_nSituation;
    m_nValue7 = other.m_nValue7;
    m_dFactor = other.m_dFactor;
    m_nFirstKeyPresent = other.m_nFirstKeyPresent;
    m_nFirstKey = other.m_nFirstKey;
    m_nSpringState = other.m_nSpringState;
    m_dValues = other.m_dValues;
    m_nSecondKeyPresent = other.m_nSecondKeyPresent;
    m_nSecondKey = other.m_nSecondKey;
}
