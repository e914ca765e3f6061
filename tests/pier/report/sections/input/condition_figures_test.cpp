// The figure files of the input data name what their tables list: every file that a section of the
// design conditions names lies in the pier program's data folder, reads, and draws the symbols of its table.

#include "common/graphics/surface/recording_surface.h"
#include "common/graphics/wmf/metafile_figure.h"
#include "common/model/program_data.h"
#include "pier/report/sections/input/conditions/body_dimension_sections.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace condition_figures_test {

using Labels = std::vector<std::string>;

// The texts a figure file draws, played at its own size.
std::set<std::string> TextsOf(const std::string& name) {
    graphics::CMetafileFigure figure;
    // EXPECT and not ASSERT, because ASSERT can be used only in functions that return void. After
    // a failed load the function therefore runs on, and the labels missing from its result are
    // reported as well.
    EXPECT_EQ(figure.Load(ProgramDataFolder() / "figures" / name), 1) << name;
    const graphics::Rect box = figure.GetBoundingBox();
    EXPECT_GT(box.bottom - box.top, 0) << name;
    graphics::RecordingSurface surface;
    // The target rectangle has the size of the bounding box but starts at the origin, so the
    // figure is neither scaled nor dependent on where its box lies.
    figure.Play(surface, {0, 0, box.right - box.left, box.bottom - box.top});
    std::set<std::string> texts;
    // A set keeps a text once however often the figure draws it, so count() is 0 or 1 for the
    // callers.
    for (const auto& call : surface.CallsOf(graphics::RecordingSurface::CallKind::DrawText)) texts.insert(call.text);
    return texts;
}

// Compares whole texts, so a drawn "H1" does not stand in for "H". It checks in one direction
// only: texts that the figure has beyond the labels pass, and a caller that wants a symbol to be
// absent has to test that itself.
void ExpectLabels(const std::string& name, const Labels& labels) {
    SCOPED_TRACE(name);
    const std::set<std::string> texts = TextsOf(name);
    for (const std::string& label : labels) EXPECT_TRUE(texts.count(label)) << "no " << label;
}

// The service is installed for the length of a test, so that a message raised while a figure loads
// can be checked at the end. The order of the members matters: installed refers to messages, which
// must be built before it and destroyed after it.
class ConditionFigures : public testing::Test {
protected:
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
};

TEST_F(ConditionFigures, TheBeamAndColumnFiguresOfEveryShapeNameTheirTablesDimensions) {
    for (int top = 0; top < 3; ++top)
        for (int circle = 0; circle < 2; ++circle)
            for (int symmetric = 0; symmetric < 2; ++symmetric)
                for (int hollow = 0; hollow < 2; ++hollow) {
                    // Starts from the dimensions common to every shape and adds what the shape
                    // brings. A level symmetric beam on a round column ends up with H, H1, H2, B1,
                    // B2, D, L2 and L1, the eight labels of its table. A hollow changes the file's
                    // name but not the list, so both files of such a pair must carry the same
                    // symbols.
                    Labels labels{"H", "H1", "H2", "B1", "B2", circle ? "D" : "B3", "L2"};
                    if (top != 0) labels.insert(labels.end(), {"HT", "BT"});
                    if (symmetric) labels.push_back("L1");
                    else labels.insert(labels.end(), {"L1L", "L1R"});
                    if (!circle) labels.push_back("L3");
                    const std::string name =
                        pier::BodyDimensionSections::BeamColumnFigure(top, circle, symmetric != 0, hollow != 0);
                    ExpectLabels(name, labels);
                    // The file is played again because ExpectLabels does not notice surplus
                    // symbols: a level beam must not show HT, nor a round column L3.
                    const std::set<std::string> texts = TextsOf(name);
                    EXPECT_EQ(texts.count("HT"), top != 0 ? 1u : 0u) << name;
                    EXPECT_EQ(texts.count("L3"), circle ? 0u : 1u) << name;
                }
    for (int top = 0; top < 3; ++top)
        for (int circle = 0; circle < 2; ++circle) {
            // The first four symbols are wanted for either column. A round one adds its diameters,
            // a rectangular one the two sets for BV and LV, as in the second and third group of
            // the table.
            Labels labels{"YV", "HV", "HVA", "HVB"};
            if (circle) labels.insert(labels.end(), {"DV", "DVA", "DVB"});
            else labels.insert(labels.end(), {"BV", "BVA", "BVB", "LV", "LVA", "LVB"});
            ExpectLabels(pier::BodyDimensionSections::HollowFigure(top, circle), labels);
        }
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ConditionFigures, TheOtherFiguresNameTheirTablesSymbols) {
    struct Figure {
        const char* name;
        Labels labels;
    };
    // The texts have to match the files character by character. The full-width letters of the
    // soil, earth pressure and reaction figures are other characters than the plain ones of the
    // wall, footing and arbitrary load figures, so "Ｈ" and "H" must not be exchanged.
    const Figure figures[] = {
        {"FigWallPos.wmf", {"X", "Y", "柱中心", "フーチング中心"}},
        {"FigWallPos2.wmf", {"X", "Y"}},
        {"FigFootingStruct1.wmf", {"HA1", "HA2", "BA1", "SA1", "BA2", "HB1", "SB1", "BB1", "LF", "全高", "全幅"}},
        {"FigFootingStruct2.wmf",
         {"HA1", "HA2", "HA3", "BA1", "SA1", "BA2", "SA2", "BA3", "HB1", "HB2", "SB1", "BB1", "SB2", "BB2", "LF", "全高", "全幅"}},
        {"FigSoil1.wmf", {"Ｈd", "θd"}},
        {"FigSoil2.wmf", {"Ｈd"}},
        {"FigSoilEQ1.wmf", {"Ｈd'"}},
        {"FigSoilEQ2.wmf", {"Ｈd'"}},
        {"FigWaterLevel.wmf", {"Ｈw", "水位"}},
        {"FigTarvoEp.wmf", {"ｑ", "α", "φ", "Ｃ", "ｋH", "δ", "Ｈ", "Ｈo"}},
        {"FigColumnEarthPress.wmf", {"ｑ", "α", "φ", "Ｃ", "ｋH", "δ", "Ｈ", "柱基部"}},
        {"FigEpInputP.wmf", {"ｐv", "ｐh", "ｙ"}},
        {"FigEpColumnInputP.wmf", {"Ｐv", "Ｐh", "ｙ", "Ｈ", "柱基部"}},
        {"FigSuperload1.wmf", {"Ｖ", "Ｈ", "Ｍ"}},
        {"FigSuperload2.wmf", {"Ｖ", "Ｈ", "Ｘ", "Ｙ", "支承1", "支承2"}},
        {"FigSuperload3.wmf", {"Ｖ", "Ｈ", "Ｍ"}},
        {"FigSuperload4.wmf", {"Ｖ", "Ｈ", "Ｘ", "Ｙ", "支承1", "支承2"}},
        {"FigAnyloadV.wmf", {"X", "Y", "V"}},
        {"FigAnyloadH.wmf", {"Y", "H"}},
        {"FigAnyloadM.wmf", {"X", "Y", "M"}},
        {"FigAnyloadQHC.wmf", {"Y1", "Y2", "W1", "W2"}},
        {"FigAnyloadQVC.wmf", {"X", "Y1", "Y2", "W1", "W2"}},
        {"FigAnyloadQVF.wmf", {"X1", "X2", "W1", "W2"}},
    };
    for (const Figure& f : figures) ExpectLabels(f.name, f.labels);
    EXPECT_TRUE(messages.Shown().empty());
}

}  // namespace condition_figures_test
