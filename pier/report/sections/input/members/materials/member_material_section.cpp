/*
 * Prints a member's material section by passing each part to the shared material layout and
 * supplying only the heading, which depends on the chapter that uses it. The three block methods
 * are fixed entries for parts 0, 1 and 2 of the same routine.
 */
#include "pier/report/sections/input/members/materials/member_material_section.h"

#include "common/model/text/name_tables.h"
#include "common/report/tables/member_material_parts.h"

namespace pier {

namespace {

// Indexed by the member number, so the order must stay cap beam, column, footing.
constexpr const char* kMemberDesignNames[] = {"梁の設計", "柱の設計", "フーチングの設計"};

}  // namespace

MemberMaterialSection::MemberMaterialSection(PierReportContext& context)
    : MemberSectionBase(context), materials_(context) {}

int MemberMaterialSection::PrintMemberMaterialSection(graphics::DrawingSurface* surface, int y, int chapterNumber,
                                                      int section, int subsection, int part, SectionUse use,
                                                      int member, bool firstOnPage) {
    // The shared routine calls back with its own surface and position for the heading, so the
    // heading's height counts in measuring as in drawing.
    return report::PrintMemberMaterialPart(
        Page(), materials_, surface, y, part, member, firstOnPage, [&](graphics::DrawingSurface* s, int at) {
            if (use == SectionUse::InputData) return SubsectionHeading(s, at, chapterNumber, section, subsection, kTitle);
            // A member outside 0..2 gets an empty heading text, which keeps the array access in
            // range.
            const char* name = member >= 0 && member < 3 ? kMemberDesignNames[member] : "";
            return SectionHeading(s, at, chapterNumber, section, name);
        });
}

int MemberMaterialSection::PrintMaterialConcreteBlock(graphics::DrawingSurface* surface, int y, int chapterNumber,
                                                      int section, int subsection, SectionUse use, int member,
                                                      bool firstOnPage) {
    return PrintMemberMaterialSection(surface, y, chapterNumber, section, subsection, 0, use, member, firstOnPage);
}

int MemberMaterialSection::PrintMaterialRebarBlock(graphics::DrawingSurface* surface, int y, int member,
                                                   bool firstOnPage) {
    // The heading belongs to part 0, so the zero numbers and the input-data use are mere fillers
    // here and for the moduli.
    return PrintMemberMaterialSection(surface, y, 0, 0, 0, 1, SectionUse::InputData, member, firstOnPage);
}

int MemberMaterialSection::PrintMaterialModulusBlock(graphics::DrawingSurface* surface, int y, int member,
                                                     bool firstOnPage) {
    return PrintMemberMaterialSection(surface, y, 0, 0, 0, 2, SectionUse::InputData, member, firstOnPage);
}

}  // namespace pier
