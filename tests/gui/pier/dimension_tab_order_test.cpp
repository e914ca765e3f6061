// The Tab key in every dimension dialog of the pier: it takes the engineer through the fields in the
// rows he reads them, not down the columns in which they stand. Each dialog is opened on a small pier
// of each shape that gives it other fields.

#include "gui/common/tab_order.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "pier/calc/pier_fixture.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/structure/tarvo_body_option.h"
#include "pier/ui/dialogs/structure/structure_sessions.h"
#include "pier/ui/dialogs/structure/view/column_center_dlg.h"
#include "pier/ui/dialogs/structure/view/column_dimension_dlg.h"
#include "pier/ui/dialogs/structure/view/footing_dimension_dlg.h"
#include "pier/ui/dialogs/structure/view/hollow_dimension_dlg.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using namespace pier::ui;

// Opens each dimension dialog on a freshly shaped model and compares two descriptions of its
// fields, one in reading order and one in the order Tab visits them. A table pairs a shape with a
// function that makes the dialog; the loop writes the shape into the model's body options first,
// because the sessions choose the dialog's layout from the model. The descriptions are plain
// strings, so they are compared after the dialog is gone.
struct Shape {
    int steps;  // m_nStepCount
    // By the cases below, top is 0 for level, 1 for raised at the start and 2 for raised at the
    // end; the others are flags or codes copied unchanged into the body options.
    int top, symmetric, column, hollow;
};

struct DimensionDialogCase {
    const char* what;
    Shape shape;
    // Makes the dialog on the model, ready to run.
    std::function<wxDialog*(pier::CTarvoPCalc&, StructureEditTarget)> make;
};

TEST(PierDimensionDialogs, TabFollowsTheRowsAsTheyRead) {
    test_support::GlobalsScope globals;
    // The variant is fixed in the constructor, so the model must have its final options before
    // this is called; Prepare then fills the presenter.
    const auto column = [](pier::CTarvoPCalc& model, StructureEditTarget target) -> wxDialog* {
        ColumnDimensionSession session(model);
        auto* dialog = new CColumnDimensionDlg(nullptr, session.Variant());
        session.Prepare(dialog->Presenter(), target);
        return dialog;
    };
    // IsTwoSteps picks the layout: m_nStepCount 0 gives the one-step dialog and 1 the two-step
    // one.
    const auto footing = [](pier::CTarvoPCalc& model, StructureEditTarget target) -> wxDialog* {
        FootingDimensionSession session(model);
        auto* dialog = new CFootingDimensionDlg(nullptr, session.IsTwoSteps());
        session.Prepare(dialog->Presenter(), target);
        return dialog;
    };
    // The numbers follow the order of Shape's fields: {0, 2, 0, 0, 0} is no extra step, top raised
    // at the end, not symmetric, column shape 0, not hollow.
    const DimensionDialogCase cases[] = {
        {"柱部の構造寸法の設定, level top, symmetric", {0, 0, 1, 0, 0}, column},
        {"柱部の構造寸法の設定, level top, not symmetric", {0, 0, 0, 0, 0}, column},
        {"柱部の構造寸法の設定, top raised at the start, symmetric", {0, 1, 1, 0, 0}, column},
        {"柱部の構造寸法の設定, top raised at the start, not symmetric", {0, 1, 0, 0, 0}, column},
        {"柱部の構造寸法の設定, top raised at the end, not symmetric", {0, 2, 0, 0, 0}, column},
        {"柱部の構造寸法の設定, a hollow circle", {0, 0, 1, 1, 1}, column},
        {"中空部の寸法", {0, 0, 1, 0, 1},
         [](pier::CTarvoPCalc&, StructureEditTarget) -> wxDialog* {
             // This dialog needs no session, so its values are handed straight to the presenter
             // and the model is left unused.
             auto* dialog = new CHollowDimensionDlg(nullptr);
             HollowDimensions values;
             values.hv = 5.0;
             values.bv = 1.0;
             values.lv = 1.5;
             dialog->Presenter().CopyIn(1, 0, values);
             return dialog;
         }},
        {"フーチング部の構造寸法の設定, one step", {0, 0, 1, 0, 0}, footing},
        {"フーチング部の構造寸法の設定, two steps", {1, 0, 1, 0, 0}, footing},
        {"柱中心位置の設定", {0, 0, 1, 0, 0},
         [](pier::CTarvoPCalc& model, StructureEditTarget target) -> wxDialog* {
             ColumnCenterSession session(model);
             auto* dialog = new CColumnCenterDlg(nullptr);
             session.Prepare(dialog->Presenter(), target);
             return dialog;
         }},
    };
    for (const DimensionDialogCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new document for each case keeps one shape's options from reaching the next.
        pier::CVelquinDoc document;
        pier::CTarvoPCalc& model = document.GetModel();
        pier_calc_test::ShapeSmallPier(model);
        pier::CTarvoBodyOption options;
        // Read, changed and written back whole, so that options the table does not name keep the
        // values of the small pier.
        model.GetBodyOption(options);
        options.m_nStepCount = c.shape.steps;
        options.m_nTopShape = c.shape.top;
        options.m_bSymmetric = c.shape.symmetric;
        options.m_nColumnShape = c.shape.column;
        options.m_bHollow = c.shape.hollow;
        model.SetBodyOption(options);
        wxDialog* dialog = c.make(model, {&model, [] {}});
        guitest::DialogRun run;
        std::string title, read, tabbed;
        std::size_t fields = 0;
        run.Run(*dialog, [&] {
            title = dialog->GetTitle().utf8_string();
            const std::vector<wxWindow*> inRows = guitest::FieldsInReadingOrder(*dialog);
            fields = inRows.size();
            read = guitest::DescribeFields(inRows);
            tabbed = guitest::DescribeFields(guitest::FieldsInTabOrder(*dialog, inRows));
            guitest::Click(*dialog->FindWindow(wxID_CANCEL));
        });
        dialog->Destroy();
        guitest::PumpEvents();
        SCOPED_TRACE(title);
        // With fewer than two fields the two orders could not differ, and the comparison below
        // would pass without testing anything.
        EXPECT_GE(fields, 2u) << "too few fields to read";
        EXPECT_EQ(tabbed, read) << "Tab does not follow the rows of the dialog";
    }
}

}  // namespace
