/*
 * Runs the stability option sheet on a working copy of the direct-foundation record. Two constant
 * tables describe the controls of each program, and the table reached through the caller's words
 * decides which pictures, lists and γ field apply. CopyIn must come first: it loads the copy,
 * forgets the old list selections and lets UpdateMethods bring the dependent methods and γ into
 * line with the slope method. Later picks in the method lists write straight to the copy, which
 * the opener reads through Result().
 */
#include "common/ui/option_sheets/stability/safe_option_presenter.h"

#include <cstddef>

namespace {

using Info = CTarvoSafetyDirectInfo;

// Indexed by tab, in the same order as the tab numbers in both tables below. The array takes its
// size from kTabCount, so a missing caption would compile and leave a null pointer at the end.
constexpr std::array<const char*, SafeOptionSheetPresenter::kTabCount> kTabCaptions{
    "段差直角方向の斜面位置", "基礎底面の形状",         "極限支持力/支持力係数の計算方法",
    "段差背面転倒時の評価/C*,B*の計算方法", "滑動照査に用いる底面幅", "滑動,転倒照査時の作用力",
    "その他のｵﾌﾟｼｮﾝ"};

// The methods 1722 offers: the first four of the program's table.
constexpr int kOfferedMethods = 4;

}  // namespace

// The position of a radio in its group is the value stored in the record, so reordering entries
// changes what documents mean; control ids need not ascend. In the graph group 1264 stores 0 and
// 1253 stores 1. The empty captions of the slope-position group are filled by RadioCaption. The
// vectors are built during dynamic initialisation, so static initialisers in other source files
// must not rely on the contents.
const SafeOptionTable kPierSafeOptionTable{
    .caption = SafeOptionSheetPresenter::kCaption,
    .radioGroups =
        {
            {0, &Info::m_nSlopePosition, "", {{1181, "斜面なし(&N)"}, {1200, ""}, {1234, ""}}},
            {1, &Info::m_nBaseShape, "", {{1179, "帯状(&B)"}, {1198, "正方形(&S)"}, {1230, "長方形(&R)"}}},
            {2, &Info::m_nBearingFactorInput, "支持力係数の計算方法", {{1193, "自動計算(&C)"}, {1222, "入力する(&I)"}}},
            {2,
             &Info::m_nSlopeFactorGraph,
             "斜面上の水平支持力係数の計算方法",
             {{1264, "NEXCO(旧JH)要領二集β=0のｸﾞﾗﾌ(&2)"}, {1253, "道路橋示方書Ⅳのｸﾞﾗﾌ(&4)"}}},
            {3,
             &Info::m_nStepBackSlope,
             "段差背面転倒時の斜面の評価",
             {{1194, "水平地盤と見なす(&F)"}, {1224, "斜面と見なす(&S)"}}},
            {3, &Info::m_nSizeEffectFixed, "C*,B*の計算方法", {{1254, "自動計算(&C)"}, {1265, "1.0 に固定(&1)"}}},
            {4,
             &Info::m_nSlidingBaseWidth,
             "",
             {{1195, "全幅を考慮(&P)"}, {1226, "荷重傾斜を考慮(&L)"}, {1255, "最下面幅のみ(&B)"}, {1266, "水平面のみ(&F)"}}},
            {5,
             &Info::m_nLiveLoadRule,
             "上部工活荷重の載荷方法",
             {{1196, "無視/考慮時で比較(&M)"}, {1228, "常に考慮(&Q)"}, {1256, "常に無視(&N)"}}},
        },
    .checks =
        {
            {2, &Info::m_nFactorGraph, 1675, "支持力係数を示方書(H8)のｸﾞﾗﾌ値で求める(&O)"},
            {5, &Info::m_bRecalcEarthPressure, 2074, "土圧力の再計算を行う(&E)"},
            {6, &Info::m_bSlopeAngleCorrection, 1771, "地震時の斜面傾斜角の補正を行う(&B)"},
            {6, &Info::m_bEmbedmentIncrease, 1736, "根入れ効果に対する割増を行う(&D)"},
            {6, &Info::m_bDeadLoadBuoyancy, 1740, "死荷重時の浮力を考慮する(&W)"},
            {6, &Info::m_bCrossEccentricity, 1747, "有効載荷面積に計算直角方向偏心を考慮する(&E)"},
            {6, &Info::m_bStepReactionCorrection, 1763, "段差直角方向の地盤反力度の補正を行う(&G)"},
            {6, &Info::m_bStepSurfaceCheck, 1754, "段切り岩盤面の照査を行う(&C)"},
            {6, &Info::m_bDeadLoadOverload, 1759, "死荷重時の土圧作用力に過載荷重を考慮する(&O)"},
            {6, &Info::m_bBearingCapacityCheck, 1671, "極限支持力度の照査を行う(&U)"},
        },
    .slopeMethodId = SafeOptionSheetPresenter::kSlopeMethodId,
    .levelMethodId = SafeOptionSheetPresenter::kLevelMethodId,
    .levelOnSlopeMethodId = SafeOptionSheetPresenter::kLevelOnSlopeMethodId,
    .graphGroupId = SafeOptionSheetPresenter::kGraphGroupId,
    .levelMethodItems = {"道路橋示方書", "NEXCO(旧道路公団)設計要領"},
    .highestMethod = 4,
    .hasGamma = true,
    .slopePictureIds = SafeOptionSheetPresenter::kSlopePictureIds,
    .levelPicture = "bitmaps/safe_option_197.png",
    .sidePictures = {"bitmaps/safe_option_199.png", "bitmaps/safe_option_201.png"},
    .startEndPictures = {"bitmaps/safe_option_384.png", "bitmaps/safe_option_385.png"},
    .shapePicture = "bitmaps/safe_option_220.png",
    .widthPicture = "bitmaps/safe_option_352.png",
};

