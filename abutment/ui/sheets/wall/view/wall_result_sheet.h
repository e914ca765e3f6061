#pragma once
// "竪壁の照査結果" (command 32805 of the main window): the read-only wall result sheet, with
//   628 "曲げﾓｰﾒﾝﾄに対する照査": the wall's side view, the check sections and their verdicts,
//       "計算結果(&C)..." (1528, and a double click: the bending result sheet of the section),
//       "配筋表示(&D)..." (1620) and "抵抗ﾓｰﾒﾝﾄ図..." (1122);
//   629 "せん断力に対する照査": the shear cases ("照査結果", 634, "計算結果(&C)..." 1654) and the hoop
//       ranges ("帯鉄筋", 631) in an embedded sheet, and "せん断耐力図..." (1651).
// It answers the opener seam as "CPSheetDispWallResult" on the model, and writes nothing back.

#include "common/ui/results/view/result_sheet.h"

#include <string>
#include <vector>

namespace abutment {
class CTarvoACalc;
}

namespace abutment::ui {

class CPSheetDispWallResult : public results::ResultSheet {
public:
    static constexpr const char* kCaption = "竪壁の照査結果";
    static constexpr int kWidth = 475;
    enum ControlId : int { kIdFigure = 1416, kIdGrid = 1376, kIdDetail = 1528, kIdBars = 1620, kIdResist = 1122,
                           kIdCaseDetail = 1654, kIdCapacity = 1651, kIdShearSheet = 1529 };

    CPSheetDispWallResult(wxWindow* parent, const CTarvoACalc& model, const std::vector<std::string>& caseNames,
                          int firstPage = 0);
};

}  // namespace abutment::ui
