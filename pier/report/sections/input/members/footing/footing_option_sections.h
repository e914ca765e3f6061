#pragma once
// The options of the footing's blocks in the input data: "フーチングの設計(レベル１地震時)" with
// its "オプション" in four parts (2, 3, 4 and 5 rows) and, from edition index 3,
// "フーチングの設計(レベル２地震時)" in three parts (8, 8 and 5 rows). Each part is one table
// without rules, rows one line pitch high: the label (a fixed column as wide as the block's longest
// label + 2 mm), ":" and the value; an option that does not apply prints "**********". Part 0 opens
// its block: two blank lines unless first on the page, the level-2 heading, a blank line, the
// subsection "オプション" numbered 1 and a blank line.

#include "pier/report/sections/input/members/member_section_base.h"

#include <vector>

namespace pier {

class FootingOptionSections : public MemberSectionBase {
public:
    using MemberSectionBase::MemberSectionBase;

    static constexpr int kLevel1Parts = 4;
    static constexpr int kLevel2Parts = 3;

    // Part 0..3 of the level-1 options; -1 for another part.
    int PrintFootingOptionSection(graphics::DrawingSurface* surface, int y, int chapterNumber, int section, int part,
                                  bool firstOnPage);
    // Part 0..2 of the level-2 options; -1 for another part.
    int PrintFootingLevel2OptionSection(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                        int part, bool firstOnPage);

    // The rows of a part (label, value; none: "**********"); an unknown part: none.
    std::vector<OptionLine> FootingOptionRows(int part) const;
    std::vector<OptionLine> FootingLevel2OptionRows(int part) const;

private:
    int PrintPart(graphics::DrawingSurface* surface, int y, int chapterNumber, int section, int chapter, int part,
                  bool firstOnPage, const std::vector<OptionLine>& rows, const char* widestLabel);
};

}  // namespace pier
