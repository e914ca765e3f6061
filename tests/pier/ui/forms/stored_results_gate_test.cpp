// A document read with its results stored and a value no dialog accepts (a column 1e300 m high, as
// tests/fixtures/cases/pier_column_height_1e300.zwd holds): every check form's calculation button
// is refused by the same range gate as a document without results, with the one message that names
// the value, before any sheet opens and without touching the document. The bending and shear checks
// of the footing (level 1 and 2) and the shear checks of the beam and the column once opened their
// sheets on stored results and computed on the value.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pier/model/calc_status_bits.h"
#include "pier/model/structure/tarvo_struct_pier.h"
#include "pier/ui/forms/beam/f_data_beam_checks.h"
#include "pier/ui/forms/column/f_data_column_checks.h"
#include "pier/ui/forms/footing/footing_check_forms.h"
#include "platform/core/archive.h"
#include "platform/core/document_file.h"
#include "support/test_paths.h"
#include "fake_form_context.h"

namespace pier::ui::stored_results_gate_test {
namespace {

using test::FakeFormContext;

// The direct-foundation fixture as saved, every check's results with it.
bool OpenWithResults(CVelquinDoc& doc) {
    std::vector<std::uint8_t> bytes;
    if (platform::ReadWholeFile(test_support::FixtureFolder() / "report" / "direct_si_ed4.zwd", bytes)) return false;
    platform::Archive ar(bytes);
    doc.Serialize(ar);
    return true;
}

template <class Form>
void PressCalculate(FakeFormContext& context) {
    Form form(context);
    form.OnInitialUpdate();
    form.OnCalculate();
}

template <class Form>
void PressCalc(FakeFormContext& context) {
    Form form(context);
    form.OnInitialUpdate();
    form.OnCalc();
}

TEST(StoredResultsGate, EveryCheckFormRefusesAValueNoDialogAcceptsWhetherResultsAreStoredOrNot) {
    const struct {
        const char* name;
        std::int32_t stored;  // the results stored that the form's check finds or takes its bars from
        void (*press)(FakeFormContext&);
    } rows[] = {
        {"梁 せん断力に対する照査", CalcBit::BeamMoment, PressCalc<CFDataBeamShearCalc>},
        {"柱 せん断力に対する照査", CalcBit::ColumnMoment, PressCalc<CFDataColumnShearCalc>},
        {"ﾌｰﾁﾝｸﾞ 曲げ照査(ﾚﾍﾞﾙ1)", CalcBit::FootingMoment1, PressCalculate<CFDataFootingCalcMoment>},
        {"ﾌｰﾁﾝｸﾞ せん断照査(ﾚﾍﾞﾙ1)", CalcBit::FootingShear1, PressCalculate<CFDataFootingCalcShear>},
        {"ﾌｰﾁﾝｸﾞ 曲げ照査(ﾚﾍﾞﾙ2)", CalcBit::FootingMoment2, PressCalculate<CFDataFootingCalcEqMoment>},
        {"ﾌｰﾁﾝｸﾞ せん断照査(ﾚﾍﾞﾙ2)", CalcBit::FootingShear2, PressCalculate<CFDataFootingCalcEqShear>},
        {"ﾌｰﾁﾝｸﾞ 版としての照査", CalcBit::FootingMoment2, PressCalculate<CFDataFootingSlabCalc>},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        FakeFormContext context;
        ASSERT_TRUE(OpenWithResults(context.doc));
        ASSERT_NE(context.Model().IsCalcDone(row.stored, 0), 0) << "the fixture holds no results for this check";
        CTarvoStructPier pier = context.Model().GetStructPier();
        pier.m_dH = 1e300;
        context.Model().SetStructPier(pier);
        context.doc.SetModifiedFlag(false);
        const std::int32_t cleared = context.ClearedBits();

        row.press(context);

        EXPECT_TRUE(context.opener.AskedFor().empty()) << "a check sheet opened on a column 1e300 m high";
        ASSERT_EQ(context.recorder.Shown().size(), 1u) << "the range gate did not refuse the check";
        const std::string& text = context.recorder.Shown()[0].text;
        EXPECT_NE(text.find("柱高 H = 1.000e+300 m\n"), std::string::npos) << text;
        EXPECT_NE(text.find("を修正してから計算してください。"), std::string::npos) << text;
        EXPECT_FALSE(context.doc.IsModified()) << "a refused check changed the document";
        EXPECT_EQ(context.ClearedBits(), cleared) << "a refused check cleared stored results";
    }
}

}  // namespace
}  // namespace pier::ui::stored_results_gate_test
