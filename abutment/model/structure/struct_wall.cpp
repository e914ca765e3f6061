/*
 * Carries the wall's dimensions through an archive in two layouts that share one routine for their
 * ten common values.
 */
#include "abutment/model/structure/struct_wall.h"

#include "platform/core/archive.h"

namespace abutment {

ZW_IMPLEMENT_PERSISTENT(CTarvoStructWall, platform::PersistentObject, 0)

namespace {
// The ten values of every layout, HP .. LW.
void TransferWallDimensions(platform::Archive& ar, CTarvoStructWall& wall) {
    // The order of the addresses is the order in the stream; swapping two would exchange those
    // dimensions in documents already saved.
    for (double* value : {&wall.m_dHP, &wall.m_dBP, &wall.m_dH, &wall.m_dHW, &wall.m_dH1, &wall.m_dH2, &wall.m_dBS,
                          &wall.m_dThicknessDifference, &wall.m_dBW, &wall.m_dLW})
        ar.Transfer(*value);
}
}  // namespace

void CTarvoStructWall::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nVersion);
    TransferWallDimensions(ar, *this);
    ar.Transfer(m_dHw);
    ar.Transfer(m_dFootingTopLevel);
    m_nVersion = 0;
}

void CTarvoStructWall::ReadOldFormat(platform::Archive& ar) {
    m_nVersion = 0;
    TransferWallDimensions(ar, *this);
    // The old stream holds neither value; clearing them leaves nothing of the record's earlier
    // contents.
    m_dHw = 0.0;
    m_dFootingTopLevel = 0.0;
}

}  // namespace abutment
