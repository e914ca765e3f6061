/*
 * Turns one contents entry into its printed line, choosing the number pattern by the entry's
 * level.
 */
#include "common/report/pages/contents_info.h"

#include "common/graphics/lines/page_text.h"
#include "common/report/text/report_text.h"

std::string CContentsInfo::Format(std::string_view chapterMark, bool chapterNumbering) const {
    const char* title = m_strTitle.c_str();
    switch (m_nLevel) {
    case 1:
        return report::FormatText("%4d-%d. %s", m_nNumbers[0], m_nNumbers[1], title);
    case 2:
        // The width of the first number makes the indent: 3, 1, 2 print as seven blanks, then
        // 3-1-2, a full stop and the title.
        return report::FormatText("%8d-%d-%d. %s", m_nNumbers[0], m_nNumbers[1], m_nNumbers[2], title);
    case 3:
        return report::FormatText("%10d-%d-%d-%d. %s", m_nNumbers[0], m_nNumbers[1], m_nNumbers[2], m_nNumbers[3],
                                  title);
    default:
        return graphics::FormatPageNumber(m_nNumbers[0], chapterMark, chapterNumbering, true) + " " + m_strTitle;
    }
}
