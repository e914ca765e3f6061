#include "pier/model/tarvo_calc_flag.h"

#include "platform/core/archive.h"

namespace pier {

ZW_IMPLEMENT_PERSISTENT(CTarvoCalcFlag, platform::PersistentObject, 0)

void CTarvoCalcFlag::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nVersion = 0;
    ar.Transfer(m_nVersion);
    for (std::int32_t* flag : {&m_bDirectStability, &m_bGroundReaction, &m_bFootingMoment1, &m_bFootingShear1,
                               &m_bFootingMoment2, &m_bFootingShear2, &m_bFootingSlab, &m_bVolume, &m_bCost,
                               &m_bPileStability})
        ar.Transfer(*flag);
}

void CTarvoCalcFlag::ReadOld(platform::Archive& ar, std::int32_t fileVersion) {
    ar >> m_bDirectStability >> m_bGroundReaction >> m_bFootingMoment1 >> m_bFootingShear1 >> m_bFootingMoment2 >>
        m_bFootingShear2 >> m_bVolume >> m_bCost;
    std::int32_t slab = 0;
    std::int32_t pileStability = 0;
    ar >> slab >> pileStability;
    const bool hasSlabAndPile = fileVersion >= 300;
    m_bFootingSlab = hasSlabAndPile ? slab : 0;
    m_bPileStability = hasSlabAndPile ? pileStability : 0;
    m_nVersion = 0;
}

}  // namespace pier
