#pragma once
// The options of the column's blocks in the input data: "柱の設計(レベル１地震時)" with its
// "オプション" in six parts (the last the options of the yield and ultimate calculation), and
// "柱の設計(レベル２地震時)" with its "オプション" in five parts. Every option is one line ("label :
// value"); one that does not apply to this design prints "*****". Part 0 opens its block: two blank
// lines unless first on the page, the block's level-2 heading, a blank line, the subsection
// "オプション" and a blank line; the other parts follow without blank lines.
//
// Lines per part: level 1: 6, 2, 3, 7, 3, and 12 (10 when the section-correction factors are
// computed: the two factor lines are left out); level 2: 8, 2, 5 (3 before edition index 3: no type
// Ⅱ lines), 3, 5.

#include "pier/report/sections/input/members/member_section_base.h"

#include <vector>

namespace pier {

class ColumnOptionSections : public MemberSectionBase {
public:
    using MemberSectionBase::MemberSectionBase;

    static constexpr int kLevel1Parts = 6;
    static constexpr int kLevel2Parts = 5;

    // Part 0..5 of the level-1 options; -1 for another part.
    int PrintColumnOptionSection(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                 int subsection, int part, bool firstOnPage);
    // Part 5: "降伏/終局時の計算に関するオプション", no heading and no blank lines.
    int PrintColumnUltimateOptionBlock(graphics::DrawingSurface* surface, int y);
    // Part 0..4 of the level-2 options; -1 for another part.
    int PrintColumnLevel2OptionSection(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                       int subsection, int part, bool firstOnPage);

    // The option lines of a part as the sections print them (an unknown part: none).
    std::vector<OptionLine> ColumnOptionLines(int part) const;
    std::vector<OptionLine> UltimateOptionLines() const;
    std::vector<OptionLine> ColumnLevel2OptionLines(int part) const;

private:
    // Part 0's opening (blank lines, the block's heading, "オプション") and then the lines.
    int PrintOptionPart(graphics::DrawingSurface* surface, int y, int chapterNumber, int section, int subsection,
                        int chapter, int part, bool firstOnPage, const std::vector<OptionLine>& lines);
};

}  // namespace pier
