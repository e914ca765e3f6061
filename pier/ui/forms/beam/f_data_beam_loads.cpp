/*
 * Drives three forms that show the cap beam's cases and bearing lines and edit them on copies.
 * Each settings handler fills a block from the model and opens a dialog; without OK it returns
 * with the model untouched. After OK it writes the block back, adjusts the data that depends on it
 * and finishes with AcceptEdit. Cases are cloned in both directions, so model and block share no
 * case objects.
 */
#include "pier/ui/forms/beam/f_data_beam_loads.h"

#include "pier/model/loads/wind_force_info.h"
#include "pier/model/structure/tarvo_body_option.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/forms/beam/beam_blocks.h"
#include "pier/ui/forms/beam/beam_pages.h"

namespace pier::ui {

namespace {

// Clones of every case of both kinds; false when a case cannot be read or cloned.
bool CloneBeamCases(const CPierBeamInfo& beam, std::array<CCalcCaseRootBase, 2>& out) {
    for (int kind = 0; kind < 2; ++kind) {
        for (std::size_t i = 0; i < beam.GetCalcCaseCount(kind); ++i) {
            const CTarvoCalcCaseBase* c = beam.GetCalcCase(kind, static_cast<std::ptrdiff_t>(i));
            std::unique_ptr<CTarvoCalcCaseBase> clone = c != nullptr ? c->Clone() : nullptr;
            // One failure rejects the whole set. A partial copy would lose cases on the way back,
            // because ReplaceBeamCases first removes all those in the model.
            if (clone == nullptr) return false;
            out[static_cast<std::size_t>(kind)].InsertCase(std::move(clone), -1);
        }
    }
    return true;
}

// The model's cases become clones of the lists' cases, in order: the old cases all go at once.
void ReplaceBeamCases(CPierBeamInfo& beam, const std::array<CCalcCaseRootBase, 2>& cases) {
    // Pointers obtained from GetCalcCase before this call must not be used after it.
    beam.RemoveAllCalcCases();
    for (int kind = 0; kind < 2; ++kind) {
        const CCalcCaseRootBase& list = cases[static_cast<std::size_t>(kind)];
        for (std::size_t i = 0; i < list.GetCount(); ++i) {
            if (const CTarvoCalcCaseBase* c = list.GetCase(static_cast<std::ptrdiff_t>(i))) beam.AddCalcCase(c->Clone(), kind);
        }
    }
}

}  // namespace

// ---- 梁設計用荷重ケース ----

void CFDataBeamCalcCase::Display() {
    for (int kind = 0; kind < 2; ++kind) ShowBeamCaseList(Model().GetBeamInfo(), kind, PageOut(kind));
}

void CFDataBeamCalcCase::OnSettings() {
    BeamCaseListBlock block;
    if (!CloneBeamCases(Model().GetBeamInfo(), block.cases)) return;
    if (forms::OpenDialog(Opener(), kBeamCaseDialog, block) != forms::kIdOk) return;
    ReplaceBeamCases(Model().GetBeamInfo(), block.cases);
    // The cap beam takes wind when one of its horizontal cases has wind.
    ApplyBeamCaseWind(Model().GetWindForceInfo(), block.cases[1]);
    // The new cases must already be in the model here, since it is their bearing loads that have
    // to match the bearing counts.
    Model().SyncBeamShoeLoadCounts();
    AcceptEdit(kClearMask, false);
}

// ---- 支承位置 ----

bool CFDataBeamMakeShoePosition::SecondLineInUse() {
    CTarvoBodyOption body;
    Model().GetBodyOption(body);
    return body.m_nTopShape != 0;
}

void CFDataBeamMakeShoePosition::Display() {
    const bool second = SecondLineInUse();
    ShowBearingLine(Model().GetShoeLoadPositions(0), true, PageOut(0));
    ShowBearingLine(second ? Model().GetShoeLoadPositions(1) : CPierShoeLoadPositionArr(), second, PageOut(1));
}

void CFDataBeamMakeShoePosition::OnSettings() {
    const bool second = SecondLineInUse();
    ShoePositionSheetBlock block;
    block.pages[0].positions.CopyFrom(Model().GetShoeLoadPositions(0));
    if (second) block.pages[1].positions.CopyFrom(Model().GetShoeLoadPositions(1));
    block.pages[1].inUse = second;
    if (forms::OpenDialog(Opener(), kShoePositionSheet, block) != forms::kIdOk) return;
    CPierBeamInfo& beam = Model().GetBeamInfo();
    Model().SetShoeLoadPositions(block.pages[0].positions, 0);
    beam.SetShoeLoadCount(0, static_cast<std::ptrdiff_t>(block.pages[0].positions.GetCount()));
    if (second) {
        Model().SetShoeLoadPositions(block.pages[1].positions, 1);
        beam.SetShoeLoadCount(1, static_cast<std::ptrdiff_t>(block.pages[1].positions.GetCount()));
    } else {
        beam.SetShoeLoadCount(1, 0);
    }
    AcceptEdit(kClearMask, false);
}

// ---- 上部工反力 ----

void CFDataBeamMakeSuperload::Display() {
    for (int kind = 0; kind < 2; ++kind) ShowBeamCaseNames(Model().GetBeamInfo(), kind, PageOut(kind));
}

void CFDataBeamMakeSuperload::OnSettings() {
    BeamSuperloadSheetBlock block;
    if (!CloneBeamCases(Model().GetBeamInfo(), block.cases)) return;
    if (forms::OpenDialog(Opener(), kBeamSuperloadSheet, block) != forms::kIdOk) return;
    ReplaceBeamCases(Model().GetBeamInfo(), block.cases);
    AcceptEdit(kClearMask, false);
}

void CFDataBeamMakeSuperload::OnShowCase(int kind, int caseIndex) {
    const CTarvoCalcCaseBase* c = Model().GetBeamInfo().GetCalcCase(kind, caseIndex);
    if (c == nullptr) return;
    // The sheet receives a clone and its result is ignored, so viewing a case neither changes the
    // model nor clears results.
    ShoeSuperloadSheetBlock block{c->Clone(), false, kind};
    forms::OpenDialog(Opener(), kShoeSuperloadSheet, block);
}

}  // namespace pier::ui
