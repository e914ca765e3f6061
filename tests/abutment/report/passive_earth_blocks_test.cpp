// The abutment's earth-pressure blocks as an engineer checks them by hand, on the abutments the
// program's own runs make: the stability run of an abutment whose backfill pressure is decided
// active or passive (chapter 2's "橋台背面土圧による作用力", 3-4), and the wall calculated with the
// superstructure pushing the wall into its backfill (the wall chapter's "橋台背面土圧による作用力",
// 5-2-3), every page printed as the report prints it.
//   names        a passive block ("■受働土圧 …") names its intensities pp and its resultants Pp, as
//                its coefficient KP, an active block pa and Pa; a passive block whose intensities
//                read "pa=" and whose resultant reads Pa is read as the active pressure's;
//   intensities  p(top) = K·q + 2c√K on the passive side (K·q − 2c√K on the active side, where it is
//                not cut off), p(bottom of a layer) = p(top of the layer) + K·γ·h, γ above the water
//                level and γ' below it (the legend's "一般" and "水中");
//   lines        every resultant and force line's printed factors multiply to its printed result,
//                sign and all: P = (p_top + p_bottom)·h/2, Pv = P·sin(θ+δ)·L, Mpv = P·X·sin(θ+δ)·L,
//                Ph = P·cos(θ+δ)·L, Mph = P·Y·cos(θ+δ)·L (of two parts (P1 + P2)·… and
//                (P1·y1 + P2·y2)·…), each with its block's δ;
//   sums         the wall's force summary takes of the passive pressure what the wall keeps (the
//                limited pressure, its vertical component by the wall's option), its rows add up to
//                its totals, and the wall base is checked with those totals.

#include "abutment/calc/earth/earth_press_tables.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/abutment_report.h"
#include "abutment/report/chapters/forces/footing_forces_chapter.h"
#include "abutment/report/chapters/wall/wall_chapter.h"
#include "common/graphics/surface/recording_surface.h"
#include "common/model/globals.h"
#include "common/report/pages/print_page_manage_root.h"
#include "common/report/table/print_table.h"
#include "common/report/writer/table_observer.h"
#include "fixtures/earth_pressure_fixtures.h"
#include "fixtures/wall_fixtures.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

