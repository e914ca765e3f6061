// One table over every form of the pier that edits through a dialog or sheet: what its button leaves
// behind after OK with a change, OK without one, and Cancel (after the dialog changed its copy):
// the modified flag and the results cleared. The masks are the ones each input's dependants
// demand (the surcharge soil also clears the level-2 footing and slab results, which take it; the
// bridge-seat bit 0x1000 is the seat record's own and is checked with the seat forms).

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "pier/model/loads/calc_case_info.h"
#include "pier/ui/forms/conditions/condition_blocks.h"
#include "pier/ui/forms/conditions/f_data_hsc.h"
#include "pier/ui/forms/conditions/f_data_soil.h"
#include "pier/ui/forms/conditions/f_data_title.h"
#include "pier/ui/forms/conditions/f_data_unit_weight.h"
#include "pier/ui/forms/conditions/f_data_water_level.h"
#include "pier/ui/forms/loads/f_data_assign_anyload.h"
#include "pier/ui/forms/loads/f_data_calc_case.h"
#include "pier/ui/forms/loads/f_data_set_anyload.h"
#include "pier/ui/forms/loads/f_data_superload.h"
#include "pier/ui/forms/loads/load_blocks.h"
#include "pier/ui/forms/quantities/f_data_cost_calc.h"
#include "pier/ui/forms/quantities/f_data_volume.h"
#include "pier/ui/dialogs/quantities/quantity_openers.h"
#include "pier/ui/forms/seat/f_data_shoe_seat.h"
#include "pier/ui/forms/seat/seat_blocks.h"
#include "pier/ui/forms/stability/f_data_safe_allow.h"
#include "pier/ui/forms/stability/f_data_safe_graund.h"
#include "pier/ui/forms/stability/f_data_safe_option.h"
#include "pier/ui/forms/stability/f_data_safety_pile_arrangement.h"
#include "pier/ui/forms/stability/stability_blocks.h"
#include "pier/ui/forms/soil/earth_press_blocks.h"
#include "pier/ui/forms/soil/f_data_tarvo_ep.h"
#include "pier/ui/forms/structure/dimension_forms.h"
#include "pier/ui/forms/structure/shape_forms.h"
#include "pier/ui/dialogs/structure/shape_picker_presenter.h"
#include "pier/ui/dialogs/structure/structure_edit_target.h"
#include "pier/ui/forms/structure/structure_blocks.h"
#include "pier/ui/sheets/sheet_commands.h"
#include "exchange_script.h"
#include "fake_form_context.h"

