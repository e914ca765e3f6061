#pragma once
// "レベル2地震時の基礎反力": the level-2 cases of a direct foundation with their foundation reactions,
// one page per direction (CPPageLV2FoundReact of dialog 693 with V and H, CPPageLV2FoundReactH14 of
// dialog 2228 with the ML switch and ML); ../found_react_pages.h says what they decide. Always
// embedded over a placeholder of the host (1836 in the forms and in the dialogs 307 and 554):
//
//     auto* sheet = new CPSheetLV2FoundReact(host, FoundReactVariant::H8);  // or H14
//     sheet->Presenter().CopyIn(block, g_UnitSystem);   // the pages' clones of the block's cases
//     sheets::AttachSheetAsChild(*host, *sheet);
//     sheets::PlaceSheetOverControl(*host, *sheet, 1836);
//     ...a display host after it refilled its block: sheet->ShowBlock(block)
//     ...a dialog host: Cancel asks while sheet->Presenter().AnyChanged(); after its OK
//        sheet->CommitEdits() and sheet->Presenter().TakeInto(block)

#include "common/ui/sheets/view/property_sheet.h"
#include "pier/ui/forms/view/embedded_sheets.h"
#include "pier/ui/sheets/footing/found_react_pages.h"

#include <wx/dialog.h>

namespace platform {
class FlexGrid;
}

namespace pier {

class CPPageLV2FoundReact : public sheets::PropertyPage {
public:
    CPPageLV2FoundReact(sheets::Sheet& sheet, FoundReactPagePresenter& presenter);
    platform::FlexGrid& Grid() const { return *m_grid; }
    // Every row from the page's records again (FillRows).
    void FillRows();

private:
    void AfterOpen() override { FillRows(); }

    FoundReactPagePresenter& m_presenter;
    platform::FlexGrid* m_grid = nullptr;
};

// CPSheetLV2FoundReact, and CPSheetLV2FoundReactH14 with the H14 variant.
class CPSheetLV2FoundReact : public sheets::EmbeddedSheet, public ui::EmbeddedSheetView {
public:
    CPSheetLV2FoundReact(wxWindow* parent, FoundReactVariant variant);
    // A form's display sheet: the block it refills after every update, shown again by RefreshPages.
    void ShowFromBlock(const ui::FoundReactionSheetBlock* block) { m_block = block; }
    void RefreshPages() override {
        if (m_block != nullptr) ShowBlock(*m_block);
    }
    FoundReactSheetPresenter& Presenter() { return m_presenter; }
    CPPageLV2FoundReact& ReactPage(int direction) const {
        return static_cast<CPPageLV2FoundReact&>(Page(direction != 0 ? 1 : 0));
    }
    // The pages take the block's cases and show them.
    void ShowBlock(const ui::FoundReactionSheetBlock& block);
    // Ends the in-place edits still open in the grids; false when a value was refused (its page
    // comes to the front and the host stays open).
    bool CommitEdits();

private:
    FoundReactSheetPresenter m_presenter;
    const ui::FoundReactionSheetBlock* m_block = nullptr;
};

// The sheet of the variant made a child of `host` over its control `placeholderId`, showing the
// block; the host owns it as a child window.
CPSheetLV2FoundReact* EmbedFoundReactSheet(wxWindow& host, int placeholderId, FoundReactVariant variant,
                                           const ui::FoundReactionSheetBlock& block);

// The dialogs 307 ("レベル2地震時の基礎反力", H8 pages) and 554 ("ﾚﾍﾞﾙ2地震時の基礎反力", H14 pages):
// the picture of the reactions on the footing (820 or 819, with 554's note "※MLは常に＋で設定します。"
// under it), the editable sheet over the dialog's frame 1836, OK and Cancel. OK ends the grids' edits (a refused
// value keeps the dialog open); Cancel asks "変更を無効にしてよろしいですか" when a page changed and
// closes only on Yes.
class CLV2FoundReactDlg : public wxDialog {
public:
    static constexpr int kIdFrame = 1836;
    CLV2FoundReactDlg(wxWindow* parent, FoundReactVariant variant, const ui::FoundReactionSheetBlock& block);
    CPSheetLV2FoundReact& Sheet() const { return *m_sheet; }

private:
    CPSheetLV2FoundReact* m_sheet = nullptr;
};

// The runner of the opener seam: the dialog on the block; after OK the block holds the pages' cases.
// wxID_OK or wxID_CANCEL.
int RunFoundReactDialog(wxWindow* parent, FoundReactVariant variant, ui::FoundReactionSheetBlock& block);

}  // namespace pier
