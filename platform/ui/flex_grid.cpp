#include "platform/ui/flex_grid.h"

#include <algorithm>
#include <cmath>

#include <wx/dc.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/textctrl.h>
#include "platform/core/checked_integer.h"
#include "platform/ui/theme/classic_scroll_bars.h"
#include "platform/ui/theme/kept_indicators.h"

namespace platform {

namespace {
constexpr int kTwipsPerInch = 1440;

// The grid's lines are the cells' own: each cell draws its right and bottom edge, a merged cell
// those of its whole block, so that no line runs through a merged cell's text (the grid's own
// lines, drawn after the cells, would cross it where its rows or columns meet). The cell's content
// takes the rest of its area, as it would beside the grid's own lines.
wxRect Inside(const wxRect& cell) { return wxRect(cell.x, cell.y, std::max(cell.width - 1, 0), std::max(cell.height - 1, 0)); }

void DrawEdges(const wxGrid& grid, wxDC& dc, const wxRect& cell) {
    if (cell.width <= 0 || cell.height <= 0) return;
    dc.SetPen(wxPen(grid.GetGridLineColour()));
    dc.DrawLine(cell.GetRight(), cell.GetTop(), cell.GetRight(), cell.GetBottom() + 1);
    dc.DrawLine(cell.GetLeft(), cell.GetBottom(), cell.GetRight() + 1, cell.GetBottom());
}

// A cell of text, with its edges.
class EdgedRenderer : public wxGridCellStringRenderer {
public:
    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override {
        if (!DrawOneLine(grid, attr, dc, Inside(rect), row, col, isSelected))
            wxGridCellStringRenderer::Draw(grid, attr, dc, Inside(rect), row, col, isSelected);
        DrawEdges(grid, dc, rect);
    }
    wxGridCellRenderer* Clone() const override { return new EdgedRenderer; }

private:
    // A line of text that fits its cell, placed as wx places it (1 px in from the cell's inner edge,
    // centred with the remainder to the top and left), measured once where wx measures it three
    // times (for overflow, for the text box and for the line), laying the text out anew each time.
    // Anything else (several lines, a text that spills over empty neighbours) is left to wx: false.
    bool DrawOneLine(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& cell, int row, int col,
                     bool isSelected) {
        const wxString text = grid.GetCellValue(row, col);
        if (text.empty() || text.find('\n') != wxString::npos) return false;
        if (attr.GetFitMode().GetEllipsizeMode() != wxELLIPSIZE_NONE) return false;
        dc.SetFont(attr.GetFont());
        wxCoord width = 0, height = 0;
        dc.GetTextExtent(text, &width, &height);
        if (width > cell.width && attr.CanOverflow()) return false;
        wxGridCellRenderer::Draw(grid, attr, dc, cell, row, col, isSelected);  // the background
        SetTextColoursAndFont(grid, attr, dc, isSelected);
        wxRect box = cell;
        box.Inflate(-1);
        int horizontal = wxALIGN_INVALID, vertical = wxALIGN_INVALID;
        attr.GetNonDefaultAlignment(&horizontal, &vertical);
        const int x = horizontal == wxALIGN_RIGHT    ? box.x + box.width - width - 1
                      : horizontal == wxALIGN_CENTRE ? box.x + (box.width - width) / 2
                                                     : box.x + 1;
        const int y = vertical == wxALIGN_BOTTOM   ? box.y + box.height - height - 1
                      : vertical == wxALIGN_CENTRE ? box.y + (box.height - height) / 2
                                                   : box.y + 1;
        wxDCClipper clip(dc, box);
        dc.DrawText(text, x, y);
        return true;
    }
};

// A cell with a check box at its left, then its text (the cell's check state is the renderer's).
class CheckBoxRenderer : public wxGridCellStringRenderer {
public:
    explicit CheckBoxRenderer(int state) : state_(state) {}
    int State() const { return state_; }
    static wxRect Box(const wxRect& cell) {
        const int side = std::min(cell.height - 4, 13);
        return wxRect(cell.x + 3, cell.y + (cell.height - side) / 2, side, side);
    }
    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& cell, int row, int col,
              bool isSelected) override {
        const wxRect rect = Inside(cell);
        const wxRect box = Box(rect);
        wxRect text = rect;
        text.x = box.GetRight() + 4;
        text.width = std::max(rect.GetRight() - text.x, 0);
        wxGridCellRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);  // the background
        wxGridCellStringRenderer::Draw(grid, attr, dc, text, row, col, isSelected);
        int flags = state_ == FlexGrid::kFlexChecked ? static_cast<int>(wxCONTROL_CHECKED) : 0;
        if (state_ == FlexGrid::kFlexGreyed) flags = wxCONTROL_UNDETERMINED | wxCONTROL_DISABLED;
        KeptIndicatorsNeeded();
        wxRendererNative::Get().DrawCheckBox(&grid, dc, box, flags);
        DrawEdges(grid, dc, cell);
    }
    wxSize GetBestSize(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row, int col) override {
        wxSize size = wxGridCellStringRenderer::GetBestSize(grid, attr, dc, row, col);
        size.x += 20;
        return size;
    }
    wxGridCellRenderer* Clone() const override { return new CheckBoxRenderer(state_); }

private:
    int state_;
};
constexpr const char* kCellButtonList = "...";

