/*
 * Builds the allowable-value form at fixed pixel positions that match the table lines its paint
 * handler draws. Each text is created and then fitted into its cell's rectangle; the unit caption,
 * the button and the least size follow. The coordinates here and in SafeAllowTableLines must
 * change together, or the texts leave their cells.
 */
#include "common/ui/forms/stability/view/safe_allow_table_view.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/stattext.h>

#include "common/ui/forms/stability/safe_allow_table.h"
#include "common/ui/forms/view/form_controls.h"
#include "common/ui/markup_static.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/wx_text.h"

namespace forms {

void LayOutSafeAllowTable(wxWindow& form, const SafeAllowTableIds& ids) {
    // The texts sit in the cells of the table the form draws, in pixels: columns 20-160, 160-260,
    // 260-360; the heading row 25-45, then five rows of 30 from 45 to 195.
    const auto place = [](wxWindow* control, int x0, int y0, int x1, int y1) {
        // Capped 2 pixels below the cell's height, at most 28 in a row of 30, so that a large font
        // does not cover the row lines.
        const int height = std::min(y1 - y0 - 2, control->GetBestSize().y);
        // Centred vertically with 4 pixels free at each side: in the row from 45 to 75, a text 16
        // high starts at (45 + 75 - 16) / 2 = 52.
        control->SetSize(x0 + 4, (y0 + y1 - height) / 2, x1 - x0 - 8, height);
    };
    const auto text = [&form](int id, const char* caption, long align) {
        // Without wxST_NO_AUTORESIZE a static shrinks or grows to fit each new label, and the
        // right-aligned values would lose their cell's width.
        return new wxStaticText(&form, id, U(caption), wxDefaultPosition, wxDefaultSize, align | wxST_NO_AUTORESIZE);
    };
    place(text(wxID_ANY, "常　時", wxALIGN_CENTRE_HORIZONTAL), 160, 25, 260, 45);
    place(text(wxID_ANY, "地震時", wxALIGN_CENTRE_HORIZONTAL), 260, 25, 360, 45);
    const struct {
        const char* label;
        int id;
    } rows[] = {{"地盤反力度", wxID_ANY},
                {"せん断抵抗の安全率", wxID_ANY},
                {"合力の偏心作用位置", wxID_ANY},
                {"極限支持力の安全率", ids.bearingLabel},
                {"段切り面の安全率", ids.stepFaceLabel}};
    for (std::size_t i = 0; i < 5; ++i) {
        const int y0 = 45 + 30 * static_cast<int>(i);
        // The first label stops at x = 100 because the unit caption shares its cell, from 104 to
        // 156, before the column line at 160.
        place(text(rows[i].id, rows[i].label, wxALIGN_LEFT), 20, y0, i == 0 ? 100 : 160, y0 + 30);
        place(text(ids.ordinary[i], "", wxALIGN_RIGHT), 160, y0, 260, y0 + 30);
        place(text(ids.seismic[i], "", wxALIGN_RIGHT), 260, y0, 360, y0 + 30);
    }
    // The unit of the ground reaction beside its label.
    CMarkupStatic* unit = MakeUnitCaption(form, ids.unitCaption);
    unit->SetSize(104, 50, 52, 20);
    // The settings button under the table.
    wxButton* button = MakeSettingsButton(&form, ids.settingsButton);
    const wxSize size = platform::DialogSizeToPixels(form, 50, 14);
    button->SetSize(20, 205, size.x, size.y);
    form.SetMinSize(wxSize(370, 205 + size.y + 10));
    // Capturing the form by reference is sound because the handler is bound to that same form and
    // goes with it.
    form.Bind(wxEVT_PAINT, [&form](wxPaintEvent&) {
        wxPaintDC dc(&form);
        DrawTableLines(dc, form, SafeAllowTableLines(), true);
    });
}

}  // namespace forms
