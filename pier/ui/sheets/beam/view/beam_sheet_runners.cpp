// The cap beam's sheets answer the opener seam under the keys of the cap-beam forms
// (pier/ui/forms/beam/beam_blocks.h), each on the block the form hands over.

#include "common/model/globals.h"
#include "pier/ui/forms/beam/beam_blocks.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/loads/beam_calc_case_info.h"
#include "pier/ui/sheets/beam/view/beam_check_sheets.h"
#include "pier/ui/sheets/beam/view/beam_case_sheets.h"
#include "pier/ui/sheets/beam/view/beam_option_sheet_view.h"
#include "pier/ui/sheets/beam/view/beam_yield_sheet.h"
#include "pier/ui/sheets/beam/view/shoe_sheets.h"

// A namespace of its own: the registrations are named by their lines, and a unity build joins
// anonymous namespaces of several files.
namespace pier::ui::beam_sheet_runners {

// The check sheets run on the block's copy of the cap-beam data; the form takes it back after OK.
int RunBeamCheckSheet(wxWindow* parent, forms::DialogBlock block, bool shear) {
    BeamCheckSheetBlock* data = block.As<BeamCheckSheetBlock>();
    // A block without the expected data, or without a document, is answered as Cancel before any
    // window is created, so the form sees it as nothing changed.
    if (data == nullptr || data->document == nullptr) return forms::kIdCancel;
    // Declared before the sheet because the presenter is handed a reference to it; destroyed in
    // reverse order, the windows object outlasts the sheet.
    BeamCheckWindowsView windows(parent);
    CPSheetBeamCheck sheet(parent, shear);
    sheet.Presenter().CopyIn(data->document->GetModel(), data->beam, windows, true);
    return sheet.ShowModal() == wxID_OK ? forms::kIdOk : forms::kIdCancel;
}

// Bending and shear share one runner and differ by the last argument, which picks the caption and
// the kind of page logic.
ZW_REGISTER_DIALOG(kBeamMomentCheckSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    return RunBeamCheckSheet(parent, block, false);
});

ZW_REGISTER_DIALOG(kBeamShearCheckSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    return RunBeamCheckSheet(parent, block, true);
});

ZW_REGISTER_DIALOG(kBeamOptionSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    BeamOptionBlock* options = block.As<BeamOptionBlock>();
    if (options == nullptr) return forms::kIdCancel;
    // The edition is read from the global as the sheet opens and determines which options can be
    // used.
    CPSheetBeamOption sheet(parent, *options, g_CodeEdition);
    if (sheet.ShowModal() != wxID_OK) return forms::kIdCancel;
    *options = sheet.Presenter().Result();
    return forms::kIdOk;
});

ZW_REGISTER_DIALOG(kShoePositionSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    ShoePositionSheetBlock* lines = block.As<ShoePositionSheetBlock>();
    if (lines == nullptr) return forms::kIdCancel;
    CPSheetSetShoePosition sheet(parent);
    for (int line = 0; line < 2; ++line) {
        const ShoePositionSheetBlock::Page& page = lines->pages[static_cast<std::size_t>(line)];
        // Each of the two lines has its own presenter, with its own editable and inUse flags, and
        // must be filled before ShowModal.
        sheet.Presenter(line).CopyIn(page.positions, line, page.editable, page.inUse);
    }
    if (sheet.ShowModal() != wxID_OK) return forms::kIdCancel;
    // Both lines are copied back together after OK; on Cancel this runner writes nothing to the
    // block.
    for (int line = 0; line < 2; ++line)
        lines->pages[static_cast<std::size_t>(line)].positions.CopyFrom(sheet.Presenter(line).Positions());
    return forms::kIdOk;
});

ZW_REGISTER_DIALOG(kShoeSuperloadSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    ShoeSuperloadSheetBlock* one = block.As<ShoeSuperloadSheetBlock>();
    // One test covers three cases: no block, an empty calcCase and a case of another class all
    // leave the pointer null, since a dynamic_cast of null gives null.
    auto* calcCase = one != nullptr ? dynamic_cast<CBeamCalcCaseInfo*>(one->calcCase.get()) : nullptr;
    if (calcCase == nullptr) return forms::kIdCancel;
    return RunShoeSuperloadSheet(parent, *calcCase, one->kind, one->editable) == wxID_OK ? forms::kIdOk : forms::kIdCancel;
});

ZW_REGISTER_DIALOG(kBeamSuperloadSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    BeamSuperloadSheetBlock* cases = block.As<BeamSuperloadSheetBlock>();
    if (cases == nullptr) return forms::kIdCancel;
    CPSheetBeamSuperloadCase sheet(parent);
    // The pages receive the address of the block's own cases, so there is no copy back after OK as
    // there is for the options or the shoe positions.
    for (int kind = 0; kind < 2; ++kind) sheet.Presenter().Page(kind).CopyIn(&cases->cases[static_cast<std::size_t>(kind)], true);
    return sheet.ShowModal() == wxID_OK ? forms::kIdOk : forms::kIdCancel;
});

ZW_REGISTER_DIALOG(kBeamYieldSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    BeamYieldSheetBlock* data = block.As<BeamYieldSheetBlock>();
    if (data == nullptr) return forms::kIdCancel;
    CPSheetBeamYieldData sheet(parent, data->reactionCaptions);
    // The case names and kh values go to one presenter and the reactions to another for each line,
    // but typeChecked is handed to all three, so the pages start from the same choice of types.
    sheet.KhPresenter().CopyIn(data->caseNames, data->kh, data->typeChecked, true);
    for (int line = 0; line < 2; ++line)
        sheet.ReactionPresenter(line).CopyIn(data->reactions[static_cast<std::size_t>(line)], data->typeChecked, true,
                                             g_UnitSystem);
    // Nothing is written to the block before this test. After OK the names, the kh values and the
    // reactions of both lines are stored together, so the form does not get new names with old
    // reactions.
    if (sheet.ShowModal() != wxID_OK) return forms::kIdCancel;
    data->caseNames = sheet.KhPresenter().Names();
    data->kh = sheet.KhPresenter().Kh();
    for (int line = 0; line < 2; ++line)
        data->reactions[static_cast<std::size_t>(line)] = sheet.ReactionPresenter(line).Reactions();
    return forms::kIdOk;
});

}  // namespace pier::ui::beam_sheet_runners
