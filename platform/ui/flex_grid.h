#pragma once
// The grid of the result and input tables. It is addressed the way the tables' code addresses it:
// row 0 and column 0 are the first cells, the fixed (heading) rows and columns included; the first
// FixedRows() rows and FixedCols() columns are headings that keep their place while the rest scrolls;
// widths are in twips; alignments are the codes 0 to 8; neighbouring cells of equal text merge in the
// rows and columns marked for it. Indexes outside the grid are ignored (reads give empty values).

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <wx/grid.h>

namespace platform {

// Horizontal position first, as the codes run: 1 left, 4 centre, 7 right (each centred vertically).
enum class FlexAlignment {
    LeftTop = 0, LeftCenter = 1, LeftBottom = 2,
    CenterTop = 3, CenterCenter = 4, CenterBottom = 5,
    RightTop = 6, RightCenter = 7, RightBottom = 8,
};

// Colours as the tables' code writes them: a number 0xBBGGRR (blue in the high byte, red in the low).
inline constexpr long kFlexColourDerived = 0xFFFF00;  // cyan: a cell that may not be edited or is derived
inline constexpr long kFlexColourOverLimit = 255;     // red: a value that breaks a limit
wxColour ColourFromBgr(long bgr);
long BgrFromColour(const wxColour& colour);

// One in-place edit, as the validate-edit step sees it: the cell, the editor's text (for a drop-down
// cell the item's text, and `item` its number; -1 otherwise) and the cancel flag. The step may
// change `text`: on cancel the editor stays open showing it, else the cell takes it.
struct FlexCellEdit {
    int row = -1;
    int col = -1;
    std::string text;
    int item = -1;
    bool cancel = false;
};

class FlexGrid : public wxGrid {
public:
    explicit FlexGrid(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize);

    int Rows() const { return GetNumberRows(); }
    int Cols() const { return GetNumberCols(); }

    // The toolkit's scroll of a window moves its children, hidden ones too, and warns of each hidden
    // one (a cell's editor put away after an edit: "gtk_widget_set_allocation: assertion ... visible"
    // as the engineer typed from cell to cell). With only editors put away in it, the grid is drawn
    // anew at its new place instead of moved.
    void ScrollWindow(int dx, int dy, const wxRect* rect = nullptr) override;
    void SetRows(int rows);
    void SetCols(int cols);

    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }
    void SetFixedRows(int rows);
    void SetFixedCols(int cols);

    std::string TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const std::string& text);

    int ColWidthTwips(int col) const;
    void SetColWidthTwips(int col, int twips);

    FlexAlignment CellAlign(int row, int col) const;
    void SetCellAlign(int row, int col, FlexAlignment alignment);

    // An invalid colour (wxNullColour) gives the cell the grid's default back.
    void SetCellBackColour(int row, int col, const wxColour& colour);
    void SetCellForeColour(int row, int col, const wxColour& colour);

    // Marks a row (a column) whose neighbouring cells of equal, non-empty text show as one cell.
    // Heading cells never merge with body cells.
    void SetMergeRow(int row, bool merge);
    void SetMergeCol(int col, bool merge);
    // Only heading cells (fixed rows or columns) merge; equal body cells stay apart.
    void SetMergeFixedOnly(bool fixedOnly);

    // While off, changes are only collected; switching it on shows them (and merges) at once.
    void SetRedraw(bool on);

    // ---- row heights and check boxes ----
    int RowHeightTwips(int row) const;
    void SetRowHeightTwips(int row, int twips);
    // A body cell with a check box before its text: kFlexChecked or kFlexUnchecked; kFlexNoCheckbox
    // makes it a plain cell again. In an editable grid a click on the cell (or Space on the current
    // one) toggles it: the before-edit step may refuse, after edit follows.
    // kFlexGreyed: a box shown greyed (a switch that cannot be changed here); a toggle checks it.
    static constexpr int kFlexNoCheckbox = 0, kFlexChecked = 1, kFlexUnchecked = 2, kFlexGreyed = 3;
    void SetCellChecked(int row, int col, int state);
    int CellChecked(int row, int col) const;
    // The editor's text changed while a cell is being edited (typing, a drop-down item picked).
    void OnEditorChange(std::function<void(int row, int col)> handler) { editorChange_ = std::move(handler); }

    // ---- colours in the tables' numbers (0xBBGGRR) ----
    void SetCellBackColorBgr(int row, int col, long bgr) { SetCellBackColour(row, col, ColourFromBgr(bgr)); }
    void SetCellForeColorBgr(int row, int col, long bgr) { SetCellForeColour(row, col, ColourFromBgr(bgr)); }
    long CellBackColorBgr(int row, int col) const;
    long CellForeColorBgr(int row, int col) const;

    // ---- editing in place ----
    // Body cells are edited in place once the grid is editable (headings never are): a key or a
    // double click opens the editor of the current cell, leaving the cell (Enter, a click, Tab, the
    // focus going elsewhere) ends it. The owner answers the events below; each has one handler.
    //  - before edit (row, col, cancel): setting cancel keeps the editor closed;
    //  - validate edit (FlexCellEdit&): runs once the editor has closed with a changed text; cancel
    //    opens it again on that cell with the (possibly reset) text, else the cell takes the text
    //    and after edit follows. It may show a message box;
    //  - current cell changed, double click, Enter on a cell that is not being edited, and the
    //    click of a cell button, each with the cell.
    void SetEditable(bool editable) { EnableEditing(editable); }
    bool IsEditable() const { return wxGrid::IsEditable(); }
    bool IsEditing() const { return IsCellEditControlEnabled(); }
    // The open editor's text; empty when none is open.
    std::string EditText() const;
    void SetEditText(const std::string& text);
    // Ends an open edit as leaving the cell would and runs its validation at once; false when the
    // validation refused it (the editor is open again). An edit that the focus already closed but
    // whose validation still waits in the event queue (a click on OK right after typing) is
    // validated at once too. True when no edit was open or waiting.
    bool CommitEdit();

    // A column's drop-down list, "#%d;%s" items joined by "|" ("#1;D13|#2;D16"): its cells edit with a
    // drop-down of the items' texts and hand the item's number to the validation. "..." gives the
    // column's body cells a button instead (the cell button event). Empty: plain text editing.
    void SetColComboList(int col, const std::string& list);
    std::string ColComboList(int col) const;
    static std::string MakeComboList(const std::vector<std::pair<int, std::string>>& items);
    // The number of the column's item with that text; -1 when there is none.
    int ComboItemNumber(int col, const std::string& text) const;

    using CellHandler = std::function<void(int row, int col)>;
    void OnBeforeEdit(std::function<void(int row, int col, bool& cancel)> handler) { beforeEdit_ = std::move(handler); }
    void OnValidateEdit(std::function<void(FlexCellEdit& edit)> handler) { validateEdit_ = std::move(handler); }
    void OnAfterEdit(CellHandler handler) { afterEdit_ = std::move(handler); }
    void OnCurrentCellChanged(CellHandler handler) { currentCellChanged_ = std::move(handler); }
    void OnDoubleClick(CellHandler handler) { doubleClick_ = std::move(handler); }
    void OnEnterKey(CellHandler handler) { enterKey_ = std::move(handler); }
    // Enter on a cell (not being edited) runs the grid's own action rather than the dialog's OK.
    bool HasEnterKeyAction() const { return static_cast<bool>(enterKey_); }
    void OnCellButton(CellHandler handler) { cellButton_ = std::move(handler); }
    // The current cell, which SetGridCell selects.
    int CurrentRow() const { return currentRow_; }
    int CurrentCol() const { return currentCol_; }
    // Selects the cell (the row, then the column), sets its alignment and then its text, in this
    // order, as the tables' code writes a cell.
    void SetGridCell(int row, int col, const std::string& text, FlexAlignment alignment);

