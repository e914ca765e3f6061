// The footing's result commands (32806, 32807) without the toolkit: what the sheets are handed (copies
// of the document's lists of both kinds, with the wall's half width and the section's overhang), and
// what OK and Cancel leave in the document.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "abutment/calc/positions/footing_check_roots.h"
#include "abutment/ui/sheets/footing/footing_result_sheets.h"
#include "platform/core/archive.h"
#include "tests/abutment/calc/support/small_abutments.h"
#include "tests/abutment/ui/forms/calc_forms_fixture.h"
#include "tests/abutment/ui/sheets/footing/footing_results_fixture.h"

namespace abutment::ui::footing_results_test {
namespace {

std::vector<std::uint8_t> SavedBytes(CTamsoloDoc& document) {
    platform::Archive ar;
    document.Serialize(ar);
    return ar.Bytes();
}

class FootingResultCommands : public ::testing::Test {
protected:
    void SetUp() override {
        ::abutment::test::ConfigureSmallAbutment(context.Model(), {});
        RunFootingChecksAsTheMenusDo(context, context.opener);
        context.doc.SetModifiedFlag(false);
    }
    CCheckPositionRoot& ModelRoot(int shear, int section, int layer, int level1) {
        return *calc::GetFootingCheckRoot(context.Model(), shear, section, layer, level1);
    }
    calc_forms_test::CalcFormsContext context;
    forms::ScriptedOpener opener;
};

// The small abutment's wall: BW 1.2 along the bridge axis, LW 4.0 across it, so the standard bending
// position at the wall face of A-A/B-B lies 1.2 / 2 = 0.6 from the wall centre, of C-C/D-D 4.0 / 2 = 2.0.
TEST_F(FootingResultCommands, EachLevelHandsItsSheetCopiesOfBothKindsOfLists) {
    ASSERT_TRUE(context.Model().IsCalcDone(0x60, 0) != 0) << "the forms left level-1 results";
    struct Case {
        int level1;
        const char* sheet;
        std::size_t sections;
    };
    for (const Case c : {Case{1, "CPSheetDispFootingResult", 4}, Case{0, "CPSheetDispFootingLV2Result", 2}}) {
        SCOPED_TRACE(c.sheet);
        std::vector<double> faceOffsets;
        const CCheckPositionRoot* shown = nullptr;
        double firstDistance = -1.0;
        int kinds[2] = {-1, -1};
        std::size_t pages[2] = {0, 0};
        opener.Answer<FootingResultBlock>(c.sheet, [&](FootingResultBlock& block) {
            for (int kind = 0; kind < 2; ++kind) {
                kinds[kind] = block.kinds[kind].shear;
                pages[kind] = block.kinds[kind].pages.size();
                EXPECT_EQ(block.kinds[kind].level1, c.level1);
            }
            for (const FootingCheckPage& page : block.kinds[0].pages) faceOffsets.push_back(page.roots[0]->m_dFaceOffset);
            shown = block.kinds[0].pages[0].roots[0].get();
            firstDistance = shown->GetPosition(0)->m_dDistance;
            return forms::kIdCancel;
        });
        EXPECT_FALSE(ShowFootingResults(opener, context.doc, c.level1));
        EXPECT_EQ(kinds[0], 0);
        EXPECT_EQ(kinds[1], 1);
        EXPECT_EQ(pages[0], c.sections);
        EXPECT_EQ(pages[1], c.sections);
        EXPECT_NE(shown, &ModelRoot(0, 0, 0, c.level1)) << "a copy, not the document's list";
        ASSERT_GE(faceOffsets.size(), 2u);
        EXPECT_NEAR(faceOffsets[0], 0.6, 1e-9);
        EXPECT_NEAR(firstDistance, 0.6, 1e-9);
        if (c.level1 != 0) {
            ASSERT_EQ(faceOffsets.size(), 4u);
            EXPECT_NEAR(faceOffsets[2], 2.0, 1e-9);
        }
    }
}

TEST_F(FootingResultCommands, OkTakesThePagesEditsBackAndMarksTheDocumentCancelLeavesItsBytes) {
    for (const int level1 : {1, 0}) {
        SCOPED_TRACE(level1);
        const char* sheet = level1 != 0 ? "CPSheetDispFootingResult" : "CPSheetDispFootingLV2Result";
        const std::vector<std::uint8_t> before = SavedBytes(context.doc);
        ASSERT_NE(ModelRoot(1, 1, 1, level1).GetPosition(0), nullptr) << "the form's standard shear position";
        const std::int32_t mode = ModelRoot(1, 1, 1, level1).GetPosition(0)->m_nPrintMode;
        const std::int32_t changed = mode == 2 ? 1 : 2;
        // The user sets a print level on the shear page of B-B, lower bars, then cancels.
        const auto setPrintLevel = [changed](FootingResultBlock& block) {
            block.kinds[1].pages[1].roots[1]->GetPosition(0)->m_nPrintMode = changed;
        };
        opener.Answer<FootingResultBlock>(sheet, [&](FootingResultBlock& block) {
            setPrintLevel(block);
            return forms::kIdCancel;
        });
        EXPECT_FALSE(ShowFootingResults(opener, context.doc, level1));
        EXPECT_EQ(SavedBytes(context.doc), before);
        EXPECT_FALSE(context.doc.IsModified());

        opener.Answer<FootingResultBlock>(sheet, [&](FootingResultBlock& block) {
            setPrintLevel(block);
            return forms::kIdOk;
        });
        EXPECT_TRUE(ShowFootingResults(opener, context.doc, level1));
        EXPECT_EQ(ModelRoot(1, 1, 1, level1).GetPosition(0)->m_nPrintMode, changed);
        EXPECT_TRUE(context.doc.IsModified());
        for (const std::int32_t bit : {level1 != 0 ? 0x20 : 0x80, level1 != 0 ? 0x40 : 0x100})
            EXPECT_NE(context.Model().IsCalcDone(bit, 0), 0) << "every section recounted, still done: " << bit;
        // The small abutment stands on a direct foundation, whose level-2 lists a reader of the file
        // empties: they are written as it keeps them, so that the file reads back as written.
        if (level1 != 0 || context.Model().GetFoundationType() != 0)
            EXPECT_NE(SavedBytes(context.doc), before);
        else
            EXPECT_EQ(SavedBytes(context.doc), before) << "a direct foundation's level-2 lists reached the file";
        context.doc.SetModifiedFlag(false);
    }
}

}  // namespace
}  // namespace abutment::ui::footing_results_test
