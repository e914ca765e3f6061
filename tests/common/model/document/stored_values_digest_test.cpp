// The mark a derived step leaves on a model: up to date while every stored value, the code edition
// and the unit system are as the step left them, and never for a model holding a value that cannot
// be stored.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/model/document/stored_values_digest.h"
#include "common/model/globals.h"
#include "platform/core/archive.h"

namespace {

// A model of two stored values and one the document does not keep.
struct TinyModel {
    double width = 2.5;
    std::int32_t count = 3;
    double notStored = 0.0;
    void Serialize(platform::Archive& ar) { ar << width << count; }
};

struct GlobalsKept {
    std::int32_t edition = g_CodeEdition, units = g_UnitSystem;
    ~GlobalsKept() {
        g_CodeEdition = edition;
        g_UnitSystem = units;
    }
};

TEST(DerivedValuesMark, UpToDateUntilAStoredValueOrAGlobalTheCalculationsReadChanges) {
    const GlobalsKept kept;
    TinyModel model;
    document_digest::DerivedValuesMark mark;
    EXPECT_FALSE(mark.UpToDate(model)) << "a step never run is not up to date";
    mark.Derived(model);
    EXPECT_TRUE(mark.UpToDate(model)) << "nothing changed since the step ran";
    model.notStored = 7.0;
    EXPECT_TRUE(mark.UpToDate(model)) << "a value the document does not store is no input of the mark";

    struct Case {
        const char* what;
        void (*change)(TinyModel&);
        void (*back)(TinyModel&);
    };
    const Case cases[] = {
        {"a stored number", [](TinyModel& m) { m.width = 2.5000001; }, [](TinyModel& m) { m.width = 2.5; }},
        {"a stored count", [](TinyModel& m) { m.count = 4; }, [](TinyModel& m) { m.count = 3; }},
        {"the code edition", [](TinyModel&) { ++g_CodeEdition; }, [](TinyModel&) { --g_CodeEdition; }},
        {"the unit system", [](TinyModel&) { g_UnitSystem = 1 - g_UnitSystem; },
         [](TinyModel&) { g_UnitSystem = 1 - g_UnitSystem; }},
    };
    for (const Case& c : cases) {
        c.change(model);
        EXPECT_FALSE(mark.UpToDate(model)) << c.what << " changed, yet the derived values count as up to date";
        c.back(model);
        EXPECT_TRUE(mark.UpToDate(model)) << c.what << " changed back: the values derived before hold again";
    }
    mark.Forget();
    EXPECT_FALSE(mark.UpToDate(model)) << "a forgotten mark runs the step again";
}

TEST(DerivedValuesMark, AModelHoldingANumberThatCannotBeStoredIsNeverUpToDate) {
    TinyModel model;
    model.width = std::numeric_limits<double>::quiet_NaN();
    document_digest::DerivedValuesMark mark;
    mark.Derived(model);
    EXPECT_FALSE(mark.UpToDate(model)) << "a NaN is written as 0: it cannot be told apart from a zero";
    model.width = 0.0;
    EXPECT_FALSE(mark.UpToDate(model)) << "a zero taken for the NaN the step saw";
}

}  // namespace
