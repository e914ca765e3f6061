/*
 * Builds the windows of the slab check and connects them to their presenters, which supply the
 * texts, verdicts and plan inputs. The check dialog and the result page share one block of section
 * lines with the plan beside it; each binds its own handlers to the button ids that block assigns.
 * In the check dialog a section button runs the check and shows the run's result, while on the
 * page it opens a table of the stored record. Presenters are filled before the controls that read
 * them, and the global unit system is passed to the windows that show values.
 */
#include "pier/ui/results/slab/view/slab_check_dialogs.h"

#include "common/graphics/figure/figure_context.h"
#include "common/model/globals.h"
#include "common/model/text/unit_label.h"
#include "common/ui/dialogs/grid/view/styled_grid.h"
#include "common/ui/figure_frame/view/figure_frame_panel.h"
#include "common/ui/fields/view/field_controls.h"
#include "common/ui/markup_static.h"
#include "common/ui/option_sheets/stability/view/stability_grid.h"
#include "common/ui/sheets/view/verdict_label.h"
#include "pier/calc/footing/footing_options_of.h"
#include "pier/model/footing/footing_slab_root.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/dialogs/footing/view/diagonal_bar_dlg.h"
#include "pier/ui/dialogs/footing/view/slab_stirrup_dlg.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <memory>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace pier {

namespace {

constexpr int kFigureWidth = 170;  // dialog units
constexpr int kFigureHeight = 120;

// The bars of a slab face as the stirrup display lists them.
std::array<SlabFaceBars, 3> FaceBarsOf(const CFootingSlabRoot& slab) {
    // The faces keep the record's order, so entry i of the result always describes m_faces[i].
    std::array<SlabFaceBars, 3> faces{};
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const CFootingSlabFace& face = slab.m_faces[i];
        SlabFaceBars& bars = faces[i];
        // A face counts as having bars only when its bar area is above zero; the other values are
        // copied either way.
        bars.hasBars = face.m_dBarArea > 0.0;
        bars.angle = face.m_dTheta;
        bars.areaPerM2 = face.m_dBarAreaPerUnit;
        bars.af = face.m_dCount;
    }
    return faces;
}

}  // namespace

void ShowSlabStirrups(wxWindow* parent, const CFootingSlabRoot& slab, int section, bool barsApart, const std::string& grade) {
    // Both dialogs are handled through the CStirrupArrangeDlg pointer, so one Show call serves the
    // two layouts. The face bars are passed in both cases.
    std::unique_ptr<CStirrupArrangeDlg> dialog =
        barsApart ? std::make_unique<CStirrupArrangeDlg>(parent) : std::make_unique<CStirrupArrange339Dlg>(parent);
    dialog->Presenter().Show(FromSlabRoot(slab, grade), FaceBarsOf(slab), section, g_UnitSystem);
    dialog->ShowModal();
}

// ---- 334 ----

