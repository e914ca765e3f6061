#pragma once
// What the sheet "安定計算ｵﾌﾟｼｮﾝ" of a direct foundation's stability check decides: seven pages of
// radio groups, check boxes, three method lists and one number, each an option of the
// direct-foundation data (CTarvoSafetyDirectInfo).
//
//   tab  page               caption
//   0    CPPageSafeOptPG1   "段差直角方向の斜面位置"               slope position across the step, by
//                                                                   the footing's step position
//   1    CPPageSafeOptPG2   "基礎底面の形状"                       base shape (clicks on the picture)
//   2    CPPageSafeOptPG3   "極限支持力/支持力係数の計算方法"      methods, factors, γ (0 < γ < 10)
//   3    CPPageSafeOptPG4   "段差背面転倒時の評価/C*,B*の計算方法"
//   4    CPPageSafeOptPG5   "滑動照査に用いる底面幅"               (clicks on the picture)
//   5    CPPageSafeOptPG5B  "滑動,転倒照査時の作用力"
//   6    CPPageSafeOptPG6   "その他のｵﾌﾟｼｮﾝ"                      eight switches
//
// The methods on page 2 (the pier's ids), with m the slope method (list 1722):
//  - m 1 to 4: the two horizontal-ground lists (1720, 1728) offer "道路橋示方書" and "NEXCO(旧道路公団)
//    設計要領"; the second item stores m, the first 0. When a list has no selection yet it selects
//    the second item (storing m) if its stored method is not 0, else the first. The lists, the two
//    factor-graph radios and their group are enabled; γ only when m is 4.
//  - m 0: both stored 0, both lists on "道路橋示方書" and disabled with the radios; γ disabled.
// The list 1722 offers the first four methods of the program's table; a document's method 4 (H21),
// which it does not offer, stays 4 (γ editable) unless the user picks an entry.
//
// The abutment's sheet "ｵﾌﾟｼｮﾝ" (kAbutmentSafeOptionTable) has the same pages on its own ids: page 2
// lists 1493 (its four methods up to H9), 1491 and 1495 ("道路公団設計要領"), enabled for m 1 to 3,
// no γ; page 5 has the overload behind the abutment (1085-1087) with the live-load check 1739 and the
// recompute check 1740; the pictures are the abutment's.
//
// Opener contract (the option form's settings button 1456): CopyIn(a copy of the direct-foundation
// data, the footing's step position 0-3); on OK Result() holds the copy with the edited options and
// γ, the other values as they came; the form takes the options and γ from it, marks the document
// modified, clears kPierClearMask and redisplays.

#include "common/model/stability/safety_direct_info.h"
#include "common/ui/fields/edit_sheet.h"
#include "common/ui/fields/field_editor.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A group of radio buttons storing the index of the one checked.
struct SafeOptionRadioGroup {
    int tab;
    std::int32_t CTarvoSafetyDirectInfo::*member;
    const char* title;  // the group box, "" for none
    std::vector<std::pair<int, const char*>> radios;  // control id, caption (PG1's sides: by the step)
};

struct SafeOptionCheck {
    int tab;
    std::int32_t CTarvoSafetyDirectInfo::*member;
    int id;
    const char* caption;
};

// A click target over a page's picture, in the picture's pixels, and the radio it checks.
struct SafeOptionHitRect {
    int left, top, right, bottom;
    int radio;  // index in its group
};

// What each program's pages are built from: their controls and ids, the pictures, the method lists
// of page 2 and whether that page has γ. The pier's and the abutment's tables are below.
struct SafeOptionTable {
    const char* caption;
    std::vector<SafeOptionRadioGroup> radioGroups;
    std::vector<SafeOptionCheck> checks;
    // Page 2: the slope method (the program's first four methods), the two horizontal-ground lists,
    // the group box of the factor graphs.
    int slopeMethodId, levelMethodId, levelOnSlopeMethodId, graphGroupId;
    const char* levelMethodItems[2];
    // The highest slope method that enables the horizontal lists (the pier's H21 4, which the list
    // does not offer; the abutment's H9 3).
    int highestMethod;
    bool hasGamma;
    // Page 0's pictures (no slope, the two sides) and what they show: sides left and right of a step
    // along the bridge axis, start and end side of a step across it.
    std::array<int, 3> slopePictureIds;
    const char* levelPicture;
    std::array<const char*, 2> sidePictures;
    std::array<const char*, 2> startEndPictures;
    // The clickable pictures of page 1 (base shapes) and page 4 (base widths).
    const char* shapePicture;
    const char* widthPicture;
};

extern const SafeOptionTable kPierSafeOptionTable;
extern const SafeOptionTable kAbutmentSafeOptionTable;

