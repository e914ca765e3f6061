#pragma once
// What the check-position grids share: the heading rows, the print-level words of the drop-down,
// the colours of a position's text, the distance format and the range message of a distance.

#include "common/ui/dialogs/grid/styled_layout.h"

#include <string>

class CRcPosition;

namespace positions {

// Columns of side s (0 upper bars, 1 lower bars): 3s+1 print level, 3s+2 from the column centre,
// 3s+3 from the column face.
inline int SideOfColumn(int col) { return col > 3 ? 1 : 0; }
inline bool IsPrintColumn(int col) { return col == 1 || col == 4; }
inline bool IsCentreColumn(int col) { return col == 2 || col == 5; }

// Text colours (0xBBGGRR): not calculated, calculated with every case OK, calculated with a failure.
inline constexpr long kUncalculatedText = 0xFF0000;
inline constexpr long kCalculatedText = 0x000000;
inline constexpr long kFailedText = 0x0000FF;

// The frame of a position grid: 7 columns (450, 450, 750, 750, 450, 750, 750 twips), two heading
// rows ("位置"; "上側鉄筋" and "下側鉄筋", each over "印刷", the centre and the face heading: the
// pier's "柱中心", "柱端", the abutment's "壁中心", "壁端") and one heading column, the print columns'
// drop-down "#0;なし|#1;概略|#2;詳細".
editgrid::StyledLayout PositionGridFrame(int rows, const char* centreHeading = "柱中心", const char* faceHeading = "柱端");

// "なし", "概略", "詳細" for the print levels 0 to 2.
const char* PrintLevelWord(int level);
// A typed or chosen print level: one of the words or its number; -1 for anything else.
int ParsePrintLevel(const std::string& text);

// "%10.3f" trimmed.
std::string DistanceText(double metres);
// The distance of the position in the column's measure (centre or face).
double DistanceInColumn(const CRcPosition& position, int col);

// The range check of a typed distance, lower <= value < upper; shows "<lower> から <upper> の範囲で
// 入力してください" (exclamation) and answers false outside.
bool CheckDistanceRange(double value, double lower, double upper);

// Messages shared by the pages.
inline constexpr const char* kInvalidPosition = "指定位置が不正です";
inline constexpr const char* kNotCalculated = "この位置は計算していません";
inline constexpr const char* kDiscardChanges = "変更を無効にしてよろしいですか";
inline constexpr const char* kResetQuestion = "%sの照査位置を既定位置に初期化します\nよろしいですか";
inline constexpr const char* kLowerNotCalculatedNote = "下側鉄筋が未計算のため、上側鉄筋の有効高で有効幅を計算します";

// "<section>の照査位置を既定位置に初期化します\nよろしいですか": true on Yes.
bool AskReset(int section);
// "変更を無効にしてよろしいですか": true on Yes.
bool AskDiscardChanges();

}  // namespace positions
