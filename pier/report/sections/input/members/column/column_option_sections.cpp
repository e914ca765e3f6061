/*
 * Places the option lines of the column's level-1 and level-2 blocks on the page, one numbered
 * part per call. The public methods check the part, fetch its lines from the model and hand them
 * to PrintOptionPart, which adds the headings for part 0. The last level-1 part is the yield and
 * ultimate block, which takes a path without headings.
 */
#include "pier/report/sections/input/members/column/column_option_sections.h"

#include "common/model/text/name_tables.h"
#include "pier/model/structure/tarvo_body_option.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier {

namespace {

// These numbers pick the section title through GetChapterName; the number printed in the heading
// is chapterNumber.
constexpr int kColumnLevel1Chapter = 4;
constexpr int kColumnLevel2Chapter = 5;

}  // namespace

int ColumnOptionSections::PrintOptionPart(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                          int subsection, int chapter, int part, bool firstOnPage,
                                          const std::vector<OptionLine>& lines) {
    int at = y;
    // Later parts start right at y, and firstOnPage has no effect on them.
    if (part == 0) {
        const int pitch = Pitch();
        at += Above(firstOnPage, 2);
        at += SectionHeading(surface, at, chapterNumber, section, GetChapterName(chapter, 1)) + pitch;
        at += SubsectionHeading(surface, at, chapterNumber, section, subsection, "オプション") + pitch;
    }
    return at - y + PrintOptionLines(surface, at, lines);
}

int ColumnOptionSections::PrintColumnOptionSection(graphics::DrawingSurface* surface, int y, int chapterNumber,
                                                   int section, int subsection, int part, bool firstOnPage) {
    // A part out of range gives -1, which a caller must not add up as a height.
    if (part < 0 || part >= kLevel1Parts) return -1;
    // This test comes first because ColumnOptionLines has no lines for the last part.
    if (part == kLevel1Parts - 1) return PrintColumnUltimateOptionBlock(surface, y);
    return PrintOptionPart(surface, y, chapterNumber, section, subsection, kColumnLevel1Chapter, part, firstOnPage,
                           ColumnOptionLines(part));
}

int ColumnOptionSections::PrintColumnUltimateOptionBlock(graphics::DrawingSurface* surface, int y) {
    return PrintOptionLines(surface, y, UltimateOptionLines());
}

int ColumnOptionSections::PrintColumnLevel2OptionSection(graphics::DrawingSurface* surface, int y,
                                                         int chapterNumber, int section, int subsection, int part,
                                                         bool firstOnPage) {
    if (part < 0 || part >= kLevel2Parts) return -1;
    return PrintOptionPart(surface, y, chapterNumber, section, subsection, kColumnLevel2Chapter, part, firstOnPage,
                           ColumnLevel2OptionLines(part));
}

}  // namespace pier
