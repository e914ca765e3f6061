#pragma once
// The two detail dialogs of an earth-pressure coefficient sheet under "土圧係数を計算する", with the
// ranges their fields take (common/model/document/input_bounds.h), each where its button opens it
// editable:
//  - "受働土圧係数計算時の制限" (the page "一般", "詳細(&D)..." of the passive limits): the upper limits
//    of δ and α the passive coefficients are computed with, 0 to 90 degrees each, while the passive
//    pressure applies (not "常に主働土圧として取扱う", never the abutment's parapet) and the switch
//    "受働土圧係数計算時の制限" is on;
//  - "φpeak/φresの設定" (the newest edition's "地震時" page, "詳細(&D)...", enabled under "別条件で計算",
//    which an entered δ forces): φpeak and φres, 0 to 85 degrees each. Its α, θ and kH always go
//    back when the dialog closes: the program's own values, not read.
// Every bound is included; no calculation checks these values itself, so a value below is named too.
// The caller decides whether the record's coefficients are computed and which sheet edits it.

#include <string>
#include <vector>

#include "common/model/document/input_bounds.h"

class CEarthPressInfo;

namespace earth_detail_bounds {

inline constexpr input_bounds::Range kPassiveLimit{0.0, 90.0, false, false, true};
inline constexpr input_bounds::Range kPeakResidualAngle{0.0, 85.0, false, false, true};

// parapet: the abutment's parapet sheet, whose page takes the passive limits out of use; edition:
// the design-standard edition index (4 the newest). Named "<item> 受働土圧係数計算時の制限 δの上限",
// "<item> 受働土圧係数計算時の制限 αの上限", "<item> 地震時 φpeak", "<item> 地震時 φres".
void AddDetailInputs(const CEarthPressInfo& record, bool parapet, int edition, const std::string& item,
                     std::vector<input_bounds::BoundedValue>& out);

}  // namespace earth_detail_bounds
