/*
 * Passes the observer on to the head tables, reads a chapter's detail flag, and draws or reports
 * figures for the section writers built on it.
 */
#include "pier/report/sections/input/conditions/condition_section_base.h"

#include "common/report/layout/report_page.h"
#include "pier/report/pier_report_context.h"
#include "pier/report/report_kit.h"

namespace pier {

void ConditionSectionBase::SetObserver(TableObserver* observer) {
    TableWriter::SetObserver(observer);
    head_.SetObserver(observer);
}

bool ConditionSectionBase::Detailed(int chapter) const { return Context().IsDetailedPrint(chapter) != 0; }

bool ConditionSectionBase::DrawFigureBox(graphics::DrawingSurface* surface, double xMm, int y, double widthMm,
                                         double heightMm, std::string_view fileName) const {
    // Only x is converted here; y already is a report offset, and the box size goes on in
    // millimetres.
    return FigureFile(surface, Mm(xMm), y, widthMm, heightMm, fileName);
}

void ConditionSectionBase::NoteFigure(int x, int y, std::string_view what) const {
    if (Observer()) Observer()->OnFigure(x, y, what);
}

}  // namespace pier
