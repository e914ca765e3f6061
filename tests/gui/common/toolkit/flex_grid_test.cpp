// The result-table grid in a real window: size, headings, texts, widths, alignment, colours, merging.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "platform/ui/flex_grid.h"

namespace {

using platform::FlexAlignment;
using platform::FlexGrid;

class FlexGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame_ = new wxFrame(nullptr, wxID_ANY, "grid", wxDefaultPosition, wxSize(500, 300));
        grid_ = new FlexGrid(frame_);
        frame_->Show();
        guitest::PumpEvents();
    }
    void TearDown() override {
        frame_->Destroy();
        guitest::PumpEvents();
    }

    // The block a cell shows in: (rows, cols) of the merged cell it starts, or of the one covering it.
    wxSize Span(int row, int col) const {
        int rows = 0;
        int cols = 0;
        grid_->GetCellSize(row, col, &rows, &cols);
        return wxSize(cols, rows);
    }

    wxFrame* frame_ = nullptr;
    FlexGrid* grid_ = nullptr;
};

TEST_F(FlexGridTest, SizeAndTextsAreAddressedFromTheFirstHeadingCell) {
    grid_->SetRows(6);
    grid_->SetCols(5);
    grid_->SetFixedRows(1);
    grid_->SetFixedCols(1);
    EXPECT_EQ(grid_->Rows(), 6);
    EXPECT_EQ(grid_->Cols(), 5);
    EXPECT_EQ(grid_->GetRowLabelSize(), 0);  // headings are cells, not wx labels
    EXPECT_EQ(grid_->GetColLabelSize(), 0);

    grid_->SetTextMatrix(0, 0, "No.");
    grid_->SetTextMatrix(0, 2, "鉄筋径");
    grid_->SetTextMatrix(5, 4, "ｱｳﾄ数");
    EXPECT_EQ(grid_->TextMatrix(0, 0), "No.");
    EXPECT_EQ(grid_->TextMatrix(0, 2), "鉄筋径");
    EXPECT_EQ(grid_->TextMatrix(5, 4), "ｱｳﾄ数");
    EXPECT_EQ(grid_->GetCellValue(0, 2), wxString::FromUTF8("鉄筋径"));

    // Growing keeps the texts, shrinking drops what falls outside.
    grid_->SetRows(8);
    EXPECT_EQ(grid_->TextMatrix(5, 4), "ｱｳﾄ数");
    EXPECT_EQ(grid_->TextMatrix(7, 4), "");
    grid_->SetRows(3);
    grid_->SetCols(2);
    EXPECT_EQ(grid_->Rows(), 3);
    EXPECT_EQ(grid_->Cols(), 2);
    EXPECT_EQ(grid_->TextMatrix(0, 0), "No.");
}

TEST_F(FlexGridTest, BadIndexesAndCountsAreIgnored) {
    grid_->SetRows(2);
    grid_->SetCols(2);
    grid_->SetRows(-3);
    EXPECT_EQ(grid_->Rows(), 0);
    grid_->SetRows(2);
    grid_->SetFixedRows(-1);
    EXPECT_EQ(grid_->FixedRows(), 0);
    for (const wxPoint& cell : {wxPoint(-1, 0), wxPoint(0, -1), wxPoint(2, 0), wxPoint(0, 2), wxPoint(99, 99)}) {
        grid_->SetTextMatrix(cell.y, cell.x, "x");
        grid_->SetCellAlign(cell.y, cell.x, FlexAlignment::RightCenter);
        grid_->SetCellBackColour(cell.y, cell.x, *wxRED);
        grid_->SetCellForeColour(cell.y, cell.x, *wxRED);
        EXPECT_EQ(grid_->TextMatrix(cell.y, cell.x), "");
    }
    grid_->SetColWidthTwips(5, 1000);
    grid_->SetMergeRow(7, true);
    grid_->SetMergeCol(-2, true);
    EXPECT_EQ(grid_->ColWidthTwips(5), 0);
    // Rows added through wxGrid's own call are cells like the others.
    grid_->AppendRows(2);
    grid_->SetMergeRow(3, true);
    grid_->SetTextMatrix(3, 0, "x");
    grid_->SetTextMatrix(3, 1, "x");
    int rows = 0;
    int cols = 0;
    grid_->GetCellSize(3, 0, &rows, &cols);
    EXPECT_EQ(cols, 2);
    grid_->SetRows(2);
    // All headings: the grid cannot freeze every row, the cells still look like headings.
    grid_->SetFixedRows(2);
    EXPECT_EQ(grid_->FixedRows(), 2);
    EXPECT_EQ(grid_->GetNumberFrozenRows(), 0);
}

