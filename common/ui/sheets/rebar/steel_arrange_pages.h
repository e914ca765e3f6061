#pragma once
// What the pages of the main-bar selection and decision sheets decide, one page per face of a
// rectangular section, over the rebar design object CRcArrangeDesign (its face tables of candidate
// arrangements, its member and the section being arranged).
//
// Selection page (CPPageSelectSteelArrange): a grid of the face's candidates, bar size by number of
// layers: max(B, 5) + 1 rows and max(G, 5) + 1 columns; "鉄筋径" in the corner, the column headings
// "1段", "1.5段", "2段", ... and the bar names down the side; each candidate's pitch ("%10.1f") or bar
// count ("%10.2f"; the real count when the member's bar-group setting asks for it). The selected cell
// (row − 1 = bar, column − 1 = group) is what the host reads.
//
// Decision page (CPPageDesiteSteelArrange): the chosen candidate written into the face of the section
// (n layers of the group; layer k: the candidate's bar, count × 2 / key (the last layer of an odd key
// half of it), truncated; cover = first cover + (k − 1) × layer spacing), then edited in a grid of
// max(n, 3) + 1 rows: do (0 ≤ do < half the section across the face), the bar (a drop-down of the
// grade's bars) and the count (0 to 30000), with the pitch and area derived (on cyan). A refused
// value keeps the cell's old value, with the message titled "配筋の設定". OK while a cell is still
// being edited: "%s の配筋の変更が未確定です" (the face's tab caption), titled "断面変化後の配筋", and that
// page comes to the front.
//
// Both pages tell their host of the page in front and of a change (the host shows the face's areas);
// that is the `notify` handler, in place of the pages' message to their dialog.

#include "common/ui/dialogs/grid/styled_layout.h"
#include "common/ui/fields/edit_sheet.h"
#include "common/ui/fields/field_editor.h"

#include <functional>
#include <string>

class CRcArrangeDesign;
class CRcBase;
class CRcNeedAsTable;
class CRcNeedAsRecord;

// What the two programs' templates differ in.
struct SteelArrangePageIds {
    int gridId;
    const char* sheetCaption;
};
inline constexpr SteelArrangePageIds kPierSteelArrangeIds{1525, "配筋の設定"};
inline constexpr SteelArrangePageIds kAbutmentSteelArrangeIds{1376, "配筋の設定"};

inline constexpr const char* kSteelArrangeTabCaption = "上下鉄筋";

// The page's notice to its host: its tab and the changed flag (a selection page: false).
using SteelArrangeNotify = std::function<void(int pageIndex, bool changed)>;

class SteelSelectPageLogic : public fields::PageLogic {
public:
    static constexpr int kTemplateId = 715;

    fields::FieldEditor& Fields() override { return fields_; }

    // The host's settings.
    CRcArrangeDesign* m_pDesign = nullptr;
    int m_nFace = 0;
    int m_nPageIndex = -1;
    int m_nDisplayMode = 1;  // 1 pitch, 0 bar count
    void SetNotify(SteelArrangeNotify notify) { notify_ = std::move(notify); }

    // The whole grid in the display mode (no current cell: the view puts the remembered one back,
    // at least (1, 1), once the cells are written and the page is ready again).
    editgrid::StyledLayout BuildLayout() const;
    // The grid's current cell changed: the host is told while the page is ready.
    void SetCurrentCell(int row, int col);
    int CurrentRow() const { return row_; }
    int CurrentCol() const { return col_; }
    // The page came to the front.
    void OnSetActive();
    bool IsReady() const { return ready_; }
    void SetReady(bool ready) { ready_ = ready; }

    int GetSelectedRow() const { return row_ - 1; }  // the bar
    int GetSelectedCol() const { return col_ - 1; }  // the group

private:
    const CRcNeedAsTable* Table() const;

    fields::FieldEditor fields_;
    SteelArrangeNotify notify_;
    bool ready_ = true;
    int row_ = 1;
    int col_ = 1;
};

class SteelDecidePageLogic : public fields::PageLogic {
public:
    static constexpr int kTemplateId = 714;
    static constexpr const char* kBoxCaption = "配筋の設定";
    static constexpr const char* kOpenEditCaption = "断面変化後の配筋";
    static constexpr int kMaxBarCount = 30000;

    fields::FieldEditor& Fields() override { return fields_; }

    // The host's settings.
    CRcArrangeDesign* m_pDesign = nullptr;
    int m_nFace = 0;
    int m_nPageIndex = -1;
    int m_nChosenBar = -1;    // the row of the selection page, less one
    int m_nChosenGroup = -1;  // its column, less one
    std::string m_strTabCaption;
    // The section whose face the page writes; none: the design's section in use.
    CRcBase* m_pSection = nullptr;
    void SetNotify(SteelArrangeNotify notify) { notify_ = std::move(notify); }

    // The page opens: the chosen candidate goes into the section's face; false when there is none
    // (the grid stays empty).
    bool Initialize(int unitSystem);
    int LayerCount() const { return layers_; }
    editgrid::StyledLayout BuildLayout() const;

    bool CanEdit(int row, int col) const;
    // The grid's editor text changed.
    void SetEditOpen(bool open) { editOpen_ = open; }
    bool IsEditOpen() const { return editOpen_; }
    // A committed edit: on refusal `edit.cancel` is set and `edit.text` is the cell's old text.
    void ValidateEdit(editgrid::Edit& edit);
    // Every layer's area from its bar and count, the face's sums, the host told (also when the page
    // comes to the front).
    void RefreshAreas();
    bool OnApply() override;

    CRcBase* Section() const;

private:
    const CRcNeedAsRecord* ChosenEntry() const;
    double FaceDepth() const;
    std::string CellText(int row, int col) const;
    // The position of a bar of the member's grade; -1 for a name the table does not know.
    int FindBarIndex(const std::string& name) const;

    fields::FieldEditor fields_;
    SteelArrangeNotify notify_;
    int layers_ = 0;
    bool changed_ = false;
    bool editOpen_ = false;
    const char* doFormat_ = "%10.1f";
    const char* areaFormat_ = "%10.1f";
    int unitSystem_ = 1;
};
