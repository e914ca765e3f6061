/*
 * Binds the shared options command to this program's sheet key and clear mask, handing the
 * caller's view update on by move.
 */
#include "abutment/ui/sheets/options/program_options_command.h"

#include <utility>

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/root/tarvo_option_info.h"

namespace abutment::ui {

void RunOptionsCommand(forms::FormOpener& opener, CTamsoloDoc& doc, std::function<void()> updateAllViews) {
    RunProgramOptionsCommand(opener, kProgramOptionsCommand, doc, std::move(updateAllViews));
}

}  // namespace abutment::ui
