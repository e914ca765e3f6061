#include "common/model/soil/dib.h"

#include "platform/core/archive.h"
#include "platform/core/message_service.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <ostream>
#include <string>

ZW_IMPLEMENT_PERSISTENT(CDib, platform::PersistentObject, 0)

namespace {

using Cause = platform::ArchiveException::Cause;

std::uint32_t U32At(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t U16At(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
void PutU32(std::uint8_t* p, std::uint32_t x) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(x >> (8 * i));
}

// Offsets in the BITMAPINFOHEADER.
constexpr std::size_t kWidthAt = 4;
constexpr std::size_t kHeightAt = 8;
constexpr std::size_t kBitCountAt = 14;
constexpr std::size_t kImageSizeAt = 20;
constexpr std::size_t kColoursUsedAt = 32;
// Offset of the bits in the file header.
constexpr std::size_t kBitsOffsetAt = 10;

// An empty bitmap in the stream: "BM", file size 54, reserved words, bits at 54, then an info header
// of a 0 × 0 image with every field but its size zero.
std::array<std::uint8_t, CDib::kFileHeaderSize + CDib::kInfoHeaderSize> EmptyImage() {
    std::array<std::uint8_t, CDib::kFileHeaderSize + CDib::kInfoHeaderSize> image{'B', 'M'};
    PutU32(&image[2], static_cast<std::uint32_t>(image.size()));
    PutU32(&image[kBitsOffsetAt], static_cast<std::uint32_t>(image.size()));
    PutU32(&image[CDib::kFileHeaderSize], static_cast<std::uint32_t>(CDib::kInfoHeaderSize));
    return image;
}

// The colour-table entries an info header asks for.
int ColourCountOf(const std::vector<std::uint8_t>& header) {
    const std::uint32_t used = U32At(&header[kColoursUsedAt]);
    if (used != 0) return used > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<int>(used);
    switch (U16At(&header[kBitCountAt])) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

// Where a .bmp image is read from: the archive's buffer or a file.
class DibSource {
public:
    virtual ~DibSource() = default;
    virtual std::uint64_t Remaining() const = 0;
    virtual void Read(std::uint8_t* data, std::size_t size) = 0;  // all of it, or throws
};

// Why an image is refused: the archive's cause and a text for it.
struct DibRefusal {
    Cause cause;
    const char* what;
};

struct DibImage {
    std::array<std::uint8_t, CDib::kFileHeaderSize> fileHeader{};
    std::vector<std::uint8_t> header;
    std::vector<std::uint8_t> bits;
};

// One .bmp image with the bounds of the stored form; `file` adds the checks of a file a user picks,
// whose rows are read by the header's figures.
DibImage ReadDibImage(DibSource& source, bool file) {
    DibImage image;
    source.Read(image.fileHeader.data(), image.fileHeader.size());
    if (image.fileHeader[0] != 'B' || image.fileHeader[1] != 'M') throw DibRefusal{Cause::Generic, "bitmap: no BM signature"};
    const std::uint32_t bitsOffset = U32At(&image.fileHeader[kBitsOffsetAt]);
    if (bitsOffset < CDib::kFileHeaderSize + CDib::kInfoHeaderSize) throw DibRefusal{Cause::Generic, "bitmap: bits offset"};
    if (bitsOffset - CDib::kFileHeaderSize > source.Remaining()) throw DibRefusal{Cause::EndOfFile, "bitmap: header beyond the end"};
    image.header.resize(bitsOffset - CDib::kFileHeaderSize);
    source.Read(image.header.data(), image.header.size());
    if (U32At(image.header.data()) != CDib::kInfoHeaderSize) throw DibRefusal{Cause::Generic, "bitmap: unknown header"};

    const std::int64_t width = static_cast<std::int32_t>(U32At(&image.header[kWidthAt]));
    const std::int64_t height = std::llabs(static_cast<std::int32_t>(U32At(&image.header[kHeightAt])));
    const std::uint64_t bitCount = U16At(&image.header[kBitCountAt]);
    std::uint64_t imageSize = U32At(&image.header[kImageSizeAt]);
    if (file) {
        // A size given for no rows leaves no row width (size / height); a colour table that the
        // header's count runs past would be read beyond it.
        if (imageSize != 0 && height == 0) throw DibRefusal{Cause::Generic, "bitmap: image size of no rows"};
        const std::uint64_t tableBytes = image.header.size() - CDib::kInfoHeaderSize;
        if (static_cast<std::uint64_t>(ColourCountOf(image.header)) > tableBytes / 4)
            throw DibRefusal{Cause::Generic, "bitmap: colours beyond the table"};
    }
    if (imageSize == 0) {
        if (width < 0) throw DibRefusal{Cause::Generic, "bitmap: negative width"};
        const std::uint64_t bytesPerRow = (bitCount * static_cast<std::uint64_t>(width) + 31) / 32 * 4;
        // Compared by division: height × bytes per row may not fit in 64 bits.
        if (bytesPerRow != 0 && static_cast<std::uint64_t>(height) > source.Remaining() / bytesPerRow)
            throw DibRefusal{Cause::EndOfFile, "bitmap: bits beyond the end"};
        imageSize = static_cast<std::uint64_t>(height) * bytesPerRow;
    }
    if (imageSize > source.Remaining()) throw DibRefusal{Cause::EndOfFile, "bitmap: bits beyond the end"};
    image.bits.resize(static_cast<std::size_t>(imageSize));
    source.Read(image.bits.data(), image.bits.size());
    return image;
}

class ArchiveDibSource : public DibSource {
public:
    explicit ArchiveDibSource(platform::Archive& ar) : ar_(ar) {}
    std::uint64_t Remaining() const override { return ar_.Remaining(); }
    void Read(std::uint8_t* data, std::size_t size) override { ar_.Read(data, size); }

private:
    platform::Archive& ar_;
};

class StreamDibSource : public DibSource {
public:
    explicit StreamDibSource(std::istream& in) : in_(in) {
        const auto start = in.tellg();
        in.seekg(0, std::ios::end);
        const auto end = in.tellg();
        in.seekg(start);
        remaining_ = start >= 0 && end >= start ? static_cast<std::uint64_t>(end - start) : 0;
    }
    std::uint64_t Remaining() const override { return remaining_; }
    void Read(std::uint8_t* data, std::size_t size) override {
        if (size > remaining_) throw DibRefusal{Cause::EndOfFile, "bitmap: end of file"};
        in_.read(reinterpret_cast<char*>(data), static_cast<std::streamsize>(size));
        if (static_cast<std::size_t>(in_.gcount()) != size) throw DibRefusal{Cause::EndOfFile, "bitmap: end of file"};
        remaining_ -= size;
    }

private:
    std::istream& in_;
    std::uint64_t remaining_ = 0;
};

}  // namespace

void CDib::Empty() {
    m_fileHeader = {};
    m_header.clear();
    m_bits.clear();
}

std::pair<std::int32_t, std::int32_t> CDib::GetSize() const {
    if (IsEmpty()) return {0, 0};
    return {static_cast<std::int32_t>(U32At(&m_header[kWidthAt])), static_cast<std::int32_t>(U32At(&m_header[kHeightAt]))};
}

int CDib::GetColourCount() const { return IsEmpty() ? 0 : ColourCountOf(m_header); }

std::uint32_t CDib::GetBytesPerRow() const {
    if (IsEmpty()) return 0;
    const std::uint32_t imageSize = U32At(&m_header[kImageSizeAt]);
    const std::int64_t height = std::llabs(static_cast<std::int32_t>(U32At(&m_header[kHeightAt])));
    if (imageSize != 0) return height == 0 ? 0 : static_cast<std::uint32_t>(imageSize / height);
    const std::uint64_t width = static_cast<std::uint32_t>(std::llabs(static_cast<std::int32_t>(U32At(&m_header[kWidthAt]))));
    return static_cast<std::uint32_t>((U16At(&m_header[kBitCountAt]) * width + 31) / 32 * 4);
}

void CDib::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) {
        if (IsEmpty()) {
            const auto image = EmptyImage();
            ar.Write(image.data(), image.size());
            return;
        }
        ar.Write(m_fileHeader.data(), m_fileHeader.size());
        ar.Write(m_header.data(), m_header.size());
        ar.Write(m_bits.data(), m_bits.size());
        return;
    }