// The words of the sheet that each program takes from its own tables, and its controls.
struct SafeOptionWords {
    // The slope side of a step position (0-3): index 0 "斜面なし", 1 and 2 the two sides.
    const char* (*slopeSideName)(int stepPosition, int index);
    // The program's bearing-capacity method 0-4 ("道路橋示方書", "NEXCO(旧道路公団)設計要領(S55)", ...).
    const char* (*methodName)(int index);
    const SafeOptionTable* table = &kPierSafeOptionTable;
};

class SafeOptionSheetPresenter;

class SafeOptionPagePresenter : public fields::PageLogic {
public:
    SafeOptionPagePresenter(int tab, SafeOptionSheetPresenter& sheet);
    fields::FieldEditor& Fields() override { return fields_; }
    int OwnIndex() const { return tab_; }
    SafeOptionSheetPresenter& Sheet() { return sheet_; }

private:
    int tab_;
    SafeOptionSheetPresenter& sheet_;
    fields::FieldEditor fields_;
};

class SafeOptionSheetPresenter {
public:
    static constexpr const char* kCaption = "安定計算ｵﾌﾟｼｮﾝ";
    static constexpr int kWidth = 500;
    static constexpr int kTabCount = 7;
    // Stability (0x400), its ground reaction (0x800) and the footing's level-1 results (0x20, 0x40).
    static constexpr std::int32_t kPierClearMask = 0xC60;

    // Page 2's controls.
    static constexpr int kSlopeMethodId = 1722;
    static constexpr int kLevelMethodId = 1720;
    static constexpr int kLevelOnSlopeMethodId = 1728;
    static constexpr int kGraphGroupId = 2071;
    static constexpr int kGammaId = 1976;
    static constexpr int kGammaLabelId = 1072;
    static constexpr const char* kGammaText = "支持力推定上の補正係数γ(&R)";
    // Page 0's pictures: no slope, then the two sides.
    static constexpr std::array<int, 3> kSlopePictureIds{1269, 1270, 1271};

    explicit SafeOptionSheetPresenter(const SafeOptionWords& words);

    static const char* TabCaption(int tab);
    // The pier's radio groups and check boxes.
    static const std::vector<SafeOptionRadioGroup>& RadioGroups();
    static const std::vector<SafeOptionCheck>& Checks();
    // The program's table the sheet is built from.
    const SafeOptionTable& Table() const { return *words_.table; }
    // The click targets of page 1 (the base shapes, picture 220) and page 4 (the base widths, 352).
    static const std::vector<SafeOptionHitRect>& HitRects(int tab);
    // The radio a click at (x, y) of the page's picture checks; -1 outside every target.
    static int HitRadio(int tab, int x, int y);

    SafeOptionPagePresenter& Page(int tab) { return pages_.at(static_cast<std::size_t>(tab)); }
    fields::EditSheet& Sheet() { return sheet_; }

    void CopyIn(const CTarvoSafetyDirectInfo& options, std::int32_t stepPosition);
    const CTarvoSafetyDirectInfo& Result() const { return options_; }
    std::int32_t StepPosition() const { return stepPosition_; }

    // ---- radios and checks ----
    std::int32_t Value(std::int32_t CTarvoSafetyDirectInfo::*member) const { return options_.*member; }
    void SetValue(std::int32_t CTarvoSafetyDirectInfo::*member, std::int32_t value) { options_.*member = value; }
    // The caption of a radio: PG1's two sides ("左側(&L)", "終点側(&R)") by the step position.
    std::string RadioCaption(const SafeOptionRadioGroup& group, std::size_t index) const;
    // The pictures of page 0 (1269, 1270, 1271; the abutment's 1098, 1099, 1100).
    std::array<const char*, 3> SlopePictures() const;

    // ---- page 2's methods ----
    // The items of 1722 (the first four methods) and of 1720 and 1728 (1493; 1491, 1495).
    std::vector<std::string> SlopeMethodItems() const;
    std::vector<std::string> LevelMethodItems() const;
    // The item 1722 shows; -1 (none) for a method the list does not offer.
    int SlopeMethodSelection() const;
    // The items 1720 and 1728 show (-1 before the first update).
    int LevelMethodSelection() const { return levelSelection_; }
    int LevelOnSlopeMethodSelection() const { return levelOnSlopeSelection_; }
    bool AreMethodsEnabled() const;
    bool IsGammaEnabled() const { return Table().hasGamma && options_.m_nSlopeCapacityMethod == 4; }
    // The user picks an item of 1722, 1720 or 1728.
    void ChooseSlopeMethod(int item);
    void ChooseLevelMethod(int item);
    void ChooseLevelOnSlopeMethod(int item);
    // The rule above, after initialisation and whenever the slope method changes.
    void UpdateMethods();

private:
    void UpdateLevelList(int& selection, std::int32_t& stored);

    const SafeOptionWords& words_;
    CTarvoSafetyDirectInfo options_;
    std::int32_t stepPosition_ = 0;
    int levelSelection_ = -1;
    int levelOnSlopeSelection_ = -1;
    std::array<SafeOptionPagePresenter, kTabCount> pages_;
    fields::EditSheet sheet_;
};
