#pragma once
// A member's "材質/許容応力度" as both programs' input-data chapters print it, in three parts that a
// page break may separate: 0 two blank lines unless first on the page, the heading (the program's:
// a subsection "材質/許容応力度" or the member's own section title), a blank line and the concrete
// allowables; 1 one blank line unless first on the page and the rebar allowables; 2 the same with
// the elastic moduli. Tables at x = 8 mm.

#include "common/graphics/surface/drawing_surface.h"

#include <functional>

namespace report {

class MaterialTables;
class ReportPage;

inline constexpr int kMemberMaterialParts = 3;
inline constexpr const char* kMemberMaterialTitle = "材質/許容応力度";

// The heading of part 0 at y; its height (also without a surface).
using MemberMaterialHeading = std::function<int(graphics::DrawingSurface* surface, int y)>;

// The member's material data, part 0..2; -1 for another part, a table's negative height unchanged.
int PrintMemberMaterialPart(const ReportPage& page, MaterialTables& tables, graphics::DrawingSurface* surface, int y,
                            int part, int member, bool firstOnPage, const MemberMaterialHeading& heading);

}  // namespace report
