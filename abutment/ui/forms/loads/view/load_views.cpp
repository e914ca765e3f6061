// The views of the abutment's load-case, superstructure-reaction, overload and arbitrary-load forms.

#include <wx/dcclient.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "abutment/ui/forms/loads/anyload_forms.h"
#include "abutment/ui/forms/loads/load_forms.h"
#include "abutment/ui/forms/view/form_registry.h"
#include "common/model/text/name_tables.h"
#include "common/ui/forms/view/form_controls.h"
#include "common/ui/forms/view/form_view.h"
#include "common/ui/forms/view/grid_pages.h"
#include "common/ui/markup_static.h"
#include "platform/core/built_first.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

namespace abutment::ui {
namespace {

// Two direction tabs of a case grid under the case count ("荷重ケース数"): the second made when its tab
// first comes to the front, or with the first for a form that reaches both grids at once.
void MakeLoadCasePages(FormView& form, forms::GridPages& pages, int countId, int gridId, int widthDu, int placeholder,
                       bool bothNow = false) {
    // The calls keep an order: Begin ties the pages to the form, the pages are described next, any
    // early creation follows, and PlaceIn puts the finished sheet where the placeholder stood.
    pages.Begin(form);
    pages.AddPagesAlike(
        {GetDirectionName(0, 1), GetDirectionName(1, 1)}, gridId, widthDu, 90,
        [countId](int, wxPanel& page, platform::FlexGrid& grid) {
            // The id is captured by value because this function may have returned long before the
            // second page is built. Both pages use the same ids, so a control is told apart by its
            // page and not by its id alone.
            auto* count = new wxBoxSizer(wxHORIZONTAL);
            count->Add(forms::MakeLabel(&page, "荷重ケース数"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
            count->Add(forms::MakeField(&page, countId, 30));
            // Position 0 puts the count above the grid that is already in the page's sizer.
            page.GetSizer()->Insert(0, count, 0, wxALL, 4);
            grid.SetMergeFixedOnly(true);
        },
        [&form] { form.ApplyDisplay(); });
    // Needed by a caller that touches both entries of pages.grids right after this call, as the
    // assignment view does to bind their cursor events.
    if (bothNow) pages.MakeEveryPage();
    pages.PlaceIn(form, placeholder);
}

// --- 荷重ケースの設定 ---

class CFDataCalcCaseView : protected platform::FormFirst<CFDataCalcCase>, public FormView {
public:
    // FormFirst is the first base, so the form object exists before FormView receives m_form.
    // Changing the order of the bases would hand FormView a form not yet constructed.
    CFDataCalcCaseView(wxWindow* parent, FormContext& context) : FormFirst(context), FormView(parent, m_form) {
        forms::LayOutSheetUnderButton(*this, CFDataCalcCase::kSheetPlaceholder, 230, 130, CFDataCalcCase::kSettingsButton);
        BindButton(CFDataCalcCase::kSettingsButton, [this] { m_form.OnSettings(); });
        // Its form displays the document again on these same controls at every update of it.
        KeepBetweenClicks();
    }

protected:
    // Replaces the placeholder laid out in the constructor with the two tabs; until then the form
    // has only its button and an empty area.
    void OnFirstDisplay() override {
        MakeLoadCasePages(*this, m_pages, CFDataCalcCase::kCount, CFDataCalcCase::kGrid, 220,
                          CFDataCalcCase::kSheetPlaceholder);
    }
    void OnDisplayApplied() override {
        // The display can be applied before the tabs exist, and there is no page to fill then.
        // Once they do, page i takes the form's display for direction i.
        if (m_pages.sheet != nullptr) m_pages.ApplyEach([this](int i) -> const forms::FormDisplay& { return m_form.Page(i); });
    }

private:
    forms::GridPages m_pages;
};

// --- 上部工反力の設定 ---

class CFDataSuperloadView : protected platform::FormFirst<CFDataSuperload>, public FormView {
public:
    // The placeholder reserves the area of the sheet, which OnFirstDisplay fills under the same
    // id.
    CFDataSuperloadView(wxWindow* parent, FormContext& context) : FormFirst(context), FormView(parent, m_form) {
        forms::LayOutSheetUnderButton(*this, CFDataSuperload::kSheetPlaceholder, 300, 150,
                                      CFDataSuperload::kSettingsButton);
        BindButton(CFDataSuperload::kSettingsButton, [this] { m_form.OnSettings(); });
        // Its form displays the document again on these same controls at every update of it.
        KeepBetweenClicks();
    }

protected:
    void OnFirstDisplay() override {
        m_pages.Begin(*this);
        m_pages.AddPagesAlike(
            {GetDirectionName(0, 1), GetDirectionName(1, 1)}, CFDataSuperload::kGrid, 290, 90,
            [](int, wxPanel& page, platform::FlexGrid& grid) {
                // Three columns: caption, value and unit, with gaps of 6 across and 3 down.
                auto* fields = new wxFlexGridSizer(3, wxSize(6, 3));
                fields->Add(forms::MakeLabel(&page, "設定方法"), 0, wxALIGN_CENTER_VERTICAL);
                fields->Add(forms::MakeField(&page, CFDataSuperload::kMethod, 80, false));
                // The method has no unit. The empty cell completes its row; without it the caption
                // of X would slide into the unit column and shift all that follows.
                fields->AddSpacer(0);
                for (auto [label, id] :
                     {std::pair{"作用位置 Ｘ", CFDataSuperload::kX}, std::pair{"作用位置 Ｙ", CFDataSuperload::kY}}) {
                    fields->Add(forms::MakeLabel(&page, label), 0, wxALIGN_CENTER_VERTICAL);
                    fields->Add(forms::MakeField(&page, id, 50));
                    fields->Add(forms::MakeLabel(&page, "m"), 0, wxALIGN_CENTER_VERTICAL);
                }
                page.GetSizer()->Insert(0, fields, 0, wxALL, 4);
                grid.SetMergeFixedOnly(true);
            },
            [this] { ApplyDisplay(); });
        // Comes last, when the pages are described and the sheet can take the placeholder's place.
        m_pages.PlaceIn(*this, CFDataSuperload::kSheetPlaceholder);
    }
    void OnDisplayApplied() override {
        if (m_pages.sheet != nullptr) m_pages.ApplyEach([this](int i) -> const forms::FormDisplay& { return m_form.Page(i); });
    }

private:
    forms::GridPages m_pages;
};

// --- 橋台背面の過載荷重の設定: three words over a small drawn table ---

class CFDataOverloadView : protected platform::FormFirst<CFDataOverload>, public FormView {
public:
    // Places each control at a fixed pixel position instead of using sizers, because the table is
    // drawn by the paint handler and the texts have to fall between its lines. The coordinates
    // given to the cells repeat those of kTableLines, so a line moved there needs the same move
    // here.
    CFDataOverloadView(wxWindow* parent, FormContext& context) : FormFirst(context), FormView(parent, m_form) {
        using F = CFDataOverload;
        auto* button = forms::MakeSettingsButton(this, F::kSettingsButton);
        const auto at = [](wxWindow* w, int x, int y, int width, int height) {
            // The table's lines are in pixels: the controls go to the same pixels.
            w->SetPosition(wxPoint(x, y));
            w->SetSize(width, height);
        };
        at(button, 10, 10, 90, 26);
        const char* captions[] = {"上部工活荷重との関係", "ﾊﾟﾗﾍﾟｯﾄ部への載荷", "橋軸直角方向載荷幅"};
        const int values[] = {F::kLoadLink, F::kParapetLoading, F::kLoadWidth};
        // The rows are 18 pixels apart: the value boxes start at 44, 62 and 80, and the last ends
        // at 97, above the table's top edge at 105.
        for (int i = 0; i < 3; ++i) {
            at(forms::MakeLabel(this, captions[i]), 10, 45 + 18 * i, 150, 16);
            at(new wxStaticText(this, values[i], wxString(), wxDefaultPosition, wxDefaultSize,
                                wxALIGN_LEFT | wxST_NO_AUTORESIZE | wxBORDER_SUNKEN),
               165, 44 + 18 * i, 155, 17);
        }
        // Insets a text from the lines around it. For the cell from 115 to 160 at 105 this gives x
        // 117, y 109, width 41 and height 17; the text ends at 126, clear of the row line at 130.
        const auto cell = [&](wxWindow* w, int x0, int x1, int y0) { at(w, x0 + 2, y0 + 4, x1 - x0 - 4, 17); };
        cell(new wxStaticText(this, wxID_ANY, U("単位"), wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE), 115, 160, 105);
        cell(new wxStaticText(this, 1294, U("常時"), wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE), 160, 240, 105);
        cell(new wxStaticText(this, 1295, U("地震時"), wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE), 240, 320, 105);
        cell(new wxStaticText(this, 1296, U("過載荷重強度 ｑ"), wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE), 10, 115, 130);
        CMarkupStatic* unit = forms::MakeUnitCaption(*this, F::kUnit);
        cell(unit, 115, 160, 130);
        cell(new wxStaticText(this, F::kNormal, wxString(), wxDefaultPosition, wxDefaultSize, wxALIGN_RIGHT | wxST_NO_AUTORESIZE), 160, 240, 130);
        cell(new wxStaticText(this, F::kSeismic, wxString(), wxDefaultPosition, wxDefaultSize, wxALIGN_RIGHT | wxST_NO_AUTORESIZE), 240, 320, 130);
        // Leaves 10 pixels beyond the table's right edge at 320 and its bottom edge at 155.
        SetMinSize(wxSize(330, 165));
        // The paint DC has to be created in every paint event, even if nothing were drawn, since
        // it is what marks the area as repainted on some platforms.
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            forms::DrawTableLines(dc, *this, CFDataOverload::kTableLines, true);
        });
        BindButton(F::kSettingsButton, [this] { m_form.OnSettings(); });
    }
};

// --- 任意荷重の作成 ---

class CFDataSetAnyloadView : protected platform::FormFirst<CFDataSetAnyload>, public FormView {
public:
    // Needs no tabs, as the loads belong to neither direction: one count and one grid are built at
    // once in the constructor.
    CFDataSetAnyloadView(wxWindow* parent, FormContext& context) : FormFirst(context), FormView(parent, m_form) {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        auto* count = new wxBoxSizer(wxHORIZONTAL);
        count->Add(forms::MakeLabel(this, "任意荷重数", CFDataSetAnyload::kCountLabel), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
        count->Add(forms::MakeField(this, CFDataSetAnyload::kCount, 30));
        sizer->Add(count, 0, wxBOTTOM, 4);
        platform::FlexGrid* grid = forms::MakeSummaryGrid(this, CFDataSetAnyload::kGrid, 300, 110);
        grid->SetMergeFixedOnly(true);
        sizer->Add(grid, 1, wxEXPAND);
        // The form writes its rows to Out().Grid() without naming a control; this call names the
        // grid that receives them.
        SetSummaryGrid(grid);
        forms::LayOutUnderButton(*this, sizer, CFDataSetAnyload::kSettingsButton, nullptr, "設定(&S)", true);
        BindButton(CFDataSetAnyload::kSettingsButton, [this] { m_form.OnSettings(); });
    }
};

// --- 任意荷重の割当: the case tabs beside the assigned loads of the current case ---

class CFDataAssignAnyloadView : protected platform::FormFirst<CFDataAssignAnyload>, public FormView {
public:
    // Holds a placeholder for the case tabs on the left and one grid of assigned loads on the
    // right. That grid belongs to the view and not to a page, so both directions share it and a
    // tab switch has to refill it.
    CFDataAssignAnyloadView(wxWindow* parent, FormContext& context) : FormFirst(context), FormView(parent, m_form) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(forms::MakePlaceholder(this, CFDataAssignAnyload::kSheetPlaceholder, 160, 130), 1, wxEXPAND | wxRIGHT, 8);
        platform::FlexGrid* assigned = forms::MakeSummaryGrid(this, CFDataAssignAnyload::kAssignedGrid, 170, 130);
        assigned->SetMergeFixedOnly(true);
        row->Add(assigned, 1, wxEXPAND);
        SetSummaryGrid(assigned);
        // The case tabs and the assigned loads side by side are wider than a small pane.
        forms::LayOutScrolledUnderButton(*this, row, CFDataAssignAnyload::kSettingsButton, nullptr, "設定(&S)", true);
        BindButton(CFDataAssignAnyload::kSettingsButton, [this] { m_form.OnSettings(); });
        // Its form fills both case grids and the assigned loads from the document at every display
        // (the tab and the cases the user last chose, while the document still has them).
        KeepBetweenClicks();
    }

protected:
    void OnFirstDisplay() override {
        // The final true creates both grids now, because the loop below binds to each of them.
        MakeLoadCasePages(*this, m_pages, CFDataAssignAnyload::kCaseCount, CFDataAssignAnyload::kCaseGrid, 150,
                          CFDataAssignAnyload::kSheetPlaceholder, true);
        m_pages.Book()->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
            // Skipped before the test, so that the notebook's own handling runs even when this
            // handler returns early.
            event.Skip();
            // Page events travel up from child windows, so another notebook's event could arrive
            // here. Events during the building of the tabs or the filling of the grids are no
            // choice of the user and are dropped too.
            if (!m_ready || event.GetEventObject() != m_pages.Book()) return;
            // SelectPage only rewrites the form's display; ApplyDisplay is what brings the new
            // rows to the screen.
            m_form.SelectPage(event.GetSelection());
            ApplyDisplay();
        });
        for (int page = 0; page < 2; ++page) {
            m_pages.grids[static_cast<std::size_t>(page)]->OnCurrentCellChanged([this, page](int row, int) {
                if (!m_ready) return;
                // Row 0 is the heading, so grid row 3 is case index 2. The heading row itself
                // would give -1, which SelectCase turns into 0.
                m_form.SelectCase(page, row - 1);
                // Applying the display refills the very grid that is reporting the move, so it
                // waits until the grid has finished with this event.
                CallAfter([this] { ApplyDisplay(); });
            });
        }
    }
    // The rebuilt case grids move their cursors: the form hears none of it.
    void OnDisplayApplied() override {
        if (m_pages.sheet == nullptr) return;
        // Without this, each cursor move caused by the refill would be stored as the user's case
        // and queue another ApplyDisplay, which would refill the grids again.
        m_ready = false;
        m_pages.ApplyEach([this](int i) -> const forms::FormDisplay& { return m_form.Page(i); });
        m_ready = true;
    }

private:
    forms::GridPages m_pages;
    // True only between fillings. It starts false, so events fired while the tabs are being built
    // are ignored until the first display has been applied to them.
    bool m_ready = false;
};

}  // namespace

// The view classes are local to this source file, so their registration under the form ids has to
// stand here as well. A form is tied to its view by these lines alone, and a new view needs one of
// its own.
ZW_REGISTER_FORM(CFDataCalcCase::kFormId, CFDataCalcCaseView);
ZW_REGISTER_FORM(CFDataSuperload::kFormId, CFDataSuperloadView);
ZW_REGISTER_FORM(CFDataOverload::kFormId, CFDataOverloadView);
ZW_REGISTER_FORM(CFDataSetAnyload::kFormId, CFDataSetAnyloadView);
ZW_REGISTER_FORM(CFDataAssignAnyload::kFormId, CFDataAssignAnyloadView);

}  // namespace abutment::ui
