#pragma once
// The detailed-arrangement dialogs (722, 723, 724, 736, 375) serve both programs with their own
// templates: the same controls, a few under other ids, and a few ways of the abutment's templates.
//
//                        pier                          abutment
//  723, 724, 736 grid    1525                          1376
//  375 "間隔(&D)"         2026, unit static 1895        1693, unit static 1572
//  722 for viewing       OK hidden, Cancel "閉じる"     OK and "ｷｬﾝｾﾙ" always
//  724, 736 rows         the bars and the closing row  at least ten data rows, the rest blank
//  closing row           coordinate, spacing on cyan   not coloured
//  722 side buttons      tall, one character a line    35 × 15 push buttons

struct RebarDetailProgram {
    int grid;
    int bulkInterval;
    int bulkIntervalUnit;
    bool viewOnlyDetail;      // 722 opened for viewing hides OK and names Cancel "閉じる"
    int leastLayerRows;       // 724, 736: data rows shown at least (0: bars and closing row only)
    bool colourClosingRow;    // 724, 736: the closing row's coordinate and spacing on cyan
    bool tallSideButtons;     // 722: the left and right buttons run down the plan's sides
    const char* detailCancel; // 722: Cancel's label in the template (null: the dialogs' own)
};

inline constexpr RebarDetailProgram kPierRebarDetail{1525, 2026, 1895, true, 0, true, true, nullptr};
inline constexpr RebarDetailProgram kAbutmentRebarDetail{1376, 1693, 1572, false, 10, false, false, "ｷｬﾝｾﾙ"};