namespace passive_block_names_test {
namespace {

using abutment::CTamsoloDoc;

using Grid = std::vector<std::vector<std::string>>;  // a printed table's rows of cell texts

// The legend of a side: γ (一般) and γ' (水中), the cohesion c.
struct Soil {
    double gamma = std::nan(""), gammaSub = std::nan(""), c = 0.0;
};

// What one block ("■受働土圧  常時 (浮力無視)" up to the next "■") printed: its cells' resultant
// names (the subscript of every "@RD[P][…]" that names the earth pressure's resultant: a, a1, a2, p,
// p1, p2) and its figure's intensity labels ("pa=", "pp=").
struct Block {
    bool passive = false;
    std::vector<std::string> resultants;
    std::vector<std::string> intensities;
};

// One printing of a block, in print order: its caption, its side's legend as printed before it and
// its tables.
struct PrintedBlock {
    std::string caption;
    bool passive = false;
    Soil soil;
    std::vector<Grid> tables;
};

bool IsBlockCaption(const std::string& text) {
    return text.rfind("■主働土圧", 0) == 0 || text.rfind("■受働土圧", 0) == 0;
}

// The subscripts of "@RD[P][x]" in a cell whose x starts with "a" or "p" (Pv, Ph are components).
void CollectResultants(const std::string& cell, std::vector<std::string>& out) {
    const std::string head = "@RD[P][";
    for (std::size_t at = cell.find(head); at != std::string::npos; at = cell.find(head, at + 1)) {
        const std::size_t from = at + head.size(), to = cell.find(']', from);
        if (to == std::string::npos) break;
        const std::string sub = cell.substr(from, to - from);
        if (!sub.empty() && (sub[0] == 'a' || sub[0] == 'p')) out.push_back(sub);
    }
}

// Reads a legend table ("ここで、" …) into the soil of its side: the row after "γ" holds γ and γ',
// the row "Ｃ" the cohesion.
void ReadLegend(const Grid& grid, Soil& soil) {
    for (std::size_t r = 0; r < grid.size(); ++r) {
        const auto& row = grid[r];
        if (row.empty()) continue;
        if (row[0] == "γ" && r + 1 < grid.size() && grid[r + 1].size() > 5) {
            soil.gamma = std::atof(grid[r + 1][3].c_str());
            soil.gammaSub = std::atof(grid[r + 1][5].c_str());
        }
        if (row[0] == "Ｃ" && row.size() > 5) soil.c = std::atof(row[5].c_str());
    }
}

// Keeps the blocks by caption (the tables' cells going to the block printed last) and every printing
// of a block in order; the legends ("主働土圧は次式…", "受働土圧は次式…") by side.
struct BlockObserver : report::TableObserver {
    void OnLine(int, int, std::string_view text) override {
        const std::string line(text);
        lastLine = line;
        if (line.find("受働土圧は次式") != std::string::npos || line.find("主働土圧は次式") != std::string::npos) {
            legendSide = line.find("受働土圧") != std::string::npos ? 1 : 0;
            current.clear();
            return;
        }
        // The block's own items are "・…" lines; any other line (the next section) ends its printing.
        if (line.rfind("・", 0) != 0) inBlock = false;
        if (line.rfind("■", 0) != 0) return;
        current = IsBlockCaption(line) ? line : std::string();
        if (current.empty()) return;
        const bool passive = line.rfind("■受働土圧", 0) == 0;
        blocks[current].passive = passive;
        printed.push_back(PrintedBlock{line, passive, soils[passive ? 1 : 0], {}});
        inBlock = true;
    }
    void OnTable(const CPrintTable& table, int, int) override {
        Grid grid;
        for (int r = 0; r < table.GetRowCount(); ++r) {
            grid.emplace_back();
            for (int c = 0; c < table.GetColumnCount(); ++c) grid.back().push_back(table.Cell(r, c).m_strText);
        }
        // The wall's force summary of a case (its caption the line above it), the ΣM row after it, and
        // the wall base's stress table.
        if (!grid.empty() && grid[0].size() == 5 && grid[0][0] == "項　目" && grid[0][1].rfind("V(", 0) == 0)
            summaries[summaryCaption = lastLine] = grid;
        if (!grid.empty() && !grid[0].empty() && grid[0][0] == "ΣM") sumMRows[summaryCaption] = grid[0];
        for (const auto& row : grid)
            if (row.size() > 2 && row[1] == "軸力" && row[2] == "Ｎ") wallBase = grid;
        if (current.empty()) {
            ReadLegend(grid, soils[static_cast<std::size_t>(legendSide)]);
            return;
        }
        for (const auto& row : grid)
            for (const std::string& cell : row) CollectResultants(cell, blocks[current].resultants);
        if (inBlock) printed.back().tables.push_back(std::move(grid));
    }
    std::string current;
    bool inBlock = false;  // the tables go to the block printed last
    int legendSide = 0;
    Soil soils[2];
    std::map<std::string, Block> blocks;
    std::vector<PrintedBlock> printed;
    std::string lastLine, summaryCaption;
    std::map<std::string, Grid> summaries;                      // by the case's caption
    std::map<std::string, std::vector<std::string>> sumMRows;  // "ΣM = ΣMx ± ΣMy = ΣM" by caption
    Grid wallBase;
};

// ---- a printed line's arithmetic ----

double Radians(double degrees) { return degrees * M_PI / 180.0; }

bool IsNumber(const std::string& t) {
    if (t.empty()) return false;
    char* end = nullptr;
    std::strtod(t.c_str(), &end);
    return end == t.c_str() + t.size();
}

// Half the last printed digit of a number text ("61.78": 0.005).
double HalfDigit(const std::string& text) {
    const std::size_t dot = text.find('.');
    const int decimals = dot == std::string::npos ? 0 : static_cast<int>(text.size() - dot - 1);
    return 0.5 * std::pow(10.0, -decimals) + 1e-9;
}

// "sin(-10.00)" → sin(−10°), "cos(10.00)" → cos 10°; NaN for another text.
double Trig(const std::string& text) {
    for (const char* f : {"sin(", "cos("})
        if (text.rfind(f, 0) == 0) {
            const double a = Radians(std::atof(text.c_str() + 4));
            return f[0] == 's' ? std::sin(a) : std::cos(a);
        }
    return std::nan("");
}

// The words of a line's cells, blank-separated ("( 1.95 + 51.09 ) @MM[][*] 7.000 / 2" is eight).
std::vector<std::string> Words(const Grid& grid, std::size_t fromColumn) {
    std::vector<std::string> words;
    for (const auto& row : grid)
        for (std::size_t c = fromColumn; c < row.size(); ++c) {
            std::istringstream in(row[c]);
            for (std::string w; in >> w;) words.push_back(w);
        }
    return words;
}

// The value of a line's factors: a product of numbers and sines or cosines ("@MM[][*]" the sign
// between them), a bracket holding a sum of products, "/ n" a division.
double Evaluate(const std::vector<std::string>& words) {
    double product = 1.0, sum = 0.0, term = 1.0;
    bool inBracket = false, divide = false;
    for (const std::string& w : words) {
        if (w == "(") {
            inBracket = true;
            sum = 0.0;
            term = 1.0;
        } else if (w == "+" && inBracket) {
            sum += term;
            term = 1.0;
        } else if (w == ")") {
            inBracket = false;
            product *= sum + term;
        } else if (w == "/") {
            divide = true;
        } else if (IsNumber(w) || !std::isnan(Trig(w))) {
            const double v = IsNumber(w) ? std::atof(w.c_str()) : Trig(w);
            if (divide) {
                product /= v;
                divide = false;
            } else {
                (inBracket ? term : product) *= v;
            }
        }
    }
    return product;
}

// A resultant line's layer "( p_top + p_bottom ) × h / 2" (a triangle "p × h / 2" from 0).
struct Layer {
    std::string topText = "0.00", bottomText, heightText, resultantText;
};

bool ReadLayer(const std::vector<std::string>& words, const std::string& result, Layer& layer) {
    layer.resultantText = result;
    if (words.size() == 9 && words[0] == "(" && words[2] == "+" && words[4] == ")" && words[7] == "/") {
        layer.topText = words[1];
        layer.bottomText = words[3];
        layer.heightText = words[6];
        return true;
    }
    if (words.size() == 5 && words[3] == "/") {
        layer.bottomText = words[0];
        layer.heightText = words[2];
        return true;
    }
    return false;  // a block of varying width: checked as a line only
}

class PassiveBlockNames : public testing::Test {
protected:
    PassiveBlockNames() : surface(graphics::MapMode::Text, 600) {
        g_AbutmentProgram = 1;
        g_UnitSystem = 1;
        NewDocument();
    }

