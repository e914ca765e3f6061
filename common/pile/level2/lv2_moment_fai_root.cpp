#include "common/pile/level2/lv2_moment_fai_root.h"

#include "common/pile/lists/owned_lists.h"
#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CLV2PileMomentFaiRoot, platform::PersistentObject, 0)

void CLV2PileMomentFaiRoot::Serialize(platform::Archive& ar) {
    if (ar.IsLoading()) ClearAll();
    ar.Transfer(m_nSetting);
    for (InfoList& list : m_lists) platform::SerializeObjectList(ar, list);
}

void CLV2PileMomentFaiRoot::ClearList(int list) {
    if (list >= 0 && list < kListCount) m_lists[static_cast<std::size_t>(list)].clear();
}

void CLV2PileMomentFaiRoot::ClearAll() {
    for (InfoList& list : m_lists) list.clear();
}

CLV2PileMomentFaiInfo* CLV2PileMomentFaiRoot::GetInfo(int list, std::ptrdiff_t index) const {
    if (list < 0 || list >= kListCount) return nullptr;
    return pile_lists::ItemAt(m_lists[static_cast<std::size_t>(list)], index);
}

void CLV2PileMomentFaiRoot::AddInfo(int list, std::unique_ptr<CLV2PileMomentFaiInfo> info) {
    if (list >= 0 && list < kListCount && info) m_lists[static_cast<std::size_t>(list)].push_back(std::move(info));
}

const CMomentFaiCurveBase* CLV2PileMomentFaiRoot::GetCurve(int list, std::ptrdiff_t infoIndex,
                                                           std::ptrdiff_t curveIndex) const {
    const CLV2PileMomentFaiInfo* info = GetInfo(list, infoIndex);
    return info != nullptr ? pile_lists::ItemAt(info->m_curves, curveIndex) : nullptr;
}
