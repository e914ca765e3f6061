/*
 * Builds the two bridge-seat dialogs and passes their events to the presenters. The option dialog
 * creates its radios from a table and updates the enabled state after each click. The check dialog
 * stacks a figure, the bearing-line sheet and the buttons; the sheet is created hidden in the
 * constructor and filled and placed at the first data transfer. After a calculation or a reset the
 * presenter refreshes the sheet's rows, while the dialog repaints the figure. The cancel button,
 * Escape and the close box share one path, so the presenter can keep the dialog open.
 */
#include "pier/ui/dialogs/seat/view/shoe_seat_dlgs.h"

#include "common/ui/fields/view/field_controls.h"
#include "common/ui/figure_frame/view/figure_frame_panel.h"
#include "common/ui/sheets/view/property_sheet.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "pier/figures/members/seat/shoe_seat_plan_figure.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/ui/dialogs/seat/view/shoe_seat_sheet_port.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace pier::ui {

namespace {

using SeatOption = ShoeSeatOptionPresenter;
using SeatCheck = ShoeSeatCheckPresenter;

// One box with two radios, the first of which starts the radio group. A box needs an id of its own
// only when UpdateState has to find and disable it; otherwise wxID_ANY does.
struct OptionGroup {
    const char* caption;
    int boxId;
    int ids[2];
    const char* labels[2];
};
const OptionGroup kOptionGroups[] = {
    {"支承位置の設定方法", wxID_ANY, {SeatOption::kReferId, SeatOption::kEnterId},
     {"上部工反力の支承位置を参照(&R)", "入力する(&I)"}},
    {"支承ﾗｲﾝ数", SeatOption::kLineGroupId, {SeatOption::kOneLineId, SeatOption::kTwoLinesId}, {"１系統(&1)", "２系統(&2)"}},
    {"ｺﾝｸﾘｰﾄ負担分係数αの取扱", wxID_ANY, {SeatOption::kAlphaAutoId, SeatOption::kAlphaEnterId},
     {"自動計算(&A)", "入力する(&N)"}},
    {"支圧応力度計算用死荷重Rdの取扱", SeatOption::kRdGroupId, {SeatOption::kRdAutoId, SeatOption::kRdEnterId},
     {"自動計算(&T)", "入力する(&P)"}},
};

}  // namespace

CShoeSeatOptionDlg::CShoeSeatOptionDlg(wxWindow* parent, ShoeSeatOptionBlock& block)
    : wxDialog(parent, wxID_ANY, U(SeatOption::kCaption)), m_presenter(block) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    for (const OptionGroup& group : kOptionGroups) {
        auto* box = new wxStaticBoxSizer(new wxStaticBox(this, group.boxId, U(group.caption)), wxHORIZONTAL);
        for (int i = 0; i < 2; ++i) {
            const int id = group.ids[i];
            // wxRB_GROUP on the first button opens a new group and the second one joins it, so
            // checking either clears the other.
            box->Add(new wxRadioButton(box->GetStaticBox(), id, U(group.labels[i]), wxDefaultPosition, wxDefaultSize,
                                       i == 0 ? wxRB_GROUP : 0),
                     0, wxALL, 4);
            // The radios are children of the static box, but command events travel up to the
            // dialog, where they are caught by id. The id is captured by value because the handler
            // runs long after the loop has ended.
            Bind(wxEVT_RADIOBUTTON, [this, id](wxCommandEvent&) {
                m_presenter.Click(id);
                UpdateState();
            }, id);
        }
        column->Add(box, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 7);
    }
    column->Add(new wxStaticText(this, wxID_ANY, U(SeatOption::kNote)), 0, wxALL, 7);
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 7);
    SetSizerAndFit(column);
}

bool CShoeSeatOptionDlg::TransferDataToWindow() {
    // SetValue sends no radio event, so the presenter is not called back and the enabled state has
    // to be brought up to date by hand afterwards.
    for (int group = 0; group < 4; ++group)
        static_cast<wxRadioButton*>(FindWindow(m_presenter.CheckedIn(group)))->SetValue(true);
    UpdateState();
    return true;
}

void CShoeSeatOptionDlg::UpdateState() {
    // Only the ids that IsEnabled can refuse are listed; the other radios stay enabled.
    for (int id : {SeatOption::kLineGroupId, SeatOption::kOneLineId, SeatOption::kTwoLinesId, SeatOption::kRdGroupId,
                   SeatOption::kRdAutoId, SeatOption::kRdEnterId})
        if (wxWindow* w = FindWindow(id)) w->Enable(m_presenter.IsEnabled(id));
}

