#pragma once
// The stream of a pier document's model root as a program of an older file version wrote it, built
// step by step from the document layout: the member order, which members a version stores, and the
// old layouts of the members whose old forms the model root or the member reads (counts, ints and
// doubles written by hand). Members stored in their own current layout are written by their own
// Serialize, and lists of objects through the archive, so that the class and object numbering of
// the whole stream is the archive's.

#include "../../../common/rc/old_layout_bytes.h"
#include "common/model/loads/anyload_list.h"
#include "common/model/loads/kh_info.h"
#include "common/model/loads/unit_weight.h"
#include "common/model/soil/earth_press_info.h"
#include "common/model/soil/surcharge_soil.h"
#include "common/model/soil/water_level_info.h"
#include "pier/model/stability/safety_results.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/legacy/old_check_position.h"
#include "common/rc/positions/level2_check_roots.h"
#include "common/rc/materials/rc_member.h"
#include "common/report/format/print_form_info.h"
#include "common/report/order/print_order.h"
#include "pier/model/beam/pier_beam_info.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/footing/footing_slab_root.h"
#include "pier/model/loads/calc_case_info.h"
#include "pier/model/loads/old_calc_case_info.h"
#include "pier/model/loads/shoe_load_position.h"
#include "pier/model/loads/superload_method.h"
#include "pier/model/pile/tarvo_pile_arrangement.h"
#include "pier/model/seismic/eq_case_root.h"
#include "pier/model/seismic/eq_lv2_super_struct_weight_info.h"
#include "pier/model/seismic/horizont_endurance_info.h"
#include "pier/model/stability/safety_basic_info.h"
#include "pier/model/stability/safety_direct_info.h"
#include "pier/model/stability/safety_old_records.h"
#include "pier/model/structure/tarvo_struct_pier.h"
#include "pier/model/structure/tarvo_volume.h"
#include "pier/model/tarvo_calc_flag.h"
#include "pier/model/tarvo_option_info.h"
#include "platform/core/archive.h"
#include "support/le_bytes.h"

#include <stdexcept>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pier_document_test {

using test_support::LeBytes;

// An arbitrary load in the layout of its object version: version, name, the seven ints, five values
// (a sixth from version 3 on).
struct OldAnyload {
    std::int32_t version = 3;
    std::int32_t form = 0;
    std::int32_t target = 0;
    std::array<double, 5> values{};
};

struct OldPierDocument {
    explicit OldPierDocument(int fileVersion) : version(fileVersion) {}

    int version;
    // Calculation flags in the order of the file before 4.11 (the last two from 3.00 on).
    std::int32_t directStability = 0, groundReaction = 0, footingMoment1 = 0, footingShear1 = 0, footingMoment2 = 0,
                 footingShear2 = 0, volume = 0, cost = 0, slab = 0, pileStability = 0;
    std::int32_t codeEdition = 4, unitSystem = 1;
    double gravity = 9.80665;
    std::int32_t oldEarthPressMethod = 0, oldEarthPressSwitch = 0, minRebarRule = 0;
    std::int32_t foundationType = 0;  // stored from 2.10 on
    std::int32_t postLoadState = 3;   // stored from 3.03 on
    std::int32_t stepCount = 0, stepPosition = 0, topShape = 0, columnShape = 0;
    CEarthPressInfo stepEarthPress{0, 0, 10.0};  // from 2.00 on, in its own layout
    CEarthPressInfo secondEarthPress{0, 0, 10.0};  // from 4.01 on
    std::vector<std::string> axisCases;          // names of the bridge-axis load cases
    std::vector<OldAnyload> anyloads;
    std::array<double, 2> offsets{0.5, 0.0};
    double thickness = 2.0, length = 10.0, width = 6.0;
    std::array<double, 8> top{1.5, 0.5, 0.0, 4.0, 6.0, 0.0, 0.0, 0.0};
    std::array<double, 8> bottom{};
    std::int32_t stabilityResults = 0;  // per direction, in the layout of the version
    // The summary counts of the stability basic data from 4.11 on; before, the old layout holds
    // the number of results in each of its seven ints.
    std::int32_t summaryCount = -1;
    // From 3.04 on: the level-2 shear list of section 0, side 0 holds one switched-on position with
    // one checked case whose stored moment sign is this value (0: the list is empty and off).
    double level2ShearSign = 0.0;
    std::int32_t footingLevel2ColumnData = 1;  // footing option 17, stored from 3.06 on
    std::int32_t footingMemberRange = 0;       // minimum-rebar check range of the footing member
    double columnKh = 0.2;                     // kh of the column's level-1 earth pressure, from 4.01 on
    std::vector<std::int32_t> contentsLevels;  // of the page format, from 2.09 on
    // Detail and detail-choice flags of the print-order records.
    std::vector<std::array<std::int32_t, 2>> printDetail;
    // Print order in the numbering of the version: head and the next chapter of each record.
    std::int32_t printHead = -1;
    std::vector<std::int32_t> printNext;  // empty: every record ends the chain

