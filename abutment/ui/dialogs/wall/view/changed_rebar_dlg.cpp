/*
 * Shows the bars before and after the section change side by side and passes each cell edit of the
 * right-hand grid to the presenter. An edit is first allowed or vetoed by CanEdit, then checked
 * and stored by the matching Edit method, and finally answered by a Refill that redraws both
 * sides. The dialog keeps no bar data of its own: Refill reads everything for the active face from
 * the presenter. The registration at the end connects the opener's block with presenter and
 * dialog.
 */
#include "abutment/ui/dialogs/wall/view/changed_rebar_dlg.h"

#include "abutment/ui/dialogs/wall/wall_moment_run.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace abutment::ui {

namespace {

using Rebar = WallChangedRebarPresenter;
// The radio handler treats every id other than kIdFace0 as face 1, so a further radio button on
// this dialog would need a change there.
constexpr int kIdFace0 = 1101, kIdFace1 = 1102;

}  // namespace

CChangedSectionRebar799Dlg::CChangedSectionRebar799Dlg(wxWindow* parent, WallChangedRebarPresenter& presenter)
    : wxDialog(parent, wxID_ANY, U(Rebar::kCaption)), m_presenter(presenter) {
    auto* faces = new wxBoxSizer(wxHORIZONTAL);
    auto* face0 = new wxRadioButton(this, kIdFace0, U("背面"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    auto* face1 = new wxRadioButton(this, kIdFace1, U("前面"));
    faces->Add(face0, 0, wxALL, 4);
    faces->Add(face1, 0, wxALL, 4);
    face0->SetValue(true);
    // Radio events travel up from the buttons to the dialog, so one handler serves both. Choosing
    // the face already shown makes SetActiveFace return false, and nothing is redrawn.
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent& e) {
        if (m_presenter.SetActiveFace(e.GetId() == kIdFace0 ? 0 : 1)) Refill();
    });

    auto* sides = new wxBoxSizer(wxHORIZONTAL);
    // Index 0 is the section below and 1 the changed one, here and in Refill; m_labels and m_as
    // follow the same index. Each side has a single grid that shows whichever face is active.
    for (int changed = 0; changed < 2; ++changed) {
        auto* side = new wxBoxSizer(wxVERTICAL);
        m_labels[changed] = new wxStaticText(this, changed ? Rebar::kIdAfterLabel0 : Rebar::kIdBelowLabel0,
                                             changed ? U("断面変化後") : U("断面変化前"));
        m_labels[changed]->SetBackgroundColour(wxColour(255, 255, 0));
        side->Add(m_labels[changed], 0, wxALL, 3);
        auto* grid = new platform::FlexGrid(this, changed ? Rebar::kIdAfterGrid0 : Rebar::kIdBelowGrid0);
        grid->SetMinSize(ConvertDialogToPixels(wxSize(190, 70)));
        side->Add(grid, 1, wxEXPAND | wxALL, 3);
        m_as[changed] = new wxStaticText(this, changed ? Rebar::kIdAfterAs : Rebar::kIdBelowAs, "");
        side->Add(m_as[changed], 0, wxALL, 3);
        sides->Add(side, 1, wxEXPAND | wxALL, 4);
        (changed ? m_after : m_below) = grid;
    }
    m_after->SetEditable(true);
    // The list is read once, so CopyIn must have run before the dialog is built. Each name is
    // paired with its table index, which comes back as edit.item and goes to EditBar.
    std::vector<std::pair<int, std::string>> bars;
    for (std::size_t i = 0; i < m_presenter.Bars().size(); ++i)
        bars.emplace_back(static_cast<int>(i), m_presenter.Bars()[i]);
    m_after->SetColComboList(Rebar::kColBar, platform::FlexGrid::MakeComboList(bars));
    // The presenter decides, so the header, the blank filler rows and the computed column cannot
    // be opened for editing.
    m_after->OnBeforeEdit([this](int row, int col, bool& cancel) {
        cancel = !m_presenter.CanEdit(m_presenter.ActiveFace(), row, col);
    });
    m_after->OnValidateEdit([this](platform::FlexCellEdit& edit) {
        const int face = m_presenter.ActiveFace();
        // The number matters for depth, count and pitch; the bar column ignores it and goes by the
        // chosen list item.
        const double value = std::atof(edit.text.c_str());
        bool accepted = false;
        switch (edit.col) {
        case Rebar::kColDepth: accepted = m_presenter.EditDepth(face, edit.row, value); break;
        case Rebar::kColBar: accepted = m_presenter.EditBar(face, edit.row, edit.item); break;
        case Rebar::kColCount: accepted = m_presenter.EditCount(face, edit.row, value); break;
        case Rebar::kColPitch: accepted = m_presenter.EditPitch(face, edit.row, value); break;
        default: break;
        }
        // A refused value goes back to the accepted one.
        if (!accepted) edit.text = m_presenter.RowTexts(face, edit.row, true)[static_cast<std::size_t>(edit.col)];
    });
    // One edit can change other cells as well, such as the count that follows a new pitch, and the
    // sums below, hence the full refill. CallAfter puts it off until the grid has finished its own
    // event, because Refill resets the rows and texts of that same grid.
    m_after->OnAfterEdit([this](int, int) { CallAfter([this] { Refill(); }); });

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, wxID_OK, U("次へ(&N)...")), 0, wxALL, 5);
    buttons->Add(new wxButton(this, wxID_CANCEL, U("ｷｬﾝｾﾙ")), 0, wxALL, 5);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // A cell still open for editing is committed first, so that OnNext judges the value the
        // user sees. If the commit fails, the dialog stays open.
        if (!m_after->CommitEdit()) return;
        // The event is not skipped, so wxDialog's own OK handling does not run and a refusal by
        // OnNext keeps the dialog open. Cancel has no handler here and closes in the standard way.
        if (m_presenter.OnNext()) EndModal(wxID_OK);
    }, wxID_OK);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(faces, 0, wxALL, 6);
    column->Add(sides, 1, wxEXPAND);
    column->Add(buttons, 0, wxEXPAND | wxALL, 4);
    SetSizerAndFit(column);
    Refill();
}

