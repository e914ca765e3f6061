// The tab frame's navigation: dispatch of the trees' items, the re-dispatch after updates with its
// guard, the result images that follow the calculation-status bits, and the output mode.

#include "pier/ui/frame/tab_navigation.h"

#include "common/model/globals.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/structure/tarvo_body_option.h"
#include "pier/ui/frame/form_map.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace pier::ui {
namespace {

// The trees and the form pane as the navigation sees them. A form swap updates every view, which
// runs the navigation's update again (nested), as the main window does.
class FakeTrees : public NavigationView {
public:
    int SelectedTab() const override { return tab; }
    int SelectedInputItem() const override { return input; }
    int SelectedResultItem() const override { return result; }
    void SetResultImage(int item, TreeImage image) override { images[static_cast<std::size_t>(item)] = image; }
    void ShowForm(int formId) override {
        shown.push_back(formId);
        if (navigation != nullptr && updateOnSwap) navigation->OnUpdate();
    }

    int tab = 0, input = -1, result = -1;
    std::array<int, kResultItemCount> images{};
    std::vector<int> shown;
    CTabNavigation* navigation = nullptr;
    bool updateOnSwap = true;
};

class TabNavigation : public ::testing::Test {
protected:
    TabNavigation() {
        trees.images.fill(-1);
        trees.navigation = &navigation;
        navigation.SetDocument(&doc);
        navigation.OnTreesBuilt();
    }
    void Select(int item) {
        trees.tab = 0;
        trees.input = item;
        navigation.OnInputItemChanged();
    }
    void SetStepCount(int count) {
        CTarvoBodyOption body;
        doc.GetModel().GetBodyOption(body);
        body.m_nStepCount = count;
        doc.GetModel().SetBodyOption(body);
    }
    test_support::GlobalsScope globals;
    CVelquinDoc doc;
    FakeTrees trees;
    CTabNavigation navigation{trees};
};

TEST_F(TabNavigation, TheBuiltTreesShowTheInputDataAndDesignConditionsAsAvailable) {
    for (int item = 0; item < kResultItemCount; ++item) {
        EXPECT_EQ(trees.images[static_cast<std::size_t>(item)], InitialResultImage(item)) << item;
        EXPECT_EQ(doc.DisplayItems()[static_cast<std::size_t>(item)].m_nAvailable, item <= 1 ? 1 : 0) << item;
    }
}

TEST_F(TabNavigation, ResultItemsShowThePreviewInResultModeAndNoSelectionTheEmptyForm) {
    trees.tab = 1;
    trees.result = 30;
    navigation.OnSelectTab();
    EXPECT_EQ(trees.shown.back(), kDisplayViewFormId);
    EXPECT_EQ(doc.GetOutputMode(), CVelquinDoc::kOutputResultPane);
    EXPECT_EQ(navigation.CurrentResultItem(), 30);

    trees.result = -1;
    navigation.OnResultItemChanged();
    EXPECT_EQ(trees.shown.back(), kDummyFormId);
    EXPECT_EQ(navigation.CurrentResultItem(), -1);

    // Back on the input tab the selected input item's form is created again, in normal mode.
    trees.tab = 0;
    trees.input = 10;
    navigation.OnSelectTab();
    EXPECT_EQ(trees.shown.back(), 150);
    EXPECT_EQ(doc.GetOutputMode(), CVelquinDoc::kOutputNormal);
}

TEST_F(TabNavigation, TheStructureDimensionItemsAreNotSwappedWhileTheirShapeHolds) {
    trees.updateOnSwap = false;
    Select(29);
    EXPECT_EQ(trees.shown, std::vector<int>{326});
    EXPECT_EQ(doc.FormMemory(), (std::array<std::int32_t, 3>{-1, -1, 0}));
    // Selected again (or re-dispatched after an update): nothing is created.
    Select(29);
    EXPECT_EQ(trees.shown.size(), 1u);
    // A second step: the two-step form, and the other items' states are reset.
    doc.FormMemory()[0] = 0;
    SetStepCount(1);
    Select(29);
    EXPECT_EQ(trees.shown.back(), 344);
    EXPECT_EQ(doc.FormMemory(), (std::array<std::int32_t, 3>{-1, -1, 1}));
    // Any other item forgets the states.
    Select(10);
    EXPECT_EQ(doc.FormMemory(), (std::array<std::int32_t, 3>{-1, -1, -1}));
}

TEST_F(TabNavigation, TheDispatchSetsTheEarthPressureModeAndThePileDataBeforeTheForm) {
    trees.updateOnSwap = false;
    Select(17);
    EXPECT_EQ(doc.m_nStepPressureMember, 3);
    EXPECT_EQ(doc.m_nStepPressureLevel, 0);
    Select(48);  // a new column takes the step earth pressure at level 1
    EXPECT_EQ(trees.shown.back(), 251);
    EXPECT_EQ(doc.m_nStepPressureMember, 1);
    EXPECT_EQ(doc.m_nStepPressureLevel, 0);

    g_CodeEdition = 4;
    doc.GetModel().SetFoundationType(1);
    Select(75);
    EXPECT_EQ(trees.shown.back(), 695);
    EXPECT_EQ(doc.m_nStepPressureLevel, 1);
    Select(65);
    EXPECT_EQ(doc.m_nStepPressureLevel, 0);

    // The quantities take the pile flag of the foundation before their forms open.
    EXPECT_EQ(doc.GetModel().GetVolume().m_bPile, 0);
    Select(84);
    EXPECT_EQ(trees.shown.back(), 431);
    EXPECT_EQ(doc.GetModel().GetVolume().m_bPile, 1);
    doc.GetModel().SetFoundationType(0);
    Select(85);
    EXPECT_EQ(doc.GetModel().GetVolume().m_bPile, 0);
}

TEST_F(TabNavigation, AnUpdateDispatchesOnlyTheListedItemsAndOnlyOnTheInputTab) {
    trees.updateOnSwap = false;
    Select(10);  // the title: not listed
    trees.shown.clear();
    navigation.OnUpdate();
    EXPECT_TRUE(trees.shown.empty());

    Select(83);  // the stability calculation: listed
    trees.shown.clear();
    navigation.OnUpdate();
    EXPECT_EQ(trees.shown, std::vector<int>{378});
    // The foundation changes to piles: the next update shows the empty-input form.
    doc.GetModel().SetFoundationType(1);
    navigation.OnUpdate();
    EXPECT_EQ(trees.shown.back(), kNothingFormId);

    trees.tab = 1;
    trees.shown.clear();
    navigation.OnUpdate();
    EXPECT_TRUE(trees.shown.empty()) << "no re-dispatch while the result tab is selected";
}

TEST_F(TabNavigation, TheSwapsOwnUpdateDoesNotDispatchAgainWhileTheReDispatchRuns) {
    Select(82);  // the swap's update re-dispatches the selected item once more
    EXPECT_EQ(trees.shown, (std::vector<int>{637, 637}));
    trees.shown.clear();
    navigation.OnUpdate();  // re-dispatch: one swap, whose own update is held off by the guard
    EXPECT_EQ(trees.shown, std::vector<int>{637});
}

TEST_F(TabNavigation, TheResultImagesFollowTheStabilityOfADirectFoundation) {
    trees.updateOnSwap = false;
    // The user looks at the preview of 9-2 while the stability calculation is done.
    trees.tab = 1;
    trees.result = 60;
    navigation.OnResultItemChanged();
    trees.shown.clear();

    doc.GetModel().SetCalcDone(CalcBit::StabilityAll, 1);
    navigation.OnUpdate();
    for (int item : {11, 15, 17, 59, 60, 61, 62}) {
        EXPECT_EQ(trees.images[static_cast<std::size_t>(item)], kImageResults) << item;
        EXPECT_EQ(doc.DisplayItems()[static_cast<std::size_t>(item)].m_nAvailable, 1) << item;
    }
    // The pier carries no surcharge soil, no buoyancy, no earth pressure behind a step and no
    // arbitrary load: those sections of the forces have no page, and are not marked.
    for (int item : {12, 13, 14, 16}) {
        EXPECT_EQ(trees.images[static_cast<std::size_t>(item)], kImageNoResults) << item;
        EXPECT_EQ(doc.DisplayItems()[static_cast<std::size_t>(item)].m_nAvailable, 0) << item;
    }
    EXPECT_EQ(trees.images[18], kImageNoResults);
    EXPECT_TRUE(navigation.IsLayoutStale());
    // The open preview is created anew: the empty form, then the same section.
    EXPECT_EQ(trees.shown, (std::vector<int>{kDummyFormId, kDisplayViewFormId}));
    EXPECT_EQ(navigation.CurrentResultItem(), 60);

    // Surcharge soil on the footing: its section has loads, and its item is marked.
    CTarvoSoilData soil = doc.GetModel().GetSoilData();
    soil.m_nShape = 1;
    doc.GetModel().SetSoilData(soil);
    navigation.OnUpdate();
    EXPECT_EQ(trees.images[12], kImageResults);
    EXPECT_EQ(doc.DisplayItems()[12].m_nAvailable, 1);

    // A change of the soil clears the stability results: the sections go back to image 3.
    navigation.ClearLayoutStale();
    trees.shown.clear();
    doc.GetModel().ClearCalcDone(3168);
    navigation.OnUpdate();
    for (int item : {11, 17, 59, 62}) EXPECT_EQ(trees.images[static_cast<std::size_t>(item)], kImageNoResults) << item;
    EXPECT_EQ(trees.shown, (std::vector<int>{kDummyFormId, kDisplayViewFormId}));

    // Nothing changed: nothing is re-created and the layout stays.
    navigation.ClearLayoutStale();
    trees.shown.clear();
    navigation.OnUpdate();
    EXPECT_TRUE(trees.shown.empty());
    EXPECT_FALSE(navigation.IsLayoutStale());
}

TEST_F(TabNavigation, QuantitiesAndCostAreAvailableByTheirOwnBits) {
    doc.GetModel().SetCalcDone(CalcBit::Volume, 1);
    navigation.RefreshResultImages();
    EXPECT_EQ(trees.images[9], kImageResults);
    EXPECT_EQ(trees.images[10], kImageNoResults);
    // In normal mode a change marks the layout stale but shows nothing.
    EXPECT_TRUE(trees.shown.empty());
}

TEST_F(TabNavigation, ARelayoutRecreatesAnOpenPreviewOnly) {
    trees.updateOnSwap = false;
    navigation.RequestRelayout();
    EXPECT_TRUE(navigation.IsLayoutStale());
    EXPECT_TRUE(trees.shown.empty());
    trees.tab = 1;
    trees.result = 0;
    navigation.OnResultItemChanged();
    trees.shown.clear();
    navigation.RequestRelayout();
    EXPECT_EQ(trees.shown, (std::vector<int>{kDummyFormId, kDisplayViewFormId}));
    EXPECT_EQ(navigation.CurrentResultItem(), 0);
}

TEST_F(TabNavigation, ThePrintCommandsHoldTheirOutputModeWhileTheyRun) {
    std::int32_t during = -1;
    navigation.RunWithOutputMode(CVelquinDoc::kOutputPrinting, [&] { during = doc.GetOutputMode(); });
    EXPECT_EQ(during, CVelquinDoc::kOutputPrinting);
    EXPECT_EQ(doc.GetOutputMode(), CVelquinDoc::kOutputNormal);
    trees.tab = 1;
    trees.result = 0;
    trees.updateOnSwap = false;
    navigation.OnResultItemChanged();
    navigation.RunWithOutputMode(CVelquinDoc::kOutputNormal, [&] { during = doc.GetOutputMode(); });
    EXPECT_EQ(during, CVelquinDoc::kOutputNormal);
    EXPECT_EQ(doc.GetOutputMode(), CVelquinDoc::kOutputResultPane);
}

TEST_F(TabNavigation, WithoutADocumentNothingIsDispatched) {
    navigation.SetDocument(nullptr);
    Select(10);
    navigation.OnUpdate();
    EXPECT_TRUE(trees.shown.empty());
}

}  // namespace
}  // namespace pier::ui
