#pragma once
// A device-independent bitmap as documents carry it: a complete .bmp file image embedded in the
// stream (the soil symbols of a boring log, the cover picture of the report), and the .bmp files a
// user picks for the cover page. This is the stored data; drawing belongs to the figures
// (graphics::DrawDib, common/graphics/bitmap/dib_drawing.h).
//
// The image is kept as it was read (file header, info header with colour table and whatever lies
// before the bits, and the bits), so that a document is written back byte for byte.

#include "platform/core/persistent_object.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <utility>
#include <vector>

namespace platform {
class Archive;
}

class CDib : public platform::PersistentObject {
    ZW_DECLARE_PERSISTENT()

public:
    static constexpr std::size_t kFileHeaderSize = 14;
    static constexpr std::size_t kInfoHeaderSize = 40;

    // Loading reads one .bmp image at the stream position and throws the archive's exception when
    // it is no bitmap or does not fit in the bytes left. Storing writes the image; an empty bitmap
    // is written as a 0 × 0 image of 54 bytes, which reads back as empty.
    void Serialize(platform::Archive& ar) override;
    void CopyFrom(const CDib& other) { *this = other; }
    void Empty();

    // A .bmp file from the stream's position: 1, or 0 after the message "Read error" (the object is
    // then empty). Besides what the stored form refuses (no "BM", bits before byte 54, a header or
    // bits beyond the end of the file, a header other than the 40-byte one), a file is refused whose
    // image size is given for a height of 0, or whose colours-used count runs past its colour table.
    int Read(std::istream& file);
    // The bitmap as a .bmp file at the stream's position: the file header (bits at 54 + 4 × colours),
    // the info header with its colour table, the bits. 1, or 0 after the message "write error". An
    // empty bitmap is written as the 0 × 0 image the stored form holds for it.
    int Write(std::ostream& file) const;

    bool IsEmpty() const { return m_header.empty(); }
    // Width and height in pixels from the info header; (0, 0) when empty.
    std::pair<std::int32_t, std::int32_t> GetSize() const;

    // Entries of the colour table: colours-used when not 0, else 2, 16 or 256 for 1, 4 or 8 bits per
    // pixel, none for more; 0 when empty.
    int GetColourCount() const;
    // Bytes of one image row: image size / height when the header gives the size, else the row's bits
    // rounded up to whole 4-byte words; 0 when empty.
    std::uint32_t GetBytesPerRow() const;

    // The info header with its colour table, and the image bits.
    const std::vector<std::uint8_t>& GetHeaderBlock() const { return m_header; }
    const std::vector<std::uint8_t>& GetBits() const { return m_bits; }

private:
    std::array<std::uint8_t, kFileHeaderSize> m_fileHeader{};
    std::vector<std::uint8_t> m_header;
    std::vector<std::uint8_t> m_bits;
};
