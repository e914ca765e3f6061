/*
 * Supplies the shared title form with this program's form id, edit field and dialog, and with the
 * open document's header.
 */
#include "pier/ui/forms/conditions/f_data_title.h"

#include "pier/model/document/velquin_doc.h"
#include "pier/ui/forms/conditions/condition_blocks.h"

namespace pier::ui {

CFDataTitle::CFDataTitle(FormContext& context)
    : forms::TitleForm(kFormId, context, kTitleEdit, kTitleDialog), m_context(context) {}

CZWIDInfo& CFDataTitle::Header() { return m_context.Document().GetHeader(); }

}  // namespace pier::ui
