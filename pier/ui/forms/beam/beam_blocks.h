#pragma once
// What the cap-beam forms hand to the dialogs and sheets they open, and what they take back after
// OK. A dialog registers under its class name (ZW_REGISTER_DIALOG, ../view/dialog_opener.h) and takes
// its block as the type named here. Kinds of the cap beam's cases and pages: 0 vertical ("鉛直方向"),
// 1 horizontal ("水平方向"); bearing lines: 0 "支承１", 1 "支承２"; ground-motion types: 0 type I, 1
// type II.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/model/loads/calc_case_root.h"
#include "pier/model/beam/beam_yield_info.h"
#include "pier/model/beam/pier_beam_info.h"
#include "pier/model/loads/shoe_load_position.h"
#include "common/ui/forms/form_opener.h"

namespace pier {
class CVelquinDoc;
}

namespace pier::ui {

// "ｵﾌﾟｼｮﾝ" (CPSheetBeamOption, pages 一般, ｺｰﾍﾞﾙ, せん断照査, ﾚﾍﾞﾙ2地震時に対する照査): the thirteen
// option ints of the cap beam; after OK all thirteen go back.
inline constexpr forms::DialogKey kBeamOptionSheet{"CPSheetBeamOption", 114};
struct BeamOptionBlock {
    std::int32_t jointSection = 0;        // 架け違い部の応力度照査断面 (CPierBeamInfo::m_bJointSection)
    std::int32_t verticalRebar = 0;       // 鉛直方向の鉄筋の取扱
    std::int32_t rebarCheckPosition = 0;  // 鉄筋応力度の照査位置 (the beam material's)
    std::int32_t environment = 0;         // 部材の状態 (the beam material's)
    std::int32_t corbelRule = 0;          // ｺｰﾍﾞﾙの判定方法
    std::int32_t corbelScope = 0;         // ｺｰﾍﾞﾙの計算範囲
    std::int32_t rebarRatioRule = 0;      // 引張主鉄筋比の計算方法
    std::int32_t deepBeam = 0;            // ﾃﾞｨｰﾌﾟﾋﾞｰﾑによる割増
    std::int32_t halfHShear = 0;          // 1/2H以内のせん断照査
    std::int32_t halfHDouble = 0;         // 1/2H以内の許容せん断応力度
    std::int32_t limitIncrease = 0;       // 許容せん断応力度の割増制限
    std::int32_t level2 = 0;              // ﾚﾍﾞﾙ2地震時に対する照査
    std::int32_t level2Scope = 0;         // 計算範囲: 0 both types, 1 type I only, 2 type II only
};

// "死荷重時の鉄筋許容応力度" (CDeadLoadSteelAllowDlg): σsa of dead load itself (double).
inline constexpr forms::DialogKey kDeadLoadSteelAllowDialog{"CDeadLoadSteelAllowDlg", 305};

// "荷重ケースの設定" (CBeamCalcCaseDlg, its embedded CPSheetBeamCalcCase): clones of the cap beam's
// cases of both kinds; after OK the lists, in their order, are the new cases.
inline constexpr forms::DialogKey kBeamCaseDialog{"CBeamCalcCaseDlg", 620};
struct BeamCaseListBlock {
    std::array<CCalcCaseRootBase, 2> cases;
};

// "支承位置の設定" (CPSheetSetShoePosition): per bearing line a page with a copy of the line, whether
// the line is in use (its bearing count enabled; line 2 only while the beam top is not level, and
// then a copy of it, else no bearings) and whether "変更(&C)" shows (the editable sheet); after OK
// the bearings of the lines in use come back.
inline constexpr forms::DialogKey kShoePositionSheet{"CPSheetSetShoePosition", 121};
struct ShoePositionSheetBlock {
    struct Page {
        CPierShoeLoadPositionArr positions;
        bool inUse = true;
        bool editable = true;
    };
    std::array<Page, 2> pages;
};

// "支承反力の設定" (CPSheetBeamSuperloadCase): per kind clones of the cap beam's cases, whose bearing
// loads the pages edit (through the bearing reaction sheet); after OK the clones are the new cases.
inline constexpr forms::DialogKey kBeamSuperloadSheet{"CPSheetBeamSuperloadCase", 129};
struct BeamSuperloadSheetBlock {
    std::array<CCalcCaseRootBase, 2> cases;
};

// "支承反力の設定" of one case (CPSheetSetShoeSuperload, pages "支承１" and "支承２"), opened by a
// page of the bearing-reaction sheet: a copy of the case, whether it may be edited, and the page's
// kind (0 vertical, 1 horizontal). The form's display pages open it read-only.
inline constexpr forms::DialogKey kShoeSuperloadSheet{"CPSheetSetShoeSuperload", 129};
struct ShoeSuperloadSheetBlock {
    std::unique_ptr<CTarvoCalcCaseBase> calcCase;
    bool editable = false;
    std::int32_t kind = 0;
};

// "レベル２地震時データ" (CPSheetBeamYieldData, pages "水平震度" and two "水平反力(%s)"): per
// ground-motion type the case name, kh and whether the type is checked (type I unless the range is
// type II only, type II unless it is type I only), the two reaction pages' captions and copies of the
// level-2 reactions of each bearing line; after OK the names, the coefficients and the reactions
// (position by position) come back.
inline constexpr forms::DialogKey kBeamYieldSheet{"CPSheetBeamYieldData", 119};
struct BeamYieldSheetBlock {
    std::array<std::string, 2> caseNames;
    std::array<double, 2> kh{};
    std::array<bool, 2> typeChecked{true, true};
    std::array<std::string, 2> reactionCaptions;
    std::array<std::vector<CPierBeamSuperloadForYieldData>, 2> reactions;
};

// "曲げﾓｰﾒﾝﾄに対する照査" (CPSheetBeamMomentCheck, pages 左側の梁 and 右側の梁) and "せん断力に対する照査"
// (CPSheetBeamShearCheck): the document and a full copy of the cap-beam data, on which the pages run
// the checks; after OK the copy, results and done flags included, becomes the cap-beam data.
inline constexpr forms::DialogKey kBeamMomentCheckSheet{"CPSheetBeamMomentCheck", 108};
inline constexpr forms::DialogKey kBeamShearCheckSheet{"CPSheetBeamShearCheck", 112};
struct BeamCheckSheetBlock {
    CVelquinDoc* document = nullptr;
    CPierBeamInfo beam;
};

}  // namespace pier::ui
