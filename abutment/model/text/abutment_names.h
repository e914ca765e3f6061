#pragma once
// The abutment program's own words for its options, directions, sides and sections. The words that
// both programs print alike (edition dates, "行う"/"行わない", "あり"/"なし", "参照する"/"参照しない",
// "常時"/"地震時") come from the shared tables of common/model/text/name_tables.h.
//
// Every function returns a constant UTF-8 text; a position outside its table (a value read from a
// damaged document) gives an empty text.

namespace abutment {

// The caption of the program's own warning boxes and its short name.
inline constexpr const char* kProgramTitle = "Tamsolo for Windows";
inline constexpr const char* kProgramShortTitle = "Tamsolo";
const char* GetProgramTitle();
const char* GetProgramShortTitle();

// The option words of the abutment's dialogs, forms and report: 44 entries; CommonOptionText2 reads
// the same array from position 18 on ("なし", "←→", "←左", "右→", "参照しない", ...).
inline constexpr int kCommonOptionTextCount = 44;
const char* CommonOptionText(int index);
const char* CommonOptionText2(int index);
// "設置する" for a nonzero flag, else "設置しない".
const char* GetInstallName(int flag);

const char* GetStepCountName(int index);          // 0 one step, 1 two steps
const char* GetStepDirectionName(int index);      // 0 start, 1 left, 2 end, 3 right side
const char* GetAbutSideName(int index);           // 0 start-side, 1 end-side abutment
const char* GetWallThicknessTypeName(int index);  // 0 constant, 1 varying thickness
// across 0: the bridge-axis list from "起点方向"; across nonzero: the same list from "左方向". The long
// form names directions ("起点方向"), the short one sides ("起点").
const char* GetSideWord(int across, int index, int longForm);
const char* GetIncreaseName(int flag);
const char* GetPileReactionRuleName(int flag);
const char* GetForceUseName(int flag);
const char* GetForceScopeName(int index);
const char* GetSurchargeShapeName(int index);
const char* GetSurchargeRangeName(int index);
const char* GetSurchargeConsiderName(int index);
const char* GetSuperloadInputName(int index);
// letterForm nonzero: "A-A断面" .. "D-D断面"; zero: the side of the footing the section lies on.
const char* GetFootingSectionName(int index, int letterForm);
const char* GetRebarSideName(int index);
const char* GetForceConsiderationName(int flag);
const char* GetDirectionWord(int across, int index);
const char* GetFormworkName(int index);
// The report's chapters 0 (入力ﾃﾞｰﾀ) to 9 (概算工費): half-width kana for fullWidth 0 (the print
// order's list and the print gate's messages), the full-width form otherwise.
const char* GetAbutmentChapterName(int chapter, int fullWidth);

}  // namespace abutment
