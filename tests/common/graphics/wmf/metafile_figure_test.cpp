// The report's metafile figures: what a figure file that cannot be read says, how the records are
// played into a frame, where playing stops on damaged records, and the program's own figure files
// against an independent reader (libwmf's wmf2svg: the same box, the same count of elements drawn).

#include "common/graphics/surface/recording_surface.h"
#include "common/graphics/wmf/metafile.h"
#include "common/graphics/wmf/metafile_figure.h"
#include "common/graphics/wmf/metafile_player.h"
#include "common/model/program_data.h"
#include "platform/core/message_service.h"
#include "platform/core/program_folder.h"
#include "support/le_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace metafile_figure_test {

using graphics::CMetafileFigure;
using graphics::Point;
using graphics::RecordingSurface;
using test_support::LeBytes;
using Kind = graphics::RecordingSurface::CallKind;
namespace fs = std::filesystem;

// A metafile header (18 bytes) of the type and the size in words, then the records, then the end.
LeBytes MetafileBody(std::uint16_t type, const std::vector<LeBytes>& records, std::optional<std::uint32_t> sizeWords = {}) {
    std::size_t words = 9 + 3;
    for (const LeBytes& r : records) words += r.bytes().size() / 2;
    LeBytes b;
    b.U16(type).U16(9).U16(0x300).U32(sizeWords.value_or(static_cast<std::uint32_t>(words))).U16(4).U32(16).U16(0);
    for (const LeBytes& r : records)
        for (std::uint8_t x : r.bytes()) b.U8(x);
    return b.U32(3).U16(0);
}

LeBytes Placeable(std::int16_t right, std::int16_t bottom, const LeBytes& body) {
    LeBytes b;
    b.U32(0x9AC6CDD7).U16(0).U16(0).U16(0).U16(static_cast<unsigned>(right)).U16(static_cast<unsigned>(bottom)).U16(254).U32(0).U16(0);
    for (std::uint8_t x : body.bytes()) b.U8(x);
    return b;
}

LeBytes Record(std::uint16_t function, std::initializer_list<int> words) {
    LeBytes b;
    b.U32(static_cast<std::uint32_t>(3 + words.size())).U16(function);
    for (int w : words) b.U16(static_cast<unsigned>(w & 0xFFFF));
    return b;
}

class MetafileFigure : public testing::Test {
protected:
    void SetUp() override { folder = fs::temp_directory_path() / ("zw_metafile_" + std::to_string(::getpid())); fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }
    fs::path Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path;
    }
    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope{messages};
    fs::path folder;
};

TEST_F(MetafileFigure, FilesThatCannotBeReadSaySo) {
    const LeBytes line = Record(0x0213, {10, 10});
    const auto placeable = Placeable(600, 350, MetafileBody(1, {line})).bytes();
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* message;  // null: nothing said
    };
    const Case cases[] = {
        {"empty", {}, "ﾌｧｲﾙを読み取れません。"},
        {"3 bytes", {1, 0, 9}, "ﾌｧｲﾙを読み取れません。"},
        {"first word 3", LeBytes().U16(3).U16(9).Zeros(20).bytes(), "無効なメタファイルです。"},
        {"a plain header cut short", LeBytes().U16(1).U16(9).Zeros(4).bytes(), "メタファイルがロードできません。"},
        {"placeable, 23 bytes", std::vector<std::uint8_t>(placeable.begin(), placeable.begin() + 23), "配置可能なﾍｯﾀﾞｰを読み取れません。"},
        {"placeable, 30 bytes", std::vector<std::uint8_t>(placeable.begin(), placeable.begin() + 30), "ﾒﾀﾌｧｲﾙ ﾍｯﾀﾞｰを読み取れません。"},
        {"a size beyond the file", Placeable(600, 350, MetafileBody(1, {line}, 0x40000000)).bytes(),
         "ﾒﾀﾌｧｲﾙ ﾋﾞｯﾄ用のﾒﾓﾘを割り当てることができません。"},
        {"records the header does not accept: nothing said", Placeable(600, 350, MetafileBody(7, {line})).bytes(), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.Clear();
        CMetafileFigure figure;
        EXPECT_EQ(figure.Load(Write("figure.wmf", c.bytes)), 0);
        EXPECT_FALSE(figure.IsLoaded());
        if (c.message) {
            ASSERT_EQ(messages.Shown().size(), 1u);
            EXPECT_EQ(messages.Shown()[0].text, c.message);
        } else {
            EXPECT_TRUE(messages.Shown().empty());
        }
    }
    CMetafileFigure figure;
    EXPECT_EQ(figure.Load(folder / "missing.wmf"), 0);
    EXPECT_TRUE(messages.Shown().size() <= 1u);
}

