// The body-shape forms: pictures and words by option, and what a confirmed shape brings up to date.

#include <gtest/gtest.h>

#include "pier/model/pile/pile_draw_elements.h"
#include "pier/ui/forms/structure/shape_forms.h"
#include "pier/ui/dialogs/structure/shape_picker_presenter.h"
#include "pier/ui/forms/structure/structure_blocks.h"
#include "../fake_form_context.h"

namespace pier::ui::test {
namespace {

// Drives the body-shape forms through a fake context: a form takes its option record at the
// initial update, OnSettings opens a picker, and a confirmed choice goes to the model and to the
// shown picture and words. The picker is scripted by dialog name; its lambda receives the values
// the form passed in, may change them, and returns the button pressed. SetBody reads the whole
// option record, lets the callback change it and writes it back, so fields the callback leaves
// alone keep their values.
void SetBody(FakeFormContext& context, void (*change)(CTarvoBodyOption&)) {
    CTarvoBodyOption options;
    context.Model().GetBodyOption(options);
    change(options);
    context.Model().SetBodyOption(options);
}

TEST(StepDirectionForm, ShowsThePictureAndWordOfEachDirection) {
    const struct {
        int direction;
        const char* bitmap;
        const char* word;
    } cases[] = {{0, "pier_shape_189.bmp", "起点方向"},
                 {1, "pier_shape_187.bmp", "左側方向"},
                 {2, "pier_shape_188.bmp", "終点方向"},
                 {3, "pier_shape_186.bmp", "右側方向"},
                 {7, "pier_shape_186.bmp", "右側方向"}};
    // Direction 7 lies outside the four choices: it is shown with the picture and word of 3, yet
    // stored in the model as 7, so the display falls back without correcting the value.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction);
        // A fresh context per case keeps the picker's starting value at 0 and the count of view
        // updates at 1; a shared one would carry the previous direction over.
        FakeFormContext context;
        context.opener.Answer<PickerValues>("CStepDirectionDlg", [&c](PickerValues& p) {
            EXPECT_EQ(p.value, 0);
            p.value = c.direction;
            return forms::kIdOk;
        });
        CFDataBodyDirect form(context);
        form.OnInitialUpdate();
        form.OnSettings();
        EXPECT_EQ(form.Shown().Text(CFDataBodyDirect::kPicture), c.bitmap);
        EXPECT_EQ(form.Shown().Text(CFDataBodyDirect::kDirectionText), c.word);
        CTarvoBodyOption options;
        context.Model().GetBodyOption(options);
        EXPECT_EQ(options.m_nStepPosition, c.direction);
        EXPECT_EQ(context.viewUpdates, 1);
    }
}

TEST(ShapeForms, KeepTheirOptionsFromTheInitialUpdateAndShowThemAgainAfterCancel) {
    FakeFormContext context;
    // This must come before the initial update, as that is when the form takes its copy. Shape 2
    // without symmetry also differs from the values confirmed later, so the change can be seen.
    SetBody(context, [](CTarvoBodyOption& o) {
        o.m_nTopShape = 2;
        o.m_bSymmetric = 0;
    });
    CFDataBfBeamForm beam(context);
    beam.OnInitialUpdate();
    EXPECT_EQ(beam.Shown().Text(CFDataBfBeamForm::kPicture), "pier_shape_146.bmp");
    EXPECT_EQ(beam.Shown().Text(CFDataBfBeamForm::kTopShapeText), "終点側突出");
    EXPECT_EQ(beam.Shown().Text(CFDataBfBeamForm::kSymmetryText), "左右非対称");
    // Changed elsewhere: the form keeps its copy.
    SetBody(context, [](CTarvoBodyOption& o) { o.m_nTopShape = 0; });
    // The picker is offered 2 although the model now holds 0, which proves that it is filled from
    // the form's copy. The 1 written before Cancel has to be dropped, so the picture stays at 146.
    context.opener.Answer<PickerValues>("CBeamTopShapeDlg", [](PickerValues& p) {
        EXPECT_EQ(p.value, 2);
        EXPECT_EQ(p.check, 0);
        p.value = 1;
        return forms::kIdCancel;
    });
    beam.OnSettings();
    EXPECT_EQ(beam.Shown().Text(CFDataBfBeamForm::kPicture), "pier_shape_146.bmp");
    EXPECT_EQ(context.opener.AskedFor()[0].id, 137);

    context.opener.Answer<PickerValues>("CBeamTopShapeDlg", [](PickerValues& p) {
        p.value = 1;
        p.check = 1;
        return forms::kIdOk;
    });
    // Confirming stores both picker values, the shape and the symmetry flag, in the model and
    // moves the picture from 146 to 144.
    beam.OnSettings();
    EXPECT_EQ(beam.Shown().Text(CFDataBfBeamForm::kPicture), "pier_shape_144.bmp");
    CTarvoBodyOption options;
    context.Model().GetBodyOption(options);
    EXPECT_EQ(options.m_nTopShape, 1);
    EXPECT_EQ(options.m_bSymmetric, 1);
}

TEST(ColumnShapeForm, ACircularColumnTakesItsBridgeAxisWidthsAcrossTheAxis) {
    FakeFormContext context;
    CTarvoStructPier& pier = context.Model().GetStructPierRecord();
    // Each B width differs from its L counterpart, so the copy shows: after the circle is chosen,
    // L3 goes from 3.0 to 2.4, LV from 2.0 to 1.2, LVA from 1.8 to 1.0 and LVB from 1.6 to 0.8.
    pier.m_dB3 = 2.4;
    pier.m_dL3 = 3.0;
    pier.m_dBV = 1.2, pier.m_dBVA = 1.0, pier.m_dBVB = 0.8;
    pier.m_dLV = 2.0, pier.m_dLVA = 1.8, pier.m_dLVB = 1.6;
    CFDataBfColumnForm form(context);
    form.OnInitialUpdate();
    EXPECT_EQ(form.Shown().Text(CFDataBfColumnForm::kPicture), "pier_shape_154.bmp");
    // Value 1 selects the round section and check 1 the hollow one, as the two texts below
    // confirm.
    context.opener.Answer<PickerValues>("CColumnShapeDlg", [](PickerValues& p) {
        p.value = 1;
        p.check = 1;
        return forms::kIdOk;
    });
    form.OnSettings();
    const CTarvoStructPier& after = context.Model().GetStructPier();
    EXPECT_DOUBLE_EQ(after.m_dL3, 2.4);
    EXPECT_DOUBLE_EQ(after.m_dLV, 1.2);
    EXPECT_DOUBLE_EQ(after.m_dLVA, 1.0);
    EXPECT_DOUBLE_EQ(after.m_dLVB, 0.8);
    EXPECT_EQ(form.Shown().Text(CFDataBfColumnForm::kPicture), "pier_shape_152.bmp");
    EXPECT_EQ(form.Shown().Text(CFDataBfColumnForm::kSectionText), "円形断面");
    EXPECT_EQ(form.Shown().Text(CFDataBfColumnForm::kHollowText), "中空断面");
    // The beam and the column take the round section.
    EXPECT_EQ(context.Model().GetColumnInfo().m_nColumnShape, 1);
}

TEST(StepShapeForm, TwoStepsSwitchThePictureAndRebuildWhatDependsOnTheSteps) {
    FakeFormContext context;
    CFDataTarvoForm form(context);
    form.OnInitialUpdate();
    EXPECT_EQ(form.Shown().Text(CFDataTarvoForm::kPicture), "pier_shape_178.bmp");
    EXPECT_EQ(form.Shown().Text(CFDataTarvoForm::kStepCountText), "１段段差");
    // The positions are built first so that the 0 expected after OnSettings means they were
    // discarded, not that they had never existed.
    context.Model().BuildSoilPositions();
    context.opener.Answer<PickerValues>("CStepShapeDlg", [](PickerValues& p) {
        p.value = 1;
        return forms::kIdOk;
    });
    form.OnSettings();
    EXPECT_EQ(form.Shown().Text(CFDataTarvoForm::kPicture), "pier_shape_181.bmp");
    EXPECT_EQ(form.Shown().Text(CFDataTarvoForm::kStepCountText), "２段段差");
    CTarvoBodyOption options;
    context.Model().GetBodyOption(options);
    // The stored count is the picker's zero-based choice, so 1 goes with the words for two steps.
    EXPECT_EQ(options.m_nStepCount, 1);
    EXPECT_EQ(context.Model().HasSoilPositions(), 0) << "the soil stretches are drawn again";
    EXPECT_EQ(context.viewUpdates, 1);
    EXPECT_EQ(context.opener.AskedFor()[0].id, 166);
}

}  // namespace
}  // namespace pier::ui::test