    // What Parts of the document layout give a new document: the first earth-pressure record soil
    // on concrete over the footing width with water in both situations and the bridge axis's kh,
    // the second the same but always active; a footing 1.0 wide and otherwise without dimensions;
    // footing option 17 off; the footing member checked as a beam member; the chapters' contents
    // levels 0, 0, 1, 3, 2, 1, 2, 2, 2, 0, 0; quantities and cost printed in summary, with no choice.
    static OldPierDocument NewDocument() {
        OldPierDocument d(411);
        d.postLoadState = 3;
        for (CEarthPressInfo* record : {&d.stepEarthPress, &d.secondEarthPress}) {
            record->m_nWallFrictionRule = 1;
            record->m_nLoadWidthRule = 1;
            record->m_bWaterOrdinary = 1;
            record->m_bWaterSeismic = 1;
        }
        d.stepEarthPress.m_dKh[0] = 0.2;
        d.secondEarthPress.m_nActivePassiveRule = 1;
        d.offsets = {0.0, 0.0};
        d.thickness = 0.0;
        d.length = 0.0;
        d.width = 1.0;
        d.top = {};
        d.footingLevel2ColumnData = 0;
        d.footingMemberRange = 1;
        d.contentsLevels = {0, 0, 1, 3, 2, 1, 2, 2, 2, 0, 0};
        d.printDetail.assign(11, {1, 1});
        d.printDetail[9] = d.printDetail[10] = {0, 0};
        return d;
    }

