/*
 * Turns a dialog's picture number into a bitmap file, loads that file once and draws it stretched
 * into a frame. The drawing function resolves the number, turns away an empty frame and takes the
 * pixels from a cache that lasts until the program ends. A step that fails ends in nothing being
 * drawn, and the caller is not told.
 */
#include "abutment/ui/dialogs/loads/view/anyload_pictures.h"

#include "common/graphics/surface/drawing_surface.h"
#include "common/ui/fields/view/program_picture.h"

#include <wx/image.h>

#include <array>
#include <cstddef>
#include <map>

namespace abutment_loads {

namespace {

constexpr int kFirstDialogPicture = 303;
constexpr int kLastDialogPicture = 314;

// Read once a picture: the dialogs redraw their frames on every paint.
const graphics::Image& PictureOf(const char* file) {
    // Keyed by the pointer, not by the text. This works because the names come from the one static
    // table in AnyloadPictureFile, so a number gives the same address each time.
    static std::map<const char*, graphics::Image> cache;
    auto found = cache.find(file);
    if (found != cache.end()) return found->second;
    graphics::Image picture;
    const wxBitmap bitmap = fields::LoadProgramPicture(file);
    if (bitmap.IsOk()) {
        const wxImage image = bitmap.ConvertToImage();
        picture.width = image.GetWidth();
        picture.height = image.GetHeight();
        const unsigned char* data = image.GetData();
        picture.rgb.assign(data, data + static_cast<std::size_t>(picture.width) * picture.height * 3);
    }
    // A picture that failed to load is stored too, as an empty one, so its file is not tried again
    // during this run.
    return cache.emplace(file, std::move(picture)).first->second;
}

}  // namespace

const char* AnyloadPictureFile(int dialogBitmapId) {
    static constexpr std::array<const char*, kLastDialogPicture - kFirstDialogPicture + 1> kFiles{
        "bitmaps/tamsolo_anyload_278.png", "bitmaps/tamsolo_anyload_279.png", "bitmaps/tamsolo_anyload_280.png",
        "bitmaps/tamsolo_anyload_281.png", "bitmaps/tamsolo_anyload_282.png", "bitmaps/tamsolo_anyload_283.png",
        "bitmaps/tamsolo_anyload_284.png", "bitmaps/tamsolo_anyload_285.png", "bitmaps/tamsolo_anyload_286.png",
        "bitmaps/tamsolo_anyload_287.png", "bitmaps/tamsolo_anyload_288.png", "bitmaps/tamsolo_anyload_289.png"};
    if (dialogBitmapId < kFirstDialogPicture || dialogBitmapId > kLastDialogPicture) return nullptr;
    // Number 309 gives index 6, the file numbered 284.
    return kFiles[static_cast<std::size_t>(dialogBitmapId - kFirstDialogPicture)];
}

void DrawAnyloadPictureInFrame(graphics::DrawingSurface& surface, int dialogBitmapId, int width, int height) {
    const char* file = AnyloadPictureFile(dialogBitmapId);
    if (file == nullptr || width <= 0 || height <= 0) return;
    const graphics::Image& picture = PictureOf(file);
    if (picture.IsEmpty()) return;
    surface.DrawBitmap(picture, graphics::Rect{0, 0, width, height});
}

}  // namespace abutment_loads