TEST_F(MetafileFigure, APlayConsumesTheFigure) {
    CMetafileFigure placeable;
    ASSERT_EQ(placeable.Load(Write("p.wmf", Placeable(600, 350, MetafileBody(1, {Record(0x0213, {350, 600})})).bytes())), 1);
    EXPECT_EQ(placeable.GetBoundingBox(), (graphics::Rect{0, 0, 600, 350}));
    RecordingSurface surface;
    EXPECT_EQ(placeable.Play(surface, {100, 100, 400, 275}), 1);
    EXPECT_FALSE(placeable.IsLoaded());
    const auto calls = surface.DrawingCalls();
    ASSERT_EQ(calls.size(), 2u);  // the frame filled white, the figure's line
    EXPECT_EQ(calls[0].kind, Kind::FillRectangle);
    EXPECT_EQ(calls[0].rect, (graphics::Rect{100, 100, 400, 275}));
    EXPECT_EQ(calls[0].colour, (graphics::Colour{255, 255, 255}));
    EXPECT_EQ(surface.CallsOf(Kind::PlayMetafile).size(), 1u);
    // From the current position (the window's origin) to its far corner: the frame's corners.
    EXPECT_EQ(calls[1].points, (std::vector<Point>{{100, 100}, {400, 275}}));
    surface.Clear();
    EXPECT_EQ(placeable.Play(surface, {100, 100, 400, 275}), 0);  // a second play draws nothing
    EXPECT_TRUE(surface.Calls().empty());

    CMetafileFigure plain;
    ASSERT_EQ(plain.Load(Write("plain.wmf", MetafileBody(2, {Record(0x0213, {10, 20})}).bytes())), 1);
    EXPECT_EQ(plain.GetBoundingBox(), graphics::Rect{});  // a plain file leaves the box zero
    EXPECT_TRUE(messages.Shown().empty());
}

// Playing the records of a body (no placeable box: the frame's own size is the window) on a
// recorder, after SETWINDOWEXT 600 × 350 when `window` is set.
std::vector<RecordingSurface::Call> Play(std::vector<LeBytes> records, graphics::Rect frame = {0, 0, 600, 350},
                                         graphics::MapMode mode = graphics::MapMode::Text) {
    records.insert(records.begin(), Record(0x020C, {350, 600}));
    const auto metafile = graphics::Metafile::FromBytes(MetafileBody(1, records).bytes(), std::nullopt);
    EXPECT_TRUE(metafile.has_value());
    RecordingSurface surface(mode);
    graphics::PlayMetafileRecords(surface, *metafile, frame);
    return surface.DrawingCalls();
}

TEST_F(MetafileFigure, RecordsScaleIntoTheFrame) {
    // Half size: the window 600 × 350 onto a frame of 300 × 175 at (1000, 2000).
    const auto calls = Play({Record(0x0214, {100, 200}), Record(0x0213, {300, 400}),
                             Record(0x041B, {300, 500, 100, 300}),                  // rectangle: bottom, right, top, left
                             Record(0x0324, {3, 0, 0, 600, 0, 0, 350}),             // polygon
                             Record(0x0817, {0, 300, 100, 400, 200, 400, 0, 200})}, // arc: end, start, bounds
                            {1000, 2000, 1300, 2175});
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].points, (std::vector<Point>{{1100, 2050}, {1200, 2150}}));
    EXPECT_EQ(calls[1].rect, (graphics::Rect{1150, 2050, 1250, 2150}));
    EXPECT_EQ(calls[2].points, (std::vector<Point>{{1000, 2000}, {1300, 2000}, {1000, 2175}}));
    EXPECT_EQ(calls[3].rect, (graphics::Rect{1100, 2000, 1200, 2100}));
    EXPECT_EQ(calls[3].points, (std::vector<Point>{{1200, 2050}, {1150, 2000}}));

    // On a page whose y grows upward the frame's top lies above its bottom: the figure stands the
    // same way on the page.
    const auto up = Play({Record(0x0214, {0, 0}), Record(0x0213, {350, 600})}, {0, 0, 600, -350}, graphics::MapMode::LoMetric);
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].points, (std::vector<Point>{{0, 0}, {600, -350}}));
}

