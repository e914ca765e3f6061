/*
 * Builds the windows for the parapet options, the bending and shear checks and the device moment
 * check, and registers a handler for each dialog class name. A handler first tests the pointers in
 * its block and answers cancel when one is missing, then runs the dialog modally and turns its
 * result into kIdOk or kIdCancel. The windows hold no values of their own: events go to a
 * presenter or logic object, after which the controls are filled again from it. The option sheet
 * works on a copy that is written back on OK, while the check dialogs are given references to the
 * caller's data.
 */
#include "abutment/ui/dialogs/parapet/view/parapet_dialogs.h"

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/text/unit_label.h"
#include "abutment/ui/forms/parapet/parapet_forms.h"
#include "common/graphics/surface/drawing_surface.h"
#include "common/model/globals.h"
#include "common/rc/section/rc_base.h"
#include "common/ui/dialogs/shear/view/shear_stirrup_dlg.h"
#include "common/ui/dialogs/shear/view/stirrup_select_dlg.h"
#include "common/ui/figure_frame/view/figure_frame_panel.h"
#include "common/ui/results/view/result_grid_view.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "common/ui/sheets/view/verdict_label.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace abutment::ui {

// ---- option sheet ----

CPPageParapetOption::CPPageParapetOption(CPSheetParapetOption& sheet, int index)
    : sheets::PropertyPage(sheet, index), m_owner(sheet), m_page(index) {
    // Controls are stacked in slot order, so the order of the presenter's table is also the order
    // on the page. Slots 13 and 14 therefore come last on the first page, below slot 6.
    auto* column = new wxBoxSizer(wxVERTICAL);
    for (int slot = 0; slot < ParapetOptionSheetPresenter::kValueCount; ++slot) {
        const auto& c = ParapetOptionSheetPresenter::ControlOf(slot);
        if (c.page != index) continue;
        if (c.id1 == 0) {
            auto* box = new wxCheckBox(this, c.id0, U(c.text0));
            // The id is captured by value because c is gone once the loop moves on, while the
            // handler lives as long as the check box.
            box->Bind(wxEVT_CHECKBOX, [this, id = c.id0](wxCommandEvent&) { m_owner.Clicked(m_page, id); });
            m_controls[c.id0] = box;
            column->Add(box, 0, wxALL, 6);
            continue;
        }
        // A group id of 0 means the box needs no enabling of its own, so it gets wxID_ANY and
        // stays out of m_controls.
        auto* group = new wxStaticBoxSizer(new wxStaticBox(this, c.group != 0 ? c.group : wxID_ANY, U(c.groupText)),
                                           wxHORIZONTAL);
        if (c.group != 0) m_controls[c.group] = group->GetStaticBox();
        // wxRB_GROUP starts a new group at the first radio. Without it, pairs sharing a parent
        // could clear one another.
        auto* first = new wxRadioButton(group->GetStaticBox(), c.id0, U(c.text0), wxDefaultPosition, wxDefaultSize,
                                        wxRB_GROUP);
        auto* second = new wxRadioButton(group->GetStaticBox(), c.id1, U(c.text1));
        for (auto* radio : {first, second}) {
            // Both radios report only their id; the presenter works out from the table whether
            // that id stands for 0 or 1.
            radio->Bind(wxEVT_RADIOBUTTON,
                        [this, id = radio->GetId()](wxCommandEvent&) { m_owner.Clicked(m_page, id); });
            m_controls[radio->GetId()] = radio;
            group->Add(radio, 0, wxALL, 4);
        }
        column->Add(group, 0, wxEXPAND | wxALL, 6);
    }
    SetSizer(column);
}

void CPPageParapetOption::ShowStates() {
    const ParapetOptionSheetPresenter& p = m_owner.Presenter();
    for (auto& [id, window] : m_controls) {
        // SetValue sends no click event in wxWidgets, so refreshing from inside Clicked does not
        // call Clicked again.
        if (auto* box = dynamic_cast<wxCheckBox*>(window)) box->SetValue(p.IsChecked(m_page, id));
        if (auto* radio = dynamic_cast<wxRadioButton*>(window)) {
            // Only the chosen radio is set, since selecting it clears its partner. When neither
            // matches the value, the pair is left as it was.
            if (p.IsChecked(m_page, id)) radio->SetValue(true);
        }
        // Group boxes are in the map too, so a closed group greys its frame and title together
        // with its radios.
        window->Enable(p.IsEnabled(m_page, id));
    }
}

