// The parts of older documents that the model root reads itself: where each old value of the first
// step earth-pressure record, the load cases, the arbitrary loads, the direct-foundation data, the
// level-2 superstructure weights, the stability results and the report settings goes today.

#include "pier/model/tarvo_pcalc.h"

#include "common/model/document/element_count.h"
#include "pier/model/loads/calc_case_info.h"
#include "pier/model/loads/old_calc_case_info.h"
#include "pier/model/seismic/horizont_endurance_info.h"
#include "pier/model/stability/safety_old_records.h"
#include "platform/core/archive.h"

#include <vector>

namespace pier {

namespace {

// The shortest old load case: the twenty assignment slots of three ints each are always stored.
constexpr std::size_t kMinOldCaseBytes = 20 * 12;

// An old stability record in the layout of 3.00 becomes a result of the foundation (pile or direct)
// at the end of the direction's list.
void AppendFromV3(CTarvoPCalc& model, const CTarvoSafetyInfoV3& record, bool pile, int direction) {
    std::unique_ptr<CTarvoSafetyBase> result;
    if (pile)
        result = std::make_unique<CTarvoSafetyPileResult>();
    else
        result = std::make_unique<CTarvoSafetyFoundResult>();
    // The conversion comes before the append, because the pointer is empty once it has been moved.
    result->ConvertFromV3(record);
    model.AppendSafetyResult(std::move(result), direction);
}

}  // namespace

// Reads the first record behind the step. From 2.00 on it has its own layout; before that it is
// put together value by value, partly from the unit weights. Load must therefore have read the
// options and unit weights by now.
void CTarvoPCalc::ReadStepEarthPressure(platform::Archive& ar) {
    CEarthPressInfo& record = m_stepEarthPress[0];
    if (m_nFileVersion >= 200) {
        record.Serialize(ar);
    } else {
        // Before 2.00 the method counted the other way round.
        std::int32_t& method = m_optionInfo.m_nOldEarthPressMethod;
        // Turns 0, 1, 2 into 3, 2, 1, and any other value into 0. The reference changes the option
        // itself, so the rule taken from it at the end of this method is already the converted
        // number.
        method = method == 0 ? 3 : method == 1 ? 2 : method == 2 ? 1 : 0;

        std::int32_t a = 0, b = 0;
        ar >> a >> b;
        // Two flags become one rule and the second wins: a = 1, b = 0 gives 1, while a = 1, b = 1
        // gives 2.
        record.m_nWallFrictionRule = b != 0 ? 2 : a != 0 ? 1 : 0;
        ar >> record.m_dAlpha >> record.m_dH >> record.m_blocks[0].m_dValue2 >> record.m_dPhi >> record.m_dC;
        // Slot 0 holds the ordinary values and slot 1 the seismic ones. The k of slot 0 is read
        // only to keep the archive in step; just the seismic k is kept.
        for (int slot = 0; slot < 2; ++slot) {
            double q = 0.0, delta = 0.0, k = 0.0, coefficient = 0.0;
            ar >> q >> delta >> k >> coefficient;
            (slot == 0 ? record.m_dQ : record.m_dQSeismic) = q;
            record.SetWallFriction(0, slot, delta, 0, 1);
            if (slot == 1) record.m_dKh[0] = k;
            record.m_dK[slot == 0 ? CEarthPressInfo::kKA : CEarthPressInfo::kKEA][0] = coefficient;
        }
        // Entered pressures: active, then passive; the buoyancy-ignored column of the ordinary and
        // the seismic record of that kind.
        for (int passive = 0; passive < 2; ++passive) {
            double y = 0.0, ph = 0.0, pv = 0.0;
            ar >> y >> ph >> pv;
            // Each stored triple fills both the ordinary and the seismic record of its kind, so
            // two triples give four filled inputs.
            for (int seismic = 0; seismic < 2; ++seismic) {
                CEpInputInfo& input = record.m_input[static_cast<std::size_t>(CEarthPressInfo::KindOf(passive, seismic))];
                input.m_dY[0] = y;
                input.m_dPh[0] = ph;
                input.m_dPv[0] = pv;
            }
        }
        // The values read above include neither a load width rule nor soil weights, so the rule is
        // fixed and the weights come from the step soil.
        record.m_nLoadWidthRule = 1;
        record.m_dGamma = m_unitWeight.m_dStepSoil;
        record.m_dGammaSubmerged = m_unitWeight.m_dStepSoilSubmerged;
    }
    // Applies to both layouts above: a 2.50 document, for example, has its record read whole, and
    // then these two fields are replaced from the options.
    if (m_nFileVersion < 307) {
        record.m_nActivePassiveRule = m_optionInfo.m_nOldEarthPressMethod;
        record.m_nInputMethod = m_optionInfo.m_nOldEarthPressSwitch != 0 ? 1 : 0;
    }
}

// Fills both directions from one of three layouts: from 3.04 a list of today's case type, from
// 3.00 a list of old records, and before that a count followed by bare records. Old records are
// converted in file order, which matters because other data refer to a case by its number.
void CTarvoPCalc::ReadOldCalcCases(platform::Archive& ar) {
    for (std::size_t direction = 0; direction < m_calcCases.size(); ++direction) {
        CCalcCaseRootBase& cases = m_calcCases[direction];
        cases.RemoveAllCases();
        if (m_nFileVersion >= 304) {
            std::vector<std::unique_ptr<CTarvoCalcCaseInfo>> read;
            platform::SerializeObjectList(ar, read);
            for (auto& calcCase : read) cases.InsertCase(std::move(calcCase), -1);
            continue;
        }
        std::vector<std::unique_ptr<CCalcCaseInfo>> old;
        if (m_nFileVersion >= 300) {
            platform::SerializeObjectList(ar, old);
        } else {
            std::int32_t unused = 0;
            ar >> unused;
            const std::size_t count = ar.ReadCount();
            // The count comes from the file, so it is checked against the smallest case size, 240
            // bytes, before the loop creates a record for each.
            CheckFixedCount(ar, count, kMinOldCaseBytes, "old load-case count");
            for (std::size_t i = 0; i < count; ++i) {
                auto record = std::make_unique<CCalcCaseInfo>();
                record->Serialize(ar);
                old.push_back(std::move(record));
            }
        }
        for (const auto& record : old) {
            auto converted = std::make_unique<CTarvoCalcCaseInfo>();
            converted->FromOldCase(*record);
            cases.InsertCase(std::move(converted), -1);
        }
    }
}

void CTarvoPCalc::ReadAnyloads(platform::Archive& ar) {
    // Before 3.00 an extra int stands ahead of the list; it must be consumed or the list would
    // start four bytes early.
    if (m_nFileVersion < 300) {
        std::int32_t unused = 0;
        ar >> unused;
    }
    m_anyloads.RemoveAll();
    m_anyloads.Serialize(ar);
}

// Separate from ReadAnyloads because it needs the footing thickness, which Load reads only after
// the loads.
void CTarvoPCalc::FixOldAnyloads() {
    if (m_nFileVersion >= 401) return;
    for (std::size_t i = 0; i < m_anyloads.GetCount(); ++i) {
        const auto index = static_cast<std::ptrdiff_t>(i);
        CAnyloadInfo load;
        m_anyloads.GetAnyload(load, index);
        switch (load.m_nLoadForm) {
        case AnyloadForm::VerticalConcentrated:
        // With a footing 2.0 thick, the fifth value of these two forms becomes -2.0.
        case AnyloadForm::ConcentratedMoment: load.m_dValues[4] = -GetFootingThickness(); break;
        case AnyloadForm::VerticalOnColumn: load.m_dValues[3] = 0.0; break;
        // This continues the for loop, not the switch, so loads of other forms are not written
        // back.
        default: continue;
        }
        // The changes were made to a copy and take effect only here.
        m_anyloads.SetAnyload(load, index);
    }
}

void CTarvoPCalc::ReadDirectFoundationData(platform::Archive& ar) {
    CTarvoSafetyDirectInfo& data = m_safetyDirectInfo;
    if (m_nFileVersion >= 200) return data.Serialize(ar);

    // Twenty option ints; the one the old layout lacks (the thirteenth) keeps its value, and two
    // options the old program did not know take the values that reproduce its results.
    std::int32_t* const options[20] = {
        &data.m_nSlopePosition,      &data.m_nBaseShape,           &data.m_nLevelCapacityMethod,
        &data.m_nSlopeCapacityMethod, &data.m_nLevelOnSlopeMethod, &data.m_nBearingFactorInput,
        &data.m_nSlopeFactorGraph,   &data.m_nStepBackSlope,       &data.m_nSizeEffectFixed,
        &data.m_nSlidingBaseWidth,   &data.m_nLiveLoadRule,        &data.m_bSlopeAngleCorrection,
        &data.m_bEmbedmentIncrease,  &data.m_bDeadLoadBuoyancy,    &data.m_bCrossEccentricity,
        &data.m_bStepReactionCorrection, &data.m_bStepSurfaceCheck, &data.m_bDeadLoadOverload,
        &data.m_bRecalcEarthPressure, &data.m_bBearingCapacityCheck};
    // The array order is the file order; moving an entry would put values into the wrong options.
    for (std::int32_t* option : options) ar >> *option;
    data.m_nOption21 = 1;
    data.m_nFactorGraph = 1;

    for (CTarvoSafetyDirectAllow* allow : {&data.m_ordinaryAllow, &data.m_seismicAllow})
        ar >> allow->m_dQa >> allow->m_dFs >> allow->m_dEccentricityDivisor >> allow->m_dFq >> allow->m_dFc;

    double dropped = 0.0;
    // The two dropped doubles have no member to go to, yet must be read so that the values after
    // them land correctly.
    ar >> data.m_dLambda >> data.m_dMu >> data.m_dCo >> data.m_dBo >> data.m_dCohesionRatio >> dropped >> dropped >>
        data.m_dBearingWeight >> data.m_dBearingWeightSubmerged >> data.m_dGroundValue40 >> data.m_dPhi >> data.m_dC >>
        data.m_dTanPhiB >> data.m_dCB;
    for (CTarvoSafetySlopeBase& slope : data.m_slopes) ar >> slope.m_dBeta >> slope.m_dB >> slope.m_dH1 >> slope.m_dH2;
}

// Fills two records for each direction from four layouts. Only from 4.07 on are both stored as
// today's records; the older branches return early or fall through to the layout before 2.00.
void CTarvoPCalc::ReadLevel2SuperWeights(platform::Archive& ar) {
    if (m_nFileVersion >= 407) {
        for (auto& direction : m_level2SuperWeight)
            for (CEqLV2SuperStructWeightInfo& weight : direction) weight.Serialize(ar);
        return;
    }
    if (m_nFileVersion >= 305) {
        for (auto& direction : m_level2SuperWeight) {
            direction[0].Serialize(ar);
            // One record was stored for the direction, so the second starts as its copy.
            direction[1].CopyFrom(direction[0]);
        }
        return;
    }
    if (m_nFileVersion >= 200) {
        CHorizontEnduranceInfo old;
        old.Serialize(ar);
        for (std::size_t d = 0; d < m_level2SuperWeight.size(); ++d)
            old.m_data[d].MoveInto(m_level2SuperWeight[d][0], m_level2SuperWeight[d][1]);
        return;
    }
    for (std::size_t d = 0; d < m_level2SuperWeight.size(); ++d) {
        CEqLV2SuperStructWeightInfo& first = m_level2SuperWeight[d][0];
        std::int32_t caseNumber = 0;
        double weight = 0.0, dropped = 0.0;
        ar >> caseNumber >> weight;
        // Five doubles follow each weight and are skipped to reach the next direction's case
        // number.
        for (int i = 0; i < 5; ++i) ar >> dropped;
        first.m_nDeadLoadCase = caseNumber;
        // The load cases must already be read. A number without a case gives null and leaves the
        // name as it was.
        if (const CTarvoCalcCaseBase* calcCase = GetCalcCase(static_cast<int>(d), caseNumber))
            first.m_strCaseName = calcCase->m_strName;
        // The single old weight fills both entries: 5000 becomes 5000 and 5000.
        first.m_dWU = {weight, weight};
        first.m_dMe = {};
        first.m_dKhcF = {};
        first.m_dKhcG = {};
        // Copied last, so that the second record gets all the values set above.
        m_level2SuperWeight[d][1].CopyFrom(first);
    }
}

void CTarvoPCalc::ReadSafetyResultsV200(platform::Archive& ar, int direction) {
    // Before 2.10 Load sets the foundation type to 0, so these results are always those of a
    // direct foundation.
    for (const CTarvoSafetyInfoV3& converted : ReadSafeInfoOldElements(ar)) AppendFromV3(*this, converted, false, direction);
}

void CTarvoPCalc::ReadSafetyResultsV210(platform::Archive& ar, int direction) {
    std::vector<std::unique_ptr<CTarvoSafetyInfo>> old;
    platform::SerializeObjectList(ar, old);
    // Two conversions in a row: the old record to the 3.00 layout, then that to today's result, so
    // only one step deals with today's classes.
    for (const auto& record : old) {
        CTarvoSafetyInfoV3 converted;
        converted.ConvertFromInfo(*record);
        AppendFromV3(*this, converted, false, direction);
    }
}

void CTarvoPCalc::ReadSafetyResultsV300(platform::Archive& ar, int direction) {
    std::vector<std::unique_ptr<CTarvoSafetyInfoV3>> old;
    platform::SerializeObjectList(ar, old);
    // Only foundation type 1 yields pile results; the other types become direct-foundation
    // results.
    for (const auto& record : old) AppendFromV3(*this, *record, m_nFoundationType == 1, direction);
}

// From 4.01 the print order is read whole and the method returns. Older files go on to the
// renumbering below, with the head taken from the old page format before 2.09 or from a single int
// after the form.
void CTarvoPCalc::ReadPrintSettings(platform::Archive& ar) {
    if (m_nFileVersion < 209) {
        ReadOldPageFormat(ar);
    } else {
        m_printForm.Serialize(ar);
        if (m_nFileVersion >= 401) return m_printOrder.Serialize(ar);
        std::int32_t head = 0;
        ar >> head;
        m_printOrder.SetHead(head);
    }

    // Eight chapters in the old numbering; the chapters added since keep their values.
    m_printOrder.SetHead(MapOldChapter(m_printOrder.GetHead()));
    for (int chapter = 0; chapter < 8; ++chapter) {
        // Both the place of a record and its link use old numbers, so both are mapped: old chapter
        // 3 followed by 4 becomes record 8 with next 6.
        CSequencePrintItem* record = m_printOrder.GetRecord(MapOldChapter(chapter));
        record->Serialize(ar);
        record->m_nNext = MapOldChapter(record->m_nNext);
    }
    // Checked only after the loop, when the head and all eight links are in the new numbering.
    m_printOrder.CheckChain();
}

void CTarvoPCalc::ReadOldPageFormat(platform::Archive& ar) {
    // The head returned here is still an old chapter number; ReadPrintSettings maps it afterwards.
    m_printOrder.SetHead(m_printForm.ReadOlderLayout(ar));
}

// Must be applied just once to a number: 4 gives 6, and a second pass would turn that into 9.
// Values outside 3 to 7 come back unchanged.
int CTarvoPCalc::MapOldChapter(int chapter) {
    switch (chapter) {
    case 3: return 8;
    case 4: return 6;
    case 5: return 7;
    case 6: return 9;
    case 7: return 10;
    default: return chapter;
    }
}

}  // namespace pier