namespace pier::ui::test {
namespace {

using Row = ExchangeRow;

// Only the name is set; the other fields keep their defaults. The case comes back as a unique_ptr
// because AddCalcCase takes it over, so a case cannot be shared between two rows or two
// directions.
std::unique_ptr<CTarvoCalcCaseInfo> Case(const char* name) {
    auto c = std::make_unique<CTarvoCalcCaseInfo>();
    c->m_strName = name;
    return c;
}

// Gives each of the two directions one case, and the model one arbitrary load. Several scripts
// below index element 0 without looking at the size: the load-case row removes case 0 of the first
// direction, the assignment row takes GetCase(0), and the arbitrary-load row duplicates loads[0].
// On a bare model these elements would not be there, so a row whose script does the like needs
// this preparation too.
void WithCasesAndLoads(FakeFormContext& context) {
    context.Model().AddCalcCase(0, Case("常時"));
    context.Model().AddCalcCase(1, Case("地震時"));
    CAnyloadInfo load;
    load.m_strName = "添架物";
    context.Model().AddAnyload(load);
}

// Makes a preparation that selects which use the step earth-pressure form works on. The level
// counts from zero, so Mode(1, 0) is the column at level 1 and Mode(3, 1) the footing at level 2.
// The selection sits in the document, not in the model.
std::function<void(FakeFormContext&)> Mode(int member, int level) {
    // Captured by value: the closure is stored in the table and runs long after the call of Mode
    // has returned, when references to its parameters would dangle.
    return [member, level](FakeFormContext& context) {
        context.doc.m_nStepPressureMember = member;
        context.doc.m_nStepPressureLevel = level;
    };
}

// A callable that does nothing, not an empty std::function: calling an empty one would throw
// std::bad_function_call.
const auto kNoPreparation = [](FakeFormContext&) {};

// A footing 8 m by 6 m: the pile rows have their spans.
void PlanPileFooting(FakeFormContext& context) {
    // Built from a default shape and not from the model's, so the whole footing is replaced and
    // the entries not named here fall back to their defaults. B1 alone carries the 8 m; the 6 m is
    // the width, and H1 gives a height of 1.5 m.
    CTarvoFootingShape shape;
    shape.m_dWidth = 6.0;
    shape.m_dTop[StepProfile::H1] = 1.5;
    shape.m_dTop[StepProfile::B1] = 8.0;
    context.Model().SetFootingShape(shape);
}

// The ground-data forms: each with its own dialog.
template <class Form>
Row GroundRow(const char* name, const char* dialog, std::int32_t mask) {
    // The four ground forms hand their dialogs the same GroundDataBlock, so one script serves them
    // all, and only the form class, the dialog's class name and the mask vary. The form with size
    // effect expects 0xC60 where the others expect 0xC00, that is 0x60 more.
    return {name, mask, kNoPreparation,
            Answers<GroundDataBlock>(dialog, [](GroundDataBlock& b) { b.directions[1].h1 = 1.5; }),
            Press<Form>([](Form& f) { f.OnSettings(); })};
}

// Each row holds its name, the mask of results expected to be cleared, a preparation, the dialog's
// answer and the button press. A mask of 0, as for the title and the cost, means that the edit
// clears no result. The masks are sets of bits: 0x6FFC is 0x7FFF without 0x1003, so a new column
// centre or footing is expected to leave three results standing that a new column shape clears.
std::vector<Row> Rows() {
    // Shared by the four step earth-pressure rows, which open the same dialog from the same form
    // and differ only in the selected use and the mask. Their masks 0xC, 0x10, 0xC60 and 0x380
    // have no bit in common and together make 0xFFC, so a form that took the wrong member or level
    // would be caught by its mask.
    const Script epDialog = Answers<StepEarthPressBlock>("CStepEarthPressDlg", [](StepEarthPressBlock& b) {
        b.record.m_nActivePassiveRule = 1;
    });
    // The press is shared as well; what it edits is decided by the Mode preparation of the row.
    const auto epForm = Press<CFDataTarvoEp>([](CFDataTarvoEp& f) { f.OnSettings(); });
    return {
        {"title", 0, kNoPreparation, Answers<std::string>("CTitleDlg", [](std::string& t) { t = "P1橋脚"; }),
         Press<CFDataTitle>([](CFDataTitle& f) { f.OnSettings(); })},
        {"unit weights", 0xFFF, kNoPreparation,
         Answers<UnitWeightSheetBlock>("CDataUWPropSheet", [](UnitWeightSheetBlock& b) { b.weights.m_dWater = 9.8; }),
         Press<CFDataUnitWeight>([](CFDataUnitWeight& f) { f.OnSettings(); })},
        {"water level", 0xFFF, kNoPreparation,
         Answers<WaterLevelRecords>("CPSheetWaterLevel", [](WaterLevelRecords& b) { b[1].m_dHw = 2.5; }),
         Press<CFDataWaterLevel>([](CFDataWaterLevel& f) { f.OnSettings(); })},
        {"seismic coefficients", 0xC6F, kNoPreparation,
         Answers<KhSheetBlock>("CDataHSCPropSheet", [](KhSheetBlock& b) { b.directions[1].m_dBeam = 0.25; }),
         Press<CFDataHSC>([](CFDataHSC& f) { f.OnSettings(); })},
        {"surcharge soil", 0xFE0, kNoPreparation,
         Answers<CTarvoSoilData>("CDataSoilPropSheet", [](CTarvoSoilData& b) { b.m_nShape = 2, b.m_dHd = 3.0; }),
         Press<CFDataSoil>([](CFDataSoil& f) { f.OnSettings(); })},
        {"load cases", 0xFFF, WithCasesAndLoads,
         Answers<CalcCaseListBlock>("CCalcCaseListDlg", [](CalcCaseListBlock& b) { b.cases[0].RemoveCase(0); }),
         Press<CFDataCalcCase>([](CFDataCalcCase& f) { f.OnSettings(); })},
        {"assignments", 0xFFF, WithCasesAndLoads,
         Answers<AssignAnyloadBlock>("CAssignAnyloadDlg",
                                     [](AssignAnyloadBlock& b) {
                                         // The assignment refers to its load by number, counted
                                         // from zero, so 0 is the single load that
                                         // WithCasesAndLoads adds. Without that preparation
                                         // neither the load nor the case it is inserted into would
                                         // exist.
                                         CAssignAnyloadInfo a;
                                         a.m_nLoadNumber = 0;
                                         b.pages[0].cases.GetCase(0)->InsertAssignedAnyload(0, a);
                                     }),
         Press<CFDataAssignAnyload>([](CFDataAssignAnyload& f) { f.OnSettings(); })},
        {"superstructure reactions", 0xFFF, WithCasesAndLoads,
         Answers<SuperloadSheetBlock>("CDataSuperloadPropSheet", [](SuperloadSheetBlock& b) { b.pages[0].method = 1; }),
         Press<CFDataSuperload>([](CFDataSuperload& f) { f.OnSettings(); })},
        {"arbitrary loads", 0xFFF, WithCasesAndLoads,
         Answers<AnyloadListBlock>("CAnyloadListDlg", [](AnyloadListBlock& b) { b.loads.push_back(b.loads[0]); }),
         Press<CFDataSetAnyload>([](CFDataSetAnyload& f) { f.OnSettings(); })},
        {"step earth pressure, column level 1", 0xC, Mode(1, 0), epDialog, epForm},
        {"step earth pressure, column level 2", 0x10, Mode(1, 1), epDialog, epForm},
        {"step earth pressure, stability and footing level 1", 0xC60, Mode(3, 0), epDialog, epForm},
        {"step earth pressure, footing level 2", 0x380, Mode(3, 1), epDialog, epForm},
        {"step shape", 0x7FFF, kNoPreparation, Answers<PickerValues>("CStepShapeDlg", [](PickerValues& p) { p.value = 1; }),
         Press<CFDataTarvoForm>([](CFDataTarvoForm& f) { f.OnSettings(); })},
        {"step direction", 0x7FFF, kNoPreparation,
         Answers<PickerValues>("CStepDirectionDlg", [](PickerValues& p) { p.value = 3; }),
         Press<CFDataBodyDirect>([](CFDataBodyDirect& f) { f.OnSettings(); })},
        {"beam shape", 0x7FFF, kNoPreparation,
         Answers<PickerValues>("CBeamTopShapeDlg", [](PickerValues& p) { p.value = 1; }),
         Press<CFDataBfBeamForm>([](CFDataBfBeamForm& f) { f.OnSettings(); })},
        {"column shape", 0x7FFF, kNoPreparation,
         Answers<PickerValues>("CColumnShapeDlg", [](PickerValues& p) { p.value = 1; }),
         Press<CFDataBfColumnForm>([](CFDataBfColumnForm& f) { f.OnSettings(); })},
        {"beam and column dimensions", 0x7FFF, kNoPreparation,
         Answers<StructureEditTarget>("CColumnDimensionDlg",
                                      [](StructureEditTarget& t) { t.model->GetStructPierRecord().m_dB3 = 2.5; }),
         Press<CFDataBodyStructColumn>([](CFDataBodyStructColumn& f) { f.OnSettings(); })},
        {"hollow column dimensions", 0x7FFF, kNoPreparation,
         Answers<StructureEditTarget>("CColumnDimensionDlg",
                                      [](StructureEditTarget& t) { t.model->GetStructPierRecord().m_dBV = 1.5; }),
         Press<CFDataStructColumn2>([](CFDataStructColumn2& f) { f.OnSettings(); })},
        {"column centre", 0x6FFC, kNoPreparation,
         Answers<StructureEditTarget>("CColumnCenterDlg",
                                      [](StructureEditTarget& t) { t.model->SetColumnCenterPosition({0.5, 0.0}); }),
         Press<CFDataBodyStructPos>([](CFDataBodyStructPos& f) { f.OnSettings(); })},
        {"footing dimensions", 0x6FFC, kNoPreparation,
         Answers<StructureEditTarget>("CFootingDimensionDlg",
                                      [](StructureEditTarget& t) {
                                          // GetFootingShape fills a copy, so the change reaches
                                          // the dialog's model only through SetFootingShape.
                                          // Reading the shape first keeps every other dimension,
                                          // and the width is the one value that differs.
                                          CTarvoFootingShape shape;
                                          t.model->GetFootingShape(shape);
                                          shape.m_dWidth = 7.0;
                                          t.model->SetFootingShape(shape);
                                      }),
         Press<CFDataBodyStructFooting>([](CFDataBodyStructFooting& f) { f.OnSettings(); })},
        {"two-step footing dimensions", 0x6FFC, kNoPreparation,
         Answers<StructureEditTarget>("CFootingDimension345Dlg",
                                      [](StructureEditTarget& t) {
                                          // The same read, change and write back as in the row
                                          // above, but on H3, a height which that row leaves
                                          // alone.
                                          CTarvoFootingShape shape;
                                          t.model->GetFootingShape(shape);
                                          shape.m_dTop[StepProfile::H3] = 0.5;
                                          t.model->SetFootingShape(shape);
                                      }),
         Press<CFDataStructFooting2>([](CFDataStructFooting2& f) { f.OnSettings(); })},
        {"allowable values", 0xC00, kNoPreparation,
         Answers<SafeAllowSheetBlock>("CPSheetSafeAllow", [](SafeAllowSheetBlock& b) { b.seismic.m_dFs = 1.1; }),
         Press<CFDataSafeAllow>([](CFDataSafeAllow& f) { f.OnSettings(); })},
        GroundRow<CFDataSafeGraund>("ground data", "CGroundDataDlg", 0xC00),
        GroundRow<CFDataSafeGraund2>("ground data on a slope", "CGroundData373Dlg", 0xC00),
        GroundRow<CFDataSafeGraund3>("ground data on a slope, later manuals", "CGroundData377Dlg", 0xC00),
        GroundRow<CFDataSafeGraund4>("ground data with size effect", "CGroundData638Dlg", 0xC60),
        {"stability options", 0xC60, kNoPreparation,
         Answers<SafeOptionSheetBlock>("CPSheetSafeOption",
                                       [](SafeOptionSheetBlock& b) { b.options.m_nSlidingBaseWidth = 0; }),
         Press<CFDataSafeOption>([](CFDataSafeOption& f) { f.OnSettings(); })},
        {"pile arrangement", 0x3E0, PlanPileFooting,
         Answers<CTarvoPileArrangement>("CPileArrangementDlg", [](CTarvoPileArrangement& p) { p.m_dDiameter = 1.2; }),
         Press<CFDataSafetyPileArrangement>([](CFDataSafetyPileArrangement& f) { f.OnSettings(); })},
        {"quantity data", 0x6000, kNoPreparation,
         Answers<VolumeDataValues>("CVolumeDataDlg", [](VolumeDataValues& b) { b.excavationDepth = 2.0; }),
         Press<CFDataVolume>([](CFDataVolume& f) { f.OnSettings(); })},
        {"cost", 0, kNoPreparation,
         Answers<CostCalcBlock>("CCostCalcDlg", [](CostCalcBlock& b) { b.volume.m_dUnitPrice[0] = 20000.0; }),
         Press<CFDataCostCalc>([](CFDataCostCalc& f) { f.OnCalculate(); })},
        {"bridge-seat options", CalcBit::ShoeSeat, kNoPreparation,
         Answers<ShoeSeatOptionBlock>("CShoeSeatOptionDlg", [](ShoeSeatOptionBlock& b) { b.alphaRule = 1; }),
         Press<CFDataShoeSeatOption>([](CFDataShoeSeatOption& f) { f.OnSettings(); })},
        {"bridge-seat initial values", CalcBit::ShoeSeat, kNoPreparation,
         Answers<ShoeSeatInfoSheetBlock>("CPSheetShoeSeatInfo", [](ShoeSeatInfoSheetBlock& b) { b.beta = 0.7; }),
         Press<CFDataShoeSeatInfo>([](CFDataShoeSeatInfo& f) { f.OnSettings(); })},
    };
}

// One run over the whole table. Since an OK without a change is expected to mark and clear as
// well, a row's mask has to follow from what its form can edit, not from the one value its script
// happens to change. A new form is covered by adding a row to Rows; nothing here needs to change.
TEST(SettingsExchange, EveryFormMarksAndClearsOnlyOnOkAndOkWithoutAChangeStillDoes) {
    // A surcharge soil, so that the earth-pressure form's own change of a missing soil's height does
    // not come into it.
    ExpectExchanges(Rows(), [](FakeFormContext& context) {
        // A copy, so it must be written back with SetSoilData below; the fields not set here keep
        // the model's values.
        CTarvoSoilData soil = context.Model().GetSoilData();
        // Shape 2 is a soil surface of constant height. With shape 0 the settings button of the
        // earth-pressure form would zero the height before its dialog opens.
        soil.m_nShape = 2;
        // Must differ from the 3.0 that the surcharge-soil row enters. That row also sets shape 2,
        // which is already in place here, so the height is its only real change.
        soil.m_dHd = 1.0;
        context.Model().SetSoilData(soil);
    });
}

}  // namespace
}  // namespace pier::ui::test