TEST_F(FlexGridTest, HeadingsStayInPlaceAndLookLikeHeadings) {
    grid_->SetRows(14);
    grid_->SetCols(4);
    grid_->SetFixedRows(2);
    grid_->SetFixedCols(2);
    EXPECT_EQ(grid_->GetNumberFrozenRows(), 2);
    EXPECT_EQ(grid_->GetNumberFrozenCols(), 2);

    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    EXPECT_EQ(grid_->GetCellBackgroundColour(0, 3), face);
    EXPECT_EQ(grid_->GetCellBackgroundColour(5, 1), face);
    EXPECT_EQ(grid_->GetCellBackgroundColour(5, 3), grid_->GetDefaultCellBackgroundColour());

    // A colour set on one cell wins over the heading's look; the null colour gives the default back.
    grid_->SetCellBackColour(0, 3, *wxYELLOW);
    grid_->SetCellBackColour(5, 3, *wxCYAN);
    grid_->SetCellForeColour(5, 3, *wxRED);
    EXPECT_EQ(grid_->GetCellBackgroundColour(0, 3), *wxYELLOW);
    EXPECT_EQ(grid_->GetCellBackgroundColour(5, 3), *wxCYAN);
    EXPECT_EQ(grid_->GetCellTextColour(5, 3), *wxRED);
    grid_->SetCellBackColour(0, 3, wxNullColour);
    grid_->SetCellBackColour(5, 3, wxNullColour);
    EXPECT_EQ(grid_->GetCellBackgroundColour(0, 3), face);
    EXPECT_EQ(grid_->GetCellBackgroundColour(5, 3), grid_->GetDefaultCellBackgroundColour());

    // Fewer headings: the former heading row becomes a body row.
    grid_->SetFixedRows(1);
    EXPECT_EQ(grid_->GetNumberFrozenRows(), 1);
    EXPECT_EQ(grid_->GetCellBackgroundColour(1, 3), grid_->GetDefaultCellBackgroundColour());
}

TEST_F(FlexGridTest, ColumnWidthsAreInTwips) {
    grid_->SetCols(4);
    grid_->SetRows(1);
    const int dpi = grid_->GetDPI().x > 0 ? grid_->GetDPI().x : 96;
    const int widths[] = {300, 1000, 1440, 3000};
    for (int col = 0; col < 4; ++col) grid_->SetColWidthTwips(col, widths[col]);
    for (int col = 0; col < 4; ++col) {
        const int pixels = static_cast<int>(std::lround(widths[col] * dpi / 1440.0));
        EXPECT_EQ(grid_->GetColSize(col), pixels) << widths[col];
        // Read back through whole pixels: within one pixel's worth of twips.
        EXPECT_NEAR(grid_->ColWidthTwips(col), widths[col], 1440.0 / dpi) << widths[col];
    }
    EXPECT_EQ(grid_->GetColSize(2), dpi);  // one inch
}