// A cell with a "..." button at its right end (the cell button of a column whose list is "...").
class CellButtonRenderer : public wxGridCellStringRenderer {
public:
    static int ButtonWidth(const wxRect& cell) { return std::min(cell.height, cell.width); }
    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& cell, int row, int col,
              bool isSelected) override {
        const wxRect rect = Inside(cell);
        // Heading rows show their text alone.
        const auto* flex = dynamic_cast<const FlexGrid*>(&grid);
        if (flex != nullptr && row < flex->FixedRows()) {
            wxGridCellStringRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
            DrawEdges(grid, dc, cell);
            return;
        }
        wxRect text = rect;
        text.width -= ButtonWidth(rect);
        wxGridCellStringRenderer::Draw(grid, attr, dc, text, row, col, isSelected);
        wxRect button(rect.GetRight() - ButtonWidth(rect) + 1, rect.y, ButtonWidth(rect), rect.height);
        dc.SetPen(*wxGREY_PEN);
        dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
        dc.DrawRectangle(button);
        dc.SetTextForeground(*wxBLACK);
        dc.DrawLabel("...", button, wxALIGN_CENTRE);
        DrawEdges(grid, dc, cell);
    }
    wxGridCellRenderer* Clone() const override { return new CellButtonRenderer; }
};

int HorizontalAlign(FlexAlignment a) {
    switch (static_cast<int>(a) / 3) {
    case 1: return wxALIGN_CENTRE;
    case 2: return wxALIGN_RIGHT;
    default: return wxALIGN_LEFT;
    }
}

int VerticalAlign(FlexAlignment a) {
    switch (static_cast<int>(a) % 3) {
    case 0: return wxALIGN_TOP;
    case 2: return wxALIGN_BOTTOM;
    default: return wxALIGN_CENTRE;
    }
}

// Which band (heading or body) an index lies in: cells of different bands never merge.
bool SameBand(int a, int b, int fixed) { return (a < fixed) == (b < fixed); }

std::vector<bool> Resized(std::vector<bool> flags, int count) {
    flags.resize(static_cast<size_t>(std::max(count, 0)), false);
    return flags;
}
}  // namespace