    // A new document with its report (and nothing read yet).
    void NewDocument() {
        report.reset();
        document = std::make_unique<CTamsoloDoc>();
        report = std::make_unique<abutment::AbutmentReport>(*document);
        report->Context().Page().SetDevicePage(report::DevicePage::ForPaper(210, 297, 600, 5));
        observer = BlockObserver{};
    }

    // Paginates the chapter and prints every page; each block's names from its tables (the
    // observer) and its figure's texts (the surface: the caption, then the intensity labels).
    void PrintChapter(int chapter, int counter, const std::function<void(report::TableObserver*)>& observe) {
        document->SetOutputMode(CTamsoloDoc::kOutputPrinting);
        ASSERT_TRUE(report->Context().Page().SetupPrintMetrics(surface, document->GetModel().GetPrintForm(), nullptr));
        report->Context().Pages().SetPrintSetActive(true);
        report->Context().Pages().RemoveAllPages();
        report->Context().Pages().RemoveAllContents();
        report->Context().Pages().m_nChapterCounter = counter;
        auto* writer = report->Chapter(chapter);
        ASSERT_NE(writer, nullptr);
        ASSERT_TRUE(writer->Paginate(&surface));
        observe(&observer);
        CPrintPageManageRoot& pages = report->Context().Pages();
        for (int n = 0; n < pages.GetPageCount(); ++n) {
            CPrintPageManageInfo record;
            pages.GetPage(n, record);
            surface.Clear();
            ASSERT_TRUE(writer->PrintPage(surface, record));
            std::string caption;
            for (const auto& call : surface.CallsOf(graphics::RecordingSurface::CallKind::DrawText)) {
                if (call.text.rfind("■", 0) == 0) caption = IsBlockCaption(call.text) ? call.text : std::string();
                if (!caption.empty() && (call.text.rfind("pa=", 0) == 0 || call.text.rfind("pp=", 0) == 0))
                    observer.blocks[caption].intensities.push_back(call.text.substr(0, 3));
            }
        }
        observe(nullptr);
    }

    // Every block names its intensities and resultants by its side; returns how many blocks of each
    // side were read.
    std::pair<int, int> CheckNames() {
        int active = 0, passive = 0;
        for (const auto& [caption, block] : observer.blocks) {
            SCOPED_TRACE(caption);
            const std::string own = block.passive ? "p" : "a", other = block.passive ? "a" : "p";
            const char* side = block.passive ? "a passive block" : "an active block";
            EXPECT_FALSE(block.resultants.empty()) << side << " printed no resultant";
            for (const std::string& sub : block.resultants)
                EXPECT_EQ(sub.substr(0, 1), own) << side << " names its resultant P" << sub << ": P" << own
                                                 << " (the " << (block.passive ? "passive" : "active")
                                                 << " pressure's) is expected, P" << other << " is the "
                                                 << (block.passive ? "active" : "passive") << " one's";
            EXPECT_FALSE(block.intensities.empty()) << side << " printed no intensity figure";
            for (const std::string& label : block.intensities)
                EXPECT_EQ(label, "p" + own + "=") << side << " labels its intensities " << label << " where p" << own
                                                 << "= is expected";
            ++(block.passive ? passive : active);
        }
        return {active, passive};
    }

