// The abutment's title, body-shape and wall forms: what they show, and what their dialogs leave in
// the model.

#include <string>

#include <gtest/gtest.h>

#include "abutment/model/root/tarvo_body_option.h"
#include "abutment/ui/dialogs/body/body_blocks.h"
#include "abutment/ui/forms/conditions/condition_forms.h"
#include "abutment/ui/forms/structure/dimension_forms.h"
#include "abutment/ui/forms/structure/shape_forms.h"
#include "abutment/ui/forms/structure/structure_blocks.h"
#include "common/ui/dialogs/structure/shape_picker_presenter.h"
#include "common/ui/dialogs/title_presenter.h"
#include "tamsolo_form_context.h"

namespace abutment::ui::test {
namespace {

// The count is in pieces, not bytes, so a full-width piece adds more than one byte per repeat.
// Zero or a negative count gives an empty string.
std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// Reads the whole record, lets the callback edit it and writes it back, so the fields the callback
// leaves alone keep the model's values. The callback is a plain function pointer, so a lambda
// passed here cannot capture anything.
void SetBody(TamsoloFormContext& context, void (*change)(CTarvoBodyOption&)) {
    CTarvoBodyOption body;
    context.Model().GetBodyOption(body);
    change(body);
    context.Model().SetBodyOption(body);
}

TEST(TamsoloTitleForm, TheTitleGoesIntoTheHeaderAndCancelLeavesItAndTheModifiedState) {
    TamsoloFormContext context;
    context.doc.GetHeader().SetText("旧表題");
    // Called after the old title is set, so that the modified flag and the cleared bits checked
    // below come from the form's own work and not from the preparation.
    context.AllDone();
    CFDataTitle form(context);
    form.OnInitialUpdate();
    EXPECT_EQ(form.Shown().Text(CFDataTitle::kTitleEdit), "旧表題");

    // The scripted dialog changes its string and still returns Cancel, so the form has to go by
    // the return code and not by whether the text differs.
    context.opener.Answer<std::string>("CTitleDlg", [](std::string& t) {
        t = "取消";
        return forms::kIdCancel;
    });
    form.OnSettings();
    EXPECT_EQ(context.doc.GetHeader().GetText(), "旧表題");
    EXPECT_FALSE(context.doc.IsModified());

    // 25 full-width characters are the 50 bytes the title holds.
    const std::string full = Repeat("橋", 25);
    // The two ends of the range: the longest title, and an empty one, which counts as a real entry
    // when confirmed with OK and replaces the old title.
    for (const std::string& title : {full, std::string()}) {
        context.opener.Answer<std::string>("CTitleDlg", [&title](std::string& t) {
            t = title;
            return forms::kIdOk;
        });
        form.OnSettings();
        EXPECT_EQ(context.doc.GetHeader().GetText(), title);
        EXPECT_EQ(form.Shown().Text(CFDataTitle::kTitleEdit), title);
        EXPECT_TRUE(context.doc.IsModified());
        // A title is no input of the calculation: storing it marks the document modified but
        // clears no result and asks for no redraw of the views.
        EXPECT_EQ(context.ClearedBits(), 0);
        EXPECT_EQ(context.viewUpdates, 0);
    }
    // One cancelled opening plus the two confirmed ones in the loop.
    ASSERT_EQ(context.opener.AskedFor().size(), 3u);
    EXPECT_EQ(context.opener.AskedFor()[0].id, kAbutmentTitleDialogIds.templateId);
    // The dialog's edit takes no 51st byte.
    EXPECT_EQ(TitlePresenter::LimitEdit(full, full + "a"), full);
    // 26 characters would be 52 bytes; the cut removes the whole last character and leaves 25, not
    // half of a two-byte one.
    EXPECT_EQ(TitlePresenter::Limit(Repeat("橋", 26)), full);
}

TEST(TamsoloShapeForms, EachOptionShowsItsPictureAndWord) {
    // One row is one option value and what its form must show for it. The setter and the factory
    // are kept apart so that the loop can write the option first and build the form afterwards,
    // through the common base class.
    struct Case {
        const char* name;
        void (*set)(TamsoloFormContext&, std::int32_t);
        std::function<std::unique_ptr<CPictureOptionForm>(TamsoloFormContext&)> make;
        std::int32_t option;
        int bitmap;
        const char* word;
    };
    // The setters for the body option start from the model's current record, so a row changes one
    // field and the rest stay as the context set them up.
    const auto stepCount = [](TamsoloFormContext& c, std::int32_t v) {
        CTarvoBodyOption b;
        c.Model().GetBodyOption(b);
        b.m_nStepCount = v;
        c.Model().SetBodyOption(b);
    };
    const auto stepDirection = [](TamsoloFormContext& c, std::int32_t v) {
        CTarvoBodyOption b;
        c.Model().GetBodyOption(b);
        b.m_nStepPosition = v;
        c.Model().SetBodyOption(b);
    };
    const auto side = [](TamsoloFormContext& c, std::int32_t v) {
        CTarvoBodyOption b;
        c.Model().GetBodyOption(b);
        b.m_nAbutmentSide = v;
        c.Model().SetBodyOption(b);
    };
    const auto wall = [](TamsoloFormContext& c, std::int32_t v) {
        CTarvoBodyOption b;
        c.Model().GetBodyOption(b);
        b.m_nWallThickness = v;
        c.Model().SetBodyOption(b);
    };
    // The foundation type is held by the model itself and not in the body option, so there is no
    // record to read first.
    const auto foundation = [](TamsoloFormContext& c, std::int32_t v) { c.Model().SetFoundationType(v); };
    // The factories return the base type; the loop then needs only the picture and caption ids
    // that each form reports for itself.
    const auto found = [](TamsoloFormContext& c) -> std::unique_ptr<CPictureOptionForm> {
        return std::make_unique<CFDataFoundType>(c);
    };
    const auto shape = [](TamsoloFormContext& c) -> std::unique_ptr<CPictureOptionForm> {
        return std::make_unique<CFDataTarvoForm>(c);
    };
    const auto direct = [](TamsoloFormContext& c) -> std::unique_ptr<CPictureOptionForm> {
        return std::make_unique<CFDataBodyDirect>(c);
    };
    const auto pos = [](TamsoloFormContext& c) -> std::unique_ptr<CPictureOptionForm> {
        return std::make_unique<CFDataAbutPos>(c);
    };
    const auto wallForm = [](TamsoloFormContext& c) -> std::unique_ptr<CPictureOptionForm> {
        return std::make_unique<CFdataBFAbutForm>(c);
    };
    // The bitmap numbers do not follow the option values and cannot be computed from them:
    // foundation 0 and 1 give 466 and 465, step directions 0 to 3 give 157, 155, 156, 154. A
    // direction outside the range falls to the last choice, so 7 shows the same 154 and word as 3.
    const Case cases[] = {
        {"direct foundation", foundation, found, 0, 466, "直接基礎"},
        {"pile foundation", foundation, found, 1, 465, "杭基礎"},
        {"one step", stepCount, shape, 0, 149, "１段段差"},
        {"two steps", stepCount, shape, 1, 150, "２段段差"},
        {"towards the start", stepDirection, direct, 0, 157, "起点方向"},
        {"towards the left", stepDirection, direct, 1, 155, "左側方向"},
        {"towards the end", stepDirection, direct, 2, 156, "終点方向"},
        {"towards the right", stepDirection, direct, 3, 154, "右側方向"},
        {"a direction out of range", stepDirection, direct, 7, 154, "右側方向"},
        {"start side", side, pos, 0, 171, "起点側"},
        {"end side", side, pos, 1, 173, "終点側"},
        {"constant wall", wall, wallForm, 0, 177, "壁厚一定"},
        {"varying wall", wall, wallForm, 1, 178, "壁厚変化"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TamsoloFormContext context;
        c.set(context, c.option);
        std::unique_ptr<CPictureOptionForm> form = c.make(context);
        form->OnInitialUpdate();
        EXPECT_EQ(form->Shown().Text(form->PictureId()), AbutShapeBitmapName(c.bitmap));
        EXPECT_EQ(form->Shown().Text(form->CaptionId()), c.word);
        // Cancel paints the same picture again.
        form->OnSettings();
        EXPECT_EQ(form->Shown().Text(form->PictureId()), AbutShapeBitmapName(c.bitmap));
    }
}

TEST(TamsoloShapeForms, AChangedFoundationTypeDropsTheStabilityResultsAndLevel2CasesAndADirectOneAlwaysTheLevel2Cases) {
    // Stability results survive only when the type stays the same. Level-2 cases need that and a
    // pile foundation as well: 1 to 1 keeps both, while 0 to 0 keeps the stability results and
    // still drops the cases.
    struct Case {
        std::int32_t from, to;
        bool stabilityKept, level2Kept;
    };
    for (const Case& c : {Case{0, 1, false, false}, Case{0, 0, true, false}, Case{1, 1, true, true},
                          Case{1, 0, false, false}}) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        TamsoloFormContext context;
        context.Model().SetFoundationType(c.from);
        // A result and a level-2 case have to exist before the dialog opens; otherwise the rows
        // expecting them to be dropped would pass without the form doing anything.
        ASSERT_NE(context.Model().GetSafetyResult(0, 0), nullptr);
        context.Model().GetEqCaseRoot().UpdateCases(0, nullptr);
        ASSERT_GT(context.Model().GetEqCaseRoot().GetCaseCount(0), 0);
        CFDataFoundType form(context);
        form.OnInitialUpdate();
        const std::int32_t to = c.to;
        context.opener.Answer<structure_dialogs::PickerValues>("CFoundationTypeDlg", [to](structure_dialogs::PickerValues& v) {
            v.value = to;
            return forms::kIdOk;
        });
        form.OnSettings();
        EXPECT_EQ(context.Model().GetFoundationType(), c.to);
        EXPECT_EQ(context.Model().GetSafetyResultCount(0) > 0, c.stabilityKept);
        EXPECT_EQ(context.Model().GetEqCaseRoot().GetCaseCount(0) > 0, c.level2Kept);
        EXPECT_EQ(form.Shown().Text(CFDataFoundType::kCaption), c.to == 0 ? "直接基礎" : "杭基礎");
    }
}

// The widths fit together: BW 1.0 = BP 0.5 + BS 0.75 - difference 0.25. BW therefore differs from
// BP + BS = 1.25, which makes the recalculation for a constant wall visible.
void VaryingWall(TamsoloFormContext& context) {
    SetBody(context, [](CTarvoBodyOption& b) { b.m_nWallThickness = 1; });
    CTarvoStructWall wall;
    context.Model().GetStructWall(wall);
    wall.m_dH = 8.0, wall.m_dHP = 2.0, wall.m_dH1 = 3.0, wall.m_dH2 = 1.0;
    wall.m_dBP = 0.5, wall.m_dBS = 0.75, wall.m_dThicknessDifference = 0.25, wall.m_dBW = 1.0, wall.m_dLW = 10.0;
    context.Model().SetStructWall(wall);
}

TEST(TamsoloWallForms, AConstantWallTakesBwFromTheParapetAndTheSeatAndHidesH1AndH2) {
    TamsoloFormContext context;
    VaryingWall(context);
    CFDataBodyStructWall dimensions(context);
    dimensions.OnInitialUpdate();
    EXPECT_TRUE(dimensions.Shown().IsShown(1393));
    // H1 is the only 3.0 in the wall above, so this text ties the id to that field. Values are
    // right-aligned in ten columns with three decimals.
    EXPECT_EQ(dimensions.Shown().Text(1393), "     3.000");

    CFdataBFAbutForm shape(context);
    shape.OnInitialUpdate();
    context.opener.Answer<structure_dialogs::PickerValues>("CWallShapeDlg", [](structure_dialogs::PickerValues& v) {
        EXPECT_EQ(v.value, 1) << "the picker starts on the wall's shape";
        v.value = 0;
        return forms::kIdOk;
    });
    shape.OnSettings();
    CTarvoStructWall wall;
    context.Model().GetStructWall(wall);
    // The change of shape itself rewrites the stored wall: BW goes from 1.0 to 1.25 and the
    // difference from 0.25 to 0, with no visit to the dimension dialog.
    EXPECT_DOUBLE_EQ(wall.m_dBW, 0.5 + 0.75);
    EXPECT_EQ(wall.m_dThicknessDifference, 0.0);
    // This form was filled while the wall still varied, so it is updated before its rows are
    // checked.
    dimensions.OnUpdate();
    // Caption, value and unit of a row appear and disappear together; a leftover unit beside a
    // hidden value would fail here.
    for (const auto& row : CFDataBodyStructWall::kRows)
        for (int id : {row.caption, row.value, row.unit}) EXPECT_EQ(dimensions.Shown().IsShown(id), !row.varyingOnly) << id;
    EXPECT_EQ(dimensions.Shown().Text(1397), "     1.250");

    // Back to varying: the width difference is 0, so BW stays BP + BS.
    context.opener.Answer<structure_dialogs::PickerValues>("CWallShapeDlg", [](structure_dialogs::PickerValues& v) {
        v.value = 1;
        return forms::kIdOk;
    });
    shape.OnSettings();
    EXPECT_EQ(shape.Shown().Text(CFdataBFAbutForm::kCaption), "壁厚変化");
    context.Model().GetStructWall(wall);
    // The trip to constant and back does not restore the first wall: the 0.25 was overwritten with
    // 0, so BW is 1.25 and not the 1.0 it started with.
    EXPECT_DOUBLE_EQ(wall.m_dBW, 1.25);
}

// These dialogs receive the model itself instead of a copy, so their changes are live at once and
// the form has to undo them on Cancel.
TEST(TamsoloWallForms, TheDialogsWriteTheModelWhileOpenAndCancelPutsItBackWithEveryResult) {
    TamsoloFormContext context;
    VaryingWall(context);
    context.Model().SetWallOffsets({0.1, 0.2});
    context.AllDone();
    CFDataBodyStructPos position(context);
    position.OnInitialUpdate();
    EXPECT_EQ(position.Shown().Text(CFDataBodyStructPos::kX), "     0.100");
    EXPECT_EQ(position.Shown().Text(CFDataBodyStructPos::kY), "     0.200");

    // Starts at -1, a value the counter check below cannot accept, so a dialog that never ran
    // would be noticed.
    int viewsWhileOpen = -1;
    context.opener.Answer<BodyEditTarget>("CWallPositionDlg", [&](BodyEditTarget& b) {
        std::array<double, 2> shown{};
        b.model->GetWallOffsets(shown);
        EXPECT_EQ(shown[0], 0.1);
        b.model->SetWallOffsets({0.9, 0.8});
        // The redraw happens with the new offsets already in the model, which lets the views
        // follow the edit before it is confirmed.
        b.RedrawViews();
        viewsWhileOpen = context.viewUpdates;
        return forms::kIdCancel;
    });
    position.OnSettings();
    EXPECT_EQ(viewsWhileOpen, 1);
    std::array<double, 2> offsets{};
    context.Model().GetWallOffsets(offsets);
    EXPECT_EQ(offsets[0], 0.1);
    EXPECT_EQ(offsets[1], 0.2);
    // One update came from the dialog and the second from the form after Cancel. Without the
    // second the views would go on showing 0.9 and 0.8.
    EXPECT_EQ(context.viewUpdates, 2) << "the overview shows the old position again";
    // Putting the offsets back is not enough: the result bits and the modified flag must also
    // stand as they did before the dialog wrote to the model.
    EXPECT_EQ(context.ClearedBits(), 0);
    EXPECT_FALSE(context.doc.IsModified());

    CFDataBodyStructWall dimensions(context);
    dimensions.OnInitialUpdate();
    context.opener.Answer<BodyEditTarget>("CWallDimension310Dlg", [](BodyEditTarget& b) {
        CTarvoStructWall wall;
        b.model->GetStructWall(wall);
        EXPECT_EQ(wall.m_dH1, 3.0);
        EXPECT_EQ(wall.m_dLW, 10.0);
        wall.m_dH = 12.0;
        b.model->SetStructWall(wall);
        return forms::kIdCancel;
    });
    dimensions.OnSettings();
    CTarvoStructWall wall;
    context.Model().GetStructWall(wall);
    // The model held 12.0 while the dialog was open; Cancel brings back the 8.0 from before it.
    EXPECT_EQ(wall.m_dH, 8.0);
    EXPECT_EQ(context.ClearedBits(), 0);

    // OK keeps what the dialog wrote and shows it.
    context.opener.Answer<BodyEditTarget>("CWallDimension310Dlg", [](BodyEditTarget& b) {
        CTarvoStructWall typed;
        b.model->GetStructWall(typed);
        typed.m_dH = 12.0;
        b.model->SetStructWall(typed);
        return forms::kIdOk;
    });
    dimensions.OnSettings();
    EXPECT_EQ(dimensions.Shown().Text(1278), "    12.000");
    // Bits 0 to 12 without bit 4: 0x1FFF - 0x10 = 0x1FEF. The check after Cancel found 0, so these
    // were cleared by the confirmed edit alone.
    EXPECT_EQ(context.ClearedBits(), 0x1FEF);
}

}  // namespace
}  // namespace abutment::ui::test
