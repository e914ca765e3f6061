/*
 * Shows a stirrup arrangement without any input fields: a summary of areas and angle on top, and
 * below it either a grid or a single line of bar values. The constructor picks the shape from
 * withFaces and creates the value labels empty. When the dialog opens, TransferDataToWindow
 * fetches the texts, colours and visibility from the presenter, so the presenter must hold its
 * data by then. m_grid is the switch between the two shapes: it is null when the bar line was
 * built.
 */
#include "pier/ui/dialogs/footing/view/slab_stirrup_dlg.h"

#include "common/ui/dialogs/shear/view/shear_controls.h"
#include "common/ui/markup_static.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace pier {

using SlabIds = SlabStirrupPresenter;

namespace {
// The width is fixed and wxST_NO_AUTORESIZE keeps it when the text is set later; otherwise the
// label would shrink to its text and the right-aligned values would lose their common edge.
wxStaticText* SlabValue(wxWindow* parent, int id) {
    return new wxStaticText(parent, id, wxString(), wxDefaultPosition, wxSize(80, -1), wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
}
}  // namespace

CStirrupArrangeDlg::CStirrupArrangeDlg(wxWindow* parent, bool withFaces)
    : wxDialog(parent, wxID_ANY, U(SlabIds::kCaption)) {
    using shear_view::NewUnitLabel;
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* summary = new wxFlexGridSizer(3, 4, 6);
    // Adds one summary row of caption, value and unit. The caption width is given in dialog units
    // and converted to pixels, so it follows the dialog font and the value column starts no
    // further left than that.
    auto add = [&](const char* label, int valueId, wxWindow* unit) {
        auto* text = new wxStaticText(this, wxID_ANY, U(label));
        text->SetMinSize(wxSize(platform::DialogSizeToPixels(*this, 70, 8).x, -1));
        summary->Add(text, 0, wxALIGN_CENTRE_VERTICAL);
        summary->Add(SlabValue(this, valueId), 0, wxALIGN_CENTRE_VERTICAL);
        summary->Add(unit, 0, wxALIGN_CENTRE_VERTICAL);
    };
    add("配筋面積Af", SlabIds::kIdAf, NewUnitLabel(this, SlabIds::kIdAfUnit, ""));
    add("必要鉄筋量Ａwn", SlabIds::kIdAwn, NewUnitLabel(this, SlabIds::kIdAwnUnit, ""));
    add("使用鉄筋量Ａw", SlabIds::kIdAw, NewUnitLabel(this, SlabIds::kIdAwUnit, ""));
    // With faces the angle is put in brackets: the opening one is in the caption and the closing
    // one in the unit text, so both must change together.
    add(withFaces ? "(部材軸となす角θ" : "部材軸となす角θ", SlabIds::kIdTheta,
        new wxStaticText(this, wxID_ANY, U(withFaces ? "度)" : "度")));
    column->Add(summary, 0, wxALL, 8);

    if (withFaces) {
        // The grid is created empty here and gets its rows, columns and texts in FillGrid; the
        // minimum size holds its place while the dialog is fitted.
        m_grid = new platform::FlexGrid(this, SlabIds::kIdGrid);
        m_grid->SetMinSize(wxSize(560, 140));
        column->Add(m_grid, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
    } else {
        auto* bars = new wxFlexGridSizer(4, 4, 6);
        bars->Add(new wxStaticText(this, SlabIds::kIdBarLabel, U("鉄筋径")), 0, wxALIGN_CENTRE_VERTICAL);
        bars->Add(SlabValue(this, SlabIds::kIdBar), 0, wxALIGN_CENTRE_VERTICAL);
        bars->Add(new wxStaticText(this, SlabIds::kIdCountLabel, U("本数(本)")), 0, wxALIGN_CENTRE_VERTICAL);
        bars->Add(SlabValue(this, SlabIds::kIdCount), 0, wxALIGN_CENTRE_VERTICAL);
        bars->Add(new wxStaticText(this, SlabIds::kIdAtSign, U("@")), 0, wxALIGN_CENTRE_VERTICAL);
        bars->Add(new wxStaticText(this, SlabIds::kIdSpacingLabel, U("間隔(cm)")), 0, wxALIGN_CENTRE_VERTICAL);
        bars->Add(SlabValue(this, SlabIds::kIdSpacing), 0, wxALIGN_CENTRE_VERTICAL);
        bars->Add(new wxStaticText(this, SlabIds::kIdPerMetre, U("/ m")), 0, wxALIGN_CENTRE_VERTICAL);
        column->Add(bars, 0, wxALL, 8);
    }
    column->Add(shear_view::NewButtonRow(this, "OK", ""), 0, wxALIGN_CENTRE_HORIZONTAL | wxALL, 1);
    SetSizerAndFit(column);
}

bool CStirrupArrangeDlg::TransferDataToWindow() {
    shear_view::ShowText(*this, SlabIds::kIdAf, m_presenter.AfText());
    shear_view::ShowText(*this, SlabIds::kIdAfUnit, m_presenter.SquareMetreMarkup());
    shear_view::ShowText(*this, SlabIds::kIdAwn, m_presenter.AwnText());
    shear_view::ShowText(*this, SlabIds::kIdAwnUnit, m_presenter.AreaUnitMarkup());
    shear_view::ShowText(*this, SlabIds::kIdAw, m_presenter.AwText());
    shear_view::ShowText(*this, SlabIds::kIdAwUnit, m_presenter.AreaUnitMarkup());
    shear_view::ShowText(*this, SlabIds::kIdTheta, m_presenter.ThetaText());
    // Only the provided area Aw can turn red; the presenter decides when.
    shear_view::MarkRed(*FindWindow(SlabIds::kIdAw), m_presenter.AwIsRed());
    // Controls of the other shape do not exist, so their ids must not be looked up on the wrong
    // branch: FindWindow would return null for kIdBar when the grid is present.
    if (m_grid != nullptr) {
        FillGrid();
    } else {
        shear_view::ShowText(*this, SlabIds::kIdBar, m_presenter.BarText());
        shear_view::ShowText(*this, SlabIds::kIdCount, m_presenter.CountText());
        shear_view::ShowText(*this, SlabIds::kIdSpacingLabel, m_presenter.SpacingLabel());
        shear_view::ShowText(*this, SlabIds::kIdSpacing, m_presenter.SpacingText());
        // Bar diameter and count are shown or hidden together with their captions, independently
        // of the spacing group below.
        for (const int id : {int(SlabIds::kIdBarLabel), int(SlabIds::kIdBar), int(SlabIds::kIdCountLabel), int(SlabIds::kIdCount)})
            FindWindow(id)->Show(m_presenter.ShowsBar());
        // The "@" sign and the "/ m" text belong to the spacing and disappear with it, so no lone
        // sign is left in the line.
        for (const int id : {int(SlabIds::kIdAtSign), int(SlabIds::kIdSpacingLabel), int(SlabIds::kIdSpacing),
                             int(SlabIds::kIdPerMetre)})
            FindWindow(id)->Show(m_presenter.ShowsSpacing());
    }
    // The texts and hidden labels have changed the space needed since the constructor fitted the
    // dialog, so it is laid out and sized again.
    Layout();
    Fit();
    return true;
}

// Redrawing is off while the cells are filled and has to be switched on again at the end, or the
// grid would not show the new content.
void CStirrupArrangeDlg::FillGrid() {
    m_grid->SetRedraw(false);
    m_grid->SetRows(SlabIds::kGridRows);
    m_grid->SetCols(SlabIds::kGridCols);
    m_grid->SetFixedRows(SlabIds::kFixedRows);
    m_grid->SetFixedCols(1);
    // Columns 0 and 1 may merge, but merging is limited to the fixed cells; equal values in
    // neighbouring data cells of column 1 therefore stay separate.
    m_grid->SetMergeFixedOnly(true);
    m_grid->SetMergeCol(0, true);
    m_grid->SetMergeCol(1, true);
    for (int col = 0; col < SlabIds::kGridCols; ++col) m_grid->SetColWidthTwips(col, SlabIds::ColWidthTwips(col));
    for (int row = 0; row < SlabIds::kGridRows; ++row) {
        for (int col = 0; col < SlabIds::kGridCols; ++col) {
            // Text and alignment are both asked for per cell, so headings and values can differ
            // within one column.
            m_grid->SetTextMatrix(row, col, m_presenter.GridText(row, col));
            m_grid->SetCellAlign(row, col, m_presenter.IsRightAligned(row, col) ? platform::FlexAlignment::RightCenter
                                                                                 : platform::FlexAlignment::CenterCenter);
        }
    }
    m_grid->SetRedraw(true);
}

}  // namespace pier
