// One table over every settings button of the cap-beam and column forms: what it leaves behind
// after OK with a change, OK without one, and Cancel (after the dialog changed its copy): the
// modified flag and the results cleared. The cap beam's inputs clear its results (0x3); the
// column's material and options clear its level-1 bending and shear and its level-2 results (0x1C:
// τa1, τc, τa2 and the shear options change the shear check), the calculation range the same; the
// height of the inertia force the bending results (0x4); the level-2 data the level-2 results (0x10),
// and the superstructure's inertia data also the footing's level-2 and slab results (0x390) when the
// direct footing refers to the column's level-2 data. The level-2 options mark the document too.

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "exchange_script.h"
#include "pier/model/beam/beam_yield_info.h"
#include "pier/model/loads/beam_calc_case_info.h"
#include "pier/ui/forms/beam/beam_blocks.h"
#include "pier/ui/forms/beam/f_data_beam_dead_sig_sa.h"
#include "pier/ui/forms/beam/f_data_beam_loads.h"
#include "pier/ui/forms/beam/f_data_beam_option.h"
#include "pier/ui/forms/column/column_blocks.h"
#include "pier/ui/forms/column/f_data_column_heights.h"
#include "pier/ui/forms/column/f_data_column_lv2_area.h"
#include "pier/ui/forms/column/f_data_column_lv2_eq_info.h"
#include "pier/ui/forms/column/f_data_column_lv2_grids.h"
#include "pier/ui/forms/column/f_data_column_lv2_option.h"
#include "pier/ui/forms/column/f_data_column_option.h"
#include "pier/ui/forms/materials/material_blocks.h"
#include "pier/ui/forms/materials/material_forms.h"