    // What the printed blocks were read for by CheckForces.
    struct Worked {
        int active = 0, passive = 0;
        std::vector<std::string> lines;  // every line checked, "caption | name | result"
        std::vector<std::vector<Layer>> layers;  // per printed block, its resultants of constant width
    };

    // Every printed block's resultant and force lines multiply out to their results, sign and all,
    // each force line takes the block's δ, and its intensities follow K, q, c, γ of the printing.
    Worked CheckForces() {
        Worked worked;
        for (const PrintedBlock& b : observer.printed) {
            SCOPED_TRACE(b.caption);
            double k = std::nan(""), q = std::nan(""), delta = std::nan("");
            std::vector<Layer> layers;
            int forceLines = 0;
            std::string name;  // the symbol of the force formula above a line of numbers
            for (const Grid& g : b.tables) {
                if (g.empty() || g[0].size() < 2) continue;
                for (const auto& row : g)
                    if (row.size() > 3 && row[2] == "=") {
                        const double value = std::atof(row[3].c_str());
                        if (row[1] == "ｑ") q = value;
                        if (row[1] == "δ") delta = value;
                        if (row[1] == "@RD[Ｋ][P]" || row[1] == "@RD[Ｋ][A]") k = value;
                    }
                const std::string& head = g[0][0];
                const bool resultant = g[0][1] == "=" && (head.rfind("@RD[P][a", 0) == 0 || head.rfind("@RD[P][p", 0) == 0);
                const bool numbers = head.empty() && g[0][1] == "=";
                if (!resultant && !numbers) {
                    if (g[0][1] == "=") name = head;
                    continue;
                }
                const std::vector<std::string> words = Words(g, 2);
                std::size_t last = words.size();
                for (std::size_t i = 0; i < words.size(); ++i)
                    if (words[i] == "=") last = i;
                if (last + 1 >= words.size()) {
                    ADD_FAILURE() << (resultant ? head : name) << ": a line without its result";
                    continue;
                }
                const std::vector<std::string> factors(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(last));
                const std::string& result = words[last + 1];
                const double product = Evaluate(factors);
                const double printed = std::atof(result.c_str());
                const double tolerance = HalfDigit(result) + 0.001 * std::fabs(product);
                const std::string what = resultant ? head : name;
                EXPECT_NEAR(product, printed, tolerance)
                    << what << ": the printed factors of the line give " << product << ", not its result " << result
                    << (std::fabs(product + printed) < tolerance && std::fabs(printed) > tolerance
                            ? " (the line prints the opposite sign of its factors' product)"
                            : "");
                worked.lines.push_back(b.caption + " | " + what + " | " + result);
                if (resultant) {
                    Layer layer;
                    if (ReadLayer(factors, result, layer)) layers.push_back(layer);
                    continue;
                }
                ++forceLines;
                for (const std::string& w : factors)
                    if (!std::isnan(Trig(w)))
                        EXPECT_NEAR(std::atof(w.c_str() + 4), delta, 0.0051)
                            << what << ": the line's angle " << w << " is not the block's δ " << delta;
            }
            // A block whose pressure does not reach its face (a cohesive active side) prints its
            // conditions alone; a passive pressure always reaches it.
            if (b.passive || !layers.empty() || forceLines > 0)
                EXPECT_GE(forceLines, 4) << "not every force line (Pv, Mpv, Ph, Mph) printed its numbers";
            ++(b.passive ? worked.passive : worked.active);
            worked.layers.push_back(layers);
            if (layers.empty() || std::isnan(k)) continue;
            // The top intensity: K·q + 2c√K on the passive side; the active side's starts at 0 below its
            // tension depth, or at K·q − 2c√K.
            const Soil& soil = b.soil;
            if (std::isnan(soil.gamma) || std::isnan(q)) {
                ADD_FAILURE() << "the side's legend prints no unit weight, or the block no surface load q";
                continue;
            }
            const double cohesion = 2.0 * soil.c * std::sqrt(k);
            const double top = std::atof(layers.front().topText.c_str());
            const double near = HalfDigit(layers.front().topText) + 0.0006 * (q + cohesion);
            if (b.passive) {
                EXPECT_NEAR(top, k * q + cohesion, near)
                    << (cohesion > 0.0 && std::fabs(top - (k * q - cohesion)) < near
                            ? "the passive intensity took −2c√K, the active side's: "
                            : "")
                    << "p(top) is not K·q + 2c√K of K " << k << ", q " << q << ", c " << soil.c;
            } else if (top > 0.0) {
                EXPECT_NEAR(top, k * q - cohesion, near) << "p(top) is not K·q − 2c√K of K " << k << ", q " << q << ", c " << soil.c;
            }
            const bool buoyancy = b.caption.find("浮力考慮") != std::string::npos;
            for (std::size_t i = 0; i < layers.size(); ++i) {
                const Layer& layer = layers[i];
                const double h = std::atof(layer.heightText.c_str());
                const double pTop = std::atof(layer.topText.c_str()), pBottom = std::atof(layer.bottomText.c_str());
                // Below the water level the soil weighs γ': the second of two layers, or one layer of a
                // face wholly under water (the water level's height above the face is not printed: the
                // nearer of γ and γ').
                double gamma = soil.gamma;
                if (layers.size() == 2 && i == 1) gamma = soil.gammaSub;
                if (layers.size() == 1 && buoyancy &&
                    std::fabs(pTop + k * soil.gammaSub * h - pBottom) < std::fabs(pTop + k * soil.gamma * h - pBottom))
                    gamma = soil.gammaSub;
                if (i > 0) EXPECT_EQ(layer.topText, layers[i - 1].bottomText) << "layer " << i + 1 << " does not start where the one above ends";
                const double expected = pTop + k * gamma * h;
                EXPECT_NEAR(pBottom, expected,
                            HalfDigit(layer.bottomText) + HalfDigit(layer.topText) + 0.0006 * gamma * h)
                    << "layer " << i + 1 << ": p(bottom) is not p(top) + K·γ·h of K " << k << ", γ " << gamma << ", h " << h;
            }
        }
        return worked;
    }

