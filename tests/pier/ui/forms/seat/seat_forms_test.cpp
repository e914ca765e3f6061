// The bridge-seat forms: the option words and asterisks, the initial values in either unit system,
// the sheet's β clearing the seat results only when it changed, and the calculation form's counts
// and its check dialog on the small pier's cap beam.

#include <gtest/gtest.h>

#include "common/rc/materials/steel_bar_allow_info.h"
#include "pier/calc/pier_fixture.h"
#include "pier/model/beam/pier_beam_info.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/loads/shoe_load_position.h"
#include "pier/ui/forms/seat/f_data_shoe_seat.h"
#include "pier/ui/forms/seat/seat_blocks.h"
#include "../fake_form_context.h"

namespace pier::ui::test {
namespace {

// Returns the model's own record, so an assignment through it changes the model at once; a form
// already open shows it after its next update.
CPierShoeSeatInfo& Seats(FakeFormContext& context) { return context.Model().GetShoeSeatInfo(); }

// Fills one bearing line. SetCount comes first so that each index exists before SetPosition writes
// to it. Apart from m_dX the positions keep their default values, and an empty list gives a line
// without bearings.
void SetBearings(FakeFormContext& context, int line, std::initializer_list<double> xs) {
    CPierShoeLoadPositionArr positions;
    positions.SetCount(static_cast<std::ptrdiff_t>(xs.size()));
    std::ptrdiff_t i = 0;
    for (double x : xs) {
        CShoeLoadPosition p;
        p.m_dX = x;
        positions.SetPosition(i++, p);
    }
    context.Model().SetShoeLoadPositions(positions, line);
}

// The option form fills a field that does not apply with 20 asterisks, the seat data form with 27;
// the exact lengths are part of what is checked.
const std::string kStars20(20, '*'), kStars27(27, '*');

TEST(ShoeSeatOptionForm, TheLineCountAndRdShowAsterisksWhereTheyDoNotApply) {
    struct Case {
        int position, alpha;
        bool lineShown, rdShown;
    };
    // The first case is the starting point and each of the others changes one rule: position 1
    // brings out the line count, alpha 1 hides the Rd rule. Each field thus depends on its own
    // rule alone.
    for (const Case& c : {Case{0, 0, false, true}, Case{1, 0, true, false}, Case{0, 1, false, false}}) {
        SCOPED_TRACE(testing::Message() << "position " << c.position << ", alpha " << c.alpha);
        FakeFormContext context;
        Seats(context).m_nPositionRule = c.position;
        Seats(context).m_nAlphaRule = c.alpha;
        // Both rules are stored as 1 in every case, so asterisks in the display show that the form
        // hides a stored value and not that there is none.
        Seats(context).m_nLineRule = 1;
        Seats(context).m_nRdRule = 1;
        CFDataShoeSeatOption form(context);
        form.OnInitialUpdate();
        const FormDisplay& s = form.Shown();
        EXPECT_EQ(s.Text(1213), c.position == 0 ? "上部工反力の支承位置を参照" : "入力する");
        EXPECT_EQ(s.Text(1217), c.lineShown ? "２系統" : kStars20);
        EXPECT_EQ(s.IsEnabled(1217), c.lineShown);
        EXPECT_EQ(s.IsEnabled(2149), c.lineShown);
        EXPECT_EQ(s.Text(1215), c.alpha == 0 ? "自動計算" : "入力する");
        EXPECT_EQ(s.Text(1216), c.rdShown ? "入力する" : kStars20);
    }
}

// With position rule 0 the line count comes from the bearings of the superstructure and not from
// the dialog.
TEST(ShoeSeatOptionForm, OkTakesTheRulesAndTheLineCountFollowsTheBearings) {
    FakeFormContext context;
    // Both lines need bearings here: that is what makes the line rule 1 below, although the dialog
    // answers 0.
    SetBearings(context, 0, {-2.0, 2.0});
    SetBearings(context, 1, {-2.0, 2.0});
    Seats(context).m_nPositionRule = 1;
    CFDataShoeSeatOption form(context);
    form.OnInitialUpdate();
    context.opener.Answer<ShoeSeatOptionBlock>("CShoeSeatOptionDlg", [](ShoeSeatOptionBlock& b) {
        EXPECT_EQ(b.positionRule, 1);
        b.positionRule = 0;
        b.lineRule = 0;
        b.alphaRule = 1;
        return forms::kIdOk;
    });
    context.AllDone();
    form.OnSettings();
    EXPECT_EQ(context.opener.AskedFor()[0].id, 585);
    EXPECT_EQ(Seats(context).m_nLineRule, 1) << "both bearing lines hold bearings";
    EXPECT_EQ(Seats(context).m_nAlphaRule, 1);
    // The seat results have a done mark of their own. ClearedBits stays 0 even though they have
    // been cleared, so the two checks are both needed.
    EXPECT_EQ(Seats(context).m_bDone, 0) << "0x1000 cleared";
    EXPECT_EQ(context.ClearedBits(), 0) << "and no other result";
    EXPECT_TRUE(context.doc.IsModified());
    // The line rule is now 1, yet the field shows asterisks, because position rule 0 leaves
    // nothing to choose.
    EXPECT_EQ(form.Shown().Text(1217), kStars20);
}

// The texts of the captions are markup for raised digits and so are compared as they stand. The
// loop ends with the global unit system at 0; a test that depends on the units therefore sets it
// itself.
TEST(ShoeSeatInfoForm, TheUnitsOfTheGridAndTheCaptionsFollowTheUnitSystem) {
    for (const int units : {1, 0}) {
        FakeFormContext context;
        g_UnitSystem = units;
        CFDataShoeSeatInfo form(context);
        form.OnInitialUpdate();
        const FormDisplay& s = form.Shown();
        EXPECT_EQ(s.Grid().Text(0, 1), units != 0 ? "hi(mm)" : "hi(cm)");
        EXPECT_EQ(s.Grid().Text(0, 4), units != 0 ? "As(mm2)" : "As(cm2)");
        EXPECT_EQ(s.Grid().ColWidths().at(4), 1000);
        EXPECT_EQ(s.Text(1274), units != 0 ? "@RU[mm][2]" : "@RU[cm][2]");
        EXPECT_EQ(s.Text(1232), s.Text(1274));
        EXPECT_EQ(s.Text(1238), units != 0 ? "mm" : "cm");
        EXPECT_EQ(s.Text(1220), "0");
        // No entries: ΣAs is 0 in the area format, untrimmed, and every row a dash.
        EXPECT_EQ(s.Text(1273), units != 0 ? "         0" : "      0.00");
        for (int row = 1; row <= 5; ++row) {
            for (int col = 0; col < 5; ++col) EXPECT_EQ(s.Grid().Text(row, col), "-") << row << "," << col;
        }
    }
}

// Two independent switches are checked on one form. The alpha rule shows either An or the entered
// α, and the seat type decides whether the fields for Lh and Lv apply. First both stand at their
// defaults, then both are set to 1.
TEST(ShoeSeatInfoForm, TheAlphaRuleAndTheSeatTypeChooseWhatIsShown) {
    FakeFormContext context;
    g_UnitSystem = 1;
    CPierShoeSeatInfo& s = Seats(context);
    s.m_dAn = 90000.0;
    s.m_dLh = 350.0;
    s.m_dLv = 250.0;
    s.m_dAlpha = 0.75;
    s.m_dBeta = 0.5;
    // The count decides how many entries the grid shows: entry k stands in row k + 1, so rows 1
    // and 2 are filled and row 3 is a dash.
    s.m_nSteel = 2;
    const auto bars = [](CShoeSeatSteel& steel, const char* bar, double h, double as, int n) {
        steel.m_strBar = bar;
        steel.m_dH = h;
        steel.m_dAs = as;
        steel.m_nBars = n;
    };
    bars(s.m_steel[0], "D16", 120.0, 397.2, 2);
    bars(s.m_steel[1], "D19", 150.0, 859.5, 3);
    CFDataShoeSeatInfo form(context);
    form.OnInitialUpdate();
    EXPECT_EQ(form.Shown().Text(1244), "90000");
    EXPECT_TRUE(form.Shown().IsEnabled(1257));
    EXPECT_EQ(form.Shown().Text(2038), kStars27);
    EXPECT_FALSE(form.Shown().IsEnabled(2038));
    EXPECT_FALSE(form.Shown().IsEnabled(1260));
    EXPECT_EQ(form.Shown().Text(2153), "350.0");
    EXPECT_EQ(form.Shown().Text(1247), "250.0");
    EXPECT_EQ(form.Shown().Text(1824), "0.500");
    EXPECT_EQ(form.Shown().Text(1245), "ﾀｲﾌﾟ1");
    EXPECT_EQ(form.Shown().Text(1273), "      1257") << "397.2 + 859.5 in %10.0f";
    const GridCells& grid = form.Shown().Grid();
    EXPECT_EQ(grid.Text(2, 0), "2");
    EXPECT_EQ(grid.Text(2, 1), "150.0");
    EXPECT_EQ(grid.Text(2, 2), "D19");
    EXPECT_EQ(grid.Text(2, 3), "3");
    // 859.5 lies exactly halfway, and 860 is both the upper and the even neighbour, so rounding
    // half up and half to even agree. The sum above is formed from the unrounded areas: 1256.7
    // gives 1257.
    EXPECT_EQ(grid.Text(2, 4), "860");
    EXPECT_EQ(grid.Cell(2, 2)->alignment, kAlignCentre);
    EXPECT_EQ(grid.Cell(2, 4)->alignment, kAlignRight);
    EXPECT_EQ(grid.Text(3, 1), "-");

    // s refers to the model's record, so these two lines change the model directly and OnUpdate
    // makes the form read it again. The type's number in the text is one higher than the stored
    // value: 1 gives ﾀｲﾌﾟ2.
    s.m_nAlphaRule = 1;
    s.m_nShoeType = 1;
    form.OnUpdate();
    EXPECT_EQ(form.Shown().Text(1244), kStars27);
    EXPECT_FALSE(form.Shown().IsEnabled(1258));
    EXPECT_EQ(form.Shown().Text(2038), "0.750");
    EXPECT_TRUE(form.Shown().IsEnabled(1259));
    for (int id : {2153, 1247}) EXPECT_EQ(form.Shown().Text(id), kStars27) << id;
    for (int id : {2153, 1263, 1264, 1247, 1265, 1266}) EXPECT_FALSE(form.Shown().IsEnabled(id)) << id;
    EXPECT_EQ(form.Shown().Text(1245), "ﾀｲﾌﾟ2");
}

// Both runs change An and the bars and end in OK, so the data are stored and the document is
// marked either way. Only the second also changes β, and only there may the done mark fall to 0.
TEST(ShoeSeatInfoForm, OnlyAChangedBetaClearsTheSeatResults) {
    for (const bool changeBeta : {false, true}) {
        SCOPED_TRACE(changeBeta ? "β changed" : "β unchanged");
        FakeFormContext context;
        // The steel grade and strengths belong to the cap beam, not to the seats. The form passes
        // them on when the sheet is opened, which is why the script already sees SD345 and the
        // seats end up with a yield stress of 345.0.
        CRcMaterial& material = context.Model().GetBeamInfo().m_member.m_material;
        material.m_strSteelGrade = "SD345";
        material.m_dDesignStrength = 24.0;
        material.m_rebarAllow.SetValue(kSteelAllowYield, 345.0);
        Seats(context).m_nSteel = 1;
        Seats(context).m_steel[0].m_strBar = "D13";
        CFDataShoeSeatInfo form(context);
        form.OnInitialUpdate();
        context.opener.Answer<ShoeSeatInfoSheetBlock>("CPSheetShoeSeatInfo", [changeBeta](ShoeSeatInfoSheetBlock& b) {
            EXPECT_EQ(b.alphaComputed, 1);
            EXPECT_EQ(b.steelGrade, "SD345");
            EXPECT_EQ(b.steelCount, 1);
            EXPECT_EQ(b.steel[0].m_strBar, "D13");
            b.an = 40000.0;
            b.steelCount = 2;
            b.steel[1].m_strBar = "D16";
            b.steel[1].m_dAs = 397.2;
            // 0.6 differs from the initial β of 0.5, the value the Cancel test finds unchanged; an
            // answer of 0.5 would not count as a change.
            if (changeBeta) b.beta = 0.6;
            return forms::kIdOk;
        });
        // Sets the seats' done mark as well, so the 1 expected without a change of β means that
        // OnSettings left it alone.
        context.AllDone();
        form.OnSettings();
        EXPECT_EQ(context.opener.AskedFor()[0].id, 89);
        EXPECT_EQ(Seats(context).m_bDone, changeBeta ? 0 : 1);
        EXPECT_EQ(context.ClearedBits(), 0);
        EXPECT_TRUE(context.doc.IsModified());
        EXPECT_DOUBLE_EQ(Seats(context).m_dAn, 40000.0);
        EXPECT_EQ(Seats(context).m_nSteel, 2);
        EXPECT_EQ(form.Shown().Grid().Text(2, 2), "D16");
        EXPECT_DOUBLE_EQ(Seats(context).m_dSigmaSy, 345.0);
    }
}

// The cap beam's material is copied into the seat data whether or not the sheet ends in OK, so the
// strength of 30.0 stays after Cancel. The β typed into the block is dropped, and the copy neither
// marks the document nor clears the results.
TEST(ShoeSeatInfoForm, CancelKeepsOnlyTheCapBeamsMaterial) {
    FakeFormContext context;
    context.Model().GetBeamInfo().m_member.m_material.m_dDesignStrength = 30.0;
    CFDataShoeSeatInfo form(context);
    form.OnInitialUpdate();
    context.opener.Answer<ShoeSeatInfoSheetBlock>("CPSheetShoeSeatInfo", [](ShoeSeatInfoSheetBlock& b) {
        b.beta = 0.9;
        return forms::kIdCancel;
    });
    context.AllDone();
    form.OnSettings();
    EXPECT_DOUBLE_EQ(Seats(context).m_dSigmaCk, 30.0);
    EXPECT_DOUBLE_EQ(Seats(context).m_dBeta, 0.5);
    EXPECT_EQ(Seats(context).m_bDone, 1);
    EXPECT_FALSE(context.doc.IsModified());
}

// The counts are written straight into the model, so this checks the display alone and no
// calculation runs. The line rule decides whether the second column applies: at 0 it shows dashes,
// at 1 its counts, even when they are 0.
TEST(ShoeSeatCalcForm, OneLineShowsDashesForTheSecondAndFailingSeatsTurnRed) {
    FakeFormContext context;
    Seats(context).SetSeatCount(0, 3);
    Seats(context).m_nComputed = {3, 0};
    Seats(context).m_nFailing = {1, 0};
    CFDataShoeSeatCalc form(context);
    form.OnInitialUpdate();
    const GridCells& grid = form.Shown().Grid();
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.Text(0, 2), "支承ﾗｲﾝ-2");
    EXPECT_EQ(grid.Text(3, 0), "ｱｳﾄ数");
    EXPECT_EQ(grid.Text(1, 1), "3");
    EXPECT_EQ(grid.Text(2, 1), "3");
    EXPECT_EQ(grid.Text(3, 1), "1");
    // One failing seat is enough for red; with none, the same cell is white again after the update
    // below.
    EXPECT_EQ(grid.Cell(3, 1)->backColour, kGridRed);
    for (int row = 1; row < 4; ++row) EXPECT_EQ(grid.Text(row, 2), "-");

