// The abutment's "地盤ﾃﾞｰﾀ" dialogs without their windows: the shared presenter on the abutment's
// templates and control ids (its own bounds of Ｃo in 344 and 638), and what the opener hands them
// from the abutment's record: which pages show β and b, whether Ｃo is in use, the unit system.

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/root/tarvo_body_option.h"
#include "abutment/ui/dialogs/stability/stability_openers.h"
#include "common/model/globals.h"
#include "common/ui/dialogs/ground/ground_data_presenter.h"
#include "common/ui/option_sheets/stability/safe_ground_presenter.h"
#include "common/ui/fields/fake_field_host.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace abutment::ui {
namespace {

using ground_dialogs::GroundDataBlock;
using ground_dialogs::GroundDataPresenter;
using ground_dialogs::kAbutmentGroundDataIds;
constexpr const ground_dialogs::GroundDataIds& kIds = kAbutmentGroundDataIds;

TEST(AbutmentGroundData, TheTemplatesPicturesAndBoundsAreTheAbutmentsOwn) {
    const struct {
        int templateId;
        GroundDataPresenter::Variant variant;
        int bitmap;
    } templates[] = {
        {334, GroundDataPresenter::Variant::Plain367, 347},
        {340, GroundDataPresenter::Variant::Slope373, 345},
        {344, GroundDataPresenter::Variant::Reference377, 346},
        {638, GroundDataPresenter::Variant::SizeEffect638, 347},
    };
    for (const auto& t : templates) {
        SCOPED_TRACE(t.templateId);
        EXPECT_EQ(GroundDataPresenter::VariantOf(t.templateId, kIds), t.variant);
        GroundDataPresenter ground(t.variant, kIds);
        EXPECT_EQ(ground.TemplateId(), t.templateId);
        EXPECT_EQ(ground.BitmapId(), t.bitmap);
    }

    // Typed into a field of the abutment's ids and left for φ (or for C when φ is typed into).
    const struct {
        GroundDataPresenter::Variant variant;
        int id;
        const char* typed;
        const char* refusal;  // empty: kept
    } cases[] = {
        {GroundDataPresenter::Variant::Plain367, 1522, "85", ""},
        {GroundDataPresenter::Variant::Plain367, 1522, "85.01", "0.00 から 85.00 の範囲で入力してください"},
        {GroundDataPresenter::Variant::Plain367, 1525, "10000.1", "0.0 から 10000.0 の範囲で入力してください"},
        {GroundDataPresenter::Variant::Reference377, 1529, "10000", ""},
        {GroundDataPresenter::Variant::Reference377, 1529, "10000.1", "0.0 から 10000.0 の範囲で入力してください"},
        {GroundDataPresenter::Variant::Reference377, 1530, "10000.001", "0.000 から 10000.000 の範囲で入力してください"},
        {GroundDataPresenter::Variant::SizeEffect638, 1529, "100000", ""},
        {GroundDataPresenter::Variant::SizeEffect638, 1529, "100000.1", "0.0 から 100000.0 の範囲で入力してください"},
        {GroundDataPresenter::Variant::SizeEffect638, 1533, "100000.1", "0.0 から 100000.0 の範囲で入力してください"},
        {GroundDataPresenter::Variant::SizeEffect638, 1011, "-100.001", "-100.000 から 100.000 の範囲で入力してください"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.typed);
        platform::RecordingMessageService messages;
        platform::ScopedMessageService scope(messages);
        GroundDataPresenter ground(c.variant, kIds);
        GroundDataBlock block;
        block.sizeEffectEntered = 1;  // 638: the exponents editable
        ground.CopyIn(block, 1);
        fields_test::FakeFieldHost host(ground.Fields());
        ground.Fields().Open();
        ground.UpdateInputState();
        host.Type(c.id, c.typed);
        const bool kept = host.LeaveTo(c.id, c.id == kIds.phi ? kIds.c : kIds.phi);
        EXPECT_EQ(kept, c.refusal[0] == '\0');
        if (!kept) {
            ASSERT_FALSE(messages.Shown().empty());
            EXPECT_EQ(messages.Shown().back().text, c.refusal);
        }
    }
}

class AbutmentGroundBlock : public ::testing::Test {
protected:
    void SetStep(std::int32_t stepPosition, std::int32_t slopePosition) {
        CTarvoBodyOption body;
        body.CopyFrom(document.GetModel().GetBodyOptionRecord());
        body.m_nStepPosition = stepPosition;
        document.GetModel().SetBodyOption(body);
        CTarvoSafetyDirectInfo record;
        record.CopyFrom(document.GetModel().GetSafetyDirectRecord());
        record.m_nSlopePosition = slopePosition;
        document.GetModel().SetSafetyDirectInfo(record);
    }
    test_support::GlobalsScope globals;
    CTamsoloDoc document;
};

// β and b apply on the page of the step direction (positions 0 and 2 step along the bridge axis, 1
// and 3 across it), and on both pages when the slope lies across the step: the rule of the forms'
// read-only pages, so that the dialog never opens a β its form would not show.
TEST_F(AbutmentGroundBlock, TheSlopePagesFollowTheStepDirectionAndTheSlopePosition) {
    const struct {
        std::int32_t step, slopePosition;
        std::int32_t axis, across;
    } cases[] = {{0, 0, 1, 0}, {2, 0, 1, 0}, {1, 0, 0, 1}, {3, 0, 0, 1}, {0, 1, 1, 1}, {3, 1, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.step) + "/" + std::to_string(c.slopePosition));
        SetStep(c.step, c.slopePosition);
        const GroundDataBlock block = GroundBlockOf(document);
        EXPECT_EQ(block.directions[0].slope, c.axis);
        EXPECT_EQ(block.directions[1].slope, c.across);
    }
}

