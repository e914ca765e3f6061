#include "pier/calc/stability/direct_foundation.h"

#include "common/model/loads/calc_case_base.h"
#include "pier/calc/calc_messages.h"
#include "pier/calc/calc_rounding.h"
#include "pier/calc/shapes/footing_profile.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/stability/safety_results.h"
#include "pier/model/tarvo_pcalc.h"

#include <cmath>
#include <string>

namespace pier::calc {

namespace direct_foundation_detail {

// Sliding base width rules.
constexpr int kSlideLoadInclination = 1;  // 荷重傾斜を考慮
constexpr int kSlideLowestFace = 2;       // 最下面幅のみ
constexpr int kSlideHorizontalFaces = 3;  // 水平面のみ

// A resultant that presses on the ground; without one the eccentricity has no value.
bool CarriesVerticalLoad(double v) { return v > 0.00001; }

}  // namespace direct_foundation_detail

using namespace direct_foundation_detail;

double OtherDirectionDeadLoadEccentricity(const SafetyCaseRecord& caseRecord) {
    return GetLoadEccentricity(caseRecord.m_dPermanentVAcross, caseRecord.m_dPermanentMAcross);
}

void ResetSafetyBasicInfos(CTarvoPCalc& model) {
    model.GetSafetyBasicInfo(0).ResetCounts();
    model.GetSafetyBasicInfo(1).ResetCounts();
}

void InitSafetyBasicInfo(CTarvoPCalc& model, int direction) {
    const CTarvoSafetyDirectInfo& direct = model.GetSafetyDirectInfo();
    CTarvoSafetyBasicInfo& summary = model.GetSafetyBasicInfo(direction);
    CTarvoBodyOption options;
    model.GetBodyOption(options);
    summary.m_nResultCount = model.GetSafetyResultCount(direction);
    summary.m_nFailedReaction = summary.m_nFailedSliding = summary.m_nFailedEccentricity = 0;
    summary.m_nFailedBearing = 0;
    summary.m_nFailedStepSurface = direct.m_bStepSurfaceCheck != 0 ? 0 : -1;
    summary.m_nBaseShape = direct.m_nBaseShape;
    SetSummaryWidths(summary, model.GetFootingShapeRecord(), options.m_nStepCount != 0,
                     IsStepDirection(model, direction));
}

int GetHorizontalFace(const CTarvoPCalc& model, int face, double* start, double* width) {
    CTarvoBodyOption options;
    model.GetBodyOption(options);
    return ::GetHorizontalFace(model.GetFootingShapeRecord(), options.m_nStepCount != 0, face, start, width);
}

double CalcHorizontalFaceForce(const CTarvoPCalc& model, const DirectCheckRecord& check, double b0, double across) {
    double force = 0.0;
    const int count = GetHorizontalFace(model, -1);
    for (int face = 0; face < count; ++face) {
        double start = 0.0, width = 0.0;
        GetHorizontalFace(model, face, &start, &width);
        force += GroundReactionOnFace(check.m_dX, check.m_dQ1, check.m_dQ2, b0, across, start, width);
    }
    return RoundForce(force);
}

int CalcCrossStepGroundReaction(const CTarvoSafetyBasicInfo& summary, const SafetyCaseRecord& caseRecord,
                                DirectCheckRecord& check, double v, double m, StepCorrectionRecord* record) {
    // The pier takes the dead load's edge pressures along the step unrounded.
    const CrossStepRules rules{false, [](const std::string& text) { ShowCalcMessage(text); }};
    return ::CalcCrossStepGroundReaction(summary, caseRecord, check, v, m, rules, record);
}

double CalcGroundReactionAndSliding(CTarvoPCalc& model, int direction, const CTarvoSafetyDirectInfo& direct,
                                    const CTarvoSafetyBasicInfo& summary, const SafetyCaseRecord& caseRecord,
                                    DirectCheckRecord& check, double v, double m) {
    const double b = summary.m_dB, l = summary.m_dWidthAcross;
    const double s = model.GetStepSign(direction);
    const bool stepDirection = IsStepDirection(model, direction);
    const double e = GetLoadEccentricity(v, m);
    check.m_dESliding = e;
    check.m_dBearingWidth = std::max(RoundLength(b - 2.0 * e), 0.0);

    double slideWidth = b;
    check.m_dOmega = 0.0;
    if (stepDirection) {
        const double alpha = direct.m_dPhi * 3.141592653589793 / 180.0 / 2.0 + 3.141592653589793 / 4.0 - check.m_dTheta;
        check.m_dOmega = alpha;
        if (direct.m_nSlidingBaseWidth == kSlideLoadInclination) {
            double g = b;
            if (alpha >= 3.141592653589793 / 2.0)
                g = 0.0;
            else if (alpha > 0.0)
                g = summary.m_dStepHeight / std::tan(alpha);
            slideWidth = RoundLength(b - g);
        } else if (direct.m_nSlidingBaseWidth == kSlideLowestFace) {
            slideWidth = summary.m_dLowestBaseWidth;
        }
        if (m * s < 0.0) slideWidth = b;
    }
    check.m_dBs = slideWidth;
    check.m_dBearingArea = check.m_dBearingWidth * check.m_dLDash;

    const bool corrected = !stepDirection && direct.m_bStepReactionCorrection != 0;
    if (corrected) {
        check.m_bReactionComputed = CalcCrossStepGroundReaction(summary, caseRecord, check, v, m);
    } else {
        const BaseGroundReaction r = CalcBaseGroundReaction(v, m, b, l);
        check.m_dX = check.m_dXUncorrected = r.x;
        check.m_dQ1 = check.m_dQ1Uncorrected = r.q1;
        check.m_dQ2 = check.m_dQ2Uncorrected = r.q2;
        if (!r.computed) check.m_bReactionComputed = 0;
    }

    // The vertical force on the sliding face. The horizontal faces carry the force that presses on
    // them whichever end of the footing the step lies at.
    double vs = v;
    if (stepDirection && m * s >= 0.0) {
        if (direct.m_nSlidingBaseWidth == kSlideHorizontalFaces) {
            vs = RoundForce(CalcHorizontalFaceForce(model, check, b, l));
        } else if (check.m_dX > slideWidth) {
            const double w = RoundForce(GroundPressureAt(check.m_dX, check.m_dQ1, check.m_dQ2, b, slideWidth));
            vs = RoundForce(l * (w + check.m_dQ1) * slideWidth / 2.0);
        }
    }
    check.m_dVDash = vs;
    check.m_dHu = RoundForce(vs > 0.0 ? std::fabs(vs * direct.m_dTanPhiB + direct.m_dCB * check.m_dBearingArea)
                                      : std::fabs(direct.m_dCB * check.m_dBearingArea));
    const double h = caseRecord.m_dH;
    check.m_dSlidingFactor = std::fabs(h) > 0.00001 ? std::fabs(check.m_dHu / h) : 100000.0;
    return check.m_dSlidingFactor;
}

void CheckDirectFoundationCase(CTarvoPCalc& model, int direction, const CTarvoSafetyDirectInfo& direct,
                               const CTarvoSafetyBasicInfo& summary, CTarvoSafetyFoundResult& result) {
    const SafetyCaseRecord& rec = result.m_caseRecord;
    DirectCheckRecord& check = result.m_checkRecord;
    const double eAll = GetLoadEccentricity(rec.m_dV, rec.m_dM);
    check.m_dEOrdinary = eAll;
    check.m_dE = eAll;
    check.m_bEccentricityOrdinary = 1;
    const bool differ = (rec.m_dSlidingV != rec.m_dV || rec.m_dSlidingM != rec.m_dM) && rec.m_dSlidingV > 0.00001;
    if (differ) {
        const double eOt = GetLoadEccentricity(rec.m_dSlidingV, rec.m_dSlidingM);
        if (eOt > eAll) {
            check.m_dE = eOt;
            check.m_bEccentricityOrdinary = 0;
        }
    }
    const double eAcross = direct.m_bCrossEccentricity != 0 ? OtherDirectionDeadLoadEccentricity(rec) : 0.0;
    check.m_dLDash = std::max(RoundLength(summary.m_dWidthAcross - 2.0 * eAcross), 0.0);

    check.m_bReactionComputed = 1;
    check.m_nAreaChoice = 1;
    const double fsAll = CalcGroundReactionAndSliding(model, direction, direct, summary, rec, check, rec.m_dV, rec.m_dM);
    check.m_dThetaSliding = check.m_dTheta;
    check.m_dXSliding = check.m_dX;
    check.m_dSlidingArea = check.m_dBearingArea;
    check.m_dSlidingWidth = check.m_dBearingWidth;
    check.m_dQ1Sliding = check.m_dQ1;
    check.m_dQ2Sliding = check.m_dQ2;

    if (!differ) return;
    DirectCheckRecord scratch = check;
    scratch.m_dTheta = std::atan2(std::fabs(rec.m_dH), std::fabs(rec.m_dSlidingV));
    const double fsOt =
        CalcGroundReactionAndSliding(model, direction, direct, summary, rec, scratch, rec.m_dSlidingV, rec.m_dSlidingM);
    if (!(fsOt < fsAll)) return;
    check.m_dThetaSliding = scratch.m_dTheta;
    check.m_dESliding = scratch.m_dESliding;
    check.m_dSlidingWidth = scratch.m_dBearingWidth;
    check.m_dVDash = scratch.m_dVDash;
    check.m_dHu = scratch.m_dHu;
    check.m_dSlidingFactor = scratch.m_dSlidingFactor;
    check.m_dSlidingArea = scratch.m_dBearingArea;
    check.m_dBs = scratch.m_dBs;
    check.m_dXSliding = scratch.m_dX;
    check.m_dQ1Sliding = scratch.m_dQ1;
    check.m_dQ2Sliding = scratch.m_dQ2;
    check.m_nAreaChoice = 0;
}

double GetSlopeSideSign(const CTarvoPCalc& model, int direction) {
    if (IsStepDirection(model, direction)) return model.GetStepSign(direction);
    return model.GetSafetyDirectInfo().m_nSlopePosition == 2 ? -1.0 : 1.0;
}

int IsSlopeBearingDirection(const CTarvoPCalc& model, int direction) {
    const CTarvoSafetyDirectInfo& direct = model.GetSafetyDirectInfo();
    const bool onSlope = IsStepDirection(model, direction) || direct.m_nSlopePosition != 0;
    return (direct.m_nSlopeCapacityMethod != 0 && onSlope &&
            direct.m_slopes[direction != 0 ? 1 : 0].m_dBeta > 0.00001)
               ? 1
               : 0;
}

int CheckDirectFoundation(CTarvoPCalc& model, BearingCapacityCalculator* bearing) {
    model.ClearCalcDone(CalcBit::Stability | CalcBit::GroundReaction);
    CTarvoSafetyDirectInfo& direct = model.GetSafetyDirectInfo();
    direct.PrepareForCheck(model.GetUnitWeight());
    bool allReactions = true;
    for (int d = 0; d < 2; ++d) {
        InitSafetyBasicInfo(model, d);
        CTarvoSafetyBasicInfo& summary = model.GetSafetyBasicInfo(d);
        if (direct.m_bBearingCapacityCheck == 0 || bearing == nullptr) summary.m_nFailedBearing = -1;
        const int count = model.GetSafetyResultCount(d);
        for (int j = 0; j < count; ++j) {
            auto* result = dynamic_cast<CTarvoSafetyFoundResult*>(model.GetSafetyResult(d, j));
            if (result == nullptr) return 0;
            const CTarvoCalcCaseBase* loadCase = model.GetCalcCase(d, result->GetCaseIndex());
            if (loadCase == nullptr) return 0;
            const CTarvoSafetyDirectAllow& allow =
                loadCase->m_nStabilitySituation != 0 ? direct.m_seismicAllow : direct.m_ordinaryAllow;
            DirectCheckRecord& check = result->m_checkRecord;

            CheckDirectFoundationCase(model, d, direct, summary, *result);
            check.m_dEAllow = RoundLength(summary.m_dB / allow.m_dEccentricityDivisor);
            check.m_bEccentricityOK = check.m_dEAllow >= check.m_dE ? 1 : 0;
            if (check.m_bEccentricityOK == 0) ++summary.m_nFailedEccentricity;

            check.m_dHuOverFs = RoundForce(check.m_dHu / allow.m_dFs);
            const double fs = check.m_dSlidingFactor;
            check.m_bSlidingOK = std::isfinite(fs) && fs >= allow.m_dFs ? 1 : 0;
            if (check.m_bSlidingOK == 0) ++summary.m_nFailedSliding;

            if (check.m_bReactionComputed != 0) {
                check.m_bReactionOK = allow.m_dQa >= check.m_dQ1 ? 1 : 0;
                if (check.m_bReactionOK == 0) ++summary.m_nFailedReaction;
            } else {
                check.m_bReactionOK = 0;
                allReactions = false;
            }

            if (direct.m_bBearingCapacityCheck != 0 && bearing != nullptr) {
                if (CarriesVerticalLoad(result->m_caseRecord.m_dV)) {
                    if (bearing->Calculate(model, d, j, summary, *result) == 0) return 0;
                    check.m_dQa = RoundForce(check.m_dRuDash / allow.m_dFq);
                    check.m_bBearingOK = check.m_dQa >= result->m_caseRecord.m_dV ? 1 : 0;
                    if (check.m_bBearingOK == 0) ++summary.m_nFailedBearing;
                } else {
                    // Nothing presses on the ground: the case has failed its eccentricity, and there
                    // is no load whose inclination or bearing capacity could be asked for.
                    check.m_dQd = check.m_dQf = check.m_dRu = check.m_dRuDash = check.m_dQa = 0.0;
                    check.m_bBearingOK = 1;
                }
            }

            check.m_nGoverningFace = -1;
            for (StepFaceRecord& face : check.m_stepFaces) face.m_dBetaI = face.m_dLi = face.m_dTauSum = -1.0;
            if (IsStepDirection(model, d) && direct.m_bStepSurfaceCheck != 0) {
                if (CheckCutRockFaces(model, direct, summary, allow.m_dFc, d, *result) == 0)
                    ++summary.m_nFailedStepSurface;
            }
        }
    }
    model.SetCalcDone(CalcBit::Stability, 1);
    if (allReactions) model.SetCalcDone(CalcBit::GroundReaction, 1);
    return 1;
}

}  // namespace pier::calc
