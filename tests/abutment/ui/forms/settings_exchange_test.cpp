// One table over every settings button of the abutment's forms: what it leaves behind after OK with
// a change, OK without one and Cancel (after the dialog changed its copy): the modified flag, the
// results cleared and the follow-ups the form runs (other views, soil outline, pile drawing). The
// footing check positions that a body change resets are gone with the footing results it clears.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "abutment/model/loads/calc_case_info.h"
#include "abutment/ui/dialogs/body/body_blocks.h"
#include "abutment/ui/dialogs/earth/earth_dialog_blocks.h"
#include "abutment/ui/dialogs/loads/loads_openers.h"
#include "abutment/ui/dialogs/loads_parapet/overload_presenters.h"
#include "abutment/ui/dialogs/loads_parapet/unit_weight_volume_openers.h"
#include "abutment/ui/forms/conditions/condition_forms.h"
#include "abutment/ui/forms/earth/f_data_tarvo_ep.h"
#include "abutment/ui/forms/loads/anyload_forms.h"
#include "abutment/ui/forms/loads/load_forms.h"
#include "abutment/ui/forms/quantities/quantity_forms.h"
#include "abutment/ui/forms/structure/dimension_forms.h"
#include "abutment/ui/forms/structure/shape_forms.h"
#include "abutment/ui/forms/structure/structure_blocks.h"
#include "common/ui/dialogs/structure/shape_picker_presenter.h"
#include "tamsolo_form_context.h"

