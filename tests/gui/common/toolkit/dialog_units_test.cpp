// Placing controls in dialog units: positions follow the dialog's font, and controls that touch in
// dialog units touch on screen.

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dialog.h>

#include "gui/gui_test_support.h"
#include "platform/ui/dialog_units.h"

namespace {

TEST(DialogUnits, ControlsPlacedInDialogUnitsFollowTheFont) {
    wxDialog dialog(nullptr, wxID_ANY, wxString::FromUTF8("ﾊﾞｰｼﾞｮﾝ情報"));
    dialog.SetClientSize(platform::DialogSizeToPixels(dialog, 259, 133));
    auto* ok = new wxButton(&dialog, wxID_OK, "OK");
    auto* cancel = new wxButton(&dialog, wxID_CANCEL, wxString::FromUTF8("ｷｬﾝｾﾙ"));
    platform::PlaceInDialogUnits(*ok, 7, 7, 50, 14);
    platform::PlaceInDialogUnits(*cancel, 57, 7, 50, 14);

    EXPECT_EQ(ok->GetPosition(), dialog.ConvertDialogToPixels(wxPoint(7, 7)));
    EXPECT_EQ(ok->GetSize().y, dialog.ConvertDialogToPixels(wxPoint(7, 21)).y - ok->GetPosition().y);
    // Both corners are converted: controls adjacent in dialog units are adjacent in pixels.
    EXPECT_EQ(ok->GetRect().GetRight() + 1, cancel->GetRect().GetLeft());
    const wxPoint corner = dialog.ConvertDialogToPixels(wxPoint(259, 133));
    EXPECT_EQ(dialog.GetClientSize(), wxSize(corner.x, corner.y));

    // Four horizontal units are one average character, eight vertical units one line of the font:
    // a larger font gives a proportionally larger control.
    const wxSize before = ok->GetSize();
    wxFont larger = dialog.GetFont();
    larger.SetPointSize(larger.GetPointSize() * 2);
    dialog.SetFont(larger);
    platform::PlaceInDialogUnits(*ok, 7, 7, 50, 14);
    EXPECT_NEAR(ok->GetSize().x, 2.0 * before.x, 0.25 * before.x);
    EXPECT_NEAR(ok->GetSize().y, 2.0 * before.y, 0.25 * before.y);
}

}  // namespace
