/*
 * Transfers the abutment body's shape options through an archive, with one shared routine keeping
 * the field order common to both layouts.
 */
#include "abutment/model/root/tarvo_body_option.h"

#include "platform/core/archive.h"

namespace abutment {

ZW_IMPLEMENT_PERSISTENT(CTarvoBodyOption, platform::PersistentObject, 0)

void CTarvoBodyOption::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nReserved);
    TransferOptions(ar);
}

void CTarvoBodyOption::ReadOld(platform::Archive& ar) {
    // Not read here, so zeroing it keeps a reused object from holding an earlier value.
    m_nReserved = 0;
    TransferOptions(ar);
}

void CTarvoBodyOption::TransferOptions(platform::Archive& ar) {
    ar.Transfer(m_nStepCount);
    ar.Transfer(m_nStepPosition);
    ar.Transfer(m_nAbutmentSide);
    ar.Transfer(m_nWallThickness);
}

}  // namespace abutment