CCheckResultDlg::CCheckResultDlg(wxWindow* parent, SlabCaseResultPresenter& presenter, std::string grade)
    : wxDialog(parent, wxID_ANY, U(SlabCaseResultPresenter::kCaption)), m_presenter(presenter), m_grade(std::move(grade)) {
    using P = SlabCaseResultPresenter;
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* cases = new wxBoxSizer(wxHORIZONTAL);
    // These case labels and the note below them are alternatives: ShowValues makes one or the
    // other visible, depending on whether a governing case exists.
    for (int id : {P::kIdDirection, P::kIdInertia, P::kIdBuoyancy}) cases->Add(new wxStaticText(this, id, wxString()), 0, wxRIGHT, 12);
    column->Add(cases, 0, wxALL, 7);
    column->Add(new wxStaticText(this, P::kIdNote, U(P::kNoShear)), 0, wxLEFT | wxRIGHT, 7);
    // Each row takes five cells: name, symbol, value, unit and comparison sign. The cells are
    // filled purely in order of adding, so a control left out would shift all that follow.
    auto* grid = new wxFlexGridSizer(5, wxSize(6, 4));
    auto value = [this](int id) {
        // ShowValues finds these labels by id and casts them to VerdictLabel, so the four value
        // ids must keep this type.
        auto* label = new VerdictLabel(this, id, wxString(), wxALIGN_RIGHT);
        label->SetMinSize(platform::DialogSizeToPixels(*this, 60, 10));
        return label;
    };
    auto unit = [this](int id) { return new CMarkupStatic(this, id); };
    grid->Add(new wxStaticText(this, wxID_ANY, U("設計せん断力")));
    grid->Add(new wxStaticText(this, wxID_ANY, U("Sd =")));
    grid->Add(value(P::kIdSd));
    grid->Add(unit(P::kIdSdUnit));
    grid->Add(new wxStaticText(this, P::kIdSdSign, wxString()));
    grid->Add(new wxStaticText(this, wxID_ANY, U("せん断耐力")));
    grid->Add(new wxStaticText(this, wxID_ANY, U("Ｐs =")));
    grid->Add(value(P::kIdPs));
    grid->Add(unit(P::kIdPsUnit));
    // The capacity row has no sign of its own; the spacer fills its fifth cell so that the next
    // row starts in the first column.
    grid->AddSpacer(0);
    grid->Add(new wxStaticText(this, wxID_ANY, U("使用鉄筋量")));
    grid->Add(new wxStaticText(this, wxID_ANY, U("Ａw =")));
    grid->Add(value(P::kIdAw));
    grid->Add(unit(P::kIdAwUnit));
    grid->Add(new wxStaticText(this, P::kIdAwSign, wxString()));
    grid->Add(new wxStaticText(this, wxID_ANY, U("必要鉄筋量")));
    grid->Add(new wxStaticText(this, wxID_ANY, U("Ａwn =")));
    grid->Add(value(P::kIdAwn));
    grid->Add(unit(P::kIdAwnUnit));
    grid->AddSpacer(0);
    column->Add(grid, 0, wxALL, 7);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* bars = new wxButton(this, P::kIdBars, U("配筋設定(&A)..."));
    buttons->Add(bars, 0, wxRIGHT, 6);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, wxID_OK, U("OK")));
    column->Add(buttons, 0, wxEXPAND | wxALL, 7);
    // Hidden before the layout is computed, so the button takes no room when the presenter does
    // not offer it.
    bars->Show(m_presenter.ShowsBarButton());
    SetSizer(column);
    // The texts go in before Fit, so the dialog is sized for real values and not for empty labels.
    ShowValues();
    Fit();
    CentreOnParent();
    // There is no cancel button, so Escape is directed to OK.
    SetEscapeId(wxID_OK);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        CDiagonalBarDlg dialog(this);
        // The bar dialog is filled from the presenter's bars and the grade given to the
        // constructor. Its data reaches the presenter only through ApplyBars after OK; leaving it
        // any other way keeps the result and the display as they were.
        dialog.Presenter().CopyIn(m_presenter.Bars(m_grade), g_UnitSystem);
        if (dialog.ShowModal() != wxID_OK) return;
        m_presenter.ApplyBars(dialog.Presenter().Data());
        // Applying bars can change values, signs and verdict together, so the whole display is
        // read again from the presenter.
        ShowValues();
    }, P::kIdBars);
}

void CCheckResultDlg::ShowValues() {
    using P = SlabCaseResultPresenter;
    // Without a governing case the three case labels are hidden and the note appears; the value
    // rows are filled in either case.
    const bool governing = m_presenter.HasGoverningCase();
    FindWindow(P::kIdDirection)->SetLabel(U(m_presenter.DirectionText()));
    FindWindow(P::kIdInertia)->SetLabel(U(m_presenter.InertiaText()));
    FindWindow(P::kIdBuoyancy)->SetLabel(U(m_presenter.BuoyancyText()));
    for (int id : {P::kIdDirection, P::kIdInertia, P::kIdBuoyancy}) FindWindow(id)->Show(governing);
    FindWindow(P::kIdNote)->Show(!governing);
    auto setValue = [this](int id, const std::string& text, bool red) {
        auto* label = static_cast<VerdictLabel*>(FindWindow(id));
        label->SetLabel(U(text));
        label->SetOnRed(red);
    };
    // One verdict colours both the acting shear force and the bar amount used; the capacity and
    // the required amount next to them stay uncoloured.
    const bool ng = m_presenter.IsNg();
    setValue(P::kIdSd, m_presenter.SdText(), ng);
    setValue(P::kIdPs, m_presenter.PsText(), false);
    setValue(P::kIdAw, m_presenter.AwText(), ng);
    setValue(P::kIdAwn, m_presenter.AwnText(), false);
    FindWindow(P::kIdSdSign)->SetLabel(U(m_presenter.SdSign()));
    FindWindow(P::kIdAwSign)->SetLabel(U(m_presenter.AwSign()));
    for (int id : {P::kIdSdUnit, P::kIdPsUnit}) FindWindow(id)->SetLabel(U(m_presenter.ForceUnit()));
    for (int id : {P::kIdAwUnit, P::kIdAwnUnit}) FindWindow(id)->SetLabel(U(m_presenter.AreaUnitMarkup()));
    // Labels have changed length and visibility, so the sizer has to place them again. The
    // dialog's own size is left alone here; only the constructor calls Fit.
    Layout();
}

