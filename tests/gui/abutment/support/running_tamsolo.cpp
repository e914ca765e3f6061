/*
 * Each test gets a running program held through the weak frame_, which turns null once the main
 * window is destroyed. Doc and Model reach the document through that window, so they need a
 * successful start first.
 */
#include "gui/abutment/support/running_tamsolo.h"

#include <clocale>

#include "abutment/app/tamsolo_program.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "gui/gui_test_support.h"

namespace abutment_gui_test {

void RunningTamsolo::SetUp() {
    std::setlocale(LC_NUMERIC, "C.UTF-8");
    StartTamsolo();
}

void RunningTamsolo::TearDown() { CloseTamsolo(); }

void RunningTamsolo::StartTamsolo() {
    wxArrayString args;
    args.push_back("tamsolo");
    frame_ = abutment::StartProgram(args);
    ASSERT_TRUE(frame_);
    guitest::PumpEvents();
}

void RunningTamsolo::CloseTamsolo() {
    // TearDown also runs after a failed start, when there is no window to close.
    if (frame_) {
        Doc().SetModifiedFlag(false);
        if (wxDocument* document = frame_->DocManager().GetCurrentDocument()) document->Modify(false);
        frame_->Close(true);
    }
    guitest::PumpEvents();
}

abutment::CTamsoloDoc& RunningTamsolo::Doc() { return frame_->Document(); }

abutment::CTarvoACalc& RunningTamsolo::Model() { return Doc().GetModel(); }

}  // namespace abutment_gui_test
