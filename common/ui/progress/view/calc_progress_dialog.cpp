#include "common/ui/progress/view/calc_progress_dialog.h"

#include "common/ui/progress/progress_line.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

CalcProgressDialog::CalcProgressDialog(wxWindow* parent, int mode)
    // A caption bar and no system menu: the window has no close box.
    : wxDialog(parent, wxID_ANY, U(kCaption), wxDefaultPosition, wxDefaultSize, wxCAPTION), mode_(mode), timer_(this) {
    const wxSize size = platform::DialogSizeToPixels(*this, 117, 55);
    auto* column = new wxBoxSizer(wxVERTICAL);
    line_ = new wxStaticText(this, kIdLine, U("橋軸方向 [5/10]"), wxDefaultPosition, wxDefaultSize,
                             wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    line_->Hide();
    column->AddStretchSpacer();
    column->Add(line_, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);
    column->AddStretchSpacer();
    auto* stop = new wxButton(this, wxID_CANCEL, U(kStopText));
    column->Add(stop, 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, platform::DialogSizeToPixels(*this, 7, 7).y);
    SetSizer(column);
    SetClientSize(size);
    SetMinClientSize(size);
    CentreOnParent();

    Bind(wxEVT_INIT_DIALOG, &CalcProgressDialog::OnInit, this);
    Bind(wxEVT_TIMER, &CalcProgressDialog::OnTimer, this);
    Bind(wxEVT_BUTTON, &CalcProgressDialog::OnStop, this, wxID_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, &CalcProgressDialog::OnClose, this);
}

CalcProgressDialog::~CalcProgressDialog() { timer_.Stop(); }

void CalcProgressDialog::ShowUntilDone(platform::CalcProgress& progress, platform::CalcWorker& worker) {
    progress_ = &progress;
    postsShown_ = 0;
    timer_.Start(kPollMilliseconds);
    ShowModal();
    timer_.Stop();
    // Nobody answers the worker's questions any more; then its thread ends before the window returns.
    progress.SetWindowOpen(false);
    worker.Join();
    progress_ = nullptr;
}

void CalcProgressDialog::NotifyDone() {
    // On the worker's thread: the flag, and the notice handed to the window's thread.
    done_.store(true);
    CallAfter([this] { OnCalcDone(); });
}

void CalcProgressDialog::OnInit(wxInitDialogEvent& event) {
    event.Skip();
    // The window exists: the worker may post from now on.
    if (progress_ != nullptr) progress_->SetReady();
}

void CalcProgressDialog::OnTimer(wxTimerEvent&) {
    if (done_.load()) {
        OnCalcDone();
        return;
    }
    ShowProgress();
}

void CalcProgressDialog::ShowProgress() {
    if (progress_ == nullptr) return;
    const unsigned posts = progress_->PostCount();
    if (posts == 0 || posts == postsShown_) return;
    postsShown_ = posts;
    const std::string text = CalcProgressLine(mode_, progress_->GetText(), progress_->GetCounts());
    if (lines_.empty() || lines_.back() != text) lines_.push_back(text);
    line_->SetLabel(U(text));
    if (!line_->IsShown()) {
        line_->Show();
        Layout();
    }
}

void CalcProgressDialog::OnCalcDone() {
    if (!IsModal()) return;
    ShowProgress();
    timer_.Stop();
    EndModal(wxID_OK);
}

void CalcProgressDialog::OnStop(wxCommandEvent&) {
    // Only a request: the calculation sees it at its next check and returns; then the window closes.
    stopRequested_.store(true);
    if (progress_ != nullptr) progress_->RequestCancel();
}

void CalcProgressDialog::OnClose(wxCloseEvent& event) {
    if (IsModal() && event.CanVeto()) {
        event.Veto();
        return;
    }
    event.Skip();
}

bool CalcProgressDialog::IsLineShown() const { return line_->IsShown(); }

std::string CalcProgressDialog::LineText() const { return line_->GetLabel().utf8_string(); }
