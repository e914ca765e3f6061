/*
 * Builds a property sheet of three grid pages, one for the horizontal seismic coefficient and one
 * for each of two bearing lines. The sheet owns the presenters and the pages refer to them, so
 * grid edits and the sheet's accessors reach the same objects. Constructors only create controls;
 * cell contents come from the presenter when a page opens.
 */
#include "pier/ui/sheets/beam/view/beam_yield_sheet.h"

#include "common/ui/dialogs/grid/view/styled_grid.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "pier/ui/forms/view/form_controls.h"
#include "pier/ui/sheets/beam/view/beam_sheet_controls.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

namespace pier {

namespace {

// A page of one grid edited in place by its presenter, with a note under it and, for the reactions,
// the picture of the inertia's direction beside it.
template <class Presenter>
class YieldGridPage : public sheets::PropertyPage {
public:
    // The grid argument is a reference to the sheet's own pointer slot, which this constructor
    // fills so that the sheet can reach the grid by page number.
    YieldGridPage(sheets::Sheet& sheet, int index, Presenter& presenter, const char* note, bool picture,
                  platform::FlexGrid*& grid)
        : sheets::PropertyPage(sheet, index, presenter), m_presenter(presenter) {
        auto* column = new wxBoxSizer(wxVERTICAL);
        auto* top = new wxBoxSizer(wxHORIZONTAL);
        m_grid = new platform::FlexGrid(this, Presenter::kGrid);
        m_grid->SetMinSize(platform::DialogSizeToPixels(*this, 170, picture ? 110 : 50));
        m_grid->SetMergeFixedOnly(true);
        top->Add(m_grid, 1, wxEXPAND | wxRIGHT, 8);
        if (picture) {
            auto* bitmap = new ui::ShapePicture(this, BeamYieldShoeForcePagePresenter::kPicture, wxSize(254, 98));
            bitmap->SetLabel("beam_bearing_745.bmp");
            top->Add(bitmap, 0);
        }
        column->Add(top, 1, wxEXPAND | wxALL, 6);
        column->Add(new wxStaticText(this, wxID_ANY, U(note)), 0, wxALL, 6);
        SetSizer(column);
        grid = m_grid;
        // The last callback is empty because the page shows nothing computed from the cells.
        beam_view::BindGridEditing(
            *this, *m_grid, [this](int row, int col) { return m_presenter.CanEdit(row, col); },
            [this](editgrid::Edit& edit, const fields::FocusPlace& focus) { m_presenter.ValidateEdit(edit, focus); },
            {});
    }

private:
    // The layout is built here and not in the constructor, so data put into the presenter after
    // construction is what appears.
    void AfterOpen() override {
        m_grid->SetEditable(m_presenter.Editable());
        editgrid::ApplyStyledLayout(*m_grid, m_presenter.BuildLayout());
    }

    Presenter& m_presenter;
    platform::FlexGrid* m_grid = nullptr;
};

}  // namespace

CPSheetBeamYieldData::CPSheetBeamYieldData(wxWindow* parent, const std::array<std::string, 2>& captions)
    : sheets::PropertySheet(parent, U(kCaption)) {
    AddPage(new YieldGridPage<BeamYieldKhPagePresenter>(*this, 0, m_kh, BeamYieldKhPagePresenter::kNote, false,
                                                        m_grids[0]),
            U("水平震度"));
    for (int line = 0; line < 2; ++line) {
        AddPage(new YieldGridPage<BeamYieldShoeForcePagePresenter>(*this, line + 1, ReactionPresenter(line),
                                                                   BeamYieldShoeForcePagePresenter::kNote, true,
                                                                   m_grids[static_cast<std::size_t>(line) + 1]),
                U(captions[static_cast<std::size_t>(line)]));
    }
    sheets::SetupPropertySheet(*this, kWidth, true, true, false);
    // Grid(i) dereferences its slot without a null check, so all three pages must exist by the
    // time it is called.
    beam_view::CommitGridsOnOk(*this, [this](int i) { return &Grid(i); });
}

}  // namespace pier
