/*
 * Connects the shared material tables to the pier model by giving them the record of the member
 * they ask for.
 */
#include "pier/report/tables/materials/material_tables.h"

#include "common/rc/materials/rc_material.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/pier_report_context.h"

namespace pier {

MaterialTables::MaterialTables(PierReportContext& context) : report::MaterialTables(context, false), pier_(context) {}

// The pointer leads into the model's own data and is no copy; an unknown member gives null.
const CRcMaterial* MaterialTables::Material(int member) const {
    CTarvoPCalc& model = pier_.Model();
    switch (member) {
    case 0: return &model.GetBeamInfo().m_member.m_material;
    case 1: return &model.GetColumnInfo().m_member.m_material;
    case 2: return &model.GetFootingMember().m_material;
    default: return nullptr;
    }
}

}  // namespace pier
