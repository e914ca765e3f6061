#pragma once
// What the column forms (level 1 and level 2) hand to the dialogs and sheets they open, and what
// they take back after OK. A dialog registers under its class name (ZW_REGISTER_DIALOG,
// ../view/dialog_opener.h) and takes its block as the type named here. Directions: 0 the bridge axis,
// 1 across it; sides of the inertia force 0, 1; ground-motion types 0 type I, 1 type II.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/rc/level2/rc_segment_records.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/seismic/eq_lv2_super_struct_weight_info.h"
#include "pier/ui/dialogs/column/section_correction_presenter.h"
#include "common/ui/forms/form_opener.h"

namespace pier {
class CTarvoStructPier;
class CVelquinDoc;
}  // namespace pier

namespace pier::ui {

// ---- level 1 ----

// "ｵﾌﾟｼｮﾝ" (CPSheetColumnOption, pages 配筋, 断面変化, 一般, 降伏/終局時に関するｵﾌﾟｼｮﾝ, 作用力,
// せん断照査): every level-1 option of the column; after OK all of them go back (the rounding count
// of the bar number as count − 1).
inline constexpr forms::DialogKey kColumnOptionSheet{"CPSheetColumnOption", 114};
struct ColumnOptionBlock {
    // The column's own options.
    std::int32_t calcDirection = 0;       // 断面計算の基準方向
    std::int32_t calcPosition = 0;        // 断面計算の基準位置 (hollow columns)
    std::int32_t momentMethod = 0;        // ﾓｰﾒﾝﾄの計算方法
    std::int32_t earthPressForce = 0;     // 土圧による作用力
    std::int32_t symmetricAxis = 0;       // 橋軸方向の配筋
    std::int32_t symmetricPerp = 0;       // 橋軸直角方向の配筋
    std::int32_t changePositionRule = 0;  // 断面変化位置の取扱 (before edition index 3 at most 1)
    std::int32_t methodBDepth = 0;        // 方法Ｂの有効高の取扱
    std::string weldMinBar;               // 圧接を行なう最小鉄筋径
    std::int32_t hollowShearWidth = 0;    // 中空部材のせん断照査幅の取扱
    std::int32_t tensionRebarRule = 0;    // 引張主鉄筋量の取扱
    std::int32_t axialCorrection = 0;     // 軸圧縮力による補正
    // 降伏/終局時に関するｵﾌﾟｼｮﾝ: curve, divisions, Es/Ec with its handling, the correction handling
    // and its four factors, solid/hollow distinction, rebar area in the concrete, tension part, σbt
    // with its handling, rebar area handling.
    CRcSegmentBase segment;
    // The member and its material.
    std::int32_t environment = 0;         // 部材の状態
    std::int32_t rebarCheckPosition = 0;  // 鉄筋応力度の照査位置
    std::int32_t memberType = 0;          // 最小鉄筋量の照査範囲
    std::int32_t minRebarRule = 0;        // 最小鉄筋量Acminの判定方法
    std::int32_t sectionChangeMethod = 0; // 断面変化位置の計算方法 (1 方法Ｂ)
    std::int32_t roundingCount = 1;       // 鉄筋丸め本数 as shown (1 and up)
    double lapLength = 0.0;               // 重ね継手長 La (φ)
    double allowReduction = 0.0;          // σsaの低減係数 α
    // What the pages offer: a hollow column; the rectangular arrangement (symmetric bars per
    // direction) and the circular one (the rounding count).
    bool hollow = false;
    bool rectangularArrangement = true;
    bool circularArrangement = false;
    // The column's member as the sheet's pages read it (the bar grade of the weld bar list, the
    // allowables of the lap length's 自動設定); not written back.
    const CRcMember* member = nullptr;
};

// "断面補正係数" (CSectionCorrectionDlg): the four correction factors, shown (editable false) or
// edited; the option form shows them and takes nothing back.
inline constexpr forms::DialogKey kSectionCorrectionDialog{"CSectionCorrectionDlg", 785};
struct SectionCorrectionBlock {
    SectionCorrectionPresenter::Factors factors;
    bool editable = false;
};

// "上部構造の慣性力作用位置" (CInertiaPositionDlg): Ho of both directions (std::array<double, 2>).
inline constexpr forms::DialogKey kInertiaPositionDialog{"CInertiaPositionDlg", 768};

// "柱の計算範囲の設定" (CColumnCalcRangeDlg): the height basis (0 to 3) and Hc (m).
inline constexpr forms::DialogKey kColumnCalcRangeDialog{"CColumnCalcRangeDlg", 780};
struct ColumnCalcRangeBlock {
    std::int32_t heightBase = 0;
    double hc = 0.0;
};

// "曲げﾓｰﾒﾝﾄに対する照査" (CColumnMomentCheckDlg): the document, whose column the dialog edits
// directly (sections, section changes, rebar, results, done flags); the form restores the column
// after Cancel.
inline constexpr forms::DialogKey kColumnMomentCheckDialog{"CColumnMomentCheckDlg", 784};
struct ColumnMomentCheckBlock {
    CVelquinDoc* document = nullptr;
};

// "せん断に対する照査" (CColumnShearCheckDlg): the document and a full copy of the column with its
// shear cases built; after OK the copy becomes the column.
inline constexpr forms::DialogKey kColumnShearCheckDialog{"CColumnShearCheckDlg", 786};
struct ColumnShearCheckBlock {
    CVelquinDoc* document = nullptr;
    CPierColumnInfo column;
};

// "せん断鉄筋の表示" (CShearBar761Dlg; CShearBarDlg with lateral ties): the shear-bar ranges of a
// direction shown from the shear form's page: not editable, the column height (m), the bar grade
// and copies of the direction's tie records; nothing is taken back.
inline constexpr forms::DialogKey kShearBarDialog{"CShearBar761Dlg", 761};
inline constexpr forms::DialogKey kShearBarTieDialog{"CShearBarDlg", 355};
struct ShearBarListBlock {
    bool editable = false;
    double columnHeight = 0.0;
    std::string grade;
    std::vector<std::unique_ptr<CRcShearConfinedArrInfo>> ranges;
};

// ---- level 2 ----

// "ｵﾌﾟｼｮﾝ" (CPSheetColumnLV2Option, pages 一般, 作用力, 安全係数, 梁部の剛性, 免震設計): the level-2
// options of the basic data with the safety factors and damping constants of both directions;
// after OK all of them go back.
inline constexpr forms::DialogKey kColumnLevel2OptionSheet{"CPSheetColumnLV2Option", 114};
struct ColumnLevel2OptionBlock {
    std::int32_t divisions = 0;                    // 橋脚の高さ方向分割数
    std::int32_t importance = 0;                   // 重要度の区分
    std::int32_t residualCheck = 0;                // 残留変位の照査
    std::array<std::int32_t, 2> khcHandling{};     // 等価水平震度の取扱, per direction
    std::int32_t limitDuctility = 0;               // 許容塑性率の制限
    double muLimit = 0.0;                          // μaの上限
    std::int32_t yieldInertiaCorrection = 0;       // 降伏断面二次ﾓｰﾒﾝﾄの取扱
    std::int32_t khcFGHandling = 0;                // khcF/khcGの取扱
    std::array<std::int32_t, 2> beamStiffness{};   // 梁部の剛性, per direction
    std::int32_t safetyFactorHandling = 0;         // 安全係数の取扱
    std::array<std::array<double, 2>, 2> safetyFactors{};  // [direction][type]
    std::int32_t isolation = 0;                    // 免震設計
    std::array<double, 2> damping{};               // 減衰定数, per direction
    std::int32_t eccentricMoment = 0;              // 偏心ﾓｰﾒﾝﾄの取扱
    std::int32_t earthPressure = 0;                // 土圧の取扱
    std::int32_t equivalentWeight = 0;             // 等価重量の計算
    std::int32_t waterLevel = 0;                   // 水位の取扱
    std::int32_t arbitraryDeadLoad = 0;            // 任意死荷重の取扱
};

// "上部構造の慣性力ﾃﾞｰﾀ" (CPSheetFootingEqInfo, a page per direction): per page a copy of the
// direction's level-2 superstructure record, its direction, whether Me, khcF and khcG apply, and
// the names of the direction's load cases; after OK each page's record goes back.
inline constexpr forms::DialogKey kSuperInertiaSheet{"CPSheetFootingEqInfo", 132};
struct SuperInertiaSheetBlock {
    struct Page {
        CEqLV2SuperStructWeightInfo record;
        std::int32_t direction = 0;
        bool meApplies = false;
        bool khcFApplies = false;  // flag A
        bool khcGApplies = false;  // flag B
        std::vector<std::string> caseNames;
    };
    std::array<Page, 2> pages;
};

// "重要度/地域区分/地盤種別": CImportanceZoneDlg (editions 3 and 4: zone, cZ, ground type) and
// CImportanceZoneOldDlg (before: also the importance class and cI); after OK what the dialog shows
// goes back.
inline constexpr forms::DialogKey kImportanceZoneDialog{"CImportanceZoneDlg", 801};
inline constexpr forms::DialogKey kImportanceZoneOldDialog{"CImportanceZoneOldDlg", 735};
struct ImportanceZoneBlock {
    std::int32_t zone = 0;
    std::int32_t groundType = 0;
    std::int32_t importance = 0;
    double cz = 1.0;
    double ci = 1.0;
};

// "橋の固有周期" (CNaturalPeriodDlg): per direction whether it takes level-2 input and T per side;
// after OK the four periods go back.
inline constexpr forms::DialogKey kNaturalPeriodDialog{"CNaturalPeriodDlg", 359};
struct NaturalPeriodBlock {
    std::array<bool, 2> inUse{};
    std::array<std::array<double, 2>, 2> periods{};  // [direction][side]
};

// "等価水平震度" (CEquivalentKhDlg): the edition, per direction whether its coefficient is entered
// (handling 1 or 2) and the coefficients [direction][side][type]; after OK the eight values go back.
inline constexpr forms::DialogKey kEquivalentKhDialog{"CEquivalentKhDlg", 363};
struct EquivalentKhBlock {
    std::int32_t edition = 4;
    std::array<bool, 2> inUse{};
    std::array<std::array<std::array<double, 2>, 2>, 2> coefficients{};
};

// "ﾚﾍﾞﾙ2地震時に対する照査" (CColumnLV2CheckDlg): the document, the pier record, a full copy of the
// column and the tie flag (the level-2 ties follow the level-1 ties); the dialog runs the check with
// the progress window on the copy; after OK the copy becomes the column.
inline constexpr forms::DialogKey kColumnLevel2CheckDialog{"CColumnLV2CheckDlg", 802};
struct ColumnLevel2CheckBlock {
    CVelquinDoc* document = nullptr;
    CTarvoStructPier* pier = nullptr;
    CPierColumnInfo column;
    std::int32_t tieFlag = 0;
};

}  // namespace pier::ui
