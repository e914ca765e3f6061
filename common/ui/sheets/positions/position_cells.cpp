/*
 * Builds the seven-column frame of the position grids and converts print levels and distances to
 * and from their cell text. Parsing compares against the same words that are displayed, so the two
 * directions cannot drift apart. The range check and the questions show their own message and
 * return a bool, which leaves the consequence to the caller.
 */
#include "common/ui/sheets/positions/position_cells.h"
#include "common/ui/sheets/positions/position_page_logic.h"

#include "common/model/text/name_tables.h"
#include "common/model/text/text_format.h"
#include "common/rc/positions/rc_position.h"
#include "platform/core/message_service.h"

#include <cstdio>
#include <cstdlib>

namespace positions {

editgrid::StyledLayout PositionGridFrame(int rows, const char* centreHeading, const char* faceHeading) {
    editgrid::StyledLayout layout;
    layout.rows = rows;
    layout.cols = 7;
    layout.fixedRows = 2;
    layout.fixedCols = 1;
    layout.colWidths = {450, 450, 750, 750, 450, 750, 750};
    // Rows 0 and 1 and column 0 are marked for merging, and the heading tables below repeat a text
    // in each cell of its span: "位置" in both rows of column 0, "上側鉄筋" in columns 1 to 3.
    layout.mergeRows = {0, 1};
    layout.mergeCols = {0};
    layout.mergeHeadingsOnly = true;
    const char* top[] = {"位置", "上側鉄筋", "上側鉄筋", "上側鉄筋", "下側鉄筋", "下側鉄筋", "下側鉄筋"};
    const char* second[] = {"位置", "印刷", centreHeading, faceHeading, "印刷", centreHeading, faceHeading};
    for (int col = 0; col < 7; ++col) {
        layout.cells.push_back({0, col, top[col], editgrid::kCentre});
        layout.cells.push_back({1, col, second[col], editgrid::kCentre});
    }
    const std::vector<editgrid::DropDownItem> levels = {{0, "なし"}, {1, "概略"}, {2, "詳細"}};
    layout.dropDowns[1] = levels;
    layout.dropDowns[4] = levels;
    return layout;
}

const char* PrintLevelWord(int level) {
    switch (level) {
    case 0: return "なし";
    case 1: return "概略";
    case 2: return "詳細";
    default: return "";
    }
}

int ParsePrintLevel(const std::string& text) {
    // The match is exact: "概略" and "1" both give 1, while an empty text or added blanks give -1.
    for (int level = 0; level < 3; ++level)
        if (text == PrintLevelWord(level) || text == std::to_string(level)) return level;
    return -1;
}

std::string DistanceText(double metres) { return FormatNumberTrimmed("%10.3f", metres); }

double DistanceInColumn(const CRcPosition& position, int col) {
    return IsCentreColumn(col) ? position.m_dDistance : position.m_dReference;
}

bool CheckDistanceRange(double value, double lower, double upper) {
    // With limits 0 and 2.5, 0 passes and 2.5 is refused; a NaN fails the comparison and is
    // refused too.
    if (lower <= value && value < upper) return true;
    platform::ShowMessage(DistanceText(lower) + " から " + DistanceText(upper) + " の範囲で入力してください",
                          platform::MessageIcon::Warning);
    return false;
}

bool AskReset(int section) {
    char text[160];
    std::snprintf(text, sizeof text, kResetQuestion, GetFootingSectionName(section, 1));
    return platform::ShowMessage(text, platform::MessageIcon::Question, platform::MessageButtons::YesNo) ==
           platform::MessageAnswer::Yes;
}

bool AskDiscardChanges() {
    return platform::ShowMessage(kDiscardChanges, platform::MessageIcon::Question, platform::MessageButtons::YesNo) ==
           platform::MessageAnswer::Yes;
}

// An unchanged page closes without the question, because the left operand already decides.
bool PositionPageLogic::OnQueryCancel() { return !changed_ || AskDiscardChanges(); }

}  // namespace positions
