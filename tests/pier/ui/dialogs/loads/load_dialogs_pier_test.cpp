// The pier's side of the load dialogs: the pictures on the recording surface (each form's load in
// red, its labels, everything inside the picture), the reactions reached through a stability case,
// and the grid of a cap-beam case page.

#include "common/graphics/surface/recording_surface.h"
#include "common/model/loads/superload_quantity.h"
#include "pier/model/loads/beam_calc_case_info.h"
#include "pier/model/loads/calc_case_info.h"
#include "pier/ui/dialogs/beam/beam_case_page.h"
#include "pier/ui/dialogs/loads/pictures/load_pictures.h"
#include "pier/ui/dialogs/loads/superload_reactions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace load_dialogs_pier_test {

using graphics::RecordingSurface;
using Kind = graphics::RecordingSurface::CallKind;
namespace pictures = pier::ui::pictures;

// Drawing happens in the constructor, so each object holds one finished picture and the queries
// only read what was recorded. A temporary is enough when a single flag is wanted, as in
// Drawn(315).drawn.
struct Drawn {
    explicit Drawn(int id) {
        // The measuring mode must be set before the draw call below, which does all its work at
        // once.
        surface.SetMeasuresFollowFont(true);
        drawn = pictures::DrawLoadPicture(surface, id);
        size = pictures::LoadPictureSizeOf(id);
    }
    std::set<std::string> Texts() const {
        // A set drops order and repeats, so a label drawn twice counts once and comparisons do not
        // depend on the drawing order.
        std::set<std::string> texts;
        for (const auto& call : surface.CallsOf(Kind::DrawText)) texts.insert(call.text);
        return texts;
    }
    bool DrawsInRed() const {
        for (const auto& call : surface.DrawingCalls()) {
            // One red pen is enough. Fills are passed over, so a red pen on a filled rectangle
            // does not count as the load.
            if (call.kind != Kind::FillRectangle && call.pen.colour == graphics::Colour{255, 0, 0}) return true;
        }
        return false;
    }
    bool Inside() const {
        for (const auto& call : surface.DrawingCalls()) {
            // Ellipses, arcs and fills are not checked against the bounds, so true speaks only for
            // the points of the other calls. The edges count as inside: x == 119 passes in a
            // picture 119 wide.
            if (call.kind == Kind::DrawEllipse || call.kind == Kind::DrawArc || call.kind == Kind::FillRectangle) continue;
            for (const graphics::Point p : call.points) {
                if (p.x < 0 || p.y < 0 || p.x > size.width || p.y > size.height) return false;
            }
        }
        return true;
    }
    RecordingSurface surface;
    bool drawn = false;
    pictures::LoadPictureSize size{};
};

TEST(LoadPictures, EachFormDrawsItsLoadInRedWithTheLabelsOfItsValues) {
    // Large pictures of the forms 0 to 5 and the values the form dialog asks for.
    const struct {
        int id;
        std::set<std::string> labels;
    } forms[] = {{314, {"V", "X", "Y"}},         {310, {"H", "Y"}},
                 {311, {"M", "X", "Y"}},         {312, {"W1", "W2", "Y1", "Y2"}},
                 {313, {"W1", "W2", "X", "Y1", "Y2"}}, {309, {"W1", "W2", "X1", "X2"}}};
    for (const auto& f : forms) {
        SCOPED_TRACE(f.id);
        Drawn large(f.id);
        ASSERT_TRUE(large.drawn);
        EXPECT_EQ(large.size.width, 119);
        EXPECT_EQ(large.size.height, 126);
        // Equality of whole sets makes a surplus label fail as well as a missing one.
        EXPECT_EQ(large.Texts(), f.labels);
        EXPECT_TRUE(large.DrawsInRed());
        EXPECT_TRUE(large.Inside());
        // The small picture of a form has an id six below its large one: 314 gives 308 and 309
        // gives 303. It must stay without text but still show the load in red.
        Drawn small(f.id - 6);
        EXPECT_EQ(small.size.width, 79);
        EXPECT_TRUE(small.Texts().empty());
        EXPECT_TRUE(small.DrawsInRed());
        EXPECT_TRUE(small.Inside());
    }
    // 315 lies just past the highest id of the table, and drawing it has to report false.
    EXPECT_FALSE(Drawn(315).drawn);
}

