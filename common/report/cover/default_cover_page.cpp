// The cover page a document gets before the user lays one out: the title line at a quarter of the
// printable height, the date at half, the client and the company near the bottom, all centred.

#include "common/model/text/design_rounding.h"
#include "common/model/text/text_format.h"
#include "common/report/cover/text_element.h"
#include "common/report/cover/text_element_root.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

constexpr const char* kCoverFace = "ＭＳ ゴシック";
constexpr double kMmPerPoint = 0.35277777777777775;
// Not placed yet: the fit brings every line to the left margin at least.
constexpr double kUnplacedX = -100.0;

std::unique_ptr<CTextElement> CoverLine(std::string text, std::int32_t size, double y) {
    auto line = std::make_unique<CTextElement>();
    line->m_strText = std::move(text);
    line->m_font.m_strFace = kCoverFace;
    line->m_font.m_nSize = size;
    line->m_dX = kUnplacedX;
    line->m_dY = y;
    return line;
}

// The month in the Japanese era of the date: "令和%d年%d月" from May 2019 (the first month of the
// era), "平成%d年%d月" before, in full-width digits; without a date the present era with blanks in
// place of the numbers.
std::string EraMonthText(const std::optional<CoverDate>& today) {
    if (!today) return "令和　　年　　月";
    const bool reiwa = today->year > 2019 || (today->year == 2019 && today->month >= 5);
    char text[64];
    if (reiwa)
        std::snprintf(text, sizeof text, "令和%d年%d月", today->year - 2018, today->month);
    else
        std::snprintf(text, sizeof text, "平成%d年%d月", today->year - 1988, today->month);
    return ToFullWidthText(text);
}

}  // namespace

std::optional<CoverDate> LocalCoverDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (now == static_cast<std::time_t>(-1) || localtime_r(&now, &local) == nullptr) return std::nullopt;
    return CoverDate{local.tm_year + 1900, local.tm_mon + 1};
}

void CTextElementRoot::BuildDefaultCoverPage(graphics::DrawingSurface& surface, const CoverArea& area) {
    BuildDefaultCoverPage(surface, area, LocalCoverDate());
}

void CTextElementRoot::BuildDefaultCoverPage(graphics::DrawingSurface& surface, const CoverArea& area,
                                             std::optional<CoverDate> today) {
    const double top = area.topMargin;
    const double height = area.AvailableHeight();
    DeleteAll();

    auto title = CoverLine(m_strTitleText, 300, top + RoundDesignValue(height * 0.25, 1));
    title->m_font.m_bUnderline = 1;
    AddHead(std::move(title));
    AddHead(CoverLine(EraMonthText(today), 200, top + RoundDesignValue(height * 0.5, 1)));

    // The client no lower than leaves room for two 16 pt lines, a 3 mm gap and 5 mm above the
    // bottom margin.
    const double clientY =
        std::min(top + RoundDesignValue(height * 0.85, 1),
                 RoundDesignValue(area.paperHeight - area.bottomMargin - 5 - 3 - 160 * 0.07055555555555555, 1));
    auto client = CoverLine("国土交通省", 160, clientY);
    const int clientHeight = MeasureCoverText(surface, client->m_font, client->m_strText).height;
    AddHead(std::move(client));
    AddHead(CoverLine("株式会社○○○", 160, RoundDesignValue(clientY + clientHeight * kMmPerPoint + 3, 1)));

    FitAll(surface, area);
    for (const auto& element : Elements())
        element->AlignHorizontally(surface, area.AvailableWidth(), area.leftMargin, true);
    m_bBuilt = 1;
}