FlexGrid::FlexGrid(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxGrid(parent, id, pos, size) {
    UseClassicScrollBars(*this);
    CreateGrid(0, 0);
    // The cells draw the lines (EdgedRenderer).
    EnableGridLines(false);
    SetDefaultRenderer(new EdgedRenderer);
    // The headings are cells of the grid itself, so the grid's own labels are not shown.
    HideRowLabels();
    HideColLabels();
    EnableEditing(false);
    DisableDragRowSize();
    DisableDragColMove();
    SetDefaultCellAlignment(wxALIGN_LEFT, wxALIGN_CENTRE);
    BindEditingEvents();
}

void FlexGrid::SetRows(int rows) {
    rows = std::max(rows, 0);
    if (rows == Rows()) return;
    Unmerge();
    FreezeTo(0, 0);  // rows under a frozen heading cannot be deleted
    if (rows > Rows()) AppendRows(rows - Rows());
    else DeleteRows(rows, Rows() - rows);
    mergeRows_ = Resized(mergeRows_, rows);
    Rebuild();
}

void FlexGrid::SetCols(int cols) {
    cols = std::max(cols, 0);
    if (cols == Cols()) return;
    Unmerge();
    FreezeTo(0, 0);
    if (cols > Cols()) AppendCols(cols - Cols());
    else DeleteCols(cols, Cols() - cols);
    mergeCols_ = Resized(mergeCols_, cols);
    Rebuild();
}

void FlexGrid::SetFixedRows(int rows) {
    fixedRows_ = std::max(rows, 0);
    Rebuild();
}

void FlexGrid::SetFixedCols(int cols) {
    fixedCols_ = std::max(cols, 0);
    Rebuild();
}

std::string FlexGrid::TextMatrix(int row, int col) const {
    if (!IsCell(row, col)) return {};
    return GetCellValue(row, col).utf8_string();
}

void FlexGrid::SetTextMatrix(int row, int col, const std::string& text) {
    if (!IsCell(row, col)) return;
    SetCellValue(row, col, wxString::FromUTF8(text));
    if (MergesRow(row) || MergesCol(col) || !mergedCells_.empty()) Remerge();
}

int FlexGrid::Dpi() const {
    const int dpi = GetDPI().x;
    return dpi > 0 ? dpi : 96;
}

int FlexGrid::ColWidthTwips(int col) const {
    if (col < 0 || col >= Cols()) return 0;
    return platform::RoundToInteger<int>(static_cast<double>(GetColSize(col)) * kTwipsPerInch / Dpi());
}

void FlexGrid::SetColWidthTwips(int col, int twips) {
    if (col < 0 || col >= Cols()) return;
    SetColSize(col, platform::RoundToInteger<int>(static_cast<double>(std::max(twips, 0)) * Dpi() / kTwipsPerInch));
}

FlexAlignment FlexGrid::CellAlign(int row, int col) const {
    if (!IsCell(row, col)) return FlexAlignment::LeftCenter;
    int horizontal = wxALIGN_LEFT;
    int vertical = wxALIGN_CENTRE;
    GetCellAlignment(row, col, &horizontal, &vertical);
    const int column = horizontal == wxALIGN_RIGHT ? 2 : horizontal == wxALIGN_CENTRE ? 1 : 0;
    const int line = vertical == wxALIGN_TOP ? 0 : vertical == wxALIGN_BOTTOM ? 2 : 1;
    return static_cast<FlexAlignment>(column * 3 + line);
}

void FlexGrid::SetCellAlign(int row, int col, FlexAlignment alignment) {
    if (!IsCell(row, col)) return;
    SetCellAlignment(row, col, HorizontalAlign(alignment), VerticalAlign(alignment));
}

void FlexGrid::SetCellBackColour(int row, int col, const wxColour& colour) {
    if (!IsCell(row, col)) return;
    SetCellBackgroundColour(row, col, colour);
    Refresh();
}

void FlexGrid::SetCellForeColour(int row, int col, const wxColour& colour) {
    if (!IsCell(row, col)) return;
    SetCellTextColour(row, col, colour);
    Refresh();
}

void FlexGrid::SetMergeRow(int row, bool merge) {
    if (row < 0 || row >= Rows()) return;
    mergeRows_ = Resized(std::move(mergeRows_), Rows());
    mergeRows_[row] = merge;
    Remerge();
}

void FlexGrid::SetMergeCol(int col, bool merge) {
    if (col < 0 || col >= Cols()) return;
    mergeCols_ = Resized(std::move(mergeCols_), Cols());
    mergeCols_[col] = merge;
    Remerge();
}

void FlexGrid::SetRedraw(bool on) {
    if (on == redraw_) return;
    redraw_ = on;
    if (!on) {
        BeginBatch();
        return;
    }
    EndBatch();
    Remerge();
    ForceRefresh();
}

void FlexGrid::Rebuild() {
    // Merged blocks may not cross the frozen border, so they are undone while the headings change.
    Unmerge();
    RestyleFixedCells();
    RefreezeHeadings();
    Remerge();
}

void FlexGrid::RestyleFixedCells() {
    // Headings take their look from row and column attributes, so a colour set on a single cell
    // still wins over it.
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    for (int row = 0; row < Rows(); ++row) {
        wxGridCellAttr* attr = nullptr;
        if (row < fixedRows_) {
            attr = new wxGridCellAttr;
            attr->SetBackgroundColour(face);
        }
        SetRowAttr(row, attr);
    }
    for (int col = 0; col < Cols(); ++col) {
        wxGridCellAttr* attr = nullptr;
        if (col < fixedCols_) {
            attr = new wxGridCellAttr;
            attr->SetBackgroundColour(face);
        } else {
            attr = BodyColumnAttr(col);
        }
        SetColAttr(col, attr);
    }
}

void FlexGrid::RefreezeHeadings() {
    // The grid cannot freeze all its rows or columns; such a grid keeps its headings' look only.
    const int rows = fixedRows_ < Rows() ? fixedRows_ : 0;
    const int cols = fixedCols_ < Cols() ? fixedCols_ : 0;
    if (GetNumberFrozenRows() == rows && GetNumberFrozenCols() == cols) return;
    FreezeTo(0, 0);
    FreezeTo(rows, cols);
}

void FlexGrid::Unmerge() {
    for (const wxGridCellCoords& cell : mergedCells_) {
        if (IsCell(cell.GetRow(), cell.GetCol())) SetCellSize(cell.GetRow(), cell.GetCol(), 1, 1);
    }
    mergedCells_.clear();
    // The grid caches the attributes last read (merged with row and column attributes for headings);
    // a size changed under it would not show.
    ClearAttrCache();
}

void FlexGrid::SetMergeFixedOnly(bool fixedOnly) {
    mergeFixedOnly_ = fixedOnly;
    Remerge();
}

void FlexGrid::Remerge() {
    Unmerge();
    if (!redraw_) return;

    const int rows = Rows();
    const int cols = Cols();
    std::vector<bool> covered(static_cast<size_t>(rows) * cols, false);
    auto isCovered = [&](int r, int c) { return covered[static_cast<size_t>(r) * cols + c]; };
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (isCovered(r, c)) continue;
            if (mergeFixedOnly_ && r >= fixedRows_ && c >= fixedCols_) continue;
            const wxString text = GetCellValue(r, c);
            if (text.empty()) continue;
            auto joins = [&](int rr, int cc) { return !isCovered(rr, cc) && GetCellValue(rr, cc) == text; };

            int width = 1;
            if (MergesRow(r)) {
                while (c + width < cols && SameBand(c, c + width, fixedCols_) && joins(r, c + width)) ++width;
            }
            int height = 1;
            bool columnsMerge = true;
            for (int cc = c; cc < c + width; ++cc) columnsMerge = columnsMerge && MergesCol(cc);
            if (columnsMerge) {
                auto rowJoins = [&](int rr) {
                    for (int cc = c; cc < c + width; ++cc) {
                        if (!joins(rr, cc)) return false;
                    }
                    return true;
                };
                while (r + height < rows && SameBand(r, r + height, fixedRows_) && rowJoins(r + height)) ++height;
            }
            if (width == 1 && height == 1) continue;
            SetCellSize(r, c, height, width);
            mergedCells_.emplace_back(r, c);
            for (int rr = r; rr < r + height; ++rr) {
                for (int cc = c; cc < c + width; ++cc) covered[static_cast<size_t>(rr) * cols + cc] = true;
            }
        }
    }
    ClearAttrCache();
    ForceRefresh();
}

