#pragma once
// The stream of an abutment document's model root as a program of file version 3.00 to 3.99 wrote
// it, built member by member from that layout: members stored in their current layout are written
// by their own Serialize, the older ones (body options, load cases, wall structure, the footing
// member's material, the level-2 case lists and results, the level-2 footing lists, the eight
// print-order chapters) by hand or by the older records' own writers.

#include "abutment/model/loads/old_calc_case_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/pile/stability/safety_old_records.h"
#include "common/rc/legacy/old_check_position.h"
#include "platform/core/archive.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace abutment_document_test {

using namespace abutment;

struct Version3Document {
    std::int32_t version = 303;
    std::int32_t foundationType = 0;
    std::int32_t recheckFlag = 1;                 // stored from 3.02 on
    std::array<std::int32_t, 4> legacy{1, 0, 2, 1};
    std::int32_t edition = 3;
    std::array<std::int32_t, 4> body{0, 1, 0, 0};  // step count, step position, side, wall thickness
    double alpha = 12.0;                          // backfill slope α of the soil block
    double thetaD = 5.0;                          // surcharge slope θd
    double backfillWeight = 19.0, backfillSubmerged = 10.5;    // unit weights 8 and 9
    double stepBackWeight = 17.0, stepBackSubmerged = 8.5;     // unit weights 10 and 11
    double backfillBlockValue = 1.75;             // point block 1, value 1, of earth-pressure record 1
    double stepBackBlockValue = 2.25;             // the same of record 2
    double footingThickness = 2.5;
    std::int32_t footingMinRebarRule = 2;         // footing option 4
    std::int32_t printHead = 3;                   // chapters of 3.xx
    std::array<std::int32_t, 8> printNext{6, -1, -1, 7, -1, -1, -1, -1};
    std::vector<std::string> axisCases{"常時"};
    std::int32_t stabilityRecords = 0;            // stability case records of each direction

    std::vector<std::uint8_t> Model() const {
        platform::Archive ar;
        for (int i = 0; i < 9; ++i) ar << std::int32_t{0};
        CTarvoOptionInfo options;
        options.m_nCodeEdition = edition;
        options.m_nUnitSystem = 1;
        options.m_nLegacy = legacy;
        options.Serialize(ar);
        ar << foundationType;
        if (version >= 302) ar << recheckFlag;
        for (std::int32_t value : body) ar << value;
        const std::array<double, 11> weights{24.5, 24.5, 10.0, 20.0, 11.0, 18.0, 9.0,
                                             backfillWeight, backfillSubmerged, stepBackWeight, stepBackSubmerged};
        for (double w : weights) ar << w;
        for (int i = 0; i < 12; ++i) ar << 0.2;
        // Soil block: shape, range, Hd, θd, inertia, Hd', α, outline valid; four empty segments.
        ar << std::int32_t{1} << std::int32_t{2} << 1.5 << thetaD << std::int32_t{0} << 0.0 << alpha
           << std::int32_t{0};
        for (int i = 0; i < 4; ++i) ar << std::int32_t{0} << 0.0 << 0.0 << 0.0 << 0.0;
        for (int i = 0; i < 2; ++i) CWaterLevelInfo().Serialize(ar);
        CEarthPressInfo backfill{0, 0, 10.0};
        backfill.m_blocks[0].m_dValue1 = backfillBlockValue;
        backfill.m_dPhi = 30.0;
        backfill.Serialize(ar);
        CEarthPressInfo stepBack{0, 0, 10.0};
        stepBack.m_blocks[0].m_dValue1 = stepBackBlockValue;
        stepBack.m_dAlpha = 4.0;
        stepBack.Serialize(ar);
        COverloadInfo().Serialize(ar);
        std::vector<std::unique_ptr<CCalcCaseInfo>> axis;
        for (const std::string& name : axisCases) {
            axis.push_back(std::make_unique<CCalcCaseInfo>());
            axis.back()->m_strName = name;
        }
        platform::SerializeObjectList(ar, axis);
        ar.WriteCount(0);
        for (int i = 0; i < 2; ++i) CSuperloadMethod().Serialize(ar);
        // One concentrated vertical load, whose fifth value the reader replaces.
        CAnyloadList loads;
        CAnyloadInfo load;
        load.m_nLoadForm = 0;
        load.m_dValues = {100.0, 0.5, 0.0, 0.0, 9.0, 0.0};
        loads.AddAnyload(load);
        loads.Serialize(ar);
        ar << 0.0 << 0.0;
        for (int i = 0; i < 10; ++i) ar << 1.0 + i;  // wall structure HP .. LW
        ar << footingThickness << 6.0 << 10.0;
        for (int i = 0; i < 16; ++i) ar << 0.0;
        CTarvoSafetyDirectInfo().Serialize(ar);
        for (int d = 0; d < 2; ++d) {
            for (int i = 0; i < 7; ++i) ar << std::int32_t{-1};
            for (int i = 0; i < 4; ++i) ar << 0.0;
        }
        CFootingOption footing;
        footing.Set(kFootMinRebarRule, footingMinRebarRule);
        footing.Serialize(ar);
        CRcMaterial().Serialize(ar);
        CHorizontEnduranceInfo().Serialize(ar);
        CTarvoVolume().Serialize(ar);
        CPileArrangement().Serialize(ar);
        // Level-2 case root of 3.xx: seven ints and two empty lists; the stability case records.
        for (int i = 0; i < 7; ++i) ar << std::int32_t{0};
        ar.WriteCount(0);
        ar.WriteCount(0);
        // Objects written through the archive live until the stream is done: it tells them apart by
        // their address.
        std::array<std::vector<std::unique_ptr<CTarvoSafetyInfoV3>>, 2> records;
        for (auto& list : records) {
            for (int i = 0; i < stabilityRecords; ++i) list.push_back(std::make_unique<CTarvoSafetyInfoV3>());
            platform::SerializeObjectList(ar, list);
        }
        // No level-1 footing state: no level-1 lists. Eight empty level-2 lists of 3.xx.
        for (int i = 0; i < 8; ++i) {
            CCheckPositionRootV3().Serialize(ar);
            ar << std::int32_t{0};
        }
        CPrintFormInfo().Serialize(ar);
        ar << printHead;
        for (std::int32_t next : printNext) {
            CSequencePrintItem item;
            item.m_nNext = next;
            item.m_bSelected = 1;
            item.Serialize(ar);
        }
        return ar.Bytes();
    }

    // The header of the version (codes 1101, 251, an empty title), then the model.
    std::vector<std::uint8_t> Document() const {
        platform::Archive ar;
        CZWIDInfo header("FT_ZWTARVOABUT", 1101, 251, version / 100, version % 100);
        CZWIDInfo::Write(ar, header);
        std::vector<std::uint8_t> bytes = ar.Bytes();
        const std::vector<std::uint8_t> model = Model();
        bytes.insert(bytes.end(), model.begin(), model.end());
        return bytes;
    }
};

}  // namespace abutment_document_test
