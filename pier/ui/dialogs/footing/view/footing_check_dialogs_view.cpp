/*
 * Builds the pier's footing check dialogs on first call and registers them through
 * SetFootingCheckDialogs.
 */
#include "pier/ui/dialogs/footing/view/footing_check_dialogs_view.h"

#include "common/ui/dialogs/footing/view/footing_check_dialogs_view.h"
#include "common/ui/dialogs/footing/view/member_section_dlgs.h"
#include "common/ui/dialogs/shear/stirrup_layouts.h"

namespace pier {

void InstallFootingCheckDialogs() {
    // Both objects are static because their addresses outlive this call; sections comes first
    // since dialogs takes its address.
    static MemberSectionDialogs sections(kPierMemberSection);
    static FootingCheckDialogsView dialogs(&sections, kPierShearStirrup, kPierStirrupSelect, kPierStirrupDecide);
    SetFootingCheckDialogs(&dialogs);
}

}  // namespace pier
