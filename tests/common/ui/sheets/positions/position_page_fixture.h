#pragma once
// A host that plays the footing behind the check-position pages: it records what the pages ask,
// answers the section step and the check as scripted, and marks a checked position calculated
// (OK or failing). Lists: the column 1.5 m wide (half width 0.75 m) with an overhang of 2.0 m.

#include "common/rc/positions/check_position_root.h"
#include "common/rc/positions/rc_position.h"
#include "common/ui/fields/field_editor.h"
#include "common/ui/sheets/positions/check_position_host.h"
#include "platform/core/message_service.h"

#include <memory>
#include <string>
#include <vector>

namespace positions_test {

// The grid has the focus when an edit ends.
inline const fields::FocusPlace kOnGrid{fields::FocusPlace::Control, 1525};

class FakeHost : public positions::CheckPositionHost {
public:
    int DimensionOption() const override { return dimensionOption; }
    int EditionIndex() const override { return edition; }
    int EditSection(CRcPosition& position, int, int side, int isNew) override {
        sections.push_back({side, isNew, position.m_dDistance, 0.0, position.m_nNeedsSetup});
        return sectionAnswer;
    }
    int RunCheck(int, int side, std::ptrdiff_t index, CRcPosition& position, const CCheckPositionRoot*) override {
        checks.push_back({side, static_cast<int>(index), position.m_dDistance, position.m_dReference});
        if (checkAnswer != 0) {
            position.SetEnabled(1, 0);
            position.m_nPositionOk = checkOk;
        }
        return checkAnswer;
    }
    int ResetPositions(int section, CCheckPositionRoot* upper, CCheckPositionRoot*) override {
        resets.push_back(section);
        if (upper != nullptr) upper->DeleteAllPositions();
        return 1;
    }
    void ShowResults(int, int side, const CRcPosition& position) override {
        results.push_back({side, 0, position.m_dDistance, position.m_dReference});
    }
    void ShowBars(int, int side, const CRcPosition& position) override {
        bars.push_back({side, 0, position.m_dDistance, position.m_dReference});
    }

    struct Call {
        int side;
        int flag;  // isNew, index, needs set-up
        double distance;
        double reference;
        int needsSetup = 0;
    };
    int dimensionOption = 1;
    int edition = 4;
    int sectionAnswer = 1;
    int checkAnswer = 1;
    int checkOk = 1;
    std::vector<Call> sections, checks, results, bars;
    std::vector<int> resets;
};

// A position at `distance` from the column centre of a list whose half width is `half`.
template <class Root>
CRcPosition& AddPosition(Root& root, double distance, int kindBits = kPositionUser, int calculated = 0, int ok = 1) {
    std::unique_ptr<CRcPosition> position = root.CreatePosition();
    position->m_dDistance = distance;
    position->m_dReference = distance - root.m_dFaceOffset;
    position->m_nKindBits = kindBits;
    position->m_nPositionOk = ok;
    if (calculated != 0) position->SetEnabled(1, 0);
    const std::ptrdiff_t at = root.InsertPosition(std::move(position), -1);
    return *root.GetPosition(at);
}

template <class Root>
void Shape(Root& root, double half = 0.75, double overhang = 2.0) {
    root.m_dFaceOffset = half;
    root.m_dOverhang = overhang;
}

// The texts of the messages shown, in order.
inline std::vector<std::string> TextsOf(const platform::RecordingMessageService& messages) {
    std::vector<std::string> texts;
    for (const auto& shown : messages.Shown()) texts.push_back(shown.text);
    return texts;
}

}  // namespace positions_test
