#pragma once
// A chapter of the tests, registered into the chapter table by the tests only (ScopedTestChapter):
// under chapter index i it prints its title ("§１.底版中心作用力" ...), then `sections` sections of a
// heading "テスト節<n>" and `lines` lines "行<n>-<k>" each, a unit a line, so that a long chapter runs
// over pages. In the result pane the chapter node lays out the whole chapter and each part item of
// the chapter (by the result-item table) its own section; every item gets a contents entry.
//
// Header-only, so that the headless and the GUI suites share it.

#include "common/model/text/name_tables.h"
#include "common/report/text/report_text.h"
#include "pier/report/driver/chapter_table.h"
#include "pier/report/driver/result_items.h"
#include "pier/report/pier_report_context.h"

#include <memory>
#include <string>

namespace report_test {

class TestChapter : public report::ChapterWriter {
public:
    TestChapter(pier::PierReportContext& context, int chapter, int sections, int lines, bool fails,
                bool uncomputable = false)
        : report::ChapterWriter(context, chapter), sections_(sections), lines_(lines), fails_(fails),
          uncomputable_(uncomputable) {}

    std::string ChapterTitle() const override { return GetChapterName(ChapterIndex(), 1); }

    // A chapter that cannot be computed lays out its pages and its contents first, as a real one
    // does up to the section that fails, then notes it and fails.
    bool Paginate(graphics::DrawingSurface*) override {
        if (fails_ && !uncomputable_) return false;
        const ChapterStart start = BeginChapter();
        report::PageFlow flow = report::PageFlow::Paginate(Page(), Pages(), start.record);
        if (!Walk(flow, start.record, true)) return false;
        if (uncomputable_) {
            Context().NoteUncomputable();
            return false;
        }
        return EndChapter(start);
    }
    bool PrintPage(graphics::DrawingSurface& surface, const CPrintPageManageInfo& record) override {
        report::PageFlow flow = report::PageFlow::Print(Page(), surface);
        return Walk(flow, record, false);
    }

private:
    // Units: 0 the chapter title, then for section s (1..) unit 1000 s its heading and 1000 s + k
    // its line k (1..).
    bool Walk(report::PageFlow& flow, const CPrintPageManageInfo& from, bool measuring) {
        const int number = from.m_nChapterNumber;
        const int item = Context().CurrentResultItem();
        const bool pane = Context().InResultPane();
        // The pane's part items show their own section: the item's place among the chapter's parts.
        int only = 0;
        if (pane && item != ChapterIndex()) {
            only = 1;
            for (int other = 11; other < item; ++other) only += pier::GetResultItem(other).chapter == ChapterIndex();
        }
        const int start = from.m_nStartSection < 0 ? 0 : from.m_nStartSection;
        const auto placed = [&](int unit, const report::SectionWriter& writer) {
            report::UnitStart at;
            at.section = unit;
            at.sectionCounter = unit / 1000;
            return flow.Place(at, writer);
        };
        if (start == 0 && only == 0) {
            const auto result = placed(0, [&](graphics::DrawingSurface* s, int y, bool) {
                return Page().PrintChapterTitle(s, y, number, ChapterTitle()) + Page().Metrics().linePitch;
            });
            if (result == report::Placement::PageFull) return true;
            if (measuring && pane) AddHeadingContents(1, number, 0, -1, -1, ChapterTitle(), flow.PageIndex());
        }
        for (int section = 1; section <= sections_; ++section) {
            if (only != 0 && section != only) continue;
            for (int k = 0; k <= lines_; ++k) {
                const int unit = section * 1000 + k;
                if (unit < start) continue;
                const std::string text = k == 0 ? report::FormatText("テスト節%d", section)
                                                : report::FormatText("行%d-%d", section, k);
                const auto result = placed(unit, [&](graphics::DrawingSurface* s, int y, bool first) {
                    const int pitch = Page().Metrics().linePitch;
                    if (k == 0) {
                        const int above = first ? 0 : pitch;
                        return above + Page().PrintSectionTitle(s, y + above, number, section, text);
                    }
                    Page().TextOutAt(s, Page().MmToLogical(8.0), y, text);
                    return pitch;
                });
                if (result == report::Placement::PageFull) return true;
                if (result == report::Placement::Error) return false;
                if (measuring && k == 0)
                    AddHeadingContents(1, number, section, -1, -1, text, flow.PageIndex());
            }
        }
        return true;
    }

    int sections_;
    int lines_;
    bool fails_;
    bool uncomputable_;
};

// The test chapter in the chapter table for the life of the object.
// `uncomputable`: it fails as a chapter whose values cannot be computed (with `fails`).
class ScopedTestChapter {
public:
    ScopedTestChapter(int chapter, int sections, int lines, bool fails = false, bool uncomputable = false)
        : scope_(chapter, [=](pier::PierReportContext& context) {
              return std::make_unique<TestChapter>(context, chapter, sections, lines, fails, uncomputable);
          }) {}

private:
    pier::ScopedChapterFactory scope_;
};

}  // namespace report_test
