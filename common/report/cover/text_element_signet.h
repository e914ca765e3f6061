#pragma once
// A seal-box frame on the cover page: a row of columns, each with a title cell above a box in which
// the persons in charge put their seals.

#include "common/report/cover/text_element_base.h"
#include "common/report/fonts/use_font_info.h"

#include <string>
#include <tuple>
#include <vector>

// One column of a seal-box frame.
class CTextSignetInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // Reserved int; title; width.
    void Serialize(platform::Archive& ar) override;
    virtual void Copy(const CTextSignetInfo& other) { *this = other; }

    bool operator==(const CTextSignetInfo& other) const {
        return std::tie(m_nReserved, m_strTitle, m_dWidth) == std::tie(other.m_nReserved, other.m_strTitle, other.m_dWidth);
    }

    std::int32_t m_nReserved = 0;
    std::string m_strTitle;
    double m_dWidth = 14.0;  // mm
};

class CTextElementSignet : public CTextElementBase {
    ZW_DECLARE_PERSISTENT()

public:
    // The frame's editor offers 1 to 10 columns; a stored frame with more is a damaged one.
    static constexpr std::size_t kMaxColumns = 10;

    // Four columns of 14 mm, the first titled "設計".
    CTextElementSignet();

    // Common part; reserved int; title-row height; seal-row height; total width; the columns (count,
    // then each column); font. Reading discards the columns held first.
    void Serialize(platform::Archive& ar) override;
    void Copy(const CTextElementBase& other) override;
    int GetType() const override { return kSignet; }
    std::unique_ptr<CTextElementBase> Clone() const override;
    bool FitToArea(graphics::DrawingSurface& surface, const CoverArea& area) override;
    void AlignHorizontally(graphics::DrawingSurface& surface, double a, double b, bool centre) override;
    virtual void CopyFrom(const CTextElementSignet& other);
    // The frame: a 0.3 mm outline inside its box, the line under the title row, a line between
    // every two columns, and each column's title centred in its title cell, in the frame's font and
    // colour (underline and strike-out of the font apply to the titles).
    void Draw(graphics::DrawingSurface& surface, int originX, int originY, double fontScale, double unitsPerMm,
              bool drawContent, bool showSelection) override;

    // Columns count from 0, left to right. Out of range: 0 (or an empty title), nothing changed.
    int GetColumn(int index, CTextSignetInfo& out) const;
    // The total width is not recomputed.
    int SetColumn(int index, const CTextSignetInfo& column);
    std::string GetColumnTitle(int index) const;
    void SetColumnTitle(int index, const std::string& title);
    double GetFirstColumnWidth() const { return m_columns.empty() ? 0.0 : m_columns.front().m_dWidth; }
    std::size_t GetColumnCount() const { return m_columns.size(); }
    // Removes columns at the right, or appends untitled ones as wide as the first; then the total
    // width is recomputed.
    void SetColumnCount(std::size_t count);
    void SetAllColumnWidths(double width);
    void UpdateTotalWidth();

    std::int32_t m_nReserved2 = 0;
    double m_dTitleHeight = 7.0;   // mm
    double m_dSealHeight = 13.0;   // mm
    double m_dTotalWidth = 0.0;    // mm, the sum of the column widths
    CUseFontInfo m_font;

private:
    void DrawFrame(graphics::DrawingSurface& surface, double unitsPerMm) const;
    bool IsColumnIndex(int index) const { return index >= 0 && static_cast<std::size_t>(index) < m_columns.size(); }

    std::vector<CTextSignetInfo> m_columns;
};
