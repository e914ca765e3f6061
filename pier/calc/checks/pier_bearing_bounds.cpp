#include "pier/calc/checks/pier_bearing_bounds.h"

#include "common/model/globals.h"
#include "pier/model/beam/beam_names.h"
#include "pier/model/beam/pier_beam_info.h"
#include "pier/model/loads/beam_calc_case_info.h"
#include "pier/model/loads/shoe_load_info.h"
#include "pier/model/loads/shoe_load_position.h"
#include "pier/model/structure/tarvo_body_option.h"
#include "pier/model/tarvo_pcalc.h"

#include <string>

namespace pier::calc {

namespace {

// "支承１ No.2 " (line and bearing from 0).
std::string BearingName(int line, std::size_t index) {
    return std::string(GetSuperloadBearingName(line)) + " No." + std::to_string(index + 1) + " ";
}

}  // namespace

void AddPierBearings(const CTarvoPCalc& model, bool every, std::vector<input_bounds::BoundedValue>& out) {
    CTarvoBodyOption body;
    model.GetBodyOption(body);
    const int lines = body.m_nTopShape != 0 ? 2 : 1;
    for (int line = 0; line < lines; ++line) {
        const CPierShoeLoadPositionArr& positions = model.GetShoeLoadPositions(line);
        for (std::size_t i = 0; i < positions.GetCount(); ++i) {
            CShoeLoadPosition position;
            if (!positions.GetPosition(static_cast<std::ptrdiff_t>(i), position)) continue;
            out.push_back({"支承位置 " + BearingName(line, i) + "Ｘ", position.m_dX, kBearingX, "m"});
            // The first bearing's ｄ is not edited.
            if (i > 0) out.push_back({"支承位置 " + BearingName(line, i) + "ｄ", position.m_dSpacing, kBearingSpacing, "m"});
        }
    }
    const std::string unit = g_UnitSystem == 1 ? "kN" : "tf";
    const CPierBeamInfo& beam = model.GetBeamInfo();
    for (int kind = 0; kind < 2; ++kind) {
        for (std::size_t c = 0; c < beam.GetCalcCaseCount(kind); ++c) {
            const auto* beamCase = dynamic_cast<const CBeamCalcCaseInfo*>(beam.GetCalcCase(kind, static_cast<std::ptrdiff_t>(c)));
            if (beamCase == nullptr) continue;
            if (every || !input_bounds::kPierIncreaseFactor.Holds(beamCase->m_dIncreaseFactor))
                out.push_back({std::string("梁の荷重ケース ") + GetBeamLoadDirectionName(kind) + " ケース" +
                                   std::to_string(c + 1) + "(" + beamCase->m_strName + ") 割増係数",
                               beamCase->m_dIncreaseFactor, input_bounds::kPierIncreaseFactor, ""});
            for (int line = 0; line < lines; ++line)
                for (std::size_t i = 0; i < beamCase->GetShoeLoadCount(line); ++i) {
                    const auto read = [&](int component, const char* name) {
                        const double value = beamCase->GetShoeLoadValue(line, static_cast<std::ptrdiff_t>(i), component);
                        if (!every && kBearingLoad.Holds(value)) return;
                        out.push_back({std::string("支承反力 ") + GetBeamLoadDirectionName(kind) + " ケース" +
                                           std::to_string(c + 1) + " " + BearingName(line, i) + name,
                                       value, kBearingLoad, unit});
                    };
                    // The vertical cases carry dead and live loads, the horizontal ones the horizontal
                    // reaction.
                    if (kind == 0) {
                        read(CShoeLoadInfo::kDeadLoad, "死荷重");
                        read(CShoeLoadInfo::kLiveLoad, "活荷重");
                    } else {
                        read(CShoeLoadInfo::kHorizontal, "水平反力");
                    }
                }
        }
    }
}

}  // namespace pier::calc