namespace abutment::ui::test {
namespace {

// The three ways a scripted dialog ends. OkUnchanged is the only one that leaves the dialog's
// block alone; Cancel edits it first, so a form that lets a cancelled edit through is caught.
enum class Answer { OkChanged, OkUnchanged, Cancel };

const char* AnswerName(Answer a) {
    return a == Answer::OkChanged ? "OK changed" : a == Answer::OkUnchanged ? "OK unchanged" : "Cancel";
}

using Ctx = TamsoloFormContext;
using Script = std::function<void(Ctx&, Answer)>;

// Builds a Script that registers an answer for the dialog className with the context's opener.
// Nothing runs at that point: the callback is called when the form's button opens the dialog, gets
// the dialog's block and returns the id of the button that closes it.
template <class Block>
Script Dialog(const char* className, std::function<void(Block&, Ctx&)> change) {
    return [className, change](Ctx& context, Answer answer) {
        // The callback outlives this call, so it keeps a pointer to the context. That holds
        // because the tests keep the context alive until the button has been pressed.
        Ctx* c = &context;
        context.opener.Answer<Block>(className, [answer, change, c](Block& block) {
            // The condition leaves out only OkUnchanged, so the edit is also made before a Cancel.
            if (answer != Answer::OkUnchanged) change(block, *c);
            return answer == Answer::Cancel ? forms::kIdCancel : forms::kIdOk;
        });
    };
}

// Turns a form's handler into a step that builds a new form on the context, initialises it and
// calls the handler. The form is gone when the step returns, so the tests can check only what it
// left in the context: document, model, opener and counters.
template <class Form>
std::function<void(Ctx&)> Settings(void (Form::*handler)()) {
    return [handler](Ctx& context) {
        Form form(context);
        form.OnInitialUpdate();
        (form.*handler)();
    };
}

// What a form does besides marking and clearing.
struct FollowUps {
    // All three default to false, so a row written with {} expects no follow-up after OK.
    bool views = false;    // the other views updated after OK
    bool outline = false;  // the soil outline out of date
    bool piles = false;      // the pile drawing rebuilt
};

// One settings button with its expectations. The test calls prepare, then script, then press on a
// fresh context, and compares the outcome with mask and after.
struct Row {
    std::string name;
    // The result bits expected to be cleared after OK, with or without an edit. After Cancel none
    // may be cleared, and the test takes out 0x400 where the foundation type is not 0.
    std::int32_t mask;
    // Runs before the results are marked done, so the marks apply to the prepared model.
    std::function<void(Ctx&)> prepare;
    Script script;
    std::function<void(Ctx&)> press;
    FollowUps after;
};

// The test calls prepare without checking it, and an empty std::function would throw, so rows
// without set-up need this callable.
const auto kNothing = [](Ctx&) {};

// Returns the case as a unique_ptr, so the caller can pass the ownership straight on to
// AddCalcCase.
std::unique_ptr<CTarvoCalcCaseInfo> NamedCase(const char* name) {
    auto c = std::make_unique<CTarvoCalcCaseInfo>();
    c->m_strName = name;
    return c;
}

// Puts one case into each of the groups 0 and 1 and adds one load. The rows that take element 0 of
// a case or load list, such as RemoveCase(0), GetCase(0) or loads[0], need these entries to exist.
void CasesAndALoad(Ctx& context) {
    context.Model().GetCalcCases().AddCalcCase(0, NamedCase("常時"));
    context.Model().GetCalcCases().AddCalcCase(1, NamedCase("地震時"));
    CAnyloadInfo load;
    load.m_strName = "添架物";
    context.Model().AddAnyload(load);
}

// Presets the document's member, level and side for the earth pressure form. The rows using it
// share dialog and button, so the selectors alone account for their different masks: (3, 0, 1)
// expects 0x7E0, (3, 1, 1) expects 0x180 and (1, 0, 1) expects 0xC.
std::function<void(Ctx&)> Selectors(int member, int level, int side) {
    return [member, level, side](Ctx& context) { context.doc.m_nEarthPressForm = {member, level, side}; };
}

// Builds the table. A row gives the name, the mask, the set-up, the dialog's class with the edit
// made in it, the button, and the follow-ups in the order views, outline, piles. A new settings
// button needs only a new row, as long as its edit fits the block type its dialog is opened with.
std::vector<Row> Rows() {
    using SoilBlock = SoilOnFootingBlock;
    using Picker = structure_dialogs::PickerValues;
    // One script and one button serve the four earth pressure rows, which differ only in selectors
    // and mask.
    const Script epDialog =
        Dialog<AbutStepEarthPressBlock>("CStepEarthPressDlg", [](AbutStepEarthPressBlock& b, Ctx&) { b.record.m_dPhi = 33.0; });
    const auto epPress = Settings<CFDataTarvoEp>(&CFDataTarvoEp::OnSettings);
    // Shared by the step shape and step direction rows, the only ones that expect all three
    // follow-ups.
    const FollowUps body{true, true, true};
    return {
        {"title", 0, kNothing, Dialog<std::string>("CTitleDlg", [](std::string& t, Ctx&) { t = "A1橋台"; }),
         Settings<CFDataTitle>(&CFDataTitle::OnSettings), {}},
        {"foundation type", 0x7E0, kNothing,
         Dialog<Picker>("CFoundationTypeDlg", [](Picker& v, Ctx&) { v.value = 1; }),
         Settings<CFDataFoundType>(&CFDataFoundType::OnSettings), {true, false, true}},
        {"step shape", 0x1FEC, kNothing, Dialog<Picker>("CStepShapeDlg", [](Picker& v, Ctx&) { v.value = 1; }),
         Settings<CFDataTarvoForm>(&CFDataTarvoForm::OnSettings), body},
        {"step direction", 0x1FEC, kNothing,
         Dialog<Picker>("CStepDirectionDlg", [](Picker& v, Ctx&) { v.value = 3; }),
         Settings<CFDataBodyDirect>(&CFDataBodyDirect::OnSettings), body},
        {"abutment side", 0x7EC, kNothing, Dialog<Picker>("CAbutPosDlg", [](Picker& v, Ctx&) { v.value = 1; }),
         Settings<CFDataAbutPos>(&CFDataAbutPos::OnSettings), {true, true, false}},
        {"wall shape", 0x1FEF, kNothing, Dialog<Picker>("CWallShapeDlg", [](Picker& v, Ctx&) { v.value = 1; }),
         Settings<CFdataBFAbutForm>(&CFdataBFAbutForm::OnSettings), {true, true, false}},
        {"wall dimensions", 0x1FEF, kNothing,
         Dialog<BodyEditTarget>("CWallDimensionDlg",
                                [](BodyEditTarget& b, Ctx&) {
                                    // This edit goes through the block's model pointer, so it
                                    // reaches the model while the dialog is still open. A Cancel
                                    // therefore needs the form to put the kept wall back, unlike
                                    // the dialogs that edit values of their own.
                                    CTarvoStructWall wall;
                                    b.model->GetStructWall(wall);
                                    wall.m_dH = 9.0;
                                    b.model->SetStructWall(wall);
                                }),
         Settings<CFDataBodyStructWall>(&CFDataBodyStructWall::OnSettings), {}},
        {"wall position", 0x1FEC, kNothing,
         Dialog<BodyEditTarget>("CWallPositionDlg",
                                [](BodyEditTarget& b, Ctx&) { b.model->SetWallOffsets({0.5, 0.25}); }),
         Settings<CFDataBodyStructPos>(&CFDataBodyStructPos::OnSettings), {}},
        {"unit weights", 0x7EF, kNothing,
         Dialog<UnitWeightBlock>("CDataUWPropSheet", [](UnitWeightBlock& b, Ctx&) { b.weights[2] = 9.8; }),
         Settings<CFDataUnitWeight>(&CFDataUnitWeight::OnSettings), {}},
        {"seismic coefficients", 0x7EF, kNothing,
         Dialog<abutment_loads::SeismicCoefficientBlock>(
             "CDataHSCPropSheet", [](abutment_loads::SeismicCoefficientBlock& b, Ctx&) { b.directions[1][0] = 0.25; }),
         Settings<CFDataHSC>(&CFDataHSC::OnSettings), {}},
        {"soil", 0x7EF, kNothing,
         Dialog<SoilBlock>("CDataSoilPropSheet", [](SoilBlock& b, Ctx&) { b.m_nShape = 2, b.m_dHd = 1.5; }),
         Settings<CFDataSoil>(&CFDataSoil::OnSettings), {true, true, false}},
        {"water level", 0x7EC, kNothing,
         Dialog<abutment_loads::WaterLevelBlock>("CDataWaterLevelPropSheet",
                                                 [](abutment_loads::WaterLevelBlock& b, Ctx&) { b.states[1].m_dHw = 2.5; }),
         Settings<CFDataWaterLevel>(&CFDataWaterLevel::OnSettings), {true, false, false}},
        {"earth pressure, stability and footing level 1", 0x7E0, Selectors(3, 0, 1), epDialog, epPress, {}},
        {"earth pressure, step back level 1", 0x7E0, Selectors(3, 0, 0), epDialog, epPress, {}},
        {"earth pressure, footing level 2", 0x180, Selectors(3, 1, 1), epDialog, epPress, {}},
        {"earth pressure, wall", 0xC, Selectors(1, 0, 1), epDialog, epPress, {}},
        {"load cases", 0x7EF, CasesAndALoad,
         Dialog<abutment_loads::CalcCaseBlock>("CCalcCaseListDlg",
                                               [](abutment_loads::CalcCaseBlock& b, Ctx&) { b.directions[0].RemoveCase(0); }),
         Settings<CFDataCalcCase>(&CFDataCalcCase::OnSettings), {}},
        {"superstructure reactions", 0x7EF, CasesAndALoad,
         Dialog<abutment_loads::SuperloadBlock>("CDataSuperloadPropSheet",
                                                [](abutment_loads::SuperloadBlock& b, Ctx&) { b.pages[0].method = 1; }),
         Settings<CFDataSuperload>(&CFDataSuperload::OnSettings), {}},
        {"overload", 0x7EF, kNothing,
         Dialog<OverloadBlock>("COverloadDlg", [](OverloadBlock& b, Ctx&) { b.overload.m_dQ = 12.0; }),
         Settings<CFDataOverload>(&CFDataOverload::OnSettings), {}},
        {"arbitrary loads", 0x7EF, CasesAndALoad,
         Dialog<abutment_loads::AnyloadListBlock>(
             "CAnyloadListDlg", [](abutment_loads::AnyloadListBlock& b, Ctx&) { b.loads.push_back(b.loads[0]); }),
         Settings<CFDataSetAnyload>(&CFDataSetAnyload::OnSettings), {}},
        {"arbitrary-load assignments", 0x7EF, CasesAndALoad,
         Dialog<abutment_loads::AssignAnyloadBlock>("CAssignAnyloadDlg",
                                                    [](abutment_loads::AssignAnyloadBlock& b, Ctx&) {
                                                        CAssignAnyloadInfo a;
                                                        a.m_nLoadNumber = 0;
                                                        // GetCase(0) relies on the case that CasesAndALoad
                                                        // added to group 0.
                                                        b.pages[0].cases.GetCase(0)->InsertAssignedAnyload(0, a);
                                                    }),
         Settings<CFDataAssignAnyload>(&CFDataAssignAnyload::OnSettings), {}},
        {"quantity data", 0x1800, kNothing,
         Dialog<VolumeDataValues>("CVolumeDataDlg", [](VolumeDataValues& b, Ctx&) { b.excavationDepth = 2.0; }),
         Settings<CFDataVolume>(&CFDataVolume::OnSettings), {}},
    };
}

// Runs each row with the three answers, each time on a new context, so no flag or counter carries
// over. OK without an edit is expected to act exactly like OK with one. The title row shows that
// marking and clearing are separate: its mask is 0, yet OK must still set the modified flag.
TEST(TamsoloSettingsExchange, EveryFormMarksClearsAndFollowsUpOnlyOnOkAndOkWithoutAChangeStillDoes) {
    for (const Row& row : Rows()) {
        for (Answer answer : {Answer::OkChanged, Answer::OkUnchanged, Answer::Cancel}) {
            SCOPED_TRACE(row.name + ", " + AnswerName(answer));
            Ctx context;
            row.prepare(context);
            // Starts from an outline that counts as valid, so a 0 read back later shows that the
            // form put it out of date.
            context.Model().SetSoilOutlineMode(1);
            // Results have to be done before the press, as a cleared bit can be seen only where
            // one was set.
            context.AllDone();
            // The answer has to be registered before the press, because the handler opens the
            // dialog and takes its answer within that one call.
            row.script(context, answer);
            row.press(context);
            // A failed ASSERT leaves the whole test, so later rows are not tried; the checks below
            // mean little if the dialog did not open exactly once.
            ASSERT_EQ(context.opener.AskedFor().size(), 1u) << "the dialog opens once";
            const bool ok = answer != Answer::Cancel;
            EXPECT_EQ(context.doc.IsModified(), ok);
            // A pile foundation has no ground-reaction check: 0x400 always counts as done there.
            const std::int32_t pileless = context.Model().GetFoundationType() != 0 ? ~0x400 : ~0;
            // The foundation type is read after the press, so a type changed by the dialog already
            // counts. With a type other than 0, a mask of 0x7E0 becomes 0x7E0 & ~0x400 = 0x3E0.
            // The bits are printed in hex to compare with the table.
            EXPECT_EQ(context.ClearedBits(), ok ? (row.mask & pileless) : 0) << std::hex << context.ClearedBits();
            // These two rows are recognised by their names, so renaming them in the table also
            // changes what is expected here.
            const bool dimension = row.name == "wall dimensions" || row.name == "wall position";
            // The dimension forms refresh the views when the kept values go back after Cancel.
            EXPECT_EQ(context.viewUpdates > 0, ok ? row.after.views : dimension);
            SoilOnFootingBlock soil;
            context.Model().GetSoilOnFooting(soil);
            // The conditional covers the whole "or": 0 is expected after OK in rows with the
            // outline follow-up and after Cancel in the dimension rows, and 1 otherwise.
            EXPECT_EQ(soil.m_nOutlineValid, (ok && row.after.outline) || (!ok && dimension) ? 0 : 1);
            // The count is compared exactly, so a second rebuild for one OK fails as well.
            EXPECT_EQ(context.postLoad.pileDrawings, ok && row.after.piles ? 1 : 0);
        }
    }
}

// Here OK sets a result bit where the settings buttons clear theirs. The first part runs the three
// answers with the quantities done; the second presses the button with nothing calculated.
TEST(TamsoloSettingsExchange, TheCostFormSetsTheCostOnlyOnOkAndOnlyAfterTheQuantities) {
    for (Answer answer : {Answer::OkChanged, Answer::OkUnchanged, Answer::Cancel}) {
        SCOPED_TRACE(AnswerName(answer));
        Ctx context;
        context.AllDone();
        // Takes back only the cost result. The quantities stay done, which lets the dialog open,
        // and a 0x1000 found later can come only from the form.
        context.Model().ClearCalcDone(0x1000);
        // The script is built and called in one statement; the dialog itself is answered on the
        // next line.
        Dialog<CTarvoVolume>("CCostCalcDlg", [](CTarvoVolume& v, Ctx&) { v.m_dUnitPrice[1] = 20000.0; })(context, answer);
        Settings<CFDataCostCalc>(&CFDataCostCalc::OnCalculate)(context);
        const bool ok = answer != Answer::Cancel;
        EXPECT_EQ(context.doc.IsModified(), ok);
        EXPECT_EQ(context.Model().IsCalcDone(0x1000, 0) != 0, ok);
        // On Cancel the callback has already written 20000 into its record, so the 0.0 expected
        // here shows that the record was a copy.
        EXPECT_EQ(context.Model().GetVolume().m_dUnitPrice[1], answer == Answer::OkChanged ? 20000.0 : 0.0);
    }
    // AllDone is not called on this context, so the quantities are missing and the button must
    // stop before the dialog.
    Ctx none;
    Settings<CFDataCostCalc>(&CFDataCostCalc::OnCalculate)(none);
    EXPECT_TRUE(none.opener.AskedFor().empty());
    // Guards the access to element 0 below, which would be out of range if no message had been
    // shown.
    ASSERT_EQ(none.recorder.Shown().size(), 1u);
    // The message asks the user to run the quantity calculation first.
    EXPECT_EQ(none.recorder.Shown()[0].text, "先に数量計算を行ってください");
    EXPECT_FALSE(none.doc.IsModified());
}

}  // namespace
}  // namespace abutment::ui::test
