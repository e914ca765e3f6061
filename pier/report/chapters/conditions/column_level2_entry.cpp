/*
 * Keeps one replaceable writer for the whole process and forwards each item to it, testing the
 * item number before it looks at the writer.
 */
#include "pier/report/chapters/conditions/column_level2_entry.h"

#include <utility>

namespace pier {

namespace {

// Built on first use, so a writer can be installed even during static initialization.
ColumnLevel2DataWriter& Installed() {
    static ColumnLevel2DataWriter writer;
    return writer;
}

}  // namespace

ColumnLevel2DataWriter SetColumnLevel2DataWriter(ColumnLevel2DataWriter writer) {
    return std::exchange(Installed(), std::move(writer));
}

int PrintColumnLevel2DataItem(PierReportContext& context, graphics::DrawingSurface* surface, int y, int chapterNo,
                              int sectionNo, int item, bool firstOnPage) {
    if (item < 0 || item >= kColumnLevel2DataItems) return -1;
    const ColumnLevel2DataWriter& writer = Installed();
    return writer ? writer(context, surface, y, chapterNo, sectionNo, item, firstOnPage) : 0;
}

}  // namespace pier
