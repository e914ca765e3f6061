// The abutment body's four choice dialogs without a display: the click rectangles with their edges,
// the pictures over the radios, what OK reads, and what their openers store and clear.

#include "abutment/ui/dialogs/body/body_openers.h"
#include "abutment/ui/dialogs/body/body_pickers.h"
#include "body_test_support.h"
#include "common/ui/dialogs/structure/shape_picker_presenter.h"

namespace {

using structure_dialogs::PickerLayout;
using structure_dialogs::PickerValues;
using structure_dialogs::ShapePickerPresenter;

// Each row clicks a single point, chosen on an edge or just beside it. The rules checked are left
// <= x < right and top <= y < bottom, so on 152 x 104 still hits the start region, 105 falls in
// the gap and 106 already belongs to the next one.
TEST(AbutmentPickers, ClickRegionsTakeTheirLeftAndTopEdgesButNotTheirRightAndBottomEdges) {
    struct Case {
        const PickerLayout& layout;
        int x, y;
        int radio;  // -1: nothing
    };
    const Case cases[] = {
        // 169: start side (40, 45, 135, 145), end side (180, 10, 265, 105).
        {abutment::ui::AbutPositionLayout(), 40, 45, 1085},
        {abutment::ui::AbutPositionLayout(), 39, 45, -1},
        {abutment::ui::AbutPositionLayout(), 134, 144, 1085},
        {abutment::ui::AbutPositionLayout(), 135, 100, -1},
        {abutment::ui::AbutPositionLayout(), 100, 145, -1},
        {abutment::ui::AbutPositionLayout(), 180, 10, 1086},
        {abutment::ui::AbutPositionLayout(), 265, 50, -1},
        // 152: start (30, 25, 105, 105), left (106, 25, 195, 105), end (196, ...), right (280, ...).
        {abutment::ui::AbutStepDirectionLayout(), 104, 50, 1085},
        {abutment::ui::AbutStepDirectionLayout(), 105, 50, -1},
        {abutment::ui::AbutStepDirectionLayout(), 106, 50, 1086},
        {abutment::ui::AbutStepDirectionLayout(), 196, 104, 1087},
        {abutment::ui::AbutStepDirectionLayout(), 276, 50, -1},
        {abutment::ui::AbutStepDirectionLayout(), 359, 25, 1088},
        {abutment::ui::AbutStepDirectionLayout(), 300, 105, -1},
    };
    for (const Case& c : cases) {
        ShapePickerPresenter p(c.layout);
        // Starting from value 0 gives the last check a known value that a miss must leave in
        // place.
        p.CopyIn({0, 0});
        const std::optional<int> radio = p.ClickAt(c.x, c.y);
        // An empty result is folded into -1, so hits and misses compare against the same table
        // column.
        EXPECT_EQ(radio.value_or(-1), c.radio) << c.layout.templateId << " (" << c.x << ", " << c.y << ")";
        // A click outside every region changes nothing; inside it selects that radio's value.
        EXPECT_EQ(p.Value(), c.radio < 0 ? 0 : p.ValueOf(c.radio));
    }
}

// Pictures and radios carry separate ids, and a click on either must end in the same selection,
// which both Value() and Result() report.
TEST(AbutmentPickers, APictureChecksTheRadioBelowItAndOkReadsTheCheckedRadio) {
    struct Case {
        const PickerLayout& layout;
        int picture, radio, value;
    };
    const Case cases[] = {
        {abutment::ui::WallShapeLayout(), 1107, 1085, 0},
        {abutment::ui::WallShapeLayout(), 1108, 1086, 1},
        {abutment::ui::AbutStepShapeLayout(), 1078, 1076, 0},
        {abutment::ui::AbutStepShapeLayout(), 1079, 1077, 1},
    };
    for (const Case& c : cases) {
        ShapePickerPresenter p(c.layout);
        // The dialog starts on the opposite choice (value 1 starts at 0, value 0 at 1), so the
        // picture click has to change something to pass. 1 - value works because these layouts are
        // tested with the values 0 and 1 only.
        p.CopyIn({1 - c.value, 0});
        EXPECT_EQ(p.ClickPicture(c.picture).value_or(-1), c.radio);
        EXPECT_EQ(p.Value(), c.value);
        // A radio clicked afterwards wins.
        p.SelectRadio(p.RadioOf(1 - c.value));
        EXPECT_EQ(p.Result().value, 1 - c.value);
    }
    // 1078 is a picture of the step shape layout. Picture ids are looked up per layout, so the
    // wall shape dialog answers with nothing.
    EXPECT_FALSE(ShapePickerPresenter(abutment::ui::WallShapeLayout()).ClickPicture(1078).has_value());
}

class BodyPickerOpeners : public body_test::BodyDialogTest {};

// Every row runs its opener twice on the same document, first cancelled and then accepted, so the
// Cancel half must leave the state the OK half starts from.
TEST_F(BodyPickerOpeners, OkStoresTheChoiceAndClearsItsMaskAndCancelChangesNothing) {
    using Edit = bool (*)(forms::FormOpener&, abutment::CTamsoloDoc&, const abutment::ui::ViewsUpdate&);
    struct Case {
        const char* className;
        Edit edit;
        int value;
        // The pointer to member lets one loop read a different option field for each opener.
        std::int32_t abutment::CTarvoBodyOption::*field;
        // Status bits that OK must clear; the bits outside the mask have to survive. For 0x7EC,
        // 0x1FEF & ~0x7EC leaves 0x1803.
        std::int32_t mask;
        bool pileDrawing;
    };
    const Case cases[] = {
        {"CAbutPosDlg", &abutment::ui::EditAbutmentPosition, 1, &abutment::CTarvoBodyOption::m_nAbutmentSide, 0x7EC, false},
        {"CWallShapeDlg", &abutment::ui::EditWallShape, 1, &abutment::CTarvoBodyOption::m_nWallThickness, 0x1FEF, false},
        {"CStepDirectionDlg", &abutment::ui::EditStepDirection, 2, &abutment::CTarvoBodyOption::m_nStepPosition, 0x1FEC,
         true},
        {"CStepShapeDlg", &abutment::ui::EditStepShape, 1, &abutment::CTarvoBodyOption::m_nStepCount, 0x1FEC, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        // The previous row's OK cleared status bits, invalidated the outline and marked the
        // document modified, so all three are set again before each row.
        Model().SetCalcDone(0x1FEF, 1);
        Model().SetSoilOutlineMode(1);
        document.SetModifiedFlag(false);
        const abutment::CTarvoBodyOption before = Model().GetBodyOptionRecord();
        // Both counters run on through the whole test, so the checks below compare differences and
        // not totals.
        const int drawings = postLoad.pileDrawings, views = redraws;

        forms::ScriptedOpener cancelling;
        // The script first checks that the opener passed in the stored value, then changes it and
        // cancels. The edited value must not reach the model.
        cancelling.Answer<PickerValues>(c.className, [&](PickerValues& v) {
            EXPECT_EQ(v.value, before.*(c.field));
            v.value = c.value;
            return forms::kIdCancel;
        });
        EXPECT_FALSE(c.edit(cancelling, document, Views()));
        EXPECT_TRUE(Model().GetBodyOptionRecord() == before);
        EXPECT_EQ(body_test::DoneBits(Model()), 0x1FEF);
        EXPECT_FALSE(document.IsModified());

        forms::ScriptedOpener opener;
        opener.Answer<PickerValues>(c.className, [&](PickerValues& v) {
            v.value = c.value;
            return forms::kIdOk;
        });
        EXPECT_TRUE(c.edit(opener, document, Views()));
        EXPECT_EQ(Model().GetBodyOptionRecord().*(c.field), c.value);
        EXPECT_TRUE(document.IsModified());
        EXPECT_EQ(body_test::DoneBits(Model()), 0x1FEF & ~c.mask);
        // SetSoilOutlineMode(1) above made the outline valid; an accepted choice has to invalidate
        // it.
        EXPECT_EQ(Model().GetSoilBlock().m_nOutlineValid, 0);
        EXPECT_EQ(postLoad.pileDrawings - drawings, c.pileDrawing ? 1 : 0);
        // The count was taken before the cancelled run, so a difference of 1 also proves that
        // Cancel did not redraw.
        EXPECT_EQ(redraws - views, 1);
    }
}

TEST_F(BodyPickerOpeners, AVaryingWallKeepsItsFootAndAConstantWallTakesBpPlusBs) {
    // The small wall: BP 0.4, BS 0.8; switched to varying with BW 1.0 entered, then back.
    abutment::CTarvoStructWall wall;
    Model().GetStructWall(wall);
    forms::ScriptedOpener opener;
    opener.Answer<PickerValues>("CWallShapeDlg", [](PickerValues& v) {
        v.value = 1;
        return forms::kIdOk;
    });
    ASSERT_TRUE(abutment::ui::EditWallShape(opener, document, Views()));
    // The wall is read again because the opener may have changed it; writing back the copy from
    // before the switch could undo that.
    Model().GetStructWall(wall);
    wall.m_dBW = 1.0;
    Model().SetStructWall(wall);
    // Choosing varying a second time must keep the entered BW and bring the taper offset in line
    // with it.
    opener.Answer<PickerValues>("CWallShapeDlg", [](PickerValues& v) {
        v.value = 1;
        return forms::kIdOk;
    });
    ASSERT_TRUE(abutment::ui::EditWallShape(opener, document, Views()));
    // Taper offset = BP + BS − BW = 0.4 + 0.8 − 1.0 = 0.2.
    EXPECT_DOUBLE_EQ(Model().GetStructWallRecord().m_dBW, 1.0);
    // 0.4, 0.8 and 0.2 have no exact binary form, so the difference is compared with a tolerance.
    EXPECT_NEAR(Model().GetStructWallRecord().m_dThicknessDifference, 0.2, 1e-12);
    opener.Answer<PickerValues>("CWallShapeDlg", [](PickerValues& v) {
        v.value = 0;
        return forms::kIdOk;
    });
    ASSERT_TRUE(abutment::ui::EditWallShape(opener, document, Views()));
    // Back to constant, the entered 1.0 is dropped: BW = 0.4 + 0.8 = 1.2, which leaves no taper.
    EXPECT_DOUBLE_EQ(Model().GetStructWallRecord().m_dBW, 1.2);
    EXPECT_DOUBLE_EQ(Model().GetStructWallRecord().m_dThicknessDifference, 0.0);
}

}  // namespace
