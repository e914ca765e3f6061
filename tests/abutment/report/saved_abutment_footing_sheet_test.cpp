// The level-1 bending sheet of the footing of the saved abutment on piles (fixtures/saved/
// saved_abutments.h), worked as the engineer works it: "部材寸法の設定方法" set to "全て入力", the
// wall-end position of A-A's upper bars checked again on its page with a collection height of
// 0.300 m typed into the member-section dialog, then a second position typed on the same page.
// The sheet edits copies of the document's lists until OK: the second position must take its
// collection height from the wall-end position of its page, not from the document's copy, which
// still holds the height the file was saved with.

#include "abutment/calc/footing/footing_check_runs.h"
#include "abutment/calc/positions/footing_check_roots.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/footing/footing_option.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/forms/footing/footing_check_forms.h"
#include "abutment/ui/sheets/footing/footing_position_sheet.h"
#include "common/calc/footing/footing_check_dialogs.h"
#include "common/rc/design/rc_arrange_chooser.h"
#include "common/rc/positions/check_position_root.h"
#include "common/rc/positions/rc_position.h"
#include "common/rc/positions/rc_result_base.h"
#include "common/ui/forms/form_opener.h"
#include "common/ui/sheets/positions/position_page_logic.h"
#include "fixtures/saved/saved_abutments.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "support/scripted_main_bars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <memory>
#include <string>

namespace saved_abutment_footing_sheet_test {
namespace {

using abutment::CTarvoACalc;
using saved_abutments::Fixture;
namespace ui = abutment::ui;

constexpr double kEnteredHeight = 0.300;  // m, typed for the wall-end position

// The member-section dialog: the engineer types the collection height of the wall-end position
// and takes the values shown for any other.
class TypedWallEndHeight : public FootingCheckDialogs {
public:
    int EditSection(CheckSectionData& data, const std::function<void(CheckSectionData&)>&) override {
        if (data.shear == 0 && std::fabs(data.offset) < 1e-9) data.y = kEnteredHeight;
        return 1;
    }
    int ConfirmStirrups(StirrupChoice&) override { return 1; }
};

class NoDialogs : public forms::FormOpener {
public:
    int DoModal(const forms::DialogKey&, forms::DialogBlock) override { return forms::kIdCancel; }
};

std::string Type(positions::PositionPageLogic& page, int row, int col, const std::string& text) {
    if (!page.CanEdit(row, col)) return "<refused>";
    editgrid::Edit edit{row, col, text, false};
    page.ValidateEdit(edit, fields::FocusPlace{fields::FocusPlace::Control, 1376});
    return edit.text;
}

class SavedAbutmentFootingSheet : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(saved_abutments::Open(Fixture::StartPiles, doc));
        // The footing options as the option sheet stores them: "部材寸法の設定方法" "全て入力", and
        // the pile heads' "全ての作用力を使用する" (their horizontal forces act about the collection
        // height).
        doc.GetModel().GetFootingOptionRecord().Set(abutment::kFootMemberDimensions, 2);
        doc.GetModel().GetFootingOptionRecord().Set(abutment::kFootPileHeadForces, 1);
    }
    test_support::GlobalsScope globals;
    abutment::CTamsoloDoc doc;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scopedMessages{messages};
    test_support::ScriptedMainBars bars;
    ScopedRcArrangeChooser scopedBars{bars};
    TypedWallEndHeight dialogs;
    ScopedFootingCheckDialogs scopedDialogs{dialogs};
};

