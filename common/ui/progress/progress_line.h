#pragma once
// The line that the progress window of a long calculation shows, by the window's mode, from what the
// calculation last posted (its text and its counts):
//   mode 0   "%s [%dｹｰｽ/全%dｹｰｽ中]": the direction's full name (kind 0 "橋軸方向", 1 "橋軸直角方向"),
//            the case one-based, the case count ("橋軸方向 [5ｹｰｽ/全10ｹｰｽ中]" for case index 4 of 10);
//   mode 1   the text as posted;
//   mode 2   "%s [%dｹｰｽ/全%dｹｰｽ中](Z=%d/%d)": the text, the case one-based, the count, the current
//            sub-step (kind, as it stands) and the sub-steps; the text alone with a negative count;
//   others   an empty line.

#include "platform/core/progress/calc_progress.h"

#include <string>

std::string CalcProgressLine(int mode, const std::string& text, const platform::CalcProgressCounts& counts);