// ---- 701 ----

CSlabCheckTableDlg::CSlabCheckTableDlg(wxWindow* parent, const SlabCheckTablePresenter& presenter)
    : wxDialog(parent, wxID_ANY, U(SlabCheckTablePresenter::kCaption)) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_grid = stability_view::NewGrid(this, SlabCheckTablePresenter::kGridId);
    column->Add(m_grid, 1, wxEXPAND | wxALL, 7);
    // With the wxID_CANCEL id, wxWidgets closes the dialog from this button and from Escape
    // without a handler here.
    column->Add(new wxButton(this, wxID_CANCEL, U(SlabCheckTablePresenter::kCloseCaption)), 0, wxALIGN_RIGHT | wxALL, 7);
    SetSizer(column);
    // The grid gets its contents before Fit, so the dialog can be sized with the filled table.
    stability_view::ShowGrid(*m_grid, presenter.BuildLayout());
    Fit();
    CentreOnParent();
}

// ---- the section lines ----

void SlabSectionLines::Create(wxWindow& window, wxSizer& sizer, const char* sectionSuffix,
                              std::function<SlabPlanInputs()> plan) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* lines = new wxFlexGridSizer(3, wxSize(6, 6));
    for (int k = 0; k < 4; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        // The control ids are computed from the section index. Owners bind their handlers with the
        // same RunId and BarsId calls, so creation and binding have to use the same numbering.
        m_sections[i] = new wxButton(&window, SlabCheckPresenter::RunId(k), U(SlabSectionCaption(k) + sectionSuffix));
        // The dash is only a starting text; the owner calls Show for each section to set the
        // verdict and enable or disable the buttons.
        m_verdicts[i] = new VerdictLabel(&window, SlabCheckPresenter::StatusId(k), U("-"));
        m_verdicts[i]->SetMinSize(platform::DialogSizeToPixels(window, 30, 12));
        m_bars[i] = new wxButton(&window, SlabCheckPresenter::BarsId(k), U("配筋表示..."));
        lines->Add(m_sections[i]);
        lines->Add(m_verdicts[i], 0, wxALIGN_CENTRE_VERTICAL);
        lines->Add(m_bars[i]);
    }
    row->Add(lines, 0, wxALL, 7);
    // The callback owns the plan function and calls it at each drawing, so the figure follows the
    // presenter's current records and the size passed in. Whatever the function captures must stay
    // alive as long as the panel can draw.
    auto draw = [plan = std::move(plan)](graphics::DrawingSurface& surface, int width, int height) {
        const SlabPlanInputs inputs = plan();
        const graphics::FigureContext& c = graphics::GetFigureContext();
        // The layout is computed from the same inputs that are drawn next, so scale and outline
        // cannot come from different states of the plan.
        const SlabPlanLayout layout = LayOutSlabPlan(width, height, c.lineHeight, c.unitsPerMm, inputs.length, inputs.width);
        DrawSlabPlan(surface, layout, inputs);
    };
    row->Add(new figureframe::FigureFramePanel(&window, SlabCheckPresenter::kIdFigure,
                                               platform::DialogSizeToPixels(window, kFigureWidth, kFigureHeight), draw),
             1, wxEXPAND | wxALL, 7);
    sizer.Add(row, 1, wxEXPAND);
}

void SlabSectionLines::Show(int section, const SlabSectionStatus& status) {
    // Create must have run first, since the control pointers are null until then. The index is not
    // range-checked here: valid sections are 0 to 3.
    const std::size_t i = static_cast<std::size_t>(section);
    m_verdicts[i]->SetLabel(U(status.text));
    m_verdicts[i]->SetOnRed(status.red);
    m_sections[i]->Enable(status.sectionEnabled);
    m_bars[i]->Enable(status.barsEnabled);
}

// ---- 331 ----

