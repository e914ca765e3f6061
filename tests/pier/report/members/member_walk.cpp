/*
 * Places the input-data sections of the members and the foundation on pages in chapter order,
 * either measuring them only or drawing them too. SectionWalk carries the shared state: y, the
 * first-on-page flag, the page count, a log and the first failure. Place puts down a unit that
 * stays whole, while Runs and ListRuns put down rows that a probe splits at the room left.
 * WalkMemberSections feeds it the sections heading by heading and stops at the first false.
 * WalkOntoPdf gives the walk a PDF surface and turns its page breaks into pages of the file.
 */
#include "pier/report/members/member_walk.h"

#include "common/model/globals.h"
#include "common/report/layout/report_page.h"
#include "pier/calc/checks/column_level2_status.h"
#include "pier/calc/checks/level2_queries.h"
#include "pier/calc/print/member_input_queries.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/report/support/pdf_pages.h"

namespace report_test {

using graphics::DrawingSurface;
using pier::RowRun;
using pier::SectionUse;

// A null surface makes the walk measure only. The walk starts at the top of a page that it takes
// as already open: newPage is called at later breaks, not for the first page, so whoever draws
// must begin that one.
SectionWalk::SectionWalk(const report::ReportPage& page, graphics::DrawingSurface* surface,
                         std::function<void()> newPage)
    : page_(page), surface_(surface), newPage_(std::move(newPage)), y_(page.TopOfPage()) {}

void SectionWalk::NewPage() {
    // A measuring walk passes no callback, and calling an empty std::function would throw.
    if (newPage_) newPage_();
    ++pages_;
    y_ = page_.TopOfPage();
    first_ = true;
    // The count is raised first, so the break that ends page 1 is logged as "page 2".
    log_.push_back("page " + std::to_string(pages_));
}

// Keeps the first reason, since later failures may just follow from it. The false it returns lets
// a caller fail and leave in one statement.
bool SectionWalk::Fail(const std::string& why) {
    if (failure_.empty()) failure_ = why;
    return false;
}

// Places one unit that may not be split. It is measured without a surface first, moved to a new
// page if it does not fit, then drawn and held to the measured height. A negative height is an
// error of the writer.
bool SectionWalk::Place(const std::string& name, const Writer& writer) {
    int h = writer(nullptr, y_, first_);
    if (h < 0) return Fail(name + ": measured " + std::to_string(h));
    // A section that does not apply has height 0. It leaves no log entry and keeps the
    // first-on-page flag, so the next section can still be the one that starts the page.
    if (h == 0) return true;
    // A unit as high as the room left still fits. The first unit of a page is placed whatever its
    // height, because another empty page would offer no more room.
    if (!first_ && page_.GetRoomBelow(y_) < h) {
        NewPage();
        // Measured again because the height depends on the flag: a section that starts with two
        // blank lines below another unit can drop them at the top of a page.
        h = writer(nullptr, y_, true);
    }
    if (surface_) {
        const int drawn = writer(surface_, y_, first_);
        if (drawn != h) return Fail(name + ": drew " + std::to_string(drawn) + ", measured " + std::to_string(h));
    }
    log_.push_back(name);
    // Moves on by the measured height in both modes, so a measuring walk and a drawing walk reach
    // the same y and break at the same units.
    y_ += h;
    first_ = false;
    return true;
}

// Places a list that may be split between rows. The probe says which rows from first on fit below
// y, and the writer gets exactly that inclusive range. The loop ends when the probe answers Done,
// so an empty list may place nothing.
bool SectionWalk::Runs(const std::string& name, const Probe& probe, const RunWriter& writer) {
    int first = 0;
    // Each round places a run or starts a page. The bound turns a probe that never gets to Done
    // into a failure instead of a hanging test.
    for (int guard = 0; guard < 10000; ++guard) {
        const RowRun run = probe(y_, first, first_);
        switch (run.kind) {
        case RowRun::Kind::Error: return Fail(name + ": the probe failed");
        case RowRun::Kind::Done: return true;
        case RowRun::Kind::PageFull:
            // A full page that has nothing on it yet cannot be helped by a break, and the same
            // answer would come back on each new page.
            if (first_) return Fail(name + ": a page of its own is full");
            NewPage();
            // Asks again for the same first row, now with the whole page as room.
            continue;
        case RowRun::Kind::Run: break;
        }
        const std::string unit = name + " " + std::to_string(run.first) + ".." + std::to_string(run.last);
        const int h = writer(nullptr, y_, run.first, run.last, first_);
        if (h < 0) return Fail(unit + ": measured " + std::to_string(h));
        // Cross-checks probe and writer: a run picked for the room left must also measure within
        // it. With 100 units left, a run of 101 fails here before it is drawn past the page.
        if (!first_ && page_.GetRoomBelow(y_) < h) return Fail(unit + ": the run does not fit the room it was fitted to");
        if (surface_) {
            const int drawn = writer(surface_, y_, run.first, run.last, first_);
            if (drawn != h) return Fail(unit + ": drew " + std::to_string(drawn) + ", measured " + std::to_string(h));
        }
        log_.push_back(unit);
        y_ += h;
        first_ = false;
        // The probe names the next start itself, which need not be the row after the last: a pile
        // layout without rows is still one run, printing its note, and the probe is done after it.
        first = run.next;
    }
    return Fail(name + ": the runs never end");
}

// Draws a walk into a PDF file and returns its page count, or -1 with the reasons in failure. The
// place callback returns nothing, so a section that fails is noticed through the walk's own
// failure text.
int WalkOntoPdf(ReportBench& bench, const std::filesystem::path& path,
                const std::function<void(SectionWalk& walk)>& place, std::string& failure) {
    PdfPages pdf(bench, path);
    if (!pdf.IsOpen()) {
        failure = pdf.Error();
        return -1;
    }
    // Opens page 1 by hand, since the callback below runs at breaks only; EndPage after the walk
    // closes the last page in the same way.
    pdf.BeginPage();
    SectionWalk walk(bench.context.Page(), &pdf.Surface(), [&] {
        pdf.EndPage();
        pdf.BeginPage();
    });
    place(walk);
    pdf.EndPage();
    failure = walk.Failure();
    // Further problems are appended, so a failed walk does not hide a wrong page count or an error
    // on closing, and any text at all makes the result -1.
    if (pdf.PageCount() != walk.Pages()) failure += " the file has another number of pages than the walk";
    if (!pdf.Close()) failure += " " + pdf.Error();
    return failure.empty() ? walk.Pages() : -1;
}

// Like Runs, for probes that move the start, the end and y themselves. A negative answer is a
// failure, 0 means the list is finished and 1 means rows are left for another page. The height of
// a run is how far the probe moved y, so the writer is not called to measure.
bool SectionWalk::ListRuns(const std::string& name, const ListProbe& probe, const RunWriter& writer) {
    int start = 0;
    for (int guard = 0; guard < 10000; ++guard) {
        // Kept before the probe overwrites start, because the writer and the log need the first
        // row of this run.
        const int from = start;
        // The probe works on a copy of y, while y_ stays at the top of the run for drawing and for
        // the height comparison.
        int end = -1, y = y_;
        const int answer = probe(start, end, y, first_);
        if (answer < 0) return Fail(name + ": the probe failed");
        if (y == y_) {  // nothing placed: the rows begin the next page
            if (answer != 1) return Fail(name + ": nothing placed, yet done");
            if (first_) return Fail(name + ": a page of its own is full");
            NewPage();
            continue;
        }
        const std::string unit = name + " " + std::to_string(from) + ".." + std::to_string(end);
        if (surface_) {
            const int drawn = writer(surface_, y_, from, end, first_);
            if (drawn != y - y_)
                return Fail(unit + ": drew " + std::to_string(drawn) + ", measured " + std::to_string(y - y_));
        }
        log_.push_back(unit);
        y_ = y;
        first_ = false;
        if (answer == 0) return true;
        // Rows are left although the probe placed what it could, so the page is full and the rest
        // starts the next one.
        NewPage();
    }
    return Fail(name + ": the runs never end");
}

namespace member_walk_detail {

// The members of "材質/許容応力度".
constexpr int kBeamMember = 0, kColumnMember = 1, kFootingMember = 2;

}  // namespace member_walk_detail

using namespace member_walk_detail;

// Follows the chapter's order and its conditions, so that sections left out by the model leave no
// gap in the numbering. Returns false at the first unit that fails; the reason is in the walk.
bool WalkMemberSections(pier::MemberSections& s, pier::CTarvoPCalc& model, SectionWalk& walk,
                        int chapterNumber, int firstHeading) {
    const int ch = chapterNumber;
    // The lambdas capture this by reference and print the value it has when they run. Starting at
    // 5, the beam is 5, the column 6 and 7 and the footing 8. A direct foundation with edition
    // index 4 then has footing level 2 at 9, stability at 10, quantities at 11 and cost at 12.
    int heading = firstHeading;
    // Places each part as a unit of its own, so a page may break between two parts but not inside
    // one.
    const auto parts = [&](const std::string& name, int count, const std::function<int(DrawingSurface*, int, int, bool)>& part) {
        for (int p = 0; p < count; ++p)
            if (!walk.Place(name + " " + std::to_string(p),
                            [&](DrawingSurface* surface, int y, bool first) { return part(surface, y, p, first); }))
                return false;
        return true;
    };
    // Takes the sub-number by value but the heading by reference, so the same lambda prints under
    // the beam's, the column's and the footing's heading in turn.
    const auto materials = [&](int member, int sub) {
        return parts("材質", pier::MemberMaterialSection::kParts, [&, member, sub](DrawingSurface* surface, int y, int p, bool first) {
            return s.materials.PrintMemberMaterialSection(surface, y, ch, heading, sub, p, SectionUse::InputData, member,
                                                          first);
        });
    };

    // The cap beam (its options and load cases come before these sections).
    if (!materials(kBeamMember, 2)) return false;
    for (int line = 0; line < 2; ++line)
        if (!walk.Runs("支承位置",
                       [&](int y, int first, bool fp) { return s.beamSuperload.NextBeamBearingPositionRun(y, line, first, fp); },
                       [&](DrawingSurface* surface, int y, int a, int b, bool fp) {
                           return s.beamSuperload.PrintBeamBearingPositionSection(surface, y, ch, heading, 4, line, a, b, fp);
                       }))
            return false;
    // The order is direction, then load case, then bearing line, so both lines of a case follow
    // each other.
    for (int d = 0; d < 2; ++d)
        for (int c = 0; c < static_cast<int>(model.GetBeamInfo().GetCalcCaseCount(d)); ++c)
            for (int line = 0; line < 2; ++line)
                if (!walk.Runs("上部工反力",
                               [&](int y, int first, bool fp) {
                                   return s.beamSuperload.NextBeamSuperloadRun(y, d, c, line, first, SectionUse::InputData, fp);
                               },
                               [&](DrawingSurface* surface, int y, int a, int b, bool fp) {
                                   return s.beamSuperload.PrintBeamSuperloadSection(surface, y, d, c, line, a, b,
                                                                                    SectionUse::InputData, fp);
                               }))
                    return false;
    if (model.GetBeamInfo().m_bLevel2 != 0) {
        if (!walk.Place("レベル２地震時データ", [&](DrawingSurface* surface, int y, bool first) {
                return s.beamLevel2.PrintLevel2DataSection(surface, y, ch, heading, 5, SectionUse::InputData, first);
            }))
            return false;
        // These lists take no heading numbers: they continue the level-2 section placed just
        // above, and so stand under the same condition.
        for (int line = 0; line < 2; ++line)
            if (!walk.Runs("水平反力",
                           [&](int y, int first, bool fp) { return s.beamLevel2.NextLevel2DataRun(y, line, first, SectionUse::InputData, fp); },
                           [&](DrawingSurface* surface, int y, int a, int b, bool fp) {
                               return s.beamLevel2.PrintLevel2DataList(surface, y, line, a, b, SectionUse::InputData, fp);
                           }))
                return false;
    }
    ++heading;

    // The column at level 1.
    if (!parts("柱オプション", pier::ColumnOptionSections::kLevel1Parts, [&](DrawingSurface* surface, int y, int p, bool first) {
            return s.columnOptions.PrintColumnOptionSection(surface, y, ch, heading, 1, p, first);
        }))
        return false;
    if (!materials(kColumnMember, 2)) return false;
    if (!walk.Place("慣性力作用位置", [&](DrawingSurface* surface, int y, bool first) {
            return s.columnHeights.PrintColumnInertiaPositionSection(surface, y, ch, heading, 3, first);
        }))
        return false;
    if (!walk.Place("柱の計算範囲", [&](DrawingSurface* surface, int y, bool first) {
            return s.columnHeights.PrintColumnCalcRangeSection(surface, y, ch, heading, 4, first);
        }))
        return false;
    ++heading;

    // The column at level 2.
    if (!parts("柱ﾚﾍﾞﾙ2オプション", pier::ColumnOptionSections::kLevel2Parts,
               [&](DrawingSurface* surface, int y, int p, bool first) {
                   return s.columnOptions.PrintColumnLevel2OptionSection(surface, y, ch, heading, 1, p, first);
               }))
        return false;
    // Counted from here on because the sections that follow are optional. With all of them present
    // the inertia is 2, the bridge class 3, the natural period 4 and the coefficient 5; without
    // the bridge class the period moves up to 3.
    int sub = 2;
    // Both directions belong to one sub-section, so the number goes up after the loop and not
    // inside it.
    for (int d = 0; d < 2; ++d)
        if (!walk.Place("慣性力データ(柱)", [&](DrawingSurface* surface, int y, bool first) {
                return s.seismic.PrintSuperstructureInertiaSection(surface, y, ch, heading, sub, d,
                                                                   pier::SeismicDataSections::InertiaData::Column,
                                                                   SectionUse::InputData, first);
            }))
            return false;
    ++sub;
    if (pier::calc::IsColumnLevel2Active(model) != 0) {
        if (!walk.Place("重要度", [&](DrawingSurface* surface, int y, bool first) {
                return s.seismic.PrintBridgeClassSection(surface, y, ch, heading, sub, first);
            }))
            return false;
        ++sub;
    }
    // One direction that needs the input is enough, as the section is placed once and not per
    // direction.
    if (pier::calc::NeedsLevel2SeismicInput(model, 0) != 0 || pier::calc::NeedsLevel2SeismicInput(model, 1) != 0) {
        if (!walk.Place("固有周期", [&](DrawingSurface* surface, int y, bool first) {
                return s.seismic.PrintNaturalPeriodSection(surface, y, ch, heading, sub, first);
            }))
            return false;
        ++sub;
    }
    if (model.GetColumnInfo().m_eqBasic.UsesEnteredCoefficient() != 0) {
        if (!walk.Place("設計水平震度", [&](DrawingSurface* surface, int y, bool first) {
                return s.seismic.PrintEquivalentSeismicCoefficientSection(surface, y, ch, heading, sub, first);
            }))
            return false;
    }
    ++heading;

    // The footing at level 1.
    const bool piles = model.GetFoundationType() != 0;
    if (!parts("底版オプション", pier::FootingOptionSections::kLevel1Parts, [&](DrawingSurface* surface, int y, int p, bool first) {
            return s.footingOptions.PrintFootingOptionSection(surface, y, ch, heading, p, first);
        }))
        return false;
    if (!materials(kFootingMember, 2)) return false;
    // The options and the materials take 1 and 2, so the foundation data start at 3.
    sub = 3;
    // Used for both levels under different headings, which works because heading and sub are read
    // when it runs. Each case is split into runs on its own, so a long case can go over several
    // pages.
    const auto pileReactions = [&](pier::FoundationSections::ReactionLevel level) {
        const int level1 = static_cast<int>(level);
        for (int d = 0; d < 2; ++d)
            for (int c = 0; c < pier::calc::GetPileReactionCaseCount(model, d, level1); ++c)
                if (!walk.Runs("杭反力",
                               [&](int y, int first, bool fp) {
                                   return s.foundation.NextPileReactionRun(y, d, level, c, first, SectionUse::InputData, fp);
                               },
                               [&](DrawingSurface* surface, int y, int a, int b, bool fp) {
                                   return s.foundation.PrintPileReactionSection(surface, y, ch, heading, sub, d, c, a, b,
                                                                                level, SectionUse::InputData, fp);
                               }))
                    return false;
        return true;
    };
    if (piles) {
        for (int d = 0; d < 2; ++d)
            if (!walk.Runs("杭配置",
                           [&](int y, int first, bool fp) { return s.foundation.NextPileLayoutRun(y, d, first, fp); },
                           [&](DrawingSurface* surface, int y, int a, int b, bool fp) {
                               return s.foundation.PrintPileLayoutSection(surface, y, ch, heading, sub, d, a, b, fp);
                           }))
                return false;
        // The layout of both directions shares one number, 3, and the level-1 reactions get 4.
        ++sub;
        // The reactions are walked only if the query answers nonzero for their level, asked with 1
        // here and with 0 for level 2 below. A zero skips them without failing the walk.
        if (pier::calc::IsPileReactionLayoutCurrent(model, 1) != 0 &&
            !pileReactions(pier::FoundationSections::ReactionLevel::Level1))
            return false;
    }
    ++heading;

    // The footing at level 2 (editions 3 and 4).
    if (g_CodeEdition > 2) {
        if (!parts("底版ﾚﾍﾞﾙ2オプション", pier::FootingOptionSections::kLevel2Parts,
                   [&](DrawingSurface* surface, int y, int p, bool first) {
                       return s.footingOptions.PrintFootingLevel2OptionSection(surface, y, ch, heading, p, first);
                   }))
            return false;
        // Starts after the options and moves on only if the inertia data are printed, so the
        // reactions below get 3 with them and 2 without.
        sub = 2;
        if (pier::calc::NeedsFootingLevel2Check(model, 0) != 0) {
            for (int d = 0; d < 2; ++d)
                if (!walk.Place("慣性力データ(底版)", [&](DrawingSurface* surface, int y, bool first) {
                        return s.seismic.PrintSuperstructureInertiaSection(surface, y, ch, heading, sub, d,
                                                                           pier::SeismicDataSections::InertiaData::Footing,
                                                                           SectionUse::InputData, first);
                    }))
                    return false;
            ++sub;
        }
        if (piles) {
            if (pier::calc::IsPileReactionLayoutCurrent(model, 0) != 0 &&
                !pileReactions(pier::FoundationSections::ReactionLevel::Level2))
                return false;
        } else {
            pier::CFootingOption options;
            model.GetFootingOption(options);
            // The reactions of a direct foundation are printed for the option value 1 alone; with
            // another value the sub-section is left out.
            if (options.Get(pier::kFootFoundationReaction) == 1)
                for (int d = 0; d < 2; ++d)
                    if (!walk.Runs("基礎反力",
                                   [&](int y, int first, bool fp) {
                                       return s.foundation.NextLevel2FoundationReactionRun(y, d, first, fp);
                                   },
                                   [&](DrawingSurface* surface, int y, int a, int b, bool fp) {
                                       return s.foundation.PrintLevel2FoundationReactionSection(surface, y, ch, heading, sub,
                                                                                                d, a, b, fp);
                                   }))
                        return false;
        }
        // Raised inside the edition's block, so editions up to 2 leave no hole: with a first
        // heading of 5, a pile foundation's quantities are 9 there and 10 in later editions.
        ++heading;
    }

    // The stability data of a direct foundation, the quantities and the cost.
    if (!piles) {
        // The four stability units share one heading and are placed separately, so a page can
        // break between them.
        if (!walk.Place("安定計算", [&](DrawingSurface* surface, int y, bool first) {
                return s.stability.PrintStabilityOptionSection(surface, y, ch, heading, first);
            }))
            return false;
        if (!walk.Place("許容値", [&](DrawingSurface* surface, int y, bool first) {
                return s.stability.PrintStabilityAllowableSection(surface, y, ch, heading, 2, true, first);
            }))
            return false;
        if (!walk.Place("地盤データ", [&](DrawingSurface* surface, int y, bool first) {
                return s.stability.PrintStabilityGroundDataSection(surface, y, ch, heading, SectionUse::InputData, first);
            }))
            return false;
        if (!walk.Place("根入れ", [&](DrawingSurface* surface, int y, bool first) {
                return s.stability.PrintEmbedmentBlock(surface, y, first);
            }))
            return false;
        ++heading;
    }
    if (!walk.Place("数量計算", [&](DrawingSurface* surface, int y, bool first) {
            return s.stability.PrintQuantityDataSection(surface, y, ch, heading, first);
        }))
        return false;
    ++heading;
    // The last unit's result is the result of the whole walk, since each earlier failure has
    // already returned.
    return walk.Place("概算工費", [&](DrawingSurface* surface, int y, bool first) {
        return s.stability.PrintCostDataSection(surface, y, ch, heading, first);
    });
}

}  // namespace report_test
