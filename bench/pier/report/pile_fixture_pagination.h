#pragma once
// The pile fixture's report paginated as a print run does, without drawing a page: the long-list
// benchmarks grow the fixture's lists and count the pages the same way, so they share it.

namespace pier {
class CVelquinDoc;
}

namespace zw_bench {

// The print order left with that chapter alone, in detail.
void SelectChapterInDetail(pier::CVelquinDoc& doc, int chapter);

// Pages of the document's report as a print run counts them (A4 at 600 dpi, the pile fixture's
// names); 0 when the run fails.
int PaginatePileFixture(pier::CVelquinDoc& doc);

}  // namespace zw_bench
