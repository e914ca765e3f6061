/*
 * Builds the three pages of the surcharge soil sheet and ties their controls to presenters owned
 * elsewhere. A radio event or a picture click goes to the page's presenter, which holds the
 * choice; the view then reads back which controls are enabled and which figure is due. ShowState
 * does this reading on the second and third pages. It runs after opening, on each showing of the
 * page and through ShowPageStates, because a choice on the first page can alter the other two. The
 * presenters must outlive the sheet, as pages and event handlers keep references to them.
 */
#include "common/ui/dialogs/structure/view/soil_sheet.h"

#include "common/ui/fields/view/field_controls.h"
#include "common/ui/dialogs/structure/view/picture_panel.h"
#include "platform/ui/wx_text.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace structure_dialogs {

namespace {

// The size is looked up once, here. The panel's painter gets its own copy of the table's draw
// function and of the bitmap id, so painting doesn't go back to the table.
PicturePanel* NewSoilPicture(wxWindow* parent, int id, int bitmapId, const SoilSheetTable& table) {
    const SoilPictureSize size = table.pictureSize(bitmapId);
    return new PicturePanel(parent, id, size.width, size.height, [draw = table.drawPicture, bitmapId](graphics::DrawingSurface& surface) {
        draw(surface, bitmapId);
    });
}

// Three choices side by side, each a picture over its radio.
wxSizer* NewPictureChoices(wxWindow* parent, const int (&radios)[3], const int (&pictures)[3],
                           const int (&bitmaps)[3], const char* const (&labels)[3], const SoilSheetTable& table) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    for (int i = 0; i < 3; ++i) {
        auto* cell = new wxBoxSizer(wxVERTICAL);
        cell->Add(NewSoilPicture(parent, pictures[i], bitmaps[i], table), 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 3);
        // Only the first radio carries wxRB_GROUP; the two after it join its group, so checking
        // one unchecks the others. Without the flag they would join the radios created before them
        // on the same parent.
        cell->Add(new wxRadioButton(parent, radios[i], U(labels[i]), wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0),
                  0, wxALIGN_CENTRE_HORIZONTAL);
        row->Add(cell, 0, wxALL, 4);
    }
    return row;
}

// SetValue raises no wxEVT_RADIOBUTTON, so the presenter isn't called back from here. An id that
// is absent or isn't a radio button is passed over.
void CheckRadio(wxWindow& page, int id) {
    if (auto* radio = dynamic_cast<wxRadioButton*>(page.FindWindow(id))) radio->SetValue(true);
}

// Used after a picture click: the presenter has already answered, and the radio only has to follow
// and take the keyboard focus.
void FocusRadio(wxWindow& page, int id) {
    CheckRadio(page, id);
    if (wxWindow* radio = page.FindWindow(id)) radio->SetFocus();
}

// The controls become children of the given parent, so a group box drawn around the row doesn't
// own them and disabling the box doesn't disable the edit.
wxSizer* NewEditRow(wxWindow* parent, const char* label, int id, const char* unit) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(parent, wxID_ANY, U(label)), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
    row->Add(fields::NewNumberEdit(parent, id), 0, wxALIGN_CENTRE_VERTICAL);
    row->Add(new wxStaticText(parent, wxID_ANY, U(unit)), 0, wxALIGN_CENTRE_VERTICAL | wxLEFT, 4);
    return row;
}

}  // namespace

// ---- the first page: 上載土の形状 ----

CDataSoilPG1::CDataSoilPG1(fields::FieldSheet& sheet, SoilShapePage& page, const SoilSheetTable& table)
    : fields::FieldPage(sheet, 0, page.Fields()), m_page(page) {
    const SoilShapeIds& s = page.Ids();
    static const char* const kLabels[3] = {"上載土なし(&N)", "一定勾配(&T)", "一定高さ(&H)"};
    auto* column = new wxBoxSizer(wxVERTICAL);
    // The choices must be created before the loop below, which finds each control by its id and
    // uses the result without a null test.
    column->Add(NewPictureChoices(this, s.radios, s.pictures, s.bitmaps, kLabels, table), 0, wxALL, 6);
    SetSizer(column);
    for (int i = 0; i < 3; ++i) {
        // The index is captured by value and is the shape number itself: the third radio, i = 2,
        // selects shape 2.
        FindWindow(s.radios[i])->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) { m_page.SelectShape(i); });
        static_cast<PicturePanel*>(FindWindow(s.pictures[i]))->SetClickHandler([this, i](int, int) {
            // An empty result leaves the radios and the focus as they were; otherwise it holds the
            // id of the radio to check.
            if (const std::optional<int> radio = m_page.ClickPicture(m_page.Ids().pictures[i])) FocusRadio(*this, *radio);
        });
    }
}

