#include "pier/model/tarvo_pcalc.h"

#include <type_traits>

namespace pier {

namespace {

// The root of section 0-3 and side 0-1 in an array indexed section × 2 + side; null for others.
template <class Roots>
auto* FootingRootAt(Roots& roots, int section, int side) {
    using Root = std::remove_reference_t<decltype(roots[0])>;
    if (section < 0 || section > 3 || side < 0 || side > 1) return static_cast<Root*>(nullptr);
    return &roots[static_cast<std::size_t>(section * 2 + side)];
}

template <class Roots>
auto* SlabRootAt(Roots& roots, int index) {
    using Root = std::remove_reference_t<decltype(roots[0])>;
    if (index < 0 || static_cast<std::size_t>(index) >= roots.size()) return static_cast<Root*>(nullptr);
    return &roots[static_cast<std::size_t>(index)];
}

}  // namespace

void CTarvoPCalc::SetFootingOption(const CFootingOption& in) {
    m_footingOption.CopyFrom(in);
    ApplyFootingOptions(m_footingMember, m_footingOption, m_optionInfo);
}

std::int32_t CTarvoPCalc::ConsidersGroundReaction() const {
    return m_nFoundationType != 0 ? 1 : m_footingOption.Get(kFootGroundReaction);
}

CMomentCheckRoot* CTarvoPCalc::GetMomentCheckRoot(int section, int side) {
    return FootingRootAt(m_momentRoots, section, side);
}
const CMomentCheckRoot* CTarvoPCalc::GetMomentCheckRoot(int section, int side) const {
    return FootingRootAt(m_momentRoots, section, side);
}
CShearCheckRoot* CTarvoPCalc::GetShearCheckRoot(int section, int side) {
    return FootingRootAt(m_shearRoots, section, side);
}
const CShearCheckRoot* CTarvoPCalc::GetShearCheckRoot(int section, int side) const {
    return FootingRootAt(m_shearRoots, section, side);
}

CEqMomentCheckRoot* CTarvoPCalc::GetEqMomentCheckRoot(int section, int side) {
    return FootingRootAt(m_eqMomentRoots, section, side);
}
const CEqMomentCheckRoot* CTarvoPCalc::GetEqMomentCheckRoot(int section, int side) const {
    return FootingRootAt(m_eqMomentRoots, section, side);
}
CEqShearCheckRoot* CTarvoPCalc::GetEqShearCheckRoot(int section, int side) {
    return FootingRootAt(m_eqShearRoots, section, side);
}
const CEqShearCheckRoot* CTarvoPCalc::GetEqShearCheckRoot(int section, int side) const {
    return FootingRootAt(m_eqShearRoots, section, side);
}

CFootingSlabRoot* CTarvoPCalc::GetFootingSlabRoot(int index) { return SlabRootAt(m_slabRoots, index); }
const CFootingSlabRoot* CTarvoPCalc::GetFootingSlabRoot(int index) const { return SlabRootAt(m_slabRoots, index); }

std::int32_t CTarvoPCalc::GetFootingSlabFlag(int index) const {
    const CFootingSlabRoot* slab = GetFootingSlabRoot(index);
    return slab != nullptr ? slab->IsEnabled() : 0;
}

}  // namespace pier
