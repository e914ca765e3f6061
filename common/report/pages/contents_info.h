#pragma once
// One entry of the report's table of contents: a chapter or a heading with its numbers, its title
// and the page it is printed on. In the result pane an entry also tells which result item it
// belongs to and where that item's pages lie.

#include <array>
#include <string>
#include <string_view>

class CContentsInfo {
public:
    // The page number of an entry when the report prints no page numbers.
    static constexpr int kNoPageNumber = -10000;

    virtual ~CContentsInfo() = default;
    virtual void Copy(const CContentsInfo& other) { *this = other; }

    // The entry's line: "%4d-%d. %s" for a section, "%8d-%d-%d. %s" for a subsection,
    // "%10d-%d-%d-%d. %s" for a sub-subsection; a chapter (and any other level) is the chapter mark
    // with its '?' replaced by the chapter number in full-width digits (two blanks when chapter
    // numbering is off or the number is not above 0), a blank and the title.
    std::string Format(std::string_view chapterMark, bool chapterNumbering) const;

    bool operator==(const CContentsInfo&) const = default;

    int m_nLevel = -1;                        // 0 chapter, 1 section, 2 subsection, 3 sub-subsection
    std::array<int, 4> m_nNumbers{-1, -1, -1, -1};  // chapter, section, subsection, sub-subsection
    int m_nPageNumber = -1;                   // printed page number; kNoPageNumber without numbering
    int m_nPageCount = 0;                     // result pane: pages of the result item
    int m_nFirstPage = 0;                     // result pane: the item's first page in the page list
    int m_nResultItem = -1;                   // the result item (0..62) shown when it was added
    std::string m_strTitle;
};
