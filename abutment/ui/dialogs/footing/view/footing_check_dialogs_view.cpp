/*
 * Builds the abutment's footing check dialogs and registers them through SetFootingCheckDialogs.
 */
#include "abutment/ui/dialogs/footing/view/footing_check_dialogs_view.h"

#include "common/ui/dialogs/footing/view/footing_check_dialogs_view.h"
#include "common/ui/dialogs/footing/view/member_section_dlgs.h"
#include "common/ui/dialogs/shear/stirrup_layouts.h"

namespace abutment::ui {

void InstallFootingCheckDialogs() {
    // Both objects are static because the pointers handed on must stay valid after this call;
    // sections comes first since dialogs takes its address.
    static MemberSectionDialogs sections(kAbutmentMemberSection);
    static FootingCheckDialogsView dialogs(&sections, kAbutmentShearStirrup, kAbutmentStirrupSelect,
                                           kAbutmentStirrupDecide);
    SetFootingCheckDialogs(&dialogs);
}

}  // namespace abutment::ui
