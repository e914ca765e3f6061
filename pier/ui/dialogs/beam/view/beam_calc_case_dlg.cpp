/*
 * Runs the cap beam's load-case dialog over a sheet with a vertical and a horizontal page. The
 * sheet holds both case lists and the grids; the dialog hands the lists to the shared case-list
 * logic and receives opened cases and selection changes through two callbacks. The sheet comes
 * from a registered factory or, without one, from the simple sheet defined here. Cases must be
 * copied in before the dialog is shown, since the grids are filled when data is transferred to the
 * window.
 */
#include "pier/ui/dialogs/beam/view/beam_calc_case_dlg.h"

#include "common/ui/dialogs/loads/view/load_grid.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "pier/model/beam/beam_names.h"
#include "pier/model/loads/beam_calc_case_info.h"
#include "pier/ui/dialogs/beam/beam_case_page.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <array>

#include <wx/sizer.h>
#include <wx/stattext.h>

namespace pier {

namespace {

// The stand-in of the cap-beam case sheet: two pages of "荷重ケース数" (1460) over the case grid (1525).
class StandInBeamCaseSheet : public BeamCaseSheetPort {
public:
    explicit StandInBeamCaseSheet(wxWindow& host) : sheet_(new sheets::EmbeddedSheet(&host)) {
        for (int page = 0; page < 2; ++page) {
            auto* panel = new sheets::PropertyPage(*sheet_, page);
            auto* column = new wxBoxSizer(wxVERTICAL);
            auto* count = new wxBoxSizer(wxHORIZONTAL);
            count->Add(new wxStaticText(panel, 1461, U("荷重ケース数")), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 8);
            counts_[page] = new wxStaticText(panel, 1460, "0");
            count->Add(counts_[page], 0, wxALIGN_CENTRE_VERTICAL);
            column->Add(count, 0, wxALL, 5);
            grids_[page] = load_dialogs::NewListGrid(panel, 1525, 220, 110);
            column->Add(grids_[page], 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
            panel->SetSizer(column);
            // Rows 0 and 1 are headings. With 3 cases, rows 2 to 4 report true, while the headings
            // and the blank row 5 report false.
            grids_[page]->OnCurrentCellChanged([this, page](int row, int) {
                if (filled_ && caseSelected_) {
                    const int p = row - 2;
                    caseSelected_(p >= 0 && p < static_cast<int>(cases_[page].GetCount()));
                }
            });
            const auto open = [this](int, int) {
                if (!openCase_) return;
                filled_ = false;
                openCase_();
                filled_ = true;
            };
            grids_[page]->OnDoubleClick(open);
            grids_[page]->OnEnterKey(open);
            sheet_->AddPage(panel, U(GetBeamLoadDirectionName(page)));
        }
    }

    sheets::EmbeddedSheet& Sheet() override { return *sheet_; }
    // Any nonzero page means the horizontal list, which keeps the index within the two entries.
    CCalcCaseRootBase& Cases(int page) override { return cases_[page != 0 ? 1 : 0]; }
    int CurrentRow(int page) const override { return grids_[page != 0 ? 1 : 0]->GetGridCursorRow(); }
    void FillCaseGrid(int page, int, int, int row) override {
        // Showing the layout and selecting a row can move the grid cursor; the flag keeps those
        // moves from being reported as the user's selection.
        filled_ = false;
        load_dialogs::ShowLayout(*grids_[page], BeamCasePageLayout(cases_[page], page == 1, true), row < 0);
        // A negative row means that no particular row is to be selected.
        if (row >= 0) load_dialogs::SelectRow(*grids_[page], row);
        // Counts the cases only, not the blank row for appending.
        counts_[page]->SetLabel(std::to_string(cases_[page].GetCount()));
        filled_ = true;
    }
    void SetHost(std::function<void()> openCase, std::function<void(bool)> caseSelected) override {
        openCase_ = std::move(openCase);
        caseSelected_ = std::move(caseSelected);
    }

private:
    sheets::EmbeddedSheet* sheet_;  // owned by the host window
    std::array<CCalcCaseRootBase, 2> cases_;
    std::array<platform::FlexGrid*, 2> grids_{};
    std::array<wxStaticText*, 2> counts_{};
    bool filled_ = false;
    std::function<void()> openCase_;
    std::function<void(bool)> caseSelected_;
};

BeamCaseSheetFactory& Factory() {
    // Created on first use, so a factory can be registered during static initialisation whatever
    // the order of the source files.
    static BeamCaseSheetFactory factory;
    return factory;
}

}  // namespace

// Takes effect for dialogs constructed afterwards; an empty factory brings back the built-in
// sheet.
void SetBeamCaseSheetFactory(BeamCaseSheetFactory factory) { Factory() = std::move(factory); }

std::unique_ptr<BeamCaseSheetPort> MakeBeamCaseSheet(wxWindow& host) {
    if (Factory()) return Factory()(host);
    return std::make_unique<StandInBeamCaseSheet>(host);
}

// The sheet needs this window as its host, so it is made after the base dialog.
CBeamCalcCaseDlg::CBeamCalcCaseDlg(wxWindow* parent)
    : load_dialogs::CaseListDialog(parent, [] { return CBeamCalcCaseInfo::CreateNew(); }, load_dialogs::BeamCaseItem()),
      m_sheet(MakeBeamCaseSheet(*this)) {
    // These are the lists that Cases() gives the opener, page 0 vertical and page 1 horizontal.
    Logic().SetLists(m_sheet->Cases(0), m_sheet->Cases(1));
    for (int page = 0; page < 2; ++page) sheets::SetPageCaption(m_sheet->Sheet(), page, GetBeamLoadDirectionName(page));
    m_sheet->SetHost([this] { OnOpenCase(); }, [this](bool holds) { OnCaseSelected(holds); });
    LayOut(m_sheet->Sheet(), 260, 150);
}

bool CBeamCalcCaseDlg::TransferDataToWindow() {
    // Selects row 2 on both pages: the first case, or the blank row of an empty list. The buttons
    // are updated last, once the grids have their rows.
    for (int page = 0; page < 2; ++page) m_sheet->FillCaseGrid(page, -1, -1, 2);
    OpenFields();
    UpdateButtons();
    return true;
}

// Any answer other than 1 counts as page 0, so the result is always a usable list index.
int CBeamCalcCaseDlg::ActivePage() const { return m_sheet->Sheet().ActivePage() == 1 ? 1 : 0; }

int CBeamCalcCaseDlg::CurrentRow(int page) const { return m_sheet->CurrentRow(page); }

// Called with the row that should be current after the list has changed.
void CBeamCalcCaseDlg::RefillPage(int page, int row) { m_sheet->FillCaseGrid(page, -1, -1, row); }

}  // namespace pier
