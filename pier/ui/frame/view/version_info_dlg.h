#pragma once
// The pier program's about box: its bitmap with the version text written over it in blue at (330, 50)
// (the box itself is common/ui/about/view/version_info_dlg.h).

#include "common/ui/about/view/version_info_dlg.h"

namespace pier {

using aboutbox::CVersionInfoDlg;

// The pier's look of the box: "ﾊﾞｰｼﾞｮﾝ情報", the compiled version in blue at (330, 50), 18 units
// high, over bitmap 451 (velquin_about.bmp, 461 × 207 pixels).
aboutbox::VersionInfoLook PierVersionInfoLook();

// Help > About: the version compiled into the program, in the about box.
void ShowVersionInfo(wxWindow* parent);

}  // namespace pier
