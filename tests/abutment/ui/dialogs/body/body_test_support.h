#pragma once
// What the abutment body dialogs' tests share: a small abutment (the calculation tests' one) in a
// document whose every calculation is marked done, a stand-in for the document's views that counts
// its redraws, a stand-in for the pile drawing that counts its rebuilds, and the range messages shown.

#include "abutment/calc/support/small_abutments.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/dialogs/body/body_blocks.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace body_test {

// Counts the pile drawing's rebuilds; the other steps after loading do nothing.
class CountingPostLoad : public abutment::PostLoadCalculations {
public:
    void RebuildSafetyCaseFlags(abutment::CTarvoACalc&) override {}
    void RefreshSafetyResultForces(abutment::CTarvoACalc&) override {}
    void BuildPileDrawElements(abutment::CTarvoACalc&) override { ++pileDrawings; }
    void UpdateEarthPressCoefficients(abutment::CTarvoACalc&, int) override {}
    int pileDrawings = 0;
};

// The status bits of the model root, 0x1 .. 0x1000 (0x10 is no group).
inline std::int32_t DoneBits(const abutment::CTarvoACalc& model) {
    std::int32_t bits = 0;
    for (std::int32_t bit = 0x1; bit <= 0x1000; bit <<= 1)
        if (bit != 0x10 && model.IsCalcDone(bit, 1) != 0) bits |= bit;
    return bits;
}

class BodyDialogTest : public ::testing::Test {
protected:
    explicit BodyDialogTest(abutment::test::SmallAbutmentOptions options = {}) : scope(messages) {
        platform::SetDefaultCaption("Tamsolo");
        abutment::test::ConfigureSmallAbutment(Model(), options);
        Model().SetFoundationType(0);
        Model().SetPostLoadCalculations(&postLoad);
        Model().SetSoilOutlineMode(1);
        Model().SetCalcDone(0x1FEF, 1);
        document.SetModifiedFlag(false);
    }
    ~BodyDialogTest() override { Model().SetPostLoadCalculations(nullptr); }

    abutment::CTarvoACalc& Model() { return document.GetModel(); }
    // The dialog's place to write: this document's model, the views counted.
    abutment::ui::BodyEditTarget Target() {
        return {&Model(), [this] { ++redraws; }};
    }
    std::function<void()> Views() {
        return [this] { ++redraws; };
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& shown : messages.Shown()) texts.push_back(shown.text);
        return texts;
    }

    test_support::GlobalsScope globals;
    abutment::CTamsoloDoc document;
    CountingPostLoad postLoad;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
    int redraws = 0;
};

}  // namespace body_test
