#include "pier/report/sections/input/members/materials/member_material_section.h"

#include "common/model/text/name_tables.h"

namespace pier {

namespace {

constexpr const char* kMemberDesignNames[] = {"梁の設計", "柱の設計", "フーチングの設計"};

}  // namespace

MemberMaterialSection::MemberMaterialSection(PierReportContext& context)
    : MemberSectionBase(context), materials_(context) {}

int MemberMaterialSection::PrintMemberMaterialSection(graphics::DrawingSurface* surface, int y, int chapterNumber,
                                                      int section, int subsection, int part, SectionUse use,
                                                      int member, bool firstOnPage) {
    switch (part) {
    case 0: return PrintMaterialConcreteBlock(surface, y, chapterNumber, section, subsection, use, member, firstOnPage);
    case 1: return PrintMaterialRebarBlock(surface, y, member, firstOnPage);
    case 2: return PrintMaterialModulusBlock(surface, y, member, firstOnPage);
    default: return -1;
    }
}

int MemberMaterialSection::PrintMaterialConcreteBlock(graphics::DrawingSurface* surface, int y, int chapterNumber,
                                                      int section, int subsection, SectionUse use, int member,
                                                      bool firstOnPage) {
    int at = y + Above(firstOnPage, 2);
    if (use == SectionUse::InputData) {
        at += SubsectionHeading(surface, at, chapterNumber, section, subsection, kTitle);
    } else {
        const char* name = member >= 0 && member < 3 ? kMemberDesignNames[member] : "";
        at += SectionHeading(surface, at, chapterNumber, section, name);
    }
    at += Pitch();
    graphics::Point table{Mm(8.0), at};
    const int height = materials_.PrintConcreteAllowableTable(surface, table, member);
    if (height < 0) return height;
    return at - y + height;
}

int MemberMaterialSection::PrintMaterialRebarBlock(graphics::DrawingSurface* surface, int y, int member,
                                                   bool firstOnPage) {
    const int above = Above(firstOnPage, 1);
    graphics::Point table{Mm(8.0), y + above};
    const int height = materials_.PrintRebarAllowableTable(surface, table, member);
    return height < 0 ? height : above + height;
}

int MemberMaterialSection::PrintMaterialModulusBlock(graphics::DrawingSurface* surface, int y, int member,
                                                     bool firstOnPage) {
    const int above = Above(firstOnPage, 1);
    graphics::Point table{Mm(8.0), y + above};
    const int height = materials_.PrintElasticModulusTable(surface, table, member);
    return height < 0 ? height : above + height;
}

}  // namespace pier
