// The body-dimension forms: the rows, labels and hidden rows of the beam, hollow-column and footing
// tables, the redisplay rule, and what Cancel in a dialog that edited the model puts back.

#include <vector>

#include <gtest/gtest.h>

#include "pier/calc/sketch/pile_draw_build.h"
#include "pier/model/pile/pile_draw_elements.h"
#include "pier/ui/forms/structure/dimension_forms.h"
#include "pier/ui/dialogs/structure/structure_edit_target.h"
#include "pier/ui/forms/structure/structure_blocks.h"
#include "../fake_form_context.h"

namespace pier::ui::test {
namespace {

// Checks what the body-dimension forms show for each body variant and how they treat the model
// around their dialogs. Unlike a dialog that returns a block of values, these get a
// StructureEditTarget and change the model itself while open, so the form must put everything back
// on Cancel and pass the change on to dependent data on OK. The tests therefore set up a model,
// let a lambda edit it in the dialog's place, and compare the state before and after. On an
// update, a form redisplays only while the document's form memory is reset.
void SetBody(FakeFormContext& context, int topShape, int symmetric, int circular, int hollow) {
    CTarvoBodyOption options;
    context.Model().GetBodyOption(options);
    options.m_nTopShape = topShape;
    options.m_bSymmetric = symmetric;
    options.m_nColumnShape = circular;
    options.m_bHollow = hollow;
    context.Model().SetBodyOption(options);
}

// The label of a row, or "hidden" when its three controls are hidden.
std::string RowText(const FormDisplay& shown, const DimensionRow& row) {
    // The label decides whether the row counts as visible, and the value and unit must agree with
    // it. A half-hidden row fails here even if its text is the expected one.
    const bool visible = shown.IsShown(row.label);
    EXPECT_EQ(shown.IsShown(row.value), visible);
    EXPECT_EQ(shown.IsShown(row.unit), visible);
    return visible ? shown.Text(row.label) : "hidden";
}

TEST(BeamColumnDimensionForm, LabelsAndHidesTheRowsByBeamTopSymmetryAndSection) {
    // The expected rows are listed by position. Heights fill rows 0 to 3, widths along the bridge
    // 4 to 7 and widths across 8 to 11; a group with fewer entries moves up and hides its last
    // rows.
    const struct {
        int top, symmetric, circular;
        std::vector<std::string> rows;
    } cases[] = {
        {0, 0, 0,
         {"柱高 H", "梁端部高 H1", "梁ﾃｰﾊﾟｰ高 H2", "hidden", "橋軸方向梁天端幅 B1", "橋軸方向梁下端幅 B2",
          "橋軸方向柱幅 B3", "hidden", "左側梁張出し幅 L1L", "右側梁張出し幅 L1R", "直角方向梁下端幅 L2",
          "直角方向柱幅 L3"}},
        {1, 1, 1,
         {"架け違い高 HT", "柱高 H", "梁端部高 H1", "梁ﾃｰﾊﾟｰ高 H2", "架け違い幅 BT", "橋軸方向梁天端幅 B1",
          "橋軸方向梁下端幅 B2", "柱直径 D", "直角方向梁天端幅 L1", "直角方向梁下端幅 L2", "hidden", "hidden"}},
        {2, 0, 1,
         {"架け違い高 HT", "柱高 H", "梁端部高 H1", "梁ﾃｰﾊﾟｰ高 H2", "架け違い幅 BT", "橋軸方向梁天端幅 B1",
          "橋軸方向梁下端幅 B2", "柱直径 D", "左側梁張出し幅 L1L", "右側梁張出し幅 L1R", "直角方向梁下端幅 L2",
          "hidden"}},
    };
    // Each variant gets its own context and form, so no label or hidden row is left over from the
    // one before.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.top << c.symmetric << c.circular);
        FakeFormContext context;
        SetBody(context, c.top, c.symmetric, c.circular, 0);
        context.Model().GetStructPierRecord().m_dH = 12.5;
        CFDataBodyStructColumn form(context);
        form.OnInitialUpdate();
        for (std::size_t i = 0; i < kBeamColumnRows.size(); ++i)
            EXPECT_EQ(RowText(form.Shown(), kBeamColumnRows[i]), c.rows[i]) << i;
        // Right-aligned in the solid column's form.
        EXPECT_EQ(form.Shown().Text(c.top != 0 ? 1542 : 1163), "    12.500");
    }
}

TEST(BeamColumnDimensionForm, ACircularHollowColumnShowsItsDiametersWithoutTheWidthsAcross) {
    FakeFormContext context;
    SetBody(context, 0, 1, 1, 1);
    // The circular section reuses the width BV as its diameter. LV gets a value as well, to show
    // later that a hidden row keeps its number.
    context.Model().GetStructPierRecord().m_dBV = 1.2;
    context.Model().GetStructPierRecord().m_dLV = 9.9;
    CFDataStructColumn2 form(context);
    form.OnInitialUpdate();
    const char* expected[] = {"中空部上端位置 YV", "中空部全高 HV", "上部ﾃｰﾊﾟｰ高 HVA", "下部ﾃｰﾊﾟｰ高 HVB",
                              "中空部直径 DV",     "上端直径 DVA",  "下端直径 DVB",    "hidden",
                              "hidden",            "hidden"};
    for (std::size_t i = 0; i < kHollowRows.size(); ++i) EXPECT_EQ(RowText(form.Shown(), kHollowRows[i]), expected[i]);
    // With a flat top and a symmetric beam the last group is L1, L2, L3, so L3 falls in row 10 and
    // not in row 11 as with separate left and right overhangs.
    EXPECT_EQ(RowText(form.Shown(), kBeamColumnRows[10]), "hidden") << "L3";
    EXPECT_EQ(form.Shown().Text(1572), "1.200") << "shown without leading blanks";

    // Only the section changes from circular to rectangular. The same row must then be labelled as
    // a width, and the rows across come back with the 9.9 stored earlier.
    SetBody(context, 0, 1, 0, 1);
    form.OnUpdate();  // the remembered variant is reset in a new document
    EXPECT_EQ(RowText(form.Shown(), kHollowRows[4]), "橋軸方向幅 BV");
    EXPECT_EQ(RowText(form.Shown(), kHollowRows[7]), "直角方向中空部幅 LV");
    EXPECT_EQ(form.Shown().Text(1603), "9.900");
}

TEST(DimensionForms, RedisplayOnAnUpdateOnlyWhileTheirVariantIsReset) {
    FakeFormContext context;
    CFDataBodyStructPos form(context);
    form.OnInitialUpdate();
    EXPECT_EQ(form.Shown().Text(CFDataBodyStructPos::kX), "     0.000");
    context.Model().SetColumnCenterPosition({0.25, -0.5});
    // A first entry other than the reset value tells the form that its variant is already on
    // display, so the OnUpdate below leaves the old 0.000 standing although the model has moved to
    // 0.25.
    context.doc.FormMemory() = {0, -1, -1};
    form.OnUpdate();
    EXPECT_EQ(form.Shown().Text(CFDataBodyStructPos::kX), "     0.000");
    context.doc.ResetFormMemory();
    form.OnUpdate();
    EXPECT_EQ(form.Shown().Text(CFDataBodyStructPos::kX), "     0.250");
    EXPECT_EQ(form.Shown().Text(CFDataBodyStructPos::kY), "    -0.500");
}

TEST(DimensionForms, TheBeamDialogIsChosenByTheBeamTopAndItsSymmetry) {
    // The arguments are the beam top and the symmetry flag. Stepped tops 1 and 2 and the flat top
    // 0 lead to different dialogs, whose class names carry the same number as the id.
    EXPECT_EQ(ColumnDimensionDialogOf(1, 1).id, 219);
    EXPECT_EQ(ColumnDimensionDialogOf(2, 0).id, 221);
    EXPECT_EQ(ColumnDimensionDialogOf(0, 1).id, 341);
    EXPECT_EQ(ColumnDimensionDialogOf(0, 0).id, 343);
    EXPECT_STREQ(ColumnDimensionDialogOf(0, 0).className, "CColumnDimension343Dlg");
}

// A pile foundation on a footing that steps, so that the pile drawings and the soil over the
// footing depend on the footing's shape.
void PileFoundationOnAStep(FakeFormContext& context) {
    CTarvoFootingShape shape;
    context.Model().GetFootingShape(shape);
    // The two profiles differ, so a mix-up of top and bottom shows in the field test: the first
    // height is 1.0 at the top and 0.5 at the bottom.
    shape.m_dTop = {1.0, 0.5, 0.0, 2.0, 2.0, 0.0, 1.0, 0.0};
    shape.m_dBottom = {0.5, 0.0, 0.0, 2.5, 0.0, 0.0, 0.0, 0.0};
    shape.m_dWidth = 4.0;
    context.Model().SetFootingShape(shape);
    // The soil data is changed in a copy and set back, whereas the pile arrangement below is
    // edited in place through a reference.
    CTarvoSoilData soil = context.Model().GetSoilData();
    soil.m_nShape = 2;
    soil.m_dHd = 2.0;
    context.Model().SetSoilData(soil);
    context.Model().SetFoundationType(1);
    CTarvoPileArrangement& piles = context.Model().GetPileArrangement();
    piles.m_dDiameter = 0.8;
    // Rows are counted before their positions and piles are set, since those calls address the
    // rows by index.
    piles.SetRowCount(0, 2);
    piles.SetRowPosition(0, 0, 1.0);
    piles.SetRowPosition(0, 1, 4.0);
    piles.SetRowCount(1, 1);
    piles.SetRowPosition(1, 0, 2.0);
    // Both directions describe the same two piles: two rows of one at 1.0 and 4.0 one way, and one
    // row of two at 2.0 the other way.
    piles.SetPileCountInRow(0, 0, 1);
    piles.SetPileCountInRow(0, 1, 1);
    piles.SetPileCountInRow(1, 0, 2);
    // Drawings and soil positions derive from the footing, soil and piles, so they are built last,
    // once all of these are in the model.
    calc::BuildPileDrawElements(context.Model());
    context.Model().BuildSoilPositions();
}

// Holds plain numbers and no pointers to the elements, so it stays valid when the dialog rebuilds
// the drawings or clears the soil.
struct Snapshot {
    CTarvoFootingShape shape;
    std::vector<double> pileDrawing;
    std::vector<double> soil;
};

Snapshot Take(FakeFormContext& context) {
    Snapshot s;
    context.Model().GetFootingShape(s.shape);
    for (int direction = 0; direction < 2; ++direction) {
        // The points of both directions go into one list, x before y. Comparing two lists then
        // covers the number of points, their order and their values.
        CPileDrawElementRoot& root = context.Model().GetPileDrawElementRoot(direction);
        for (std::size_t e = 0; e < root.GetElementCount(); ++e) {
            const CPileDrawElement* element = root.GetElement(static_cast<std::ptrdiff_t>(e));
            for (std::size_t p = 0; p < element->GetPointCount(); ++p) {
                s.pileDrawing.push_back(element->GetPoint(p).m_dX);
                s.pileDrawing.push_back(element->GetPoint(p).m_dY);
            }
        }
    }
    // Soil positions may have been cleared since the last snapshot. They are then rebuilt from the
    // current footing, so equal lists mean that the footing they depend on is back.
    if (context.Model().HasSoilPositions() == 0) context.Model().BuildSoilPositions();
    const CTarvoSoilData& soil = context.Model().GetSoilData();
    for (std::size_t i = 0; i < soil.GetPositionCount(); ++i) {
        const CTarvoSoilPositionInfo* p = soil.GetPosition(static_cast<std::ptrdiff_t>(i));
        s.soil.insert(s.soil.end(), {p->m_dX1, p->m_dY1, p->m_dX2, p->m_dY2});
    }
    return s;
}

TEST(FootingDimensionForm, CancelAfterEditsPutsTheFootingPileDrawingsAndSoilBack) {
    FakeFormContext context;
    PileFoundationOnAStep(context);
    const Snapshot before = Take(context);
    // Guards the comparisons at the end: two empty lists would be equal and prove nothing.
    ASSERT_FALSE(before.pileDrawing.empty());
    ASSERT_FALSE(before.soil.empty());
    context.AllDone();
    context.opener.Answer<StructureEditTarget>("CFootingDimensionDlg", [&context](StructureEditTarget& t) {
        // The dialog has to work on the context's own model and not on a copy, or there would be
        // nothing for Cancel to undo.
        EXPECT_EQ(t.model, &context.Model());
        // The dialog edits the model while it is open, as the user types, and redraws the views.
        CTarvoFootingShape shape;
        t.model->GetFootingShape(shape);
        shape.m_dTop[StepProfile::H2] = 1.5;
        shape.m_dBottom[StepProfile::H1] = 1.0;
        shape.m_dWidth = 6.0;
        t.model->SetFootingShape(shape);
        // Comes after SetFootingShape, because the drawings are made from the shape in the model.
        // Cancel must therefore restore them too and not the shape alone.
        calc::BuildPileDrawElements(*t.model);
        t.model->ClearSoilPositions();
        t.RedrawViews();
        return forms::kIdCancel;
    });
    CFDataBodyStructFooting form(context);
    form.OnInitialUpdate();
    form.OnSettings();
    const Snapshot after = Take(context);
    EXPECT_EQ(after.shape.m_dTop, before.shape.m_dTop);
    EXPECT_EQ(after.shape.m_dBottom, before.shape.m_dBottom);
    // Compared with the literal from the setup as well as through the snapshot, so the edited
    // width of 6.0 cannot pass.
    EXPECT_DOUBLE_EQ(after.shape.m_dWidth, 4.0);
    EXPECT_DOUBLE_EQ(after.shape.m_dThickness, 1.5);
    EXPECT_EQ(after.pileDrawing, before.pileDrawing);
    EXPECT_EQ(after.soil, before.soil);
    EXPECT_EQ(context.ClearedBits(), 0);
    EXPECT_FALSE(context.doc.IsModified());
    EXPECT_EQ(context.viewUpdates, 2) << "the structure overview drew the edit and draws the old footing again";
}

TEST(FootingDimensionForm, TheFieldsShowTheProfilesAndOkKeepsTheCapBeamResults) {
    FakeFormContext context;
    PileFoundationOnAStep(context);
    CFDataBodyStructFooting form(context);
    form.OnInitialUpdate();
    EXPECT_EQ(form.Shown().Text(1642), "     1.000") << "HA1";
    EXPECT_EQ(form.Shown().Text(1602), "     1.000") << "SA1";
    EXPECT_EQ(form.Shown().Text(1624), "     2.500") << "BB1";
    EXPECT_EQ(form.Shown().Text(1636), "     4.000") << "LF";
    context.AllDone();
    // OK is answered without any edit. The results are cleared all the same, so the form reacts to
    // OK and not to a difference in the dimensions.
    context.opener.AnswerOk<StructureEditTarget>("CFootingDimensionDlg");
    form.OnSettings();
    // Everything but the cap beam, the bridge seat and (on piles always valid) the ground reaction.
    EXPECT_EQ(context.ClearedBits(), 0x6FFC & ~0x1000 & ~0x800);
    // The mask above comes to 0x67FC, which does not contain 0x3, so these results must still
    // count as done.
    EXPECT_NE(context.Model().IsCalcDone(0x3, 0), 0);

    // The second form reads the same model and shows the second heights of the profiles: 0.5 at
    // the top and 0.0 at the bottom.
    CFDataStructFooting2 two(context);
    two.OnInitialUpdate();
    EXPECT_EQ(two.Shown().Text(1652), "0.500") << "HA2, without leading blanks";
    EXPECT_EQ(two.Shown().Text(1661), "0.000") << "HB2";
    EXPECT_EQ(CFDataStructFooting2::Fields().size(), 15u);
}

TEST(ColumnCentreForm, CancelPutsTheOffsetsBackAndOkKeepsCapBeamAndBridgeSeat) {
    FakeFormContext context;
    // Nonzero offsets, different from each other, so that a reset to zero or a swap of the two
    // would not look like a proper restore.
    context.Model().SetColumnCenterPosition({0.2, 0.1});
    CFDataBodyStructPos form(context);
    form.OnInitialUpdate();
    context.opener.Answer<StructureEditTarget>("CColumnCenterDlg", [](StructureEditTarget& t) {
        EXPECT_DOUBLE_EQ(t.model->GetColumnOffsets()[0], 0.2);
        t.model->SetColumnCenterPosition({1.0, 1.0});
        return forms::kIdCancel;
    });
    context.AllDone();
    form.OnSettings();
    EXPECT_DOUBLE_EQ(context.Model().GetColumnOffsets()[0], 0.2);
    EXPECT_DOUBLE_EQ(context.Model().GetColumnOffsets()[1], 0.1);
    // Cancel must leave the results alone as well as the offsets; the OK case below relies on them
    // still being marked done.
    EXPECT_EQ(context.ClearedBits(), 0);

    context.opener.Answer<StructureEditTarget>("CColumnCenterDlg", [](StructureEditTarget& t) {
        t.model->SetColumnCenterPosition({0.6, 0.0});
        return forms::kIdOk;
    });
    form.OnSettings();
    // OnSettings refreshes the field itself after OK, as no OnUpdate is called in between.
    EXPECT_EQ(form.Shown().Text(CFDataBodyStructPos::kX), "     0.600");
    EXPECT_EQ(context.ClearedBits() & 0x3, 0) << "the cap-beam results stay valid";
    EXPECT_EQ(context.opener.AskedFor().back().id, 340);
}

TEST(BeamColumnDimensionForm, CancelPutsThePierRecordBackAndOkHandsTheSectionToTheMembers) {
    FakeFormContext context;
    SetBody(context, 1, 1, 1, 0);
    // With a circular column m_dB3 holds the diameter, so this is a column 2 m across.
    context.Model().GetStructPierRecord().m_dB3 = 2.0;
    CFDataBodyStructColumn form(context);
    form.OnInitialUpdate();
    context.opener.Answer<StructureEditTarget>("CColumnDimension219Dlg", [](StructureEditTarget& t) {
        t.model->GetStructPierRecord().m_dB3 = 3.0;
        return forms::kIdCancel;
    });
    form.OnSettings();
    // The lambda wrote 3.0 straight into the model's record through a reference, so 2.0 can be
    // here only because the form put the old record back.
    EXPECT_DOUBLE_EQ(context.Model().GetStructPier().m_dB3, 2.0);

    context.opener.Answer<StructureEditTarget>("CColumnDimension219Dlg", [](StructureEditTarget& t) {
        t.model->GetStructPierRecord().m_dB3 = 3.0;
        return forms::kIdOk;
    });
    form.OnSettings();
    // The new diameter is shown in full, while the beam info below receives it halved: 3.0 / 2 =
    // 1.5.
    EXPECT_EQ(form.Shown().Text(1536), "     3.000");
    // The cap beam takes half the diameter as the column's radius.
    EXPECT_DOUBLE_EQ(context.Model().GetBeamInfo().m_dColumnRadius, 1.5);
}

}  // namespace
}  // namespace pier::ui::test
