#pragma once
// What the main-bar dialogs share: number formats by unit system, the names of the layer options,
// the bars of the member's grade, and the design's settings as the dialogs read them.

#include "common/ui/dialogs/grid/styled_layout.h"

#include <string>
#include <vector>

class CRcArrangeDesign;
class CRcBentStArrInfo;
class CRcBase;
class CSteelBar;

namespace mainbars {

// The formats of the dialogs: SI lengths in mm "%10.1f" and areas in mm² "%10.1f"; otherwise
// lengths in cm "%10.2f" and areas in cm² "%10.3f". Pitches are always mm "%10.1f".
struct UnitFormats {
    int unitSystem = 1;
    const char* area = "%10.1f";
    const char* length = "%10.1f";
    double widthFactor = 1.0;  // section lengths to mm (pitches)
    int areaDecimals = 1;      // layer areas are rounded to these decimals
    std::string lengthUnit;    // "mm" / "cm"
    std::string areaUnit;      // "mm2" / "cm2"
    std::string areaMarkup;    // "@RU[mm][2]" for the unit captions

    static UnitFormats Of(int unitSystem);
    // The dimension lines' value: the length format, a blank and the unit (not trimmed).
    std::string Dimension(double value) const;
};

inline constexpr const char* kPitchFormat = "%10.1f";
inline constexpr const char* kRatioFormat = "%10.3f";
inline constexpr const char* kRangeCaption = "配筋の設定";

// The heading of layer option g: "1段", "1.5段", "2段", ..., "5段".
std::string GroupHeading(int g);

// The member's steel grade ("" without a member); whether its bar counts are real numbers.
const std::string& GradeOf(const CRcArrangeDesign& design);
bool RealCounts(const CRcArrangeDesign& design);
// The grade's bars in table order, as a grid's drop-down list (entry number = bar index).
std::vector<editgrid::DropDownItem> GradeBars(const CRcArrangeDesign& design);
// The bar of that name in the grade; false when the table does not know it.
bool FindGradeBar(const CRcArrangeDesign& design, const std::string& name, CSteelBar& bar);
// The face's name of the design ("" for a face outside 0..3).
const std::string& FaceName(const CRcArrangeDesign& design, int face);

// A face's areas and rebar ratio as the decision dialogs show them: the required area Asn and the
// provided area As in the area format, the ratio p in "%10.3f"; trimmed on the left or as formatted.
// Empty without a section.
struct FaceTexts {
    std::string asn;
    std::string as;
    std::string ratio;
};
FaceTexts FaceTextsOf(const CRcBase* section, int face, const UnitFormats& formats, bool trimmed);

// The governing section record: Sections[ChosenSection[GoverningDirection]], the first when none
// is chosen; null when the design holds none (or it has no section).
int GoverningRecordIndex(const CRcArrangeDesign& design);
CRcBentStArrInfo* GoverningRecord(const CRcArrangeDesign& design);
CRcBase* GoverningSection(const CRcArrangeDesign& design);

}  // namespace mainbars
