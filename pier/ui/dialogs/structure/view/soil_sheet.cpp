/*
 * Builds a three-page sheet in which the shape chosen on the first page decides what the other two
 * allow. Each page sends radio and picture clicks to its own page presenter and holds no choice
 * itself. AfterOpen checks the radio that matches the presenter's value, and ShowState on the
 * second and third pages copies the presenter's enabled flags to the controls and repaints the
 * figure. The sheet ties the pages together with a listener that calls both ShowState methods when
 * the shape changes.
 */
#include "pier/ui/dialogs/structure/view/soil_sheet.h"

#include "common/ui/fields/view/field_controls.h"
#include "pier/ui/dialogs/structure/pictures/soil_pictures.h"
#include "pier/ui/dialogs/structure/view/picture_panel.h"
#include "platform/ui/wx_text.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace pier::ui {

namespace {

// The panel takes its size from the bitmap id once, here, and the callback keeps its own copy of
// the id because it paints long after this function has returned.
PicturePanel* NewSoilPicture(wxWindow* parent, int id, int bitmapId) {
    const pictures::SoilPictureSize size = pictures::SoilPictureSizeOf(bitmapId);
    return new PicturePanel(parent, id, size.width, size.height, [bitmapId](graphics::DrawingSurface& surface) {
        pictures::DrawSoilPicture(surface, bitmapId);
    });
}

// Three choices side by side, each a picture over its radio.
wxSizer* NewPictureChoices(wxWindow* parent, const int (&radios)[3], const int (&pictures)[3],
                           const int (&bitmaps)[3], const char* const (&labels)[3]) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    for (int i = 0; i < 3; ++i) {
        auto* cell = new wxBoxSizer(wxVERTICAL);
        cell->Add(NewSoilPicture(parent, pictures[i], bitmaps[i]), 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 3);
        // wxRB_GROUP on the first radio starts a new group and the next two join it, so checking
        // one clears the other two. Without the flag they could join radios created earlier under
        // the same parent.
        cell->Add(new wxRadioButton(parent, radios[i], U(labels[i]), wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0),
                  0, wxALIGN_CENTRE_HORIZONTAL);
        row->Add(cell, 0, wxALL, 4);
    }
    return row;
}

// SetValue sends no wxEVT_RADIOBUTTON, so checking a radio here does not run the page's Select
// handler again. An id that is absent or belongs to another kind of window is ignored.
void CheckRadio(wxWindow& page, int id) {
    if (auto* radio = dynamic_cast<wxRadioButton*>(page.FindWindow(id))) radio->SetValue(true);
}

// Used after a picture click: the presenter has already answered with the radio's id, and only the
// display is left to follow.
void FocusRadio(wxWindow& page, int id) {
    CheckRadio(page, id);
    if (wxWindow* radio = page.FindWindow(id)) radio->SetFocus();
}

wxSizer* NewEditRow(wxWindow* parent, const char* label, int id, const char* unit) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(parent, wxID_ANY, U(label)), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
    row->Add(fields::NewNumberEdit(parent, id), 0, wxALIGN_CENTRE_VERTICAL);
    row->Add(new wxStaticText(parent, wxID_ANY, U(unit)), 0, wxALIGN_CENTRE_VERTICAL | wxLEFT, 4);
    return row;
}

}  // namespace

// ---- 244 上載土の形状 ----

CDataSoilPG1::CDataSoilPG1(fields::FieldSheet& sheet, SoilShapePagePresenter& page)
    : fields::FieldPage(sheet, 0, page.Fields()), m_page(page) {
    using S = SoilShapePagePresenter;
    // The position in this list is the choice's number: label, radio, picture and bitmap at index
    // i belong together, and i is what SelectShape receives. Reordering one list means reordering
    // all four.
    static const char* const kLabels[3] = {"上載土なし(&N)", "一定勾配(&T)", "一定高さ(&H)"};
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(NewPictureChoices(this, S::kRadios, S::kPictures, S::kBitmaps, kLabels), 0, wxALL, 6);
    SetSizer(column);
    for (int i = 0; i < 3; ++i) {
        FindWindow(S::kRadios[i])->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) { m_page.SelectShape(i); });
        // The cast relies on NewPictureChoices having made these ids as PicturePanel. The click
        // position is ignored, since the whole picture stands for one choice.
        static_cast<PicturePanel*>(FindWindow(S::kPictures[i]))->SetClickHandler([this, i](int, int) {
            // An empty answer leaves the checked radio and the focus where they were.
            if (const std::optional<int> radio = m_page.ClickPicture(S::kPictures[i])) FocusRadio(*this, *radio);
        });
    }
}

