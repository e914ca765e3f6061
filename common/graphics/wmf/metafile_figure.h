#pragma once
// One explanatory figure of the report, read from its metafile in the program's data folder
// ("FigVolumeData.wmf", "ExpLevel2Lp.wmf") for one drawing: load, read the box, play it into a frame
// (which consumes it), free.

#include "common/graphics/surface/drawing_surface.h"
#include "common/graphics/wmf/metafile.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace graphics {

class CMetafileFigure {
public:
    // The largest figure file read: far above any figure the programs ship, far below memory.
    static constexpr std::size_t kMaxFileSize = 16u * 1024 * 1024;

    // 1 when the file holds a placeable or plain metafile, else 0 after the message that says why
    // (none for a file that cannot be opened, nor for records the metafile header does not accept).
    int Load(const std::filesystem::path& path);
    // The same on the file's bytes.
    int LoadBytes(std::span<const std::uint8_t> file);

    // The placeable header's box (left, top, right, bottom in metafile units); all zero for a plain
    // file or before a placeable file was read.
    Rect GetBoundingBox() const;
    // The first 24 bytes of the last placeable file read: its header and the metafile's type word.
    const std::array<std::uint8_t, 24>& GetHeaderCopy() const { return header_; }

    bool IsLoaded() const { return metafile_.has_value(); }

    // The figure on the surface: the frame filled white, then the records scaled into it. The
    // metafile is consumed: the object holds none afterwards, and a second call draws nothing and
    // returns 0.
    int Play(DrawingSurface& surface, const Rect& frame);
    void Free() { metafile_.reset(); }

private:
    int LoadPlaceable(std::span<const std::uint8_t> file);

    std::optional<Metafile> metafile_;
    std::array<std::uint8_t, 24> header_{};
};

}  // namespace graphics
