#pragma once
// The force tables and the self-weight section, called the ways the force chapters call them on the
// model of the context (footing bottom and column base, every mode, every item of the section):
// each call with its name and the way it moves y. The contract test runs them all on every fixture;
// the fixture test compares what they print from a saved file and from the builder.

#include "pier/report/sections/self_weight_section.h"
#include "pier/report/support/report_bench.h"
#include "pier/report/tables/all_writers.h"
#include "pier/report/tables/forces/anyload_force_tables.h"
#include "pier/report/tables/forces/body_weight_tables.h"
#include "pier/report/tables/forces/case_force_sum_table.h"
#include "pier/report/tables/forces/force_notes.h"
#include "pier/report/tables/forces/superload_force_tables.h"

#include <vector>

namespace report_test {

class ForceWriters {
public:
    explicit ForceWriters(pier::PierReportContext& context);
    void SetObserver(pier::TableObserver* observer);
    // The calls on the model as it stands.
    std::vector<WriterCall> Calls();

    pier::BodyWeightTables bodies;
    pier::SuperloadForceTables superloads;
    pier::AnyloadForceTables anyloads;
    pier::CaseForceSumTable sums;
    pier::ForceNotes notes;
    pier::SelfWeightSection selfWeight;

private:
    pier::PierReportContext& context_;
};

}  // namespace report_test
