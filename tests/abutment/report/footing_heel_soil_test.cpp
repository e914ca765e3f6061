// The backfill over the abutment's heel acts on every check of the heel's section at both levels,
// upper and lower bars alike (it is the heel's own load, not the surcharge soil the options leave
// off the lower bars), as the saved abutments store it after their checks.
//
// By hand (fixtures/saved/saved_abutments.h): the footing 7.0 m along the bridge axis, the wall's
// front face 2.0 m behind the toe and 1.7 m thick, so that the heel runs 3.3 m behind the wall; the
// backfill stands 8.5 m over the footing's top (the wall's height), 11.0 m wide, γ 19.0 kN/m³.
// Beyond a position L from the heel's end: V = 19.0 · 8.5 · L · 11.0 = 1776.5·L kN at L/2:
// Mx = 888.25·L² kN·m; at the wall face L = 3.3: V = 5862.5 kN, Mx = 9673.0 kN·m.

#include "abutment/calc/footing/overhang_terms.h"
#include "abutment/calc/positions/footing_check_roots.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/forces/force_kind.h"
#include "common/model/forces/force_table.h"
#include "common/rc/positions/check_position_root.h"
#include "common/rc/positions/rc_position.h"
#include "fixtures/saved/saved_abutments.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using saved_abutments::Fixture;

TEST(AbutmentHeelBackfill, EveryCheckOfTheHeelCarriesTheBackfillByHand) {
    struct Row {
        Fixture fixture;
        const char* name;
        int level1;
    };
    const Row rows[] = {
        {Fixture::StartDirect, "abutment_start_direct", 1},
        {Fixture::StartPiles, "abutment_start_piles", 1},
        {Fixture::StartPiles, "abutment_start_piles", 0},
    };
    constexpr int kHeel = 0;  // the start-side abutment's heel lies at A-A
    for (const Row& row : rows) {
        test_support::GlobalsScope globals;
        platform::RecordingMessageService messages;
        platform::ScopedMessageService installed{messages};
        abutment::CTamsoloDoc doc;
        ASSERT_TRUE(saved_abutments::Open(row.fixture, doc));
        abutment::CTarvoACalc& model = doc.GetModel();
        ASSERT_EQ(abutment::calc::IsHeelSection(model, kHeel), 1);
        int checked = 0;
        for (int shear : {0, 1}) {
            for (int side : {0, 1}) {
                const CCheckPositionRoot* root = abutment::calc::GetFootingCheckRoot(model, shear, kHeel, side, row.level1);
                ASSERT_NE(root, nullptr);
                for (std::ptrdiff_t p = 0; const CRcPosition* position = root->GetPosition(p); ++p) {
                    const double l = 3.3 - position->m_dReference;
                    for (std::size_t k = 0; k < position->GetResultCount(); ++k) {
                        SCOPED_TRACE(std::string(row.name) + (row.level1 ? " level 1" : " level 2") +
                                     (shear ? " shear" : " bending") + (side ? " lower" : " upper") + " bars, position " +
                                     std::to_string(p + 1) + " (L " + std::to_string(l) + " m), case " +
                                     std::to_string(k + 1));
                        const CForceTableElement* backfill =
                            position->GetResult(static_cast<std::ptrdiff_t>(k), 0)->FindElement(ForceKind::Backfill);
                        ASSERT_NE(backfill, nullptr) << "the backfill over the heel is missing";
                        EXPECT_NEAR(backfill->m_dV, 1776.5 * l, 0.1) << "V of the backfill is not 19·8.5·L·11";
                        EXPECT_NEAR(backfill->m_dMx, 888.25 * l * l, 0.2) << "Mx of the backfill is not V·L/2";
                        ++checked;
                    }
                }
            }
        }
        EXPECT_GT(checked, 0) << row.name << ": no check of the heel to look at";
    }
}

}  // namespace
