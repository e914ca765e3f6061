// The shape and type pickers without a display: the click regions with their edges, the pictures of
// 166 and 651, and what the shape forms store after OK.

#include "pier/model/structure/tarvo_body_option.h"
#include "pier/ui/dialogs/structure/body_option_store.h"
#include "pier/ui/dialogs/structure/shape_picker_presenter.h"
#include "structure_test_support.h"

namespace {

using pier::ui::PickerLayout;
using pier::ui::ShapePickerPresenter;

// The cases sit one pixel to either side of an edge. For the first beam region (104, 129) is a hit
// and x = 105 a miss, so right and bottom are exclusive.
TEST(ShapePickers, ClickRegionsIncludeTheirLeftAndTopEdgesOnly) {
    struct Case {
        // A reference, so the table holds no copies; the layouts have to outlive it.
        const PickerLayout& layout;
        int x, y;
        int radio;  // -1: nothing selected
    };
    const Case cases[] = {
        {pier::ui::BeamTopShapeLayout(), 30, 20, 1008},
        {pier::ui::BeamTopShapeLayout(), 104, 129, 1008},
        {pier::ui::BeamTopShapeLayout(), 105, 50, -1},  // the first region ends before x = 105
        {pier::ui::BeamTopShapeLayout(), 130, 50, 1010},
        {pier::ui::BeamTopShapeLayout(), 200, 130, -1},  // its bottom edge is out
        {pier::ui::BeamTopShapeLayout(), 319, 20, 1014},
        {pier::ui::BeamTopShapeLayout(), 29, 50, -1},
        {pier::ui::ColumnShapeLayout(), 20, 20, 1023},
        {pier::ui::ColumnShapeLayout(), 130, 60, -1},
        {pier::ui::ColumnShapeLayout(), 254, 149, 1026},
        {pier::ui::StepDirectionLayout(), 105, 50, -1},  // between the first two regions
        {pier::ui::StepDirectionLayout(), 106, 50, 1199},
        {pier::ui::StepDirectionLayout(), 195, 50, -1},
        {pier::ui::StepDirectionLayout(), 196, 50, 1232},
        {pier::ui::StepDirectionLayout(), 277, 50, -1},
        {pier::ui::StepDirectionLayout(), 359, 104, 1257},
    };
    for (const Case& c : cases) {
        ShapePickerPresenter picker(c.layout);
        // Starts from value 0 instead of a new picker's -1, so that a click which misses can be
        // seen to leave an earlier choice alone.
        picker.CopyIn({0, 0});
        const std::optional<int> radio = picker.ClickAt(c.x, c.y);
        EXPECT_EQ(radio.value_or(-1), c.radio) << c.layout.templateId << " (" << c.x << ", " << c.y << ")";
        // Outside every region the value stays; inside it follows the radio.
        EXPECT_EQ(picker.Value(), c.radio < 0 ? 0 : picker.ValueOf(c.radio));
    }
}

TEST(ShapePickers, TheFivePickersAndTheirRadios) {
    struct Case {
        const PickerLayout& layout;
        int templateId;
        const char* caption;
        std::vector<int> radios;
        int check;
    };
    const Case cases[] = {
        {pier::ui::BeamTopShapeLayout(), 137, "梁天端の形状", {1008, 1010, 1014}, 1007},
        {pier::ui::ColumnShapeLayout(), 149, "柱の形状", {1023, 1026}, 1028},
        {pier::ui::StepDirectionLayout(), 183, "段差の方向", {1180, 1199, 1232, 1257}, -1},
        {pier::ui::StepShapeLayout(), 166, "段差の形状", {1154, 1159}, -1},
        {pier::ui::FoundationTypeLayout(), 651, "基礎の形式", {1010, 1011}, -1},
    };
    // The radios are compared as a vector, so their sequence counts too, not just which ids are
    // present.
    for (const Case& c : cases) {
        EXPECT_EQ(c.layout.templateId, c.templateId);
        EXPECT_EQ(c.layout.caption, c.caption);
        std::vector<int> radios;
        for (const pier::ui::PickerChoice& choice : c.layout.choices) radios.push_back(choice.radioId);
        EXPECT_EQ(radios, c.radios) << c.templateId;
        // -1 is expected where the layout has no check id; the beam top and column shape pickers
        // are the two that have one.
        EXPECT_EQ(c.layout.checkId, c.check);
        // A new picker has no radio selected.
        EXPECT_EQ(ShapePickerPresenter(c.layout).Value(), -1);
    }
}

// ClickPicture takes the id of a picture's control and returns the id of the radio it selects:
// 1165 gives 1154 and value 0, 1170 gives 1159 and value 1.
TEST(ShapePickers, APictureOf166Or651SelectsTheRadioUnderIt) {
    ShapePickerPresenter steps(pier::ui::StepShapeLayout());
    // Starts at 1 so that the first click, which leads to 0, really changes the value.
    steps.CopyIn({1, 0});
    EXPECT_EQ(steps.ClickPicture(1165).value_or(-1), 1154);
    EXPECT_EQ(steps.Value(), 0);
    EXPECT_EQ(steps.ClickPicture(1170).value_or(-1), 1159);
    EXPECT_EQ(steps.Value(), 1);
    // A radio's own id is not a picture's id, so nothing is selected and no radio comes back.
    EXPECT_FALSE(steps.ClickPicture(1154).has_value());

    ShapePickerPresenter foundation(pier::ui::FoundationTypeLayout());
    foundation.CopyIn({0, 0});
    // Ids have meaning within one layout: 1008 is a picture here but a radio in the beam top
    // picker.
    EXPECT_EQ(foundation.ClickPicture(1008).value_or(-1), 1011);
    EXPECT_EQ(foundation.Value(), 1);
}

class PickerOpeners : public structure_test::StructureDialogTest {
protected:
    // Returns the options as they are at the moment of the call, so a test has to call it again
    // after a store.
    pier::CTarvoBodyOption Options() {
        pier::CTarvoBodyOption options;
        Model().GetBodyOption(options);
        return options;
    }
    // The form's steps after OK and the store.
    void Accept(std::int32_t mask) {
        doc.SetModified();
        Model().ClearCalcDone(mask);
    }
};

TEST_F(PickerOpeners, ACircularColumnTakesItsWidthsAcrossFromThoseAlong) {
    // A reference into the model's record: the assignments below change the model itself, which
    // the store then reads.
    pier::CTarvoStructPier& pier = Model().GetStructPierRecord();
    // Each width across starts different from the one along, so a width left uncopied shows: LV
    // must go from 2.0 to 1.0, LVA from 1.8 to 0.8 and LVB from 1.6 to 0.6.
    pier.m_dBV = 1.0;
    pier.m_dLV = 2.0;
    pier.m_dBVA = 0.8;
    pier.m_dLVA = 1.8;
    pier.m_dBVB = 0.6;
    pier.m_dLVB = 1.6;
    // Opened with a hollow circle the picker shows "円形断面" and "中空断面".
    ShapePickerPresenter picker(pier::ui::ColumnShapeLayout());
    picker.CopyIn({1, 1});
    EXPECT_EQ(picker.RadioOf(picker.Value()), 1026);
    EXPECT_EQ(picker.Check(), 1);
    pier::ui::StoreColumnShape(Model(), picker.Value(), picker.Check());
    Accept(ShapePickerPresenter::kClearMask);
    // Doubles 13 → 18, 23 → 24, 25 → 27, 26 → 28.
    EXPECT_EQ(Pier().m_dL3, 2.0);
    EXPECT_EQ(Pier().m_dLV, 1.0);
    EXPECT_EQ(Pier().m_dLVA, 0.8);
    EXPECT_EQ(Pier().m_dLVB, 0.6);
    EXPECT_EQ(Options().m_nColumnShape, 1);
    EXPECT_EQ(Options().m_bHollow, 1);
    // The shape is kept in two places, the body options and the pier's record, and a store has to
    // leave both equal.
    EXPECT_EQ(Pier().m_nColumnShape, 1);
    EXPECT_EQ(Model().IsCalcDone(0x7FFF, 1), 0);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(PickerOpeners, ARectangularColumnKeepsItsWidthAcross) {
    pier::ui::StoreColumnShape(Model(), 0, 0);
    // Nothing in this test sets L3; 3.0 is what the fixture's pier starts with, against the 2.0
    // expected after a circle is stored.
    EXPECT_EQ(Pier().m_dL3, 3.0);
}

TEST_F(PickerOpeners, BeamTopStepsAndDirectionGoIntoTheBodyOptions) {
    pier::ui::StoreBeamTopShape(Model(), 2, 0);
    pier::ui::StoreStepCount(Model(), 1);
    // The soil is given after the step count and before the direction, so the missing positions at
    // the end can be put down to storing the direction.
    GiveSoilStretches();
    pier::ui::StoreStepDirection(Model(), 3);
    const pier::CTarvoBodyOption o = Options();
    EXPECT_EQ(o.m_nTopShape, 2);
    EXPECT_EQ(o.m_bSymmetric, 0);
    EXPECT_EQ(o.m_nStepCount, 1);
    EXPECT_EQ(o.m_nStepPosition, 3);
    EXPECT_EQ(Pier().m_nTopShape, 2);  // the pier's copy follows
    // The stored choice and this getter are different numbers: choice 3 is kept as the step
    // position, and the getter answers 1 for it.
    EXPECT_EQ(Model().GetStepDirection(), 1);
    EXPECT_EQ(Model().HasSoilPositions(), 0);
}

TEST_F(PickerOpeners, TheFoundationTypeGoesIntoTheRootAndClearsAllButTheBeamColumnAndSeat) {
    ShapePickerPresenter picker(pier::ui::FoundationTypeLayout());
    // The picker opens on the model's present type; the second number is the check value, which
    // this layout has no box for.
    picker.CopyIn({Model().GetFoundationType(), 0});
    picker.SelectRadio(1011);
    pier::ui::StoreFoundationType(Model(), picker.Value());
    // This form clears by its own mask and not by kClearMask, which the column shape test uses.
    Accept(ShapePickerPresenter::kFoundationTypeClearMask);
    EXPECT_EQ(Model().GetFoundationType(), 1);
    // 0x6FE0: footing, stability, quantities and cost; the beam and the column stay done.
    for (const std::int32_t bit : {0x1, 0x2, 0x4, 0x8, 0x10}) EXPECT_NE(Model().IsCalcDone(bit, 1), 0) << bit;
    // The mask is 0x6000 + 0xF00 + 0xE0, so its lowest bit is 0x20 and the five bits below it,
    // asked above, survive. Asking bit by bit lets a failure name the one concerned.
    for (const std::int32_t bit : {0x20, 0x40, 0x80, 0x100, 0x200, 0x400, 0x2000, 0x4000})
        EXPECT_EQ(Model().IsCalcDone(bit, 1), 0) << bit;
}

}  // namespace
