#include "pier/report/sections/input/members/member_section_base.h"

#include "common/report/layout/report_page.h"
#include "pier/report/pier_report_context.h"
#include "pier/report/tables/common/table_observer.h"

namespace pier {

namespace {

constexpr int kInputDataChapter = 0;

}  // namespace

void MemberSectionBase::SetObserver(TableObserver* observer) {
    observer_ = observer;
    TableWriter::SetObserver(observer);
    ForwardObserver(observer);
}

bool MemberSectionBase::Detailed() const { return Context().IsDetailedPrint(kInputDataChapter) != 0; }

int MemberSectionBase::ChapterHeading(graphics::DrawingSurface* surface, int y, int chapterNumber,
                                      std::string_view title) const {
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
    if (!surface) return true;
    const int x = Mm(8.0);
    if (observer_) observer_->OnFigure(x, y, fileName);
    return Page().DrawFigureFile(surface, {x, y, x + Mm(widthMm), y + Mm(heightMm)}, fileName);
}

int MemberSectionBase::PrintOptionLines(graphics::DrawingSurface* surface, int y,
                                        const std::vector<OptionLine>& lines) const {
    const int pitch = Pitch();
    if (surface) {
        const int fixed = 7 * Blank() + Mm(2.0);
        int at = y;
        for (const OptionLine& line : lines) {
            PrintOptionLine(surface, at, std::string_view(line.label),
                            line.value ? std::optional<std::string_view>(*line.value) : std::nullopt,
                            line.unit ? std::optional<std::string_view>(*line.unit) : std::nullopt, -1, 0,
                            line.fixedValue ? fixed : -1, line.flags);
            at += pitch;
        }
    }
    return static_cast<int>(lines.size()) * pitch;
}

}  // namespace pier
