// What the abutment's load and condition forms do around their settings sheets, played through a
// scripted opener: the model's block handed in, an edit taken back on OK with the document marked
// modified and exactly the sheet's results invalidated; Cancel leaves model, flag and results alone.

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/dialogs/loads/loads_layouts.h"
#include "abutment/ui/dialogs/loads/loads_openers.h"
#include "abutment/ui/dialogs/loads/superload_reactions.h"
#include "../../../../common/ui/fields/fake_field_host.h"
#include "common/model/loads/assign_anyload_info.h"
#include "common/ui/dialogs/loads/anyload_list_presenter.h"
#include "common/ui/dialogs/loads/anyload_words.h"
#include "common/ui/dialogs/loads/assign_anyload_presenter.h"
#include "common/ui/dialogs/loads/calc_case_item_presenter.h"
#include "common/ui/dialogs/loads/calc_case_page.h"
#include "common/ui/dialogs/loads/case_list_logic.h"
#include "common/ui/dialogs/loads/select_anyload_presenter.h"
#include "common/model/loads/superload_quantity.h"
#include "common/ui/dialogs/loads/superload_sheet_presenter.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

using abutment::CTarvoACalc;
using abutment::CTarvoCalcCaseInfo;
using abutment_loads::AnyloadListBlock;
using abutment_loads::AssignAnyloadBlock;
using abutment_loads::CalcCaseBlock;
using abutment_loads::SeismicCoefficientBlock;
using abutment_loads::SuperloadBlock;
using abutment_loads::WaterLevelBlock;

// Every result group of the abutment (0x10 is no group).
constexpr std::int32_t kEveryAbutmentResult = 0x1FEF;

// Each group of kEveryAbutmentResult still done exactly when it lies outside the cleared mask.
void ExpectOnlyLoadsCleared(const CTarvoACalc& model, std::int32_t mask) {
    for (std::int32_t bit = 1; bit <= 0x1000; bit <<= 1) {
        if ((kEveryAbutmentResult & bit) == 0) continue;
        EXPECT_EQ(model.IsCalcDone(bit, 0) != 0, (mask & bit) == 0) << std::hex << "bit 0x" << bit;
    }
}

class AbutmentLoadOpeners : public ::testing::Test {
protected:
    AbutmentLoadOpeners() {
        // Twelve distinct coefficients: pair p of direction d is 0.1 × p + 0.01 × (d + 1).
        std::array<double, CTarvoACalc::kSeismicCoefficientCount> kh{};
        for (std::size_t p = 0; p < 6; ++p)
            for (std::size_t d = 0; d < 2; ++d) kh[p * 2 + d] = 0.1 * static_cast<double>(p) + 0.01 * static_cast<double>(d + 1);
        Model().SetSeismicCoefficients(kh);
        CWaterLevelInfo seismic;
        seismic.m_dHw = 2.5;
        seismic.m_nBuoyancy = 1;
        Model().SetWaterLevel(seismic, 1);
        // Two cases along the bridge axis, the first with an arbitrary load assigned and a dead-load
        // reaction; one across.
        for (const char* name : {"常時", "地震時"}) AddCase(0, name);
        CAssignAnyloadInfo assigned;
        assigned.m_nLoadNumber = 1;
        Case(0, 0).InsertAssignedAnyload(0, assigned);
        Case(0, 0).m_superload.SetValue(0, 1234.5);
        AddCase(1, "温度時");
        Model().SetCalcDone(kEveryAbutmentResult, 1);
        doc.SetModifiedFlag(false);
    }
    void AddCase(int direction, const char* name) {
        auto calcCase = std::make_unique<CTarvoCalcCaseInfo>();
        calcCase->m_strName = name;
        Model().GetCalcCases().AddCalcCase(direction, std::move(calcCase));
    }
    CTarvoCalcCaseInfo& Case(int direction, int index) { return *Model().GetCalcCases().GetCalcCase(direction, index); }
    std::vector<std::string> Names(int direction) {
        std::vector<std::string> names;
        for (int i = 0; i < Model().GetCalcCases().GetCalcCaseCount(direction); ++i) names.push_back(Case(direction, i).m_strName);
        return names;
    }
    CTarvoACalc& Model() { return doc.GetModel(); }
    void AddLoads(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            CAnyloadInfo load;
            load.m_strName = name;
            load.m_nReserved = 99;  // whatever the file held
            Model().AddAnyload(load);
        }
    }
    std::vector<std::string> LoadNames() {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < Model().GetAnyloadCount(); ++i) {
            CAnyloadInfo load;
            Model().GetAnyload(load, static_cast<std::ptrdiff_t>(i));
            names.push_back(load.m_strName);
        }
        return names;
    }
    std::array<double, CTarvoACalc::kSeismicCoefficientCount> Kh() {
        std::array<double, CTarvoACalc::kSeismicCoefficientCount> kh{};
        Model().GetSeismicCoefficients(kh);
        return kh;
    }

    test_support::GlobalsScope globals;
    abutment::CTamsoloDoc doc;
};

TEST_F(AbutmentLoadOpeners, SeismicSheetTakesBothDirectionsInPairOrderAndClearsEverythingButQuantitiesAndCost) {
    forms::ScriptedOpener opener;
    opener.Answer<SeismicCoefficientBlock>("CDataHSCPropSheet", [](SeismicCoefficientBlock& block) {
        // Handed in: the backfill (pair 4) of the axis at 0.41, the step soil (pair 5) across at 0.52.
        EXPECT_DOUBLE_EQ(block.directions[0][4], 0.41);
        EXPECT_DOUBLE_EQ(block.directions[1][5], 0.52);
        block.directions[0][0] = 0.25;   // 竪壁部, bridge axis
        block.directions[1][4] = 100.0;  // 裏込め土 across, the upper bound
        return forms::kIdOk;
    });
    ASSERT_TRUE(abutment_loads::EditSeismicCoefficients(opener, doc));

    const auto kh = Kh();
    EXPECT_DOUBLE_EQ(kh[0], 0.25);
    EXPECT_DOUBLE_EQ(kh[4 * 2 + 1], 100.0);
    EXPECT_DOUBLE_EQ(kh[4 * 2], 0.41);  // the axis's backfill as it was
    EXPECT_DOUBLE_EQ(kh[1], 0.02);      // the wall across as it was
    EXPECT_TRUE(doc.IsModified());
    ExpectOnlyLoadsCleared(Model(), 0x7EF);
    ASSERT_EQ(opener.AskedFor().size(), 1u);
    EXPECT_EQ(opener.AskedFor()[0].id, 125);
}

