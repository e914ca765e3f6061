/*
 * Moves one chapter's record through the archive field by field, then checks the link it has read.
 */
#include "common/report/order/sequence_print_item.h"

#include "platform/core/archive.h"

#include <string>

ZW_IMPLEMENT_PERSISTENT(CSequencePrintItem, platform::PersistentObject, 0)

void CSequencePrintItem::Serialize(platform::Archive& ar) {
    ar.Transfer(m_nReserved1);
    ar.Transfer(m_bSelected);
    ar.Transfer(m_bDetailChoice);
    ar.Transfer(m_nNext);
    ar.Transfer(m_nReserved2);
    ar.Transfer(m_bDetail);
    // The limit is that of the longest report; a shorter order relies on PrintOrder::CheckChain
    // for its own range.
    if (ar.IsLoading() && (m_nNext < kNoChapter || m_nNext > kLastChapter)) {
        platform::ThrowArchive(platform::ArchiveException::Cause::Generic,
                               "print order: next chapter " + std::to_string(m_nNext));
    }
}
