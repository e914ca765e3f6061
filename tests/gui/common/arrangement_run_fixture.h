#pragma once
// A bar design of one member (σsa 180, σca 10) whose selection runs from a host dialog through the
// main-bar dialogs of one program, installed as that program installs its chooser; the derived
// fixture holds the section records and the cases and links them to `design`.

#include <functional>
#include <utility>
#include <vector>

#include "common/rc/arrangement_fixture.h"
#include "common/rc/design/rc_arrange_chooser.h"
#include "common/rc/design/rc_arrange_design.h"
#include "common/ui/dialogs/main_bars/view/main_bar_chooser.h"
#include "gui/common/arrangement_steps.h"
#include "gui/common/user_actions.h"

namespace guitest {

class ArrangementRunTest : public rc_test::ArrangementTest {
protected:
    explicit ArrangementRunTest(const MainBarProgram& program) : chooser(program) {}

    // SelectArrangement run from a host window, the program's dialogs driven by `steps` in the order
    // they open; `used` gets how many were taken.
    int Select(std::vector<std::function<void(wxDialog&)>> steps) {
        return SelectArrangementFromHost(design, &cancelled, run, std::move(steps), &used);
    }

    CRcMember member = rc_test::DesignMember(180.0, 10.0);
    CRcArrangeDesign design;
    MainBarChooser chooser;
    ScopedRcArrangeChooser scoped{chooser};
    DialogRun run;
    int cancelled = -1;
    int used = 0;
};

}  // namespace guitest