wxColour ColourFromBgr(long bgr) {
    return wxColour(static_cast<unsigned char>(bgr & 0xFF), static_cast<unsigned char>((bgr >> 8) & 0xFF),
                    static_cast<unsigned char>((bgr >> 16) & 0xFF));
}

long BgrFromColour(const wxColour& colour) {
    if (!colour.IsOk()) return 0;
    return static_cast<long>(colour.Red()) | (static_cast<long>(colour.Green()) << 8) |
           (static_cast<long>(colour.Blue()) << 16);
}

long FlexGrid::CellBackColorBgr(int row, int col) const {
    if (!IsCell(row, col)) return 0;
    return BgrFromColour(GetCellBackgroundColour(row, col));
}

long FlexGrid::CellForeColorBgr(int row, int col) const {
    if (!IsCell(row, col)) return 0;
    return BgrFromColour(GetCellTextColour(row, col));
}

// ---- editing in place ----

void FlexGrid::BindEditingEvents() {
    Bind(wxEVT_GRID_EDITOR_SHOWN, &FlexGrid::OnEditorShown, this);
    Bind(wxEVT_GRID_CELL_CHANGING, &FlexGrid::OnCellChanging, this);
    Bind(wxEVT_GRID_SELECT_CELL, &FlexGrid::OnSelectCell, this);
    Bind(wxEVT_GRID_CELL_LEFT_DCLICK, &FlexGrid::OnCellDoubleClick, this);
    Bind(wxEVT_GRID_CELL_LEFT_CLICK, &FlexGrid::OnCellLeftClick, this);
    Bind(wxEVT_KEY_DOWN, &FlexGrid::OnGridKeyDown, this);
    Bind(wxEVT_GRID_EDITOR_CREATED, &FlexGrid::OnEditorCreated, this);
}