void CDataSoilPG1::AfterOpen() {
    const std::int32_t shape = m_page.Shape();
    // The range test protects the index into kRadios: 0 to 2 check a radio, while a value such as
    // 3 or -1 checks none.
    if (shape >= 0 && shape < 3) CheckRadio(*this, SoilShapePagePresenter::kRadios[shape]);
}

// ---- 245 上載土の高さ ----

CDataSoilPG2::CDataSoilPG2(fields::FieldSheet& sheet, SoilHeightPagePresenter& page)
    : fields::FieldPage(sheet, 1, page.Fields()), m_page(page) {
    using H = SoilHeightPagePresenter;
    static const char* const kLabels[3] = {"つま先側考慮(&F)", "背面側考慮(&R)", "全て考慮(&U)"};
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* range = new wxStaticBoxSizer(wxVERTICAL, this, U("計算に考慮する範囲"));
    // ShowState finds the box by this name, so the two strings must stay the same.
    range->GetStaticBox()->SetName("rangeGroup");
    range->Add(NewPictureChoices(this, H::kRadios, H::kPictures, H::kBitmaps, kLabels), 0, wxALL, 2);
    column->Add(range, 0, wxEXPAND | wxALL, 6);

    auto* lower = new wxBoxSizer(wxHORIZONTAL);
    auto* height = new wxStaticBoxSizer(wxVERTICAL, this, U("上載土高"));
    height->GetStaticBox()->SetName("heightGroup");
    height->Add(NewEditRow(this, "上載土の高さ Ｈd(&H)", H::kIdHd, "m"), 0, wxALL, 4);
    height->Add(NewEditRow(this, "上載土の勾配 θd(&T)", H::kIdThetaD, "度"), 0, wxALL, 4);
    height->Add(new wxStaticText(this, wxID_ANY, U("※上載土高は柱中心位置での高さ")), 0, wxALL, 4);
    lower->Add(height, 1, wxEXPAND | wxRIGHT, 6);
    // The figure's bitmap id is asked for at each paint, unlike the choice pictures, whose id is
    // fixed. ShowState can therefore change the figure with a plain Refresh.
    m_figure = new PicturePanel(this, H::kIdFigure, H::kFigureSize, H::kFigureSize,
                                [this](graphics::DrawingSurface& surface) {
                                    pictures::DrawSoilPicture(surface, m_page.FigureBitmapId());
                                });
    lower->Add(m_figure, 0);
    column->Add(lower, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
    SetSizer(column);

    for (int i = 0; i < 3; ++i) {
        FindWindow(H::kRadios[i])->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) { m_page.SelectRange(i); });
        static_cast<PicturePanel*>(FindWindow(H::kPictures[i]))->SetClickHandler([this, i](int, int) {
            // The pending field is checked first; only a value that passes lets the choice change.
            if (const std::optional<int> radio = m_page.ClickRangePicture(H::kPictures[i])) FocusRadio(*this, *radio);
        });
    }
    // The state is brought up to date each time the page appears, while hiding it needs nothing.
    // Skip lets other handlers of the show event run as well.
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        event.Skip();
        if (event.IsShown()) ShowState();
    });
}

void CDataSoilPG2::AfterOpen() {
    const std::int32_t range = m_page.Range();
    if (range >= 0 && range < 3) CheckRadio(*this, SoilHeightPagePresenter::kRadios[range]);
    m_page.UpdateInputState();  // the disabled fields show their values too
    ShowState();
}

