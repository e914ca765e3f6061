#pragma once
// The piles under the footing as the footing figures of both programs draw them in elevation, one list per direction:
// one element per pile row that holds a pile, its pile head outlined by points in world metres (x
// from the footing centre, y the level of the footing underside) that a figure maps to device
// units. A straight element is a pile head on one level of the underside; a polygon element meets a
// step of it. CCalcPosDrawingData is the parameter block of one footing-section figure with its own
// copy of the list. None of these is stored in a document: they are rebuilt from the pile
// arrangement and the footing profile.

#include "platform/core/persistent_object.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>


// One outline point.
class CPileDrawPosition : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    CPileDrawPosition() = default;
    CPileDrawPosition(double x, double y) : m_dX(x), m_dY(y) {}
    void Serialize(platform::Archive&) override {}
    virtual void CopyFrom(const CPileDrawPosition& other) { *this = other; }

    double m_dX = 0.0;       // world x
    double m_dY = 0.0;       // world y
    std::int32_t m_nX = 0;   // device x
    std::int32_t m_nY = 0;   // device y
};

// The pile head of one row.
class CPileDrawElement : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    void Serialize(platform::Archive&) override {}

    // Replaces the points by copies of the other's, with its row coordinate and row X (and, for a
    // polygon, its left and right X).
    virtual void CopyFrom(const CPileDrawElement& other);
    virtual int IsPolygon() const { return 0; }
    // A new, empty element of the same kind; null for the plain base.
    virtual std::unique_ptr<CPileDrawElement> CreateSame() const { return nullptr; }
    virtual std::int32_t GetLeftX() const { return 0; }
    virtual void SetLeftX(std::int32_t) {}
    virtual std::int32_t GetRightX() const { return 0; }
    virtual void SetRightX(std::int32_t) {}

    void DeleteAll() { m_points.clear(); }
    void AddPoint(const CPileDrawPosition& point) { m_points.push_back(point); }
    // Inserts the point before position index: 1; an index that is negative or not below the point
    // count drops the point and gives 0 (it does not append).
    int InsertAt(const CPileDrawPosition& point, std::ptrdiff_t index);
    std::size_t GetPointCount() const { return m_points.size(); }
    CPileDrawPosition& GetPoint(std::size_t index) { return m_points.at(index); }
    const CPileDrawPosition& GetPoint(std::size_t index) const { return m_points.at(index); }

    double m_dRowPosition = 0.0;  // coordinate of the pile row, the centre line of the pile head
    std::int32_t m_nRowX = 0;     // device x of the row coordinate

private:
    std::vector<CPileDrawPosition> m_points;
};

class CPileDrawElementStraight : public CPileDrawElement {
    ZW_DECLARE_PERSISTENT()

public:
    std::unique_ptr<CPileDrawElement> CreateSame() const override;
    void Assign(const CPileDrawElementStraight& other) { CopyFrom(other); }
};

class CPileDrawElementPolygon : public CPileDrawElement {
    ZW_DECLARE_PERSISTENT()

public:
    void CopyFrom(const CPileDrawElement& other) override;
    int IsPolygon() const override { return 1; }
    std::unique_ptr<CPileDrawElement> CreateSame() const override;
    std::int32_t GetLeftX() const override { return m_nLeftX; }
    void SetLeftX(std::int32_t x) override { m_nLeftX = x; }
    std::int32_t GetRightX() const override { return m_nRightX; }
    void SetRightX(std::int32_t x) override { m_nRightX = x; }
    void Assign(const CPileDrawElementPolygon& other) { CopyFrom(other); }

    std::int32_t m_nLeftX = 0;   // device x of the pile's left edge
    std::int32_t m_nRightX = 0;  // device x of the pile's right edge
};

// The drawing list of one direction.
class CPileDrawElementRoot : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    void Serialize(platform::Archive&) override {}
    // Replaces the elements by new ones of the same kinds filled from the other's.
    virtual void CopyFrom(const CPileDrawElementRoot& other);

    // D, D/√3 = D·√3/3 and the symbol height h = D/√3 − D/(4√3) = D·√3/4.
    void SetPileDiameter(double diameter);
    void DeleteAll() { m_elements.clear(); }
    void AddElement(std::unique_ptr<CPileDrawElement> element);
    std::size_t GetElementCount() const { return m_elements.size(); }
    // Null for an index that is negative or not below the count.
    CPileDrawElement* GetElement(std::ptrdiff_t index) const;

    double m_dDiameter = 0.0;
    double m_dDiameterBySqrt3 = 0.0;
    double m_dSymbolHeight = 0.0;
    std::int32_t m_nTopY = 0;  // device y of the level −h

private:
    std::vector<std::unique_ptr<CPileDrawElement>> m_elements;
};

// Maps a copied list to device units, every product truncated toward zero: top Y = originY − h·scale;
// per element row X = originX + scale·row (a polygon's left and right X = row X ∓ D·scale·0.5); per
// point X = originX + scale·x, Y = originY + scale·y. A coordinate beyond the 32-bit range (a
// dimension no dialog accepts) is held to its end. Returns 1.
int TransformPileDrawElements(CPileDrawElementRoot& root, double scale, std::int32_t originX, std::int32_t originY);

// Parameters of one footing-section figure.
class CCalcPosDrawingData : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    void Serialize(platform::Archive&) override {}

    std::int32_t m_nAttribute = 0;
    std::int32_t m_nCheckKind = -1;  // 0 "曲げモーメントに対する照査", 1 "せん断力に対する照査"
    std::int32_t m_nDirection = -1;  // 0 bridge axis, 1 perpendicular
    std::int32_t m_nSection = -1;    // footing check section 0 to 3 (A-A to D-D)
    std::int32_t m_nSide = -1;       // side or variant of the section as the caller numbers it
    std::int32_t m_nAttribute2 = -1;
    std::int32_t m_nAttribute3 = 1;
    std::array<std::int32_t, 8> m_nBlock{};
    double m_dValue1 = 0.0;
    double m_dValue2 = 0.0;
    double m_dValue3 = -1.0;
    std::int32_t m_nAttribute4 = 0;
    double m_dDrawingSize = 0.0;     // passed by the report from its page layout
    CPileDrawElementRoot m_piles;    // the pile drawing list of the section's direction
};