// The abutment's pages: the same groups on the ids of its templates (1085-1088 on most pages), its
// overload behind the abutment on page 5 and the eight switches of page 6 in id order. The base
// shapes and widths are the pier's pictures (the same click targets); the slope pictures show the
// abutment.
const SafeOptionTable kAbutmentSafeOptionTable{
    .caption = "ｵﾌﾟｼｮﾝ",
    .radioGroups =
        {
            {0, &Info::m_nSlopePosition, "", {{1085, "斜面なし(&N)"}, {1086, ""}, {1087, ""}}},
            {1, &Info::m_nBaseShape, "", {{1085, "帯状(&B)"}, {1086, "正方形(&S)"}, {1087, "長方形(&R)"}}},
            {2, &Info::m_nBearingFactorInput, "支持力係数の計算方法", {{1085, "自動計算(&C)"}, {1086, "入力する(&I)"}}},
            {2,
             &Info::m_nSlopeFactorGraph,
             "斜面上の水平支持力係数の計算方法",
             {{1088, "道路公団要領二集β=0のｸﾞﾗﾌ(&2)"}, {1087, "道路橋示方書Ⅳのｸﾞﾗﾌ(&4)"}}},
            {3,
             &Info::m_nStepBackSlope,
             "段差背面転倒時の斜面の評価",
             {{1085, "水平地盤と見なす(&F)"}, {1086, "斜面と見なす(&S)"}}},
            {3, &Info::m_nSizeEffectFixed, "C*,B*の計算方法", {{1087, "自動計算(&C)"}, {1088, "1.0 に固定(&1)"}}},
            {4,
             &Info::m_nSlidingBaseWidth,
             "",
             {{1085, "全幅を考慮(&P)"}, {1086, "荷重傾斜を考慮(&L)"}, {1087, "最下面幅のみ(&B)"}, {1088, "水平面のみ(&F)"}}},
            {5,
             &Info::m_nLiveLoadRule,
             "過載荷重の載荷方法",
             {{1085, "無視/考慮時で比較(&M)"}, {1086, "常に考慮(&Q)"}, {1087, "常に無視(&N)"}}},
        },
    .checks =
        {
            {2, &Info::m_nFactorGraph, 1505, "支持力係数を旧ｸﾞﾗﾌ値で求める(&O)"},
            {5, &Info::m_nOption21, 1739, "上部工活荷重を考慮する(&L)"},
            {5, &Info::m_bRecalcEarthPressure, 1740, "土圧力の再計算を行う(&E)"},
            {6, &Info::m_bEmbedmentIncrease, 1497, "根入れ効果に対する割増を行う(&D)"},
            {6, &Info::m_bDeadLoadBuoyancy, 1498, "死荷重時の浮力を考慮する(&W)"},
            {6, &Info::m_bCrossEccentricity, 1499, "有効載荷面積に計算直角方向偏心を考慮する(&E)"},
            {6, &Info::m_bStepSurfaceCheck, 1500, "段切り岩盤面の照査を行う(&C)"},
            {6, &Info::m_bDeadLoadOverload, 1501, "死荷重時の土圧作用力に過載荷重を考慮する(&O)"},
            {6, &Info::m_bStepReactionCorrection, 1502, "段差直角方向の地盤反力度の補正を行う(&G)"},
            {6, &Info::m_bSlopeAngleCorrection, 1503, "地震時の斜面傾斜角の補正を行う(&B)"},
            {6, &Info::m_bBearingCapacityCheck, 1504, "極限支持力度の照査を行う(&U)"},
        },
    .slopeMethodId = 1493,
    .levelMethodId = 1491,
    .levelOnSlopeMethodId = 1495,
    .graphGroupId = 1732,
    .levelMethodItems = {"道路橋示方書", "道路公団設計要領"},
    .highestMethod = 3,
    .hasGamma = false,
    .slopePictureIds = {1098, 1099, 1100},
    .levelPicture = "bitmaps/tamsolo_safe_option_165.png",
    .sidePictures = {"bitmaps/tamsolo_safe_option_167.png", "bitmaps/tamsolo_safe_option_168.png"},
    .startEndPictures = {"bitmaps/tamsolo_safe_option_350.png", "bitmaps/tamsolo_safe_option_351.png"},
    .shapePicture = "bitmaps/safe_option_220.png",
    .widthPicture = "bitmaps/safe_option_352.png",
};

