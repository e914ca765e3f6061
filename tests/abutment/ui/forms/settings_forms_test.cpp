// The settings buttons of the abutment's ground, pile, footing, wall and parapet forms: one table of
// forms, each confirmed unchanged, confirmed with an edit, and cancelled with an edit, checked for
// the model value the dialog edits, the document's modified flag and the calculation results that
// stay or go.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/dialogs/body/body_blocks.h"
#include "abutment/ui/dialogs/earth/earth_dialog_blocks.h"
#include "abutment/ui/dialogs/loads_parapet/approach_slab_presenters.h"
#include "abutment/ui/dialogs/loads_parapet/parapet_grid_presenters.h"
#include "abutment/ui/dialogs/loads_parapet/parapet_presenters.h"
#include "abutment/ui/forms/footing/footing_setting_forms.h"
#include "abutment/ui/forms/foundation/ground_forms.h"
#include "abutment/ui/forms/member_material_forms.h"
#include "abutment/ui/forms/parapet/parapet_forms.h"
#include "abutment/ui/forms/wall/wall_forms.h"
#include "common/ui/dialogs/ground/ground_data_block.h"
#include "calc_forms_fixture.h"

namespace abutment::ui::calc_forms_test {
namespace {

// The union of the bits in kResultBits; 0x10 is in neither. The two have to change together,
// because a bit set here but missing from the list would never be read back by DoneResults.
constexpr std::int32_t kEveryResult = 0x1FEF;
// Single bits, because DoneResults asks the model about one result at a time to see exactly which
// of them stay.
constexpr std::int32_t kResultBits[] = {0x1, 0x2, 0x4, 0x8, 0x20, 0x40, 0x80, 0x100, 0x200, 0x400, 0x800, 0x1000};

// One settings form: how it is made and its button pressed, the dialog it opens and the edit that
// dialog makes, the model value that edit reaches, and the results the button clears.
struct SettingsCase {
    // Appears in the failure trace together with the answer, for example "piles488 Cancel edited".
    const char* name;
    // A factory and not a finished form, since each run needs a new form on its own context.
    std::function<std::unique_ptr<CFormBase>(CalcFormsContext&)> make;
    // Gets the form as its base class; the callable made by Press casts it back to reach
    // OnSettings.
    std::function<void(CFormBase&)> press;
    // Scripts the dialog to answer ok or cancel, editing the block when edit is set.
    std::function<void(CalcFormsContext&, bool ok, bool edit)> script;
    // Returns a double whatever the field's type, so counts, flags and dimensions go through the
    // same comparison. It has to read the value that the scripted edit reaches, or the edited OK
    // run would see no difference.
    std::function<double(CTarvoACalc&)> probe;
    // The results OK takes away, whether or not anything was edited; those outside the mask must
    // stay.
    std::int32_t mask;
    // Optional: rows that leave it out get an empty function, which the test checks for before
    // calling. It runs before the form is made.
    std::function<void(CalcFormsContext&)> prepare = {};
};

// Builds the script of a row: it registers a callback for the named dialog that edits the block if
// asked and then answers OK or Cancel. The edit does not depend on the answer, which makes a
// cancelled edit possible.
template <class Block>
std::function<void(CalcFormsContext&, bool, bool)> Edits(const char* dialog, std::function<void(Block&)> edit) {
    return [dialog, edit](CalcFormsContext& context, bool ok, bool doEdit) {
        context.opener.Answer<Block>(dialog, [=](Block& block) {
            // The callback holds copies of ok, doEdit and edit, because it runs during the button
            // press, after the script call has returned.
            if (doEdit) edit(block);
            return ok ? forms::kIdOk : forms::kIdCancel;
        });
    };
}

// Returns a factory that keeps its own copies of args and passes them after the context on each
// call, so one row can make several forms from the same arguments.
template <class Form, class... Args>
std::function<std::unique_ptr<CFormBase>(CalcFormsContext&)> Make(Args... args) {
    return [=](CalcFormsContext& context) { return std::make_unique<Form>(context, args...); };
}

// The cast is not checked at run time, so Form must be the class the row makes or a base of it.
// Rows may name a shared base, as Press<CParapetSettingForm> does for the parapet forms; an
// unrelated class would be undefined behaviour.
template <class Form>
std::function<void(CFormBase&)> Press() {
    return [](CFormBase& form) { static_cast<Form&>(form).OnSettings(); };
}

// Builds the row of one member and one kind of material dialog. The three kinds open different
// dialogs but hand over the same block type, so the same edit, a design strength of 36.0, serves
// them all, and probe only has to find that strength in the member's own record.
SettingsCase MaterialCase(const char* name, MaterialMember member, MaterialDialog dialog, std::int32_t mask,
                          std::function<double(CTarvoACalc&)> probe) {
    return {name,
            [=](CalcFormsContext& context) {
                // Make is not used here because the form's id comes first, before the context, and
                // is derived from the same member and dialog the form gets.
                return std::make_unique<CMemberMaterialForm>(CMemberMaterialForm::FormIdOf(member, dialog), context,
                                                             member, dialog);
            },
            Press<CMemberMaterialForm>(),
            Edits<MemberMaterialBlock>(MaterialDialogKey(dialog).className,
                                       [](MemberMaterialBlock& b) { b.material.m_dDesignStrength = 36.0; }),
            std::move(probe), mask};
}

// Builds the row of a ground form. The ground forms differ in class, dialog and mask, but the
// angle 35.0 set in the block is expected in the same safety record for each of them.
SettingsCase GroundCase(const char* name, std::function<std::unique_ptr<CFormBase>(CalcFormsContext&)> make,
                        const char* dialog, std::int32_t mask) {
    return {name, std::move(make), Press<CFDataSafeGraundBase>(),
            Edits<ground_dialogs::GroundDataBlock>(dialog, [](ground_dialogs::GroundDataBlock& b) { b.phi = 35.0; }),
            [](CTarvoACalc& m) { return m.GetSafetyDirectRecord().m_dPhi; }, mask};
}

// Builds the table with the probes and edits that several rows share. A fixed value in an edit
// must differ from the one the model starts with, otherwise the edited OK run finds no change and
// fails.
std::vector<SettingsCase> SettingsCases() {
    // One probe for each member, shared by its concrete, steel and section rows, as all three edit
    // the same design strength.
    auto parapetMaterial = [](CTarvoACalc& m) { return m.GetParapetInfo().m_member.m_material.m_dDesignStrength; };
    auto wallMaterial = [](CTarvoACalc& m) { return m.GetWallInfo().m_member.m_material.m_dDesignStrength; };
    auto footingMaterial = [](CTarvoACalc& m) { return m.GetFootingMemberRecord().m_material.m_dDesignStrength; };
    // Probe and edit are shared by the two rows of the level 2 option form, which differ only in
    // set-up and mask.
    auto lv2Option = [](CTarvoACalc& m) { return double(m.GetFootingOptionRecord().Get(kFootDeadAnyloads)); };
    auto lv2Edit = Edits<FootingOptionLv2SheetBlock>(
        "CPSheetFootingOptionLV2", [](FootingOptionLv2SheetBlock& b) {
            // Switches the option to its opposite instead of setting a fixed value, so the edit is
            // a real change whatever the option starts as.
            b.options.Set(kFootDeadAnyloads, b.options.Get(kFootDeadAnyloads) == 0 ? 1 : 0);
        });
    // "せん断照査時のﾚﾍﾞﾙ2地震時の配筋" and "せん断照査時の震度法の配筋" say whether the other level's
    // shear goes with a level's results.
    auto referringNeither = [](CalcFormsContext& c) {
        // With both references off, a button clears only the results of its own level. When this
        // option is 1, the level 2 option form must clear more: its mask grows from 0x180 to
        // 0x1C0, which adds 0x40.
        c.Model().GetFootingOptionRecord().Set(kFootLevel1RefersLevel2Bars, 0);
        // The opposite reference is switched off too, so the level 1 pile reaction row can expect
        // 0x60 alone.
        c.Model().GetFootingOptionRecord().Set(kFootLevel2RefersLevel1Bars, 0);
    };
    // Each row lists name, form, button, dialog with edit, probe, mask and, where needed, set-up.
    // The button's template argument is often a base class of the form made.
    return {
        GroundCase("ground305", Make<CFDataSafeGraund>(), "CGroundDataDlg", 0x600),
        GroundCase("ground337", Make<CFDataSafeGraund2>(), "CGroundData373Dlg", 0x600),
        GroundCase("ground343", Make<CFDataSafeGraund3>(), "CGroundData377Dlg", 0x600),
        GroundCase("ground637", Make<CFDataSafeGraund4>(), "CGroundData638Dlg", 0x7E0),
        {"piles488", Make<CFDataSafetyPileArrangement>(), Press<CFDataSafetyPileArrangement>(),
         Edits<CPileArrangement>("CPileArrangementDlg", [](CPileArrangement& p) { p.m_nPileCount = 6; }),
         [](CTarvoACalc& m) { return double(m.GetPileArrangement().m_nPileCount); }, 0x1E0,
         [](CalcFormsContext& c) {
             // These lengths are set before the form is made and before the first probe, so they
             // belong to the starting state and not to the edit.
             c.Model().GetPileArrangement().SetAxisLength(0, 5.0);
             c.Model().GetPileArrangement().SetAxisLength(1, 8.0);
         }},
        {"footingOption358", Make<CFDataFootingOption>(), Press<CFDataFootingOption>(),
         Edits<FootingOptionSheetBlock>("CPSheetFootingOption",
                                        [](FootingOptionSheetBlock& b) { b.options.Set(kFootLowerSurcharge, 1); }),
         [](CTarvoACalc& m) { return double(m.GetFootingOptionRecord().Get(kFootLowerSurcharge)); }, 0x1E0},
        {"footingOption128", Make<CFDataFootingLV2Option>(), Press<CFDataFootingLV2Option>(), lv2Edit, lv2Option,
         0x180, referringNeither},
        {"footingOption128ReferringLevel1", Make<CFDataFootingLV2Option>(), Press<CFDataFootingLV2Option>(), lv2Edit,
         lv2Option, 0x1C0,
         [](CalcFormsContext& c) { c.Model().GetFootingOptionRecord().Set(kFootLevel1RefersLevel2Bars, 1); }},
        MaterialCase("footingConcrete359", MaterialMember::Footing, MaterialDialog::Concrete, 0x1E0, footingMaterial),
        MaterialCase("footingSteel360", MaterialMember::Footing, MaterialDialog::SteelBar, 0x1E0, footingMaterial),
        MaterialCase("footingSection361", MaterialMember::Footing, MaterialDialog::SectionConstant, 0x1E0,
                     footingMaterial),
        {"footingLevel2Data702", Make<CFDataFootingEqInfo>(), Press<CFDataFootingEqInfo>(),
         Edits<FootingLevel2DataBlock>("CFootingLevel2DataDlg",
                                       [](FootingLevel2DataBlock& b) { b.data.SetValue(3, 0, 0.45); }),
         [](CTarvoACalc& m) { return m.GetHorizontEnduranceInfo().m_data[0].GetValue(3, 0); }, 0x180},
        {"footingDimensions302", Make<CFDataBodyStructFooting>(), Press<CFootingDimensionForm>(),
         // The dimension dialog edits the model's footing while it runs.
         Edits<BodyEditTarget>("CFootingDimensionDlg",
                               [](BodyEditTarget& b) {
                                   // Takes a copy of the shape, changes one height and writes it
                                   // back through the block's model pointer. The model is changed
                                   // before the dialog is answered, so the Cancel run passes only
                                   // if the form restores the earlier shape.
                                   CTarvoFootingShape shape = b.model->GetFootingShapeRecord();
                                   shape.m_dTop[StepProfile::H1] = 1.75;
                                   b.model->SetFootingShape(shape);
                               }),
         [](CTarvoACalc& m) { return m.GetFootingShapeRecord().m_dTop[StepProfile::H1]; }, 0x1FEC},
        {"pileReactions695Level1", Make<CFDataFootingPileReact>(0, std::function<int(CTarvoACalc&)>([](CTarvoACalc&) { return 1; })),
         Press<CFDataFootingPileReact>(),
         Edits<PileReactBlock>("CPileReactDlg", [](PileReactBlock& b) { b.pileHeadForces = 1 - b.pileHeadForces; }),
         [](CTarvoACalc& m) { return double(m.GetFootingOptionRecord().Get(kFootPileHeadForces)); }, 0x60,
         referringNeither},
        {"pileReactions695Level2", Make<CFDataFootingPileReact>(1, std::function<int(CTarvoACalc&)>()),
         Press<CFDataFootingPileReact>(),
         Edits<PileReactBlock>("CPileReactSingleDlg", [](PileReactBlock& b) { b.pileHeadForces = 1 - b.pileHeadForces; }),
         [](CTarvoACalc& m) { return double(m.GetEqCaseRoot().m_nPileHeadForces); }, 0x180, referringNeither},
        {"wallOption598", Make<CFDataWallOption>(), Press<CFDataWallOption>(),
         Edits<WallOptionSheetBlock>("CPSheetWallOption", [](WallOptionSheetBlock& b) { b.compareHeight = 0; }),
         [](CTarvoACalc& m) { return double(m.GetWallInfo().m_nCompareHeight); }, 0xC},
        {"wallRange790", Make<CFDataWallCalcRange>(), Press<CFDataWallCalcRange>(),
         Edits<WallCalcRangeBlock>("CWallCalcRangeDlg", [](WallCalcRangeBlock& b) { b.mode = 3; }),
         [](CTarvoACalc& m) { return double(m.GetWallInfo().m_nCalcRange); }, 0xC},
        MaterialCase("wallConcrete554", MaterialMember::Wall, MaterialDialog::Concrete, 0xC, wallMaterial),
        MaterialCase("wallSteel556", MaterialMember::Wall, MaterialDialog::SteelBar, 0xC, wallMaterial),
        MaterialCase("wallSection555", MaterialMember::Wall, MaterialDialog::SectionConstant, 0xC, wallMaterial),
        {"parapetOption583", Make<CFDataParapetOption>(), Press<CParapetSettingForm>(),
         Edits<ParapetOptionSheetBlock>("CPSheetParapetOption", [](ParapetOptionSheetBlock& b) { b.options[3] = 1; }),
         [](CTarvoACalc& m) { return double(m.GetParapetInfo().m_nMomentPosition); }, 0x3},
        {"parapetEarthPressure584", Make<CFDataParapetEp>(), Press<CParapetSettingForm>(),
         Edits<AbutEpSheetBlock>("CPSheetEpInfoCalcKA", [](AbutEpSheetBlock& b) { b.record.m_dPhi = 33.0; }),
         [](CTarvoACalc& m) { return m.GetParapetInfo().m_earthPressure.m_dPhi; }, 0x3},
        {"parapetCoefficients585", Make<CFDataParapetEpKA>(), Press<CParapetSettingForm>(),
         Edits<ParapetEpCoefBlock>("CParapetEpCoefDlg", [](ParapetEpCoefBlock& b) { b.values[0][0] = 0.35; }),
         [](CTarvoACalc& m) { return m.GetParapetInfo().m_dKA; }, 0x3},
        {"parapetSeat586", Make<CFDataParapetStructType1>(), Press<CParapetSettingForm>(),
         Edits<ParapetSeatValues>("CParapetSeatDlg", [](ParapetSeatValues& v) { v.hr1 = 0.4; }),
         [](CTarvoACalc& m) { return m.GetParapetInfo().m_dHR1; }, 0x3},
        {"approachSlab588", Make<CFDataCushionSlabForce>(), Press<CParapetSettingForm>(),
         Edits<CushionSlabValues>("CCushionSlabForceDlg", [](CushionSlabValues& v) { v.lo = 6.0; }),
         [](CTarvoACalc& m) { return m.GetParapetInfo().m_dLo; }, 0x3},
        {"approachSlab592", Make<CFDataCushionForceInput>(), Press<CParapetSettingForm>(),
         Edits<CushionForceValues>("CCushionForceInputDlg", [](CushionForceValues& v) { v.rv = 120.0; }),
         [](CTarvoACalc& m) { return m.GetParapetInfo().m_dRv; }, 0x3},
        {"tLoad600", Make<CFDataParapetTLoadInfo>(), Press<CParapetSettingForm>(),
         Edits<TLoadBlock>("CParapetTLoadDlg", [](TLoadBlock& b) { b.tLoad.m_dT = 123.0; }),
         [](CTarvoACalc& m) { return m.GetParapetInfo().m_tLoad.m_dT; }, 0x3},
        {"device591", Make<CFDataFallingBridgeUnit>(), Press<CParapetSettingForm>(),
         Edits<FallingBridgeValues>("CFallingBridgeUnitDlg", [](FallingBridgeValues& v) { v.y = 0.25; }),
         [](CTarvoACalc& m) { return m.GetParapetInfo().m_dY; }, 0x3},
        {"anyloads590", Make<CFDataParapetAnyload>(), Press<CParapetSettingForm>(),
         Edits<ParapetAnyloadBlock>("CParapetAnyloadDlg", [](ParapetAnyloadBlock& b) { b.values[1][0] = 0.6; }),
         [](CTarvoACalc& m) { return m.GetParapetInfo().m_anyloads[0].m_dY; }, 0x3},
        MaterialCase("parapetConcrete559", MaterialMember::Parapet, MaterialDialog::Concrete, 0x3, parapetMaterial),
        MaterialCase("parapetSteel557", MaterialMember::Parapet, MaterialDialog::SteelBar, 0x3, parapetMaterial),
        MaterialCase("parapetSection558", MaterialMember::Parapet, MaterialDialog::SectionConstant, 0x3,
                     parapetMaterial),
    };
}

// The results still done, as a mask.
std::int32_t DoneResults(const CTarvoACalc& model) {
    // Collects the done bits into one number, so a single comparison covers both the results that
    // must go and those that must stay.
    std::int32_t done = 0;
    for (std::int32_t bit : kResultBits)
        if (model.IsCalcDone(bit, 0) != 0) done |= bit;
    return done;
}

// Runs each row three times on new contexts. The order inside the loop matters: set-up, form and
// initial update come first, then the results are marked and the starting values read, and only
// then is the dialog scripted and the button pressed. The comparisons therefore cover the press
// alone.
TEST(AbutmentSettingsForms, OkClearsTheFormsResultsAndCancelChangesNothing) {
    for (const SettingsCase& row : SettingsCases()) {
        // Cancel without an edit is left out, since Cancel with an edit is the stricter case. OK
        // without an edit stays in because it must clear results too.
        for (const auto& [ok, edit] : {std::pair{true, false}, std::pair{true, true}, std::pair{false, true}}) {
            SCOPED_TRACE(std::string(row.name) + (ok ? " OK" : " Cancel") + (edit ? " edited" : " unchanged"));
            CalcFormsContext context;
            // Most rows have no set-up, and calling an empty std::function would throw.
            if (row.prepare) row.prepare(context);
            auto form = row.make(context);
            form->OnInitialUpdate();
            // Marked only after the form has been made and initialised, so nothing those steps do
            // to the results can count as an effect of the button.
            context.Model().SetCalcDone(kEveryResult, 1);
            // Read back and not taken as kEveryResult, so the expectation starts from what the
            // model itself reports as done.
            const std::int32_t doneBefore = DoneResults(context.Model());
            const double before = row.probe(context.Model());
            // Reset after the set-up, so a flag found later was set by the button.
            context.doc.SetModifiedFlag(false);
            // Must come before the press, since the dialog takes its answer while OnSettings runs.
            row.script(context, ok, edit);
            row.press(*form);

            // A failure here ends the whole test, because without exactly one dialog the values
            // below would say nothing about the answer.
            ASSERT_EQ(context.opener.AskedFor().size(), 1u);
            const double after = row.probe(context.Model());
            // Only a confirmed edit may reach the model. The other two runs expect the very same
            // double, which exact comparison allows because an untouched value is not
            // recalculated.
            if (ok && edit)
                EXPECT_NE(after, before);
            else
                EXPECT_EQ(after, before);
            // The flag follows the answer and not the edit: OK marks the document even if nothing
            // was changed.
            EXPECT_EQ(context.doc.IsModified(), ok);
            // For a ground row with mask 0x600 and all results done, OK leaves 0x1FEF & ~0x600 =
            // 0x19EF. Clearing one bit too many fails just like clearing one too few.
            EXPECT_EQ(DoneResults(context.Model()), ok ? (doneBefore & ~row.mask) : doneBefore);
        }
    }
}

}  // namespace
}  // namespace abutment::ui::calc_forms_test
