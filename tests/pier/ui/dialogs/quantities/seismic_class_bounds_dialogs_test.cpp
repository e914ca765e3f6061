// The bridge's seismic classes of the level-2 check are read with what the dialogs
// "重要度/地域区分/地盤種別" hold: each index within its combo's items, cZ and cI above 0 and up to the
// largest factor a zone or class gives; each from its own slot, cI only where the older dialog
// stores it (up to edition 2).

#include "common/model/globals.h"
#include "common/rc/level2/level2_factors.h"
#include "common/ui/dialogs/importance_zone_presenter.h"
#include "pier/calc/checks/pier_input_bounds.h"
#include "pier/calc/checks/pier_seismic_class_bounds.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/tarvo_pcalc.h"
#include "support/bounded_values.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace pier_seismic_class_bounds_test {
namespace {

using input_bounds::BoundedValue;
using bounded_values_test::Find;

TEST(PierInputBounds, TheSeismicClassesAreReadWithWhatTheirDialogsCombosAndFactorsHold) {
    test_support::GlobalsScope globals;
    pier::CTarvoPCalc model;
    g_CodeEdition = 2;  // after the model, whose construction sets the newest edition
    pier::CColumnEqBasicInfo& basic = model.GetColumnInfo().m_eqBasic;
    // Every slot apart, so that a value read from another shows.
    basic.m_nZone = 2;
    basic.m_nGroundType = 1;
    basic.m_nImportance = 0;
    basic.m_dZoneFactor = 0.85;
    basic.m_dImportanceFactor = 0.8;

    // The ranges: the last item of each combo, and the factors the dialogs can set.
    double largestCz = 0.0, smallestCz = 1e9;
    for (int zone = 0; zone < static_cast<int>(ImportanceZonePresenter::ZoneItems().size()); ++zone) {
        ImportanceZonePresenter dialog(false);
        dialog.SelectZone(zone);
        largestCz = std::max(largestCz, dialog.Cz());
        smallestCz = std::min(smallestCz, dialog.Cz());
    }
    ImportanceZonePresenter older(true);
    older.SelectImportance(0);
    const double largestCi = older.Ci();
    older.SelectImportance(1);
    EXPECT_GT(older.Ci(), 0.0);
    EXPECT_GT(smallestCz, 0.0);

    const std::vector<BoundedValue> all = pier::calc::PierInputValues(model);
    const struct {
        const char* name;
        double value;
        double upper;
        bool lowerOpen;
    } read[] = {
        {"地域区分", 2.0, static_cast<double>(ImportanceZonePresenter::ZoneItems().size() - 1), false},
        {"地盤種別", 1.0, static_cast<double>(ImportanceZonePresenter::GroundItems().size() - 1), false},
        {"重要度の区分", 0.0, static_cast<double>(ImportanceZonePresenter::ImportanceItems().size() - 1), false},
        {"地域別補正係数 cZ", 0.85, largestCz, true},
        {"重要度別補正係数 cI", 0.8, largestCi, true},
    };
    for (const auto& r : read) {
        const BoundedValue* value = Find(all, r.name);
        ASSERT_NE(value, nullptr) << r.name << " is not read with its range";
        EXPECT_EQ(value->value, r.value) << r.name << " is read from another slot";
        EXPECT_EQ(value->range.lower, 0.0) << r.name;
        EXPECT_EQ(value->range.upper, r.upper) << r.name << ": not what the dialog can hold";
        EXPECT_EQ(value->range.lowerOpen, r.lowerOpen) << r.name;
        EXPECT_FALSE(value->range.upperOpen) << r.name;
        EXPECT_TRUE(value->range.namesBelow) << r.name << ": no calculation names it below";
        EXPECT_EQ(value->unit, "") << r.name;
    }

    // From edition 3 the dialog stores no cI and the check takes none.
    g_CodeEdition = 3;
    basic.m_dImportanceFactor = 1e300;
    EXPECT_EQ(Find(pier::calc::PierInputValues(model), "重要度別補正係数 cI"), nullptr);
    EXPECT_TRUE(pier::calc::PierInputWithinDialogs(model)) << "cI is read where no dialog stores it";

    // One past each combo, a factor of 0, a factor above the largest: each named alone.
    const struct {
        void (*set)(pier::CColumnEqBasicInfo&);
        const char* name;
    } outside[] = {
        {[](pier::CColumnEqBasicInfo& b) { b.m_nZone = 3; }, "地域区分"},
        {[](pier::CColumnEqBasicInfo& b) { b.m_nGroundType = -1; }, "地盤種別"},
        {[](pier::CColumnEqBasicInfo& b) { b.m_nImportance = 2; }, "重要度の区分"},
        {[](pier::CColumnEqBasicInfo& b) { b.m_dZoneFactor = 0.0; }, "地域別補正係数 cZ"},
        {[](pier::CColumnEqBasicInfo& b) { b.m_dZoneFactor = 1.0000001; }, "地域別補正係数 cZ"},
    };
    for (const auto& o : outside) {
        pier::CTarvoPCalc fresh;
        o.set(fresh.GetColumnInfo().m_eqBasic);
        const std::vector<BoundedValue> named = input_bounds::Outside(pier::calc::PierInputValues(fresh));
        ASSERT_EQ(named.size(), 1u) << o.name;
        EXPECT_EQ(named[0].name, o.name);
    }
}

}  // namespace
}  // namespace pier_seismic_class_bounds_test