// Runs while the sheet is still being constructed, so it may only keep the reference and must not
// call into the sheet.
SafeOptionPagePresenter::SafeOptionPagePresenter(int tab, SafeOptionSheetPresenter& sheet) : tab_(tab), sheet_(sheet) {}

// Only a reference to the words is kept, so the caller's object and its table must outlive the
// sheet. The pages refer back to this object, which therefore has to stay at its address.
SafeOptionSheetPresenter::SafeOptionSheetPresenter(const SafeOptionWords& words)
    : words_(words),
      pages_{SafeOptionPagePresenter(0, *this), SafeOptionPagePresenter(1, *this), SafeOptionPagePresenter(2, *this),
             SafeOptionPagePresenter(3, *this), SafeOptionPagePresenter(4, *this), SafeOptionPagePresenter(5, *this),
             SafeOptionPagePresenter(6, *this)} {
    // γ is registered only where the table has it, and UpdateMethods tests the same flag, so it
    // never addresses a field that was not added. The field is bound to the working copy's own
    // member, which is why CopyIn refills options_ in place.
    if (Table().hasGamma)
        Page(2).Fields().AddField(
        {.id = kGammaId, .range = {0.0, 10.0, fields::kBothOpen}, .family = fields::RangeFamily::B, .format = "%10.1f"},
        options_.m_dGamma);
    // Pages are added in tab order, so a page's position in the sheet equals its OwnIndex().
    for (SafeOptionPagePresenter& page : pages_) sheet_.AddPage(page);
}

// A tab outside 0 to 6 throws std::out_of_range; a negative one becomes a huge index in the cast
// and throws as well.
const char* SafeOptionSheetPresenter::TabCaption(int tab) { return kTabCaptions.at(static_cast<std::size_t>(tab)); }

// Static, so it cannot see which program's table a sheet uses; code that serves both programs has
// to go through Table().
const std::vector<SafeOptionRadioGroup>& SafeOptionSheetPresenter::RadioGroups() {
    return kPierSafeOptionTable.radioGroups;
}

const std::vector<SafeOptionCheck>& SafeOptionSheetPresenter::Checks() { return kPierSafeOptionTable.checks; }

// The returned references point to function-local statics and stay valid while the program runs.
// Tabs without a clickable picture get an empty list, so callers need no special case.
const std::vector<SafeOptionHitRect>& SafeOptionSheetPresenter::HitRects(int tab) {
    // Page 1 draws its picture at (10, 10) of the page: the page's rectangles (22,10)-(97,185),
    // (105,10)-(178,190), (185,10)-(258,200) in the picture's pixels.
    static const std::vector<SafeOptionHitRect> shapes{{12, 0, 87, 175, 0}, {95, 0, 168, 180, 1}, {175, 0, 248, 190, 2}};
    // The last number is the radio's index in the tab 4 group. The gaps between the targets are
    // deliberate misses: x = 120 lies between 110 and 130 and selects nothing.
    static const std::vector<SafeOptionHitRect> widths{
        {20, 20, 110, 115, 0}, {130, 20, 240, 115, 1}, {250, 20, 340, 115, 2}, {355, 20, 445, 115, 3}};
    static const std::vector<SafeOptionHitRect> none;
    return tab == 1 ? shapes : tab == 4 ? widths : none;
}

// Left and top edges count as inside, right and bottom edges do not. On tab 1, (12, 0) gives radio
// 0, while (87, 0) is already outside the first shape and, lying before 95, gives -1.
int SafeOptionSheetPresenter::HitRadio(int tab, int x, int y) {
    for (const SafeOptionHitRect& r : HitRects(tab)) {
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return r.radio;
    }
    return -1;
}

// The selections are reset to -1 before UpdateMethods so that they are derived from the new record
// and not carried over from the previous one. Loading can already change the copy: with slope
// method 2 and a stored level method 3, the second item is selected and the stored value becomes
// 2.
void SafeOptionSheetPresenter::CopyIn(const CTarvoSafetyDirectInfo& options, std::int32_t stepPosition) {
    options_.CopyFrom(options);
    stepPosition_ = stepPosition;
    levelSelection_ = levelOnSlopeSelection_ = -1;
    UpdateMethods();
}

