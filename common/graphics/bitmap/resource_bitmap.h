#pragma once
// One of the program's own bitmaps (the splash picture, the about box's, the tree and toolbar
// pictures), read from its .bmp file in the bitmaps folder of the program's data folder and drawn scaled.
// Depths of 1, 4, 8 and 24 bits per pixel; 16 and 32 bits are refused, and so is an indexed
// bitmap without a colour table.

#include "common/graphics/surface/drawing_surface.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace graphics {

class CResourceBitmap {
public:
    // bitmaps/<name> in the running program's data folder ("velquin_splash.bmp"). 1, or 0 without a message.
    int LoadFromResource(std::string_view name);
    int LoadFromFile(const std::filesystem::path& path);
    // A whole .bmp file's bytes.
    int LoadFromBytes(std::span<const std::uint8_t> file);

    bool IsLoaded() const { return image_.has_value(); }
    int GetWidth() const { return image_ ? image_->width : 0; }
    int GetHeight() const { return image_ ? image_->height : 0; }
    // The picture, for a toolkit that wants its own bitmap of it (ToWxBitmap); empty when nothing is
    // loaded.
    const std::optional<Image>& GetImage() const { return image_; }

    // At (x, y) stretched to trunc(scaleX × width) by trunc(scaleY × height) logical units; nothing
    // when nothing is loaded. `background` (the palette as a background palette) changes nothing on
    // these devices.
    void Draw(DrawingSurface& surface, int x, int y, double scaleX, double scaleY, int background = 0) const;
    void Free() { image_.reset(); }

private:
    std::optional<Image> image_;
};

}  // namespace graphics
