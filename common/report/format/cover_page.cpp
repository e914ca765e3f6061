// The cover page of a print run (CPrintFormInfo).

#include "common/report/format/print_form_info.h"
#include "common/report/pages/print_page_manage_root.h"

// InitPageInfo fills the record first, so the chapter index set after it stands.
int CPrintFormInfo::AddCoverPage(CPrintPageManageRoot& root) const {
    CPrintPageManageInfo record;
    root.InitPageInfo(record);
    record.m_nChapterIndex = Layout().coverChapter;
    root.AddPage(record);
    return 1;
}

int CPrintFormInfo::DrawCoverPage(graphics::DrawingSurface& surface, const CPrintPageManageInfo& /*record*/,
                                  const std::optional<PaperSize>& printerPaper) {
    graphics::SurfaceStateKeeper keep(surface);
    // DrawAll runs between PrepareAll and ReleaseAll; a return added in between would skip the
    // release.
    m_coverElements.PrepareAll();
    if (m_coverElements.m_bBuilt == 0) {
        const PaperSize paper = printerPaper.value_or(PaperSize{});
        // The layout goes into m_coverElements, which is copied and stored with the format, so
        // this method cannot be const.
        m_coverElements.BuildDefaultCoverPage(
            surface, CoverArea{paper.width, m_dLeftMargin, m_dRightMargin, paper.height, m_dTopMargin, m_dBottomMargin});
    }
    // The paper's corner: one margin left of and above the page box.
    const std::int32_t x0 = PageX(-ToUnits(m_dLeftMargin));
    // PageY applies the run's y direction: a 30 mm top margin at 10 units per mm passes -300,
    // which gives originY - 300 for direction 1 and originY + 300 for direction -1.
    const std::int32_t y0 = PageY(-ToUnits(m_dTopMargin));
    m_coverElements.DrawAll(surface, x0, y0, 1.0, m_run.unitsPerMm, nullptr);
    m_coverElements.ReleaseAll();
    return 1;
}
