/*
 * Stores the overload settings as four ints followed by four doubles, and supplies the texts for
 * their choices from one shared word table.
 */
#include "abutment/model/loads/overload_info.h"

#include "common/model/text/name_tables.h"
#include "platform/core/archive.h"

namespace abutment {

ZW_IMPLEMENT_PERSISTENT(COverloadInfo, platform::PersistentObject, 0)

namespace {
constexpr const char* kOverloadWords[] = {"関係無く常に考慮", "上部工活荷重と連動", "載荷しない",
                                          "載荷する",         "竪壁全幅",           "入力する"};
constexpr int kWidthWordsStart = 4;
}  // namespace

void COverloadInfo::Serialize(platform::Archive& ar) {
    // The order of the addresses in these two lists is the archive layout.
    for (std::int32_t* value : {&m_nVersion, &m_nLoadLink, &m_nParapetLoading, &m_nWidthRule}) ar.Transfer(*value);
    for (double* value : {&m_dL, &m_dX, &m_dQ, &m_dQE}) ar.Transfer(*value);
}

const char* COverloadInfo::GetOptionText(int flag) { return flag != 0 ? "載荷する" : "載荷しない"; }

const char* GetLoadLinkName(int index) { return NameAt(kOverloadWords, index); }

const char* GetLoadWidthName(int index) {
    // The width words begin at entry 4, so index 1 gives entry 5, "入力する"; other indexes give an
    // empty text.
    return index >= 0 && index < 2 ? kOverloadWords[kWidthWordsStart + index] : "";
}

}  // namespace abutment
