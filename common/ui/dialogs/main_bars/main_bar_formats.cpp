/*
 * Turns the design and its unit system into what the main-bar dialogs print and look up: number
 * formats, layer headings, bar lists, face names and areas, and the governing section record. The
 * functions keep no changing state, so a text reflects the design at the moment of the call. A
 * missing member, face or section ends in an empty text or a null pointer, and the bar lookups run
 * through the grade that GradeOf gives.
 */
#include "common/ui/dialogs/main_bars/main_bar_formats.h"

#include "common/model/text/text_format.h"
#include "common/model/text/unit_label.h"
#include "common/rc/design/rc_arrange_design.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/materials/rc_member.h"
#include "common/rc/materials/steel_bar_table.h"
#include "common/rc/section/rc_base.h"

#include <algorithm>
#include <cstdio>

namespace mainbars {

namespace {
constexpr int kUnitLength = 4;
constexpr int kUnitArea = 5;
}  // namespace

// Only system 1 is SI; every other value takes the cm formats. The factor 10.0 brings section
// lengths in cm to the mm of the pitches, so a width of 120 cm counts as 1200 mm.
UnitFormats UnitFormats::Of(int unitSystem) {
    UnitFormats f;
    f.unitSystem = unitSystem;
    const bool si = unitSystem == 1;
    f.area = si ? "%10.1f" : "%10.3f";
    f.length = si ? "%10.1f" : "%10.2f";
    f.widthFactor = si ? 1.0 : 10.0;
    f.areaDecimals = si ? 1 : 3;
    CUnitLabel plain(unitSystem, 1);
    f.lengthUnit = plain.GetPlainText(kUnitLength);
    f.areaUnit = plain.GetPlainText(kUnitArea);
    f.areaMarkup = CUnitLabel(unitSystem, 0).GetText(kUnitArea);
    return f;
}

std::string UnitFormats::Dimension(double value) const { return FormatNumber(length, value) + " " + lengthUnit; }

// g counts half steps up from one layer: 0 gives "1段", while 3 is odd and gives 3 * 0.5 + 1.0,
// "2.5段".
std::string GroupHeading(int g) {
    char text[32];
    if (g % 2 == 0) std::snprintf(text, sizeof text, "%d段", g / 2 + 1);
    else std::snprintf(text, sizeof text, "%2.1f段", g * 0.5 + 1.0);
    return text;
}

// The fallback is static because a reference is returned; otherwise the reference is good only
// while the member's own string lives.
const std::string& GradeOf(const CRcArrangeDesign& design) {
    static const std::string none;
    return design.m_pMember != nullptr ? design.m_pMember->m_material.m_strSteelGrade : none;
}

bool RealCounts(const CRcArrangeDesign& design) {
    return design.m_pMember != nullptr && design.m_pMember->m_nBarGroupSetting != 0;
}

std::vector<editgrid::DropDownItem> GradeBars(const CRcArrangeDesign& design) {
    std::vector<editgrid::DropDownItem> items;
    CSteelBar bar;
    for (int i = 0; SteelBarTableGetBar(GradeOf(design), i, bar) != 0; ++i) items.emplace_back(i, bar.m_strName);
    return items;
}

// bar is also the read buffer of the search, so its content is the wanted bar only when true is
// returned.
bool FindGradeBar(const CRcArrangeDesign& design, const std::string& name, CSteelBar& bar) {
    for (int i = 0; SteelBarTableGetBar(GradeOf(design), i, bar) != 0; ++i) {
        if (bar.m_strName == name) return true;
    }
    return false;
}

const std::string& FaceName(const CRcArrangeDesign& design, int face) {
    static const std::string none;
    return face >= 0 && face < 4 ? design.m_strTexts[static_cast<std::size_t>(face)] : none;
}

FaceTexts FaceTextsOf(const CRcBase* section, int face, const UnitFormats& formats, bool trimmed) {
    if (section == nullptr) return {};
    auto text = [trimmed](const char* format, double value) {
        return trimmed ? FormatNumberTrimmed(format, value) : FormatNumber(format, value);
    };
    return {text(formats.area, section->GetRequiredRebarArea(face)), text(formats.area, section->GetFaceBarArea(face)),
            text(kRatioFormat, section->GetFaceRebarRatio(face))};
}

int GoverningRecordIndex(const CRcArrangeDesign& design) {
    // The direction is clamped because it indexes m_nChosenSection. A choice other than 1, a
    // negative one included, falls to record 0.
    const int direction = std::clamp(design.m_nGoverningDirection, 0, 1);
    const int chosen = design.m_nChosenSection[static_cast<std::size_t>(direction)];
    return chosen == 1 ? 1 : 0;
}

// A record without a section counts as no record, so a caller may use GetSection() of a non-null
// result directly.
CRcBentStArrInfo* GoverningRecord(const CRcArrangeDesign& design) {
    CRcBentStArrInfo* record = design.m_pSections[static_cast<std::size_t>(GoverningRecordIndex(design))];
    return record != nullptr && record->GetSection() != nullptr ? record : nullptr;
}

CRcBase* GoverningSection(const CRcArrangeDesign& design) {
    CRcBentStArrInfo* record = GoverningRecord(design);
    return record != nullptr ? record->GetSection() : nullptr;
}

}  // namespace mainbars