TEST_F(FlexGridTest, AlignmentCodesMapToBothDirections) {
    grid_->SetRows(1);
    grid_->SetCols(1);
    struct AlignCase {
        FlexAlignment code;
        int horizontal;
        int vertical;
    };
    const AlignCase cases[] = {
        {FlexAlignment::LeftTop, wxALIGN_LEFT, wxALIGN_TOP},
        {FlexAlignment::LeftCenter, wxALIGN_LEFT, wxALIGN_CENTRE},
        {FlexAlignment::LeftBottom, wxALIGN_LEFT, wxALIGN_BOTTOM},
        {FlexAlignment::CenterTop, wxALIGN_CENTRE, wxALIGN_TOP},
        {FlexAlignment::CenterCenter, wxALIGN_CENTRE, wxALIGN_CENTRE},
        {FlexAlignment::CenterBottom, wxALIGN_CENTRE, wxALIGN_BOTTOM},
        {FlexAlignment::RightTop, wxALIGN_RIGHT, wxALIGN_TOP},
        {FlexAlignment::RightCenter, wxALIGN_RIGHT, wxALIGN_CENTRE},
        {FlexAlignment::RightBottom, wxALIGN_RIGHT, wxALIGN_BOTTOM},
    };
    for (const AlignCase& c : cases) {
        grid_->SetCellAlign(0, 0, c.code);
        int horizontal = -1;
        int vertical = -1;
        grid_->GetCellAlignment(0, 0, &horizontal, &vertical);
        EXPECT_EQ(horizontal, c.horizontal) << static_cast<int>(c.code);
        EXPECT_EQ(vertical, c.vertical) << static_cast<int>(c.code);
        EXPECT_EQ(grid_->CellAlign(0, 0), c.code);
    }
    EXPECT_EQ(static_cast<int>(FlexAlignment::LeftCenter), 1);
    EXPECT_EQ(static_cast<int>(FlexAlignment::CenterCenter), 4);
    EXPECT_EQ(static_cast<int>(FlexAlignment::RightCenter), 7);
}

// The bearing table's heading: "支承１" over the three columns of the first bearing, row titles merged
// down the fixed column, and body cells that never join the headings.
TEST_F(FlexGridTest, EqualNeighboursMergeInMarkedRowsAndColumns) {
    grid_->SetRows(5);
    grid_->SetCols(5);
    grid_->SetFixedRows(2);
    grid_->SetFixedCols(1);
    for (int col = 1; col <= 3; ++col) grid_->SetTextMatrix(0, col, "支承１");
    grid_->SetTextMatrix(0, 4, "支承２");
    grid_->SetTextMatrix(0, 0, "位置");
    grid_->SetTextMatrix(1, 0, "位置");
    grid_->SetTextMatrix(2, 0, "位置");  // same text, but a body row: stays apart from the heading
    grid_->SetTextMatrix(3, 0, "位置");
    grid_->SetTextMatrix(2, 1, "1.00");
    grid_->SetTextMatrix(2, 2, "1.00");
    grid_->SetTextMatrix(3, 3, "");
    grid_->SetTextMatrix(4, 3, "");
    grid_->SetMergeRow(0, true);
    grid_->SetMergeRow(2, true);
    grid_->SetMergeCol(0, true);
    grid_->SetMergeCol(3, true);

    EXPECT_EQ(Span(0, 1), wxSize(3, 1));  // "支承１" across three columns
    EXPECT_EQ(Span(0, 4), wxSize(1, 1));
    EXPECT_EQ(Span(0, 0), wxSize(1, 2));  // heading rows 0-1 of the title column
    EXPECT_EQ(Span(2, 0), wxSize(1, 2));  // body rows 2-3, a block of its own
    EXPECT_EQ(Span(2, 1), wxSize(2, 1));  // body values of a marked row
    EXPECT_EQ(Span(3, 3), wxSize(1, 1));  // empty cells do not merge
    int rows = 0;
    int cols = 0;
    EXPECT_EQ(grid_->GetCellSize(0, 2, &rows, &cols), wxGrid::CellSpan_Inside);

    // A changed text splits the block; unmarking a row undoes its merges.
    grid_->SetTextMatrix(0, 2, "支承２");
    EXPECT_EQ(Span(0, 1), wxSize(1, 1));
    EXPECT_EQ(Span(0, 2), wxSize(1, 1));
    grid_->SetMergeRow(2, false);
    EXPECT_EQ(Span(2, 1), wxSize(1, 1));

    // Shrinking through a merged block and changing the headings leave consistent blocks.
    grid_->SetRows(3);
    grid_->SetFixedRows(1);
    EXPECT_EQ(Span(0, 0), wxSize(1, 1));
    EXPECT_EQ(Span(1, 0), wxSize(1, 2));
}