CSlabCheckDlg::CSlabCheckDlg(wxWindow* parent, ui::SlabCheckBlock& block)
    : wxDialog(parent, wxID_ANY, U(SlabCheckPresenter::kCaption)) {
    // The presenter is filled first because the plan function and ShowStatus both read it.
    m_presenter.CopyIn(block);
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_lines.Create(*this, *column, "...", [this] { return m_presenter.Plan(); });
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_RIGHT | wxALL, 7);
    SetSizer(column);
    ShowStatus();
    Fit();
    CentreOnParent();
    for (int k = 0; k < 4; ++k) {
        // The section index is captured by value, so each handler keeps its own number after the
        // loop has ended.
        Bind(wxEVT_BUTTON, [this, k](wxCommandEvent&) {
            // The callback wraps the record and direction that Run supplies in a result presenter
            // and shows it modally. The result dialog holds that presenter by reference, which
            // works because both live until ShowModal returns.
            m_presenter.Run(k, [this](CFootingSlabRoot& copy, int direction) {
                SlabCaseResultPresenter result;
                result.CopyIn(copy, direction, m_presenter.BarsEnteredApart(), g_UnitSystem);
                CCheckResultDlg dialog(this, result, m_presenter.BarGrade());
                dialog.ShowModal();
            });
            // All four lines are refreshed after a run, not just line k.
            ShowStatus();
        }, SlabCheckPresenter::RunId(k));
        Bind(wxEVT_BUTTON, [this, k](wxCommandEvent&) {
            ShowSlabStirrups(this, m_presenter.Slab(k), k, m_presenter.BarsEnteredApart(), m_presenter.BarGrade());
        }, SlabCheckPresenter::BarsId(k));
    }
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // If the user declines, the handler simply returns and the dialog stays open with its
        // state unchanged.
        if (m_presenter.ConfirmCancel()) EndModal(wxID_CANCEL);
    }, wxID_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
        // The question is asked only when the close can be vetoed; a forced close skips it and
        // ends with the cancel result.
        if (event.CanVeto() && !m_presenter.ConfirmCancel()) {
            event.Veto();
            return;
        }
        EndModal(wxID_CANCEL);
    });
}

void CSlabCheckDlg::ShowStatus() {
    for (int k = 0; k < 4; ++k) m_lines.Show(k, m_presenter.Status(k));
}

// ---- 751 ----

CPPageDispFootingSlabResult::CPPageDispFootingSlabResult(sheets::Sheet& sheet, int index, const CTarvoPCalc& model)
    : sheets::PropertyPage(sheet, index) {
    // The records must be copied before Build, which reads every section's status straight away.
    m_presenter.CopyIn(model);
    Build();
}

CPPageDispFootingSlabResult::CPPageDispFootingSlabResult(sheets::Sheet& sheet, int index, const CTarvoPCalc& model,
                                                         const std::array<CFootingSlabRoot, 4>& slabs)
    : sheets::PropertyPage(sheet, index) {
    // Here the verdicts come from the records handed over, while the model still supplies the
    // plan's geometry, the bar source and the steel grade.
    m_presenter.CopyIn(model, slabs);
    Build();
}

void CPPageDispFootingSlabResult::Build() {
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_lines.Create(*this, *column, "...", [this] { return m_presenter.Plan(); });
    SetSizer(column);
    for (int k = 0; k < 4; ++k) {
        // The status is set once while building; the handlers below only open displays and do not
        // refresh it.
        m_lines.Show(k, m_presenter.Status(k));
        Bind(wxEVT_BUTTON, [this, k](wxCommandEvent&) {
            SlabCheckTablePresenter table;
            // The direction follows from the section: A-A and B-B (k = 0 and 1) give 0, C-C and
            // D-D (k = 2 and 3) give 1.
            table.CopyIn(m_presenter.Slab(k), k < 2 ? 0 : 1, g_UnitSystem);
            CSlabCheckTableDlg dialog(this, table);
            dialog.ShowModal();
        }, SlabCheckPresenter::RunId(k));
        Bind(wxEVT_BUTTON, [this, k](wxCommandEvent&) {
            ShowSlabStirrups(this, m_presenter.Slab(k), k, m_presenter.BarsEnteredApart(),
                             m_presenter.Model().GetFootingMember().m_material.m_strSteelGrade);
        }, SlabCheckPresenter::BarsId(k));
    }
}

// The slab form's dialog.
namespace slab_check_runner {
ZW_REGISTER_DIALOG(ui::kSlabCheckDialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    auto* slabs = block.As<ui::SlabCheckBlock>();
    // Without a block or a document nothing is shown and the opener gets a cancel.
    if (slabs == nullptr || slabs->document == nullptr) return forms::kIdCancel;
    // All four records have to be present, as the dialog shows every section; a single empty entry
    // also answers cancel.
    for (const auto& slab : slabs->slabs)
        if (!slab) return forms::kIdCancel;
    CSlabCheckDlg dialog(parent, *slabs);
    return dialog.ShowModal() == wxID_OK ? forms::kIdOk : forms::kIdCancel;
});
}  // namespace slab_check_runner

}  // namespace pier