CShoeSeatCheckDlg::CShoeSeatCheckDlg(wxWindow* parent, ShoeSeatCheckBlock& block, const CTarvoStructPier& pier)
    : wxDialog(parent, wxID_ANY, U(SeatCheck::kCaption)), m_block(block), m_presenter(block, pier) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    // The callback reads the block's seats at each paint, so a Refresh is enough to show new
    // results. The frame keeps one pixel free on each side: a width of 300 gives 1 to 299.
    auto* figure = new figureframe::FigureFramePanel(
        this, SeatCheck::kFigureId, platform::DialogSizeToPixels(*this, 300, 110),
        [this](graphics::DrawingSurface& surface, int width, int height) {
            if (m_block.document == nullptr) return;
            const graphics::Rect frame{1, 1, width - 1, height - 1};
            figures::DrawShoeSeatPlanFigure(m_block.document->GetModel(), surface, frame, m_block.seats, 0);
        },
        figureframe::FigureFramePanel::Units::Pixels);
    column->Add(figure, 0, wxEXPAND | wxALL, 7);
    // An empty window that only reserves room in the layout and takes the spare height; the sheet
    // is later laid over it by its id.
    column->Add(new wxWindow(this, SeatCheck::kSheetFrameId, wxDefaultPosition,
                             platform::DialogSizeToPixels(*this, 300, 120)),
                1, wxEXPAND | wxLEFT | wxRIGHT, 7);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, SeatCheck::kCalculateId, U("計算実行(&C)")), 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, SeatCheck::kInitialId, U("初期値(&I)")), 0, wxRIGHT, 6);
    buttons->AddStretchSpacer();
    auto* ok = new wxButton(this, wxID_OK, "OK");
    ok->SetDefault();
    buttons->Add(ok, 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, wxID_CANCEL, U("ｷｬﾝｾﾙ")));
    column->Add(buttons, 0, wxEXPAND | wxALL, 7);
    SetSizerAndFit(column);

    m_sheet = MakeShoeSeatSheet(*this);
    if (m_sheet != nullptr) {
        // Hidden until it is placed: the dialog is shown before its pages are set up, and a tab
        // control shown at the sheet's first 20 x 20 would be laid out in nothing.
        m_sheet->Sheet().Hide();
        // The presenter only borrows the sheet, which m_sheet owns for as long as the dialog
        // lives.
        m_presenter.SetPages(m_sheet.get());
    }

    // The figure is repainted whatever the outcome, since even a run that stops early may have
    // changed the seats.
    Bind(wxEVT_BUTTON, [this, figure](wxCommandEvent&) {
        m_presenter.Calculate();
        figure->Refresh();
    }, SeatCheck::kCalculateId);
    Bind(wxEVT_BUTTON, [this, figure](wxCommandEvent&) {
        if (m_presenter.ResetToInitialValues()) figure->Refresh();
    }, SeatCheck::kInitialId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, wxID_CANCEL);
    // Takes Escape away from wxDialog's own handling; the key hook below sends it to OnCancel, and
    // passes other keys on so that typing still works.
    SetEscapeId(wxID_NONE);
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE) OnCancel();
        else event.Skip();
    });
    // The event is not skipped, so the close box ends the dialog only if OnCancel agrees.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnCancel(); });
}

// Defined here because the header only declares ShoeSeatSheetPort, and unique_ptr needs the
// complete type to delete it.
CShoeSeatCheckDlg::~CShoeSeatCheckDlg() = default;

bool CShoeSeatCheckDlg::TransferDataToWindow() {
    // wxWidgets may call this each time the dialog is initialised; a second pass would set up and
    // attach the sheet again.
    if (!m_firstInit) return true;
    m_firstInit = false;
    if (m_sheet != nullptr) {
        for (int line = 0; line < 2; ++line) {
            sheets::SetPageCaption(m_sheet->Sheet(), line, SeatCheck::TabCaption(line));
            m_sheet->SetUpPage(line, m_block.mode, m_presenter.Pier(), m_block.seats);
        }
        // Shown last, once its pages are set up and it has its final place.
        sheets::AttachSheetAsChild(*this, m_sheet->Sheet(), false);
        sheets::PlaceSheetOverControl(*this, m_sheet->Sheet(), SeatCheck::kSheetFrameId);
        m_sheet->Sheet().Show();
    }
    if (!m_presenter.ShowsCommands()) {
        FindWindow(SeatCheck::kCalculateId)->Hide();
        FindWindow(SeatCheck::kInitialId)->Hide();
    }
    // Hidden buttons leave the sizer's layout, so the row and the dialog are measured again.
    Layout();
    Fit();
    return true;
}

// When the presenter refuses, nothing happens and the dialog stays open with its edits.
void CShoeSeatCheckDlg::OnCancel() {
    if (m_presenter.OnCancel()) EndModal(wxID_CANCEL);
}

}  // namespace pier::ui