TEST_F(AbutmentLoadOpeners, WaterLevelSheetTakesBothStatesAndLeavesTheParapetValid) {
    forms::ScriptedOpener opener;
    opener.Answer<WaterLevelBlock>("CDataWaterLevelPropSheet", [](WaterLevelBlock& block) {
        EXPECT_DOUBLE_EQ(block.states[1].m_dHw, 2.5);
        EXPECT_EQ(block.states[1].m_nBuoyancy, 1);
        block.states[0].m_nBuoyancy = 1;
        block.states[0].m_dHw = 10000.0;
        block.states[1].m_nCalcWithoutBuoyancy = 0;
        return forms::kIdOk;
    });
    ASSERT_TRUE(abutment_loads::EditWaterLevel(opener, doc));

    CWaterLevelInfo ordinary, seismic;
    Model().GetWaterLevel(ordinary, 0);
    Model().GetWaterLevel(seismic, 1);
    EXPECT_EQ(ordinary.m_nBuoyancy, 1);
    EXPECT_DOUBLE_EQ(ordinary.m_dHw, 10000.0);
    EXPECT_EQ(seismic.m_nCalcWithoutBuoyancy, 0);
    EXPECT_DOUBLE_EQ(seismic.m_dHw, 2.5);
    EXPECT_TRUE(doc.IsModified());
    ExpectOnlyLoadsCleared(Model(), 0x7EC);
    ASSERT_EQ(opener.AskedFor().size(), 1u);
    EXPECT_EQ(opener.AskedFor()[0].id, 127);
}

TEST_F(AbutmentLoadOpeners, CaseListsAreReplacedWholesaleInOrderAndEditedCasesKeepTheirAssignments) {
    forms::ScriptedOpener opener;
    opener.Answer<CalcCaseBlock>("CCalcCaseListDlg", [](CalcCaseBlock& block) {
        EXPECT_EQ(block.directions[0].GetCount(), 2u);
        EXPECT_EQ(block.directions[1].GetCount(), 1u);
        // As the dialog leaves them: the first axis case renamed and its factor raised to the bound,
        // a new case inserted before it, the case across deleted and two appended there.
        CTarvoCalcCaseBase& first = *block.directions[0].GetCase(0);
        first.m_strName = "常時-2";
        first.m_dIncreaseFactor = 1000.0;
        auto inserted = std::make_unique<CTarvoCalcCaseInfo>();
        inserted->m_strName = "施工時";
        block.directions[0].InsertCase(std::move(inserted), 0);
        block.directions[1].RemoveCase(0);
        for (const char* name : {"暴風時", "衝突時"}) {
            auto appended = std::make_unique<CTarvoCalcCaseInfo>();
            appended->m_strName = name;
            block.directions[1].InsertCase(std::move(appended), -1);
        }
        return forms::kIdOk;
    });
    ASSERT_TRUE(abutment_loads::EditCalcCases(opener, doc));

    EXPECT_EQ(Names(0), (std::vector<std::string>{"施工時", "常時-2", "地震時"}));
    EXPECT_EQ(Names(1), (std::vector<std::string>{"暴風時", "衝突時"}));
    const CTarvoCalcCaseInfo& edited = Case(0, 1);
    EXPECT_DOUBLE_EQ(edited.m_dIncreaseFactor, 1000.0);
    ASSERT_EQ(edited.GetAssignCount(), 1);
    EXPECT_EQ(edited.GetAssignments()[0].m_nLoadNumber, 1);
    EXPECT_DOUBLE_EQ(edited.m_superload.GetValue(0), 1234.5);
    EXPECT_EQ(Case(0, 0).GetAssignCount(), 0);
    EXPECT_TRUE(doc.IsModified());
    ExpectOnlyLoadsCleared(Model(), 0x7EF);
    ASSERT_EQ(opener.AskedFor().size(), 1u);
    EXPECT_EQ(opener.AskedFor()[0].id, 245);
}

TEST_F(AbutmentLoadOpeners, AnyloadsAreReplacedInOrderAndHandBackTheNumbersTheyCameWith) {
    AddLoads({"L1", "L2", "L3"});
    forms::ScriptedOpener opener;
    opener.Answer<AnyloadListBlock>("CAnyloadListDlg", [](AnyloadListBlock& block) {
        std::vector<std::int32_t> numbers;
        for (const CAnyloadInfo& load : block.loads) numbers.push_back(load.m_nReserved);
        EXPECT_EQ(numbers, (std::vector<std::int32_t>{0, 1, 2}));
        // Load 1 deleted and a new one (numbered -1 by the dialog) appended.
        block.loads.erase(block.loads.begin());
        CAnyloadInfo added;
        added.m_strName = "L4";
        added.m_nReserved = -1;
        block.loads.push_back(added);
        return forms::kIdOk;
    });
    AnyloadListBlock block;
    ASSERT_TRUE(abutment_loads::EditAnyloads(opener, doc, block));

    EXPECT_EQ(LoadNames(), (std::vector<std::string>{"L2", "L3", "L4"}));
    // For the form's re-pointing: the remaining loads were the 2nd and 3rd, the last is new.
    std::vector<std::int32_t> numbers;
    for (const CAnyloadInfo& load : block.loads) numbers.push_back(load.m_nReserved);
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{1, 2, -1}));
    EXPECT_TRUE(doc.IsModified());
    ExpectOnlyLoadsCleared(Model(), 0x7EF);
    EXPECT_EQ(opener.AskedFor()[0].id, 270);
}

