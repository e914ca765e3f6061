#pragma once
// One layer of a face's reinforcement: a row of bars of one designation at one cover. The sections
// keep up to five layers per face (rc_steel_bar_dan.h).

#include "platform/core/persistent_object.h"

#include <cstdint>
#include <string>

// The most bars a count of a layer holds: the bars on the arcs of a rounded ring, four arcs of the
// 30000 divisions that the arrangement dialogs accept (a count of bars is accepted up to 30000).
inline constexpr std::int64_t kMaxLayerBarCount = 4 * 30000;

// For a layer being read: a stored count of bars outside 0..kMaxLayerBarCount rejects the document
// with the archive's exception. The level-2 calculations visit every bar once per residual, so a
// damaged count would keep a calculation running for hours. `what` names the count.
void CheckStoredBarCount(const platform::Archive& ar, std::int64_t count, const char* what);

// Base of every layer: designation, cover and the area of one bar. The count, pitch and layer-area
// accessors answer 0 here; the layer kinds that hold those values override them.
class CRcSteelBarInfo : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    CRcSteelBarInfo() = default;

    void Serialize(platform::Archive& ar) override;

    // Copies designation, cover, bar area and the layer word. A layer kind with more values copies
    // those as well when the other layer is of its kind, so that moving a layer moves all of it.
    virtual void Copy(const CRcSteelBarInfo* other);

    virtual double GetSpacing() const { return 0.0; }
    virtual void SetSpacing(double) {}
    virtual double GetStandardSpacing() const { return GetSpacing(); }
    virtual void SetStandardSpacing(double) {}
    virtual double GetRealCount() const { return 0.0; }
    virtual void SetRealCount(double) {}
    virtual int GetBarCount() const { return 0; }
    virtual void SetBarCount(int) {}
    virtual double GetLayerArea() const { return 0.0; }
    virtual void SetLayerArea(double) {}

    const std::string& GetBarName() const { return m_strBarName; }
    void SetBarName(const std::string& name) { m_strBarName = name; }
    double GetCover() const { return m_dCover; }
    void SetCover(double cover) { m_dCover = cover; }
    double GetBarArea() const { return m_dBarArea; }
    void SetBarArea(double area) { m_dBarArea = area; }
    std::int32_t GetLayerWord() const { return m_nLayerWord; }
    void SetLayerWord(std::int32_t word) { m_nLayerWord = word; }

private:
    std::int32_t m_nLayerWord = 0;  // stored and copied with the layer; read by no calculation
    std::string m_strBarName;       // a bar of the steel-bar table ("D13" ...)
    double m_dCover = 0.0;          // bar centres from the face's edge
    double m_dBarArea = 0.0;        // area of one bar
};

// Layer of the rectangular and trapezoidal sections: bar count (or the real count of pitch input),
// pitch and the area of all its bars.
class CRcSteelBarRectangleInfo : public CRcSteelBarInfo {
    ZW_DECLARE_PERSISTENT()

public:
    CRcSteelBarRectangleInfo() = default;

    void Serialize(platform::Archive& ar) override;
    void Copy(const CRcSteelBarInfo* other) override;
    void Copy(const CRcSteelBarRectangleInfo* other);

    double GetSpacing() const override { return m_dSpacing; }
    void SetSpacing(double spacing) override { m_dSpacing = spacing; }
    double GetStandardSpacing() const override { return m_dStandardSpacing; }
    void SetStandardSpacing(double spacing) override { m_dStandardSpacing = spacing; }
    double GetRealCount() const override { return m_dRealCount; }
    void SetRealCount(double count) override { m_dRealCount = count; }
    int GetBarCount() const override { return m_nBarCount; }
    void SetBarCount(int count) override { m_nBarCount = count; }
    double GetLayerArea() const override { return m_dLayerArea; }
    void SetLayerArea(double area) override { m_dLayerArea = area; }

private:
    std::int32_t m_nBarCount = 0;
    double m_dRealCount = 0.0;        // member width / pitch in pitch input
    double m_dSpacing = 0.0;          // pitch, always mm
    double m_dStandardSpacing = 0.0;  // standard pitch, mm
    double m_dLayerArea = 0.0;        // all bars of the layer
};
