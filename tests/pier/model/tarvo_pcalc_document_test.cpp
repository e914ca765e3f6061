// The model root of a new document, and where its report settings stand in its stream.

#include "pier/model/tarvo_pcalc.h"

#include "common/model/globals.h"
#include "common/model/loads/kh_info.h"
#include "common/model/loads/unit_weight.h"
#include "common/model/soil/earth_press_info.h"
#include "common/model/soil/water_level_info.h"
#include "pier/model/footing/footing_shape.h"
#include "pier/model/pile/tarvo_pile_arrangement.h"
#include "platform/core/archive.h"
#include "support/globals_scope.h"
#include "support/record_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>

namespace pier {
namespace {

TEST(TarvoPCalcDocument, ANewDocumentHasTheChaptersContentsLevelsAndTheDefaultGlobals) {
    test_support::GlobalsScope keep;
    g_UnitSystem = 0;
    g_CodeEdition = 1;
    g_Gravity = 9.8;
    CTarvoPCalc model;
    model.SetFileVersion(306);
    model.GetPrintOrder().Select(3);
    model.GetPrintForm().m_dTopMargin = 10.0;
    model.InitNewData();
    EXPECT_EQ(model.GetFileVersion(), 0);
    EXPECT_EQ(g_UnitSystem, 1);
    EXPECT_EQ(g_CodeEdition, 4);
    EXPECT_EQ(g_Gravity, 9.80665);
    EXPECT_EQ(model.GetPrintOrder(), PrintOrder());
    EXPECT_EQ(model.GetPrintForm().m_dTopMargin, 30.0);

    const std::int32_t levels[] = {0, 0, 1, 3, 2, 1, 2, 2, 2, 0, 0};
    const auto& stored = model.GetPrintForm().GetContentsLevels();
    ASSERT_EQ(stored.size(), std::size(levels));
    for (std::size_t chapter = 0; chapter < stored.size(); ++chapter) {
        EXPECT_EQ(stored[chapter], CContentsLevelInfo(levels[chapter], levels[chapter])) << chapter;
    }
}

TEST(TarvoPCalcDocument, TheStreamEndsWithThePageFormatAndThePrintOrder) {
    test_support::GlobalsScope keep;
    CTarvoPCalc model;
    model.InitNewData();
    model.GetPrintOrder().Select(5);
    model.GetPrintForm().m_bOddEven = 1;
    platform::Archive ar;
    model.Serialize(ar);
    std::vector<std::uint8_t> tail = test_support::StoreRecord(model.GetPrintForm());
    const std::vector<std::uint8_t> order = test_support::StoreRecord(model.GetPrintOrder());
    tail.insert(tail.end(), order.begin(), order.end());
    const std::vector<std::uint8_t>& bytes = ar.Bytes();
    ASSERT_GT(bytes.size(), tail.size());
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), bytes.end() - static_cast<std::ptrdiff_t>(tail.size())));
}

// A document whose value is not a finite number is damaged wherever the value stands: the reader
// refuses it with the document's damage message before any calculation or page can take it. Each
// record kind gets a marked value; the saved document then has its bytes replaced by NaN or ±∞.
TEST(TarvoPCalcDocument, ANumberThatIsNotFiniteIsDamageInEveryRecordKind) {
    constexpr double kMark = 4321.0625;  // exact in binary, found nowhere else in a new document
    struct Kind {
        const char* what;
        std::function<void(CTarvoPCalc&)> mark;
    };
    const Kind kinds[] = {
        {"unit weight", [](CTarvoPCalc& m) { CUnitWeight w = m.GetUnitWeight(); w.m_dGround = kMark; m.SetUnitWeight(w); }},
        {"kh", [](CTarvoPCalc& m) {
             CKhDirectionInfo kh = *m.GetKhInfo().GetDirection(0);
             kh.m_dColumn = kMark;
             m.SetKhDirectionInfo(0, kh);
         }},
        {"water level", [](CTarvoPCalc& m) { CWaterLevelInfo w; m.GetWaterLevel(w, 1); w.m_dHw = kMark; m.SetWaterLevel(w, 1); }},
        {"footing dimension", [](CTarvoPCalc& m) { CTarvoFootingShape f; m.GetFootingShape(f); f.m_dWidth = kMark; m.SetFootingShape(f); }},
        {"phi of the step earth", [](CTarvoPCalc& m) { m.GetStepEarthPressRecord(0)->m_dPhi = kMark; }},
        {"cohesion of the step earth", [](CTarvoPCalc& m) { m.GetStepEarthPressRecord(0)->m_dC = kMark; }},
        {"pile diameter", [](CTarvoPCalc& m) { m.GetPileArrangement().m_dDiameter = kMark; }},
        {"page margin", [](CTarvoPCalc& m) { m.GetPrintForm().m_dTopMargin = kMark; }},
    };
    const double bad[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};
    for (const Kind& kind : kinds) {
        test_support::GlobalsScope keep;
        CTarvoPCalc model;
        model.InitNewData();
        kind.mark(model);
        platform::Archive out;
        model.Serialize(out);
        const std::vector<std::uint8_t> saved = out.Bytes();
        {  // the marked document itself reads back
            test_support::GlobalsScope keepRead;
            CTarvoPCalc reread;
            reread.SetFileVersion(411);  // the document's header, read before the model
            platform::Archive in(saved);
            EXPECT_NO_THROW(reread.Serialize(in)) << kind.what;
        }
        std::uint8_t mark[sizeof(double)];
        std::memcpy(mark, &kMark, sizeof mark);
        const auto at = std::search(saved.begin(), saved.end(), std::begin(mark), std::end(mark));
        ASSERT_NE(at, saved.end()) << kind.what << ": the marked value is not stored";
        for (const double value : bad) {
            std::vector<std::uint8_t> damaged = saved;
            std::memcpy(damaged.data() + (at - saved.begin()), &value, sizeof value);
            test_support::GlobalsScope keepRead;
            CTarvoPCalc loaded;
            loaded.SetFileVersion(411);
            platform::Archive in(damaged);
            try {
                loaded.Serialize(in);
                ADD_FAILURE() << kind.what << " " << value << ": accepted";
            } catch (const platform::ArchiveException& e) {
                EXPECT_EQ(e.cause(), platform::ArchiveException::Cause::Generic) << kind.what;
                EXPECT_EQ(platform::ArchiveFailureText(e.cause()), "ﾃﾞｰﾀが壊れています");
            }
        }
    }
}

// Saving never writes such a value: the saving stops with its reason and the file stays as it was.
TEST(TarvoPCalcDocument, AValueThatIsNotFiniteIsNeverWritten) {
    test_support::GlobalsScope keep;
    CTarvoPCalc model;
    model.InitNewData();
    model.GetPileArrangement().m_dDiameter = std::numeric_limits<double>::quiet_NaN();
    platform::Archive out;
    try {
        model.Serialize(out);
        ADD_FAILURE() << "a NaN was written";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("保存できません"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace pier
