// An abutment whose one result holds a number that is not finite (planted in a saved fixture, as an
// overflow would leave it) saves with that result alone written as not calculated, and named; every
// other result is written as calculated, and the open document keeps all of them.

#include "abutment/model/document/saved_copy.h"
#include "abutment/model/wall/wall_position_lists.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "fixtures/saved/saved_abutments.h"
#include "platform/core/archive.h"
#include "platform/core/message_service.h"
#include "support/first_footing_result.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace abutment_saved_copy_test {
namespace {

using abutment::CTarvoACalc;
using abutment::CTarvoVolume;

// Collects the finished results into one mask, so that a single comparison covers the whole set.
// Each bit is asked for on its own: with a mask of 7 the loop would ask for 1, 2 and 4 and stop at
// 8.
std::int32_t DoneBits(const CTarvoACalc& model) {
    std::int32_t done = 0;
    for (std::int32_t bit = 1; bit <= CTarvoACalc::kAllResults; bit <<= 1)
        if (model.IsCalcDone(bit, 0) != 0) done |= bit;
    return done;
}

// Each row is checked from three sides against the bits read before planting: the names the save
// reports, the bits of the model still open, and the bits of a second document read back from the
// saved bytes.
TEST(AbutmentSavedCopy, OnlyTheResultThatIsNotANumberIsWrittenAsNotCalculated) {
    const struct {
        const char* what;
        void (*plant)(CTarvoACalc&);
        // May hold more than one bit: one planted value can take a pair of results with it, as a
        // wall shear value takes both wall bending and wall shear.
        std::int32_t dropped;
        // Left empty, the expected names are derived from the dropped bits that the fixture had
        // calculated.
        std::vector<std::string> named;
        // Rows that leave this off open the StartDirect fixture; the level-2 footing rows set
        // StartPiles.
        saved_abutments::Fixture fixture = saved_abutments::Fixture::StartDirect;
    } cases[] = {
        {"one cost", [](CTarvoACalc& m) { m.GetVolume().m_dCost[CTarvoVolume::kConcreteWallItem] = INFINITY; },
         CTarvoACalc::kCost, {"概算工費"}},
        {"the excavation", [](CTarvoACalc& m) { m.GetVolume().m_dValues[CTarvoVolume::kExcavationValue] = NAN; },
         CTarvoACalc::kQuantities, {"数量計算"}},
        {"one stability result", [](CTarvoACalc& m) { m.GetSafetyResult(0, 0)->m_caseRecord.m_dV = INFINITY; },
         CTarvoACalc::kStability | CTarvoACalc::kGroundReaction, {"安定計算"}},
        {"a wall shear value",
         [](CTarvoACalc& m) {
             // A failed ASSERT returns from this lambda only, so the loop body still goes on to
             // save. It keeps case 0 from being asked of an empty list.
             ASSERT_GT(m.GetWallInfo().GetShearCaseCount(), 0u);
             m.GetWallInfo().GetShearCase(0)->m_dBaseValue = INFINITY;
         },
         CTarvoACalc::kWallBending | CTarvoACalc::kWallShear, {}},
        {"a parapet result",
         [](CTarvoACalc& m) {
             CRcResultBase* result = nullptr;
             // Takes the first face that has a result at (0, 0), so the row does not depend on
             // which face that is.
             for (int face = 0; face < 2 && result == nullptr; ++face)
                 result = m.GetParapetInfo().GetMomentRoot(face).GetResult(0, 0);
             ASSERT_NE(result, nullptr) << "no parapet bending result on either face";
             result->SetMoment(INFINITY);
         },
         CTarvoACalc::kParapetBending | CTarvoACalc::kParapetShear, {}},
        {"a level-1 footing bending result", [](CTarvoACalc& m) { test_support::PlantInfiniteFootingMoment(m, 0, 1); },
         CTarvoACalc::kFootingBending, {}},
        {"a level-1 footing shear result", [](CTarvoACalc& m) { test_support::PlantInfiniteFootingMoment(m, 1, 1); },
         CTarvoACalc::kFootingShear, {}},
        {"a level-2 footing bending result", [](CTarvoACalc& m) { test_support::PlantInfiniteFootingMoment(m, 0, 0); },
         CTarvoACalc::kFootingEqBending, {}, saved_abutments::Fixture::StartPiles},
        {"a level-2 footing shear result", [](CTarvoACalc& m) { test_support::PlantInfiniteFootingMoment(m, 1, 0); },
         CTarvoACalc::kFootingEqShear, {}, saved_abutments::Fixture::StartPiles},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Locals are destroyed in reverse order, so the document goes before the message service,
        // its recorder and this scope. A fresh document per row also keeps planted values from
        // adding up.
        test_support::GlobalsScope globals;
        platform::RecordingMessageService messages;
        platform::ScopedMessageService installed{messages};
        auto doc = std::make_unique<abutment::CTamsoloDoc>();
        ASSERT_TRUE(saved_abutments::Open(c.fixture, *doc));
        CTarvoACalc& model = doc->GetModel();
        // Must be read before planting and saving, since it is the baseline for all later
        // comparisons.
        const std::int32_t done = DoneBits(model);
        // One calculated bit of the group is enough. With none, the expected mask would equal the
        // baseline and the row would prove nothing about dropping.
        ASSERT_NE(done & c.dropped, 0) << "the fixture holds the result";
        c.plant(model);

        const platform::SavedBytes saved = platform::BytesToSave([&](platform::Archive& ar) { doc->Serialize(ar); },
                                                                 CTarvoACalc::kAllResults, &abutment::CopyWithoutResults);
        // The chapter the group's results print in, where the case does not spell it out.
        const std::vector<std::string> named = c.named.empty() ? abutment::ResultNames(c.dropped & done) : c.named;
        EXPECT_EQ(saved.droppedResults, named) << "the message would name other results";
        EXPECT_EQ(DoneBits(model), done) << "the open document lost results";

        test_support::GlobalsScope reading;
        auto reread = std::make_unique<abutment::CTamsoloDoc>();
        platform::Archive in(saved.bytes);
        reread->Serialize(in);
        // Bits of the group that were never calculated make no difference: with done 1011 and
        // dropped 0110 in binary, 1001 is expected.
        EXPECT_EQ(DoneBits(reread->GetModel()), done & ~c.dropped)
            << "the file holds other results as not calculated than the one that is not a number";
    }
}

}  // namespace
}  // namespace abutment_saved_copy_test