void CDataSoilPG1::AfterOpen() {
    // Shape numbers 0 to 2 index the radios. Any other value checks nothing and keeps the array
    // access in range.
    const std::int32_t shape = m_page.Shape();
    if (shape >= 0 && shape < 3) CheckRadio(*this, m_page.Ids().radios[shape]);
}

// ---- the second page: 上載土の高さ ----

CDataSoilPG2::CDataSoilPG2(fields::FieldSheet& sheet, SoilHeightPage& page, const SoilSheetTable& table)
    : fields::FieldPage(sheet, 1, page.Fields()), m_page(page) {
    const SoilHeightIds& h = page.Ids();
    static const char* const kLabels[3] = {"つま先側考慮(&F)", "背面側考慮(&R)", "全て考慮(&U)"};
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* range = new wxStaticBoxSizer(wxVERTICAL, this, U("計算に考慮する範囲"));
    // ShowState finds the box by this name, as it has no id given here; the two strings must stay
    // equal.
    range->GetStaticBox()->SetName("rangeGroup");
    range->Add(NewPictureChoices(this, h.radios, h.pictures, h.bitmaps, kLabels, table), 0, wxALL, 2);
    column->Add(range, 0, wxEXPAND | wxALL, 6);

    auto* lower = new wxBoxSizer(wxHORIZONTAL);
    auto* height = new wxStaticBoxSizer(wxVERTICAL, this, U("上載土高"));
    height->GetStaticBox()->SetName("heightGroup");
    height->Add(NewEditRow(this, "上載土の高さ Ｈd(&H)", h.hd, "m"), 0, wxALL, 4);
    height->Add(NewEditRow(this, "上載土の勾配 θd(&T)", h.thetaD, "度"), 0, wxALL, 4);
    height->Add(new wxStaticText(this, wxID_ANY, U(h.note)), 0, wxALL, 4);
    lower->Add(height, 1, wxEXPAND | wxRIGHT, 6);
    // The panel takes its size from the first figure alone, and the other figures are drawn into
    // that same area.
    const SoilPictureSize size = table.pictureSize(h.figures[0]);
    m_figure = new PicturePanel(this, h.figure, size.width, size.height,
                                [this, draw = table.drawPicture](graphics::DrawingSurface& surface) {
                                    // The bitmap id is asked for at every paint, so a changed
                                    // figure needs only a Refresh, not a new panel.
                                    draw(surface, m_page.FigureBitmapId());
                                });
    lower->Add(m_figure, 0);
    column->Add(lower, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
    SetSizer(column);

    for (int i = 0; i < 3; ++i) {
        // Range numbers follow the order of the labels: 0 toe side, 1 back side, 2 everything.
        FindWindow(h.radios[i])->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) { m_page.SelectRange(i); });
        static_cast<PicturePanel*>(FindWindow(h.pictures[i]))->SetClickHandler([this, i](int, int) {
            // The pending field is checked first; only a value that passes lets the choice change.
            if (const std::optional<int> radio = m_page.ClickRangePicture(m_page.Ids().pictures[i]))
                FocusRadio(*this, *radio);
        });
    }
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        // Skip lets the normal handling of the show event go on. The state is read only on
        // showing, not on hiding, to pick up what changed while another page was in front.
        event.Skip();
        if (event.IsShown()) ShowState();
    });
}

void CDataSoilPG2::AfterOpen() {
    // The stored range is checked before it is used as an index, so a value outside 0 to 2 leaves
    // the radios untouched.
    const std::int32_t range = m_page.Range();
    if (range >= 0 && range < 3) CheckRadio(*this, m_page.Ids().radios[range]);
    m_page.UpdateInputState();  // the disabled fields show their values too
    ShowState();
}

// Copies the presenter's state to the controls and changes nothing in the presenter, so it can run
// as often as needed. AfterOpen has the presenter update its input state first, since the answers
// read here depend on it.
void CDataSoilPG2::ShowState() {
    const SoilHeightIds& h = m_page.Ids();
    FindWindowByName("rangeGroup", this)->Enable(m_page.RangeEnabled());
    for (int i = 0; i < 3; ++i) {
        // The radios and pictures are siblings of the group box, not its children, so each one has
        // to be switched by itself.
        FindWindow(h.radios[i])->Enable(m_page.RangeEnabled());
        FindWindow(h.pictures[i])->Enable(m_page.RangeEnabled());
    }
    FindWindowByName("heightGroup", this)->Enable(m_page.HdEnabled());
    FindWindow(h.hd)->Enable(m_page.HdEnabled());
    // θd has its own condition although it sits in the Hd group. With Hd disabled and θd enabled,
    // the box and the Hd edit go grey while the θd edit still takes input.
    FindWindow(h.thetaD)->Enable(m_page.ThetaDEnabled());
    // Disabling the page blocks all its children but keeps their own enable flags, so the states
    // set above take effect again once the page is enabled.
    Enable(m_page.PageEnabled());
    m_figure->Refresh();
}