// By hand: the document's wall-end position of A-A's upper bars was checked at the mid-height of
// the wall-end section, which the file keeps; on the page its height becomes 0.300 m. A position
// 0.5 m beyond the wall end typed on the same page is checked with its pile reactions' moments
// about 0.300 m: after OK, the document's re-check of that position (which reads the stored list,
// now holding 0.300 m at the wall end) gives the very moments the page computed.
TEST_F(SavedAbutmentFootingSheet, ASecondBendingPositionTakesTheWallEndHeightCheckedOnItsPage) {
    CTarvoACalc& model = doc.GetModel();
    const CCheckPositionRoot* stored = abutment::calc::GetFootingCheckRoot(model, 0, 0, 0, 1);
    ASSERT_NE(stored, nullptr);
    ASSERT_GT(stored->GetPositionCount(0), 0u);
    const double savedHeight = stored->GetPosition(0)->m_dY;
    ASSERT_NE(stored->GetPosition(0)->IsEnabled(), 0) << "the saved wall-end position is not checked";
    ASSERT_GT(std::fabs(savedHeight - kEnteredHeight), 0.1) << "the saved height must differ from the one typed";

    ui::FootingCheckSheetBlock block;
    ui::FillFootingCheckSheetBlock(doc, 0, 1, block);
    NoDialogs nested;
    std::unique_ptr<CRcPosition> checked;
    {
        ui::FootingPositionSheet sheet(block, nested, 1);
        positions::PositionPageLogic& page = sheet.Logic(0);  // A-A
        const CCheckPositionRoot& upper = *page.Setup().roots[0];
        page.SetCurrentCell(2, 2);  // the upper bars' wall-end position
        page.Recalculate();
        ASSERT_NE(upper.GetPosition(0)->IsEnabled(), 0) << "the wall-end position was not checked on its page";
        ASSERT_DOUBLE_EQ(upper.GetPosition(0)->m_dY, kEnteredHeight) << "the typed height did not reach the position";
        // The document's copy still holds the saved height while the sheet is open.
        ASSERT_DOUBLE_EQ(stored->GetPosition(0)->m_dY, savedHeight);
        // The height the page's list gives, and the one the document's gives.
        EXPECT_DOUBLE_EQ(abutment::calc::GetBendingCollectHeight(model, 0, 0, -1.0, 1, 1, &upper), kEnteredHeight);
        EXPECT_DOUBLE_EQ(abutment::calc::GetBendingCollectHeight(model, 0, 0, -1.0, 1, 1), savedHeight);

        const std::size_t before = upper.GetPositionCount(0);
        EXPECT_EQ(Type(page, static_cast<int>(before) + 2, 3, "0.5"), "0.500");
        ASSERT_EQ(upper.GetPositionCount(0), before + 1);
        const CRcPosition* found = nullptr;
        for (std::ptrdiff_t i = 0; const CRcPosition* p = upper.GetPosition(i); ++i)
            if (std::fabs(p->m_dReference - 0.5) < 1e-9) found = p;
        ASSERT_NE(found, nullptr) << "no position 0.5 m beyond the wall end";
        const CRcPosition& second = *found;
        ASSERT_NE(second.IsEnabled(), 0) << "the position 0.5 m beyond the wall end was not checked";
        ASSERT_GT(second.GetResultCount(), 0u);
        checked = second.Duplicate();
        ASSERT_TRUE(sheet.Sheet().OnOk());
    }
    for (const auto& shown : messages.Shown()) ADD_FAILURE() << "a box while the positions were checked: " << shown.text;

    // The same position checked on the document's lists before they take the page's: its moments
    // about the saved height.
    std::unique_ptr<CRcPosition> aboutSaved = checked->Duplicate();
    ASSERT_EQ(abutment::calc::RecheckFootingBending(model, 0, 0, *aboutSaved), 1);
    ui::StoreFootingCheckSheetBlock(block, model);
    ASSERT_DOUBLE_EQ(stored->GetPosition(0)->m_dY, kEnteredHeight);
    std::unique_ptr<CRcPosition> again = checked->Duplicate();
    ASSERT_EQ(abutment::calc::RecheckFootingBending(model, 0, 0, *again), 1);

    // By hand: of the pile rows (2.5 m apart, the front one 1.0 m before the wall face), only the
    // front row of 4 piles lies beyond the position 0.5 m before the face; the stored reaction per
    // pile is H/12 of the stability result. Moving the collection height from 0.750 m (the saved
    // wall-end section's mid-height, 1.5/2) to 0.300 m moves the moment by 4·H·0.45:
    //   常時              H 264.8 kN: 4 × 264.8 × 0.45 = 476.64 → 476.6 kN·m
    //   地震時 (one way)   H  66.5 kN: 4 ×  66.5 × 0.45 = 119.70 → 119.7 kN·m
    //   地震時 (the other) H 546.6 kN: 4 × 546.6 × 0.45 = 983.88 → 983.9 kN·m
    struct Case {
        int caseIndex;
        int inertia;
        double shift;
    };
    const Case cases[] = {{0, 0, 476.6}, {1, 1, 119.7}, {1, 2, 983.9}};
    ASSERT_EQ(checked->GetResultCount(), std::size(cases));
    ASSERT_EQ(again->GetResultCount(), checked->GetResultCount());
    ASSERT_EQ(aboutSaved->GetResultCount(), checked->GetResultCount());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto index = static_cast<std::ptrdiff_t>(i);
        const CRcResultBase& page = *checked->GetResult(index, 0);
        ASSERT_EQ(page.GetCaseIndex(), cases[i].caseIndex) << "result " << i;
        ASSERT_EQ(page.GetInertiaDirection(), cases[i].inertia) << "result " << i;
        EXPECT_NEAR(std::fabs(page.GetMoment() - aboutSaved->GetResult(index, 0)->GetMoment()), cases[i].shift, 1e-6)
            << "result " << i << ": the position typed on the page was not checked about the wall-end height of its "
            << "page (" << kEnteredHeight << " m) but about the document's (" << savedHeight << " m)";
        EXPECT_NEAR(page.GetMoment(), again->GetResult(index, 0)->GetMoment(), 1e-6)
            << "result " << i << ": the position typed on the page took the collection height of the document's "
            << "wall-end position (" << savedHeight << " m), not of the one checked on its page (" << kEnteredHeight
            << " m)";
    }
}

}  // namespace
}  // namespace saved_abutment_footing_sheet_test
