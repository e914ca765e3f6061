#pragma once
// The material data of one pier member (0 the cap beam, 1 the column, 2 the footing): the shared
// concrete, rebar and elastic-modulus tables (common/report/tables/material_tables.h). With a
// surface a member other than 0, 1 and 2 returns -1 before anything is printed; the measuring pass
// does not look at the member.

#include "common/report/tables/material_tables.h"
#include "pier/report/report_kit.h"

namespace pier {

class PierReportContext;

class MaterialTables : public report::MaterialTables {
public:
    explicit MaterialTables(PierReportContext& context);

protected:
    const CRcMaterial* Material(int member) const override;

private:
    PierReportContext& pier_;
};

}  // namespace pier
