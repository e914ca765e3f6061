#pragma once
// The pier's "部材断面の設定" dialogs 468 and 469 (pictures bitmaps/member_section_218.png,
// member_section_231.png with Y, member_section_453.png without): the shared dialog on the pier's
// templates.

#include "common/ui/dialogs/footing/view/member_section_dlgs.h"
#include "pier/ui/dialogs/footing/member_section_presenter.h"

namespace pier {

class CMemberSectionDlg : public ::CMemberSectionDlg {
public:
    // shear 0: dialog 468 (CMomentSectionDlg), else 469 (CShearSectionDlg).
    CMemberSectionDlg(wxWindow* parent, int shear) : ::CMemberSectionDlg(parent, shear, kPierMemberSection) {}
};

}  // namespace pier