CPSheetParapetOption::CPSheetParapetOption(wxWindow* parent)
    : sheets::PropertySheet(parent, U(ParapetOptionSheetPresenter::kCaption)) {
    for (int page = 0; page < ParapetOptionSheetPresenter::kPageCount; ++page) {
        // The index passed here is the page number in the presenter's table, so pages must be
        // created in the order 0, 1, 2.
        m_pages.push_back(new CPPageParapetOption(*this, page));
        AddPage(m_pages.back(), U(ParapetOptionSheetPresenter::TabCaption(page)));
    }
    sheets::SetupPropertySheet(*this, ParapetOptionSheetPresenter::kWidth, true, true, false);
}

void CPSheetParapetOption::Clicked(int page, int id) {
    m_presenter.Click(page, id);
    // Every page is refreshed, not just the clicked control, because one value can open or close
    // others: slot 7 governs the pair of slot 8, and slot 9 governs slots 10 to 12. This also puts
    // a control back to the stored value if the presenter ignored the click.
    for (CPPageParapetOption* p : m_pages) p->ShowStates();
}

int CPSheetParapetOption::ShowModal() {
    // The block is copied into the presenter after the constructor has run, so the controls can
    // take their first states only here.
    for (CPPageParapetOption* p : m_pages) p->ShowStates();
    return sheets::PropertySheet::ShowModal();
}

// ---- the check dialogs ----

namespace {

// The frame's inside in 0.1 mm from its size in pixels (as the frame panel hands it).
void DrawCheckFigure(graphics::DrawingSurface& surface, int width, int height, const ParapetFigureInput& in,
                     bool shear) {
    const ParapetFigureLayout layout = shear ? LayOutShearFigure(width, height, in) : LayOutBendingFigure(width, height, in);
    DrawParapetFigure(surface, layout, in, shear);
}

}  // namespace

// The logic object receives m_opener by reference, so the opener has to be constructed first; the
// member order in the class ensures that. The shear flag chooses between the two kinds of check in
// the logic and in the figure.
CParapetCheckDlg::CParapetCheckDlg(wxWindow* parent, CTamsoloDoc& document, CParapetInfo& parapet, bool shear)
    : wxDialog(parent, wxID_ANY, wxEmptyString), m_opener(this),
      m_logic(std::make_unique<ParapetCheckDialogLogic>(document, parapet, m_opener, shear)) {
    SetTitle(U(m_logic->Caption()));
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    m_figure = new figureframe::FigureFramePanel(
        this, ParapetCheckDialogLogic::kIdFigure, FromDIP(wxSize(220, 200)),
        [this, shear](graphics::DrawingSurface& surface, int width, int height) {
            // The figure input is asked for at every paint, so a Refresh is enough to show the
            // state after a run.
            DrawCheckFigure(surface, width, height, m_logic->Figure(), shear);
        });
    top->Add(m_figure, 0, wxALL, 8);
    auto* faces = new wxBoxSizer(wxVERTICAL);
    static const char* const kGroups[] = {"前面側鉄筋", "背面側鉄筋"};
    const char* runText = "計算実行...";
    for (int face = 0; face < 2; ++face) {
        auto* group = new wxStaticBoxSizer(wxHORIZONTAL, this, U(kGroups[face]));
        // Each face uses three consecutive ids: base for the run button, base + 1 for the verdict
        // and base + 2 for the bar display button.
        const int base = face == 0 ? ParapetCheckDialogLogic::kIdFrontRun : ParapetCheckDialogLogic::kIdBackRun;
        m_run[face] = new wxButton(group->GetStaticBox(), base, U(runText));
        m_text[face] = new VerdictLabel(group->GetStaticBox(), base + 1, "-");
        m_text[face]->SetMinSize(FromDIP(wxSize(60, 22)));
        m_bars[face] = new wxButton(group->GetStaticBox(), base + 2, U("配筋表示..."));
        group->Add(m_run[face], 0, wxALL, 4);
        group->Add(m_text[face], 0, wxALL | wxALIGN_CENTRE_VERTICAL, 4);
        group->Add(m_bars[face], 0, wxALL, 4);
        faces->Add(group, 0, wxEXPAND | wxALL, 6);
        m_run[face]->Bind(wxEVT_BUTTON, [this, face](wxCommandEvent&) {
            // A run can change what both faces show, so ShowLines reads both again and not only
            // the face that was run.
            m_logic->Run(face);
            ShowLines();
        });
        m_bars[face]->Bind(wxEVT_BUTTON, [this, face](wxCommandEvent&) { m_logic->ShowBars(face); });
    }
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_OK, U("OK")), 0, wxALL, 4);
    buttons->Add(new wxButton(this, wxID_CANCEL, U("ｷｬﾝｾﾙ")), 0, wxALL, 4);
    faces->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 4);
    top->Add(faces, 1, wxEXPAND);
    SetSizerAndFit(top);
    // This replaces the default cancel handling of wxDialog, which would end the dialog without
    // asking the logic. The OK button has no such handler and closes through the wxDialog default.
    Bind(wxEVT_BUTTON, &CParapetCheckDlg::OnCancel, this, wxID_CANCEL);
    // With wxID_NONE the Esc key is not turned into a press of the cancel button.
    SetEscapeId(wxID_NONE);
    // The close box takes the same path as the cancel button. The event is not skipped, so the
    // default close handling does not run and the dialog stays open when QueryCancel answers
    // false.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) {
        wxCommandEvent cancel;
        OnCancel(cancel);
    });
    // Needs all the labels and buttons of both faces, so it must stay after the loop that creates
    // them.
    ShowLines();
    CentreOnParent();
}

