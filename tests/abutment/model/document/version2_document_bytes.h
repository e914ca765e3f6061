#pragma once
// The stream of an abutment document's model root as a program of file version 1.00 to 2.99 wrote
// it, built member by member from that layout: members stored in their current layout are written
// by their own Serialize, the older ones (six states, the options without a version, body options,
// the soil block without α and the earth-pressure records before 2.00, the counted load cases, the
// direct-foundation settings before 2.00, the old result counts, the ten footing-option ints, the
// footing member's material, the stability records, the footing lists of that time, the older page
// format and seven print-order chapters) by hand or by the older records' own writers.

#include "abutment/model/loads/old_calc_case_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/pile/stability/safety_old_records.h"
#include "common/rc/legacy/old_moment_check_position.h"
#include "common/rc/legacy/old_moment_results.h"
#include "common/rc/legacy/old_shear_check_position.h"
#include "common/rc/legacy/old_shear_results.h"
#include "platform/core/archive.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace abutment_document_test {

using namespace abutment;

// Earth-pressure records 1 (backfill) and 2 (step back face) before 2.00: flags a and b, then the
// values in the order of those layouts.
struct Pre200EarthRecords {
    std::int32_t a = 0, b = 0;
    std::vector<std::uint8_t> Backfill() const {
        platform::Archive ar;
        ar << a << b << 30.0 << 5.0;                   // φ, c
        ar << 10.0 << 20.0 << 0.99 << 0.31;            // ordinary: q, δ, (dropped), KA
        ar << 3.5 << 15.0 << 0.24 << 0.52;             // seismic: q, δ, kh, KEA
        ar << 1.1 << 2.2 << 3.3 << 4.4 << 5.5 << 6.6;  // input groups 1 and 2: height, Ph, Pv
        ar << 0.28 << 0.11 << 0.47 << 0.19;            // KH, KV ordinary; KH, KV seismic
        return ar.Bytes();
    }
    std::vector<std::uint8_t> StepBack() const {
        platform::Archive ar;
        ar << a << b << 8.0 << 1.25 << 0.6 << 35.0 << 2.0;  // α, H, block 1 value 2, φ, c
        ar << 9.0 << 21.0 << 0.98 << 0.29;
        ar << 4.5 << 16.0 << 0.18 << 0.45;
        ar << 7.1 << 7.2 << 7.3 << 8.1 << 8.2 << 8.3;
        return ar.Bytes();
    }
};

// The print data of a document before 3.00: the older page format, which holds the head of the
// print order, then seven chapters (0 入力データ, 1 設計条件, 2 底版中心作用力, 3 安定計算,
// 4 footing, 5 数量計算, 6 概算工費) whose records, head and links go to today's ten.
struct Version2PrintData {
    std::int32_t head = 3;
    std::array<std::int32_t, 7> next{3, -1, -1, 6, 5, -1, -1};

    std::vector<std::uint8_t> Bytes2xx() const {
        platform::Archive ar;
        ar << std::int32_t{1} << head << std::int32_t{0} << std::int32_t{5} << std::int32_t{1};
        ar << std::string("- ? -") << std::int32_t{0} << std::int32_t{3} << std::string("第?章");
        ar << 20.0 << 21.0 << 22.0 << 23.0 << std::int32_t{2} << std::int32_t{1};
        ar << std::string("見出しA") << std::string("見出しB") << std::string("脚注C") << std::string("脚注D");
        ar << std::int32_t{2};
        for (std::int32_t chapter = 0; chapter < 7; ++chapter) {
            CSequencePrintItem item;
            item.m_nReserved1 = 100 + chapter;  // marks the old chapter the record came from
            item.m_bSelected = 1;
            item.m_nNext = next[static_cast<std::size_t>(chapter)];
            item.Serialize(ar);
        }
        return ar.Bytes();
    }
};

struct Version2Document {
    std::int32_t version = 206;
    // Direct stability, ground reaction, footing bending, footing shear, quantities, cost.
    std::array<std::int32_t, 6> states{0, 0, 0, 0, 0, 0};
    std::array<std::int32_t, 4> legacy{1, 0, 2, 1};
    std::int32_t edition = 2;
    std::int32_t unitSystem = 0;
    double gravity = 9.8;
    std::array<std::int32_t, 4> body{0, 1, 0, 0};  // step count, step position, side, wall thickness
    double alpha = 12.0;                          // backfill slope α of the soil block (from 2.00)
    double thetaD = 5.0;                          // surcharge slope θd
    double backfillWeight = 19.0, backfillSubmerged = 10.5;  // unit weights 8 and 9
    double stepBackWeight = 17.0, stepBackSubmerged = 8.5;   // unit weights 10 and 11
    double backfillBlockValue = 1.75;             // point block 1, value 1, of record 1 (from 2.00)
    double stepBackBlockValue = 2.25;             // the same of record 2
    Pre200EarthRecords pre200Earth{0, 1};
    double footingThickness = 2.5;
    std::int32_t footingMinRebarRule = 2;         // the third of the ten footing-option ints
    Version2PrintData print;
    std::vector<std::string> axisCases{"常時"};
    std::array<std::int32_t, 2> oldCounts{0, 0};  // stored stability results per direction
    // One position with one case result in the lists of section A-A, upper bars (written only
    // with the list's state set).
    double positionDistance = 1.5;

