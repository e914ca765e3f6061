#pragma once
// One cover page: its elements from the topmost (the head) to the lowest, and whether a layout
// exists yet. A page without a layout gets the default cover page before it is first drawn.

#include "common/report/cover/cover_layout.h"
#include "common/report/cover/text_element_base.h"
#include "platform/core/persistent_object.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Year and month of the date line of the default cover page.
struct CoverDate {
    int year = 0;   // calendar year
    int month = 0;  // 1..12
};
// Today's local date; empty when the clock cannot be read.
std::optional<CoverDate> LocalCoverDate();

class CTextElementRoot : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    CTextElementRoot() = default;
    CTextElementRoot(const CTextElementRoot& other);
    CTextElementRoot& operator=(const CTextElementRoot& other);
    ~CTextElementRoot() override = default;

    // Reserved int; built flag; the elements as an object list from head to tail. Reading deletes
    // the elements held first. The title text is not stored.
    void Serialize(platform::Archive& ar) override;
    // The reserved int, the built flag, a clone of every element in order, and the title text.
    virtual void Copy(const CTextElementRoot& other);

    void DeleteAll() { m_elements.clear(); }
    // The topmost element whose drawn rectangle holds the point; null when none does.
    CTextElementBase* HitTest(std::int32_t x, std::int32_t y) const;
    // Moves the element to the tail (lowest); 0 when it already is the tail or is not here.
    int SendToBack(const CTextElementBase* element);
    // 0 when the element is not here.
    int DeleteElement(const CTextElementBase* element);
    void AddHead(std::unique_ptr<CTextElementBase> element);
    void AddTail(std::unique_ptr<CTextElementBase> element);

    // Draws every element from the tail to the head (the head ends on top) with the paper's corner
    // at (originX, originY); the selected element (or none) carries the selection mark.
    void DrawAll(graphics::DrawingSurface& surface, int originX, int originY, double fontScale, double unitsPerMm,
                 const CTextElementBase* selected);
    // PrepareForDrawing (ReleaseAfterDrawing) of every element from head to tail, around the
    // drawings of a page; 1.
    int PrepareAll();
    int ReleaseAll();
    // FitToArea of every element from head to tail; true when any changed.
    bool FitAll(graphics::DrawingSurface& surface, const CoverArea& area);
    // Title line, date line, client and company, centred between the margins; the page then counts
    // as laid out.
    void BuildDefaultCoverPage(graphics::DrawingSurface& surface, const CoverArea& area);
    void BuildDefaultCoverPage(graphics::DrawingSurface& surface, const CoverArea& area, std::optional<CoverDate> today);

    const std::vector<std::unique_ptr<CTextElementBase>>& Elements() const { return m_elements; }

    std::int32_t m_nReserved = 0;
    std::int32_t m_bBuilt = 0;     // 0: no layout yet
    std::string m_strTitleText;    // the default cover page's title line; not stored

private:
    std::vector<std::unique_ptr<CTextElementBase>> m_elements;
};