void CParapetCheckDlg::ShowLines() {
    for (int face = 0; face < 2; ++face) {
        // The logic decides which buttons may be used. Reading its line again after every run
        // keeps the enabled states in step with the verdict text.
        const ParapetCheckDialogLogic::FaceLine line = m_logic->Line(face);
        m_text[face]->SetLabel(U(line.text));
        m_run[face]->Enable(line.runEnabled);
        m_bars[face]->Enable(line.barsEnabled);
    }
    m_figure->Refresh();
}

void CParapetCheckDlg::OnCancel(wxCommandEvent&) {
    if (m_logic->QueryCancel()) EndModal(wxID_CANCEL);
}

// ---- 601 and 794 ----

CFallingBridgeMuDlg::CFallingBridgeMuDlg(wxWindow* parent, FallingBridgeMuBlock& block)
    : wxDialog(parent, wxID_ANY, wxEmptyString),
      m_presenter(block.result, *block.member, block.bars, block.unitSystem, block.edition) {
    SetTitle(U(m_presenter.Caption()));
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* upper = new wxBoxSizer(wxHORIZONTAL);
    m_figure = new figureframe::FigureFramePanel(
        this, FallingBridgeMuPresenter::kIdFigure, FromDIP(wxSize(160, 160)),
        [this](graphics::DrawingSurface& surface, int width, int height) {
            const double B = m_presenter.Width(), H = m_presenter.Height();
            // Written as a negated comparison so that NaN is turned away along with zero and
            // negative sizes, before the divisions below.
            if (!(B > 0.0) || !(H > 0.0)) return;
            // The smaller scale keeps the section's proportions and fits it into 90 % of the
            // panel. For B = 576 and H = 288 in 160 by 160 pixels, k = min(0.5, 0.25) = 0.25,
            // giving a rectangle of 144 by 72 pixels at x0 = 8, y0 = 44.
            const double k = std::min(0.9 * height / H, 0.9 * width / B);
            if (!(k > 0.0)) return;
            const int x0 = static_cast<int>((width - B * k) / 2.0), y0 = static_cast<int>((height - H * k) / 2.0);
            const graphics::Point corners[] = {{x0, y0}, {x0 + static_cast<int>(B * k), y0},
                                               {x0 + static_cast<int>(B * k), y0 + static_cast<int>(H * k)},
                                               {x0, y0 + static_cast<int>(H * k)}};
            surface.SetBrush(graphics::Brush{{192, 192, 192}, graphics::FillStyle::Solid});
            surface.DrawPolygon(corners);
            surface.SetPen(graphics::Pen{{255, 0, 0}, 0, graphics::LineStyle::Solid});
            for (int i = 0; i < m_presenter.LayerCount(); ++i) {
                // The distance is read back from the cell's text. Text that is not a number gives
                // 0 from atof, which puts the line on the bottom edge.
                const double cover = std::atof(m_presenter.Cell(i, FallingBridgeMuPresenter::kColDo).c_str());
                // Pixel y grows downwards, so the distance is measured up from the bottom edge.
                // With H = 288, k = 0.25 and y0 = 44, a distance of 40 gives y = 44 + 62 = 106,
                // which is 10 pixels above the bottom at 116.
                const int y = y0 + static_cast<int>((H - cover) * k);
                const int half = static_cast<int>(0.45 * B * k);
                surface.DrawLine({width / 2 - half, y}, {width / 2 + half, y});
            }
        });
    upper->Add(m_figure, 0, wxALL, 6);
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(new wxStaticText(this, FallingBridgeMuPresenter::kIdTitle, U(FallingBridgeMuPresenter::kSectionTitle)),
               0, wxALL, 4);
    m_grid = new platform::FlexGrid(this, FallingBridgeMuPresenter::kIdGrid);
    right->Add(m_grid, 1, wxEXPAND | wxALL, 4);
    upper->Add(right, 1, wxEXPAND);
    top->Add(upper, 1, wxEXPAND);

    auto* values = new wxFlexGridSizer(2, 4, 4);
    // The value labels start empty and get their text from ShowTotals, which runs before
    // SetSizerAndFit so that the window is sized for the real texts.
    m_as = new wxStaticText(this, FallingBridgeMuPresenter::kIdAs, "");
    m_ratio = new wxStaticText(this, FallingBridgeMuPresenter::kIdRatio, "");
    m_asn = new wxStaticText(this, FallingBridgeMuPresenter::kIdAsn, "");
    values->Add(new wxStaticText(this, wxID_ANY, U("As")));
    values->Add(m_as);
    values->Add(new wxStaticText(this, wxID_ANY, U("p (%)")));
    values->Add(m_ratio);
    values->Add(new wxStaticText(this, wxID_ANY, U("Asn")));
    values->Add(m_asn);
    top->Add(values, 0, wxALL, 6);
    m_member = new wxTextCtrl(this, FallingBridgeMuPresenter::kIdMember, "", wxDefaultPosition, FromDIP(wxSize(260, 60)),
                              wxTE_MULTILINE | wxTE_READONLY);
    top->Add(m_member, 0, wxEXPAND | wxALL, 6);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_pitch = new wxButton(this, FallingBridgeMuPresenter::kIdPitch, "");
    auto* check = new wxButton(this, FallingBridgeMuPresenter::kIdCheck, U("現在の配筋でﾁｪｯｸ(&C)"));
    m_ok = new wxButton(this, wxID_OK, U("OK"));
    buttons->Add(m_pitch, 0, wxALL, 4);
    buttons->Add(check, 0, wxALL, 4);
    buttons->AddStretchSpacer();
    buttons->Add(m_ok, 0, wxALL, 4);
    buttons->Add(new wxButton(this, wxID_CANCEL, U("ｷｬﾝｾﾙ")), 0, wxALL, 4);
    top->Add(buttons, 0, wxEXPAND | wxALL, 4);

    const std::vector<std::string> headers = m_presenter.Headers();
    m_grid->SetCols(static_cast<int>(headers.size()));
    // Row 0 holds the headings, so layer i is in grid row i + 1, and the edit callbacks subtract 1
    // to get back to the layer.
    m_grid->SetRows(m_presenter.LayerCount() + 1);
    m_grid->SetFixedRows(1);
    m_grid->SetFixedCols(1);
    // Indexed by heading, so Headers() may return at most seven entries unless this table grows
    // with it.
    static const int kWidths[] = {500, 800, 700, 800, 900, 900, 1000};
    for (std::size_t c = 0; c < headers.size(); ++c) {
        m_grid->SetColWidthTwips(static_cast<int>(c), kWidths[c]);
        m_grid->SetTextMatrix(0, static_cast<int>(c), headers[c]);
    }
    // The template's widths are too narrow for "標準ﾋﾟｯﾁ" and "As(mm2)" in the toolkit's font.
    results::WidenColumnsToHeadings(*m_grid);
    m_grid->SetColComboList(FallingBridgeMuPresenter::kColBar, m_presenter.BarListText());
    m_grid->SetEditable(true);
    // The presenter decides which cells can be edited; setting cancel keeps the editor from
    // opening on the others.
    m_grid->OnBeforeEdit([this](int row, int col, bool& cancel) { cancel = !m_presenter.IsEditable(row - 1, col); });
    m_grid->OnValidateEdit([this](platform::FlexCellEdit& edit) {
        // When the presenter refuses the text, the cell's present text is put in its place, so the
        // grid does not keep a value that the presenter does not hold.
        if (!m_presenter.EditCell(edit.row - 1, edit.col, edit.text)) edit.text = m_presenter.Cell(edit.row - 1, edit.col);
    });
    // One edit can change derived cells, the totals and the drawn layers, so all three are
    // renewed.
    m_grid->OnAfterEdit([this](int, int) {
        FillGrid();
        ShowTotals();
        m_figure->Refresh();
    });
    check->Bind(wxEVT_BUTTON, &CFallingBridgeMuDlg::OnCheck, this);
    m_pitch->Bind(wxEVT_BUTTON, &CFallingBridgeMuDlg::OnPitch, this);
    FillGrid();
    ShowTotals();
    SetSizerAndFit(top);
    CentreOnParent();
}

