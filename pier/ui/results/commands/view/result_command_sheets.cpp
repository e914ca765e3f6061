/*
 * Builds the modal result sheets of the cap beam and the footing and runs them for the result
 * commands. The constructors copy the command's beam data or section lists into members of the
 * sheet, and the hosted check sheets are made later by callbacks that work on those members. The
 * runners turn back a block without a document and show the sheet modally. After OK the footing
 * runners copy the section lists into the command's block, and level 2 also stores the slab page
 * into the document's model; the beam runner hands nothing back.
 */
#include "pier/ui/results/commands/view/result_command_sheets.h"

#include "common/ui/sheets/sheet_layout.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "pier/model/beam/beam_names.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/ui/forms/footing/footing_check_forms.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "pier/ui/results/commands/result_command_blocks.h"
#include "pier/ui/results/slab/view/slab_check_dialogs.h"
#include "pier/ui/sheets/beam/view/beam_check_sheets.h"
#include "pier/ui/sheets/footing/view/footing_position_sheets.h"
#include "platform/ui/wx_text.h"


namespace pier {

// ---- 梁の照査結果 ----

CBeamCheckDisplay::CBeamCheckDisplay(wxWindow* parent, bool shear, CTarvoPCalc& model, CPierBeamInfo& beam,
                                     BeamCheckWindows& windows, const std::array<std::vector<std::string>, 2>& caseNames)
    : sheets::EmbeddedSheet(parent), m_presenter(shear) {
    // The presenter is filled before the loop because the side pages are built on its pages; the
    // case names of both directions likewise go in before the page of that side is constructed.
    m_presenter.CopyIn(model, beam, windows, false);
    for (int side = 0; side < 2; ++side) {
        for (int direction = 0; direction < 2; ++direction)
            m_presenter.Page(side).SetCaseNames(direction, caseNames[static_cast<std::size_t>(direction)]);
        m_pages[static_cast<std::size_t>(side)] = new CPPageBeamCheck(*this, side, m_presenter.Page(side));
        AddPage(m_pages[static_cast<std::size_t>(side)], U(GetBeamOptionName(side)));
    }
}

CPSheetDispBeamResult::CPSheetDispBeamResult(wxWindow* parent, ui::BeamResultBlock& block)
    : sheets::PropertySheet(parent, U(ui::kBeamResultSheet.caption)),
      m_windows(std::make_unique<BeamCheckWindowsView>(parent)) {
    // Without a beam, m_beam stays as default-constructed; RunBeamResultSheet refuses such a block
    // before a sheet is made.
    if (block.beam != nullptr) m_beam.CopyFrom(*block.beam);
    CTarvoPCalc* model = block.document != nullptr ? &block.document->GetModel() : nullptr;
    const auto names = block.caseNames;
    for (int kind = 0; kind < 2; ++kind) {
        const bool shear = kind == 1;
        // The callback runs after this constructor may have returned, so it holds the names by
        // value and reaches m_beam and m_windows through the sheet. The model is held as a bare
        // pointer: the document must outlive the sheet.
        m_pages[static_cast<std::size_t>(kind)] = new CHostedSheetPage(*this, kind, [this, model, shear, names](wxWindow& page) {
            // Both returns are cast to the base pointer, since a lambda with no declared return
            // type needs the same type from each return.
            if (model == nullptr) return static_cast<sheets::EmbeddedSheet*>(nullptr);
            return static_cast<sheets::EmbeddedSheet*>(new CBeamCheckDisplay(&page, shear, *model, m_beam, *m_windows, names));
        });
        AddPage(m_pages[static_cast<std::size_t>(kind)],
                U(shear ? "せん断力に対する照査結果" : "曲げﾓｰﾒﾝﾄに対する照査結果"));
    }
    sheets::SetupPropertySheet(*this, ui::kBeamResultSheet.width, true, false, false, ui::kCloseCaption, nullptr,
                               nullptr, sheets::kSheetButtonsRight);
}

// Defined here because the header only forward-declares BeamCheckWindows, and the unique_ptr needs
// the complete type to delete it.
CPSheetDispBeamResult::~CPSheetDispBeamResult() = default;

CBeamCheckDisplay* CPSheetDispBeamResult::Hosted(int page) const {
    // Null until the page has made its sheet, and also when there was no model to make one from.
    return dynamic_cast<CBeamCheckDisplay*>(HostPage(page).Hosted());
}

// ---- ﾌｰﾁﾝｸﾞの照査結果 ----

CPSheetDispFootingResult::CPSheetDispFootingResult(wxWindow* parent, ui::FootingLevel1ResultBlock& block)
    : sheets::FootingResultSheet(parent, ui::kFootingResultSheet) {
    if (block.document != nullptr) {
        ui::FillCheckPositionPages(*block.document, 0, 1, m_blocks[0]);
        ui::FillCheckPositionPages(*block.document, 1, 1, m_blocks[1]);
    }
    // Runs after the fill, so that duplicates of the command's lists take the place of the
    // document's. A side whose Duplicate gives null leaves a null root, which TakeResultRoots
    // later skips.
    ui::UseResultRoots(block.bending, m_blocks[0]);
    ui::UseResultRoots(block.shear, m_blocks[1]);
    AddPositionPages();
    Finish();
}

CPSheetDispFootingResult::CPSheetDispFootingResult(wxWindow* parent, ui::FootingLevel2ResultBlock& block)
    : sheets::FootingResultSheet(parent, ui::kFootingLevel2ResultSheet) {
    if (block.document != nullptr) {
        ui::FillCheckPositionPages(*block.document, 0, 0, m_blocks[0]);
        ui::FillCheckPositionPages(*block.document, 1, 0, m_blocks[1]);
    }
    ui::UseResultRoots(block.bending, m_blocks[0]);
    ui::UseResultRoots(block.shear, m_blocks[1]);
    AddPositionPages();
    // The slab page takes index 2, behind the bending and shear pages, and has to be added before
    // Finish. Without a document m_slab stays null, which the runner tests for.
    if (block.document != nullptr) {
        m_slab = new CPPageDispFootingSlabResult(*this, 2, block.document->GetModel(), block.slabs);
        AddPage(m_slab, U(SlabResultPagePresenter::kTab));
    }
    Finish();
}

CPSheetDispFootingResult::~CPSheetDispFootingResult() = default;

void CPSheetDispFootingResult::AddPositionPages() {
    AddHostPages([this](wxWindow& page, int kind) {
        // The hosted sheet receives the sheet's own block by reference, the same one the runner
        // reads through Block after the modal loop ends.
        ui::CheckPositionSheetBlock& data = m_blocks[kind != 0 ? 1 : 0];
        if (data.document == nullptr) return static_cast<sheets::EmbeddedSheet*>(nullptr);
        return static_cast<sheets::EmbeddedSheet*>(new CFootingPositionDisplay(&page, data, nullptr));
    });
}

CFootingPositionDisplay* CPSheetDispFootingResult::Hosted(int kind) const {
    return dynamic_cast<CFootingPositionDisplay*>(HostPage(kind).Hosted());
}

// ---- runners ----

int RunBeamResultSheet(wxWindow* parent, ui::BeamResultBlock& block) {
    if (block.document == nullptr || block.beam == nullptr) return forms::kIdCancel;
    CPSheetDispBeamResult sheet(parent, block);
    return sheet.ShowModal() == wxID_OK ? forms::kIdOk : forms::kIdCancel;
}

int RunFootingResultSheet(wxWindow* parent, ui::FootingLevel1ResultBlock& block) {
    if (block.document == nullptr) return forms::kIdCancel;
    CPSheetDispFootingResult sheet(parent, block);
    // Leaving here on Cancel keeps the command's lists as they were, because the hosted sheets
    // worked on duplicates.
    if (sheet.ShowModal() != wxID_OK) return forms::kIdCancel;
    ui::TakeResultRoots(sheet.Block(0), block.bending);
    ui::TakeResultRoots(sheet.Block(1), block.shear);
    return forms::kIdOk;
}

int RunFootingLevel2ResultSheet(wxWindow* parent, ui::FootingLevel2ResultBlock& block) {
    if (block.document == nullptr) return forms::kIdCancel;
    CPSheetDispFootingResult sheet(parent, block);
    if (sheet.ShowModal() != wxID_OK) return forms::kIdCancel;
    ui::TakeResultRoots(sheet.Block(0), block.bending);
    ui::TakeResultRoots(sheet.Block(1), block.shear);
    if (sheet.SlabPage() != nullptr) sheet.SlabPage()->Presenter().StoreInto(block.document->GetModel());
    return forms::kIdOk;
}

}  // namespace pier
