#pragma once
// The ultimate bearing intensity qu of a direct foundation, as both programs compute it: on level
// ground (Nc, Nq, Nγ) and with the load edge at the slope shoulder (the slope's Nc and Nγ, no q·Nq,
// the stepped base's reduction), by the road-bridge formula (with the embedment κ, and from the
// H14 edition on the size factors Sc, Sq, Sγ), the NEXCO S55 formula or the later NEXCO formulas
// (the size factors (C/Co)^λ and B*^μ). Each program answers what it numbers differently: which
// formula a method number selects, and the decimals it rounds qu to.

class CTarvoSafetyBasicInfo;
class CTarvoSafetyDirectInfo;
struct DirectCheckRecord;
struct SafetyCaseRecord;

enum class UltimateBearingFormula { RoadBridge, NexcoS55, Nexco };

struct UltimateBearingRules {
    // The formula of a method number of the settings' three method fields.
    UltimateBearingFormula (*formulaOf)(int method) = nullptr;
    // The flag UsesH14BearingFormula is asked with (the pier 0, the abutment its slope method).
    int h14Flag = 0;
    // qu to the program's decimals.
    double (*round)(double) = nullptr;
};

enum class BearingPass { LevelGround, SlopeShoulder };

// qu of the pass for the case, with the method the case selects (on a slope the level-on-slope
// method for level ground, the slope method at the shoulder; else the level method), α and β of the
// base shape stored for the pass, κ and the H14 size factors stored where the road-bridge formula
// sets them; γ2 is the bearing ground's weight, submerged when the case has buoyancy and a water
// level of 0 or more. The cohesion ratio is held within 1 to 10 and a size factor of a base not above
// 0 is 0, so that no power becomes infinite; a qu that is not a number is 0. Rounded by the rules and
// stored as qu(level) m_dQd or qu(slope) m_dQbo; returned.
double CalcUltimateBearingIntensity(const CTarvoSafetyDirectInfo& info, const CTarvoSafetyBasicInfo& basic,
                                    const SafetyCaseRecord& caseRecord, DirectCheckRecord& check, int direction,
                                    double q, bool onSlope, BearingPass pass, const UltimateBearingRules& rules);