    std::vector<std::uint8_t> Bytes() const {
        m_written.clear();
        platform::Archive ar;
        const int v = version;
        auto raw = [&ar](const LeBytes& b) { ar.Write(b.bytes().data(), b.bytes().size()); };
        auto store = [&ar](auto record) { record.Serialize(ar); };

        // Calculation flags, options, foundation type, post-load state.
        if (v >= 411) {
            pier::CTarvoCalcFlag flags;
            flags.m_bDirectStability = directStability;
            flags.m_bFootingMoment1 = footingMoment1;
            flags.m_bFootingShear1 = footingShear1;
            flags.m_bFootingMoment2 = footingMoment2;
            flags.m_bFootingShear2 = footingShear2;
            flags.m_bFootingSlab = slab;
            flags.m_bPileStability = pileStability;
            store(flags);
        } else {
            raw(LeBytes()
                    .I32(directStability)
                    .I32(groundReaction)
                    .I32(footingMoment1)
                    .I32(footingShear1)
                    .I32(footingMoment2)
                    .I32(footingShear2)
                    .I32(volume)
                    .I32(cost)
                    .I32(slab)
                    .I32(pileStability));
        }
        LeBytes options;
        if (v >= 210) options.I32(0);
        options.I32(codeEdition).I32(unitSystem).F64(gravity).I32(oldEarthPressMethod).I32(oldEarthPressSwitch);
        if (v >= 306) options.I32(minRebarRule);
        if (v >= 210) options.I32(foundationType);
        if (v >= 303) options.I32(postLoadState);
        raw(options);

        LeBytes body;
        if (v >= 305) body.I32(0);
        raw(body.I32(stepCount).I32(stepPosition).I32(topShape).I32(1).I32(columnShape).I32(0));
        if (v >= 411) {
            store(CUnitWeight());
            store(CKhInfo());
            store(CTarvoSoilData());
        } else {
            // Unit weights, the six seismic coefficients of both directions, the old surcharge soil
            // with four empty segment slots.
            LeBytes old;
            for (double w : {24.5, 24.5, 24.5, 10.0, 20.0, 11.0, 18.0, 9.0, 19.0, 10.0}) old.F64(w);
            for (int i = 0; i < 12; ++i) old.F64(0.2);
            old.I32(2).I32(2).F64(0.0).F64(0.0).I32(0).F64(0.0).I32(0);
            for (int slot = 0; slot < 4; ++slot) old.I32(0).F64(0).F64(0).F64(0).F64(0);
            raw(old);
        }
        store(CWaterLevelInfo());
        store(CWaterLevelInfo());
        if (v >= 200) {
            CEarthPressInfo record = stepEarthPress;
            record.Serialize(ar);
        } else {
            LeBytes old;
            old.I32(1).I32(0).F64(0.0).F64(3.0).F64(0.0).F64(30.0).F64(0.0);
            for (int slot = 0; slot < 2; ++slot) old.F64(10.0).F64(10.0).F64(0.2).F64(0.3);
            for (int kind = 0; kind < 2; ++kind) old.F64(1.0).F64(2.0).F64(3.0);
            raw(old);
        }
        if (v >= 401) {
            CEarthPressInfo record = secondEarthPress;
            record.Serialize(ar);
        }

        WriteCases(ar);
        store(pier::CSuperloadMethod());
        store(pier::CSuperloadMethod());
        if (v >= 401) {
            store(pier::CPierShoeLoadPositionArr());
            store(pier::CPierShoeLoadPositionArr());
        }
        LeBytes loads;
        if (v < 300) loads.I32(0);
        loads.U16(static_cast<unsigned>(anyloads.size()));
        for (const OldAnyload& load : anyloads) {
            loads.I32(load.version).ShortString("L").I32(load.form).I32(0).I32(0).I32(0).I32(0).I32(load.target).I32(-1);
            for (double value : load.values) loads.F64(value);
            if (load.version >= 3) loads.F64(0.0);
        }
        raw(loads.F64(offsets[0]).F64(offsets[1]));
        if (v >= 305) {
            store(pier::CTarvoStructPier());
        } else {
            LeBytes old;
            for (int i = 0; i < 27; ++i) old.F64(0.0);
            raw(old);
        }
        LeBytes footing;
        footing.F64(thickness).F64(length).F64(width);
        for (double value : top) footing.F64(value);
        for (double value : bottom) footing.F64(value);
        raw(footing);

        if (v >= 200) {
            store(pier::CTarvoSafetyDirectInfo());
        } else {
            LeBytes old;
            for (int i = 0; i < 20; ++i) old.I32(0);
            for (int i = 0; i < 10 + 14 + 8; ++i) old.F64(1.0);
            raw(old);
        }
        for (int direction = 0; direction < 2; ++direction) {
            if (v >= 411) {
                pier::CTarvoSafetyBasicInfo basic;
                for (std::int32_t* count : {&basic.m_nResultCount, &basic.m_nFailedReaction, &basic.m_nFailedSliding,
                                            &basic.m_nFailedEccentricity, &basic.m_nFailedBearing,
                                            &basic.m_nFailedStepSurface})
                    *count = summaryCount;
                store(basic);
            } else {
                LeBytes old;
                for (int i = 0; i < 7; ++i) old.I32(stabilityResults);
                raw(old.F64(6.0).F64(10.0).F64(0.5).F64(4.0));
            }
        }
        if (v < 210) raw(LeBytes().I32(stabilityResults).I32(stabilityResults));
        if (v >= 401) {
            pier::CPierBeamInfo beam;
            beam.SetColumnShape(columnShape);
            beam.Serialize(ar);
            pier::CPierColumnInfo column;
            column.m_earthPress.m_dKh[0] = columnKh;
            column.Serialize(ar);
        }
        if (v >= 306) {
            pier::CFootingOption options;
            options.Set(pier::kFootColumnLevel2Data, footingLevel2ColumnData);
            options.Serialize(ar);
        } else {
            // Environment, cover reference, the minimum-rebar rule, seventeen options, the two pile
            // options from 2.10, seven further from 3.00 and one from 3.04.
            LeBytes old;
            old.I32(0).I32(0).I32(minRebarRule);
            for (std::int32_t value : {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) old.I32(value);
            if (v >= 210) old.I32(0).I32(1);
            if (v >= 300) old.I32(0).I32(0).I32(0).I32(0).I32(0).I32(0).I32(1);
            if (v >= 304) old.I32(1);
            raw(old);
        }
        if (v >= 304) {
            CRcMember member;
            member.m_nMinRebarRange = footingMemberRange;
            member.Serialize(ar);
        } else
            store(CRcMaterial());
        WriteLevel2Weights(ar);
        store(pier::CTarvoVolume());
        WriteStability(ar);

        // Level-1 footing lists only with their results; level-2 and slab lists always.
        if (footingMoment1 != 0 || (footingShear1 != 0 && v >= 300))
            throw std::logic_error("level-1 lists are not built here");
        if (footingShear1 != 0) WriteLevel1ShearRootsV2(ar);
        for (int shear = 0; shear < 2; ++shear)
            for (int root = 0; root < 8; ++root) WriteLevel2Root(ar, shear, root);
        if (v >= 304) {
            for (int i = 0; i < 4; ++i) store(pier::CFootingSlabRoot());
        } else if (v >= 300) {
            // The position record of 3.00 to 3.03, then the slab's own fields as it writes them.
            const std::vector<std::uint8_t> current = StoreOf(pier::CFootingSlabRoot());
            const std::size_t positionPart = StoreOf(CRcPosition()).size();
            for (int i = 0; i < 4; ++i) {
                store(CRcCheckPosition());
                ar.Write(current.data() + positionPart, current.size() - positionPart);
            }
        }
        WritePrintSettings(ar);
        return ar.Bytes();
    }

    // The whole document: the header of the version, then the model root's stream.
    std::vector<std::uint8_t> Document(std::string_view formatName = "FT_ZWTARVOPIER") const {
        LeBytes header;
        header.Raw(formatName).Zeros(24 - formatName.size()).I32(version / 100).I32(version % 100).I32(1101).I32(151).U8(0);
        std::vector<std::uint8_t> bytes = header.bytes();
        const std::vector<std::uint8_t> model = Bytes();
        bytes.insert(bytes.end(), model.begin(), model.end());
        return bytes;
    }

private:
    // Objects written through the archive live until the stream is done: the archive tells objects
    // apart by their address.
    template <class Record>
    Record& Keep() const {
        auto object = std::make_unique<Record>();
        Record& kept = *object;
        m_written.push_back(std::move(object));
        return kept;
    }
    mutable std::vector<std::unique_ptr<platform::PersistentObject>> m_written;

    template <class Record>
    static std::vector<std::uint8_t> StoreOf(Record record) {
        platform::Archive ar;
        record.Serialize(ar);
        return ar.Bytes();
    }

    void WriteCases(platform::Archive& ar) const {
        for (int direction = 0; direction < 2; ++direction) {
            const std::vector<std::string> names = direction == 0 ? axisCases : std::vector<std::string>{};
            if (version >= 411) {
                auto& root = Keep<CCalcCaseRootBase>();
                for (const std::string& name : names) {
                    auto c = std::make_unique<pier::CTarvoCalcCaseInfo>();
                    c->m_strName = name;
                    root.InsertCase(std::move(c), -1);
                }
                root.Serialize(ar);
                continue;
            }
            if (version < 300) {
                ar << std::int32_t{0};
                ar.WriteCount(names.size());
            } else {
                ar.WriteCount(names.size());
            }
            for (const std::string& name : names) {
                if (version >= 304) {
                    auto& c = Keep<pier::CTarvoCalcCaseInfo>();
                    c.m_strName = name;
                    ar.WriteObject(&c);
                } else {
                    auto& c = Keep<pier::CCalcCaseInfo>();
                    c.m_strName = name;
                    if (version >= 300)
                        ar.WriteObject(&c);
                    else
                        c.Serialize(ar);
                }
            }
        }
    }

    void WriteLevel2Weights(platform::Archive& ar) const {
        if (version >= 407) {
            for (int i = 0; i < 4; ++i) pier::CEqLV2SuperStructWeightInfo().Serialize(ar);
        } else if (version >= 305) {
            for (int d = 0; d < 2; ++d) {
                pier::CEqLV2SuperStructWeightInfo weight;
                weight.m_dWU = {100.0 * (d + 1), 50.0};
                weight.Serialize(ar);
            }
        } else if (version >= 200) {
            pier::CHorizontEnduranceInfo old;
            old.m_data[0].m_dWU = 100.0;
            old.m_data[1].m_dWU = 200.0;
            old.Serialize(ar);
        } else {
            LeBytes old;
            for (int d = 0; d < 2; ++d) {
                old.I32(0).F64(100.0 * (d + 1));
                for (int i = 0; i < 5; ++i) old.F64(0.0);
            }
            ar.Write(old.bytes().data(), old.bytes().size());
        }
    }

    void WriteStability(platform::Archive& ar) const {
        const std::size_t n = static_cast<std::size_t>(stabilityResults);
        if (version < 210) {
            if (directStability == 0) return;
            for (int direction = 0; direction < 2; ++direction) {
                if (n == 0) continue;
                ar.WriteCount(n);
                for (std::size_t i = 0; i < n; ++i) pier::CTarvoSafeInfoOld().Serialize(ar);
            }
            return;
        }
        // The rows span the footing's plan: L along the step direction, W across it.
        pier::CTarvoPileArrangement arrangement;
        const bool stepsAlongAxis = stepPosition == 0 || stepPosition == 2;
        arrangement.SetSpan(0, stepsAlongAxis ? length : width);
        arrangement.SetSpan(1, stepsAlongAxis ? width : length);
        arrangement.Serialize(ar);
        if (version >= 304) {
            pier::CEqCaseRoot().Serialize(ar);
        } else {
            LeBytes fields;
            for (std::int32_t value : {0, 1, 1, 0, 1, 1, 0}) fields.I32(value);
            ar.Write(fields.bytes().data(), fields.bytes().size());
            ar.WriteCount(0);
            ar.WriteCount(0);
        }
        for (int direction = 0; direction < 2; ++direction) {
            ar.WriteCount(n);
            for (std::size_t i = 0; i < n; ++i) {
                if (version >= 304)
                    ar.WriteObject(&Keep<pier::CTarvoSafetyFoundResult>());
                else if (version >= 300)
                    ar.WriteObject(&Keep<pier::CTarvoSafetyInfoV3>());
                else
                    ar.WriteObject(&Keep<pier::CTarvoSafetyInfo>());
            }
        }
    }

    void WriteLevel2ShearRootWithOneCase(platform::Archive& ar) const {
        CEqShearCheckRoot root;
        std::unique_ptr<CRcPosition> position = root.CreatePosition();
        std::unique_ptr<CRcResultBase> result = position->CreateResult();
        result->SetCalculated(1);
        dynamic_cast<CRcShearAnswerInfo&>(*result).m_dSignValue = level2ShearSign;
        position->AddResult(std::move(result));
        position->SetEnabled(1, 0);
        root.InsertPosition(std::move(position), -1);
        root.SetEnabled(1);
        root.Serialize(ar);
    }

    // The eight level-1 shear lists before 3.00: the list of section 1 (the step side of a footing
    // stepping towards the start), side 0, holds one switched-on position with one result; the
    // others are off and empty. Head: own int, calculated, unused, NG count, unused, offset,
    // overhang; then the counted position records.
    void WriteLevel1ShearRootsV2(platform::Archive& ar) const {
        LeBytes old;
        for (int root = 0; root < 8; ++root) {
            const bool held = root == 2;
            old.I32(0).I32(held ? 1 : 0).I32(0).I32(0).I32(0).F64(0.0).F64(0.0).U16(held ? 1 : 0);
            if (held) rc_test::AppendShearPositionV2(old, 1);
        }
        ar.Write(old.bytes().data(), old.bytes().size());
    }

    // A level-2 footing list switched off, in the layout of the version.
    void WriteLevel2Root(platform::Archive& ar, int shear, int root) const {
        if (version >= 304) {
            if (shear != 0 && root == 0 && level2ShearSign != 0.0)
                WriteLevel2ShearRootWithOneCase(ar);
            else if (shear != 0)
                CEqShearCheckRoot().Serialize(ar);
            else
                CEqMomentCheckRoot().Serialize(ar);
            return;
        }
        if (version >= 300) {
            CCheckPositionRootV3().Serialize(ar);
            ar << std::int32_t{shear != 0 ? 2 : 0};
            return;
        }
        LeBytes old;
        rc_test::AppendLevel2HeadV2(old, 0);
        if (shear != 0) {
            rc_test::AppendShearPositionV2(old, 0);
            rc_test::AppendShearResultV2(old, 0, 1, {});
        } else {
            rc_test::AppendMomentPositionV2(old, 0);
            rc_test::AppendOldEqMoment(old, 1, 0.0);
        }
        ar.Write(old.bytes().data(), old.bytes().size());
    }

    void WritePrintSettings(platform::Archive& ar) const {
        const int records = version >= 401 ? 11 : 8;
        auto next = [&](int chapter) {
            return chapter < static_cast<int>(printNext.size()) ? printNext[static_cast<std::size_t>(chapter)] : -1;
        };
        if (version >= 209) {
            CPrintFormInfo form;
            for (std::int32_t level : contentsLevels) form.AddContentsLevel(CContentsLevelInfo(level, level));
            form.Serialize(ar);
            ar << printHead;
        } else {
            LeBytes old;
            old.I32(0).I32(printHead).I32(1).I32(1).I32(4).ShortString("PAGE ?").I32(1).I32(1).ShortString("#?");
            old.F64(25.0).F64(25.0).F64(25.0).F64(25.0).I32(0).I32(0);
            old.ShortString("").ShortString("").ShortString("").ShortString("").I32(1);
            ar.Write(old.bytes().data(), old.bytes().size());
        }
        for (int chapter = 0; chapter < records; ++chapter) {
            const std::int32_t n = next(chapter);
            const bool listed = n != -1 || chapter == printHead;
            const std::array<std::int32_t, 2> detail =
                chapter < static_cast<int>(printDetail.size()) ? printDetail[static_cast<std::size_t>(chapter)]
                                                               : std::array<std::int32_t, 2>{1, 1};
            ar << std::int32_t{0} << std::int32_t{listed ? 1 : 0} << detail[1] << n << std::int32_t{0} << detail[0];
        }
    }
};

}  // namespace pier_document_test
