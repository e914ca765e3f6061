#pragma once
// What the structure dialogs' tests share: a small pier (the calculation tests' one), a stand-in for
// the document's views that counts its redraws, the range messages shown, and the pier record's
// values for comparing it whole.

#include "common/ui/fields/fake_field_host.h"
#include "pier/calc/pier_fixture.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/ui/dialogs/structure/structure_edit_target.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace structure_test {

class StructureDialogTest : public ::testing::Test {
protected:
    StructureDialogTest() : scope(messages) {
        platform::SetDefaultCaption("Velquin");
        pier_calc_test::ShapeSmallPier(Model());
        Model().SetCalcDone(0x7FFF, 1);
    }
    pier::CTarvoPCalc& Model() { return doc.GetModel(); }
    const pier::CTarvoStructPier& Pier() { return Model().GetStructPier(); }

    // The dialog's place to write: this document's model, the views counted.
    pier::ui::StructureEditTarget Target() {
        return {&Model(), [this] { ++redraws; }};
    }
    // Surcharge soil of a constant height, with its stretches over the footing built.
    void GiveSoilStretches() {
        CTarvoSoilData soil = Model().GetSoilData();
        soil.m_nShape = 2;
        soil.m_dHd = 3.0;
        Model().SetSoilData(soil);
        Model().BuildSoilPositions();
        ASSERT_EQ(Model().HasSoilPositions(), 1);
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& shown : messages.Shown()) texts.push_back(shown.text);
        return texts;
    }
    std::vector<std::uint8_t> PierBytes() {
        pier::CTarvoStructPier copy = Pier();
        return test_support::StoreRecord(copy);
    }

    test_support::GlobalsScope globals;
    pier::CVelquinDoc doc;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
    int redraws = 0;
};

}  // namespace structure_test