private:
    struct ComboItem {
        int number;
        std::string text;
    };
    struct ColumnEditing {
        std::string list;
        std::vector<ComboItem> items;
        bool button = false;
    };
    const ColumnEditing* Editing(int col) const;
    wxGridCellAttr* BodyColumnAttr(int col) const;
    void BindEditingEvents();
    void OnEditorShown(wxGridEvent& event);
    void OnCellChanging(wxGridEvent& event);
    void RunValidation(FlexCellEdit edit);
    void OnSelectCell(wxGridEvent& event);
    void OnCellDoubleClick(wxGridEvent& event);
    void OnCellLeftClick(wxGridEvent& event);
    void OnGridKeyDown(wxKeyEvent& event);
    bool IsBodyCell(int row, int col) const { return IsCell(row, col) && row >= fixedRows_ && col >= fixedCols_; }


    bool IsCell(int row, int col) const { return row >= 0 && col >= 0 && row < Rows() && col < Cols(); }
    // Rows and columns may also come through wxGrid's own calls, so the flags are read with care.
    bool MergesRow(int row) const { return row >= 0 && row < static_cast<int>(mergeRows_.size()) && mergeRows_[row]; }
    bool MergesCol(int col) const { return col >= 0 && col < static_cast<int>(mergeCols_.size()) && mergeCols_[col]; }
    int Dpi() const;
    void Rebuild();
    void RestyleFixedCells();
    void RefreezeHeadings();
    void Unmerge();
    void Remerge();

    int fixedRows_ = 0;
    int fixedCols_ = 0;
    std::vector<bool> mergeRows_;
    std::vector<bool> mergeCols_;
    std::vector<wxGridCellCoords> mergedCells_;  // top-left cells of the blocks merged now
    bool mergeFixedOnly_ = false;
    bool redraw_ = true;

    std::vector<ColumnEditing> columnEditing_;  // by column; grows as lists are set
    std::function<void(int, int, bool&)> beforeEdit_;
    std::function<void(FlexCellEdit&)> validateEdit_;
    CellHandler afterEdit_, currentCellChanged_, doubleClick_, enterKey_, cellButton_;
    bool validatingNow_ = false;   // CommitEdit: the validation runs inside the editor's closing
    bool lastEditRefused_ = false;
    bool editWaiting_ = false;     // a closed edit whose validation waits in the event queue
    FlexCellEdit waitingEdit_;
    int currentRow_ = 0;
    int currentCol_ = 0;

    bool ToggleCheckBox(int row, int col);
    void OnEditorCreated(wxGridEditorCreatedEvent& event);
    void NoticeEditorChange();
    std::function<void(int, int)> editorChange_;
    std::string editorText_;  // the editor's text last reported
};

}  // namespace platform
