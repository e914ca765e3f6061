// The options both programs' stability option forms show in words: each in its own static, the
// program's own wording of the bearing methods and graphs, and the factor input read either way.

#include <gtest/gtest.h>

#include "common/model/stability/safety_direct_info.h"
#include "common/ui/forms/stability/safe_option_texts.h"

namespace {

// Static ids handed to SafeOptionIdsOf as a type. They must stay distinct and run without a gap
// from kSlopePosition to kBearingCheck, because the first test walks that range by counting; an id
// added after kBearingCheck would escape its check for empty statics.
struct Form {
    static constexpr int kSlopePosition = 1, kBaseShape = 2, kLevelMethod = 3, kSlopeMethod = 4,
                         kLevelOnSlopeMethod = 5, kFactorInput = 6, kSlopeFactorGraph = 7, kFactorGraphSet = 8,
                         kStepBackSlope = 9, kSizeEffectFixed = 10, kSlidingWidth = 11, kSlopeAngleCorrection = 12,
                         kEmbedmentIncrease = 13, kDeadLoadBuoyancy = 14, kCrossEccentricity = 15,
                         kStepReactionCorrection = 16, kStepSurfaceCheck = 17, kDeadLoadOverload = 18,
                         kRecalcEarthPressure = 19, kBearingCheck = 20;
};

// Plays the program's own wording of the bearing methods. Index 2 alone has its own text, so a
// stored 2 shows "method two" and a stored 0 shows "other method".
const char* Standard(int index) { return index == 2 ? "method two" : "other method"; }
const char* Graph(int index) { return index == 1 ? "graph one" : "other graph"; }

TEST(SharedSafeOptions, EachOptionShowsItsOwnWordInItsOwnStatic) {
    CTarvoSafetyDirectInfo d;
    d.m_nSlopePosition = 1;
    d.m_nBaseShape = 2;
    d.m_nLevelCapacityMethod = 2;
    d.m_nSlopeCapacityMethod = 0;
    d.m_nLevelOnSlopeMethod = 2;
    d.m_nSlopeFactorGraph = 1;
    d.m_nSlidingBaseWidth = 2;
    d.m_bSlopeAngleCorrection = 1;
    d.m_bEmbedmentIncrease = 0;
    d.m_bDeadLoadBuoyancy = 1;
    d.m_bCrossEccentricity = 0;
    d.m_bStepSurfaceCheck = 1;
    d.m_bRecalcEarthPressure = 0;
    d.m_bBearingCapacityCheck = 1;
    forms::FormDisplay out;
    forms::ShowSharedSafeOptions(out, d, 1, forms::SafeOptionIdsOf<Form>(), {Standard, Graph, true});
    // The yes/no options alternate 1 and 0 in id order, so a text landing in its neighbour's
    // static shows the wrong word. The two word pairs differ as well: a stored 1 reads "行う" for
    // the slope angle correction but "考慮する" for the dead load buoyancy.
    const std::pair<int, const char*> expected[] = {
        {Form::kSlopePosition, "起点側"},  // the footing steps across: start and end
        {Form::kBaseShape, "長方形"},
        {Form::kLevelMethod, "method two"},
        {Form::kSlopeMethod, "other method"},
        {Form::kLevelOnSlopeMethod, "method two"},
        {Form::kSlopeFactorGraph, "graph one"},
        {Form::kSlidingWidth, "最下面幅のみ"},
        {Form::kSlopeAngleCorrection, "行う"},
        {Form::kEmbedmentIncrease, "行わない"},
        {Form::kDeadLoadBuoyancy, "考慮する"},
        {Form::kCrossEccentricity, "考慮しない"},
        {Form::kStepSurfaceCheck, "行う"},
        {Form::kRecalcEarthPressure, "行わない"},
        {Form::kBearingCheck, "行う"},
    };
    for (const auto& [id, text] : expected) EXPECT_EQ(out.Text(id), text) << "static " << id;
    // Ids 6, 8, 9, 10, 16 and 18 have no row in the table above; for them this loop checks only
    // that some text was written.
    for (int id = Form::kSlopePosition; id <= Form::kBearingCheck; ++id)
        EXPECT_FALSE(out.Text(id).empty()) << "static " << id << " was left empty";
}

TEST(SharedSafeOptions, TheFactorInputIsReadAsAFlagOrAsTheIndexOfItsWord) {
    struct Case {
        int stored;
        bool asFlag;
        const char* shown;
    };
    // Stored 0 and 1 show the same word either way, so only 3 tells the readings apart: as a flag
    // it is merely nonzero, "入力する", while as an index it picks "行う".
    const Case cases[] = {{0, true, "自動計算"}, {1, true, "入力する"},  {3, true, "入力する"},
                          {0, false, "自動計算"}, {1, false, "入力する"}, {3, false, "行う"}};
    for (const Case& c : cases) {
        CTarvoSafetyDirectInfo d;
        d.m_nBearingFactorInput = c.stored;
        // A new display for each case keeps an earlier case's text from satisfying a later one.
        forms::FormDisplay out;
        forms::ShowSharedSafeOptions(out, d, 0, forms::SafeOptionIdsOf<Form>(), {Standard, Graph, c.asFlag});
        EXPECT_EQ(out.Text(Form::kFactorInput), c.shown) << "stored " << c.stored << (c.asFlag ? " as a flag" : " as an index");
    }
}

}  // namespace
