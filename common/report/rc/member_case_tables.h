#pragma once
// Two ruled case tables of a member's check section that the pier's column and the abutment's wall
// print alike, built from the bending case rows: the stress check (with, at a section change, the
// anchorage position of the cut-off bars as a second block) and the minimum-rebar check, whose
// shape follows the member's minimum-rebar rule, the edition and whether the section is read as a
// column or a beam member. Case firstCase + i fills column 4 + i; columns 3, 24, 7 and 7 blanks and
// 11 blanks per case; rows 1.2 T, the tall ones of the minimum-rebar shape 2.4 T.
//
// How a program reads its check section is told by a CaseSource: the list of its stored results
// (-1 the single list), the case header's mode and load-case direction. Writers: (surface or null,
// position, ...) → height; without a surface the height at once; drawing, the table's top-left
// corner at the position (y not moved); -1 when the check section is missing or a header or stress
// row meets a missing stored result or load case.

#include "common/report/rc/min_rebar_rows.h"

#include <cstdint>
#include <string_view>

class CRcMember;
class CRcResultRootBase;

namespace report {

class MemberCaseTables : public MinRebarRows {
public:
    using MinRebarRows::MinRebarRows;

    // Rows of the minimum-rebar table (the four header rows included) and the bits of the rows drawn
    // 2.4 T high. member 1: a column member; any other: a beam member.
    struct MinRebarShape {
        int rows = 0;
        std::uint32_t tallRows = 0;  // bit r: row r is tall
    };
    static MinRebarShape GetMinRebarTableShape(int rule, int member, int edition);
    // The rule the highway-bridge design code (0, or any value outside 1..4) stands for in an
    // edition: 2 under S55, 3 under H2 and H6, 4 from H8.
    static int EffectiveMinRebarRule(int rule, int edition);

    // How the check section's results and cases are read.
    struct CaseSource {
        int list = -1;             // the results' list (-1 the single list)
        int headerDirection = 0;   // FillCaseHeaderRows' direction and mode
        int headerMode = 0;
    };

    // The stress rows under `caption` (rows 4..13), with anchorage the anchorage position's rows
    // under "定\n着\n位\n置" (rows 14..23, sub-result 0): 14 or 24 rows.
    int PrintStressCaseTable(graphics::DrawingSurface* surface, const graphics::Point& position,
                             const CRcResultRootBase* section, const CaseSource& source, std::string_view caption,
                             bool anchorage, int firstCase, int lastCase) const;
    // The minimum-rebar table of the member read as a column (columnMember 1) or a beam member;
    // the record read is 1 when that reading is not the first the member's range runs. bd002: the
    // rule-2 beam form names the minimum "0.002･b･d" (else "0.005･b･d").
    int PrintMinRebarCaseTable(graphics::DrawingSurface* surface, const graphics::Point& position,
                               const CRcMember& member, const CRcResultRootBase* section, const CaseSource& source,
                               int columnMember, int firstCase, int lastCase, bool bd002) const;

    static constexpr const char* kAnchorageCaption = "定\n着\n位\n置";
    static constexpr const char* kChangeCaption = "断\n面\n変\n化\n位\n置";

protected:
    void SetCaseColumnWidths(CPrintTable& table) const;
};

}  // namespace report
