/*
 * Passes new footing options on to the footing member, answers whether the ground reaction counts,
 * and hands out the slab checks by index, with null or 0 for an index outside the array.
 */
#include "pier/model/tarvo_pcalc.h"

#include <type_traits>

namespace pier {

namespace {

template <class Roots>
auto* SlabRootAt(Roots& roots, int index) {
    using Root = std::remove_reference_t<decltype(roots[0])>;
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // number.
    if (index < 0 || static_cast<std::size_t>(index) >= roots.size()) return static_cast<Root*>(nullptr);
    return &roots[static_cast<std::size_t>(index)];
}

}  // namespace

void CTarvoPCalc::SetFootingOption(const CFootingOption& in) {
    // The options are stored first because the next call derives the member from the stored copy.
    m_footingOption.CopyFrom(in);
    ApplyFootingOptions(m_footingMember, m_footingOption, m_optionInfo);
}

std::int32_t CTarvoPCalc::ConsidersGroundReaction() const {
    // Any foundation type other than 0 answers 1 whatever the option says.
    return m_nFoundationType != 0 ? 1 : m_footingOption.Get(kFootGroundReaction);
}

CFootingSlabRoot* CTarvoPCalc::GetFootingSlabRoot(int index) { return SlabRootAt(m_slabRoots, index); }
const CFootingSlabRoot* CTarvoPCalc::GetFootingSlabRoot(int index) const { return SlabRootAt(m_slabRoots, index); }

std::int32_t CTarvoPCalc::GetFootingSlabFlag(int index) const {
    const CFootingSlabRoot* slab = GetFootingSlabRoot(index);
    return slab != nullptr ? slab->IsEnabled() : 0;
}

}  // namespace pier
