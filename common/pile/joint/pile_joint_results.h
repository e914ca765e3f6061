#pragma once
// The stored results of the check of the joint between the pile heads and the footing: the joint
// result of a pile row, the stress result of a joint section, and the result record of documents
// written before the two were kept apart. The checks that fill them belong to the analysis model;
// this program loads, copies, converts and saves them.

#include "platform/core/persistent_object.h"

#include <array>
#include <cstdint>
#include <memory>

namespace platform {
class Archive;
}

class CPileJointResult2 : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    CPileJointResult2() { m_nJ[18] = -1; }
    // int32 version (written as 0), J1-J12, S1-S6, J13-J18, S7-S21, J19.
    void Serialize(platform::Archive& ar) override;
    std::unique_ptr<CPileJointResult2> Clone() const { return std::make_unique<CPileJointResult2>(*this); }

    // The index of the result's stress record in its direction's stress list, -1 for none.
    std::int32_t GetStressIndex() const { return m_nJ[18]; }
    void SetStressIndex(std::int32_t index) { m_nJ[18] = index; }

    std::int32_t m_nVersion = 0;
    std::array<std::int32_t, 19> m_nJ{};  // J1..J19 at 0..18
    std::array<double, 21> m_dS{};        // S1..S21 at 0..20
};

class CPileJointStressResult : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    CPileJointStressResult() { m_nK[0] = m_nK[1] = m_nK[2] = -1; }
    // int32 version (written as 0), K1-K3, T1, T2, K4, T3, T4, T5-T9, K5-K8.
    void Serialize(platform::Archive& ar) override;
    std::unique_ptr<CPileJointStressResult> Clone() const { return std::make_unique<CPileJointStressResult>(*this); }

    std::int32_t m_nVersion = 0;
    std::array<std::int32_t, 8> m_nK{};  // K1..K8 at 0..7
    std::array<double, 9> m_dT{};        // T1..T9 at 0..8
};

// The result record of the old layout; read only to be converted.
class CPileJointResult : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // int32 version (written as 2), I1-I4, R1-R5, R6-R8, from version 2 R9-R11 and I5, R12-R14, I6,
    // R15-R21, I7-I15, from version 1 R22-R24 and I16 (missing values are 0).
    void Serialize(platform::Archive& ar) override;

    // Value In and Rn by their numbers from 1.
    std::int32_t I(int n) const { return m_nI[static_cast<std::size_t>(n - 1)]; }
    double R(int n) const { return m_dR[static_cast<std::size_t>(n - 1)]; }

    std::int32_t m_nVersion = 2;
    std::array<std::int32_t, 16> m_nI{};  // I1..I16 at 0..15
    std::array<double, 24> m_dR{};        // R1..R24 at 0..23
};