// ---- the third page: 地震時慣性力 ----

CDataSoilPG3::CDataSoilPG3(fields::FieldSheet& sheet, SoilInertiaPage& page, const SoilSheetTable& table)
    : fields::FieldPage(sheet, 2, page.Fields()), m_page(page) {
    const SoilInertiaIds& ids = page.Ids();
    static const char* const kLabels[3] = {"考慮しない(&N)", "全て考慮する(&F)", "考慮する範囲を制限する(&L)"};
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    auto* inertia = new wxStaticBoxSizer(wxVERTICAL, this, U("地震時慣性力の考慮"));
    for (int i = 0; i < 3; ++i) {
        auto* radio = new wxRadioButton(this, ids.radios[i], U(kLabels[i]), wxDefaultPosition, wxDefaultSize,
                                        i == 0 ? wxRB_GROUP : 0);
        radio->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) {
            // The choice must reach the presenter before ShowState, which asks it whether the
            // limit height is open for input.
            m_page.SelectInertia(i);
            ShowState();
        });
        inertia->Add(radio, 0, wxALL, 4);
    }
    left->Add(inertia, 0, wxEXPAND | wxBOTTOM, 6);
    auto* limit = new wxStaticBoxSizer(wxVERTICAL, this, U("制限範囲"));
    limit->GetStaticBox()->SetName("limitGroup");
    limit->Add(NewEditRow(this, "制限高 Ｈd'(&H)", ids.hdLimit, "m"), 0, wxALL, 4);
    left->Add(limit, 0, wxEXPAND);
    row->Add(left, 1, wxALL, 6);
    // As on the second page, the first figure sets the panel's size and the painter asks for the
    // current bitmap each time.
    const SoilPictureSize size = table.pictureSize(ids.figures[0]);
    m_figure = new PicturePanel(this, ids.figure, size.width, size.height,
                                [this, draw = table.drawPicture](graphics::DrawingSurface& surface) {
                                    draw(surface, m_page.FigureBitmapId());
                                });
    row->Add(m_figure, 0, wxALL, 6);
    SetSizer(row);
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        event.Skip();
        if (event.IsShown()) ShowState();
    });
}

void CDataSoilPG3::AfterOpen() {
    const std::int32_t inertia = m_page.Inertia();
    if (inertia >= 0 && inertia < 3) CheckRadio(*this, m_page.Ids().radios[inertia]);
    // Updates the presenter's enable states before ShowState reads them.
    m_page.UpdateInputState();
    ShowState();
}

void CDataSoilPG3::ShowState() {
    const SoilInertiaIds& ids = m_page.Ids();
    // The radios follow the page's state only; the limit box and its edit depend on LimitEnabled
    // as well, through the calls below.
    for (const int id : ids.radios) FindWindow(id)->Enable(m_page.PageEnabled());
    FindWindowByName("limitGroup", this)->Enable(m_page.LimitEnabled());
    FindWindow(ids.hdLimit)->Enable(m_page.LimitEnabled());
    Enable(m_page.PageEnabled());
    m_figure->Refresh();
}

// ---- the sheet ----

SoilPropSheet::SoilPropSheet(wxWindow* parent, SoilShapePage& shape, SoilHeightPage& height, SoilInertiaPage& inertia,
                             const SoilSheetTable& table)
    : fields::FieldSheet(parent, U("上載土の設定")) {
    // The pages are added in the order of the numbers 0, 1 and 2 that their constructors pass to
    // FieldPage. The last two are also kept as pointers for ShowPageStates.
    AddFieldPage(new CDataSoilPG1(*this, shape, table), U("上載土の形状"));
    m_height = new CDataSoilPG2(*this, height, table);
    AddFieldPage(m_height, U("上載土の高さ"));
    m_inertia = new CDataSoilPG3(*this, inertia, table);
    AddFieldPage(m_inertia, U("地震時慣性力"));
}

// The first page is left out because it has no enable states or figure to renew. A page that is
// hidden at the time is updated too.
void SoilPropSheet::ShowPageStates() {
    m_height->ShowState();
    m_inertia->ShowState();
}

}  // namespace structure_dialogs
