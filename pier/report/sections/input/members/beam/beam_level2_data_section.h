#pragma once
// The cap beam's level-2 data: the design horizontal seismic coefficients of the level-2 seismic
// cases, then for each bearing line the horizontal bearing reactions, which go over pages by runs of
// bearings. The input-data chapter prints it under the subsection "レベル２地震時データ" when the
// cap beam's level-2 check is on; the design-conditions and cap-beam chapters under the line
// "レベル２地震時の照査に用いる諸数値".

#include "pier/report/sections/input/members/member_section_base.h"
#include "pier/report/report_kit.h"
#include "pier/report/tables/beam/beam_bearing_tables.h"

namespace pier {

class BeamLevel2DataSection : public MemberSectionBase {
public:
    explicit BeamLevel2DataSection(PierReportContext& context);

    static constexpr const char* kTitle = "レベル２地震時データ";
    static constexpr const char* kPlainTitle = "レベル２地震時の照査に用いる諸数値";

    // Two blank lines unless first on the page, the title (input data: the subsection heading;
    // else the plain line), a blank line, "水平震度" and the coefficient table with its motion-type
    // row.
    int PrintLevel2DataSection(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                               int subsection, SectionUse use, bool firstOnPage);
    // Reactions first..last of bearing line `line`: one blank line unless first on the page,
    // "水平反力(支承１)" with a run from bearing 0, then the table (input data: the motion types
    // named "ﾀｲﾌﾟⅠ"/"ﾀｲﾌﾟⅡ", else by their case names).
    int PrintLevel2DataList(graphics::DrawingSurface* surface, int y, int line, int first, int last, SectionUse use,
                            bool firstOnPage);
    // The run of the line's reactions from `first`; a line without reactions is done at once (it
    // prints neither its line nor a table).
    RowRun NextLevel2DataRun(int y, int line, int first, SectionUse use, bool firstOnPage);

private:
    void ForwardObserver(TableObserver* observer) override { beam_.SetObserver(observer); }

    BeamBearingTables beam_;
};

}  // namespace pier
