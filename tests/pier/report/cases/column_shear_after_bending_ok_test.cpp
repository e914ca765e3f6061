// The column of pier_column_level1_after_walk.zwd is 2.0 m along the bridge axis and 3.0 m across it.
// Its level-1 base section was stored by an earlier version turned a quarter round (H 3000 along
// the bridge axis, B 2000), which the bending dialog names as it opens. When the engineer presses
// OK on it, the governing shear cases are found again on the structure's own section at each
// position, with the bars the engineer set for each face: the shear of the bridge-axis direction
// acts on the 3.0 m width with the depth along the axis, and the other direction the other way
// round, whatever the stored section's orientation.

#include "common/rc/section/rc_base.h"
#include "common/rc/section/rc_steel_bar_dan.h"
#include "pier/calc/document/document_calculations.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/model/column/sections/column_moment_root.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/forms/column/column_blocks.h"
#include "pier/ui/forms/column/f_data_column_checks.h"
#include "common/ui/forms/form_opener.h"
#include "platform/core/archive.h"
#include "platform/core/document_file.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace column_shear_after_bending_ok_test {
namespace {

class DocumentForms : public pier::ui::FormContext {
public:
    explicit DocumentForms(pier::CVelquinDoc& doc) : doc_(doc) {}
    pier::CVelquinDoc& Document() override { return doc_; }
    forms::FormOpener& Opener() override { return opener; }
    void UpdateAllViews() override {}

    forms::ScriptedOpener opener;

private:
    pier::CVelquinDoc& doc_;
};

// What the shear check of a direction works on, by hand from the column's 2000 mm × 3000 mm and
// the bars' centroid 100 mm inside each face.
struct DirectionSection {
    int direction;
    double b;        // width resisting the shear: across the direction's bending
    double h;        // depth in the direction's bending
    double d;        // h − 100
    int endFace;     // the face in tension under a shear S ≥ 0 (face 0 "終点側", face 3 "右側")
    int otherFace;   // under S < 0
    int sideFaces[2];
};

TEST(ColumnShearAfterBendingOk, TheShearIsCheckedOnTheStructuresSectionWithTheBarsOfEachFace) {
    test_support::GlobalsScope globals;
    std::vector<std::uint8_t> bytes;
    ASSERT_FALSE(platform::ReadWholeFile(test_support::FixtureFolder() / "cases" / "pier_column_level1_after_walk.zwd", bytes));
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    pier::calc::DocumentCalculations calculations;
    auto doc = std::make_unique<pier::CVelquinDoc>();
    doc->SetFootingRecheck(&calculations);
    platform::Archive in(bytes);
    doc->Serialize(in);
    pier::CTarvoPCalc& model = doc->GetModel();
    pier::CPierColumnInfo& column = model.GetColumnInfo();

    ASSERT_DOUBLE_EQ(model.GetStructPier().GetColumnBAt(0.0, 0, 1), 2.0) << "the column's width along the bridge axis";
    ASSERT_DOUBLE_EQ(model.GetStructPier().GetColumnLAt(0.0, 0, 1), 3.0) << "the column's width across it";
    const CRcBase* stored = column.GetSection(0, 1)->GetSection();
    ASSERT_DOUBLE_EQ(stored->GetShapeHeight(), 3000.0) << "the document keeps its base section turned a quarter round";
    ASSERT_DOUBLE_EQ(stored->GetShapeWidth(), 2000.0);
    ASSERT_EQ(column.m_nTensionRebarRule, 0) << "the tension bars are counted from the neutral axis";
    ASSERT_EQ(model.IsCalcDone(pier::CalcBit::ColumnShear, 0), 1) << "the shear check had been done";

    // The bending dialog opened and closed with OK, nothing run in it.
    DocumentForms forms(*doc);
    pier::ui::CFDataColumnMomentCalc form(forms);
    form.OnInitialUpdate();
    forms.opener.Answer<pier::ui::ColumnMomentCheckBlock>("CColumnMomentCheckDlg",
                                                         [](pier::ui::ColumnMomentCheckBlock&) { return forms::kIdOk; });
    form.OnCalc();
    ASSERT_EQ(model.IsCalcDone(pier::CalcBit::ColumnShear, 0), 1) << "the governing shear cases were found again";

    const DirectionSection directions[] = {
        {0, 3000.0, 2000.0, 1900.0, 0, 1, {2, 3}},
        {1, 2000.0, 3000.0, 2900.0, 3, 2, {0, 1}},
    };
    int checked = 0;
    for (const DirectionSection& e : directions) {
        SCOPED_TRACE(testing::Message() << "direction " << e.direction);
        ASSERT_GT(column.GetShearCaseCount(e.direction), 0u);
        for (std::size_t i = 0; i < column.GetShearCaseCount(e.direction); ++i) {
            const pier::CColumnShearCaseInfo* shearCase = column.GetShearCase(e.direction, static_cast<int>(i));
            ASSERT_NE(shearCase, nullptr);
            ASSERT_GT(shearCase->GetCount(), 0u);
            const CRcColumnShearResult& r = shearCase->GetPosition(0)->m_result;
            SCOPED_TRACE(testing::Message() << "shear case " << i << " at the column base, S = " << r.GetShear());
            EXPECT_DOUBLE_EQ(r.m_dB, e.b) << "the width b resisting the shear is the column's width across the bending";
            EXPECT_DOUBLE_EQ(r.m_dH, e.h) << "the depth h is the column's width in the direction's bending";
            EXPECT_DOUBLE_EQ(r.m_dD, e.d) << "d = h − 100, the bars' centroid inside the tension face";
            // τm = S / (b·d), N/mm², to three decimals.
            const double tauM = std::fabs(r.m_dSh) * 1000.0 / (e.b * e.d);
            EXPECT_NEAR(r.m_dTauM, tauM, 0.0005) << "τm = S / (b·d) on the structure's section";
            // As: the tension face's bars beyond the neutral axis x, and the side faces' bars spread
            // evenly from c to h − c, the part beyond x: G·(h − c − x)/(h − 2c), c = 100.
            const double x = r.GetSignValue();
            if (!(x < e.d)) {
                EXPECT_DOUBLE_EQ(r.m_dAs, 0.0) << "no bar lies beyond a neutral axis below the tension bars";
                continue;
            }
            const CRcBase* bars = stored;
            const int tension = r.GetShear() >= 0.0 ? e.endFace : e.otherFace;
            const double T = bars->GetBarLayout(tension)->GetProvidedArea();
            const double G = bars->GetBarLayout(e.sideFaces[0])->GetProvidedArea() +
                             bars->GetBarLayout(e.sideFaces[1])->GetProvidedArea();
            const double sides = x < 100.0 ? G : G * (e.h - 100.0 - x) / (e.h - 200.0);
            EXPECT_NEAR(r.m_dAs, T + sides, 0.05)
                << "As = the bars of the face the engineer set for that side (" << T
                << ") and the side bars beyond the neutral axis x = " << x << " over the structure's h";
            ++checked;
        }
    }
    EXPECT_EQ(checked, 3) << "three cases have bars in tension: one along the bridge axis, two across it";
}

}  // namespace
}  // namespace column_shear_after_bending_ok_test
