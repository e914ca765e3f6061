#pragma once
// The reinforcement of one face of a section: up to five layers with the face's derived values (bar
// centroid, bar ratio, provided and required area, governing load case).

#include "common/rc/section/rc_steel_bar_info.h"

#include <array>
#include <cstdint>
#include <string>


// Layers a face can hold; stored layer counts outside 0..kMaxBarLayers are rejected on reading.
inline constexpr int kMaxBarLayers = 5;

// Base of every face layout. It holds no layers itself (GetLayer gives null).
class CRcSteelBarDan : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    CRcSteelBarDan() = default;

    void Serialize(platform::Archive& ar) override;

    virtual CRcSteelBarInfo* GetLayer(int) { return nullptr; }
    const CRcSteelBarInfo* GetLayer(int i) const { return const_cast<CRcSteelBarDan*>(this)->GetLayer(i); }
    virtual void Copy(const CRcSteelBarDan* other);
    virtual double GetMinLayerCover() const { return 0.0; }
    virtual double GetMaxLayerCover() const { return 0.0; }
    virtual double GetExtraArea() const { return 0.0; }
    virtual void SetExtraArea(double) {}

    int GetLayerCount() const { return m_nLayerCount; }
    // Counts outside 0..kMaxBarLayers are clamped: no caller may address a sixth layer.
    void SetLayerCount(int count);
    double GetBarCentroid() const { return m_dBarCentroid; }
    void SetBarCentroid(double value) { m_dBarCentroid = value; }
    double GetRebarRatio() const { return m_dRebarRatio; }
    void SetRebarRatio(double value) { m_dRebarRatio = value; }
    double GetProvidedArea() const { return m_dProvidedArea; }
    void SetProvidedArea(double value) { m_dProvidedArea = value; }
    double GetRequiredArea() const { return m_dRequiredArea; }
    void SetRequiredArea(double value) { m_dRequiredArea = value; }
    int GetGoverningCase() const { return m_nGoverningCase; }
    void SetGoverningCase(int index) { m_nGoverningCase = index; }
    std::int32_t GetLayoutWord() const { return m_nLayoutWord; }
    void SetLayoutWord(std::int32_t word) { m_nLayoutWord = word; }

protected:
    // For the layouts that hold layers, read through GetLayer: the smallest and the largest cover of
    // the layers in use, 1e20 and -1.0 without layers.
    double SmallestLayerCover() const;
    double LargestLayerCover() const;
    // The base, an int32 format word (1 written), then the layers in use; a layout of format word 0
    // holds exactly three layers whatever its layer count says. The word reads 1 afterwards.
    void SerializeWithFormatWord(platform::Archive& ar, std::int32_t& formatWord);

private:
    std::int32_t m_nLayoutWord = 0;    // stored and copied; read by no calculation
    std::int32_t m_nLayerCount = 0;    // layers in use
    double m_dBarCentroid = 0.0;       // area-weighted mean cover of the face's bars
    double m_dRebarRatio = 0.0;        // percent
    double m_dProvidedArea = 0.0;      // As of the face
    double m_dRequiredArea = 0.0;      // kept by the required-rebar design
    std::int32_t m_nGoverningCase = -1;
};

// Face layout of the rectangular sections: five embedded layers and the area of side-face bars that
// count with this face.
class CRcSteelBarRectangle : public CRcSteelBarDan {
    ZW_DECLARE_PERSISTENT()

public:
    CRcSteelBarRectangle() = default;

    void Serialize(platform::Archive& ar) override;
    // Layer i, 0..4 (null outside).
    CRcSteelBarRectangleInfo* GetLayer(int i) override;
    const CRcSteelBarRectangleInfo* GetLayer(int i) const {
        return const_cast<CRcSteelBarRectangle*>(this)->GetLayer(i);
    }
    void Copy(const CRcSteelBarDan* other) override;
    void Copy(const CRcSteelBarRectangle* other);
    double GetMinLayerCover() const override { return SmallestLayerCover(); }
    double GetMaxLayerCover() const override { return LargestLayerCover(); }
    double GetExtraArea() const override { return m_dExtraArea; }
    void SetExtraArea(double area) override { m_dExtraArea = area; }

    // Provided area <- the sum of the layer areas in use; returns 0.
    int SumLayerAreas();
    // Smallest / largest nominal diameter of the layers' bars in the grade's bar list; -1.0 when a
    // bar is not in the list or there is no layer.
    double GetMinBarDiameter(const std::string& grade) const;
    double GetMaxBarDiameter(const std::string& grade) const;

private:
    std::int32_t m_nFormatVersion = 2;
    double m_dExtraArea = 0.0;
    std::array<CRcSteelBarRectangleInfo, kMaxBarLayers> m_layers;
};
