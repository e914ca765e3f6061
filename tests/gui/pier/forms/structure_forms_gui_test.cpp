// The body-shape and body-dimension forms in the main window: pictures, words, hidden rows, and the
// dialogs answered by the test (a dimension dialog edits the model while it is open).

#include "common/model/globals.h"
#include "form_window.h"
#include "gui/gui_test_support.h"
#include "pier/ui/dialogs/structure/shape_picker_presenter.h"
#include "pier/ui/dialogs/structure/structure_edit_target.h"
#include "pier/ui/forms/structure/structure_blocks.h"
#include "pier/ui/forms/structure/view/structure_views.h"
#include "pier/ui/forms/view/form_controls.h"
#include "platform/ui/wx_text.h"

namespace formtest {
namespace {

using namespace pier::ui;

// Gives null for a missing control as well as for one of another class, which is why the first
// test asserts on the result before using it.
ShapePicture* PictureOf(wxWindow* control) { return dynamic_cast<ShapePicture*>(control); }

TEST_F(FormWindow, TheStepDirectionFormShowsThePictureOfTheDirection) {
    Show(CFDataBodyDirect::kFormId);
    ShapePicture* picture = PictureOf(Control(CFDataBodyDirect::kPicture));
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->HasPicture());
    // The two direction pictures differ by one pixel in height, 106 here and 107 after the change,
    // so the size alone tells them apart.
    EXPECT_EQ(picture->Picture().GetSize(), wxSize(131, 106));
    EXPECT_EQ(Text(CFDataBodyDirect::kDirectionText), U("起点方向"));
    // The answer has to be in place before the click that opens the dialog. Value 3 stands for the
    // right-hand direction and brings pier_shape_186.bmp.
    opener_.Answer<PickerValues>("CStepDirectionDlg", [](PickerValues& p) {
        p.value = 3;
        return forms::kIdOk;
    });
    Click(CFDataBodyDirect::kSettingsButton);
    // Looked up again, so that the checks do not rest on a pointer taken before the form changed.
    picture = PictureOf(Control(CFDataBodyDirect::kPicture));
    EXPECT_EQ(picture->GetLabel(), "pier_shape_186.bmp");
    EXPECT_EQ(picture->Picture().GetSize(), wxSize(131, 107));
    EXPECT_EQ(Text(CFDataBodyDirect::kDirectionText), U("右側方向"));
    Picture("169_step_direction");
}

// The beam form is checked as the model stands; the column and step forms are checked after a
// scripted choice of 1, which must change both picture and text.
TEST_F(FormWindow, TheShapeFormsShowTheirPictures) {
    Show(CFDataBfBeamForm::kFormId);
    EXPECT_TRUE(PictureOf(Control(CFDataBfBeamForm::kPicture))->HasPicture());
    EXPECT_EQ(Text(CFDataBfBeamForm::kTopShapeText), U("天端水平"));
    Picture("452_beam_shape");
    Show(CFDataBfColumnForm::kFormId);
    opener_.Answer<PickerValues>("CColumnShapeDlg", [](PickerValues& p) {
        p.value = 1;
        return forms::kIdOk;
    });
    Click(CFDataBfColumnForm::kSettingsButton);
    EXPECT_EQ(PictureOf(Control(CFDataBfColumnForm::kPicture))->GetLabel(), "pier_shape_152.bmp");
    EXPECT_EQ(Text(CFDataBfColumnForm::kSectionText), U("円形断面"));
    Picture("454_column_shape");
    Show(CFDataTarvoForm::kFormId);
    EXPECT_EQ(PictureOf(Control(CFDataTarvoForm::kPicture))->Picture().GetSize(), wxSize(87, 82));
    // Here 1 means two steps, as the text checked below shows.
    opener_.Answer<PickerValues>("CStepShapeDlg", [](PickerValues& p) {
        p.value = 1;
        return forms::kIdOk;
    });
    Click(CFDataTarvoForm::kSettingsButton);
    EXPECT_EQ(PictureOf(Control(CFDataTarvoForm::kPicture))->GetLabel(), "pier_shape_181.bmp");
    EXPECT_EQ(Text(CFDataTarvoForm::kStepCountText), U("２段段差"));
    Picture("163_step_shape");
}

TEST_F(FormWindow, TheHollowColumnFormHidesTheRowsOfACircle) {
    pier::CTarvoBodyOption options;
    // Read, changed and set back, so the other options keep their values. This comes before Show,
    // so the form is first shown with a hollow circle.
    Model().GetBodyOption(options);
    options.m_bHollow = 1;
    options.m_nColumnShape = 1;
    Model().SetBodyOption(options);
    // Written straight into the model's record; the form shows it with three decimals, as "1.250".
    Model().GetStructPierRecord().m_dBV = 1.25;
    Show(CFDataStructColumn2::kFormId);
    EXPECT_EQ(Text(1115), U("中空部直径 DV"));
    EXPECT_EQ(Text(1572), "1.250");
    // A circle needs one diameter, so the LV row goes together with its unit label, and L3 too,
    // while control 1574 stays.
    EXPECT_FALSE(Control(1603)->IsShown()) << "LV";
    EXPECT_FALSE(Control(1148)->IsShown()) << "its unit";
    EXPECT_FALSE(Control(1580)->IsShown()) << "L3";
    EXPECT_TRUE(Control(1574)->IsShown());
    Picture("455_hollow_column_dimensions");
}

TEST_F(FormWindow, CancelInTheFootingDialogPutsTheFootingBack) {
    Show(CFDataBodyStructFooting::kFormId);
    // Taken before the click, as the reference for the comparison after Cancel.
    pier::CTarvoFootingShape before;
    Model().GetFootingShape(before);
    // Behaves like a dialog that edits the model live: it widens the footing by 3.0 and redraws,
    // and only then returns Cancel. The model is already changed at that point, so the width must
    // be actively put back; otherwise it would end 3.0 too large.
    opener_.Answer<StructureEditTarget>("CFootingDimensionDlg", [](StructureEditTarget& t) {
        pier::CTarvoFootingShape shape;
        t.model->GetFootingShape(shape);
        shape.m_dWidth += 3.0;
        t.model->SetFootingShape(shape);
        t.RedrawViews();
        return forms::kIdCancel;
    });
    Click(CFDataBodyStructFooting::kSettingsButton);
    pier::CTarvoFootingShape after;
    Model().GetFootingShape(after);
    EXPECT_DOUBLE_EQ(after.m_dWidth, before.m_dWidth);
    // An edit that was cancelled must not leave the document marked as changed either.
    EXPECT_FALSE(Doc().IsModified());
    // The form in the pane is still the footing's, showing the old width.
    ASSERT_EQ(frame_->CurrentForm()->FormId(), CFDataBodyStructFooting::kFormId);
    Picture("326_footing_dimensions");
    // From here on the same model is used to look at two neighbouring forms, without opening a
    // dialog.
    Show(CFDataBodyStructColumn::kFormId);
    EXPECT_FALSE(Control(1550)->IsShown()) << "a level beam top has no fourth height";
    Picture("325_beam_column_dimensions");
    Show(CFDataBodyStructPos::kFormId);
    Picture("324_column_centre");
}

}  // namespace
}  // namespace formtest