    Empty();
    ArchiveDibSource source(ar);
    DibImage image;
    try {
        image = ReadDibImage(source, false);
    } catch (const DibRefusal& refusal) {
        platform::ThrowArchive(refusal.cause, refusal.what);
    }

    // The image an empty bitmap is stored as reads back empty; any other image is kept whole.
    const auto empty = EmptyImage();
    if (image.bits.empty() && image.header.size() == kInfoHeaderSize &&
        std::equal(image.fileHeader.begin(), image.fileHeader.end(), empty.begin()) &&
        std::equal(image.header.begin(), image.header.end(), empty.begin() + kFileHeaderSize))
        return;
    m_fileHeader = image.fileHeader;
    m_header = std::move(image.header);
    m_bits = std::move(image.bits);
}

int CDib::Read(std::istream& file) {
    Empty();
    try {
        StreamDibSource source(file);
        DibImage image = ReadDibImage(source, true);
        m_fileHeader = image.fileHeader;
        m_header = std::move(image.header);
        m_bits = std::move(image.bits);
        return 1;
    } catch (const DibRefusal&) {
    } catch (const std::bad_alloc&) {
    } catch (const std::ios_base::failure&) {
    }
    Empty();
    platform::ShowMessage("Read error", platform::MessageIcon::Warning, platform::MessageButtons::Ok);
    return 0;
}

int CDib::Write(std::ostream& file) const {
    std::vector<std::uint8_t> bytes;
    if (IsEmpty()) {
        const auto image = EmptyImage();
        bytes.assign(image.begin(), image.end());
    } else {
        // The colour table as far as the header block holds it.
        const std::uint64_t colours =
            std::min<std::uint64_t>(static_cast<std::uint64_t>(GetColourCount()), (m_header.size() - kInfoHeaderSize) / 4);
        const std::size_t headerBytes = kInfoHeaderSize + static_cast<std::size_t>(colours) * 4;
        const std::uint64_t bitsOffset = kFileHeaderSize + headerBytes;
        bytes.resize(kFileHeaderSize);
        bytes[0] = 'B';
        bytes[1] = 'M';
        PutU32(&bytes[2], static_cast<std::uint32_t>(bitsOffset + m_bits.size()));
        PutU32(&bytes[kBitsOffsetAt], static_cast<std::uint32_t>(bitsOffset));
        bytes.insert(bytes.end(), m_header.begin(), m_header.begin() + static_cast<std::ptrdiff_t>(headerBytes));
        bytes.insert(bytes.end(), m_bits.begin(), m_bits.end());
    }
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        platform::ShowMessage("write error", platform::MessageIcon::Warning, platform::MessageButtons::Ok);
        return 0;
    }
    return 1;
}
