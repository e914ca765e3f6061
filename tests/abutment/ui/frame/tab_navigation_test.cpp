// The abutment's tab frame as the user meets it: selecting items, the re-dispatch after a view
// update, and the result tree following the model.

#include <gtest/gtest.h>

#include <vector>

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_body_option.h"
#include "abutment/ui/frame/tab_navigation.h"
#include "support/globals_scope.h"

namespace abutment::ui {
namespace {

struct TamsoloNavigationFixture : ::testing::Test {
    test_support::GlobalsScope globals;
    CTamsoloDoc doc;
    std::vector<int> shown;
    TamsoloNavigation nav{[this](int formId) { shown.push_back(formId); }};
};

// Switching to piles while the stability "オプション" is selected replaces its form by 497 at the
// next view update; a re-dispatch of an item outside the set, or on the result tab, does nothing.
TEST_F(TamsoloNavigationFixture, PileFoundationReplacesTheStabilityOptionAtTheNextUpdate) {
    ASSERT_EQ(doc.GetModel().GetFoundationType(), 0);
    nav.Dispatch(0, 73, doc);
    doc.GetModel().SetFoundationType(1);
    nav.Redispatch(73, true, doc);   // result tab current
    nav.Redispatch(12, false, doc);  // not an item that depends on other input
    nav.Redispatch(73, false, doc);
    EXPECT_EQ(shown, (std::vector<int>{303, 497}));
    EXPECT_EQ(doc.GetOutputMode(), CTamsoloDoc::kOutputNormal);
}

// The footing form is not recreated while the step count holds; another item resets the cache;
// two steps replace 302 by 311.
TEST_F(TamsoloNavigationFixture, FootingFormFollowsTheStepCount) {
    nav.Dispatch(0, 30, doc);
    nav.Redispatch(30, false, doc);
    EXPECT_EQ(shown, (std::vector<int>{302}));
    CTarvoBodyOption body;
    doc.GetModel().GetBodyOption(body);
    body.m_nStepCount = 1;
    doc.GetModel().SetBodyOption(body);
    nav.Redispatch(30, false, doc);
    EXPECT_EQ(shown, (std::vector<int>{302, 311}));
    nav.Dispatch(0, 9, doc);
    nav.Dispatch(0, 30, doc);
    EXPECT_EQ(shown, (std::vector<int>{302, 311, 134, 311}));
}

// The selectors reach the document before the earth-pressure form is created; a result item sets
// the preview mode and is remembered; no selection shows the empty form.
TEST_F(TamsoloNavigationFixture, SelectorsOutputModeAndResultItems) {
    nav.Dispatch(0, 48, doc);
    EXPECT_EQ(doc.m_nEarthPressForm, (std::array<std::int32_t, 3>{1, 0, 1}));
    nav.Dispatch(0, 33, doc);
    EXPECT_EQ(doc.m_nEarthPressForm[0], 0);
    nav.Dispatch(1, 12, doc);
    EXPECT_EQ(doc.GetOutputMode(), CTamsoloDoc::kOutputPreview);
    EXPECT_EQ(nav.CurrentResultItem(), 12);
    nav.Dispatch(1, -1, doc);
    EXPECT_EQ(nav.CurrentResultItem(), -1);
    nav.Dispatch(0, -1, doc);
    EXPECT_EQ(shown, (std::vector<int>{220, 584, 437, 142, 142}));
    EXPECT_EQ(doc.GetOutputMode(), CTamsoloDoc::kOutputNormal);
}

// A stability result that comes while a result item is shown rebuilds the preview of that item.
TEST_F(TamsoloNavigationFixture, ResultsChangingRebuildTheShownPreview) {
    nav.Dispatch(1, 0, doc);
    EXPECT_TRUE(nav.RefreshResults(doc).empty());
    EXPECT_FALSE(nav.LayoutStale());
    doc.GetModel().SetCalcDone(0x200, 1);
    EXPECT_EQ(nav.RefreshResults(doc).size(), 14u);
    EXPECT_TRUE(nav.LayoutStale());
    EXPECT_EQ(shown, (std::vector<int>{437, 142, 437}));
    EXPECT_EQ(nav.CurrentResultItem(), 0);
}

}  // namespace
}  // namespace abutment::ui