TEST_F(AbutmentLoadOpeners, AssignmentsNeedALoadAndNumberEveryLoadByItsPosition) {
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope(messages);
    {
        forms::ScriptedOpener opener;
        opener.AnswerOk<AssignAnyloadBlock>("CAssignAnyloadDlg");
        EXPECT_FALSE(abutment_loads::EditAnyloadAssignments(opener, doc));
        EXPECT_TRUE(opener.AskedFor().empty());
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown()[0].text, "任意荷重が設定されていません");
        EXPECT_EQ(messages.Shown()[0].buttons, platform::MessageButtons::Ok);
        EXPECT_FALSE(doc.IsModified());
        ExpectOnlyLoadsCleared(Model(), 0);
    }
    AddLoads({"L1", "L2"});
    forms::ScriptedOpener opener;
    opener.Answer<AssignAnyloadBlock>("CAssignAnyloadDlg", [](AssignAnyloadBlock& block) {
        EXPECT_EQ(block.loads[1].m_nReserved, 1);
        EXPECT_EQ(block.pages[0].caption, "橋軸方向");
        EXPECT_EQ(block.pages[1].caption, "橋軸直角方向");
        EXPECT_EQ(block.pages[0].caseCount, 2);
        EXPECT_EQ(block.pages[1].caseCount, 1);
        // Load 2 assigned to the case across, its target the wall ("竪壁の設計").
        CAssignAnyloadInfo assignment;
        assignment.m_nLoadNumber = 1;
        assignment.m_nTarget = 2;
        block.pages[1].cases.GetCase(0)->InsertAssignedAnyload(0, assignment);
        block.loads[0].m_nReserved = 7;
        return forms::kIdOk;
    });
    ASSERT_TRUE(abutment_loads::EditAnyloadAssignments(opener, doc));

    // The dialog's numbering is its own: each load keeps the field the document stored (99), whatever
    // number the dialog left on it.
    for (std::size_t i = 0; i < 2; ++i) {
        CAnyloadInfo load;
        Model().GetAnyload(load, static_cast<std::ptrdiff_t>(i));
        EXPECT_EQ(load.m_nReserved, 99) << "OK rewrote load " << i << "'s stored field";
    }
    EXPECT_EQ(Names(0), (std::vector<std::string>{"常時", "地震時"}));
    EXPECT_EQ(Names(1), (std::vector<std::string>{"温度時"}));
    ASSERT_EQ(Case(1, 0).GetAssignCount(), 1);
    EXPECT_EQ(Case(1, 0).GetAssignments()[0].m_nTarget, 2);
    EXPECT_EQ(Case(0, 0).GetAssignCount(), 1);  // as it was
    EXPECT_TRUE(doc.IsModified());
    ExpectOnlyLoadsCleared(Model(), 0x7EF);
    EXPECT_EQ(opener.AskedFor()[0].id, 292);
}

TEST_F(AbutmentLoadOpeners, SuperloadsStoreMethodPositionsAndReactionsPerDirection) {
    abutment::CSuperloadMethod across;
    across.m_nOption = 3;  // kept through the sheet
    Model().SetSuperloadMethod(across, 1);
    abutment::CSuperloadMethod axis;
    Model().GetSuperloadMethod(axis, 0);
    const std::int32_t axisMethod = axis.m_nInputMethod;
    forms::ScriptedOpener opener;
    opener.Answer<SuperloadBlock>("CDataSuperloadPropSheet", [](SuperloadBlock& block) {
        EXPECT_EQ(block.pages[0].cases.GetCount(), 2u);
        EXPECT_EQ(block.pages[1].cases.GetCount(), 1u);
        EXPECT_EQ(block.pages[0].abutmentSide, 1);  // the start-side abutment of a new model
        EXPECT_DOUBLE_EQ(static_cast<const CTarvoCalcCaseInfo*>(block.pages[0].cases.GetCase(0))->m_superload.GetValue(0), 1234.5);
        // Across switched to "V-X-H-Y" at X = -2.5, Y = 100000 (the upper bound); a live-load
        // reaction of the case across at the lower bound.
        block.pages[1].method = 1;
        block.pages[1].x = -2.5;
        block.pages[1].y = 100000.0;
        static_cast<CTarvoCalcCaseInfo*>(block.pages[1].cases.GetCase(0))->m_superload.SetValue(1, -10000000.0);
        return forms::kIdOk;
    });
    ASSERT_TRUE(abutment_loads::EditSuperloads(opener, doc));

    abutment::CSuperloadMethod stored;
    Model().GetSuperloadMethod(stored, 1);
    EXPECT_EQ(stored.m_nInputMethod, 1);
    EXPECT_DOUBLE_EQ(stored.m_dX, -2.5);
    EXPECT_DOUBLE_EQ(stored.m_dY, 100000.0);
    EXPECT_EQ(stored.m_nOption, 3);
    Model().GetSuperloadMethod(stored, 0);
    EXPECT_EQ(stored.m_nInputMethod, axisMethod);
    EXPECT_DOUBLE_EQ(Case(1, 0).m_superload.GetValue(1), -10000000.0);
    EXPECT_DOUBLE_EQ(Case(0, 0).m_superload.GetValue(0), 1234.5);
    EXPECT_EQ(Case(0, 0).GetAssignCount(), 1);
    EXPECT_EQ(Names(0), (std::vector<std::string>{"常時", "地震時"}));
    EXPECT_TRUE(doc.IsModified());
    ExpectOnlyLoadsCleared(Model(), 0x7EF);
    EXPECT_EQ(opener.AskedFor()[0].id, 133);
}