const FlexGrid::ColumnEditing* FlexGrid::Editing(int col) const {
    if (col < 0 || col >= static_cast<int>(columnEditing_.size())) return nullptr;
    const ColumnEditing& editing = columnEditing_[static_cast<size_t>(col)];
    return editing.list.empty() ? nullptr : &editing;
}

wxGridCellAttr* FlexGrid::BodyColumnAttr(int col) const {
    const ColumnEditing* editing = Editing(col);
    if (editing == nullptr) return nullptr;
    auto* attr = new wxGridCellAttr;
    if (editing->button) {
        attr->SetRenderer(new CellButtonRenderer);
        attr->SetReadOnly(true);  // the button edits, not the keyboard
    } else {
        wxArrayString texts;
        for (const ComboItem& item : editing->items) texts.push_back(wxString::FromUTF8(item.text));
        attr->SetEditor(new wxGridCellChoiceEditor(texts, false));
    }
    return attr;
}

void FlexGrid::SetColComboList(int col, const std::string& list) {
    if (col < 0 || col >= Cols()) return;
    if (static_cast<int>(columnEditing_.size()) <= col) columnEditing_.resize(static_cast<size_t>(col) + 1);
    ColumnEditing editing;
    editing.list = list;
    editing.button = list == kCellButtonList;
    if (!editing.button && !list.empty()) {
        int index = 0;
        std::size_t start = 0;
        while (start <= list.size()) {
            std::size_t end = list.find('|', start);
            if (end == std::string::npos) end = list.size();
            std::string item = list.substr(start, end - start);
            ComboItem parsed{index, item};
            // "#n;text": the item's number and its text; a plain item is numbered by its place.
            if (item.size() > 1 && item[0] == '#') {
                const std::size_t semicolon = item.find(';');
                if (semicolon != std::string::npos) {
                    try {
                        parsed.number = std::stoi(item.substr(1, semicolon - 1));
                        parsed.text = item.substr(semicolon + 1);
                    } catch (const std::exception&) {
                        parsed.text = item;
                    }
                }
            }
            editing.items.push_back(parsed);
            ++index;
            start = end + 1;
        }
    }
    columnEditing_[static_cast<size_t>(col)] = std::move(editing);
    if (col >= fixedCols_) SetColAttr(col, BodyColumnAttr(col));
    ForceRefresh();
}

std::string FlexGrid::ColComboList(int col) const {
    const ColumnEditing* editing = Editing(col);
    return editing ? editing->list : std::string();
}

std::string FlexGrid::MakeComboList(const std::vector<std::pair<int, std::string>>& items) {
    std::string list;
    for (const auto& [number, text] : items) {
        if (!list.empty()) list += '|';
        list += '#' + std::to_string(number) + ';' + text;
    }
    return list;
}

int FlexGrid::ComboItemNumber(int col, const std::string& text) const {
    const ColumnEditing* editing = Editing(col);
    if (editing == nullptr) return -1;
    for (const ComboItem& item : editing->items) {
        if (item.text == text) return item.number;
    }
    return -1;
}

std::string FlexGrid::EditText() const {
    if (!IsCellEditControlEnabled()) return {};
    wxGridCellEditor* editor = GetCellEditor(GetGridCursorRow(), GetGridCursorCol());
    std::string text;
    if (editor != nullptr) {
        text = editor->GetValue().utf8_string();
        editor->DecRef();
    }
    return text;
}

void FlexGrid::SetEditText(const std::string& text) {
    if (!IsCellEditControlEnabled()) return;
    wxGridCellEditor* editor = GetCellEditor(GetGridCursorRow(), GetGridCursorCol());
    if (editor == nullptr) return;
    if (auto* textCtrl = dynamic_cast<wxTextCtrl*>(editor->GetWindow())) {
        textCtrl->SetValue(wxString::FromUTF8(text));
        textCtrl->SetInsertionPointEnd();
    } else if (auto* choice = dynamic_cast<wxItemContainer*>(editor->GetWindow())) {
        const int found = choice->FindString(wxString::FromUTF8(text));
        if (found != wxNOT_FOUND) choice->SetSelection(found);
    }
    editor->DecRef();
}

