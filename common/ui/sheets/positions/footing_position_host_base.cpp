/*
 * Keeps the settings of each footing section for the check-position pages and hands them back to
 * the derived hosts. Setters ignore a section or side out of range and getters answer it with an
 * empty value, so callers need no check of their own.
 */
#include "common/ui/sheets/positions/footing_position_host_base.h"

#include "common/model/globals.h"
#include "common/ui/forms/form_opener.h"

namespace positions {

namespace {

bool IsSection(int section) { return section >= 0 && section < FootingPositionHostBase::kSections; }

}  // namespace

// Both flags are reduced to 0 or 1, so any non-zero argument counts as 1.
FootingPositionHostBase::FootingPositionHostBase(forms::FormOpener& opener, int shear, int level1)
    : opener_(opener), shear_(shear != 0 ? 1 : 0), level1_(level1 != 0 ? 1 : 0) {}

void FootingPositionHostBase::SetCaseNames(int section, std::vector<std::string> names) {
    if (IsSection(section)) caseNames_[static_cast<std::size_t>(section)] = std::move(names);
}

void FootingPositionHostBase::SetShearSpanFlag(int section, std::int32_t flag) {
    if (IsSection(section)) shearSpanFlags_[static_cast<std::size_t>(section)] = flag;
}

// The global is read on each call, so a changed edition takes effect without rebuilding the host.
int FootingPositionHostBase::EditionIndex() const { return g_CodeEdition; }

const std::vector<std::string>& FootingPositionHostBase::CaseNames(int section) const {
    // The static empty vector gives the returned reference something lasting to refer to.
    static const std::vector<std::string> kNone;
    return IsSection(section) ? caseNames_[static_cast<std::size_t>(section)] : kNone;
}

std::int32_t FootingPositionHostBase::ShearSpanFlag(int section) const {
    return IsSection(section) ? shearSpanFlags_[static_cast<std::size_t>(section)] : 0;
}

void FootingPositionHostBase::ShowLevel2Table(results::Level2TableBlock block, const CRcPosition& position,
                                              const results::Level2TableIds& templates) {
    // The block is the function's own copy, but it points to the caller's position, which must
    // live until the dialog call returns.
    block.position = &position;
    if (shear_ != 0)
        forms::OpenDialog(opener_, {results::kShearCapacityTableDialog, templates.shearTemplate}, block);
    else
        forms::OpenDialog(opener_, {results::kMomentCheckTableDialog, templates.momentTemplate}, block);
}

void FootingPositionHostBase::SetEditedList(int section, int side, const CCheckPositionRoot* list) {
    if (section < 0 || section >= kSections || side < 0 || side >= 2) return;
    // The pointer is kept without ownership: the list must outlive its use here, or be replaced by
    // nullptr first.
    edited_[static_cast<std::size_t>(section)][static_cast<std::size_t>(side)] = list;
}

const CCheckPositionRoot* FootingPositionHostBase::EditedList(int section, int side) const {
    if (section < 0 || section >= kSections || side < 0 || side >= 2) return nullptr;
    return edited_[static_cast<std::size_t>(section)][static_cast<std::size_t>(side)];
}

}  // namespace positions
