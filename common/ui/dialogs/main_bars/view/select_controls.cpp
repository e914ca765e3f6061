/*
 * Builds the controls that sit beside and below a candidate grid, as sizers the caller must add to
 * its own layout. Nothing here keeps state or binds events.
 */
#include "common/ui/dialogs/main_bars/view/select_controls.h"

#include "common/ui/dialogs/main_bars/main_bar_layouts.h"
#include "common/ui/dialogs/shear/view/shear_controls.h"
#include "common/ui/markup_static.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace mainbars_view {

// The area markup may be empty, as CRebarSelectDlg passes it, and be filled in later through the
// unit label ids.
wxSizer* NewSelectionSide(wxWindow* dialog, const RebarSelectIds& ids, const std::string& areaMarkup,
                          wxButton*& toggle) {
    auto* side = new wxBoxSizer(wxVERTICAL);
    side->Add(shear_view::Row(dialog, "必要鉄筋量Ａsn", shear_view::NewValueField(dialog, ids.asn),
                              shear_view::NewUnitLabel(dialog, ids.asnUnit, areaMarkup), 60),
              0, wxBOTTOM, 4);
    side->Add(shear_view::Row(dialog, "使用鉄筋量Ａs", shear_view::NewValueField(dialog, ids.as),
                              shear_view::NewUnitLabel(dialog, ids.asUnit, areaMarkup), 60),
              0, wxBOTTOM, 12);
    // This caption is only a starting text, which CRebarSelectDlg replaces from its presenter on
    // each fill. The caller binds the click itself through the returned pointer.
    toggle = new wxButton(dialog, ids.toggle, U("ﾋﾟｯﾁ(mm)"));
    side->Add(shear_view::Row(dialog, "表示単位", toggle, nullptr, 60), 0, wxBOTTOM, 4);
    return side;
}

wxSizer* NewSelectionButtons(wxWindow* dialog) { return shear_view::NewButtonRow(dialog, "次へ(&N)..."); }

}  // namespace mainbars_view