bool FlexGrid::CommitEdit() {
    lastEditRefused_ = false;
    if (editWaiting_) {
        editWaiting_ = false;
        RunValidation(waitingEdit_);
        return !lastEditRefused_;
    }
    if (!IsCellEditControlEnabled()) return true;
    validatingNow_ = true;
    DisableCellEditControl();
    validatingNow_ = false;
    return !lastEditRefused_;
}

void FlexGrid::OnEditorShown(wxGridEvent& event) {
    event.Skip();
    if (!IsBodyCell(event.GetRow(), event.GetCol())) {
        event.Veto();
        return;
    }
    editorText_ = GetCellValue(event.GetRow(), event.GetCol()).utf8_string();
    if (!beforeEdit_) return;
    bool cancel = false;
    beforeEdit_(event.GetRow(), event.GetCol(), cancel);
    if (cancel) event.Veto();
}

void FlexGrid::OnCellChanging(wxGridEvent& event) {
    event.Skip();
    if (!validateEdit_) return;
    FlexCellEdit edit;
    edit.row = event.GetRow();
    edit.col = event.GetCol();
    edit.text = event.GetString().utf8_string();
    edit.item = ComboItemNumber(edit.col, edit.text);
    // The cell takes the text only once the validation let it pass.
    event.Veto();
    if (validatingNow_) {
        RunValidation(edit);
        return;
    }
    // Out of the editor's closing first: the validation may show a message box. CommitEdit may
    // run it sooner; it then runs once.
    waitingEdit_ = edit;
    editWaiting_ = true;
    CallAfter([this] {
        if (!editWaiting_) return;
        editWaiting_ = false;
        RunValidation(waitingEdit_);
    });
}

void FlexGrid::RunValidation(FlexCellEdit edit) {
    if (!IsCell(edit.row, edit.col)) return;
    validateEdit_(edit);
    if (edit.cancel) {
        lastEditRefused_ = true;
        SetGridCursor(edit.row, edit.col);
        MakeCellVisible(edit.row, edit.col);
        EnableCellEditControl();
        SetEditText(edit.text);
        return;
    }
    // Where the user went on to while the value waited for its check: Enter has moved the cursor
    // down. An owner that rebuilds its table after the value went in puts the cursor back on the
    // cell it last heard of; it then goes on to where the user had moved it, as in every grid of
    // the desktop ("16000 Enter 14000 Enter" fills two rows). An owner that moves it elsewhere
    // itself keeps its move.
    const int movedRow = GetGridCursorRow(), movedCol = GetGridCursorCol();
    SetCellValue(edit.row, edit.col, wxString::FromUTF8(edit.text));
    if (afterEdit_) afterEdit_(edit.row, edit.col);
    const bool movedAway = movedRow != edit.row || movedCol != edit.col;
    const bool putBack = GetGridCursorRow() == edit.row && GetGridCursorCol() == edit.col;
    if (movedAway && putBack && IsCell(movedRow, movedCol)) {
        SetGridCursor(movedRow, movedCol);
        MakeCellVisible(movedRow, movedCol);
    }
}

void FlexGrid::OnSelectCell(wxGridEvent& event) {
    event.Skip();
    if (currentCellChanged_ && event.Selecting()) currentCellChanged_(event.GetRow(), event.GetCol());
}

void FlexGrid::OnCellDoubleClick(wxGridEvent& event) {
    event.Skip();
    if (doubleClick_) doubleClick_(event.GetRow(), event.GetCol());
}

void FlexGrid::OnCellLeftClick(wxGridEvent& event) {
    event.Skip();
    if (ToggleCheckBox(event.GetRow(), event.GetCol())) return;
    const ColumnEditing* editing = Editing(event.GetCol());
    if (editing == nullptr || !editing->button || !cellButton_ || !IsBodyCell(event.GetRow(), event.GetCol())) return;
    // The click's place in the cell: on the button at its right end?
    const wxRect cell = CellToRect(event.GetRow(), event.GetCol());
    int x = 0, y = 0;
    CalcUnscrolledPosition(event.GetPosition().x, event.GetPosition().y, &x, &y);
    if (x >= cell.GetRight() - CellButtonRenderer::ButtonWidth(cell) + 1) cellButton_(event.GetRow(), event.GetCol());
}

