#pragma once
// The engineer's answers in the main-bar dialogs of both programs, played through the dialogs' own
// presenters and page logic: behind CRcArrangeDesign::SelectArrangement the selection dialog's row of
// the chosen bar in the one-layer option is picked on each face offered, and in the decision dialog
// the layer's do and pitch are entered (in count input the whole bars that pitch gives over the
// layer's width), "現在の配筋でﾁｪｯｸ" pressed, then OK. A four-face section (the pier's column) takes
// the chosen bar on every page and a count per face. The footing check dialogs keep the program's
// member-section data and answer the stirrup question "配筋しない".
//
// The fixture documents of both programs' reports are made with them (tests/fixtures/report).

#include "common/calc/footing/footing_check_dialogs.h"
#include "common/rc/design/rc_arrange_chooser.h"

#include <array>
#include <functional>
#include <string>

namespace test_support {

// What the engineer answers for one design.
struct MainBarAnswer {
    std::string bar = "D25";
    double pitchMm = 125.0;
    double coverMm = 100.0;
    // Four-face sections: the bar and the count of each face (by the decision dialog's page face).
    std::string fourFaceBar = "D32";
    std::array<int, 4> fourFaceCounts{19, 19, 13, 13};
};

class ScriptedMainBars : public CRcArrangeChooser {
public:
    // One answer for every design.
    explicit ScriptedMainBars(MainBarAnswer answer = {});
    // The answer chosen per design (by its member, its title ...).
    explicit ScriptedMainBars(std::function<MainBarAnswer(const CRcArrangeDesign&)> choose);

    int RunSelection(int dialogKind, CRcArrangeDesign& design) override;

private:
    std::function<MainBarAnswer(const CRcArrangeDesign&)> choose_;
};

// The footing's member-section dialogs keep the program's data; the stirrup question is answered
// "配筋しない".
class ScriptedFootingDialogs : public FootingCheckDialogs {
public:
    int EditSection(CheckSectionData&, const std::function<void(CheckSectionData&)>&) override { return 1; }
    int ConfirmStirrups(StirrupChoice&) override { return 1; }
};

}  // namespace test_support
