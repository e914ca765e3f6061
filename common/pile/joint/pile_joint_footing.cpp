#include "common/pile/joint/pile_joint_footing.h"

ZW_IMPLEMENT_PERSISTENT(CJointHorizontPunchFootingInfo, platform::PersistentObject, 0)
ZW_IMPLEMENT_PERSISTENT(CPileJointFootingFormInfo, platform::PersistentObject, 0)

void CJointHorizontPunchFootingInfo::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nFirst = 0;
    IntAndDoublesRecord<2>::Serialize(ar);
}

void CPileJointFootingFormInfo::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) m_nFirst = 0;
    IntAndDoublesRecord<6>::Serialize(ar);
}