void FlexGrid::ScrollWindow(int dx, int dy, const wxRect* rect) {
    // 1: a hidden child, 2: a shown one (which the scroll must move with the cells).
    int children = 0;
    for (const wxWindow* window :
         {GetGridWindow(), GetFrozenRowGridWindow(), GetFrozenColGridWindow(), GetFrozenCornerGridWindow()})
        if (window != nullptr)
            for (const wxWindow* child : window->GetChildren()) children |= child->IsShown() ? 2 : 1;
    if (children != 1) {
        wxGrid::ScrollWindow(dx, dy, rect);
        return;
    }
    Refresh();
}

void FlexGrid::OnGridKeyDown(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    if (key == WXK_SPACE && !IsCellEditControlEnabled() && ToggleCheckBox(GetGridCursorRow(), GetGridCursorCol())) return;
    if (enterKey_ && !IsCellEditControlEnabled() && (key == WXK_RETURN || key == WXK_NUMPAD_ENTER)) {
        enterKey_(GetGridCursorRow(), GetGridCursorCol());
        return;
    }
    event.Skip();
}

int FlexGrid::RowHeightTwips(int row) const {
    if (row < 0 || row >= Rows()) return 0;
    return platform::RoundToInteger<int>(static_cast<double>(GetRowSize(row)) * kTwipsPerInch / Dpi());
}

void FlexGrid::SetRowHeightTwips(int row, int twips) {
    if (row < 0 || row >= Rows()) return;
    SetRowSize(row, platform::RoundToInteger<int>(static_cast<double>(std::max(twips, 0)) * Dpi() / kTwipsPerInch));
}

void FlexGrid::SetCellChecked(int row, int col, int state) {
    if (!IsCell(row, col)) return;
    const bool box = state == kFlexChecked || state == kFlexUnchecked || state == kFlexGreyed;
    SetCellRenderer(row, col, box ? static_cast<wxGridCellRenderer*>(new CheckBoxRenderer(state)) : new EdgedRenderer);
    // The box is toggled by a click, never typed into.
    SetReadOnly(row, col, box);
    RefreshBlock(row, col, row, col);
}

int FlexGrid::CellChecked(int row, int col) const {
    if (!IsCell(row, col)) return kFlexNoCheckbox;
    wxGridCellRenderer* renderer = GetCellRenderer(row, col);
    const auto* box = dynamic_cast<const CheckBoxRenderer*>(renderer);
    const int state = box != nullptr ? box->State() : kFlexNoCheckbox;
    if (renderer != nullptr) renderer->DecRef();
    return state;
}

bool FlexGrid::ToggleCheckBox(int row, int col) {
    const int state = CellChecked(row, col);
    if (state == kFlexNoCheckbox || !IsEditable() || !IsBodyCell(row, col)) return false;
    bool cancel = false;
    if (beforeEdit_) beforeEdit_(row, col, cancel);
    if (cancel) return true;
    SetCellChecked(row, col, state == kFlexChecked ? kFlexUnchecked : kFlexChecked);
    if (afterEdit_) afterEdit_(row, col);
    return true;
}

void FlexGrid::OnEditorCreated(wxGridEditorCreatedEvent& event) {
    event.Skip();
    wxControl* control = event.GetControl();
    if (control == nullptr) return;
    control->Bind(wxEVT_TEXT, [this](wxCommandEvent& e) {
        e.Skip();
        NoticeEditorChange();
    });
    control->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& e) {
        e.Skip();
        NoticeEditorChange();
    });
}

void FlexGrid::NoticeEditorChange() {
    if (!editorChange_ || !IsCellEditControlShown()) return;
    const std::string text = EditText();
    if (text == editorText_) return;
    editorText_ = text;
    editorChange_(GetGridCursorRow(), GetGridCursorCol());
}

void FlexGrid::SetGridCell(int row, int col, const std::string& text, FlexAlignment alignment) {
    currentRow_ = row;
    currentCol_ = col;
    SetCellAlign(currentRow_, currentCol_, alignment);
    SetTextMatrix(currentRow_, currentCol_, text);
}

}  // namespace platform
