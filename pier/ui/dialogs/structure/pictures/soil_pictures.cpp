/*
 * Both public functions look a picture number up in one table that holds size and scene together,
 * so the size reported to a caller is the size the drawing is made to.
 */
#include "pier/ui/dialogs/structure/pictures/soil_pictures.h"

namespace pier::ui::pictures {

namespace {

using structure_pictures::SoilBody;
using structure_pictures::SoilRange;
using Range = SoilRange;

struct Entry {
    int bitmapId;
    SoilPictureSize size;
    structure_pictures::SoilScene scene;
};

// The first scene value is the soil shape; values left out keep the scene's defaults. Numbers
// don't always follow the shape: 283 is shape 1 and 282 shape 2, so adding the shape to 281 would
// give the wrong figure.
const Entry kEntries[] = {
    {275, {100, 72}, {0}},
    {276, {100, 72}, {1}},
    {277, {100, 72}, {2}},
    {278, {100, 60}, {2, Range::Toe}},
    {279, {100, 60}, {2, Range::Back}},
    {280, {100, 60}, {2, Range::All}},
    {281, {130, 130}, {0, Range::All, true}},
    {283, {130, 130}, {1, Range::All, true}},
    {282, {130, 130}, {2, Range::All, true}},
    {284, {130, 120}, {0, Range::All, false, true}},
    {285, {130, 120}, {1, Range::All, false, true}},
    {286, {130, 120}, {2, Range::All, false, true}},
};

const Entry* Find(int bitmapId) {
    for (const Entry& e : kEntries) {
        if (e.bitmapId == bitmapId) return &e;
    }
    return nullptr;
}

}  // namespace

SoilPictureSize SoilPictureSizeOf(int bitmapId) {
    const Entry* e = Find(bitmapId);
    return e != nullptr ? e->size : SoilPictureSize{0, 0};
}

bool DrawSoilPicture(graphics::DrawingSurface& surface, int bitmapId) {
    const Entry* e = Find(bitmapId);
    if (e == nullptr) return false;
    structure_pictures::DrawSoilScene(surface, e->size.width, e->size.height, e->scene, SoilBody::Column);
    return true;
}

}  // namespace pier::ui::pictures
