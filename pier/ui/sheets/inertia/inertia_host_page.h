#pragma once
// What a direction page of "上部構造の慣性力ﾃﾞｰﾀ" decides: the load case with which RD and the
// arbitrary dead loads are computed, and the child pages of the motion types that carry WU, Me, hU,
// khcF and khcG (eq_info_kh_page.h).
//
//   column (CPPageEQInfoPG1, display CPPageEQInfoFPG1): one record, child tabs "ﾀｲﾌﾟⅠ", "ﾀｲﾌﾟⅡ";
//   footing (CPPageEqInfo2, display CPPageEQInfoF2): a record per footing side, child tabs type I of
//     the first and of the second side, then type II of both ("%s(%s)" of the type and side names).
//
// The modal page edits the case number 1848 ("%10.0f" of the index + 1, 0 to the number of cases,
// closed; 0 means no case; 2.7 chooses the second case; a refused number gives back the earlier one)
// and shows the case's name, or 45 asterisks without a case or while neither the weights nor the case
// are needed. The display page shows the record's case ("%d") and name. A type excluded by the type
// choice (1 type I only, 2 type II only) disables its child pages.
//
// OK applies the child pages as well: a value typed into one of them and confirmed with OK without
// leaving its field is checked and kept (or refused, that page in front).

#include "pier/model/seismic/eq_lv2_super_struct_weight_info.h"
#include "pier/ui/sheets/inertia/eq_info_kh_page.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pier {

enum class InertiaHostKind { Column, Footing };

// What the opener gives a direction page.
struct InertiaPageInputs {
    std::array<CEqLV2SuperStructWeightInfo, 2> records;  // per footing side; the column uses the first
    std::vector<std::string> caseNames;                  // the direction's load cases (modal page)
    bool meApplies = false;
    bool khcFApplies = true;
    std::array<bool, 2> khcGApplies{true, true};  // per motion type
    int typeChoice = -1;                           // -1 or 0 both, 1 type I only, 2 type II only
    bool weightsExcluded = false;
    bool caseNeeded = false;                       // the case is needed even with the weights excluded
};

struct InertiaCaseState {
    bool numberEnabled = true;
    bool nameEnabled = true;
};

class InertiaHostPagePresenter : public fields::PageLogic {
public:
    static constexpr const char* kStars = "*********************************************";  // 45
    static constexpr int kCaseNumber = 1848, kCaseName = 1206;       // modal page
    static constexpr int kCaseNumberShown = 1850, kCaseNameShown = 1215;  // display page
    static constexpr int kChildPlaceholder = 1836;
    static constexpr int kModalTemplate[2] = {645, 2229};
    static constexpr int kDisplayTemplate[2] = {646, 2230};

    InertiaHostPagePresenter(InertiaHostKind kind, bool display, int direction);

    fields::FieldEditor& Fields() override { return fields_; }
    InertiaHostKind Kind() const { return kind_; }
    bool IsDisplay() const { return display_; }
    int Direction() const { return direction_; }
    int SideCount() const { return kind_ == InertiaHostKind::Footing ? 2 : 1; }
    int ChildCount() const { return 2 * SideCount(); }
    EqInfoKhPagePresenter& Child(int tab) { return *children_.at(static_cast<std::size_t>(tab)); }
    // The tab of a motion type and footing side.
    int ChildTab(int type, int side) const { return kind_ == InertiaHostKind::Footing ? 2 * type + side : type; }
    std::string ChildCaption(int tab) const;

    void CopyIn(const InertiaPageInputs& inputs);
    // The record of a side with the values of its child pages; the second side with the first's case.
    CEqLV2SuperStructWeightInfo Result(int side) const;

    // Before the fields open: the child pages take their values and settings (first time only), the
    // case number its use.
    void Prepare(int unitSystem);
    // After the fields opened, after the case number changed: the case's name (modal page) or number
    // and name (display page).
    void ShowCase();
    InertiaCaseState CaseState() const;
    // What the case controls show (the modal page's number is its field).
    const std::string& CaseNumberText() const { return caseNumberText_; }
    const std::string& CaseNameText() const { return caseNameText_; }
    // Told each time the case was shown anew (the view writes the name).
    void SetOnCaseShown(std::function<void()> handler) { onCaseShown_ = std::move(handler); }
    // Display page: the opener's new records and flags; the child pages show them.
    void Redisplay(const InertiaPageInputs& inputs);

    bool OnApply() override;
    bool OnQueryCancel() override;

private:
    bool CaseUsed() const { return !inputs_.weightsExcluded || inputs_.caseNeeded; }
    void SetChildSettings(bool first);
    CEqLV2SuperStructWeightInfo& Case() { return inputs_.records[0]; }

    InertiaHostKind kind_;
    bool display_;
    int direction_;
    bool firstPrepare_ = true;
    InertiaPageInputs inputs_;
    std::string caseNumberText_;
    std::string caseNameText_;
    std::function<void()> onCaseShown_;
    std::vector<std::unique_ptr<EqInfoKhPagePresenter>> children_;
    fields::FieldEditor fields_;
};

}  // namespace pier
