#include "common/ui/progress/view/report_progress_window.h"

#include "common/report/text/report_text.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/wx_text.h"

#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

ReportProgressWindow::ReportProgressWindow(wxWindow* parent)
    : parent_(parent), start_(std::chrono::steady_clock::now()), lastLook_(start_) {}

ReportProgressWindow::~ReportProgressWindow() {
    // The other windows take input again before the window goes.
    disabler_.reset();
    if (window_ != nullptr) window_->Destroy();
}

std::string ReportProgressWindow::LineOf(const report::ReportRunProgress& progress) {
    return report::FormatText("[%s] %dﾍﾟｰｼﾞ", progress.chapterName.c_str(), progress.pages);
}

std::string ReportProgressWindow::LineText() const {
    return line_ != nullptr ? line_->GetLabel().utf8_string() : std::string();
}

void ReportProgressWindow::Show() {
    // The calculations' window: a caption bar without a close box, the line centred over the button.
    window_ = new wxDialog(parent_, wxID_ANY, U(kCaption), wxDefaultPosition, wxDefaultSize, wxCAPTION);
    const wxSize size = platform::DialogSizeToPixels(*window_, 117, 55);
    auto* column = new wxBoxSizer(wxVERTICAL);
    line_ = new wxStaticText(window_, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                             wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    column->AddStretchSpacer();
    column->Add(line_, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);
    column->AddStretchSpacer();
    auto* stop = new wxButton(window_, wxID_CANCEL, U(kStopText));
    column->Add(stop, 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, platform::DialogSizeToPixels(*window_, 7, 7).y);
    window_->SetSizer(column);
    window_->SetClientSize(size);
    window_->SetMinClientSize(size);
    window_->CentreOnParent();
    // The button and Escape (the dialog's cancel id) only ask: the run stops at its next page.
    window_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { stopRequested_ = true; }, wxID_CANCEL);
    window_->Bind(wxEVT_CLOSE_WINDOW, [](wxCloseEvent& event) {
        if (event.CanVeto()) event.Veto();
    });
    disabler_ = std::make_unique<wxWindowDisabler>(window_);
    window_->Show();
    stop->SetFocus();
    shown_ = true;
}

void ReportProgressWindow::PageLaidOut(const report::ReportRunProgress& progress) {
    const auto now = std::chrono::steady_clock::now();
    if (now - lastLook_ >= kYieldEvery) {
        lastLook_ = now;
        if (window_ == nullptr && now - start_ >= kShowAfter) Show();
        if (window_ != nullptr) {
            line_->SetLabel(U(LineOf(progress)));
            // The program's windows paint and the window's button answers; nothing else runs meanwhile.
            constexpr long kEvents = wxEVT_CATEGORY_UI | wxEVT_CATEGORY_USER_INPUT;
            if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) {
                loop->YieldFor(kEvents);
            } else if (wxTheApp != nullptr) {
                // A run outside the main loop (before it starts): a loop of its own for the moment.
                const std::unique_ptr<wxEventLoopBase> own(wxTheApp->GetTraits()->CreateEventLoop());
                if (own) own->YieldFor(kEvents);
            }
        }
    }
    if (stopRequested_) throw report::ReportRunStopped{};
}
