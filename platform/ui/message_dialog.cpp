/*
 * Turns a message's icon and button choice into a wx box, and the box's result code back into an
 * answer. MakeMessageDialog returns the box unshown; whoever shows it passes the result to
 * AnswerFromDialogResult with the same button choice, because wxID_OK alone does not tell Ok from
 * Retry. Three switches over the button choice (style, labels, answer) have to agree.
 */
#include "platform/ui/message_dialog.h"

#include "platform/core/message_text.h"
#include "platform/ui/start/toolkit_catalogue.h"

namespace platform {

namespace {
// The labels of a Japanese Windows message box.
const wxString kOkLabel = wxString::FromUTF8("OK");
const wxString kCancelLabel = wxString::FromUTF8("キャンセル");
const wxString kYesLabel = wxString::FromUTF8("はい(&Y)");
const wxString kNoLabel = wxString::FromUTF8("いいえ(&N)");
const wxString kRetryLabel = wxString::FromUTF8("再試行(&R)");

long IconStyle(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information: return wxICON_INFORMATION;
    case MessageIcon::Warning: return wxICON_WARNING;
    case MessageIcon::Error: return wxICON_ERROR;
    case MessageIcon::Question: return wxICON_QUESTION;
    case MessageIcon::None: break;
    }
    // A style bit of its own: with no icon bit at all, wx would pick an icon to suit the buttons.
    return wxICON_NONE;
}

long ButtonStyle(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::OkCancel:
    case MessageButtons::RetryCancel: return wxOK | wxCANCEL;
    case MessageButtons::YesNo: return wxYES_NO;
    case MessageButtons::YesNoCancel: return wxYES_NO | wxCANCEL;
    case MessageButtons::Ok: break;
    }
    return wxOK;
}
}  // namespace

long MessageDialogStyle(MessageIcon icon, MessageButtons buttons) {
    // Question with YesNoCancel gives wxICON_QUESTION | wxYES_NO | wxCANCEL | wxCENTRE.
    return IconStyle(icon) | ButtonStyle(buttons) | wxCENTRE;
}

std::unique_ptr<wxMessageDialog> MakeMessageDialog(const std::string& text, const std::string& caption,
                                                   MessageIcon icon, MessageButtons buttons) {
    // A box shown before the main window (a table that cannot be read) reads the catalogue first.
    LoadToolkitCatalogue();
    // A long path would make a box wider or taller than the screen, its OK button out of sight.
    auto dialog = std::make_unique<wxMessageDialog>(nullptr, wxString::FromUTF8(FitMessageText(text)),
                                                    wxString::FromUTF8(caption),
                                                    MessageDialogStyle(icon, buttons));
    // Labels are set before the box is shown, and only for the buttons ButtonStyle asked for with
    // the same choice.
    switch (buttons) {
    case MessageButtons::Ok: dialog->SetOKLabel(kOkLabel); break;
    case MessageButtons::OkCancel: dialog->SetOKCancelLabels(kOkLabel, kCancelLabel); break;
    case MessageButtons::RetryCancel: dialog->SetOKCancelLabels(kRetryLabel, kCancelLabel); break;
    case MessageButtons::YesNo: dialog->SetYesNoLabels(kYesLabel, kNoLabel); break;
    case MessageButtons::YesNoCancel: dialog->SetYesNoCancelLabels(kYesLabel, kNoLabel, kCancelLabel); break;
    }
    return dialog;
}

MessageAnswer AnswerFromDialogResult(MessageButtons buttons, int result) {
    switch (buttons) {
    case MessageButtons::Ok: return MessageAnswer::Ok;
    case MessageButtons::OkCancel: return result == wxID_OK ? MessageAnswer::Ok : MessageAnswer::Cancel;
    // The retry button is the relabelled OK button, so pressing it comes back as wxID_OK.
    case MessageButtons::RetryCancel: return result == wxID_OK ? MessageAnswer::Retry : MessageAnswer::Cancel;
    // Whatever is not wxID_YES counts as No: wxID_CANCEL gives No here, but Cancel for
    // YesNoCancel.
    case MessageButtons::YesNo: return result == wxID_YES ? MessageAnswer::Yes : MessageAnswer::No;
    case MessageButtons::YesNoCancel:
        if (result == wxID_YES) return MessageAnswer::Yes;
        if (result == wxID_NO) return MessageAnswer::No;
        return MessageAnswer::Cancel;
    }
    // Reached only when no case above matches the choice.
    return MessageAnswer::Ok;
}

}  // namespace platform