void CChangedSectionRebar799Dlg::Refill() {
    // Before CopyIn the active face is -1; it is shown as face 0, as AsText and RatioText also do.
    const int face = m_presenter.ActiveFace() < 0 ? 0 : m_presenter.ActiveFace();
    const std::vector<std::string> headers = m_presenter.Headers();
    for (int changed = 0; changed < 2; ++changed) {
        platform::FlexGrid& grid = changed ? *m_after : *m_below;
        const int rows = m_presenter.GridRows(face, changed != 0);
        grid.SetRows(rows);
        // The columns follow Headers, and the loops below index RowTexts by the same number. Both
        // return five entries and must stay equal in length.
        grid.SetCols(static_cast<int>(headers.size()));
        grid.SetFixedRows(1);
        grid.SetFixedCols(1);
        for (int c = 0; c < grid.Cols(); ++c) grid.SetTextMatrix(0, c, headers[static_cast<std::size_t>(c)]);
        // Row 0 holds the headers, so grid row r is layer r - 1, the numbering that RowTexts and
        // the Edit methods expect.
        for (int r = 1; r < rows; ++r) {
            const std::vector<std::string> texts = m_presenter.RowTexts(face, r, changed != 0);
            for (int c = 0; c < grid.Cols(); ++c) grid.SetTextMatrix(r, c, texts[static_cast<std::size_t>(c)]);
        }
        m_labels[changed]->SetLabel(U(m_presenter.FaceLabel(face)));
        m_as[changed]->SetLabel(U("As = " + m_presenter.AsText(changed != 0) + "   p = " +
                                  m_presenter.RatioText(changed != 0)));
    }
    // The label and sum texts may have changed width, so the controls are arranged again.
    Layout();
}

namespace {

ZW_REGISTER_DIALOG(kWallChangedRebarDialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    WallChangedRebarBlock* bars = block.As<WallChangedRebarBlock>();
    // A block of another type or one lacking either record ends as Cancel before anything is
    // shown, since CopyIn takes both records by reference.
    if (bars == nullptr || bars->after == nullptr || bars->below == nullptr) return forms::kIdCancel;
    // The presenter is declared before the dialog and therefore destroyed after it, as the
    // dialog's reference to it requires.
    WallChangedRebarPresenter presenter;
    presenter.CopyIn(bars->faceNames, bars->grade, *bars->after, *bars->below, bars->unitSystem);
    CChangedSectionRebar799Dlg dialog(parent, presenter);
    return dialog.ShowModal() == wxID_OK ? forms::kIdOk : forms::kIdCancel;
});

}  // namespace

}  // namespace abutment::ui
