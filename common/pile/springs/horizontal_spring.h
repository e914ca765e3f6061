#pragma once
// The horizontal ground springs along the piles of one row for one load-case result, layer by layer
// from the pile head down, with the row's pile-head springs, the pile-head displacement and the
// factor that scales the layer springs for each head condition (0 rigid, 1 hinged).

#include "common/pile/springs/pile_bane.h"
#include "platform/core/persistent_object.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class Archive;
}

// One soil layer along the pile.
class CPileHorizontSpring : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    // int32 version (written as 1), int32 layer, top depth, thickness, then the spring of conditions
    // 0 and 1. A version-0 layer holds a pair of doubles per condition, of which the second is the
    // spring.
    void Serialize(platform::Archive& ar) override;
    std::unique_ptr<CPileHorizontSpring> Clone() const { return std::make_unique<CPileHorizontSpring>(*this); }

    std::int32_t m_nVersion = 1;
    std::int32_t m_nLayer = -1;  // index of the analysis layer
    double m_dTopDepth = 0.0;    // below the pile head
    double m_dThickness = 0.0;
    std::array<double, 2> m_dSprings{};
};

class CPileHorizontSpringRoot : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    using LayerList = std::vector<std::unique_ptr<CPileHorizontSpring>>;

    CPileHorizontSpringRoot() = default;
    CPileHorizontSpringRoot(const CPileHorizontSpringRoot&) = delete;
    CPileHorizontSpringRoot& operator=(const CPileHorizontSpringRoot&) = delete;

    // int32 version (written as 1), int32 row, int32 spring state, inclination, position, group
    // factor, then per condition the head displacement and the displacement factor; then the pile
    // springs by their own layout and the layers as an object list. A version-0 root holds one head
    // displacement, which both conditions take, and no factors (both 1.0).
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CPileHorizontSpringRoot& other);
    std::unique_ptr<CPileHorizontSpringRoot> Clone() const;

    void ClearLayers() { m_layers.clear(); }
    // The layer at index, null outside the list.
    CPileHorizontSpring* GetLayer(std::ptrdiff_t index) const;
    std::size_t GetLayerCount() const { return m_layers.size(); }
    void AddLayer(std::unique_ptr<CPileHorizontSpring> layer) {
        if (layer) m_layers.push_back(std::move(layer));
    }

    std::int32_t m_nVersion = 1;
    std::int32_t m_nRow = -1;          // row key
    std::int32_t m_nSpringState = -1;  // of the result
    double m_dInclination = 0.0;       // radians
    double m_dPosition = 0.0;
    double m_dGroupFactor = 1.0;
    std::array<double, 2> m_dHeadDisplacement{};
    std::array<double, 2> m_dDisplacementFactor{1.0, 1.0};
    CPileBane m_springs;

private:
    LayerList m_layers;
};
