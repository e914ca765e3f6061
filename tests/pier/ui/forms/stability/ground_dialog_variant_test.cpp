// Which ground-data dialog a direct foundation's engineer gets: the input tree's item "地盤ﾃﾞｰﾀ" picks
// the form by the two bearing-capacity methods and the edition, and the form's settings button opens
// its dialog. The whole road, from the methods to the dialog's class and template.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

#include "pier/ui/forms/stability/f_data_safe_graund.h"
#include "pier/ui/forms/stability/stability_blocks.h"
#include "pier/ui/frame/input_dispatch.h"
#include "../fake_form_context.h"

namespace pier::ui::test {
namespace {

constexpr int kGroundDataItem = 82;

std::unique_ptr<CFDataSafeGraundBase> MakeGroundForm(int formId, FakeFormContext& context) {
    switch (formId) {
        case 335: return std::make_unique<CFDataSafeGraund>(context);
        case 370: return std::make_unique<CFDataSafeGraund2>(context);
        case 376: return std::make_unique<CFDataSafeGraund3>(context);
        case 637: return std::make_unique<CFDataSafeGraund4>(context);
        default: return nullptr;
    }
}

TEST(GroundDialogVariant, TheMethodsAndTheEditionChooseTheDialog) {
    struct Case {
        std::array<int, 2> methods;  // level ground, slope
        int edition;
        const char* dialog;
        int templateId;
    };
    const Case cases[] = {
        {{0, 0}, 0, "CGroundDataDlg", 367},    {{0, 0}, 3, "CGroundDataDlg", 367},
        {{0, 0}, 4, "CGroundData638Dlg", 638}, {{1, 1}, 4, "CGroundData373Dlg", 373},
        {{0, 1}, 2, "CGroundData373Dlg", 373}, {{2, 2}, 4, "CGroundData377Dlg", 377},
        {{0, 3}, 1, "CGroundData377Dlg", 377}, {{1, 2}, 4, "CGroundData377Dlg", 377},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.methods[0]) + "/" + std::to_string(c.methods[1]) + " edition " +
                     std::to_string(c.edition));
        DispatchState state;
        state.bearingMethods = c.methods;
        state.edition = c.edition;
        const InputDispatch shown = DispatchInputItem(kGroundDataItem, state, CachedFormStates{-1, -1, -1});
        FakeFormContext context;
        auto form = MakeGroundForm(shown.formId, context);
        ASSERT_NE(form, nullptr) << shown.formId;
        form->OnInitialUpdate();
        form->OnSettings();
        ASSERT_EQ(context.opener.AskedFor().size(), 1u);
        EXPECT_EQ(context.opener.AskedFor()[0].className, c.dialog);
        EXPECT_EQ(context.opener.AskedFor()[0].id, c.templateId);
    }
}

}  // namespace
}  // namespace pier::ui::test