    std::vector<std::uint8_t> Model() const {
        platform::Archive ar;
        for (std::int32_t state : states) ar << state;
        ar << edition;
        for (std::int32_t value : legacy) ar << value;
        ar << unitSystem << gravity;
        for (std::int32_t value : body) ar << value;
        const std::array<double, 11> weights{24.5, 24.5, 10.0, 20.0, 11.0, 18.0, 9.0,
                                             backfillWeight, backfillSubmerged, stepBackWeight, stepBackSubmerged};
        for (double w : weights) ar << w;
        for (int i = 0; i < 12; ++i) ar << 0.2;
        // Soil block: shape, range, Hd, θd, inertia, Hd', α (from 2.00), outline valid; four segments.
        ar << std::int32_t{1} << std::int32_t{2} << 1.5 << thetaD << std::int32_t{0} << 0.0;
        if (version >= 200) ar << alpha;
        ar << std::int32_t{0};
        for (int i = 0; i < 4; ++i) ar << std::int32_t{0} << 0.0 << 0.0 << 0.0 << 0.0;
        for (int i = 0; i < 2; ++i) CWaterLevelInfo().Serialize(ar);
        if (version < 200) {
            for (const std::vector<std::uint8_t>& record : {pre200Earth.Backfill(), pre200Earth.StepBack()})
                for (std::uint8_t byte : record) ar << byte;
        } else {
            CEarthPressInfo backfill{0, 0, 10.0};
            backfill.m_blocks[0].m_dValue1 = backfillBlockValue;
            backfill.m_dPhi = 30.0;
            backfill.Serialize(ar);
            CEarthPressInfo stepBack{0, 0, 10.0};
            stepBack.m_blocks[0].m_dValue1 = stepBackBlockValue;
            stepBack.m_dAlpha = 4.0;
            stepBack.Serialize(ar);
        }
        COverloadInfo().Serialize(ar);
        // Per direction an unused int, the count and the old cases one after the other.
        ar << std::int32_t{77};
        ar.WriteCount(axisCases.size());
        for (const std::string& name : axisCases) {
            CCalcCaseInfo record;
            record.m_strName = name;
            record.Serialize(ar);
        }
        ar << std::int32_t{78};
        ar.WriteCount(0);
        for (int i = 0; i < 2; ++i) CSuperloadMethod().Serialize(ar);
        ar << std::int32_t{79};  // the int before the arbitrary loads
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
        if (version < 200) {
            for (std::int32_t option = 1; option <= (version > 100 ? 21 : 20); ++option) ar << (option == 21 ? 0 : option % 2);
            for (int i = 0; i < 10; ++i) ar << 3.0;
            for (int i = 0; i < 14; ++i) ar << 0.5;
            for (int i = 0; i < 8; ++i) ar << 0.0;
        } else {
            CTarvoSafetyDirectInfo().Serialize(ar);
        }
        for (int d = 0; d < 2; ++d) {
            for (int i = 0; i < 7; ++i) ar << std::int32_t{-1};
            for (int i = 0; i < 4; ++i) ar << 0.0;
        }
        ar << oldCounts[0] << oldCounts[1];
        // Footing options: member state, check position, minimum-rebar rule, member dimensions,
        // upper and lower widths, direction moment, shear span correction, lower surcharge, reaction.
        for (std::int32_t value : {0, 0, footingMinRebarRule, 0, 1, 0, 0, 0, 0, 0}) ar << value;
        CRcMaterial().Serialize(ar);
        CTarvoVolume().Serialize(ar);
        if (states[0] != 0) {
            for (std::size_t d = 0; d < 2; ++d) {
                if (oldCounts[d] <= 0) continue;
                std::vector<CTarvoSafeInfoOld> records(static_cast<std::size_t>(oldCounts[d]));
                for (std::size_t i = 0; i < records.size(); ++i)
                    records[i].m_caseRecord.m_nCaseIndex = static_cast<std::int32_t>(i);
                ar.WriteCount(records.size());
                SerializeSafeInfoOldArray(ar, records);
            }
        }
        // Footing lists of that time: the list's int, its flag, an unused int, the NG count, an
        // unused int, two doubles, then the counted positions.
        const auto listHead = [&ar](std::int32_t calculated, std::size_t count) {
            ar << std::int32_t{0} << calculated << std::int32_t{0} << std::int32_t{0} << std::int32_t{0} << 0.0 << 0.0;
            ar.WriteCount(count);
        };
        if (states[2] != 0) {
            for (int root = 0; root < 8; ++root) {
                listHead(root == 0 ? 1 : 0, root == 0 ? 1 : 0);
                if (root != 0) continue;
                CMomentCheckPositionV2 position;
                position.m_nCalculated = 1;
                position.m_dDistance = positionDistance;
                position.m_dH = 1500.0;
                position.m_dB = 1000.0;
                position.m_results.push_back(std::make_unique<CTarvoMomentResultV2>());
                position.Serialize(ar);
            }
        }
        if (states[3] != 0) {
            for (int root = 0; root < 8; ++root) {
                listHead(root == 0 ? 1 : 0, root == 0 ? 1 : 0);
                if (root != 0) continue;
                CShearCheckPositionV2Abut position;
                position.m_nWords = {1, 2, 0, 0, 1, 0, -1, 0, 0};
                position.m_dValues = {1500.0, 1000.0, 1400.0, 0.0, positionDistance, 0.0, 0.0, 1.0};
                auto result = std::make_unique<CTarvoShearResultV2Abut>();
                result->m_nWords[8] = 1;
                result->m_nCaseIndex = 0;
                position.m_results.push_back(std::move(result));
                position.Serialize(ar);
            }
        }
        for (std::uint8_t byte : print.Bytes2xx()) ar << byte;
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
