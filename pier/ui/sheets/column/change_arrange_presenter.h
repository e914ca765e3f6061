#pragma once
// "断面変化後の配筋の設定" (CPSheetColumnChangeArrangeDouble, ...Triple, ...Quartette): the bar layers
// of a column section face by face, as the rebar dialog of a section change (476) shows them twice,
// read-only for the section below and editable for the new section. A sheet has one page per face
// group (dialog 783) by the symmetry options of the column:
//   both directions symmetric      "起・終点側" (face 0), "左・右側" (2)
//   the bridge axis only           "起・終点側" (0), "左側" (2), "右側" (3)
//   the perpendicular only         "終点側" (0), "起点側" (1), "左・右側" (2)
//   neither                        "終点側" (0), "起点側" (1), "左側" (2), "右側" (3)
//
// A page's grid: "段数", "do(mm)" (or cm), "鉄筋径", "本数", a row per layer and at least three data
// rows; do is cyan and never edited, the read-only page is cyan and edits nothing. The bar is chosen
// from the grade's bars (the layer takes the bar's area per bar and the count times it); the count
// is 0 to 30000 ("配筋の設定" tells a refused count, and the editor keeps the old one). After every
// change the face's used bar area As and bar ratio p are shown again. OK of the embedding dialog
// refuses a page whose cell edit was changed and not committed ("%s の配筋の変更が未確定です" with the
// page's tab caption, titled "断面変化後の配筋") and brings it to the front.

#include "common/ui/dialogs/grid/styled_layout.h"
#include "common/ui/fields/edit_sheet.h"

#include <memory>
#include <string>
#include <vector>

class CRcBase;
class CRcBentStArrInfo;
class CRcMember;

namespace pier {

// The tabs of a change sheet: caption and face of each page, by the symmetry options.
struct ChangeArrangeTab {
    const char* caption;
    int face;
};
std::vector<ChangeArrangeTab> ChangeArrangeTabs(bool symmetricAxis, bool symmetricPerp);

class ChangeArrangePage : public editgrid::GridLogic, public fields::PageLogic {
public:
    static constexpr int kTemplateId = 783;
    enum ControlId : int { kIdGrid = 1525, kIdAs = 2000, kIdAsUnit = 1997, kIdRatio = 2004 };
    static constexpr const char* kCountCaption = "配筋の設定";
    static constexpr const char* kOpenEdit = "%s の配筋の変更が未確定です";
    static constexpr const char* kOpenEditCaption = "断面変化後の配筋";
    static constexpr int kMaxCount = 30000;

    // What the embedding dialog sets before the sheet opens.
    void Setup(int pageIndex, bool readOnly, int face, const CRcMember* member, CRcBentStArrInfo* section,
               const std::string& tabCaption);

    fields::FieldEditor& Fields() override { return GridLogic::Fields(); }
    // Refused while an edit is open.
    bool OnApply() override;

    editgrid::Layout BuildLayout() const override { return Layout(); }
    editgrid::StyledLayout Layout() const;
    bool CanEdit(int row, int col) const override;
    void ValidateEdit(editgrid::Edit& edit, const fields::FocusPlace& focus) override;
    // The grid's editor text changed.
    void OnEditChanged() { editPending_ = true; }
    bool IsEditPending() const { return editPending_; }

    int PageIndex() const { return pageIndex_; }
    int Face() const { return face_; }
    bool IsReadOnly() const { return readOnly_; }
    int LayerCount() const;
    // The face's totals as shown ("%10.1f" mm² or "%10.3f" cm², the ratio "%10.3f"), trimmed.
    std::string AsText() const;
    std::string RatioText() const;

private:
    CRcBase* Section() const;
    std::vector<std::string> Bars() const;
    void RefreshTotals();

    int pageIndex_ = 0;
    bool readOnly_ = true;
    int face_ = 0;
    const CRcMember* member_ = nullptr;
    CRcBentStArrInfo* section_ = nullptr;
    std::string tabCaption_;
    bool editPending_ = false;
};

class ChangeArrangeSheetPresenter {
public:
    static constexpr const char* kCaption = "断面変化後の配筋の設定";

    // One page per tab of the symmetry options, on the arrangement given.
    ChangeArrangeSheetPresenter(bool symmetricAxis, bool symmetricPerp, bool readOnly, const CRcMember* member,
                                CRcBentStArrInfo* section);
    int PageCount() const { return static_cast<int>(pages_.size()); }
    ChangeArrangePage& Page(int i) { return *pages_.at(static_cast<std::size_t>(i)); }
    const std::vector<ChangeArrangeTab>& Tabs() const { return tabs_; }
    fields::EditSheet& Sheet() { return sheet_; }

private:
    std::vector<ChangeArrangeTab> tabs_;
    std::vector<std::unique_ptr<ChangeArrangePage>> pages_;
    fields::EditSheet sheet_;
};

}  // namespace pier
