/*
 * Turns a .bmp file into a decoded picture and draws it stretched onto a surface. Loading by name
 * builds a path, loading by path reads the bytes, and both end in the loader that checks the bytes
 * and has them decoded into image_. A load that returns 0 leaves the object empty, and drawing
 * then does nothing.
 */
#include "common/graphics/bitmap/resource_bitmap.h"

#include "common/graphics/bitmap/dib_image.h"
#include "common/graphics/surface/coordinates.h"
#include "common/graphics/surface/little_endian.h"
#include "common/model/program_data.h"

#include <fstream>
#include <iterator>

namespace graphics {

namespace {

constexpr std::size_t kBitmapFileHeaderSize = 14;
// Nothing of ours comes near it.
constexpr std::uintmax_t kMaxResourceBitmapFile = 64u * 1024 * 1024;

}  // namespace

int CResourceBitmap::LoadFromResource(std::string_view name) {
    return LoadFromFile(ProgramDataFolder() / "bitmaps" / std::filesystem::path(std::string(name)));
}

int CResourceBitmap::LoadFromFile(const std::filesystem::path& path) {
    // Freed before the checks, so that a file refused here does not leave the previous picture in
    // place.
    Free();
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // The size is asked before anything is read, so a file over the limit never reaches memory.
    if (error || size > kMaxResourceBitmapFile) return 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) return 0;
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return LoadFromBytes(bytes);
}

int CResourceBitmap::LoadFromBytes(std::span<const std::uint8_t> file) {
    Free();
    if (file.size() < kBitmapFileHeaderSize || file[0] != 'B' || file[1] != 'M') return 0;
    const std::uint32_t bitsOffset = ReadU32(&file[10]);
    if (bitsOffset < kBitmapFileHeaderSize || bitsOffset > file.size()) return 0;
    // What lies between the file header and the pixels is the info header with its colour table:
    // an offset of 1078 gives 1064 bytes, 40 of header and 1024 for 256 colours of 4 bytes.
    const auto header = file.subspan(kBitmapFileHeaderSize, bitsOffset - kBitmapFileHeaderSize);
    const auto format = ReadDibFormat(header);
    if (!format) return 0;
    const int depth = format->bitCount;
    if (depth != 1 && depth != 4 && depth != 8 && depth != 24) return 0;
    // An indexed picture needs its palette: a colour table that the file holds whole.
    if (depth != 24 && (format->colours.empty() || static_cast<int>(format->colours.size()) < format->colourCount)) return 0;
    image_ = DecodeDib(header, file.subspan(bitsOffset));
    return image_ ? 1 : 0;
}

void CResourceBitmap::Draw(DrawingSurface& surface, int x, int y, double scaleX, double scaleY, int) const {
    if (!image_) return;
    const int width = ToCoordinate(scaleX * image_->width);
    const int height = ToCoordinate(scaleY * image_->height);
    // The far edges are summed in 64 bits and then saturated, since x + width can exceed an int.
    surface.DrawBitmap(*image_, Rect{x, y, SaturateCoordinate(std::int64_t{x} + width), SaturateCoordinate(std::int64_t{y} + height)});
}

}  // namespace graphics
