/*
 * Shows the cap beam's level-2 data on three pages and carries the edits of the settings sheet
 * back to the model. Both the pages and the sheet work on copies of the reactions, so the model is
 * written only after OK. The check then runs on the written data, and the pages are drawn again
 * from the model whether it succeeded or not.
 */
#include "pier/ui/forms/beam/f_data_beam_yield_data.h"

#include "pier/calc/beam/bearing_lines.h"
#include "pier/model/beam/beam_names.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/forms/beam/beam_blocks.h"
#include "pier/ui/forms/beam/beam_pages.h"
#include "platform/core/message_service.h"

namespace pier::ui {

namespace {

constexpr int kBeamTypeIIOnly = 2, kBeamTypeIOnly = 1;

// Copies of the level-2 reactions of the line, as many as the model holds.
std::vector<CPierBeamSuperloadForYieldData> YieldReactionsOf(const CPierBeamYieldInfo& info, int line) {
    std::vector<CPierBeamSuperloadForYieldData> copies;
    for (std::size_t i = 0; i < info.GetReactionCount(line); ++i) {
        if (const CPierBeamSuperloadForYieldData* r = info.GetPosition(line, static_cast<std::ptrdiff_t>(i)))
            copies.push_back(*r);
    }
    return copies;
}

}  // namespace

std::string CFDataBeamYieldData::ReactionCaption(int line) {
    return std::string("水平反力(") + GetSuperloadBearingName(line) + ")";
}

// Each type is ruled out by the other type's "only" value, so range 2 gives false for type 0 and
// true for type 1, while range 0 gives true for both.
bool CFDataBeamYieldData::TypeChecked(int type) {
    const std::int32_t range = Model().GetBeamInfo().m_nLevel2Scope;
    return type == 0 ? range != kBeamTypeIIOnly : range != kBeamTypeIOnly;
}

void CFDataBeamYieldData::OnInitialUpdate() {
    // The sync comes before the base class takes over, so that whatever it displays already has
    // the current bearings.
    calc::SyncBeamYieldPositions(Model());
    CFormBase::OnInitialUpdate();
}

void CFDataBeamYieldData::Display() {
    const CPierBeamYieldInfo& info = Model().GetBeamInfo().m_yieldInfo;
    const std::array<bool, 2> types{TypeChecked(0), TypeChecked(1)};
    ShowBeamYieldKh(BeamYieldKh{info.m_strCaseName, info.m_dKh, types}, m_pages[0]);
    for (int line = 0; line < 2; ++line)
        ShowBeamYieldReactions(YieldReactionsOf(info, line), types, m_pages[static_cast<std::size_t>(line) + 1]);
}

void CFDataBeamYieldData::OnSettings() {
    CPierBeamYieldInfo& info = Model().GetBeamInfo().m_yieldInfo;
    BeamYieldSheetBlock block;
    block.caseNames = info.m_strCaseName;
    block.kh = info.m_dKh;
    block.typeChecked = {TypeChecked(0), TypeChecked(1)};
    for (int line = 0; line < 2; ++line) {
        block.reactionCaptions[static_cast<std::size_t>(line)] = ReactionCaption(line);
        block.reactions[static_cast<std::size_t>(line)] = YieldReactionsOf(info, line);
    }
    if (forms::OpenDialog(Opener(), kBeamYieldSheet, block) != forms::kIdOk) return;
    info.m_strCaseName = block.caseNames;
    info.m_dKh = block.kh;
    for (int line = 0; line < 2; ++line) {
        const auto& edited = block.reactions[static_cast<std::size_t>(line)];
        // The shorter list ends the copy: with three reactions in the model and two in the block,
        // the third keeps its values.
        for (std::size_t i = 0; i < info.GetReactionCount(line) && i < edited.size(); ++i)
            info.GetPosition(line, static_cast<std::ptrdiff_t>(i))->CopyFrom(edited[i]);
    }
    // A result of 0 means failure. The edited data stay in the model even then; only the result
    // flags are cleared.
    if (Model().CalcBeamUltimateResults() == 0) {
        platform::ShowMessage(kCheckFailed, platform::MessageIcon::None);
        Model().ClearCalcDone(kFailureClearMask);
    }
    MarkModified();
    Display();
}

}  // namespace pier::ui
