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
#include "common/ui/dialogs/main_bars/decision_protocol.h"

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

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

// What the two-face dialogs showed the engineer in one design: the selection dialog's "必要鉄筋量
// Asn" with the chosen candidate of each face (side 0 the upper grid, 1 the lower), and the stress
// pages of "現在の配筋でﾁｪｯｸ" in the decision dialog.
struct MainBarsSeen {
    std::array<std::string, 2> requiredArea;
    std::vector<mainbars::FaceStressPage> faceStresses;
};

class ScriptedMainBars : public CRcArrangeChooser {
public:
    // One answer for every design.
    explicit ScriptedMainBars(MainBarAnswer answer = {});
    // The answer chosen per design (by its member, its title ...).
    explicit ScriptedMainBars(std::function<MainBarAnswer(const CRcArrangeDesign&)> choose);

    int RunSelection(int dialogKind, CRcArrangeDesign& design) override;

    // Called after each two-face design with what its dialogs showed.
    void OnSeen(std::function<void(const MainBarsSeen&)> seen) { seen_ = std::move(seen); }
    // Called after each one-face design with the stress result its check showed ("応力計算結果").
    void OnStressSeen(std::function<void(const StressResultValues&)> seen) { stressSeen_ = std::move(seen); }

private:
    std::function<MainBarAnswer(const CRcArrangeDesign&)> choose_;
    std::function<void(const MainBarsSeen&)> seen_;
    std::function<void(const StressResultValues&)> stressSeen_;
};

// The footing's member-section dialogs keep the program's data; the stirrup question is answered
// "配筋しない".
class ScriptedFootingDialogs : public FootingCheckDialogs {
public:
    int EditSection(CheckSectionData&, const std::function<void(CheckSectionData&)>&) override { return 1; }
    int ConfirmStirrups(StirrupChoice&) override { return 1; }
};

}  // namespace test_support