// The range lists of the reinforcement dialogs: bar names repeat down a body column whose heading
// cells merge; only the headings join.
TEST_F(FlexGridTest, WithFixedOnlyMergingEqualBodyCellsStayApart) {
    grid_->SetRows(5);
    grid_->SetCols(3);
    grid_->SetFixedRows(2);
    grid_->SetFixedCols(1);
    for (int row = 0; row < 5; ++row) grid_->SetTextMatrix(row, 2, row < 2 ? "鉄筋" : "D13");
    grid_->SetTextMatrix(2, 0, "1");
    grid_->SetTextMatrix(3, 0, "1");
    grid_->SetMergeFixedOnly(true);
    for (int col = 0; col < 3; ++col) grid_->SetMergeCol(col, true);
    EXPECT_EQ(Span(0, 2), wxSize(1, 2));  // the heading
    EXPECT_EQ(Span(2, 2), wxSize(1, 1));  // equal bar names of the body
    EXPECT_EQ(Span(3, 2), wxSize(1, 1));
    EXPECT_EQ(Span(2, 0), wxSize(1, 2));  // the fixed column is a heading too
    grid_->SetMergeFixedOnly(false);
    EXPECT_EQ(Span(2, 2), wxSize(1, 3));
}

// wx's own text of a cell inside the cell's edges, as the grid drew every cell before its one-line
// cells were measured once.
class WxCellText : public wxGridCellStringRenderer {
public:
    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override {
        const wxRect inside(rect.x, rect.y, std::max(rect.width - 1, 0), std::max(rect.height - 1, 0));
        wxGridCellStringRenderer::Draw(grid, attr, dc, inside, row, col, isSelected);
        dc.SetPen(wxPen(grid.GetGridLineColour()));
        dc.DrawLine(rect.GetRight(), rect.GetTop(), rect.GetRight(), rect.GetBottom() + 1);
        dc.DrawLine(rect.GetLeft(), rect.GetBottom(), rect.GetRight() + 1, rect.GetBottom());
    }
    wxGridCellRenderer* Clone() const override { return new WxCellText; }
};

