#pragma once
// "材質/許容応力度" of a member (0 the cap beam, 1 the column, 2 the footing) in three parts that a
// page break may separate: 0 the heading and the concrete table, 1 the rebar table, 2 the elastic
// moduli (the parts' layout is common/report/tables/member_material_parts.h). The input-data chapter heads it with the subsection "材質/許容応力度"; the
// design-conditions chapter with the member's level-2 heading ("梁の設計", "柱の設計",
// "フーチングの設計").

#include "pier/report/sections/input/members/member_section_base.h"
#include "pier/report/tables/materials/material_tables.h"

namespace pier {

class MemberMaterialSection : public MemberSectionBase {
public:
    explicit MemberMaterialSection(PierReportContext& context);

    static constexpr int kParts = 3;
    static constexpr const char* kTitle = "材質/許容応力度";

    // Part 0..2 of the member's section; -1 for another part. With the input data's heading the
    // subsection number is `subsection`; the design-conditions chapter's heading is the level-2
    // heading numbered `section`.
    int PrintMemberMaterialSection(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                   int subsection, int part, SectionUse use, int member, bool firstOnPage);
    // Two blank lines unless first on the page, the heading, a blank line, the concrete table.
    int PrintMaterialConcreteBlock(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                   int subsection, SectionUse use, int member, bool firstOnPage);
    // One blank line unless first on the page, then the table.
    int PrintMaterialRebarBlock(graphics::DrawingSurface* surface, int y, int member, bool firstOnPage);
    int PrintMaterialModulusBlock(graphics::DrawingSurface* surface, int y, int member, bool firstOnPage);

private:
    void ForwardObserver(TableObserver* observer) override { materials_.SetObserver(observer); }

    MaterialTables materials_;
};

}  // namespace pier