void CFallingBridgeMuDlg::FillGrid() {
    for (int i = 0; i < m_presenter.LayerCount(); ++i) {
        for (int c = 0; c <= FallingBridgeMuPresenter::kColAs; ++c) {
            m_grid->SetTextMatrix(i + 1, c, m_presenter.Cell(i, c));
            // As is derived in every case. Of count and pitch, one is derived from the other:
            // count while the pitch has priority, pitch otherwise. The colour has to follow the
            // same rule as the presenter's choice.
            const bool derived = c == FallingBridgeMuPresenter::kColAs ||
                                 (c == FallingBridgeMuPresenter::kColCount && m_presenter.PitchPriority()) ||
                                 (c == FallingBridgeMuPresenter::kColPitch && !m_presenter.PitchPriority());
            // Column 0 is the fixed heading column and keeps the grid's own colour.
            if (c > 0) m_grid->SetCellBackColorBgr(i + 1, c, derived ? platform::kFlexColourDerived : 0xFFFFFF);
        }
    }
}

void CFallingBridgeMuDlg::ShowTotals() {
    m_as->SetLabel(U(m_presenter.AsText()));
    m_ratio->SetLabel(U(m_presenter.RatioText()));
    m_asn->SetLabel(U(m_presenter.AsnText()));
    m_member->SetValue(U(m_presenter.MemberText()));
    m_pitch->SetLabel(U(m_presenter.PitchButtonText()));
    // Whether OK is allowed depends on the presenter's state, so this method must run after
    // anything that changes it: an edit, a check or a pitch toggle.
    m_ok->Enable(m_presenter.OkEnabled());
    // The new texts can be wider or narrower than the old ones, so the sizers have to place the
    // labels again.
    Layout();
}