// Every alignment, a heading's texts, a text wider than its cell with empty cells beside it (it spills over
// them), one wider than its cell between full ones (cut at the edge), two lines, and an empty cell:
// each cell's pixels are those wx draws.
TEST_F(FlexGridTest, CellTextsArePlacedAsTheToolkitsGridPlacesThem) {
    auto* reference = new FlexGrid(frame_);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(grid_, 1, wxEXPAND);
    sizer->Add(reference, 1, wxEXPAND);
    frame_->SetSizer(sizer);
    frame_->SetSize(wxSize(900, 360));
    frame_->Layout();
    const FlexAlignment alignments[] = {FlexAlignment::LeftTop,      FlexAlignment::LeftCenter,
                                        FlexAlignment::LeftBottom,   FlexAlignment::CenterTop,
                                        FlexAlignment::CenterCenter, FlexAlignment::CenterBottom,
                                        FlexAlignment::RightTop,     FlexAlignment::RightCenter,
                                        FlexAlignment::RightBottom};
    for (FlexGrid* grid : {grid_, reference}) {
        grid->SetRows(7);
        grid->SetCols(4);
        // The cursor's frame is drawn apart from the cells, and after them only by the focused grid.
        grid->SetCellHighlightPenWidth(0);
        grid->SetCellHighlightROPenWidth(0);
        for (int col = 0; col < 4; ++col) grid->SetColWidthTwips(col, 1000);
        for (int row = 1; row < 4; ++row) grid->SetRowSize(row, 36);
        grid->SetTextMatrix(0, 0, "No.");
        grid->SetTextMatrix(0, 1, "荷重ケース名");
        for (int i = 0; i < 9; ++i) {
            grid->SetTextMatrix(1 + i / 3, 1 + i % 3, i % 2 == 0 ? "1234.56" : "常時");
            grid->SetCellAlign(1 + i / 3, 1 + i % 3, alignments[i]);
        }
        grid->SetTextMatrix(4, 0, "レベル２地震時（橋軸方向）");  // spills over the empty cells
        grid->SetTextMatrix(5, 0, "レベル２地震時（橋軸方向）");  // cut: its neighbour is full
        grid->SetTextMatrix(5, 1, "-12.5");
        grid->SetCellAlign(5, 1, FlexAlignment::RightCenter);
        grid->SetRowSize(6, 40);
        grid->SetTextMatrix(6, 2, "上側\n鉄筋");
    }
    reference->SetDefaultRenderer(new WxCellText);
    // Read once both have painted at their new size: the toolkit lays a resized window out at its
    // next frame.
    int painted[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        (i == 0 ? grid_ : reference)->GetGridWindow()->Bind(wxEVT_PAINT, [&painted, i](wxPaintEvent& event) {
            ++painted[i];
            event.Skip();
        });
    }
    frame_->Layout();
    guitest::PumpUntil([&] { return painted[0] > 0 && painted[1] > 0; });
    ASSERT_GT(grid_->GetGridWindow()->GetClientSize().y, grid_->CellToRect(6, 0).GetBottom());
    wxImage ours, wx;
    guitest::PumpUntil(
        [&] {
            ours = guitest::DrawWindow(*grid_->GetGridWindow());
            wx = guitest::DrawWindow(*reference->GetGridWindow());
            return ours.IsOk() && wx.IsOk();
        },
        std::chrono::milliseconds(3000));
    ASSERT_TRUE(ours.IsOk() && wx.IsOk());
    guitest::SaveShot(*frame_, "flex_grid_cell_texts");
    // No frozen headings: the grid window's pixels are the cells' own places.
    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 4; ++col) {
            const wxRect cell = grid_->CellToRect(row, col);
            int differing = 0, ink = 0;
            for (int y = cell.GetTop(); y <= cell.GetBottom(); ++y) {
                for (int x = cell.GetLeft(); x <= cell.GetRight(); ++x) {
                    differing += ours.GetRed(x, y) != wx.GetRed(x, y) || ours.GetGreen(x, y) != wx.GetGreen(x, y) ||
                                         ours.GetBlue(x, y) != wx.GetBlue(x, y)
                                     ? 1
                                     : 0;
                    ink += wx.GetRed(x, y) < 100 ? 1 : 0;
                }
            }
            EXPECT_EQ(differing, 0) << "cell (" << row << ", " << col << ") \"" << grid_->TextMatrix(row, col)
                                    << "\" is drawn apart from the toolkit's grid";
            if (!grid_->TextMatrix(row, col).empty()) EXPECT_GT(ink, 3) << row << ", " << col;
        }
    }
}

TEST_F(FlexGridTest, RedrawOffDefersMergingUntilSwitchedOn) {
    grid_->SetRows(2);
    grid_->SetCols(3);
    grid_->SetMergeRow(0, true);
    grid_->SetRedraw(false);
    for (int col = 0; col < 3; ++col) grid_->SetTextMatrix(0, col, "ﾚﾍﾞﾙ1");
    EXPECT_EQ(Span(0, 0), wxSize(1, 1));
    grid_->SetRedraw(true);
    EXPECT_EQ(Span(0, 0), wxSize(3, 1));
    EXPECT_EQ(grid_->TextMatrix(0, 2), "ﾚﾍﾞﾙ1");
}

}  // namespace