TEST_F(MetafileFigure, PensFontsAndTexts) {
    LeBytes font;  // CREATEFONTINDIRECT: height -40, escapement 900, weight 700, italic, Shift-JIS, "ＭＳ 明朝"
    font.U32(3 + 9 + 5).U16(0x02FB).U16(static_cast<unsigned>(-40)).U16(0).U16(900).U16(0).U16(700).U8(1).U8(0).U8(0).U8(128).Zeros(4);
    font.Raw("\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9").U8(0);
    LeBytes text;  // TEXTOUT of "柱" in CP932 at (100, 50)
    text.U32(3 + 1 + 1 + 2).U16(0x0521).U16(2).Raw("\x92\x8c").U16(50).U16(100);
    LeBytes pen;  // CREATEPENINDIRECT: dotted, width 10, blue
    pen.U32(3 + 5).U16(0x02FA).U16(2).U16(10).U16(0).U32(0xFF0000);
    const auto calls = Play({pen, font, Record(0x012D, {0}), Record(0x012D, {1}), text, Record(0x0213, {0, 0})},
                            {0, 0, 1200, 700});
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].text, "柱");
    EXPECT_EQ(calls[0].points[0], (Point{200, 100}));
    EXPECT_EQ(calls[0].font.face, "ＭＳ 明朝");
    EXPECT_EQ(calls[0].font.height, 80);  // 40 units of the file, twice the size
    EXPECT_EQ(calls[0].font.angle, 900);
    EXPECT_EQ(calls[0].font.weight, 700);
    EXPECT_TRUE(calls[0].font.italic);
    EXPECT_EQ(calls[1].pen, (graphics::Pen{{0, 0, 255}, 20, graphics::LineStyle::Dot}));
}

TEST_F(MetafileFigure, PlayingStopsAtDamagedRecords) {
    const LeBytes line = Record(0x0213, {10, 10});
    LeBytes sizeZero;
    sizeZero.U32(0).U16(0x0213);
    LeBytes pastTheEnd;
    pastTheEnd.U32(1000).U16(0x0213).U16(5).U16(5);
    LeBytes shortPolygon = Record(0x0324, {500, 0, 0});  // 500 points promised, one given: passed over
    EXPECT_EQ(Play({line, sizeZero, line}).size(), 1u);
    EXPECT_EQ(Play({line, pastTheEnd, line}).size(), 1u);
    EXPECT_EQ(Play({shortPolygon, line}).size(), 1u);
    EXPECT_EQ(Play({Record(0x012D, {40}), Record(0x01F0, {9999}), Record(0x0127, {-5}), line}).size(), 1u);
}

// ---- the program's own figure files against libwmf ----

struct SvgSummary {
    int width = 0;
    int height = 0;
    std::vector<std::string> elements;  // the names of the drawn elements, in order
};

// The element libwmf writes for each of our drawing calls (an arc: see ReadWithLibwmf).
std::string SvgElementOf(Kind kind) {
    switch (kind) {
    case Kind::DrawLine: return "line";
    case Kind::DrawPolyline: return "polyline";
    case Kind::DrawPolygon: return "polygon";
    case Kind::DrawRectangle: return "rect";
    case Kind::DrawEllipse:
    case Kind::DrawArc: return "ellipse";
    case Kind::DrawText: return "text";
    default: return "?";
    }
}

// wmf2svg's picture of a metafile: its size and its drawn elements.
std::optional<SvgSummary> ReadWithLibwmf(const fs::path& wmf, const fs::path& svg) {
    // The figure at its own size: by default wmf2svg shrinks wide figures to 768 units.
    std::string program = "wmf2svg", width = "--maxwidth=30000", height = "--maxheight=30000", out = "-o",
                target = svg.string(), source = wmf.string();
    char* argv[] = {program.data(), width.data(), height.data(), out.data(), target.data(), source.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "wmf2svg", nullptr, nullptr, argv, environ) != 0) return std::nullopt;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    std::ifstream in(svg, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    SvgSummary summary;
    std::smatch size;
    if (!std::regex_search(text, size, std::regex(R"re(<svg width="(\d+)" height="(\d+)")re"))) return std::nullopt;
    summary.width = std::stoi(size[1]);
    summary.height = std::stoi(size[2]);
    const std::regex element(R"(<(line|polyline|polygon|rect|ellipse|text|path)\b)");
    // libwmf writes an arc as a path, or as the whole ellipse it lies on when its two rays nearly
    // meet: both stand for the arc.
    for (std::sregex_iterator m(text.begin(), text.end(), element), end; m != end; ++m)
        summary.elements.push_back((*m)[1] == "path" ? "ellipse" : std::string((*m)[1]));
    return summary;
}

