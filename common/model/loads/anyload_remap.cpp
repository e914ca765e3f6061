#include "common/model/loads/anyload_remap.h"

#include <cstddef>

#include "common/model/loads/calc_case_base.h"

void RemapAssignedAnyloads(const std::vector<CTarvoCalcCaseBase*>& cases, const std::vector<std::int32_t>& keptNumbers) {
    for (CTarvoCalcCaseBase* c : cases) {
        if (c == nullptr) return;
        for (std::ptrdiff_t slot = c->GetAssignCount() - 1; slot >= 0; --slot) {
            CAssignAnyloadInfo assignment;
            const std::int32_t number = c->GetAssignedAnyload(slot, assignment);
            if (number == -1) continue;
            std::ptrdiff_t found = -1;
            for (std::size_t j = 0; j < keptNumbers.size(); ++j) {
                if (keptNumbers[j] == number) {
                    found = static_cast<std::ptrdiff_t>(j);
                    break;
                }
            }
            if (found < 0) {
                c->RemoveAssignedAnyload(slot);
                continue;
            }
            assignment.m_nLoadNumber = static_cast<std::int32_t>(found);
            c->SetAssignedAnyload(slot, assignment);
        }
    }
}

std::int32_t StoredAnyloadNumber(std::int32_t number, const std::vector<std::int32_t>& stored) {
    if (number < 0 || static_cast<std::size_t>(number) >= stored.size()) return -1;
    return stored[static_cast<std::size_t>(number)];
}