// Boxes and fields are enabled one by one because the fields are children of the page, not of the
// static box, so disabling a box would not reach them. The slope field has a flag of its own and
// can be off while the height is on.
void CDataSoilPG2::ShowState() {
    using H = SoilHeightPagePresenter;
    FindWindowByName("rangeGroup", this)->Enable(m_page.RangeEnabled());
    for (int i = 0; i < 3; ++i) {
        FindWindow(H::kRadios[i])->Enable(m_page.RangeEnabled());
        FindWindow(H::kPictures[i])->Enable(m_page.RangeEnabled());
    }
    FindWindowByName("heightGroup", this)->Enable(m_page.HdEnabled());
    FindWindow(H::kIdHd)->Enable(m_page.HdEnabled());
    FindWindow(H::kIdThetaD)->Enable(m_page.ThetaDEnabled());
    // Disabling the page blocks all its children, whatever their own flags say.
    Enable(m_page.PageEnabled());
    m_figure->Refresh();
}

// ---- 246 地震時慣性力 ----

CDataSoilPG3::CDataSoilPG3(fields::FieldSheet& sheet, SoilInertiaPagePresenter& page)
    : fields::FieldPage(sheet, 2, page.Fields()), m_page(page) {
    using I = SoilInertiaPagePresenter;
    static const char* const kLabels[3] = {"考慮しない(&N)", "全て考慮する(&F)", "考慮する範囲を制限する(&L)"};
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    auto* inertia = new wxStaticBoxSizer(wxVERTICAL, this, U("地震時慣性力の考慮"));
    for (int i = 0; i < 3; ++i) {
        auto* radio = new wxRadioButton(this, I::kRadios[i], U(kLabels[i]), wxDefaultPosition, wxDefaultSize,
                                        i == 0 ? wxRB_GROUP : 0);
        // The choice goes to the presenter first, since ShowState then reads the limit flag and
        // the figure that result from it.
        radio->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) {
            m_page.SelectInertia(i);
            ShowState();
        });
        inertia->Add(radio, 0, wxALL, 4);
    }
    left->Add(inertia, 0, wxEXPAND | wxBOTTOM, 6);
    auto* limit = new wxStaticBoxSizer(wxVERTICAL, this, U("制限範囲"));
    limit->GetStaticBox()->SetName("limitGroup");
    limit->Add(NewEditRow(this, "制限高 Ｈd'(&H)", I::kIdHdLimit, "m"), 0, wxALL, 4);
    left->Add(limit, 0, wxEXPAND);
    row->Add(left, 1, wxALL, 6);
    m_figure = new PicturePanel(this, I::kIdFigure, I::kFigureWidth, I::kFigureHeight,
                                [this](graphics::DrawingSurface& surface) {
                                    pictures::DrawSoilPicture(surface, m_page.FigureBitmapId());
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
    if (inertia >= 0 && inertia < 3) CheckRadio(*this, SoilInertiaPagePresenter::kRadios[inertia]);
    m_page.UpdateInputState();
    ShowState();
}

void CDataSoilPG3::ShowState() {
    using I = SoilInertiaPagePresenter;
    // The radios follow the page flag alone; the limit box and its field have a separate one, so
    // the choice stays open while the limit is off.
    for (const int id : I::kRadios) FindWindow(id)->Enable(m_page.PageEnabled());
    FindWindowByName("limitGroup", this)->Enable(m_page.LimitEnabled());
    FindWindow(I::kIdHdLimit)->Enable(m_page.LimitEnabled());
    Enable(m_page.PageEnabled());
    m_figure->Refresh();
}

// ---- the sheet ----

CDataSoilPropSheet::CDataSoilPropSheet(wxWindow* parent)
    : fields::FieldSheet(parent, U(SoilSheetPresenter::kCaption)) {
    // Pages are added in the order of the indices 0, 1 and 2 that their constructors pass to
    // FieldPage.
    AddFieldPage(new CDataSoilPG1(*this, m_presenter.ShapePage()), U(SoilShapePagePresenter::kTab));
    // The second and third pages are kept in members because the shape listener below calls them;
    // the first page needs no such pointer.
    m_height = new CDataSoilPG2(*this, m_presenter.HeightPage());
    AddFieldPage(m_height, U(SoilHeightPagePresenter::kTab));
    m_inertia = new CDataSoilPG3(*this, m_presenter.InertiaPage());
    AddFieldPage(m_inertia, U(SoilInertiaPagePresenter::kTab));
    FinishSheet(SoilSheetPresenter::kWidth);
    // The first page's shape reached the others: their states follow.
    m_presenter.SetShapeListener([this] {
        m_height->ShowState();
        m_inertia->ShowState();
    });
}

}  // namespace pier::ui
