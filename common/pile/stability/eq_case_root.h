#pragma once
// The level-2 seismic cases of the foundation and footing checks, per direction: the rules that
// choose the combinations of inertia side, ground-motion type, buoyancy and (for pile foundations)
// soil-constant reduction, and the two case lists. A case is a level-2 foundation result, so it
// carries its forces and its results; the root owns them.

#include "common/pile/stability/safety_lv2_results.h"
#include "platform/core/persistent_object.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class PileRowLayout;

namespace platform {
class Archive;
}

class CEqCaseRoot : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // Seven ints, then the case lists of direction 0 and 1 (count, each case with its class).
    // Loading deletes every case first.
    void Serialize(platform::Archive& ar) override;
    // Readers of documents 2.10 to 2.99 and 3.00 to 3.03: the seven ints and two lists of the old case
    // records, each turned into a result (a pile result for a pile foundation from 3.00 on).
    void ReadCasesV210(platform::Archive& ar);
    void ReadCasesV300(platform::Archive& ar, int pileFoundation);

    void RemoveAll();
    // The rules, and a clone of every case of the other's lists.
    void CopyFrom(const CEqCaseRoot& other);
    // Zero for a direction other than 0 or 1.
    int GetCaseCount(int direction) const;
    // Null outside the list.
    CTarvoSafetyLV2Base* GetCase(int direction, std::ptrdiff_t index) const;
    // The last case, which the caller takes over; null for an empty list.
    std::unique_ptr<CTarvoSafetyLV2Base> RemoveTail(int direction);
    // The root takes the case over; a null case or another direction is dropped.
    void AddTail(int direction, std::unique_ptr<CTarvoSafetyLV2Base> eqCase);
    // Fits the direction's list to the rules: one case per combination, the side outermost, then the
    // motion type, buoyancy, the soil constants innermost (those only with a pile arrangement); a
    // rule outside 0 to 2 becomes 0 (both). Surplus cases are deleted from the tail, missing ones
    // appended (pile results with an arrangement, else direct-foundation results), and every case
    // is re-labelled and its pile rows fitted. Returns 1.
    int UpdateCases(int direction, const PileRowLayout* arrangement);
    // Direction 0, then direction 1.
    int UpdateAllCases(const PileRowLayout* arrangement);

    std::int32_t m_nVersion = 0;
    std::int32_t m_nPileHeadForces = 1;  // "杭頭作用力の取扱": 1 all forces, 0 vertical reaction only
    std::int32_t m_nRowReaction = 1;     // "同一列の杭反力の取扱": 1 the same for a row, 0 different
    std::int32_t m_nSideRule = 0;        // 0 both sides, 1 left (start) only, 2 right (end) only
    std::int32_t m_nBuoyancyRule = 1;    // 0 both, 1 ignored only, 2 considered only
    std::int32_t m_nSoilRule = 1;        // 0 both, 1 not reduced only, 2 reduced only
    std::int32_t m_nMotionRule = 0;      // 0 both, 1 type I only, 2 type II only

private:
    using CaseList = std::vector<std::unique_ptr<CTarvoSafetyLV2Base>>;
    std::array<std::int32_t*, 7> Fields();
    CaseList* List(int direction);
    const CaseList* List(int direction) const;

    std::array<CaseList, 2> m_cases;
};

// The rule texts: motion type 0 to 2; side rule 0 to 2, then the buoyancy rule 0 to 2 as 3 to 5;
// soil-constant reduction 0 to 2. An index outside a table gives "".
const char* GetMotionTypeName(int index);
const char* GetSideRuleName(int index);
const char* GetReductionName(int index);
