#pragma once
// The contents depth of one chapter changed in the document's print form, as the contents-level
// dialog stores it: the form's levels rebuilt with that chapter's display level.

#include <cstddef>
#include <vector>

#include "common/report/format/contents_level_info.h"
#include "common/report/format/print_form_info.h"

namespace report_test {

// Sets the display level of `chapter`; false (nothing changed) when the form has no such chapter.
inline bool SetContentsDepth(CPrintFormInfo& form, std::size_t chapter, int depth) {
    std::vector<CContentsLevelInfo> levels;
    for (const CContentsLevelInfo& level : form.GetContentsLevels()) {
        levels.emplace_back();
        levels.back().Copy(level);
    }
    if (chapter >= levels.size()) return false;
    levels[chapter].m_nDisplayLevel = depth;
    form.RemoveAllContentsLevels();
    for (const CContentsLevelInfo& level : levels) form.AddContentsLevel(level);
    return true;
}

}  // namespace report_test