void CFallingBridgeMuDlg::OnCheck(wxCommandEvent&) {
    // A cell may still be open when the button is pressed. Its text must reach the presenter
    // first, or the check would use the old value; if the commit fails, no check is made.
    if (!m_grid->CommitEdit()) return;
    // The result record is the presenter's: the block the opener handed in.
    if (m_presenter.Check()) {
        CFallingBridgeMuResultDlg result(this, m_presenter.Result(), m_presenter.UnitSystem());
        result.ShowModal();
    }
    // Runs whether or not the check succeeded, since either outcome can change the totals or the
    // state of OK.
    ShowTotals();
}

void CFallingBridgeMuDlg::OnPitch(wxCommandEvent&) {
    m_presenter.TogglePitchPriority();
    // The toggle swaps which of the count and pitch columns is derived, so texts and cell colours
    // both change, and ShowTotals then renews the button's own caption.
    FillGrid();
    ShowTotals();
    m_figure->Refresh();
}

CFallingBridgeMuResultDlg::CFallingBridgeMuResultDlg(wxWindow* parent, const CFallingBridgeResult& result,
                                                     std::int32_t unitSystem)
    : wxDialog(parent, wxID_ANY, wxEmptyString) {
    // Texts, sign and colour come from one verdict object, so they cannot disagree. Its red flag
    // marks both the Mo value and the verdict line, while the Mu value keeps its normal look.
    const DeviceMuVerdict v = MakeDeviceMuVerdict(result, unitSystem);
    SetTitle(U(v.caption));
    const std::string unit = CUnitLabel(unitSystem, 1).GetPlainText(37);
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* line = new wxBoxSizer(wxHORIZONTAL);
    auto* mo = new VerdictLabel(this, 1464, U(v.mo));
    mo->SetOnRed(v.red);
    line->Add(new wxStaticText(this, wxID_ANY, U("Ｍo =")), 0, wxALL, 4);
    line->Add(mo, 0, wxALL, 4);
    line->Add(new wxStaticText(this, 1465, U(unit)), 0, wxALL, 4);
    line->Add(new wxStaticText(this, 1466, U(v.sign)), 0, wxALL, 4);
    line->Add(new wxStaticText(this, wxID_ANY, U("Ｍu =")), 0, wxALL, 4);
    line->Add(new VerdictLabel(this, 1467, U(v.mu)), 0, wxALL, 4);
    line->Add(new wxStaticText(this, 1468, U(unit)), 0, wxALL, 4);
    top->Add(line, 0, wxALL, 6);
    auto* verdict = new VerdictLabel(this, 1668, U(v.verdict));
    verdict->SetOnRed(v.red);
    top->Add(verdict, 0, wxEXPAND | wxALL, 6);
    top->Add(new wxButton(this, wxID_OK, U("OK")), 0, wxALIGN_CENTRE | wxALL, 6);
    SetSizerAndFit(top);
    CentreOnParent();
}

