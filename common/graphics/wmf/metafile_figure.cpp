#include "common/graphics/wmf/metafile_figure.h"

#include "common/graphics/wmf/wmf_bytes.h"
#include "platform/core/message_service.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

namespace graphics {

namespace {

void SayMetafileMessage(const char* text) { platform::ShowMessage(text, platform::MessageIcon::Warning, platform::MessageButtons::Ok); }

}  // namespace

int CMetafileFigure::Load(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return 0;
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (!error && size > kMaxFileSize) {
        // Only a placeable file would read its bits into memory; a larger file of any kind is none
        // of ours. Its first word tells which message it gets.
        std::array<char, 4> key{};
        file.read(key.data(), key.size());
        if (file.gcount() == 4 && ReadU32(reinterpret_cast<const std::uint8_t*>(key.data())) == wmf::kPlaceableKey)
            SayMetafileMessage("ﾒﾀﾌｧｲﾙ ﾋﾞｯﾄ用のﾒﾓﾘを割り当てることができません。");
        else
            SayMetafileMessage("メタファイルがロードできません。");
        return 0;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return LoadBytes(bytes);
}

int CMetafileFigure::LoadBytes(std::span<const std::uint8_t> file) {
    if (file.size() < 4) {
        SayMetafileMessage("ﾌｧｲﾙを読み取れません。");
        return 0;
    }
    if (ReadU32(file.data()) == wmf::kPlaceableKey) return LoadPlaceable(file);

    // A plain metafile: its header first, then the file as a whole.
    const std::uint16_t type = ReadU16(file.data());
    if (type != Metafile::kMemoryType && type != Metafile::kDiskType) {
        SayMetafileMessage("無効なメタファイルです。");
        return 0;
    }
    metafile_ = Metafile::FromBytes(std::vector<std::uint8_t>(file.begin(), file.end()), std::nullopt);
    if (!metafile_) {
        SayMetafileMessage("メタファイルがロードできません。");
        return 0;
    }
    return 1;
}

int CMetafileFigure::LoadPlaceable(std::span<const std::uint8_t> file) {
    metafile_.reset();
    if (file.size() < header_.size()) {
        SayMetafileMessage("配置可能なﾍｯﾀﾞｰを読み取れません。");
        return 0;
    }
    std::copy_n(file.begin(), header_.size(), header_.begin());
    const auto records = file.subspan(wmf::kPlaceableHeaderSize);
    if (records.size() < Metafile::kHeaderSize) {
        SayMetafileMessage("ﾒﾀﾌｧｲﾙ ﾍｯﾀﾞｰを読み取れません。");
        return 0;
    }
    // The metafile's size in words, from its header: the bytes to read. A size that the file does
    // not hold is refused, where the size alone once decided how much memory to take.
    const std::uint64_t bytes = std::uint64_t{ReadU32(records.data() + 6)} * 2;
    if (bytes > records.size() || bytes > kMaxFileSize) {
        SayMetafileMessage("ﾒﾀﾌｧｲﾙ ﾋﾞｯﾄ用のﾒﾓﾘを割り当てることができません。");
        return 0;
    }
    metafile_ = Metafile::FromBytes(std::vector<std::uint8_t>(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(bytes)),
                                    GetBoundingBox());
    return metafile_ ? 1 : 0;
}

Rect CMetafileFigure::GetBoundingBox() const {
    return {ReadS16(&header_[6]), ReadS16(&header_[8]), ReadS16(&header_[10]), ReadS16(&header_[12])};
}

int CMetafileFigure::Play(DrawingSurface& surface, const Rect& frame) {
    if (!metafile_) return 0;
    const Metafile metafile = std::move(*metafile_);
    metafile_.reset();
    surface.FillRectangle(frame, Colour{255, 255, 255});
    surface.PlayMetafile(metafile, frame);
    return 1;
}

}  // namespace graphics
