#pragma once
// What the cap beam's two case sheets decide, one page per kind of the cap beam's cases (0 vertical
// "鉛直方向", 1 horizontal "水平方向"):
//  - "荷重ｹｰｽの設定" (CPSheetBeamCalcCase, pages CPPageBeamCalcCase 822): "荷重ケース数" and the grid
//    "No.", "荷重ケース名", "慣性力", "衝突", "σsa区分" ("-" on the horizontal page), "割増係数". With
//    its own list (the load-case dialog 620 edits it) an empty row below the cases is where a case is
//    appended, and a double click or Enter asks the host to open the case of the row; showing a list
//    of the document, it has no empty row and asks nothing. The host is told whether the current
//    row holds a case whenever it changes, except while the grid is being filled.
//  - "支承反力の設定" (CPSheetBeamSuperloadCase, pages CPPageBeamSuperloadCase 748, 360 pixels wide,
//    OK and Cancel): the cases as "No.", "荷重ケース名"; "設定(&S)" (or "表示" on a display page), enabled on
//    a case's row, a double click and Enter open the bearing reaction sheet on a clone of the case; after
//    its OK the case takes the clone's values and an editable page is changed, which makes Cancel ask
//    "変更を無効にしてよろしいですか" on both pages.

#include "common/model/loads/calc_case_root.h"
#include "common/ui/dialogs/grid/edit_grid.h"
#include "common/ui/fields/edit_sheet.h"
#include "common/ui/fields/field_editor.h"

#include <array>
#include <functional>
#include <string>

namespace pier {

class CBeamCalcCaseInfo;

class BeamCaseListPage {
public:
    enum ControlId : int { kCountLabel = 1461, kCount = 1460, kGrid = 1525 };

    explicit BeamCaseListPage(int kind) : kind_(kind) {}
    int Kind() const { return kind_; }

    // The page's own working list, or a list of the document the page only shows (null: the own).
    CCalcCaseRootBase& OwnCases() { return own_; }
    void ShowList(const CCalcCaseRootBase* external) { external_ = external; }
    const CCalcCaseRootBase& Cases() const { return external_ != nullptr ? *external_ : own_; }
    bool Editing() const { return external_ == nullptr; }

    // FillCaseGrid: the whole grid; the first case current on the own list.
    editgrid::Layout BuildLayout() const;
    std::string CountText() const { return std::to_string(Cases().GetCount()); }
    bool HoldsCase(int row) const { return row >= 2 && row - 2 < static_cast<int>(Cases().GetCount()); }
    // A double click or Enter on the grid: true when the host is to open the current row's case.
    bool OpensCase() const { return Editing(); }

private:
    int kind_;
    CCalcCaseRootBase own_;
    const CCalcCaseRootBase* external_ = nullptr;
};

class BeamSuperloadCasePagePresenter : public fields::PageLogic {
public:
    static constexpr int kTemplateId = 748;
    enum ControlId : int { kGrid = 1525, kShowButton = 2189 };
    using ReactionSheetRunner = std::function<bool(CBeamCalcCaseInfo& clone, int kind, bool editable)>;

    explicit BeamSuperloadCasePagePresenter(int kind) : kind_(kind) {}
    fields::FieldEditor& Fields() override { return fields_; }

    void CopyIn(CCalcCaseRootBase* cases, bool editable);
    int Kind() const { return kind_; }
    bool Editable() const { return editable_; }
    bool Changed() const { return fields_.IsModified(); }
    const char* ButtonCaption() const { return editable_ ? "設定(&S)" : "表示"; }
    void SetSheetNotifier(std::function<void()> notify) { notify_ = std::move(notify); }

    editgrid::Layout BuildLayout() const;
    // The button on a row: enabled on a case's row.
    bool ShowsCase(int row) const;
    // The button or a double click on row: the reaction sheet runs on a clone of the case; true when
    // it ended with OK and the case took the clone's values.
    bool OpenCase(int row, const ReactionSheetRunner& run);

private:
    int Count() const { return cases_ != nullptr ? static_cast<int>(cases_->GetCount()) : 0; }

    int kind_;
    CCalcCaseRootBase* cases_ = nullptr;
    bool editable_ = true;
    fields::FieldEditor fields_;
    std::function<void()> notify_;
};

class BeamSuperloadCaseSheetPresenter {
public:
    static constexpr const char* kCaption = "支承反力の設定";
    static constexpr int kWidth = 360;

    BeamSuperloadCaseSheetPresenter();
    BeamSuperloadCaseSheetPresenter(const BeamSuperloadCaseSheetPresenter&) = delete;
    BeamSuperloadCaseSheetPresenter& operator=(const BeamSuperloadCaseSheetPresenter&) = delete;
    BeamSuperloadCasePagePresenter& Page(int kind) { return pages_[kind != 0 ? 1 : 0]; }

private:
    std::array<BeamSuperloadCasePagePresenter, 2> pages_{BeamSuperloadCasePagePresenter(0),
                                                         BeamSuperloadCasePagePresenter(1)};
    fields::EditSheet sheet_;
};

}  // namespace pier
