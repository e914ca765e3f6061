// The wall's hoop range dialog (796) without a window: its caption by mode, the count kept by its
// integer part with the area at once, both ends' exclusive bounds, a read-only start passed over on
// OK, and an empty range refused.

#include "abutment/ui/dialogs/wall/wall_hoop_presenter.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/steel_bar_table_scope.h"
#include "common/ui/fields/fake_field_host.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

namespace wall_hoop_test {

using Hoop = abutment::ui::WallHoopPresenter;

// Fixture around one arrangement record and the presenter under test. Open copies a setup in and
// opens the fields; a test then types into host by control id and reads the outcome back from
// record, which the presenter updates in place.
class WallHoop : public ::testing::Test {
protected:
    WallHoop() : scoped_(recorder) {
        g_UnitSystem = 0;  // gravitational: bar areas in cm²
        LoadSteelBarTable();
        record.m_strBarName = "D16";
        record.m_dStoredValue = 2.0;
        record.m_nSets = 4;
        record.m_dSpacing = 30.0;
    }
    void Open(Hoop::Setup setup) {
        dialog.CopyIn(setup, record);
        dialog.Fields().Open();
    }
    static Hoop::Setup Insert() {
        // The start is not set here, so it keeps what Setup initialises it to. Both bounds are
        // exclusive: with 1.0 and 5.0, an end of 4.0 passes and 5.0 does not.
        Hoop::Setup s;
        s.mode = 2;
        s.grade = "SD345";
        s.lower = 1.0;
        s.upper = 5.0;
        s.end = 4.0;
        s.unitSystem = 0;
        return s;
    }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService recorder;
    CRcShearStArrInfo record;
    Hoop dialog;
    // Takes the presenter's fields at construction, so it has to be declared after dialog.
    fields_test::FakeFieldHost host{dialog.Fields()};

private:
    // Last member, hence destroyed first: the scope ends while the recorder it was given still
    // exists.
    platform::ScopedMessageService scoped_;
};

TEST_F(WallHoop, CaptionFollowsTheMode) {
    EXPECT_EQ(Hoop::CaptionOf(0), "帯鉄筋の修正");
    EXPECT_EQ(Hoop::CaptionOf(1), "帯鉄筋の追加");
    EXPECT_EQ(Hoop::CaptionOf(2), "帯鉄筋の挿入");
}

TEST_F(WallHoop, ACountOf12Point7Is12AndTheAreaFollowsAtOnce) {
    Open(Insert());
    ASSERT_GE(dialog.BarIndex(), 0);
    EXPECT_EQ(record.m_strBarName, "D16");
    const double bar = record.m_dBarArea;  // D16: 1.986 cm²
    EXPECT_NEAR(bar, 1.986, 1e-9);
    EXPECT_NEAR(record.m_dAw, 4 * 1.986, 1e-9);
    host.Type(Hoop::kIdCount, "12.7");
    // Leaving the field commits the text. 12.7 is cut to 12; rounding would give 13 and an area of
    // 25.818 instead of 23.832.
    EXPECT_TRUE(host.LeaveTo(Hoop::kIdCount, Hoop::kIdSpacing));
    dialog.UpdateArea();
    EXPECT_EQ(record.m_nSets, 12);
    EXPECT_EQ(host.texts[Hoop::kIdCount], "12");
    EXPECT_EQ(dialog.AreaText(), "23.832");  // 12 × 1.986
    dialog.SelectBar(0);
    EXPECT_NEAR(record.m_dAw, 12 * record.m_dBarArea, 1e-9);
}

TEST_F(WallHoop, AnEndEqualToTheUpperBoundIsRefusedAndStaysUntilCorrected) {
    Open(Insert());
    host.Type(Hoop::kIdEnd, "5");
    EXPECT_FALSE(host.LeaveTo(Hoop::kIdEnd, Hoop::kIdCount));
    EXPECT_EQ(recorder.Shown().back().text, "1.000 から 5.000 の範囲で入力してください");
    EXPECT_DOUBLE_EQ(dialog.End(), 5.0);
    EXPECT_FALSE(dialog.OnOk());
    host.Type(Hoop::kIdEnd, "4.5");
    EXPECT_TRUE(dialog.OnOk());
    EXPECT_DOUBLE_EQ(dialog.End(), 4.5);
}

TEST_F(WallHoop, AReadOnlyStartIsPassedOverAndAnEmptyRangeIsRefused) {
    Hoop::Setup s = Insert();
    s.mode = 1;
    s.startReadOnly = true;
    s.lower = 2.0;  // the start equals the lower bound: out of range, but read-only
    s.end = 3.0;
    Open(s);
    EXPECT_TRUE(dialog.OnOk());
    EXPECT_TRUE(recorder.Shown().empty());

    Hoop::Setup t = Insert();
    // 2.0004 lies inside 1 to 5, so the bounds have no objection and the refusal must come from
    // the length of the range. At the three decimals the messages use, this end reads 2.000.
    t.end = 2.0004;
    Hoop other;
    fields_test::FakeFieldHost otherHost(other.Fields());
    other.CopyIn(t, record);
    other.Fields().Open();
    EXPECT_FALSE(other.OnOk());
    EXPECT_EQ(recorder.Shown().back().text, "配筋範囲が設定されていません");
}

}  // namespace wall_hoop_test
