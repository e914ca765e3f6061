/*
 * Stores and loads the contents depth of a chapter and gives the display names of the levels.
 */
#include "common/report/format/contents_level_info.h"

#include "common/model/text/name_tables.h"
#include "platform/core/archive.h"

ZW_IMPLEMENT_PERSISTENT(CContentsLevelInfo, platform::PersistentObject, 0)

void CContentsLevelInfo::Serialize(platform::Archive& ar) {
    // The order of these transfers is the stored layout; swapping two would misread saved data.
    ar.Transfer(m_nReserved);
    ar.Transfer(m_nDisplayLevel);
    ar.Transfer(m_nDeepestLevel);
}

const char* GetContentsLevelName(int level) {
    static constexpr const char* kContentsLevelNames[] = {"ﾚﾍﾞﾙ1 (§１.)", "ﾚﾍﾞﾙ2 (1-2.)", "ﾚﾍﾞﾙ3 (1-2-3.)",
                                                         "ﾚﾍﾞﾙ4 (1-2-3-4.)"};
    return NameAt(kContentsLevelNames, level);
}