namespace {

ZW_REGISTER_DIALOG(kParapetOptionSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    auto* options = block.As<ParapetOptionSheetBlock>();
    if (options == nullptr) return forms::kIdCancel;
    CPSheetParapetOption sheet(parent);
    // Must stand between construction and ShowModal, because ShowModal fills the controls from the
    // presenter. The edition comes from a global, not from the block.
    sheet.Presenter().CopyIn(*options, g_CodeEdition);
    // Any result other than OK leaves the caller's block as it was.
    if (sheet.ShowModal() != wxID_OK) return forms::kIdCancel;
    *options = sheet.Presenter().Result();
    return forms::kIdOk;
});

ZW_REGISTER_DIALOG(kParapetMomentDialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    auto* moment = block.As<ParapetMomentBlock>();
    if (moment == nullptr || moment->document == nullptr) return forms::kIdCancel;
    // The bending dialog works on the parapet held by the document's model, whereas the shear
    // dialog below takes the one named in its block.
    CParapetCheckDlg dialog(parent, *moment->document, moment->document->GetModel().GetParapetInfo(), false);
    return dialog.ShowModal() == wxID_OK ? forms::kIdOk : forms::kIdCancel;
});

ZW_REGISTER_DIALOG(kParapetShearDialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    auto* shear = block.As<ParapetShearBlock>();
    if (shear == nullptr || shear->document == nullptr || shear->parapet == nullptr) return forms::kIdCancel;
    CParapetCheckDlg dialog(parent, *shear->document, *shear->parapet, true);
    return dialog.ShowModal() == wxID_OK ? forms::kIdOk : forms::kIdCancel;
});

ZW_REGISTER_DIALOG(kFallingBridgeMuDialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    auto* mu = block.As<FallingBridgeMuBlock>();
    // The dialog's constructor dereferences member, so the test has to come before it. A bar
    // arrangement without a section is refused as well.
    if (mu == nullptr || mu->member == nullptr || mu->bars.GetSection() == nullptr) return forms::kIdCancel;
    CFallingBridgeMuDlg dialog(parent, *mu);
    return dialog.ShowModal() == wxID_OK ? forms::kIdOk : forms::kIdCancel;
});

// The runs' main-bar step: the arrangement design through the program's selection dialogs (383/385).
ZW_REGISTER_DIALOG(kParapetRebarSelection.className, [](wxWindow*, int, forms::DialogBlock block) {
    auto* select = block.As<ParapetRebarSelectBlock>();
    return select != nullptr ? RunParapetBarDesign(*select) : forms::kIdCancel;
});

// The shear run's stirrup step: 409, and behind its arrange button the selection 410 and decision 412.
ZW_REGISTER_DIALOG(kParapetStirrupRequirement.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    auto* stirrups = block.As<ParapetStirrupBlock>();
    if (stirrups == nullptr) return forms::kIdCancel;
    // Both dialogs are created up front because the run needs their presenters, but neither is
    // shown until its callback is called. The selection is a child of the requirement window, so
    // it has to be declared second and is destroyed first.
    CShearStirrupDlg requirement(parent, kAbutmentShearStirrup);
    CStirrupSelectDlg selection(&requirement, kAbutmentStirrupSelect, kAbutmentStirrupDecide);
    return RunParapetStirrupRequirement(
        *stirrups, requirement.Presenter(), selection.Presenter(), g_UnitSystem,
        [&requirement] { return requirement.ShowModal() == wxID_OK; },
        [&selection] { return selection.ShowModal() == wxID_OK; });
});

}  // namespace

}  // namespace abutment::ui