namespace {

// Pixels of the grid-line colour along a line of `image` from (x0, y0) to (x1, y1), one of them
// constant.
int LinePixels(const wxImage& image, int x0, int y0, int x1, int y1, const wxColour& line) {
    int count = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (x >= 0 && y >= 0 && x < image.GetWidth() && y < image.GetHeight() && image.GetRed(x, y) == line.Red() &&
                image.GetGreen(x, y) == line.Green() && image.GetBlue(x, y) == line.Blue())
                ++count;
    return count;
}

// The load-case list's heading: "荷重ケース名" down both heading rows, "上側鉄筋" across two columns.
// Each merged heading shows its text once, whole, with no grid line through it; the lines around
// the unmerged cells stay.
TEST_F(FlexGridTest, AMergedHeadingIsDrawnWholeWithNoGridLineThroughIt) {
    grid_->SetRows(4);
    grid_->SetCols(4);
    grid_->SetFixedRows(2);
    grid_->SetFixedCols(1);
    for (int col = 0; col < 4; ++col) grid_->SetColWidthTwips(col, 1500);
    grid_->SetTextMatrix(0, 0, "荷重ケース名");
    grid_->SetTextMatrix(1, 0, "荷重ケース名");
    grid_->SetTextMatrix(0, 1, "上側鉄筋");
    grid_->SetTextMatrix(0, 2, "上側鉄筋");
    grid_->SetTextMatrix(0, 3, "下側");
    grid_->SetTextMatrix(1, 1, "柱中心");
    grid_->SetTextMatrix(1, 2, "柱端");
    grid_->SetTextMatrix(1, 3, "柱端");
    grid_->SetTextMatrix(2, 0, "常時");
    grid_->SetTextMatrix(2, 1, "1.000");
    for (int row = 0; row < 2; ++row) grid_->SetMergeRow(row, true);
    grid_->SetMergeCol(0, true);
    grid_->SetMergeFixedOnly(true);
    for (int col = 0; col < 4; ++col) grid_->SetCellAlign(0, col, FlexAlignment::CenterCenter);
    ASSERT_EQ(Span(0, 0), wxSize(1, 2));
    ASSERT_EQ(Span(0, 1), wxSize(2, 1));
    // Lines of a colour of their own, told apart from the headings' face.
    grid_->SetGridLineColour(wxColour(255, 0, 0));
    grid_->ForceRefresh();
    guitest::PumpEvents();
    guitest::SaveShot(*frame_, "flex_grid_merged_heading");
    // The headings are drawn in the grid's frozen windows: the corner (rows 0-1 of column 0) and the
    // heading row band (rows 0-1 of the columns right of it, from x 0 at column 1).
    wxImage corner, band;
    guitest::PumpUntil(
        [&] {
            corner = guitest::DrawWindow(*grid_->GetFrozenCornerGridWindow());
            band = guitest::DrawWindow(*grid_->GetFrozenRowGridWindow());
            return corner.IsOk() && band.IsOk();
        },
        std::chrono::milliseconds(3000));
    ASSERT_TRUE(corner.IsOk() && band.IsOk());
    const wxColour line = grid_->GetGridLineColour();
    const wxRect name = grid_->CellToRect(0, 0);  // rows 0-1 of column 0
    const int bandLeft = grid_->GetColSize(0);
    wxRect bars = grid_->CellToRect(0, 1);  // columns 1-2 of row 0
    bars.x -= bandLeft;
    const int rowBoundary = grid_->GetRowSize(0) - 1;
    const int colBoundary = bars.GetLeft() + grid_->GetColSize(1) - 1;
    ASSERT_GT(name.height, rowBoundary + 2);
    ASSERT_GT(bars.width, colBoundary - bars.GetLeft() + 2);
    // No line across the merged cells where their rows or columns meet...
    EXPECT_EQ(LinePixels(corner, name.GetLeft() + 2, rowBoundary, name.GetRight() - 2, rowBoundary, line), 0);
    EXPECT_EQ(LinePixels(band, colBoundary, bars.GetTop() + 2, colBoundary, bars.GetBottom() - 2, line), 0);
    // ...while the unmerged headings below keep theirs: the line between "柱中心" and "柱端".
    const wxRect centre = grid_->CellToRect(1, 1);
    const int unmerged = centre.GetRight() - bandLeft;
    EXPECT_GT(LinePixels(band, unmerged, centre.GetTop() + 2, unmerged, centre.GetBottom() - 2, line), 0);
    // The text "荷重ケース名" is there whole: its dark pixels on the rows where the two heading rows
    // meet (the long sound mark "ー" lies across them).
    int ink = 0;
    for (int y = rowBoundary - 1; y <= rowBoundary + 1; ++y)
        for (int x = name.GetLeft(); x <= name.GetRight(); ++x)
            ink += corner.GetRed(x, y) < 100 && corner.GetGreen(x, y) < 100 && corner.GetBlue(x, y) < 100 ? 1 : 0;
    EXPECT_GT(ink, 3);
}

}  // namespace
