#pragma once
// Every writer of the shared input tables, called the ways the chapters call them on the model of
// the context: each call with its name and the way it moves y. The generic contract test runs them
// all on every fixture, and the fixture test compares what they print from a saved file and from the
// builder.

#include "pier/report/support/report_bench.h"
#include "pier/report/tables/beam/beam_bearing_tables.h"
#include "pier/report/tables/cost/cost_tables.h"
#include "pier/report/tables/earth/earth_pressure_tables.h"
#include "pier/report/tables/input/input_head_sections.h"
#include "pier/report/tables/loads/anyload_tables.h"
#include "pier/report/tables/loads/load_case_tables.h"
#include "pier/report/tables/loads/superstructure_tables.h"
#include "pier/report/tables/loads/unit_weight_tables.h"
#include "pier/report/tables/materials/material_tables.h"
#include "pier/report/tables/piles/pile_tables.h"
#include "pier/report/tables/quantities/quantity_tables.h"
#include "pier/report/tables/level2/level2_case_tables.h"
#include "pier/report/tables/rc/bending_check_tables.h"
#include "pier/report/tables/rc/column_case_tables.h"
#include "pier/report/tables/rc/column_rebar_tables.h"
#include "pier/report/tables/rc/design_condition_tables.h"
#include "pier/report/tables/shear/shear_case_tables.h"
#include "pier/report/tables/shear/shear_write_up.h"
#include "pier/report/tables/stability/bearing_capacity_tables.h"
#include "pier/report/tables/stability/stability_list_tables.h"
#include "pier/report/tables/stability/stability_tables.h"

#include <string>
#include <vector>

namespace report_test {

struct WriterCall {
    std::string name;
    PositionedWriter writer;
    YMove move;
};

class AllWriters {
public:
    explicit AllWriters(pier::PierReportContext& context);
    // Every writer tells the observer what it prints.
    void SetObserver(pier::TableObserver* observer);
    // The calls on the model as it stands (piles only on a pile foundation).
    std::vector<WriterCall> Calls();

    pier::InputHeadSections input;
    pier::UnitWeightTables weights;
    pier::EarthPressureTables earth;
    pier::LoadCaseTables cases;
    pier::SuperstructureTables superstructure;
    pier::AnyloadTables anyloads;
    pier::StabilityTables stability;
    pier::BearingCapacityTables bearing;
    pier::MaterialTables materials;
    pier::CostTables cost;
    pier::PileTables piles;
    pier::BeamBearingTables beam;
    pier::QuantityTables quantities;
    pier::StabilityListTables stabilityLists;
    pier::BendingCheckTables bending;
    pier::DesignConditionTables conditions;
    pier::ColumnRebarTables columnRebar;
    pier::ShearWriteUp shear;
    pier::ShearCaseTables shearCases;
    pier::ColumnCaseTables columnCases;
    pier::Level2CaseTables level2;

private:
    // The shear write-up and the shear and level-2 case tables (all_shear_writers.cpp).
    void AddShearCalls(std::vector<WriterCall>& calls);

    pier::PierReportContext& context_;
};

}  // namespace report_test