namespace pier::ui::test {
namespace member_exchange {

// Wraps a press of the settings button in one common signature, so that forms of unrelated classes
// can stand in the same column of the table. Only the form's type varies; Press hands the form to
// the lambda, which calls OnSettings on it.
template <class Form>
std::function<void(FakeFormContext&)> Settings() {
    return Press<Form>([](Form& form) { form.OnSettings(); });
}

// Gives each of the two lists one load case, 死荷重 for kind 0 and 地震時 for kind 1. The rows that use
// it depend on this: removing all cases of list 1 is a change only if that list holds one, and
// renaming GetCase(0) of list 0 needs a case at that index.
void WithBeamCases(FakeFormContext& context) {
    for (int kind = 0; kind < 2; ++kind) {
        auto c = std::make_unique<CBeamCalcCaseInfo>();
        c->m_strName = kind == 0 ? "死荷重" : "地震時";
        // Ownership passes to the model here and leaves c null, so the name has to be set before
        // this call.
        context.Model().GetBeamInfo().AddCalcCase(std::move(c), kind);
    }
}

// Makes the footing take its level-2 data from the column. It leaves the foundation type alone, so
// a row that needs piles has to set that type itself.
void ReferringDirectFooting(FakeFormContext& context) {
    CFootingOption options;
    // The current options are read first and written back whole, so that only the one reference
    // changes and the other footing options keep their values.
    context.Model().GetFootingOption(options);
    options.Set(kFootColumnLevel2Data, 1);
    context.Model().SetFootingOption(options);
}

// For rows that need no preparation of the model; it has the same signature as the other
// preparations, so no row needs a special case.
const auto kAsItIs = [](FakeFormContext&) {};

// Each row holds its name, the mask of results that must be cleared, the preparation of the model,
// the scripted dialog answer with its change, and the button press. The masks are sums of single
// bits: 0x1C is 0x4 + 0x8 + 0x10, and 0x390 is the 0x10 of the column's level-2 results plus 0x380
// for the footing's. A new settings button is covered by adding a row here; the test body stays as
// it is.
std::vector<ExchangeRow> MemberRows() {
    // Six rows, three of the cap beam and three of the column, exchange the same MaterialBlock.
    // They differ in the dialog's name and in the field changed, so the answer maker is named once
    // and given those two.
    const auto material = Answers<MaterialBlock>;
    // Shared by the two concrete rows, which open the same dialog and differ in the form pressed
    // and in the mask: 0x3 for the cap beam, 0x1C for the column.
    const auto strength = [](MaterialBlock& b) { b.material.m_dDesignStrength = 30.0; };
    return {
        {"cap-beam options", 0x3, kAsItIs, Answers<BeamOptionBlock>("CPSheetBeamOption", [](BeamOptionBlock& b) { b.level2 = 1; }),
         Settings<CFDataBeamOption>()},
        {"cap-beam concrete", 0x3, kAsItIs, material("CConcreteAllowDlg", strength), Settings<CFDataBeamConcrete>()},
        {"cap-beam rebar", 0x3, kAsItIs, material("CSteelBarAllowDlg", [](MaterialBlock& b) { b.material.m_strSteelGrade = "SD390"; }),
         Settings<CFDataBeamSteelBar>()},
        {"cap-beam section constants", 0x3, kAsItIs,
         material("CSectionConstantDlg", [](MaterialBlock& b) { b.material.m_dModularRatio = 10.0; }),
         Settings<CFDataBeamMaterial>()},
        {"cap-beam σsa of dead load", 0x3, kAsItIs, Answers<double>("CDeadLoadSteelAllowDlg", [](double& v) { v = 100.0; }),
         Settings<CFDataBeamDeadSigSa>()},
        {"cap-beam load cases", 0x3, WithBeamCases,
         Answers<BeamCaseListBlock>("CBeamCalcCaseDlg", [](BeamCaseListBlock& b) { b.cases[1].RemoveAllCases(); }),
         Settings<CFDataBeamCalcCase>()},
        {"bearing positions", 0x3, WithBeamCases,
         Answers<ShoePositionSheetBlock>("CPSheetSetShoePosition",
                                       [](ShoePositionSheetBlock& b) { b.pages[0].positions.SetCount(2); }),
         Settings<CFDataBeamMakeShoePosition>()},
        {"bearing reactions", 0x3, WithBeamCases,
         Answers<BeamSuperloadSheetBlock>("CPSheetBeamSuperloadCase",
                                        [](BeamSuperloadSheetBlock& b) { b.cases[0].GetCase(0)->m_strName = "D"; }),
         Settings<CFDataBeamMakeSuperload>()},
        {"column concrete", 0x1C, kAsItIs, material("CConcreteAllowDlg", strength), Settings<CFDataColumnConcrete>()},
        {"column rebar", 0x1C, kAsItIs,
         material("CSteelBarAllowDlg", [](MaterialBlock& b) { b.material.m_strSteelGrade = "SD390"; }),
         Settings<CFDataColumnSteelBar>()},
        {"column section constants", 0x1C, kAsItIs,
         material("CSectionConstantDlg", [](MaterialBlock& b) { b.material.m_dUltimateStrain = 0.0035; }),
         Settings<CFDataColumnMaterial>()},
        {"column options", 0x1C, kAsItIs,
         Answers<ColumnOptionBlock>("CPSheetColumnOption", [](ColumnOptionBlock& b) { b.axialCorrection = 1; }),
         Settings<CFDataColumnOption>()},
        {"height of the inertia force", 0x4, kAsItIs,
         Answers<std::array<double, 2>>("CInertiaPositionDlg", [](std::array<double, 2>& h) { h[1] = 1.5; }),
         Settings<CFDataColumnSuperloadPosition>()},
        {"calculation range", 0x1C, kAsItIs,
         Answers<ColumnCalcRangeBlock>("CColumnCalcRangeDlg",
                                     [](ColumnCalcRangeBlock& b) { b.heightBase = 3, b.hc = 7.0; }),
         Settings<CFDataColumnCalcRange>()},
        {"level-2 options", 0x10, kAsItIs,
         Answers<ColumnLevel2OptionBlock>("CPSheetColumnLV2Option", [](ColumnLevel2OptionBlock& b) { b.divisions = 80; }),
         Settings<CFDataColumnLV2Option>()},
        {"superstructure inertia, pile foundation", 0x10,
         [](FakeFormContext& context) {
             // The footing refers to the column's data here just as in the 0x390 row, yet the
             // expected mask is 0x10, because foundation type 1 means piles. Together with the row
             // for a footing of its own, this shows that the footing's results are cleared only
             // when both conditions hold: a direct footing, and the reference to the column's
             // data.
             ReferringDirectFooting(context);
             context.Model().SetFoundationType(1);
         },
         Answers<SuperInertiaSheetBlock>("CPSheetFootingEqInfo",
                                       [](SuperInertiaSheetBlock& b) { b.pages[0].record.m_dWU[0] = 5000.0; }),
         Settings<CFDataColumnLV2EqInfo>()},
        {"superstructure inertia, footing of its own", 0x10, kAsItIs,
         Answers<SuperInertiaSheetBlock>("CPSheetFootingEqInfo",
                                       [](SuperInertiaSheetBlock& b) { b.pages[1].record.m_dHU[1] = 2.0; }),
         Settings<CFDataColumnLV2EqInfo>()},
        {"superstructure inertia, footing on the column's data", 0x390, ReferringDirectFooting,
         Answers<SuperInertiaSheetBlock>("CPSheetFootingEqInfo",
                                       [](SuperInertiaSheetBlock& b) { b.pages[0].record.m_dMe[0] = 100.0; }),
         Settings<CFDataColumnLV2EqInfo>()},
        {"seismic classes, editions up to 2", 0x10, kAsItIs,
         Answers<ImportanceZoneBlock>("CImportanceZoneOldDlg", [](ImportanceZoneBlock& b) { b.importance = 1, b.ci = 0.8; }),
         Settings<CFDataColumnLV2AreaGraundOld>()},
        {"seismic classes", 0x10, kAsItIs,
         Answers<ImportanceZoneBlock>("CImportanceZoneDlg", [](ImportanceZoneBlock& b) { b.zone = 2, b.cz = 0.7; }),
         Settings<CFDataColumnLV2AreaGraund>()},
        {"natural periods", 0x10, kAsItIs,
         Answers<NaturalPeriodBlock>("CNaturalPeriodDlg", [](NaturalPeriodBlock& b) { b.periods[0][1] = 0.8; }),
         Settings<CFDataColumnLV2TE>()},
        {"equivalent seismic coefficients", 0x10, kAsItIs,
         Answers<EquivalentKhBlock>("CEquivalentKhDlg", [](EquivalentKhBlock& b) { b.coefficients[1][0][1] = 0.9; }),
         Settings<CFDataColumnLV2KHE>()},
    };
}

// OK counts as a change even if no value differs, so these forms must not compare the block before
// and after the dialog to decide whether to clear. The rows carry all that differs between forms,
// and ExpectExchanges applies the same checks to each of them.
TEST(MemberSettingsExchange, EveryFormMarksAndClearsOnlyOnOkAndOkWithoutAChangeStillDoes) {
    ExpectExchanges(MemberRows());
}

}  // namespace member_exchange
}  // namespace pier::ui::test
