/*
 * Gives the member sections their shared drawing steps: headings, text lines, figures and the
 * passing on of the observer. Each heading method tells the observer the numbered title text and
 * then lets the page draw or measure it, returning the page's height unchanged.
 */
#include "pier/report/sections/input/members/member_section_base.h"

#include "common/report/layout/report_page.h"
#include "pier/report/pier_report_context.h"
#include "pier/report/report_kit.h"

namespace pier {

namespace {

constexpr int kInputDataChapter = 0;

}  // namespace

// The pointer is kept here as well because the headings go straight to the page. ForwardObserver
// is virtual, so the call reaches the table writers that a derived section holds. Null is allowed,
// since the headings test it.
void MemberSectionBase::SetObserver(TableObserver* observer) {
    observer_ = observer;
    TableWriter::SetObserver(observer);
    ForwardObserver(observer);
}

bool MemberSectionBase::Detailed() const { return Context().IsDetailedPrint(kInputDataChapter) != 0; }

int MemberSectionBase::ChapterHeading(graphics::DrawingSurface* surface, int y, int chapterNumber,
                                      std::string_view title) const {
    // Without a surface the observer hears nothing, so a heading that is measured first and drawn
    // later is reported once. The x passed on grows with the level: 2, 5 and 8 mm.
    if (surface && observer_) observer_->OnLine(Mm(2.0), y, Page().ChapterTitleText(chapterNumber, title));
    return Page().PrintChapterTitle(surface, y, chapterNumber, title);
}

int MemberSectionBase::SectionHeading(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                      std::string_view title) const {
    if (surface && observer_) observer_->OnLine(Mm(5.0), y, Page().SectionTitleText(chapterNumber, section, title));
    return Page().PrintSectionTitle(surface, y, chapterNumber, section, title);
}

int MemberSectionBase::SubsectionHeading(graphics::DrawingSurface* surface, int y, int chapterNumber, int section,
                                         int subsection, std::string_view title) const {
    if (surface && observer_)
        observer_->OnLine(Mm(8.0), y, Page().SubsectionTitleText(chapterNumber, section, subsection, title));
    return Page().PrintSubsectionTitle(surface, y, chapterNumber, section, subsection, title);
}

void MemberSectionBase::TextAt(graphics::DrawingSurface* surface, int y, std::string_view text) const {
    TextLine(surface, Mm(8.0), y, text);
}

bool MemberSectionBase::Figure(graphics::DrawingSurface* surface, int y, double widthMm, double heightMm,
                               std::string_view fileName) const {
    return FigureFile(surface, Mm(8.0), y, widthMm, heightMm, fileName);
}

}  // namespace pier
