// The names of an earth-pressure block's intensities and resultants: a passive block ("■受働土圧 …")
// names them pp and Pp, as its coefficient KP, an active block pa and Pa. A passive block whose
// intensities read "pa=" and whose resultant reads Pa is read as the active pressure's. On the
// abutments the program's own runs make: the stability run of an abutment whose backfill
// pressure is decided active or passive (chapter 2's "橋台背面土圧による作用力", 3-4), and the
// wall calculated with the superstructure pushing the wall into its backfill (the wall chapter's
// "橋台背面土圧による作用力", 5-2-3), every page printed as the report prints it.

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

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace passive_block_names_test {
namespace {

using abutment::CTamsoloDoc;

// What one block ("■受働土圧  常時 (浮力無視)" up to the next "■") printed: its cells' resultant
// names (the subscript of every "@RD[P][…]" that names the earth pressure's resultant: a, a1, a2, p,
// p1, p2) and its figure's intensity labels ("pa=", "pp=").
struct Block {
    bool passive = false;
    std::vector<std::string> resultants;
    std::vector<std::string> intensities;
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

// Keeps the blocks by caption, the tables' cells going to the block printed last.
struct BlockObserver : report::TableObserver {
    void OnLine(int, int, std::string_view text) override {
        const std::string line(text);
        if (line.rfind("■", 0) != 0) return;
        current = IsBlockCaption(line) ? line : std::string();
        if (!current.empty()) blocks[current].passive = line.rfind("■受働土圧", 0) == 0;
    }
    void OnTable(const CPrintTable& table, int, int) override {
        if (current.empty()) return;
        for (int r = 0; r < table.GetRowCount(); ++r)
            for (int c = 0; c < table.GetColumnCount(); ++c) CollectResultants(table.Cell(r, c).m_strText, blocks[current].resultants);
    }
    std::string current;
    std::map<std::string, Block> blocks;
};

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

}  // namespace
}  // namespace passive_block_names_test
