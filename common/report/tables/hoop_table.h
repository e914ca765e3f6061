#pragma once
// The hoop ties of a wall or column along its height, one row per range: the number, the range from
// the member's base to its top (each program names both ends), the bar, the count, the spacing and
// either the provided area Aw (the pier's column) or the angle with the member axis (the abutment's
// wall); with lateral ties two rows per range, "帯鉄筋" and "横拘束筋" (the effective length and Ah).
//
// Writers: (surface or null, position, rows, first, last) → height; without a surface nothing is
// drawn and y stays; drawing moves y by the height. The first chunk (first = 0) opens with
// "断面数   : %d 断面"; an empty range prints "※帯鉄筋は設定されていません。" in one line.

#include "common/report/writer/table_writer.h"

#include <string>
#include <vector>

namespace report {

struct HoopRow {
    double height = 0.0;  // start of the range above the member's base (m)
    std::string bar;
    int count = 0;
    double spacing = 0.0;
    double area = 0.0;   // Aw
    double angle = 90.0;  // with the member axis, degrees
    // The lateral tie of the range.
    std::string tieBar;
    int tieCount = 0;
    double tieSpacing = 0.0;
    double tieLength = 0.0;  // effective length; "-" when not above 0
    double tieArea = 0.0;    // Ah
};

// What the program calls the ends of the member and which value closes a row.
struct HoopTableWording {
    const char* base = "";  // the start of the first range
    const char* top = "";   // the end of the last range
    bool angleColumn = false;  // "角度(度)" in place of Aw
};

class HoopTable : public TableWriter {
public:
    HoopTable(ReportContext& context, const HoopTableWording& wording) : TableWriter(context), wording_(wording) {}

    static constexpr const char* kNoHoops = "※帯鉄筋は設定されていません。";

    // Rows first..last (last < 0: to the end) of the 6-column table, or of the 9-column table with
    // the lateral ties (withTies).
    int PrintHoopTable(graphics::DrawingSurface* surface, graphics::Point& position, const std::vector<HoopRow>& rows,
                       int first, int last, bool withTies) const;
    // The range text of row i: the base or "%s m", "～", the next row's height or the top.
    static std::string RangeText(const std::vector<HoopRow>& rows, int i, const HoopTableWording& wording);

private:
    HoopTableWording wording_;
};

}  // namespace report
