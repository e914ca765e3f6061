#pragma once
// The load case of the documents that came before the current case records, as both programs
// stored it: version, name, the seven ints of the shared fields (the overload flag only from
// version 1 on), the increase factor, the program's own superstructure load (Superload), the
// assignment count and the twenty slots.

#include "common/model/loads/calc_case_base.h"
#include "platform/core/archive.h"

#include <cstdint>
#include <string>

template <class Superload>
struct OldCalcCaseFields {
    static constexpr std::int32_t kCurrentVersion = 1;

    // The layout above; older cases consider the overload. An assignment count outside 0..20
    // refuses the document. The version is 1 afterwards.
    void TransferFields(platform::Archive& ar) {
        ar.Transfer(m_nVersion);
        ar.Transfer(m_strName);
        auto inertia = static_cast<std::int32_t>(m_inertiaDirection);
        ar.Transfer(m_nPerpendicularDeadLoadCase);
        ar.Transfer(inertia);
        m_inertiaDirection = static_cast<CaseInertiaDirection>(inertia);
        ar.Transfer(m_nCollision);
        if (ar.IsStoring() || m_nVersion > 0)
            ar.Transfer(m_nOverload);
        else
            m_nOverload = 1;
        for (std::int32_t* option : {&m_nStabilitySituation, &m_nSecondSituation, &m_nCaseOption}) ar.Transfer(*option);
        ar.Transfer(m_dIncreaseFactor);
        m_superload.Serialize(ar);
        ar.Transfer(m_nAssignCount);
        if (m_nAssignCount < 0 || m_nAssignCount > CTarvoCalcCaseBase::kMaxAssignments)
            platform::ThrowArchive(platform::ArchiveException::Cause::Generic,
                                   "load case with more than 20 arbitrary-load assignments");
        for (CAssignAnyloadInfo& slot : m_assignments) slot.Serialize(ar);
        m_nVersion = kCurrentVersion;
    }

    // Name, the seven ints, the factor and the assignments into a current case; its version and
    // its own fields are the caller's.
    void CopySharedTo(CTarvoCalcCaseBase& out) const {
        out.m_strName = m_strName;
        out.m_nPerpendicularDeadLoadCase = m_nPerpendicularDeadLoadCase;
        out.m_inertiaDirection = m_inertiaDirection;
        out.m_nCollision = m_nCollision;
        out.m_nOverload = m_nOverload;
        out.m_nStabilitySituation = m_nStabilitySituation;
        out.m_nSecondSituation = m_nSecondSituation;
        out.m_nCaseOption = m_nCaseOption;
        out.m_dIncreaseFactor = m_dIncreaseFactor;
        for (int slot = 0; slot < CTarvoCalcCaseBase::kMaxAssignments; ++slot)
            out.SetAssignedAnyload(slot, m_assignments[static_cast<std::size_t>(slot)]);
        // The reader accepts only counts within the slots; anything else is left at none.
        if (!out.SetAssignCount(m_nAssignCount)) out.SetAssignCount(0);
    }

    std::int32_t m_nVersion = kCurrentVersion;
    std::string m_strName;
    std::int32_t m_nPerpendicularDeadLoadCase = 0;
    CaseInertiaDirection m_inertiaDirection = CaseInertiaDirection::None;
    std::int32_t m_nCollision = 0;
    std::int32_t m_nOverload = 1;
    std::int32_t m_nStabilitySituation = 0;
    std::int32_t m_nSecondSituation = 0;
    std::int32_t m_nCaseOption = 1;
    double m_dIncreaseFactor = 1.0;
    Superload m_superload;
    std::int32_t m_nAssignCount = 0;
    CTarvoCalcCaseBase::AssignmentSlots m_assignments{};
};
