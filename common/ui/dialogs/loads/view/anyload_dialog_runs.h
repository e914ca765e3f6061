#pragma once
// The two arbitrary-load dialogs run on a form's block, as both programs' dialog openers run them:
// the block's copies go in, and only OK hands the edited copies back. Each returns the opener's
// forms::kIdOk or forms::kIdCancel.

#include "common/ui/dialogs/loads/anyload_blocks.h"
#include "common/ui/dialogs/loads/view/anyload_dlgs.h"

class wxWindow;

namespace load_dialogs {

int RunAnyloadListDialog(wxWindow* parent, AnyloadListBlock& block, PictureDrawer pictures,
                         const AnyloadListVariant& variant);
// abutmentWords: 1 where the dialog says 竪壁 for the pier's 柱.
int RunAssignAnyloadDialog(wxWindow* parent, AssignAnyloadBlock& block, int abutmentWords);

}  // namespace load_dialogs
