#pragma once
// The section bracketing that PILE.TBL and METAL.TBL share: at the top level a known keyword opens a
// section, "END" closes the open one; "END" at the top level, a keyword inside a section and a
// keyword the reader does not know are errors, as is the end of the file inside a section.

#include "common/model/text/table_file_reader.h"

#include <istream>
#include <string>

class TableSections {
public:
    // Takes a keyword line's index; false when the file is malformed there.
    bool OnKeyword(int keyword) {
        if (keyword < 0 || keyword > kTableRcPile) return false;
        if (keyword == kTableEnd) {
            if (m_nOpen < 0) return false;
            m_nOpen = -1;
            return true;
        }
        if (m_nOpen >= 0) return false;
        m_nOpen = keyword;
        return true;
    }
    // The keyword of the open section, -1 at the top level.
    int Open() const { return m_nOpen; }
    // Whether the file may end here.
    bool AtTopLevel() const { return m_nOpen < 0; }

private:
    int m_nOpen = -1;
};

// Walks a table from its start: keyword lines go through the bracketing and then to
// onKeyword(keyword), data lines to onData(open section's keyword or -1, line). False at the first
// malformed place or data line that onData refuses.
template <class OnKeyword, class OnData>
bool ReadTableSections(std::istream& file, OnKeyword onKeyword, OnData onData) {
    TableSections sections;
    std::string line;
    for (;;) {
        const int what = ReadTableLine(file, line);
        if (what == kTableEndOfFile) return sections.AtTopLevel();
        if (what != kTableDataLine) {
            if (!sections.OnKeyword(what)) return false;
            onKeyword(what);
        } else if (!onData(sections.Open(), line)) {
            return false;
        }
    }
}