TEST_F(AbutmentGroundBlock, TheBlockCarriesTheRecordCoInUseAndTheProgramsUnitSystem) {
    CTarvoSafetyDirectInfo record;
    record.CopyFrom(document.GetModel().GetSafetyDirectRecord());
    record.m_dPhi = 32.5;
    record.m_dCo = 12.0;
    record.m_slopes[1].m_dH2 = 1.75;
    record.m_slopes[0].m_dBeta = 30.0;
    record.m_nSizeEffectFixed = 1;  // "1.0に固定": Ｃo not in use
    record.SetSizeExponentsEntered(1);
    document.GetModel().SetSafetyDirectInfo(record);
    g_UnitSystem = 0;
    GroundDataBlock block = GroundBlockOf(document);
    EXPECT_EQ(block.unitSystem, 0);
    EXPECT_DOUBLE_EQ(block.phi, 32.5);
    EXPECT_DOUBLE_EQ(block.co, 12.0);
    EXPECT_DOUBLE_EQ(block.directions[1].h2, 1.75);
    EXPECT_DOUBLE_EQ(block.directions[0].beta, 30.0);
    EXPECT_EQ(block.coEditable, 0);
    EXPECT_EQ(block.sizeEffectEntered, 1);

    // 344 on that block: Ｃo blank and out of use, the cohesions in the gravitational format.
    GroundDataPresenter ground(GroundDataPresenter::Variant::Reference377, kIds);
    ground.CopyIn(block, g_UnitSystem);
    fields_test::FakeFieldHost host(ground.Fields());
    ground.Fields().Open();
    ground.UpdateInputState();
    EXPECT_FALSE(ground.CoEnabled());
    EXPECT_EQ(host.texts[kIds.co], "");
    EXPECT_EQ(ground.StressFormat(), "%10.2f");
}

// The embedded sheet of the two directions' embedment and slope values is the abutment's own: pages
// 335 and 341 with the edits h1 1461, h2 1462, β 1463 and b 1485 (not the pier's 1679, 1681, 1682,
// 1714), each with its bounds; the labels of β and b are 1727/1729 and 1728/1730.
TEST(AbutmentGroundData, TheDirectionPagesAreTheAbutmentsTemplatesAndEdits) {
    EXPECT_EQ(kIds.directionPages.plainTemplate, 335);
    EXPECT_EQ(kIds.directionPages.slopeTemplate, 341);
    const struct {
        int id;
        const char* typed;
        const char* refusal;
    } cases[] = {
        {1461, "10000.001", "0.000 から 10000.000 の範囲で入力してください"},
        {1462, "-0.001", "0.000 から 10000.000 の範囲で入力してください"},
        {1463, "85.01", "0.00 から 85.00 の範囲で入力してください"},
        {1463, "85", ""},
        {1485, "10000", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.typed);
        platform::RecordingMessageService messages;
        platform::ScopedMessageService scope(messages);
        SafeGroundSheetPresenter sheet(true, kIds.directionPages);
        SafeGroundPagePresenter& page = sheet.Page(0);
        EXPECT_EQ(page.TemplateId(), 341);
        page.CopyIn(CTarvoSafetySlopeBase{}, true, true);
        EXPECT_FALSE(page.Fields().HasField(1679)) << "the pier's h1 edit on the abutment's page";
        fields_test::FakeFieldHost host(page.Fields());
        page.Fields().Open();
        host.Type(c.id, c.typed);
        const bool kept = host.LeaveTo(c.id, c.id == 1461 ? 1462 : 1461);
        EXPECT_EQ(kept, c.refusal[0] == '\0');
        if (!kept) {
            ASSERT_FALSE(messages.Shown().empty());
            EXPECT_EQ(messages.Shown().back().text, c.refusal);
        }
    }
    SafeGroundSheetPresenter plain(false, kIds.directionPages);
    EXPECT_EQ(plain.Page(1).TemplateId(), 335);
    EXPECT_FALSE(plain.Page(1).Fields().HasField(1463)) << "the page without a slope has no β";
}

}  // namespace
}  // namespace abutment::ui
