#pragma once
// "柱のﾚﾍﾞﾙ2地震時に対する照査結果" (dialog 754): the verdict of every case of the column's level-2
// check in the case grid (level2_case_grid.h; the single type row headed "判定"): "-" for a case
// without a result, "OK", or "OUT" in red. Each case cell has a "..." button that opens the case's
// values (dialog 755) where the case has a result; what the user chooses there as the case's print
// mode is kept and written into the column on OK (all eight cases), never on Cancel. "ﾚﾎﾟｰﾄ(&R)..."
// (dialog 757) lists the calculation's notes and is disabled without notes. No cell is typed into.
//
// Opener contract (the check dialog after a run and from "計算結果(&J)...", the main window's menu on
// the document's column): CopyIn(column); run; on OK the column holds the print modes, and the
// opener marks the document modified. The case dialog is run through the runner given to OpenCase.

#include "pier/ui/dialogs/level2/check_result_view_presenter.h"
#include "pier/ui/dialogs/level2/level2_case_grid.h"

#include <functional>

namespace pier {

class ColumnLv2ResultPresenter {
public:
    static constexpr int kTemplateId = 754;
    static constexpr int kIdGrid = 1525;
    static constexpr int kIdReport = 1526;
    static constexpr const char* kCaption = "柱のﾚﾍﾞﾙ2地震時に対する照査結果";
    static constexpr const char* kReportText = "ﾚﾎﾟｰﾄ(&R)...";
    static constexpr const char* kSingleTypeHeading = "判定";
    static constexpr long kRed = 0x0000FF;  // 0xBBGGRR

    // Runs dialog 755 on the presenter; true on OK.
    using CaseRunner = std::function<bool(CheckResultViewPresenter&)>;

    void CopyIn(CPierColumnInfo& column);
    CPierColumnInfo& Column() const { return *column_; }
    int TypeCount() const { return typeCount_; }
    editgrid::StyledLayout Grid() const;
    // The text colour of a cell (0xBBGGRR): red for "OUT", else black.
    long TextColour(int row, int col) const;
    // Cells are never typed into; their buttons open the cases.
    bool CanEdit(int row, int col) const;
    bool ReportEnabled() const;
    // The button of a cell: nothing for a cell that is not a case or a case without result (false);
    // else the case's dialog, whose print mode is kept after its OK (true).
    bool OpenCase(int row, int col, const CaseRunner& run);
    std::int32_t PrintMode(const Level2Case& c) const { return printModes_[c.direction][c.side][c.type]; }
    void OnOk();

private:
    bool HasResult(const Level2Case& c) const;
    std::string VerdictText(int row, int col) const;

    CPierColumnInfo* column_ = nullptr;
    int typeCount_ = 1;
    Level2CaseValues printModes_{};
};

}  // namespace pier
