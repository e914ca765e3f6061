// The parapet design data: the stored form with its refused values, the small records' layouts,
// and the face accessors with and without the fall-prevention device.

#include "abutment/model/parapet/parapet_info.h"

#include "common/model/globals.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/positions/rc_moment_results.h"
#include "platform/core/archive.h"
#include "support/globals_scope.h"
#include "support/le_bytes.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <vector>

namespace abutment {
namespace {

using test_support::LeBytes;
using test_support::LoadRecord;
using test_support::StoreRecord;

// Compares the stored record with a hand-built head byte by byte, so the order of the ints is
// fixed along with their values. The same bytes then serve for the version, truncation and copy
// checks.
TEST(ParapetInfo, NewRecordStartsWithItsSixteenOptionInts) {
    CParapetInfo parapet;
    const std::vector<std::uint8_t> stored = StoreRecord(parapet);
    LeBytes head;
    // Counted from 0, ints 4 and 8 start at 1 and the rest at 0. Int 0 is the version.
    for (std::int32_t v : {0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}) head.I32(v);
    // The size has to be asserted first: this form of std::equal takes its length from the head
    // alone and would read past the end of a shorter stored record.
    ASSERT_GT(stored.size(), head.bytes().size());
    EXPECT_TRUE(std::equal(head.bytes().begin(), head.bytes().end(), stored.begin()));
    EXPECT_EQ(parapet.m_nDeviceCount, 1);
    EXPECT_EQ(parapet.m_member.m_nMinRebarRange, 1);
    EXPECT_EQ(parapet.m_member.m_nUnitWidth, 1);
    EXPECT_EQ(parapet.m_member.m_nShearDetailing, 0);
    EXPECT_EQ(parapet.m_earthPressure.m_nWallFrictionRule, 1);

    // Whatever version was stored, the record holds 0 after reading and writes the same bytes.
    std::vector<std::uint8_t> versioned = stored;
    // Ints are stored low byte first, so changing byte 0 turns the stored version from 0 into 7
    // and leaves the rest of the record alone.
    versioned[0] = 7;
    CParapetInfo read;
    LoadRecord(read, versioned);
    EXPECT_EQ(read.m_nVersion, 0);
    EXPECT_EQ(StoreRecord(read), stored);
    test_support::ExpectEveryTruncationRefused<CParapetInfo>(stored);

    CParapetInfo copy;
    // The target starts out different from its source, so equal bytes afterwards show that
    // CopyFrom replaces what was there.
    copy.m_dHP = 3.0;
    copy.CopyFrom(read);
    EXPECT_EQ(StoreRecord(copy), stored);
}

TEST(ParapetInfo, DamagedOptionsAndDeviceCountsAreRefused) {
    CParapetInfo parapet;
    // 4 differs from the starting count of 1, which lets the assertion on the offset below
    // recognise the field.
    parapet.m_nDeviceCount = 4;
    const std::vector<std::uint8_t> good = StoreRecord(parapet);
    CParapetInfo probe;
    // The device count's place: after the 16 ints, the earth pressure, four doubles, one int, ten
    // doubles, the T-load and seven doubles.
    const std::size_t epSize = StoreRecord(probe.m_earthPressure).size();
    // The nested records are measured by storing them, so the offset follows their layouts when
    // these change size.
    const std::size_t tLoadSize = StoreRecord(probe.m_tLoad).size();
    const std::size_t countAt = 64 + epSize + 32 + 4 + 48 + tLoadSize + 56;
    // Guards the offset arithmetic. If a field were added in front of the count, the test would
    // stop here instead of damaging some other field in the rows below.
    ASSERT_EQ(good[countAt], 4);
    // Returns a copy of the good record with one int replaced, low byte first. The cast to
    // unsigned gives negative values a plain bit pattern to shift: −3 is 0xFFFFFFFD and goes in as
    // FD FF FF FF, while 10001 is 0x2711 and goes in as 11 27 00 00.
    auto with = [&](std::size_t offset, std::int32_t value) {
        std::vector<std::uint8_t> bytes = good;
        for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
        return bytes;
    };
    struct Bad {
        const char* what;
        std::size_t offset;
        std::int32_t value;
    };
    // The offsets 12, 48 and 60 are ints 3, 12 and 15 of the head, at four bytes each. The last
    // three rows lie on both sides of the range allowed for the device count.
    const Bad rows[] = {{"moment position 2", 12, 2},   {"device -1", 48, -1},     {"punching mode 2", 60, 2},
                        {"thickness type 2", 64 + epSize + 32, 2}, {"no device", countAt, 0},
                        {"too many devices", countAt, 10001},       {"negative count", countAt, -3}};
    // Each row damages a single field of a record that otherwise loads, so a refusal can only come
    // from that field.
    for (const Bad& row : rows)
        test_support::ExpectRefused<CParapetInfo>(with(row.offset, row.value), platform::ArchiveException::Cause::Generic,
                                                  row.what);
    CParapetInfo most;
    // The upper limit is inclusive: 10000 devices load, 10001 are refused above.
    LoadRecord(most, with(countAt, 10000));
    EXPECT_EQ(most.m_nDeviceCount, 10000);
}

TEST(ParapetInfo, SmallRecordLayouts) {
    test_support::GlobalsScope globals;
    // The T-load takes its starting values from the unit system when it is constructed, so the
    // global must be set before each object is declared: 10.0 under system 0, 100.0 under system
    // 1.
    g_UnitSystem = 0;
    CTLoadInfo gravitational;
    EXPECT_EQ(gravitational.m_dT, 10.0);
    g_UnitSystem = 1;
    CTLoadInfo tLoad;
    LeBytes t;
    t.I32(0).F64(100.0).F64(0.2).F64(0.5).F64(2.75).F64(1.0).F64(1.5);
    EXPECT_EQ(StoreRecord(tLoad), t.bytes());
    // The factor for index 1 is the last double of the stored form.
    EXPECT_EQ(tLoad.GetIncreaseFactor(1), 1.5);
    test_support::ExpectEveryTruncationRefused<CTLoadInfo>(t);

    LeBytes load;
    // One int and four doubles, 36 bytes. The stored version 3 does not survive reading, and the
    // first two doubles land in m_dStored.
    load.I32(3).F64(1.0).F64(2.0).F64(25.0).F64(0.8);
    CParapetAnyloadInfo anyload;
    LoadRecord(anyload, load);
    EXPECT_EQ(anyload.m_nVersion, 0);
    EXPECT_EQ(anyload.m_dStored[1], 2.0);
    EXPECT_EQ(anyload.m_dH, 25.0);
    EXPECT_EQ(anyload.m_dY, 0.8);

    // The device result: five ints, fifteen doubles, the bars-arranged int, twelve doubles.
    CFallingBridgeResult device;
    // A version set in memory is written as it stands; it is reading that brings it back to 0, as
    // the check after LoadRecord shows.
    device.m_nVersion = 2;
    device.m_nAllOk = 1;
    device.m_dSigmaCk = 24.0;
    device.m_dAb = 1.0396;
    device.m_nBarsArranged = 1;
    device.m_dPs = 377.6;
    device.m_dSsRaw = 152040.0;
    LeBytes expected;
    expected.I32(2).I32(1).I32(0).I32(0).I32(0).F64(24.0);
    // 24.0, these 13 zeros and 1.0396 make up the fifteen doubles; after the int, 377.6, ten zeros
    // and 152040.0 make up the twelve. With non-zero values at both ends of each run, a field
    // added or dropped inside it shifts the bytes and fails the comparison. The whole record is 20
    // + 120 + 4 + 96 = 240 bytes.
    for (int i = 0; i < 13; ++i) expected.F64(0.0);
    expected.F64(1.0396).I32(1).F64(377.6);
    for (int i = 0; i < 10; ++i) expected.F64(0.0);
    expected.F64(152040.0);
    EXPECT_EQ(StoreRecord(device), expected.bytes());
    CFallingBridgeResult read;
    LoadRecord(read, expected);
    EXPECT_EQ(read.m_nVersion, 0);
    EXPECT_EQ(read.m_dSsRaw, 152040.0);
    test_support::ExpectEveryTruncationRefused<CFallingBridgeResult>(expected);
}

TEST(ParapetInfo, RootsKeepTheirIntsAndBars) {
    CParapetShearRoot root;
    root.m_nInsideParapet = 1;
    root.m_nCheckAtRoot = 1;
    root.SetPositionInt(1);
    // Written through GetShearArrangement and read back through GetBars after loading, so both
    // accessors have to lead to the same stored bars.
    root.GetShearArrangement()->m_dSpacing = 150.0;
    root.AddResult(root.CreateResult());
    CParapetShearRoot read;
    LoadRecord(read, StoreRecord(root));
    EXPECT_EQ(read.m_nInsideParapet, 1);
    EXPECT_EQ(read.GetPositionInt(), 1);
    EXPECT_EQ(read.GetBars().m_dSpacing, 150.0);
    ASSERT_EQ(read.GetResultCount(), 1u);
    // The result comes back through a base pointer. The cast shows that the concrete class was
    // restored on reading, not merely that some object was counted.
    EXPECT_NE(dynamic_cast<CRcBeamShearResult*>(read.GetResult(0, 1)), nullptr);
    test_support::ExpectEveryTruncationRefused<CParapetShearRoot>(StoreRecord(root));

    CParapetMomentRoot moment;
    moment.AddResult(moment.CreateResult());
    EXPECT_NE(dynamic_cast<CRcBeamMomentResult*>(moment.GetResult(0, 1)), nullptr);
    CParapetMomentRoot copy;
    copy.Copy(moment);
    // Comparing stored bytes covers the results inside the roots as well, which a comparison of
    // single fields would miss.
    EXPECT_EQ(StoreRecord(copy), StoreRecord(moment));
}

// Both roots of both faces switched on.
void AllOn(CParapetInfo& parapet) {
    // Face 0 is the front and face 1 the back.
    for (int face = 0; face < 2; ++face) {
        parapet.GetMomentRoot(face).SetEnabled(1, 0);
        parapet.GetShearRoot(face).SetEnabled(1, 0);
    }
}

// Runs one sequence of steps per edition. The device is switched on in the data each time, so any
// difference between editions 2 and 3 comes from the edition global alone.
TEST(ParapetInfo, TheDeviceCountsOnlyFromEditionThree) {
    test_support::GlobalsScope globals;
    for (int edition : {2, 3, 4}) {
        SCOPED_TRACE(edition);
        g_CodeEdition = edition;
        const bool device = edition >= 3;
        CParapetInfo parapet;
        parapet.m_nDevice = 1;
        // Without an approach slab the front face cannot be checked for bending at all, and the
        // CanCheckMoment(0) expectations below would fail.
        parapet.m_nApproachSlab = 1;
        AllOn(parapet);
        // Failed device checks count against the back face only where the device is honoured.
        EXPECT_EQ(parapet.HasDevice(), device ? 1 : 0);
        // The device's ok flags start at 0, so an honoured device fails the back face until
        // moment, punching and capacity have each been set to 1.
        EXPECT_EQ(parapet.IsMomentCheckPassed(1), device ? 0 : 1);
        EXPECT_EQ(parapet.IsShearCheckPassed(1), device ? 0 : 1);
        // The front face's result does not depend on the device in any of the three editions.
        EXPECT_EQ(parapet.IsMomentCheckPassed(0), 1);
        parapet.m_device.m_nMomentOk = 1;
        parapet.m_device.m_nPunchingOk = 1;
        EXPECT_EQ(parapet.IsShearCheckPassed(1), device ? 0 : 1);  // capacity still failing
        parapet.m_device.m_nCapacityOk = 1;
        EXPECT_EQ(parapet.IsMomentCheckPassed(1), 1);
        EXPECT_EQ(parapet.IsShearCheckPassed(1), 1);

        parapet.m_device.m_nBarsArranged = 1;
        EXPECT_EQ(parapet.UsesDiagonalBars(1, 1), device ? 1 : 0);
        // With 0 as the second argument the answer stays 0, even where the device and its arranged
        // bars count.
        EXPECT_EQ(parapet.UsesDiagonalBars(1, 0), 0);

        // Turning the back face's bending on invalidates the front face only with the device.
        parapet.SetMomentCheckResult(1, 1);
        EXPECT_EQ(parapet.IsMomentCheckOn(0), device ? 0 : 1);
        EXPECT_EQ(parapet.IsShearCheckOn(0), device ? 0 : 1);
        // The back face's own shear check goes off in each edition, since shear builds on the
        // bending that has just been set anew.
        EXPECT_EQ(parapet.IsShearCheckOn(1), 0);
        EXPECT_EQ(parapet.IsMomentCheckOn(1), 1);
        EXPECT_EQ(parapet.m_nMomentDone, 1);
        // The front face follows the back face's bending only with the device.
        EXPECT_EQ(parapet.CanCheckMoment(0), 1);
        // With the back face's bending off again, the front face loses its basis where the device
        // is honoured. The back face depends on no other face and stays available.
        parapet.SetMomentCheckResult(1, 0);
        EXPECT_EQ(parapet.CanCheckMoment(0), device ? 0 : 1);
        EXPECT_EQ(parapet.CanCheckMoment(1), 1);
    }
}

TEST(ParapetInfo, FaceQueries) {
    CParapetInfo parapet;
    EXPECT_EQ(parapet.CanCheckMoment(0), 0);  // no approach slab: nothing loads the front face
    // −1 asks about both faces together: it gives 0 while both are off and 1 as soon as the back
    // face alone is on.
    EXPECT_EQ(parapet.IsShearCheckOn(-1), 0);
    parapet.GetShearRoot(1).SetEnabled(1, 0);
    EXPECT_EQ(parapet.IsShearCheckOn(-1), 1);
    EXPECT_EQ(parapet.IsShearCheckOn(0), 0);

    // The conditions for shear are met one at a time: first bending is switched on for the face,
    // then the section is placed inside the parapet. Only with both does the answer become 1.
    EXPECT_EQ(parapet.CanCheckShear(1), 0);  // bending off
    parapet.GetMomentRoot(1).SetEnabled(1, 0);
    EXPECT_EQ(parapet.CanCheckShear(1), 0);  // section outside the parapet
    parapet.GetShearRoot(1).m_nInsideParapet = 1;
    EXPECT_EQ(parapet.CanCheckShear(1), 1);

    EXPECT_EQ(parapet.HasShearBars(0), 0);
    // A required area is enough to count as having shear bars; no spacing is set here.
    parapet.GetShearRoot(0).GetShearArrangement()->m_dRequiredArea = 0.2;
    EXPECT_EQ(parapet.HasShearBars(0), 1);

    parapet.GetMomentRoot(0).AddResult(parapet.GetMomentRoot(0).CreateResult());
    parapet.GetShearRoot(0).AddResult(parapet.GetShearRoot(0).CreateResult());
    // Passing 0 drops the shear results and keeps the moment results. The moment call below then
    // drops those, so the two clear separately.
    parapet.SetShearDone(0);
    EXPECT_EQ(parapet.GetShearRoot(0).GetResultCount(), 0u);
    EXPECT_EQ(parapet.GetMomentRoot(0).GetResultCount(), 1u);
    parapet.SetMomentDone(0);
    EXPECT_EQ(parapet.GetMomentRoot(0).GetResultCount(), 0u);

    // Recording a result both switches the face's check on and raises the done flag of the whole
    // parapet.
    parapet.SetShearCheckResult(0, 1);
    EXPECT_EQ(parapet.IsShearCheckOn(0), 1);
    EXPECT_EQ(parapet.m_nShearDone, 1);
}

TEST(ParapetInfo, ScaledMemberHeight) {
    test_support::GlobalsScope globals;
    CParapetInfo parapet;
    parapet.m_dBP = 0.45;
    g_UnitSystem = 1;
    // With 1 as the last argument the value comes back as stored, hence the exact comparison. With
    // 0 it is scaled by the unit system: 0.45 × 1000 = 450 under system 1 and 0.45 × 100 = 45
    // under system 0.
    EXPECT_EQ(parapet.GetScaledInput(0, 0, 1), 0.45);
    EXPECT_DOUBLE_EQ(parapet.GetScaledInput(0, 0, 0), 450.0);
    g_UnitSystem = 0;
    EXPECT_DOUBLE_EQ(parapet.GetScaledInput(0, 0, 0), 45.0);
}

TEST(ParapetInfo, Names) {
    test_support::GlobalsScope globals;
    EXPECT_STREQ(GetParapetShearPosName(0), "1/2･H位置");
    EXPECT_STREQ(GetCountAutoOrInputName(0), "設置数から自動設定");
    EXPECT_STREQ(GetFaceName(1), "背面");
    EXPECT_STREQ(GetBufferShapeName(2), "");
    // The word is chosen from the edition global at the time of the call, so the same function
    // answers differently after the global changes.
    g_CodeEdition = 3;
    EXPECT_STREQ(GetUltimateStateWord(), "終局");
    g_CodeEdition = 4;
    EXPECT_STREQ(GetUltimateStateWord(), "最大抵抗");
}

}  // namespace
}  // namespace abutment
