/*
 * Prints the opening of the input-data chapter from top to bottom, each block's y derived from the
 * heading heights and the line pitch. The headings are called with or without a surface because
 * their heights are needed either way, while text cutting and the label tables need a surface.
 */
#include "common/report/tables/file_options_section.h"

#include "common/model/text/name_tables.h"
#include "common/rc/materials/rc_member_names.h"
#include "common/report/layout/report_page.h"

#include <algorithm>

namespace report {

int FileAndOptionsSection::Print(graphics::DrawingSurface* surface, int y, int chapterNo, int sectionNo,
                                 std::string_view chapterName, const std::string& title, const Options& options,
                                 const LabelTable& labelTable) const {
    const int pitch = Pitch();
    const int chapterHeight = Page().PrintChapterTitle(surface, y, chapterNo, chapterName);
    const int fileY = y + chapterHeight + pitch;
    if (surface) {
        // The room of the value column: the page body less the 8 mm indent, the label and colon
        // columns and 2 mm.
        const int labels = std::max(TextWidth(*surface, "ﾌｧｲﾙ名"), TextWidth(*surface, "表題")) + Mm(2.0);
        const int colon = TextWidth(*surface, ":") + Mm(2.0);
        const int room = Page().GetPageWidth() - (labels + colon) - Mm(8.0) - Mm(2.0);
        // A copy, because the cut leaves in it what did not fit, which then becomes the second
        // row. That row is passed even when empty, so the title stays in the third.
        std::string path = Page().Format().Run().documentPath;
        std::string head;
        Page().CutTextToWidth(head, *surface, path, room);
        std::string rest = title;
        std::string shownTitle;
        Page().CutTextToWidth(shownTitle, *surface, rest, room);
        labelTable(surface, Mm(8.0), fileY, {{"ﾌｧｲﾙ名", head}, {"", path}, {"表題", shownTitle}});
    }
    const int optionsY = fileY + 3 * pitch + pitch;
    const int sectionHeight = Page().PrintSectionTitle(surface, optionsY, chapterNo, sectionNo, "オプション");
    if (surface)
        labelTable(surface, Mm(8.0), optionsY + sectionHeight + pitch,
                   {{"適用道路橋示方書", GetEditionName(options.edition)},
                    {"使用単位系", GetUnitSystemName(options.unitSystem)},
                    {"最小鉄筋量の計算方法", GetDesignStandardName(options.minRebarRule)}});
    // The nine pitches are a blank line, three file rows, two blank lines around the section
    // heading, three option rows.
    return chapterHeight + sectionHeight + 9 * pitch;
}

}  // namespace report
