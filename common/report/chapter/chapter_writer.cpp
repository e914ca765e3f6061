#include "common/report/chapter/chapter_writer.h"

namespace report {

bool ChapterWriter::DrawDisplayPage(graphics::DrawingSurface& surface, const CPrintPageManageInfo& record, int,
                                    int) {
    return PrintPage(surface, record);
}

CContentsInfo ChapterWriter::MakeContents(int level, const std::array<int, 4>& numbers, const std::string& title,
                                          int pageIndex) const {
    CContentsInfo entry;
    entry.m_nLevel = level;
    entry.m_nNumbers = numbers;
    entry.m_strTitle = title;
    entry.m_nPageNumber = Page().Format().GetPageNumberForContents(pageIndex);
    entry.m_nResultItem = context_.CurrentResultItem();
    return entry;
}

ChapterWriter::ChapterStart ChapterWriter::BeginChapter() {
    ChapterStart start;
    start.firstPage = Pages().GetPageCount();
    Pages().InitPageInfo(start.record);
    start.record.m_nChapterIndex = chapterIndex_;
    if (!context_.InResultPane())
        Pages().AddContents(MakeContents(0, {start.record.m_nChapterNumber, -1, -1, -1}, ChapterTitle(), start.firstPage));
    return start;
}

void ChapterWriter::AddHeadingContents(int level, int chapterNumber, int section, int subsection, int subsubsection,
                                       const std::string& title, int pageIndex) {
    if (!context_.InResultPane()) {
        CContentsLevelInfo depth;  // a chapter without a record goes to the deepest level
        Page().Format().GetContentsLevel(chapterIndex_, depth);
        if (depth.m_nDisplayLevel < level) return;
    }
    Pages().AddContents(MakeContents(level, {chapterNumber, section, subsection, subsubsection}, title, pageIndex));
}

bool ChapterWriter::EndChapter(const ChapterStart& start) {
    if (context_.InResultPane()) Pages().SetItemPageRange(context_.CurrentResultItem(), start.firstPage);
    return true;
}

}  // namespace report