// The slope-position group is recognised by its member pointer, which works for both tables. Its
// first radio keeps the table's caption; the two sides get the word for the current step position
// plus an access key. In other groups an index past the end gives an empty string.
std::string SafeOptionSheetPresenter::RadioCaption(const SafeOptionRadioGroup& group, std::size_t index) const {
    if (group.member == &Info::m_nSlopePosition && index > 0) {
        return std::string(words_.slopeSideName(stepPosition_, static_cast<int>(index))) + (index == 1 ? "(&L)" : "(&R)");
    }
    return index < group.radios.size() ? group.radios[index].second : "";
}

// The order is no slope, first side, second side, matching slopePictureIds. Step positions 1 and 3
// take the start and end pictures; any other value takes the left and right ones.
std::array<const char*, 3> SafeOptionSheetPresenter::SlopePictures() const {
    // Steps along the bridge axis put the slope left or right of it, steps across at its start or end.
    const bool across = stepPosition_ == 1 || stepPosition_ == 3;
    const std::array<const char*, 2>& sides = across ? Table().startEndPictures : Table().sidePictures;
    return {Table().levelPicture, sides[0], sides[1]};
}

// Item i is method i, which lets ChooseSlopeMethod store the picked index unchanged.
std::vector<std::string> SafeOptionSheetPresenter::SlopeMethodItems() const {
    std::vector<std::string> items;
    for (int i = 0; i < kOfferedMethods; ++i) items.emplace_back(words_.methodName(i));
    return items;
}

std::vector<std::string> SafeOptionSheetPresenter::LevelMethodItems() const {
    return {Table().levelMethodItems[0], Table().levelMethodItems[1]};
}

// A stored 4 gives -1, so the list shows no entry, yet on the pier's table AreMethodsEnabled() is
// still true for it.
int SafeOptionSheetPresenter::SlopeMethodSelection() const {
    const std::int32_t m = options_.m_nSlopeCapacityMethod;
    return m >= 0 && m < kOfferedMethods ? m : -1;
}

// The upper limit comes from the table: method 4 enables the lists for the pier (limit 4) but not
// for the abutment (limit 3), where UpdateMethods then resets both level methods to 0.
bool SafeOptionSheetPresenter::AreMethodsEnabled() const {
    const std::int32_t m = options_.m_nSlopeCapacityMethod;
    return m >= 1 && m <= Table().highestMethod;
}

// The stored value decides the selection only while that is still -1; afterwards the selection
// rules. With the second item selected, changing the slope method from 1 to 3 moves the stored
// value to 3 as well. With the first item selected the stored value is left alone.
void SafeOptionSheetPresenter::UpdateLevelList(int& selection, std::int32_t& stored) {
    const std::int32_t m = options_.m_nSlopeCapacityMethod;
    if (selection < 0) {
        selection = stored != 0 ? 1 : 0;
    }
    if (selection == 1) stored = m;
}

void SafeOptionSheetPresenter::UpdateMethods() {
    if (AreMethodsEnabled()) {
        UpdateLevelList(levelSelection_, options_.m_nLevelCapacityMethod);
        UpdateLevelList(levelOnSlopeSelection_, options_.m_nLevelOnSlopeMethod);
    } else {
        // The selections become 0, not -1, so an earlier choice does not return: after going from
        // method 2 to 0 and then to 3, both lists stand on the first item and store 0.
        options_.m_nLevelCapacityMethod = options_.m_nLevelOnSlopeMethod = 0;
        levelSelection_ = levelOnSlopeSelection_ = 0;
    }
    if (Table().hasGamma) Page(2).Fields().SetFieldInUse(kGammaId, IsGammaEnabled());
}

// An index outside the list, such as -1 for no selection, is ignored, so a stored method 4
// survives until a real entry is picked.
void SafeOptionSheetPresenter::ChooseSlopeMethod(int item) {
    if (item < 0 || item >= kOfferedMethods) return;
    options_.m_nSlopeCapacityMethod = item;
    UpdateMethods();
}

// Stores the slope method itself, not the item index: with slope method 3, item 1 stores 3 and any
// other item stores 0. The selection is kept as well, so that UpdateLevelList can follow later
// changes of the slope method.
void SafeOptionSheetPresenter::ChooseLevelMethod(int item) {
    levelSelection_ = item == 1 ? 1 : 0;
    options_.m_nLevelCapacityMethod = item == 1 ? options_.m_nSlopeCapacityMethod : 0;
}

// Independent of the other horizontal-ground list: one may follow the slope method while the other
// stays at 0.
void SafeOptionSheetPresenter::ChooseLevelOnSlopeMethod(int item) {
    levelOnSlopeSelection_ = item == 1 ? 1 : 0;
    options_.m_nLevelOnSlopeMethod = item == 1 ? options_.m_nSlopeCapacityMethod : 0;
}