// Each direction has a pair of ids, one per method. V1 and (-) must appear exactly when the
// bearings are drawn, and M exactly when they are not; the side label appears in both.
TEST(LoadPictures, TheReactionsShowTheSidesOfTheirDirectionAndTheBearingsOfTheSecondMethod) {
    const struct {
        int id;
        const char* side;
        bool bearings;
    } cases[] = {{168, "起点側", false}, {165, "起点側", true}, {302, "左側", false}, {301, "左側", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Drawn drawn(c.id);
        ASSERT_TRUE(drawn.drawn);
        EXPECT_EQ(drawn.size.width, 150);
        const std::set<std::string> texts = drawn.Texts();
        EXPECT_TRUE(texts.count(c.side));
        EXPECT_EQ(texts.count("V1") == 1, c.bearings);
        EXPECT_EQ(texts.count("M") == 1, !c.bearings);
        EXPECT_EQ(texts.count("(-)") == 1, c.bearings);
        EXPECT_TRUE(drawn.DrawsInRed());
        EXPECT_TRUE(drawn.Inside());
    }
}

TEST(PierSuperloadReactions, ReachTheQuantitiesOfEitherBearingLineOfAStabilityCase) {
    pier::PierSuperloadReactions access;
    pier::CTarvoCalcCaseInfo c;
    access.SetReaction(c, SuperloadQuantity::LiveLoadMoment, 1, 12.5);
    EXPECT_EQ(c.m_superload.GetValue(SuperloadQuantity::LiveLoadMoment, 1), 12.5);
    EXPECT_EQ(access.Reaction(c, SuperloadQuantity::LiveLoadMoment, 1), 12.5);
    EXPECT_EQ(access.Reaction(c, SuperloadQuantity::LiveLoadMoment, 0), 0.0);
    pier::CBeamCalcCaseInfo beam;
    access.SetReaction(beam, SuperloadQuantity::DeadLoadV, 0, 3.0);  // another class: nothing
    // The write to the beam case must be ignored without an error, and the read falls back to 0.0
    // instead of the 3.0 handed in.
    EXPECT_EQ(access.Reaction(beam, SuperloadQuantity::DeadLoadV, 0), 0.0);
}

TEST(BeamCasePage, TheHorizontalPageShowsADashForTheSigmaSaAndTheDialogAnEmptyRow) {
    CCalcCaseRootBase cases;
    auto c = pier::CBeamCalcCaseInfo::CreateNew();
    c->m_strName = "死荷重時";
    c->m_nUseDeadLoadSigmaSa = 1;
    c->m_inertiaDirection = CaseInertiaDirection::Both;
    c->m_dIncreaseFactor = 1.5;
    // The case is moved into the list here, so its fields have to be filled in before this call
    // and c is not usable after it.
    cases.InsertCase(std::move(c), -1);
    const editgrid::Layout vertical = pier::BeamCasePageLayout(cases, false, true);
    // Two heading rows, one case and the empty row give 4. The case therefore sits in row 2, which
    // is also the current row.
    EXPECT_EQ(vertical.rows, 4);
    EXPECT_EQ(vertical.currentRow, 2);
    const char* row[] = {"1", "死荷重時", "←→", "なし", "死荷重", "1.50"};
    for (int col = 0; col < 6; ++col) EXPECT_EQ(vertical.Text(2, col), row[col]);
    EXPECT_EQ(vertical.Text(0, 4), "σsa区分");
    const editgrid::Layout horizontal = pier::BeamCasePageLayout(cases, true, false);
    // The same case without the empty row leaves 2 + 1 = 3 rows, and no row is current (-1). Its
    // σsa flag is still 1, yet the column shows a dash.
    EXPECT_EQ(horizontal.rows, 3);
    EXPECT_EQ(horizontal.Text(2, 4), "-");
    EXPECT_EQ(horizontal.currentRow, -1);
}

}  // namespace load_dialogs_pier_test
