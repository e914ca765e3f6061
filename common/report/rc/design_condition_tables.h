#pragma once
// The "設計条件" table of the member chapters of both programs: the concrete and rebar properties of
// an RC member, the modular ratio, the minimum-rebar rule, where the rebar stress is checked and the
// member's environment, in rows of one six-column pattern without rules: caption, ":", symbol (or a
// sentence running on to the right edge), "=", value, unit. The pier's column adds its level-2
// section data in the same pattern (pier/report/tables/rc/design_condition_tables.h).
//
// Writers: (surface or null, position, …) → height; without a surface nothing is read of the member
// (the level-2 data are read in both passes) and y stays; drawing moves y by the table height.

#include "common/report/rc/rc_report_source.h"
#include "common/report/writer/table_writer.h"

#include <optional>
#include <string_view>

class CRcMember;

namespace report {

class DesignConditionTables : public TableWriter {
public:
    DesignConditionTables(ReportContext& context, const RcReportSource& source)
        : TableWriter(context), source_(source) {}

    // σbt is printed instead of the material's when not negative, n when above 0. level2 adds σbt and
    // εcu and leaves out the minimum-rebar rule and the member's state: 9 rows, else 11. The member is
    // read only when drawing; null then is a missing record (-1).
    int PrintMemberDesignConditions(graphics::DrawingSurface* surface, graphics::Point& position,
                                    const CRcMember* member, double sigmaBt, double n, bool level2);
    // One row of the pattern; a part given as nullopt leaves its cells untouched. ":" only with a
    // caption, "=" only with a value and when asked.
    void SetDesignConditionRow(CPrintTable& table, int row, std::optional<std::string_view> caption,
                               std::optional<std::string_view> symbol, std::optional<std::string_view> value,
                               std::optional<std::string_view> unit, bool equals) const;

    // The two lines naming the minimum-rebar rule (0 the highway-bridge design code of the edition,
    // 1 the national ministry's guide, 2 to 4 the expressway manual of S55, H2, H9).
    // expresswayManual is the program's name of the manual (rules 2 to 4).
    static std::string_view MinRebarRuleFirstLine(int rule, std::string_view expresswayManual);
    static std::string_view MinRebarRuleSecondLine(int rule, int edition);

private:
    const RcReportSource& source_;
};

}  // namespace report
