/*
 * Prints the bearing positions and the superstructure reactions used for the cap-beam design,
 * split into runs of bearings so that a long table can cross pages. The two Next methods choose a
 * run by calling the matching print method with a null surface, which must therefore return the
 * same height as the drawing call. Both parts take their run limits from the number of bearing
 * positions of the line, and a negative height means that nothing usable was laid out.
 */
#include "pier/report/sections/input/members/beam/beam_superload_sections.h"

#include "common/report/layout/report_page.h"
#include "common/report/text/report_text.h"
#include "pier/calc/print/member_input_queries.h"
#include "pier/model/beam/beam_names.h"
#include "pier/model/tarvo_pcalc.h"

#include <string>

namespace pier {

BeamSuperloadSections::BeamSuperloadSections(PierReportContext& context)
    : MemberSectionBase(context), superstructure_(context), beam_(context) {}

// Both table builders need the observer, since the positions come from one and the reactions from
// the other.
void BeamSuperloadSections::ForwardObserver(TableObserver* observer) {
    superstructure_.SetObserver(observer);
    beam_.SetObserver(observer);
}

int BeamSuperloadSections::BearingCount(int line) const {
    return static_cast<int>(Model().GetShoeLoadPositions(line).GetCount());
}

int BeamSuperloadSections::PrintBeamBearingPositionSection(graphics::DrawingSurface* surface, int y,
                                                           int chapterNumber, int section, int subsection, int line,
                                                           int first, int last, bool firstOnPage) {
    const int pitch = Pitch();
    if (first < 0) first = 0;
    // For a line without bearings this gives last = -1, so the empty run stays (0, -1) and the
    // table call below still takes place.
    if (last < 0) last = BearingCount(line) - 1;
    int at = y;
    // A continued run starts right at y, even when it is not first on the page; just a run from
    // bearing 0 leaves a gap.
    if (first == 0) at += Above(firstOnPage, line == 0 ? 2 : 1);
    if (line == 0 && first == 0) {
        at += SubsectionHeading(surface, at, chapterNumber, section, subsection, kTitle) + pitch;
        TextAt(surface, at, "1) 橋軸直角方向の支承位置");
        at += 2 * pitch;
        if (Detailed()) {
            if (!Figure(surface, at, 80.0, 30.0, kFigure)) return -1;
            at += Mm(30.0);
            TextAt(surface, at, "※水平反力Ｈは実際は橋軸方向の作用力。");
            at += pitch + Mm(3.0);
        }
    }
    // The count is that of the whole line, not of the run: with 12 bearings split as 0..7 and
    // 8..11, the first run prints 12 and the second prints no count.
    if (first == 0) {
        const std::string label = report::FormatText("%s  支承数", GetSuperloadBearingName(line));
        const std::string count = report::FormatText("%d", BearingCount(line));
        at += PrintOptionLines(surface, at, {{label, count, kColon, false, std::string("箇所")}});
    }
    graphics::Point table{Mm(8.0), at};
    const int height = superstructure_.PrintBearingPositionTable(surface, table, line, first, last);
    if (height < 0) return height;
    return at - y + height;
}

RowRun BeamSuperloadSections::NextBeamBearingPositionRun(int y, int line, int first, bool firstOnPage) {
    const int count = BearingCount(line);
    // An empty line needs its own branch, because the row fitting below would get the last index
    // -1. Its single run is (0, -1), so last + 1 would give bearing 0 again; the caller has to ask
    // from 1 to be told that the line is done.
    if (count == 0) {
        if (first > 0) return RowRun::Done();
        return FitEmptyRun(Page(), y, firstOnPage, [&] {
            // The heading numbers are passed as zeros, so the fit relies on the heading's height
            // not depending on them.
            return PrintBeamBearingPositionSection(nullptr, y, 0, 0, 0, line, 0, -1, firstOnPage);
        });
    }
    if (first >= count) return RowRun::Done();
    return FitRowRun(Page(), y, first, count - 1, firstOnPage, [&](int a, int b) {
        return PrintBeamBearingPositionSection(nullptr, y, 0, 0, 0, line, a, b, firstOnPage);
    });
}

int BeamSuperloadSections::PrintBeamSuperloadSection(graphics::DrawingSurface* surface, int y, int direction,
                                                     int caseIndex, int line, int first, int last, SectionUse use,
                                                     bool firstOnPage) {
    const int pitch = Pitch();
    CTarvoPCalc& model = Model();
    if (first < 0) first = 0;
    if (last < 0) last = BearingCount(line) - 1;
    // The case opens with the first bearing of the first line that has bearings: a case whose
    // first line is empty still gets its title above the second line's table.
    int firstLine = 0, secondLine = 0;
    calc::GetUsedBearingLines(model, firstLine, secondLine);
    const bool opens = first == 0 && line == firstLine;

    int at = y + Above(firstOnPage, 1);
    if (opens) {
        // Lines above the bearing label for input data: direction 0, case 0 takes 2 + 1 + 1 = 4
        // pitches, direction 1, case 0 takes 1 + 1 = 2, and a later case takes 1 for its own
        // title.
        if (caseIndex == 0) {
            if (use == SectionUse::InputData && direction == 0) {
                TextAt(surface, at, "2) 上部工反力の設定");
                at += 2 * pitch;
            }
            const int count = static_cast<int>(model.GetBeamInfo().GetCalcCaseCount(direction));
            TextAt(surface, at,
                   report::FormatText("[%sの設計](全 %d ｹｰｽ)", GetBeamLoadDirectionName(direction), count));
            at += pitch;
        }
        // Measuring skips the case lookup, so a missing case shows up as -1 only when drawing. The
        // pitch for this line is added outside the block to keep both heights equal.
        if (surface) {
            const CTarvoCalcCaseBase* beamCase = model.GetBeamInfo().GetCalcCase(direction, caseIndex);
            if (beamCase == nullptr) return -1;
            TextAt(surface, at, report::FormatText("%d ｹｰｽ :%s", caseIndex + 1, beamCase->m_strName.c_str()));
        }
        at += pitch;
    }
    if (first == 0) {
        TextAt(surface, at, report::FormatText("[%s]", GetSuperloadBearingName(line)));
        at += pitch;
    }
    graphics::Point table{Mm(8.0), at};
    const int height = beam_.PrintBearingReactionTable(surface, table, direction, caseIndex, line, first, last,
                                                       use == SectionUse::InputData ? 1 : 0);
    if (height < 0) return height;
    return at - y + height;
}

RowRun BeamSuperloadSections::NextBeamSuperloadRun(int y, int direction, int caseIndex, int line, int first,
                                                   SectionUse use, bool firstOnPage) {
    const int count = BearingCount(line);
    if (first >= count) return RowRun::Done();
    return FitRowRun(Page(), y, first, count - 1, firstOnPage, [&](int a, int b) {
        return PrintBeamSuperloadSection(nullptr, y, direction, caseIndex, line, a, b, use, firstOnPage);
    });
}

}  // namespace pier
