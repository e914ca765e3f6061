#pragma once
// The abutments the abutment program's calculation, document and report benchmarks run on: the saved
// fixture abutments of the report tests (tests/abutment/report/fixtures/saved/saved_abutments.h), a
// realistic inverted-T abutment (逆T式橋台) on the start side with every calculation of its foundation
// run, on a direct foundation and on twelve piles. Each row of such a benchmark is registered once
// per foundation, named by its suffix.

#include "abutment/calc/quantities/print_ready.h"
#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/report/fixtures/saved/saved_abutments.h"
#include "bench/support/bench_scope.h"

#include <array>

namespace zw_bench {

struct SavedAbutment {
    saved_abutments::Fixture fixture;
    const char* suffix;  // the row name's last part
};

inline constexpr std::array<SavedAbutment, 2> kSavedAbutments{{
    {saved_abutments::Fixture::StartDirect, "direct"},
    {saved_abutments::Fixture::StartPiles, "piles"},
}};

// The whole report's rows run on every saved abutment: the start side's, then the end side's (its
// mirror; tools/bench.sh --smoke leaves the end side's rows out, as they
// run the same routines).
inline constexpr std::array<SavedAbutment, 4> kReportAbutments{{
    kSavedAbutments[0],
    kSavedAbutments[1],
    {saved_abutments::Fixture::EndDirect, "end_direct"},
    {saved_abutments::Fixture::EndPiles, "end_piles"},
}};

// Every chapter of the report that the abutment's results make ready (of its ten: quantities 8, cost
// 9), in detail; false for none.
inline bool SelectWholeAbutmentReport(abutment::CTamsoloDoc& doc) {
    PrintOrder& order = doc.GetModel().GetPrintOrder();
    order = PrintOrder(10, 8, 9);
    for (int chapter = 0; chapter <= 9; ++chapter) {
        if (abutment::calc::IsAbutmentChapterReady(doc.GetModel(), chapter) == 0) continue;
        order.Select(chapter);
        order.GetRecord(chapter)->m_bDetail = 1;
    }
    return !order.Chapters().empty();
}

}  // namespace zw_bench
