/*
 * Lays out the cap beam's level-2 data in two pieces: the block of seismic coefficients, and one
 * bearing line's horizontal reactions in runs that may continue on further pages. Each print
 * method moves a cursor down from y and returns the height used, or passes on the table's negative
 * result. NextLevel2DataRun sizes a run by calling the print method with a null surface, so a
 * layout change reaches measuring and drawing together.
 */
#include "pier/report/sections/input/members/beam/beam_level2_data_section.h"

#include "common/report/text/report_text.h"
#include "pier/model/beam/beam_names.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier {

BeamLevel2DataSection::BeamLevel2DataSection(PierReportContext& context)
    : MemberSectionBase(context), beam_(context) {}

int BeamLevel2DataSection::PrintLevel2DataSection(graphics::DrawingSurface* surface, int y, int chapterNumber,
                                                  int section, int subsection, SectionUse use, bool firstOnPage) {
    const int pitch = Pitch();
    int at = y + Above(firstOnPage, 2);
    if (use == SectionUse::InputData) {
        at += SubsectionHeading(surface, at, chapterNumber, section, subsection, kTitle);
    } else {
        TextAt(surface, at, kPlainTitle);
        at += pitch;
    }
    at += pitch;
    TextAt(surface, at, "水平震度");
    at += pitch;
    graphics::Point table{Mm(8.0), at};
    const int height = beam_.PrintLevel2SeismicCoefficientTable(surface, table, 1);
    if (height < 0) return height;
    return at - y + height;
}

int BeamLevel2DataSection::PrintLevel2DataList(graphics::DrawingSurface* surface, int y, int line, int first,
                                               int last, SectionUse use, bool firstOnPage) {
    int at = y + Above(firstOnPage, 1);
    // A continued run, such as bearings 4..7, skips this title, so the height above the table
    // depends on first.
    if (first == 0) {
        TextAt(surface, at, report::FormatText("水平反力(%s)", GetSuperloadBearingName(line)));
        at += Pitch();
    }
    graphics::Point table{Mm(8.0), at};
    const int height = beam_.PrintBearingHorizontalReactionTable(surface, table, line, first, last,
                                                                 use == SectionUse::InputData ? 1 : 0);
    if (height < 0) return height;
    return at - y + height;
}

RowRun BeamLevel2DataSection::NextLevel2DataRun(int y, int line, int first, SectionUse use, bool firstOnPage) {
    const int count = static_cast<int>(Model().GetBeamInfo().m_yieldInfo.GetReactionCount(line));
    // This also ends a line without reactions, whose last index below would be -1. With 5
    // reactions, first = 3 is fitted within 3..4 and first = 5 is done.
    if (first >= count) return RowRun::Done();
    return FitRowRun(Page(), y, first, count - 1, firstOnPage, [&](int a, int b) {
        return PrintLevel2DataList(nullptr, y, line, a, b, use, firstOnPage);
    });
}

}  // namespace pier
