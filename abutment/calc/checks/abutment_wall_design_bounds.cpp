#include "abutment/calc/checks/abutment_wall_design_bounds.h"

#include "abutment/calc/checks/abutment_input_bounds.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"
#include "common/model/globals.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/section/bar_layer_bounds.h"
#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_steel_bar_info.h"

#include <cmath>
#include <string>

namespace abutment::calc {

namespace {

using input_bounds::BoundedValue;
using input_bounds::Range;

// The section's lengths: mm in SI, cm otherwise, as the wall's bending check makes the section.
double UnitsPerMetre(int unitSystem) { return unitSystem == 1 ? 1000.0 : 100.0; }
const char* SectionUnit(int unitSystem) { return unitSystem == 1 ? "mm" : "cm"; }

// Up to `length` where it is a length the dimensions allow, else up to their largest.
double UpTo(double length, double largest) {
    return std::isfinite(length) && length > 0.0 && length <= largest ? length : largest;
}

// The layers of both faces of a changed section, as the right-hand grids of the dialog edit them
// (face 0 "背面", 1 "前面"); the count or the pitch by the section below.
void AddChangedLayers(const CRcBase& section, bool pitchInput, const std::string& name, int unitSystem,
                      std::vector<BoundedValue>& out) {
    const Range cover = WallChangedCoverRange(section.GetHeight(), unitSystem);
    const Range pitch = WallChangedPitchRange(section.GetWidth(), unitSystem);
    const char* faces[] = {"背面側鉄筋", "前面側鉄筋"};
    for (int face = 0; face < 2; ++face) {
        for (int layer = 0; layer < section.GetLayerCount(face); ++layer) {
            const CRcSteelBarInfo* bars = section.GetBarLayer(face, layer);
            if (bars == nullptr) continue;
            const std::string row = name + " " + faces[face] + " " + std::to_string(layer + 1) + "段 ";
            out.push_back({row + "do", bars->GetCover(), cover, SectionUnit(unitSystem)});
            if (pitchInput) {
                // 0 is a layer the dialog cleared (no bars); any other pitch is one of its range.
                const double stored = bars->GetSpacing();
                out.push_back({row + "ﾋﾟｯﾁ", stored, stored == 0.0 ? Range{0.0, 0.0, false, false, true} : pitch, "mm"});
            }
            else
                out.push_back({row + "本数", static_cast<double>(bars->GetBarCount()), kWallChangedBarCount, ""});
        }
    }
}

void AddSectionChanges(const CAbutTWallInfo& wall, int unitSystem, std::vector<BoundedValue>& out) {
    for (std::size_t i = 1; i < wall.GetSectionCount(); ++i) {
        CWallMomentRoot* root = wall.GetMomentRoot(static_cast<std::ptrdiff_t>(i));
        if (root == nullptr) continue;
        // The bending grid numbers the sections from 1, the wall base first.
        const std::string name = "竪壁 断面" + std::to_string(i + 1);
        out.push_back({name + " 断面変化位置", root->GetHeight(), input_bounds::kDimension, "m"});
        if (const CWallChangeInfo* change = root->GetChangeInfo())
            out.push_back({name + " 決定した定着位置 hx", change->m_dDecidedAnchorage, kWallChangeHeight, "m"});
        const CRcBase* section = root->GetArrangement().GetSection();
        const CRcBentStArrInfo* below = wall.GetSectionArrangement(static_cast<std::ptrdiff_t>(i) - 1);
        if (section != nullptr && below != nullptr)
            AddChangedLayers(*section, below->m_nPitchInput != 0, name, unitSystem, out);
    }
}

}  // namespace

void AddWallHoopRanges(const CAbutTWallInfo& wall, int unitSystem, std::vector<BoundedValue>& out) {
    for (std::size_t i = 0; i < wall.GetShearBarRangeCount(); ++i) {
        const CRcShearStArrInfo* range = wall.GetShearBarRange(static_cast<std::ptrdiff_t>(i));
        if (range == nullptr) continue;
        const std::string name = "竪壁 帯鉄筋 No." + std::to_string(i + 1) + " ";
        // The first range starts at the wall base, which the dialog does not edit.
        if (i > 0) out.push_back({name + "配筋範囲の始点", range->m_dStoredValue, kWallChangeHeight, "m"});
        out.push_back({name + "本数", static_cast<double>(range->m_nSets), kWallHoopCount, ""});
        out.push_back({name + "間隔", range->m_dSpacing, kWallHoopSpacing, SectionUnit(unitSystem)});
    }
}

Range WallChangedCoverRange(double sectionDepth, int unitSystem) {
    return Range{0.0, UpTo(sectionDepth, input_bounds::kDimension.upper * UnitsPerMetre(unitSystem)), false, false,
                 true};
}

Range WallChangedPitchRange(double sectionWidth, int unitSystem) {
    // The dialog's pitch is in mm in both unit systems: a width in cm counts ten times.
    const double toMm = unitSystem == 1 ? 1.0 : 10.0;
    return Range{bar_layer_bounds::kSmallestPitchMm, UpTo(sectionWidth * toMm, input_bounds::kDimension.upper * 1000.0),
                 false, false, true};
}

void AddWallDesignData(const CTarvoACalc& model, std::vector<BoundedValue>& out) {
    const CAbutTWallInfo& wall = model.GetWallInfo();
    AddSectionChanges(wall, g_UnitSystem, out);
    AddWallHoopRanges(wall, g_UnitSystem, out);
}

void AddWallOptions(const CTarvoACalc& model, std::vector<BoundedValue>& out) {
    const CAbutTWallInfo& wall = model.GetWallInfo();
    if (wall.m_nMomentMethod == 1 || wall.m_nMomentMethod == 2)
        out.push_back({"竪壁 ﾓｰﾒﾝﾄ０位置 Ho", wall.m_dZeroMomentHeight, kWallZeroMomentHeight, "m"});
    if (g_CodeEdition >= kWallFirstFixedSectionEdition) return;
    const double automatic = wall.m_member.CalcLapLengthFactor();
    const double upper = std::isfinite(automatic) && automatic > 1000.0 ? automatic : 1000.0;
    out.push_back({"竪壁 重ね継手長 La", wall.m_member.m_dLapLength, Range{20.0, upper, false, false, false}, "φ"});
    out.push_back({"竪壁 σsaの低減係数 α", wall.m_member.m_dAllowReduction, kWallAllowReduction, ""});
}

bool WallHoopsWithinDialogs(const CAbutTWallInfo& wall) {
    std::vector<BoundedValue> hoops;
    AddWallHoopRanges(wall, g_UnitSystem, hoops);
    return input_bounds::WithinDialogs(hoops);
}

bool OnlyWallHoopsOutside(const CTarvoACalc& model) {
    std::vector<BoundedValue> hoops;
    AddWallHoopRanges(model.GetWallInfo(), g_UnitSystem, hoops);
    const std::size_t outside = input_bounds::Outside(hoops).size();
    return outside > 0 && input_bounds::Outside(AbutmentInputValues(model)).size() == outside;
}

}  // namespace abutment::calc