// Cancel after an edit of the block: nothing reaches the model, the flag or the results.
TEST_F(AbutmentLoadOpeners, CancelWritesNothing) {
    struct Case {
        const char* name;
        std::function<void(forms::ScriptedOpener&)> script;
        std::function<bool(forms::FormOpener&, abutment::CTamsoloDoc&)> edit;
    } cases[] = {
        {"seismic",
         [](forms::ScriptedOpener& o) {
             o.Answer<SeismicCoefficientBlock>("CDataHSCPropSheet", [](SeismicCoefficientBlock& b) {
                 b.directions[0][0] = 9.0;
                 return forms::kIdCancel;
             });
         },
         abutment_loads::EditSeismicCoefficients},
        {"water",
         [](forms::ScriptedOpener& o) {
             o.Answer<WaterLevelBlock>("CDataWaterLevelPropSheet", [](WaterLevelBlock& b) {
                 b.states[1].m_dHw = 9.0;
                 return forms::kIdCancel;
             });
         },
         abutment_loads::EditWaterLevel},
        {"cases",
         [](forms::ScriptedOpener& o) {
             o.Answer<CalcCaseBlock>("CCalcCaseListDlg", [](CalcCaseBlock& b) {
                 b.directions[0].GetCase(0)->m_strName = "x";
                 b.directions[1].RemoveAllCases();
                 return forms::kIdCancel;
             });
         },
         abutment_loads::EditCalcCases},
        {"loads",
         [](forms::ScriptedOpener& o) {
             o.Answer<AnyloadListBlock>("CAnyloadListDlg", [](AnyloadListBlock& b) {
                 b.loads.clear();
                 return forms::kIdCancel;
             });
         },
         [](forms::FormOpener& o, abutment::CTamsoloDoc& d) {
             AnyloadListBlock block;
             return abutment_loads::EditAnyloads(o, d, block);
         }},
        {"assignments",
         [](forms::ScriptedOpener& o) {
             o.Answer<AssignAnyloadBlock>("CAssignAnyloadDlg", [](AssignAnyloadBlock& b) {
                 b.pages[0].cases.GetCase(1)->m_strName = "x";
                 return forms::kIdCancel;
             });
         },
         abutment_loads::EditAnyloadAssignments},
        {"superloads",
         [](forms::ScriptedOpener& o) {
             o.Answer<SuperloadBlock>("CDataSuperloadPropSheet", [](SuperloadBlock& b) {
                 b.pages[0].method = 1 - b.pages[0].method;
                 b.pages[0].cases.GetCase(0)->m_strName = "x";
                 return forms::kIdCancel;
             });
         },
         abutment_loads::EditSuperloads},
    };
    AddLoads({"L1"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto kh = Kh();
        abutment::CSuperloadMethod axis;
        Model().GetSuperloadMethod(axis, 0);
        forms::ScriptedOpener opener;
        c.script(opener);
        EXPECT_FALSE(c.edit(opener, doc));
        EXPECT_EQ(Kh(), kh);
        CWaterLevelInfo seismic;
        Model().GetWaterLevel(seismic, 1);
        EXPECT_DOUBLE_EQ(seismic.m_dHw, 2.5);
        EXPECT_EQ(Names(0), (std::vector<std::string>{"常時", "地震時"}));
        EXPECT_EQ(Names(1), (std::vector<std::string>{"温度時"}));
        EXPECT_EQ(LoadNames(), (std::vector<std::string>{"L1"}));
        abutment::CSuperloadMethod method;
        Model().GetSuperloadMethod(method, 0);
        EXPECT_EQ(method.m_nInputMethod, axis.m_nInputMethod);
        EXPECT_FALSE(doc.IsModified());
        ExpectOnlyLoadsCleared(Model(), 0);
    }
}

// The abutment's list of arbitrary loads: at least ten data rows and an empty one below the last
// load, "壁部荷重" and the wall's target words.
TEST(AbutmentAnyloadList, ShowsTenDataRowsAtLeastAndTheWallsWords) {
    load_dialogs::AnyloadListPresenter list(load_dialogs::AbutmentAnyloadList());
    EXPECT_STREQ(list.Variant().caption, "任意荷重の設定");
    struct {
        int loads;
        int rows;
    } cases[] = {{0, 11}, {9, 11}, {10, 12}, {100, 102}};
    for (const auto& c : cases) {
        std::vector<CAnyloadInfo> loads(static_cast<std::size_t>(c.loads));
        for (CAnyloadInfo& load : loads) load.m_nTarget = 2;
        if (c.loads > 0) {
            loads[0].m_nLoadForm = 5;
            loads[0].m_nOnColumnPart = 1;
        }
        list.CopyIn(loads);
        const editgrid::Layout layout = list.BuildLayout();
        EXPECT_EQ(layout.rows, c.rows) << c.loads;
        EXPECT_EQ(list.CountText(), std::to_string(c.loads));
    }
    const editgrid::Layout layout = list.BuildLayout();
    auto text = [&layout](int row, int col) { return layout.Text(row, col); };
    EXPECT_EQ(text(0, 6), "壁部荷重");
    EXPECT_EQ(text(1, 6), "載荷する");
    EXPECT_EQ(text(1, 7), "竪壁の設計");
    EXPECT_EQ(text(2, 6), "-");
}

// The assignment dialog's grids: the abutment shows at least six cases, five assignments (seven
// empty rows off the cases) and five loads to choose from; the pier's grids are as long as their
// lists. A full case refuses a 21st assignment; range 2 reads "竪壁の設計".
TEST(AbutmentAssignAnyload, GridsKeepTheirMinimumRowsAndAFullCaseRefusesAnotherLoad) {
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope(messages);
    struct Case {
        int words;
        int caseRows;     // 2 cases
        int fullRows;     // the case with 20 assignments
        int emptyRows;    // the case without
        int offRows;      // no case row
        int loadRows;     // 2 loads to choose from
    } cases[] = {{1, 7, 23, 7, 7, 6}, {0, 3, 23, 3, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        load_dialogs::AssignAnyloadPresenter presenter(c.words);
        presenter.Loads().resize(2);
        auto full = std::make_unique<CTarvoCalcCaseInfo>();
        CAssignAnyloadInfo wall;
        wall.m_nLoadNumber = 1;
        wall.m_nTarget = 2;
        for (int i = 0; i < 20; ++i) full->InsertAssignedAnyload(i, wall);
        presenter.PageOf(0).cases.InsertCase(std::move(full), -1);
        presenter.PageOf(0).cases.InsertCase(std::make_unique<CTarvoCalcCaseInfo>(), -1);
        presenter.PageOf(0).caseCount = 2;
        EXPECT_EQ(presenter.CaseLayout(0).rows, c.caseRows);
        const editgrid::Layout assigned = presenter.AssignLayout(0, 1);
        EXPECT_EQ(assigned.rows, c.fullRows);
        EXPECT_EQ(assigned.Text(2, 3), c.words != 0 ? "竪壁の設計" : "柱の設計");
        EXPECT_EQ(presenter.AssignLayout(0, 2).rows, c.emptyRows);
        EXPECT_EQ(presenter.AssignLayout(0, 4).rows, c.offRows);

        struct NoChoice : load_dialogs::AnyloadSelector {
            bool Select(load_dialogs::SelectAnyloadPresenter&) override { return true; }
        } selector;
        messages.Clear();
        EXPECT_FALSE(presenter.Add(0, 1, 22, selector).changed);
        EXPECT_FALSE(presenter.Add(0, 4, 2, selector).changed);
        ASSERT_EQ(messages.Shown().size(), 2u);
        EXPECT_EQ(messages.Shown()[0].text, "これ以上割当できません");
        EXPECT_EQ(messages.Shown()[1].text, "正しい荷重ケースが指定されていません");

        load_dialogs::SelectAnyloadPresenter choice(presenter.Loads(), load_dialogs::kAdd, 0, 1, CAssignAnyloadInfo(), c.words);
        EXPECT_EQ(choice.BuildLayout().rows, c.loadRows);
    }
}

// The description of a footing load in the load choice ends with its wall and backfill line.
TEST(AbutmentAssignAnyload, DescriptionEndsWithTheWallAndBackfillLoading) {
    std::vector<CAnyloadInfo> loads(3);
    loads[0].m_nLoadForm = 5;
    loads[0].m_nOnColumnPart = 1;
    loads[1].m_nLoadForm = 5;
    loads[2].m_nLoadForm = 0;
    const char* endings[] = {"壁部/裏込め土部の載荷\t： 載荷する", "壁部/裏込め土部の載荷\t： 控除する",
                             "壁部/裏込め土部の載荷\t：  - "};
    load_dialogs::SelectAnyloadPresenter choice(loads, load_dialogs::kAdd, 0, 0, CAssignAnyloadInfo(), 1);
    for (int i = 0; i < 3; ++i) {
        choice.OnRowChanged(i + 1);
        const std::string& text = choice.Description();
        const std::string ending = endings[i];
        ASSERT_GE(text.size(), ending.size()) << i;
        EXPECT_EQ(text.substr(text.size() - ending.size()), ending) << i;
    }
}

// The abutment's load-case page: seven columns under one heading row, an empty row below the last
// case and six data rows at least; the factor column narrows once the grid passes seven rows.
TEST(AbutmentCaseList, PageGridRowsColumnsAndWords) {
    struct {
        int cases;
        int rows;
        int factorWidth;
    } table[] = {{0, 7, 1110}, {5, 7, 1110}, {6, 8, 900}, {30, 32, 900}};
    for (const auto& c : table) {
        load_dialogs::CalcCasePage page(1, load_dialogs::kAbutmentCaseListIds);
        for (int i = 0; i < c.cases; ++i) page.Cases().InsertCase(std::make_unique<CTarvoCalcCaseInfo>(), -1);
        const editgrid::Layout layout = page.BuildLayout();
        EXPECT_EQ(layout.rows, c.rows) << c.cases;
        EXPECT_EQ(layout.cols, 7);
        EXPECT_EQ(layout.fixedRows, 1);
        EXPECT_EQ(layout.colWidths.back(), c.factorWidth) << c.cases;
        EXPECT_EQ(layout.currentRow, 1);
    }
    load_dialogs::CalcCasePage page(0, load_dialogs::kAbutmentCaseListIds);
    const struct {
        int inertia, collision, overload, situation;
        double factor;
        const char* words[5];
    } cases[] = {{0, 0, 1, 0, 1.0, {"なし", "なし", "考慮", "常時", "1.00"}},
                 {1, 1, 0, 1, 1000.0, {"←→", "あり", "無視", "地震", "1000.00"}},
                 {2, 0, 1, 1, 1.5, {"←左", "なし", "考慮", "地震", "1.50"}},
                 {3, 0, 1, 0, 1.15, {"右→", "なし", "考慮", "常時", "1.15"}}};
    for (const auto& c : cases) {
        auto calcCase = std::make_unique<CTarvoCalcCaseInfo>();
        calcCase->m_strName = "ケース";
        calcCase->m_inertiaDirection = static_cast<CaseInertiaDirection>(c.inertia);
        calcCase->m_nCollision = c.collision;
        calcCase->m_nOverload = c.overload;
        calcCase->m_nStabilitySituation = c.situation;
        calcCase->m_dIncreaseFactor = c.factor;
        page.Cases().InsertCase(std::move(calcCase), -1);
    }
    const editgrid::Layout layout = page.BuildLayout();
    const char* heads[] = {"No.", "荷重ケース名", "慣性力", "衝突", "過載", "安定", "割増係数"};
    for (int col = 0; col < 7; ++col) EXPECT_EQ(layout.Text(0, col), heads[col]);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(layout.Text(i + 1, 0), std::to_string(i + 1));
        EXPECT_EQ(layout.Text(i + 1, 1), "ケース");
        for (int w = 0; w < 5; ++w) EXPECT_EQ(layout.Text(i + 1, w + 2), cases[i].words[w]) << i << "," << w;
    }
    EXPECT_EQ(layout.AlignOf(1, 1), editgrid::kLeft);
    EXPECT_EQ(layout.AlignOf(1, 6), editgrid::kRight);
    EXPECT_TRUE(page.HoldsCase(1));
    EXPECT_FALSE(page.HoldsCase(5));  // the empty row
}

// The abutment's list under one heading row: 30 cases fill a direction while the other still takes
// one; 修正 on the empty row appends; a heading row refuses 追加, the empty row 削除; an accepted add
// makes Cancel ask.
TEST(AbutmentCaseList, AddModifyDeleteRowsAndLimits) {
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope(messages);
    struct RecordingEditor : load_dialogs::CaseItemEditor {
        bool EditCase(CTarvoCalcCaseBase& calcCase, int, int mode) override {
            modes.push_back(mode);
            calcCase.m_strName = "new";
            return true;
        }
        std::vector<int> modes;
    } editor;
    CCalcCaseRootBase axis, across;
    for (int i = 0; i < 30; ++i) axis.InsertCase(std::make_unique<CTarvoCalcCaseInfo>(), -1);
    load_dialogs::CaseListLogic logic([] { return std::make_unique<CTarvoCalcCaseInfo>(); }, load_dialogs::ListRules{},
                                      load_dialogs::kAbutmentCaseListIds.headerRows);
    logic.SetLists(axis, across);

    EXPECT_FALSE(logic.Add(0, 31, editor).changed);  // the empty row of a full list
    EXPECT_FALSE(logic.IsModified());
    EXPECT_TRUE(logic.Modify(1, 1, editor).changed);  // 修正 on the empty row of the empty list
    EXPECT_TRUE(logic.IsModified());
    EXPECT_TRUE(logic.Add(1, 1, editor).changed);  // before the first case: insert
    EXPECT_FALSE(logic.Add(1, 0, editor).changed);
    EXPECT_FALSE(logic.Delete(1, 3).changed);
    EXPECT_EQ(editor.modes, (std::vector<int>{load_dialogs::kAdd, load_dialogs::kInsert}));
    EXPECT_EQ(across.GetCount(), 2u);
    EXPECT_EQ(axis.GetCount(), 30u);
    std::vector<std::string> shown;
    for (const auto& m : messages.Shown()) shown.push_back(m.text);
    EXPECT_EQ(shown, (std::vector<std::string>{"これ以上追加できません", "この位置には追加できません",
                                               "この位置は削除できません"}));
}

// The form dialog's descriptions of the six load forms in the abutment's words, lines joined by CRLF.
TEST(AbutmentAnyloadForms, DescriptionsInTheWallsWords) {
    const char* expected[] = {
        "鉛直集中荷重[安定計算/竪壁の設計/ﾌｰﾁﾝｸﾞの設計]\r\n荷重は下向きをﾌﾟﾗｽにとります。\r\n作用位置Xは竪壁中心から左(または起点)側をﾏｲﾅｽ、右(または終点)側をﾌﾟﾗｽにとります。\r\n作用位置Yはﾌｰﾁﾝｸﾞ天端(最も高い位置)からの高さで入力します。作用高Yは作用位置によって竪壁に作用するかﾌｰﾁﾝｸﾞに作用する荷重かを判定します。",
        "水平集中荷重[安定計算/竪壁の設計]\r\n荷重は左(または起点)方向をﾌﾟﾗｽにとります。\r\n作用位置Yはﾌｰﾁﾝｸﾞ天端(最も高い位置)から上向きをﾌﾟﾗｽにとります。",
        "ﾓｰﾒﾝﾄ集中荷重[安定計算/竪壁の設計/ﾌｰﾁﾝｸﾞの設計]\r\n荷重は反時計回りをﾌﾟﾗｽにとります。\r\n作用位置Xは竪壁中心から左(または起点)側をﾏｲﾅｽ、右(または終点)側をﾌﾟﾗｽにとります。\r\n作用位置Yはﾌｰﾁﾝｸﾞ天端(最も高い位置)からの高さで入力します。作用高Yは作用位置によって竪壁に作用するかﾌｰﾁﾝｸﾞに作用するかを判定します。",
        "水平分布荷重[安定計算/竪壁の設計]\r\n荷重は左(または起点)方向をﾌﾟﾗｽにとります。\r\n作用位置Y1はﾌｰﾁﾝｸﾞ天端(最も高い位置)から上向きをﾌﾟﾗｽにとります。\r\n躯体からはみ出た荷重は考慮しません。",
        "鉛直分布荷重[安定計算/竪壁の設計]\r\n荷重は下向きをﾌﾟﾗｽにとります。\r\n作用位置Xは竪壁中心から左(または起点)側をﾏｲﾅｽ、右(または終点)側をﾌﾟﾗｽにとります。\r\n作用位置Y1はﾌｰﾁﾝｸﾞ天端(最も高い位置)から上向きをﾌﾟﾗｽにとります。\r\n躯体からはみ出た荷重は考慮しません。",
        "鉛直分布荷重[安定計算/ﾌｰﾁﾝｸﾞの設計]\r\n荷重は下向きをﾌﾟﾗｽにとります。\r\n作用位置X1は竪壁中心から左(または起点)側をﾏｲﾅｽ、右(または終点)側をﾌﾟﾗｽにとります。\r\n底版の奥行き方向には等分布となります。\r\n竪壁部と裏込め土部に載荷するかどうかを指定できます。\r\n躯体からはみ出た荷重は考慮しません。"};
    for (int form = 0; form < 6; ++form) EXPECT_STREQ(load_dialogs::AnyloadFormDescription(form, 1), expected[form]) << form;
}

// The abutment's superstructure sheet on its own page (253): one action position, two heading rows,
// the method chosen across only. The fixture: two cases along the bridge axis with a dead-load
// reaction 1234.5 and a live-load moment 77.26 in the first; X = 1.5, Y = 2.0 on both pages.
class AbutmentSuperloadSheet : public ::testing::Test {
protected:
    AbutmentSuperloadSheet()
        : scope(messages), sheet(access, load_dialogs::kAbutmentSuperloadStyle), host0(sheet.Page(0).Fields()),
          host1(sheet.Page(1).Fields()) {
        for (const char* name : {"常時", "地震時"}) {
            auto c = std::make_unique<CTarvoCalcCaseInfo>();
            c->m_strName = name;
            cases.InsertCase(std::move(c), -1);
        }
        auto& first = static_cast<CTarvoCalcCaseInfo&>(*cases.GetCase(0));
        first.m_superload.SetValue(SuperloadQuantity::DeadLoadV, 1234.5);
        first.m_superload.SetValue(SuperloadQuantity::LiveLoadMoment, 77.26);
    }
    void Open(int method, std::int32_t unitSystem = 1, std::int32_t side = 0) {
        for (int page = 0; page < 2; ++page) {
            sheet.Page(page).CopyIn(method, 1.5, 2.0, 0.0, 0.0, 1, 2, cases, unitSystem);
            sheet.Page(page).SetAbutmentSide(side);
            sheet.Page(page).Open();
        }
    }
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
    abutment_loads::AbutmentSuperloadReactions access;
    CCalcCaseRootBase cases;
    load_dialogs::SuperloadSheetPresenter sheet;
    fields_test::FakeFieldHost host0, host1;
    static constexpr int kX = 1328, kY = 1329, kVhm = 1085, kGrid = 1324;
};

TEST_F(AbutmentSuperloadSheet, GridsOfBothMethodsUnderTwoHeadingRowsWithSixCaseRowsAtLeast) {
    const struct {
        int method;
        std::int32_t unitSystem;
        int cols;
        std::vector<std::string> row1;  // second heading row, columns 2.. on
        std::string deadV, liveM;       // case 1's cells
    } table[] = {
        // 77.26 has a decimal more than SI's one: it shows as stored.
        {0, 1, 8, {"ＶD(kN)", "Ｍ(kN･m)", "ＶL(kN)", "Ｍ(kN･m)", "Ｈ(kN)", "Ｍ(kN･m)"}, "1234.5", "77.26"},
        {0, 0, 8, {"ＶD(tf)", "Ｍ(tf･m)", "ＶL(tf)", "Ｍ(tf･m)", "Ｈ(tf)", "Ｍ(tf･m)"}, "1234.50", "77.26"},
        {1, 1, 5, {"ＶD(kN)", "ＶL(kN)", "Ｈ(kN)"}, "1234.5", ""},
    };
    for (const auto& c : table) {
        Open(c.method, c.unitSystem);
        const editgrid::Layout layout = sheet.Page(1).BuildLayout();
        SCOPED_TRACE(c.method * 10 + c.unitSystem);
        EXPECT_EQ(layout.cols, c.cols);
        EXPECT_EQ(layout.fixedRows, 2);
        EXPECT_EQ(layout.rows, 2 + 6) << "two cases still show six rows";
        EXPECT_EQ(layout.Text(0, 0), "No.");
        EXPECT_EQ(layout.Text(0, 1), "荷重ケース名");
        EXPECT_EQ(layout.Text(0, 2), "死荷重");
        EXPECT_EQ(layout.Text(0, c.cols - 1), "水平反力");
        for (std::size_t i = 0; i < c.row1.size(); ++i) EXPECT_EQ(layout.Text(1, 2 + static_cast<int>(i)), c.row1[i]);
        EXPECT_EQ(layout.Text(2, 0), "1");
        EXPECT_EQ(layout.Text(2, 1), "常時");
        EXPECT_EQ(layout.Text(3, 1), "地震時");
        EXPECT_EQ(layout.Text(2, 2), c.deadV);
        if (c.method == 0) EXPECT_EQ(layout.Text(2, 5), c.liveM);
        // Only reaction cells of the two cases edit: never the name, never a row below them.
        EXPECT_FALSE(sheet.Page(1).CanEdit(2, 1));
        EXPECT_FALSE(sheet.Page(1).CanEdit(1, 2));
        EXPECT_TRUE(sheet.Page(1).CanEdit(3, c.cols - 1));
        EXPECT_FALSE(sheet.Page(1).CanEdit(4, 2));
    }
    // Seven cases: one row each, no empty rows added.
    for (int i = 0; i < 5; ++i) cases.InsertCase(std::make_unique<CTarvoCalcCaseInfo>(), -1);
    sheet.Page(0).CopyIn(0, 0.0, 0.0, 0.0, 0.0, 1, 7, cases, 1);
    EXPECT_EQ(sheet.Page(0).BuildLayout().rows, 9);
}

TEST_F(AbutmentSuperloadSheet, MethodAcrossOnlyPicturesAndTheReactionBounds) {
    Open(0);
    EXPECT_FALSE(sheet.Page(0).MethodEditable());
    EXPECT_FALSE(sheet.Page(0).SetMethod(1)) << "the bridge-axis page keeps its method";
    EXPECT_FALSE(sheet.Page(0).Fields().IsModified());
    EXPECT_EQ(sheet.Page(0).PictureId(), 265);
    EXPECT_EQ(sheet.Page(1).PictureId(), 266);
    EXPECT_FALSE(sheet.Page(1).Fields().IsFieldInUse(kX));
    ASSERT_TRUE(sheet.Page(1).SetMethod(1));
    EXPECT_EQ(sheet.Page(1).PictureId(), 264);
    EXPECT_TRUE(sheet.Page(1).Fields().IsFieldInUse(kX));
    EXPECT_TRUE(sheet.Page(1).Fields().IsFieldInUse(kY));
    EXPECT_TRUE(sheet.Page(0).Fields().IsModified()) << "a method change marks both pages";
    Open(1, 1, 1);
    EXPECT_EQ(sheet.Page(0).PictureId(), 267) << "the start-side abutment";

    // Reactions: ±10000000 closed, stored into the case's CSuperloadInfo.
    Open(0);
    const fields::FocusPlace onGrid{fields::FocusPlace::Control, kGrid};
    editgrid::Edit over{2, 7, "-10000000.1", false};
    sheet.Page(1).ValidateEdit(over, onGrid);
    EXPECT_TRUE(over.cancel);
    EXPECT_EQ(messages.Shown().back().text, "-10000000.0 から 10000000.0 の範囲で入力してください");
    editgrid::Edit limit{3, 7, "-10000000", false};  // the moment of H, case 2
    sheet.Page(1).ValidateEdit(limit, onGrid);
    EXPECT_FALSE(limit.cancel);
    const auto& edited = static_cast<const CTarvoCalcCaseInfo&>(*sheet.Page(1).Cases().GetCase(1));
    EXPECT_EQ(edited.m_superload.GetValue(SuperloadQuantity::HorizontalMoment), -10000000.0);
    EXPECT_EQ(static_cast<const CTarvoCalcCaseInfo&>(*cases.GetCase(1)).m_superload.GetValue(5), 0.0)
        << "the page edits its copy";
    messages.Script(platform::MessageAnswer::Yes);
    EXPECT_TRUE(sheet.Sheet().OnCancel(1));
    EXPECT_EQ(messages.Shown().back().text, "変更を無効にしてよろしいですか");
}

// A Y refused under V-X-H-Y must not reach the model when the method is switched to V-H-M before OK:
// it goes back to the value last accepted.
TEST_F(AbutmentSuperloadSheet, ARefusedPositionGoesBackWhenTheMethodIsSwitched) {
    Open(1);
    host1.Type(kY, "-1");
    EXPECT_FALSE(host1.LeaveTo(kY, kVhm));
    EXPECT_EQ(messages.Shown().back().text, "0.000 から 100000.000 の範囲で入力してください");
    EXPECT_FALSE(sheet.Sheet().OnOk());
    EXPECT_EQ(sheet.Sheet().FailedPage(), 1) << "the page of the refused position comes to the front";
    ASSERT_TRUE(sheet.Page(1).SetMethod(0));
    EXPECT_TRUE(sheet.Sheet().OnOk());
    EXPECT_EQ(sheet.Page(1).Y1(), 2.0);
    // X at its closed bounds.
    Open(1);
    host1.Type(kX, "-100000");
    EXPECT_TRUE(host1.LeaveTo(kX, kY));
    EXPECT_EQ(sheet.Page(1).X1(), -100000.0);
    host1.Type(kX, "100000.001");
    EXPECT_FALSE(host1.LeaveTo(kX, kY));
    ASSERT_TRUE(sheet.Page(1).SetMethod(0));
    EXPECT_EQ(sheet.Page(1).X1(), -100000.0);
}

// The dialog of one case (248) on the abutment's own ids; the pier's keep theirs.
TEST(AbutmentCaseItem, ControlsOnTheAbutmentsIdsAndThePiersUnchanged) {
    using P = load_dialogs::CalcCaseItemPresenter;
    const load_dialogs::CalcCaseItemPresenter abutment(load_dialogs::AbutmentCaseItem()), pier(load_dialogs::PierCaseItem());
    const struct {
        int pierId, abutmentId;
    } table[] = {{P::kIdName, 1315},        {P::kIdRefer, 1319},   {P::kIdInertiaNone, 1085}, {P::kIdInertiaBoth, 1086},
                 {P::kIdInertiaLeft, 1087}, {P::kIdInertiaRight, 1088}, {P::kIdCollision, 1314}, {P::kIdOverload, 1781},
                 {P::kIdOrdinary, 1316},    {P::kIdSeismic, 1317},     {P::kIdFactor, 1318}};
    for (const auto& c : table) {
        EXPECT_EQ(abutment.IdOf(c.pierId), c.abutmentId) << c.pierId;
        EXPECT_EQ(pier.IdOf(c.pierId), c.pierId);
    }
    // The factor is checked on the abutment's edit: 1000 kept, 1000.01 refused.
    load_dialogs::CalcCaseItemPresenter item(load_dialogs::AbutmentCaseItem());
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope(messages);
    fields_test::FakeFieldHost host(item.Fields());
    CTarvoCalcCaseInfo calcCase;
    item.CopyIn(calcCase, 0);
    item.Fields().Open();
    host.Type(1318, "1000");
    EXPECT_TRUE(host.LeaveTo(1318, 1315));
    EXPECT_EQ(item.factor, 1000.0);
    host.Type(1318, "1000.01");
    EXPECT_FALSE(host.LeaveTo(1318, 1315));
    ASSERT_FALSE(messages.Shown().empty());
    EXPECT_EQ(messages.Shown().back().text, "0.00 から 1000.00 の範囲で入力してください");
}

}  // namespace