    Seats(context).m_nLineRule = 1;
    Seats(context).m_nFailing = {0, 0};
    form.OnUpdate();
    EXPECT_EQ(form.Shown().Grid().Cell(3, 1)->backColour, kGridWhite);
    EXPECT_EQ(form.Shown().Grid().Text(3, 2), "0");
}

// B1 = 1.0 is smaller than B2 = 2.0, which the form must notice before it asks for the dialog. It
// then gives one message and leaves the document unmodified.
TEST(ShoeSeatCalcForm, InputUnfitForTheCapBeamStopsBeforeTheDialog) {
    FakeFormContext context;
    CTarvoStructPier& pier = context.Model().GetStructPierRecord();
    pier.m_dB1 = 1.0;
    pier.m_dB2 = 2.0;
    CFDataShoeSeatCalc form(context);
    form.OnInitialUpdate();
    form.OnCalculate();
    ASSERT_EQ(context.recorder.Shown().size(), 1u);
    EXPECT_EQ(context.recorder.Shown()[0].text, "梁天端幅(B1)が梁下端幅(B2)より小さくなっています");
    EXPECT_TRUE(context.opener.AskedFor().empty());
    EXPECT_FALSE(context.doc.IsModified());
}

TEST(ShoeSeatCalcForm, TheCheckDialogWorksOnPreparedSeatsAndItsResultsAreCounted) {
    FakeFormContext context;
    g_UnitSystem = 1;
    pier_calc_test::ShapeSmallPier(context.Model());
    // Comes after the pier has been shaped. The three positions give the three seats the script
    // expects, so the form must have built the seats from the bearings before opening the dialog.
    SetBearings(context, 0, {-3.0, 0.0, 3.0});
    context.Model().GetBeamInfo().m_member.m_material.m_dDesignStrength = 24.0;
    CFDataShoeSeatCalc form(context);
    form.OnInitialUpdate();
    // The context is captured by reference to compare the document's address: the dialog must get
    // this very document and not a copy.
    context.opener.Answer<ShoeSeatCheckBlock>("CShoeSeatCheckDlg", [&context](ShoeSeatCheckBlock& b) {
        EXPECT_EQ(b.document, &context.doc);
        EXPECT_EQ(b.mode, 1);
        EXPECT_DOUBLE_EQ(b.seats.m_dSigmaCk, 24.0);
        EXPECT_EQ(b.seats.GetSeatCount(0), 3u);
        // Plays the dialog's calculation: all three seats are marked as computed, and the middle
        // one is then made to fail. That gives the counts 3, 3 and 1 in the grid, the last one in
        // red.
        for (std::ptrdiff_t k = 0; k < 3; ++k) b.seats.GetShoeSeat(0, k)->m_bComputed = 1;
        b.seats.GetShoeSeat(0, 1)->m_bPass = 0;
        return forms::kIdOk;
    });
    context.AllDone();
    // AllDone also marks the seats, so the mark is taken back here; otherwise the 1 expected below
    // would prove nothing about OnCalculate.
    Seats(context).SetDone(0);
    form.OnCalculate();
    ASSERT_TRUE(context.recorder.Shown().empty()) << context.recorder.Shown()[0].text;
    EXPECT_EQ(context.opener.AskedFor()[0].id, 593);
    EXPECT_TRUE(context.doc.IsModified());
    EXPECT_EQ(context.ClearedBits(), 0);
    EXPECT_EQ(Seats(context).m_bDone, 1);
    EXPECT_EQ(form.Shown().Grid().Text(1, 1), "3");
    EXPECT_EQ(form.Shown().Grid().Text(2, 1), "3");
    EXPECT_EQ(form.Shown().Grid().Text(3, 1), "1");
    EXPECT_EQ(form.Shown().Grid().Cell(3, 1)->backColour, kGridRed);
}

}  // namespace
}  // namespace pier::ui::test
