#pragma once
// The four result tables of the wall chapter (竪壁の設計), ruled case tables over the wall design
// data that the wall's bending and shear checks stored:
//   - the bending result of a wall check section across the wall-base load cases (14 rows at the
//     wall base, 24 at a section change with the anchorage position "定\n着\n位\n置" below);
//   - the minimum-rebar check of a wall check section, read as a beam (check 0) or a column member
//     (check 1), shaped by the member's rule and the edition;
//   - the resisting shear of a face's governing shear case across the positions up the wall;
//   - the shear check of one shear case across the same positions.
// The two bending tables are the shared tables of a member's check section
// (common/report/rc/member_case_tables.h). Writers: (surface or null, position, ...) → height, the
// table's top-left corner at the position, y not moved; without a surface the height at once; -1
// while drawing when a check section, case, result or record is missing.

#include "abutment/report/tables/rc/abutment_rc_writer.h"
#include "common/report/rc/member_case_tables.h"

class CPrintTable;
class CRcMember;

namespace abutment {

class CWallShearCaseInfo;

class WallResultTables : public AbutmentRcWriter<report::MemberCaseTables> {
public:
    explicit WallResultTables(AbutmentReportContext& context) : AbutmentRcWriter(context), abutment_(context) {}

    static constexpr const char* kBaseCaption = "曲\nげ\nに\n対\nす\nる\n照\n査";

    int PrintWallBendingResultTable(graphics::DrawingSurface* surface, const graphics::Point& position, int section,
                                    int firstCase, int lastCase) const;
    int PrintWallMinRebarTable(graphics::DrawingSurface* surface, const graphics::Point& position,
                               const CRcMember& member, int section, int check, int firstCase, int lastCase) const;
    int PrintWallResistingShearTable(graphics::DrawingSurface* surface, const graphics::Point& position, int face,
                                     int firstPosition, int lastPosition) const;
    int PrintWallShearCaseTable(graphics::DrawingSurface* surface, const graphics::Point& position, int caseIndex,
                                int firstPosition, int lastPosition) const;

    // Rows of the two shear tables for the run's edition and the wall's options.
    int ResistingShearRowCount() const;
    int ShearCaseRowCount() const;

    // Fillers (cells only; position j in column 3 + j - first): 1, or 0 on a missing position.
    int FillWallShearForceRows(const CWallShearCaseInfo& shearCase, int first, int last, CPrintTable& table,
                               bool withoutSh) const;
    int FillWallResistingShearRows(const CWallShearCaseInfo& shearCase, int firstRow, int first, int last,
                                   CPrintTable& table) const;
    int FillWallShearCheckRows(const CWallShearCaseInfo& shearCase, int firstRow, int first, int last,
                               CPrintTable& table, bool correctionRows, bool moRows) const;

    // Case columns of the bending tables and position columns of the shear tables on one line,
    // the tables standing 1 mm in.
    int BendingColumnsPerLine() const;
    int ShearColumnsPerLine() const;

private:
    // Widths 17, 7, 7 blanks and 11 blanks per position.
    void SetShearWidths(CPrintTable& table) const;
    // The caption column (flags 2321), the symbol (17) and the unit (18) of a row.
    void SetShearRowHead(CPrintTable& table, int row, const char* caption, const char* symbol, int unitKind) const;

    AbutmentReportContext& abutment_;
};

}  // namespace abutment