// Every figure file the build puts into the programs' folders under the data folder.
std::vector<fs::path> ProgramFigures() {
    std::vector<fs::path> files;
    for (const std::int32_t abutment : {0, 1})
        for (const auto& entry : fs::directory_iterator(platform::DataFolder() / ProgramDataName(abutment) / "figures"))
            if (entry.path().extension() == ".wmf") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST_F(MetafileFigure, TheProgramsFiguresReadTheSameWithLibwmf) {
    const std::vector<fs::path> files = ProgramFigures();
    EXPECT_GE(files.size(), 21u);
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        CMetafileFigure figure;
        ASSERT_EQ(figure.Load(file), 1);
        const graphics::Rect box = figure.GetBoundingBox();
        RecordingSurface surface;
        const graphics::Rect frame{0, 0, box.right - box.left, box.bottom - box.top};
        ASSERT_EQ(figure.Play(surface, frame), 1);
        // Our drawing calls, less the white frame the play puts under the figure.
        std::vector<std::string> drawn;
        for (const auto& call : surface.DrawingCalls())
            if (call.kind != Kind::FillRectangle) drawn.push_back(SvgElementOf(call.kind));

        const auto libwmf = ReadWithLibwmf(file, folder / "figure.svg");
        ASSERT_TRUE(libwmf) << "wmf2svg (Debian's libwmf-bin, tools/install-deps.sh) did not read " << file;
        EXPECT_EQ(libwmf->width, box.right - box.left);
        EXPECT_EQ(libwmf->height, box.bottom - box.top);
        EXPECT_EQ(libwmf->elements, drawn);
        EXPECT_GT(drawn.size(), 10u);
        // Every point of the figure inside its box (texts aside: the recorder's font is not theirs).
        for (const auto& call : surface.DrawingCalls()) {
            if (call.kind == Kind::DrawText) continue;
            for (const Point& p : call.points) {
                EXPECT_GE(p.x, -2);
                EXPECT_LE(p.x, frame.right + 2);
                EXPECT_GE(p.y, -2);
                EXPECT_LE(p.y, frame.bottom + 2);
            }
        }
    }
    EXPECT_TRUE(messages.Shown().empty());
}

// The level-2 formula figures with explanatory notes, drawn at their own size (0.1 mm units): every
// Japanese text (the notes; the formulas' Greek letters aside) is at least as high as the report's
// body text of 10 point (3.53 mm), and wmf2svg reads the same size.
TEST_F(MetafileFigure, TheNotesOfTheLevel2FormulaFiguresAreAsHighAsTheBodyText) {
    const struct {
        const char* file;
        int width, height;  // 0.1 mm, as the report draws them
    } figures[] = {{"ExpLevel2JudgeH14.wmf", 1000, 110}, {"ExpLevel2JudgeH8A.wmf", 1000, 110},
                   {"ExpLevel2JudgeH8B.wmf", 1000, 110}, {"ExpLevel2W1.wmf", 1000, 110},
                   {"ExpLevel2W2.wmf", 1000, 110},       {"ExpLevel2WEP.wmf", 1000, 110},
                   {"ExpLevel2JudgeDeltaR.wmf", 1000, 110}, {"ExpLevel2KhcH8A.wmf", 600, 110},
                   {"ExpLevel2Khc3.wmf", 600, 110},      {"ExpLevel2MyuRH8.wmf", 1000, 140}};
    const auto japanese = [](const std::string& text) {
        // A kana or kanji (UTF-8 lead bytes E3 81..E3 83 and E4..E9) or a full-width colon.
        for (std::size_t i = 0; i + 2 < text.size(); ++i) {
            const auto b = static_cast<unsigned char>(text[i]);
            if ((b >= 0xE4 && b <= 0xE9) || (b == 0xE3 && static_cast<unsigned char>(text[i + 1]) >= 0x81 &&
                                             static_cast<unsigned char>(text[i + 1]) <= 0x83) ||
                text.compare(i, 3, "：") == 0)
                return true;
        }
        return false;
    };
    for (const auto& f : figures) {
        SCOPED_TRACE(f.file);
        const fs::path file = platform::DataFolder() / ProgramDataName(0) / "figures" / f.file;
        CMetafileFigure figure;
        ASSERT_EQ(figure.Load(file), 1);
        const graphics::Rect box = figure.GetBoundingBox();
        EXPECT_EQ(box.right - box.left, f.width);
        EXPECT_EQ(box.bottom - box.top, f.height);
        RecordingSurface surface;
        ASSERT_EQ(figure.Play(surface, {0, 0, f.width, f.height}), 1);
        int notes = 0;
        for (const auto& call : surface.CallsOf(Kind::DrawText)) {
            if (!japanese(call.text)) continue;
            ++notes;
            EXPECT_GE(std::abs(call.font.height), 35) << call.text;
        }
        EXPECT_GT(notes, 0);
        const auto libwmf = ReadWithLibwmf(file, folder / "note.svg");
        ASSERT_TRUE(libwmf);
        EXPECT_EQ(libwmf->width, f.width);
        EXPECT_EQ(libwmf->height, f.height);
    }
}

}  // namespace metafile_figure_test
