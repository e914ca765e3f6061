// The result commands of menu 85: each opens its display on the data the command's table lists and
// takes back, after OK, what that display edited.

#include <optional>

#include "common/model/loads/calc_case_base.h"
#include "common/model/text/name_tables.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/calc/footing/footing_section_geometry.h"
#include "pier/model/document/velquin_doc.h"
#include "common/ui/forms/form_opener.h"
#include "pier/ui/frame/menu_blocks.h"
#include "pier/ui/frame/menu_commands.h"
#include "pier/ui/results/volume_results.h"

namespace pier::ui {

namespace {

// Footing sections and slabs are numbered 0 to 3. The page arrays that TakeBackRoots accepts have
// the size 4 written out, so the two must change together.
constexpr int kSectionCount = 4;

// The names of `count` cases that `caseAt` answers by index; empty when one of them is missing.
template <class CaseAt>
std::optional<CaseNames> CollectCaseNames(std::size_t count, CaseAt caseAt) {
    CaseNames names;
    for (std::size_t i = 0; i < count; ++i) {
        const CTarvoCalcCaseBase* calcCase = caseAt(static_cast<std::ptrdiff_t>(i));
        // One missing case voids the whole list, so no caller gets names whose positions have
        // slipped against the case indices. A count of 0 gives an empty list, not nullopt.
        if (calcCase == nullptr) return std::nullopt;
        names.push_back(calcCase->m_strName);
    }
    return names;
}

std::optional<CaseNames> ModelCaseNames(const CTarvoPCalc& model, int direction) {
    return CollectCaseNames(model.GetCalcCaseCount(direction),
                            [&](std::ptrdiff_t i) { return model.GetCalcCase(direction, i); });
}

// A page of a footing result sheet: copies of the section's roots with its overhang and half column
// width, the cases of its direction and, on piles, the direction's pile drawing.
template <class Root, class GetRoot>
void FillSectionPage(FootingSectionPage<Root>& page, CTarvoPCalc& model, int section, GetRoot getRoot) {
    // TakeBackRoots finds the model's root again by this number, so it is stored even for a
    // section without roots.
    page.section = section;
    page.direction = calc::GetFootingSectionDirection(section);
    page.overhang = calc::GetFootingOverhang(model, section);
    // Half the width, measured from the column's centre to its face: a width of 3.0 gives 1.5.
    page.halfColumnWidth = calc::GetColumnWidth(model, section) * 0.5;
    for (int side = 0; side < 2; ++side) {
        const Root* root = getRoot(section, side);
        if (root != nullptr) page.roots[static_cast<std::size_t>(side)].CopyFrom(*root);
        Root& copy = page.roots[static_cast<std::size_t>(side)];
        // Set after CopyFrom, so that the geometry computed now wins over anything the copy
        // brought along. A side without a root gets both values too, on top of an otherwise
        // default copy.
        copy.m_dOverhang = page.overhang;
        copy.m_dFaceOffset = page.halfColumnWidth;
        // Read from the model's root and not from the copy, because a missing root must count as
        // having no results.
        page.hasResults[static_cast<std::size_t>(side)] = root != nullptr && root->m_nCalculated != 0;
    }
    // A missing case leaves this page without names and the sheet still opens, whereas the beam
    // and column commands give up in that situation.
    page.caseNames = ModelCaseNames(model, page.direction).value_or(CaseNames{});
    if (model.GetFoundationType() != 0) {
        // The optional must hold a value before the next line dereferences it. On a direct
        // foundation (type 0) it stays empty, which is how a page can tell that there are no piles
        // to draw.
        page.piles.emplace();
        model.CopyPileDrawElements(page.direction, *page.piles);
    }
}

// Fills the bending and shear pages of all four sections. The two getters decide which roots are
// shown, so the same code serves level 1 with the plain check roots and level 2 with the Eq roots;
// the caller passes the same getters to TakeBackRoots, which keeps reading and writing on the same
// set.
template <class Block, class GetMoment, class GetShear>
void FillFootingBlock(Block& block, CVelquinDoc& doc, GetMoment getMoment, GetShear getShear) {
    block.document = &doc;
    for (int section = 0; section < kSectionCount; ++section) {
        FillSectionPage(block.bending[static_cast<std::size_t>(section)], doc.GetModel(), section, getMoment);
        FillSectionPage(block.shear[static_cast<std::size_t>(section)], doc.GetModel(), section, getShear);
    }
}

// The edited copies of the pages back into the model's roots.
template <class Root, class GetRoot>
void TakeBackRoots(const std::array<FootingSectionPage<Root>, 4>& pages, GetRoot getRoot) {
    // Each page carries its own section number, so the order of the pages does not matter. Where
    // the model has no root, the page's copy is dropped and no root is created.
    for (const auto& page : pages)
        for (int side = 0; side < 2; ++side)
            if (Root* root = getRoot(page.section, side)) root->CopyFrom(page.roots[static_cast<std::size_t>(side)]);
}

}  // namespace

// Display only: the dialog's answer is ignored and the document is not marked modified. The block
// points at the model's own beam data, and a missing case in either kind returns before anything
// is opened.
void MainMenuCommands::OnBeamResults() {
    CVelquinDoc* doc = m_host.ActiveDocument();
    if (doc == nullptr) return;
    const CPierBeamInfo& beam = doc->GetModel().GetBeamInfo();
    BeamResultBlock block;
    block.document = doc;
    block.beam = &beam;
    for (int kind = 0; kind < 2; ++kind) {
        auto names = CollectCaseNames(beam.GetCalcCaseCount(kind), [&](std::ptrdiff_t i) { return beam.GetCalcCase(kind, i); });
        if (!names) return;
        block.caseNames[static_cast<std::size_t>(kind)] = std::move(*names);
    }
    forms::OpenDialog(m_host.Opener(), {"CPSheetDispBeamResult", 116}, block);
}

// Follows OnBeamResults, with the model's two directions in place of the beam's two kinds of
// cases.
void MainMenuCommands::OnColumnResults() {
    CVelquinDoc* doc = m_host.ActiveDocument();
    if (doc == nullptr) return;
    ColumnResultBlock block;
    block.document = doc;
    block.column = &doc->GetModel().GetColumnInfo();
    for (int direction = 0; direction < 2; ++direction) {
        auto names = ModelCaseNames(doc->GetModel(), direction);
        if (!names) return;
        block.caseNames[static_cast<std::size_t>(direction)] = std::move(*names);
    }
    forms::OpenDialog(m_host.Opener(), {"CPSheetDispColumnResult", 117}, block);
}

// The block holds a pointer to the model's own column data, so there is no copy to bring back
// here; OK only decides whether the document is marked modified.
void MainMenuCommands::OnColumnLevel2Results() {
    CVelquinDoc* doc = m_host.ActiveDocument();
    if (doc == nullptr) return;
    ColumnLevel2ResultBlock block{&doc->GetModel().GetColumnInfo()};
    if (forms::OpenDialog(m_host.Opener(), {"CColumnLV2ResultDlg", 754}, block) == forms::kIdOk) doc->SetModified();
}

// The sheet works on copies of the roots, so leaving it without OK changes nothing in the model.
// After OK the order is: copies back into the roots, done flags updated, document marked modified.
void MainMenuCommands::OnFootingResults() {
    CVelquinDoc* doc = m_host.ActiveDocument();
    if (doc == nullptr) return;
    CTarvoPCalc& model = doc->GetModel();
    auto moment = [&](int section, int side) { return model.GetMomentCheckRoot(section, side); };
    auto shear = [&](int section, int side) { return model.GetShearCheckRoot(section, side); };
    FootingLevel1ResultBlock block;
    FillFootingBlock(block, *doc, moment, shear);
    if (forms::OpenDialog(m_host.Opener(), {"CPSheetDispFootingResult", 175}, block) != forms::kIdOk) return;
    TakeBackRoots(block.bending, moment);
    TakeBackRoots(block.shear, shear);
    // Must follow both TakeBackRoots calls, so that the flag updates see the roots as edited. Four
    // sections with two sides make 8 calls of each update.
    for (int section = 0; section < kSectionCount; ++section) {
        for (int side = 0; side < 2; ++side) {
            calc::UpdateMomentDoneFlag(model, section, side);
            calc::UpdateShearDoneFlag(model, section, side, 1);
        }
    }
    doc->SetModified();
}

// The same flow as OnFootingResults on the Eq roots, with the slab checks added to the block.
void MainMenuCommands::OnFootingLevel2Results() {
    CVelquinDoc* doc = m_host.ActiveDocument();
    if (doc == nullptr) return;
    CTarvoPCalc& model = doc->GetModel();
    auto moment = [&](int section, int side) { return model.GetEqMomentCheckRoot(section, side); };
    auto shear = [&](int section, int side) { return model.GetEqShearCheckRoot(section, side); };
    FootingLevel2ResultBlock block;
    FillFootingBlock(block, *doc, moment, shear);
    // The slabs go one way: CopyPosition fills the block's entry, and after OK only bending and
    // shear are taken back. A slab without a root keeps its default entry.
    for (int slab = 0; slab < kSectionCount; ++slab)
        if (const CFootingSlabRoot* root = model.GetFootingSlabRoot(slab))
            block.slabs[static_cast<std::size_t>(slab)].CopyPosition(*root);
    if (forms::OpenDialog(m_host.Opener(), {"CPSheetDispFootingLV2Result", 178}, block) != forms::kIdOk) return;
    TakeBackRoots(block.bending, moment);
    TakeBackRoots(block.shear, shear);
    for (int section = 0; section < kSectionCount; ++section)
        for (int side = 0; side < 2; ++side) calc::UpdateEqMomentDoneFlag(model, section, side);
    doc->SetModified();
}

// Both pages collect pointers to the model's own results and cases, so nothing has to be copied
// back after OK. One null result or case ends the command before the sheet opens, which spares the
// sheet any null entries.
void MainMenuCommands::OnStabilityResults() {
    CVelquinDoc* doc = m_host.ActiveDocument();
    if (doc == nullptr) return;
    CTarvoPCalc& model = doc->GetModel();
    const CTarvoSafetyDirectInfo& direct = model.GetSafetyDirectInfo();
    StabilityResultBlock block;
    block.ultimateBearing = direct.m_bBearingCapacityCheck;
    for (int direction = 0; direction < 2; ++direction) {
        StabilityResultPage& page = block.pages[static_cast<std::size_t>(direction)];
        page.caption = GetDirectionName(direction, 1);
        // At most one page gets a stepped face. With the step check on and step direction 1, page
        // 0 gets 0 and page 1 gets 1; with the check off both get 0.
        page.steppedFace = direct.m_bStepSurfaceCheck != 0 && direction == model.GetStepDirection() ? 1 : 0;
        for (int i = 0; i < model.GetSafetyResultCount(direction); ++i) {
            CTarvoSafetyBase* result = model.GetSafetyResult(direction, i);
            if (result == nullptr) return;
            page.results.push_back(result);
        }
        for (std::size_t i = 0; i < model.GetCalcCaseCount(direction); ++i) {
            CTarvoCalcCaseBase* calcCase = model.GetCalcCase(direction, static_cast<std::ptrdiff_t>(i));
            if (calcCase == nullptr) return;
            page.cases.push_back(calcCase);
        }
    }
    if (forms::OpenDialog(m_host.Opener(), {"CPSheetDispSafeResult", 170}, block) == forms::kIdOk) doc->SetModified();
}

void MainMenuCommands::OnQuantityResults() { OpenVolumeResults("CQuantityResultDlg", 437); }

void MainMenuCommands::OnCostResults() { OpenVolumeResults("CCostResultDlg", 438); }

// The quantity and cost displays share this path and differ only in class name and template. The
// block holds a copy of the volume and this method takes nothing back from it, so the dialog's
// answer is not looked at. The column's shape and interior come from a local copy of the body
// options.
void MainMenuCommands::OpenVolumeResults(const char* className, int templateId) {
    CVelquinDoc* doc = m_host.ActiveDocument();
    if (doc == nullptr) return;
    CTarvoBodyOption body;
    doc->GetModel().GetBodyOption(body);
    VolumeResultBlock block;
    block.volume.CopyFrom(doc->GetModel().GetVolume());
    block.columnShape = body.m_nColumnShape;
    block.columnInterior = body.m_bHollow;
    forms::OpenDialog(m_host.Opener(), {className, templateId}, block);
}

}  // namespace pier::ui