    test_support::GlobalsScope globals;
    platform::RecordingMessageService messages;
    platform::ScopedMessageService installed{messages};
    graphics::RecordingSurface surface;
    std::unique_ptr<CTamsoloDoc> document;
    std::unique_ptr<abutment::AbutmentReport> report;
    BlockObserver observer;
};

// Chapter 2's abutment-back pressure with "主働/受働土圧を判定する": the stability run leaves the
// ordinary case passive and one sense of the seismic case active, the other passive.
TEST_F(PassiveBlockNames, TheAbutmentBacksBlocksNameTheirPressuresBySide) {
    abutment_earth_fixtures::EarthOptions options;
    options.activePassiveRule = 0;
    ASSERT_TRUE(abutment_earth_fixtures::BuildEarth(*document, options));
    ASSERT_TRUE(abutment::calc::HasEarthPressCases(document->GetModel(), 1, -1, -1, 3, 1, 1))
        << "the stability run turned no case passive";
    auto& chapter = *static_cast<abutment::FootingForcesChapter*>(report->Chapter(2));
    ASSERT_NO_FATAL_FAILURE(PrintChapter(2, 3, [&](report::TableObserver* o) { chapter.SetObserver(o); }));
    const auto [active, passive] = CheckNames();
    EXPECT_GE(passive, 2) << "the passive blocks were not printed";
    EXPECT_GE(active, 1) << "the active blocks were not printed";
}

// The wall chapter's pressure on a wall pushed into its backfill (H 300 at the seat: "判定する"
// turns the ordinary case passive), and on the same wall left active.
TEST_F(PassiveBlockNames, TheWallsBlocksNameTheirPressuresBySide) {
    int active = 0, passive = 0;
    for (const bool pushed : {true, false}) {
        SCOPED_TRACE(pushed ? "pushed into the backfill" : "active");
        NewDocument();
        abutment_wall_fixtures::WallOptions options;
        options.earthPressure = abutment_wall_fixtures::WallOptions::Earth::Computed;
        options.earthRule = pushed ? 0 : 1;
        options.horizontal = pushed ? 300.0 : 120.0;
        options.seismicCase = true;
        options.shear = false;
        options.shearBars = false;
        std::string why;
        ASSERT_TRUE(abutment_wall_fixtures::BuildWall(*document, options, &why)) << why;
        auto& chapter = *static_cast<abutment::WallChapter*>(report->Chapter(4));
        ASSERT_NO_FATAL_FAILURE(PrintChapter(4, 5, [&](report::TableObserver* o) { chapter.SetObserver(o); }));
        const auto [a, p] = CheckNames();
        active += a;
        passive += p;
    }
    EXPECT_GE(passive, 1) << "the pushed wall printed no passive block";
    EXPECT_GE(active, 1) << "the wall printed no active block";
}

// The passive blocks' lines and intensities, as an engineer works them from what the block prints,
// on the stability run and on the wall pushed into its backfill, each with a backfill without and
// with a cohesion C 10 kN/m² (the cohesion raises the passive intensity by 2c√K where it lowers the
// active one). By hand, the stability run's ordinary passive block without buoyancy (φ 30, the rule's
// δ φ/3 = 10° acting the other way on the passive wedge, δ −10°: KP = cos²30 / (cos10 · (1 −
// √(sin40 · sin30 / cos10))²) = 4.143; q 10, γ 18.0, the abutment's back 7.000 m high, L 4.000 m):
//   p(top) = 4.143 × 10 = 41.43 kN/m², p(bottom) = 41.43 + 4.143 × 18.0 × 7.000 = 41.43 + 522.02 =
//   563.45 kN/m², Pp = (41.43 + 563.45) × 7.000 / 2 = 2117.08 kN/m,
//   Ph = 2117.08 × cos(−10°) × 4.000 = 2117.08 × 0.98481 × 4 = 8339.7 kN,
//   Pv = 2117.08 × sin(−10°) × 4.000 = −2117.08 × 0.17365 × 4 = −1470.5 kN (upward);
// and the wall's (C 10, KP 4.143, q 10, γ 19.0 over the wall's 6.000 m):
//   p(top) = 4.143 × 10 + 2 × 10 × √4.143 = 41.43 + 40.71 = 82.14 kN/m²,
//   p(bottom) = 82.14 + 4.143 × 19.0 × 6.000 = 82.14 + 472.30 = 554.44 kN/m².
class PassiveBlockForces : public PassiveBlockNames {};

TEST_F(PassiveBlockForces, EveryLineIsWhatItsPrintedFactorsGiveAndTheIntensitiesFollowKqcAndGamma) {
    const struct {
        const char* name;
        bool wall;
        double cohesion;
        const char* handCaption;  // the block worked by hand above, if any
        const char* top;
        const char* bottom;
    } runs[] = {
        {"the stability run", false, 0.0, "■受働土圧  常時 (浮力無視)", "41.43", "563.45"},
        {"the stability run, C 10", false, 10.0, nullptr, nullptr, nullptr},
        {"the wall pushed into its backfill", true, 0.0, nullptr, nullptr, nullptr},
        {"the wall pushed into its backfill, C 10", true, 10.0, "■受働土圧  常時 (浮力無視)", "82.14", "554.44"},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        NewDocument();
        if (run.wall) {
            abutment_wall_fixtures::WallOptions options;
            options.earthPressure = abutment_wall_fixtures::WallOptions::Earth::Computed;
            options.earthRule = 0;
            options.horizontal = 300.0;
            options.seismicCase = true;
            options.shear = false;
            options.shearBars = false;
            options.cohesion = run.cohesion;
            std::string why;
            ASSERT_TRUE(abutment_wall_fixtures::BuildWall(*document, options, &why)) << why;
            auto& chapter = *static_cast<abutment::WallChapter*>(report->Chapter(4));
            ASSERT_NO_FATAL_FAILURE(PrintChapter(4, 5, [&](report::TableObserver* o) { chapter.SetObserver(o); }));
        } else {
            abutment_earth_fixtures::EarthOptions options;
            options.activePassiveRule = 0;
            options.cohesion = run.cohesion;
            ASSERT_TRUE(abutment_earth_fixtures::BuildEarth(*document, options));
            auto& chapter = *static_cast<abutment::FootingForcesChapter*>(report->Chapter(2));
            ASSERT_NO_FATAL_FAILURE(PrintChapter(2, 3, [&](report::TableObserver* o) { chapter.SetObserver(o); }));
        }
        const Worked worked = CheckForces();
        EXPECT_GE(worked.passive, 1) << "no passive block was printed";
        if (run.handCaption == nullptr) continue;
        // The hand-worked block: its first printing.
        const auto block = std::find_if(observer.printed.begin(), observer.printed.end(),
                                         [&](const PrintedBlock& b) { return b.caption == run.handCaption; });
        ASSERT_NE(block, observer.printed.end()) << "the hand-worked block was not printed";
        const std::size_t index = static_cast<std::size_t>(block - observer.printed.begin());
        ASSERT_LT(index, worked.layers.size());
        ASSERT_EQ(worked.layers[index].size(), 1u) << "the hand-worked block is one trapezoid";
        const Layer& layer = worked.layers[index].front();
        EXPECT_EQ(layer.topText, run.top) << "p(top) by hand";
        EXPECT_EQ(layer.bottomText, run.bottom) << "p(bottom) by hand";
        if (!run.wall) {
            EXPECT_EQ(layer.resultantText, "2117.08") << "Pp by hand";
            const auto printed = [&](const std::string& name) {
                for (const std::string& line : worked.lines)
                    if (line.rfind(std::string(run.handCaption) + " | " + name + " | ", 0) == 0)
                        return line.substr(line.rfind(' ') + 1);
                return std::string("(not printed)");
            };
            EXPECT_EQ(printed("@RD[P][h]"), "8339.7") << "Ph by hand: 2117.08 × cos(-10.00) × 4.000";
            EXPECT_EQ(printed("@RD[P][v]"), "-1470.5")
                << "Pv by hand: 2117.08 × sin(-10.00) × 4.000 (the passive wedge's friction holds the abutment up)";
        }
    }
}

// The wall pushed into its backfill, as the wall's force summary (作用力の集計) and the wall-base check
// take its passive pressure. The write-up prints the whole passive pressure of the ordinary case
// (KP 4.143 with δ −10°, q 10, γ 19.0, 6.000 m, L 4.000 m: p 41.43 .. 513.73 kN/m², P 1665.48 kN/m at
// 2.149 m, X 0.500 m): Pv −1156.8 kN, Mpv −578.4 kN·m, Ph 6560.7 kN, Mph 14099.0 kN·m. The wall takes
// only as much of it as the other forces call for: the superstructure's H −300.0 kN, so the pressure
// is limited by f = 300.0/6560.7 = 0.04573 (ΣH = 0), H 300.0 and My = 14099.0 × f = 644.7 kN·m. The wall option
// "土圧の鉛直成分の取扱" decides whether its vertical component counts:
//   考慮しない: V and Mx "-", ΣV = 400.0 + 517.4 = 917.4 kN, ΣM = 0.0 − 795.3 = −795.3 kN·m
//              (ΣMy = −1440.0 + 644.7); per metre of the 4.0 m wall N = 917.4/4 = 229.4 kN,
//              M = −795.3/4 = −198.8 kN·m;
//   考慮する:   V = −1156.8 × f = −52.9 kN (the passive wall friction lifts the wall), Mx = 578.4 × f =
//              +26.4 kN·m (that lift at the back face, X 0.500 m behind the centre, presses the front
//              face), ΣV = 917.4 − 52.9 = 864.5 kN, ΣM = 26.4 − 795.3 = −768.9 kN·m; N = 864.5/4 =
//              216.1 kN, M = −768.9/4 = −192.2 kN·m.
// Every printed case table's rows add up to its "合　計" row and its ΣM line, a component the table
// leaves out ("-") counts nowhere, and the wall base is checked with the sums per metre.
class WallBackfillForces : public PassiveBlockNames {};

TEST_F(WallBackfillForces, TheCaseTableTheSumsAndTheWallBaseTakeWhatTheWallKeepsOfTheLimitedPassivePressure) {
    const struct {
        const char* option;
        bool vertical;
        const char* v;
        const char* mx;
        const char* sumV;
        const char* sumM;
        const char* n;
        const char* m;
    } runs[] = {
        {"土圧の鉛直成分を考慮しない", false, "-", "-", "917.4", "-795.3", "229.4", "-198.8"},
        {"土圧の鉛直成分を考慮する", true, "-52.9", "26.4", "864.5", "-768.9", "216.1", "-192.2"},
    };
    const std::string ordinary = "(1)常時 (浮力無視)";
    const std::string block = "■受働土圧  常時 (浮力無視)";
    for (const auto& run : runs) {
        SCOPED_TRACE(run.option);
        NewDocument();
        abutment_wall_fixtures::WallOptions options;
        options.earthPressure = abutment_wall_fixtures::WallOptions::Earth::Computed;
        options.earthRule = 0;
        options.horizontal = 300.0;
        options.seismicCase = true;
        options.shear = false;
        options.shearBars = false;
        options.earthPressureVertical = run.vertical;
        std::string why;
        ASSERT_TRUE(abutment_wall_fixtures::BuildWall(*document, options, &why)) << why;
        auto& chapter = *static_cast<abutment::WallChapter*>(report->Chapter(4));
        ASSERT_NO_FATAL_FAILURE(PrintChapter(4, 5, [&](report::TableObserver* o) { chapter.SetObserver(o); }));
        const Worked worked = CheckForces();
        const auto line = [&](const std::string& name) {
            for (const std::string& l : worked.lines)
                if (l.rfind(block + " | " + name + " | ", 0) == 0) return std::atof(l.substr(l.rfind(' ') + 1).c_str());
            ADD_FAILURE() << name << " of " << block << " was not printed";
            return std::nan("");
        };
        const double pv = line("@RD[P][v]"), mpv = line("@RD[M][pv]"), ph = line("@RD[P][h]"), mph = line("@RD[M][ph]");
        ASSERT_EQ(observer.summaries.size(), 2u) << "the force summary of both cases";
        for (const auto& [caption, summary] : observer.summaries) {
            SCOPED_TRACE(caption);
            const Grid& grid = summary;
            const auto cell = [&](const std::string& item, int column) -> std::string {
                for (const auto& row : grid)
                    if (row.size() > 4 && row[0] == item) return row[static_cast<std::size_t>(column)];
                return "(no row " + item + ")";
            };
            const auto number = [](const std::string& text) { return text == "-" ? 0.0 : std::atof(text.c_str()); };
            // The rows add up to the totals; a "-" counts nothing.
            for (int column = 1; column <= 4; ++column) {
                double sum = 0.0;
                for (std::size_t r = 1; r + 1 < grid.size(); ++r) sum += number(grid[r][static_cast<std::size_t>(column)]);
                EXPECT_NEAR(number(cell("合　計", column)), sum, 0.051 * static_cast<double>(grid.size()))
                    << "the 合計 of column " << grid[0][static_cast<std::size_t>(column)] << " is not the sum of its rows";
            }
            const std::vector<std::string>& sumM = observer.sumMRows[caption];
            ASSERT_GE(sumM.size(), 7u) << "no ΣM line";
            EXPECT_NEAR(std::atof(sumM[6].c_str()), number(cell("合　計", 3)) + number(cell("合　計", 4)), 0.051)
                << "ΣM is not ΣMx + ΣMy of the table";
            if (!run.vertical) {
                EXPECT_EQ(cell("橋台背面土圧", 1), "-") << "the wall leaves the vertical component out, its V is \"-\"";
                EXPECT_EQ(cell("橋台背面土圧", 3), "-") << "the wall leaves the vertical component out, its Mx is \"-\"";
            }
            if (caption != ordinary) continue;
            // The limited passive pressure: f from the printed H the wall takes and the printed Ph.
            const double h = number(cell("橋台背面土圧", 2));
            EXPECT_EQ(cell("橋台背面土圧", 2), "300.0") << "the passive pressure balances the superstructure's H −300.0";
            const double f = h / ph;
            EXPECT_NEAR(number(cell("橋台背面土圧", 4)), mph * f, 0.051 + 0.05 * mph / ph)
                << "My is not Mph × f = " << mph << " × " << h << "/" << ph;
            EXPECT_EQ(cell("橋台背面土圧", 4), "644.7") << "My = 14099.0 × 300.0/6560.7 by hand";
            if (run.vertical) {
                EXPECT_LT(pv, 0.0) << "the passive block's Pv line is not upward";
                EXPECT_NEAR(number(cell("橋台背面土圧", 1)), pv * f, 0.051 + 0.05 * std::fabs(pv) / ph)
                    << "V is not the block's Pv × f (the passive wall friction lifts the wall): " << pv << " × " << h
                    << "/" << ph;
                EXPECT_NEAR(number(cell("橋台背面土圧", 3)), -mpv * f, 0.051 + 0.05 * std::fabs(mpv) / ph)
                    << "Mx is not −Mpv × f (the lift at the back face presses the front face): " << mpv << " × " << h
                    << "/" << ph;
            }
            EXPECT_EQ(cell("橋台背面土圧", 1), run.v) << "V of the backfill pressure by hand";
            EXPECT_EQ(cell("橋台背面土圧", 3), run.mx) << "Mx of the backfill pressure by hand";
            EXPECT_EQ(cell("合　計", 1), run.sumV) << "ΣV by hand";
            EXPECT_EQ(sumM[6], run.sumM) << "ΣM by hand";
            // The wall base is checked with the sums per metre of the 4.0 m wall.
            const auto base = [&](const std::string& symbol) -> std::string {
                for (const auto& row : observer.wallBase)
                    if (row.size() > 4 && row[2] == symbol) return row[4];
                return "(no row " + symbol + ")";
            };
            EXPECT_EQ(base("Ｎ"), run.n) << "the wall base's N is not ΣV/LW of the case table (" << cell("合　計", 1)
                                        << " / 4.0)";
            EXPECT_EQ(base("Ｍ"), run.m) << "the wall base's M is not ΣM/LW of the case table (" << sumM[6] << " / 4.0)";
        }
    }
}

}  // namespace
}  // namespace passive_block_names_test
