#pragma once
// What the shape and type pickers of both programs decide. Each shows pictures of its choices; the
// user picks with a radio button or by clicking the picture. A program describes each of its pickers
// in a layout (its template, ids, texts, pictures and click regions).
//
// Pickers with one picture draw it with its top left corner at (10, 10) of the dialog's client area;
// a click there selects the first region (left and top edges in, right and bottom edges out) that
// holds it and gives its radio the focus; a click outside every region changes nothing. Pickers with
// one clickable picture per choice select that choice's radio. A check box is set only by clicking it.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace graphics {
class DrawingSurface;
}

namespace structure_dialogs {

// A rectangle of the dialog's client area that selects a radio button.
struct ClickRegion {
    int left, top, right, bottom;
    int radioId;
};

// The radio (or check box) a region, a picture or a value stands for; empty when none.
std::optional<int> RegionAt(std::span<const ClickRegion> regions, int x, int y);

struct PickerChoice {
    int radioId;
    std::string label;
    int pictureId = -1;  // a picture control over the radio
    int bitmapId = -1;   // the program's picture number of that picture
};

// Draws the program's picture of that number; false (nothing drawn) for another number.
using PickerPictureDrawing = bool (*)(graphics::DrawingSurface& surface, int bitmapId);

struct PickerLayout {
    int templateId;
    std::string className;
    std::string caption;
    std::vector<PickerChoice> choices;  // by value
    int checkId = -1;                   // the check box, -1 none
    std::string checkLabel;
    // The one picture, its number and size, drawn at kPictureOrigin.
    int bitmapId = -1;
    int pictureWidth = 0;
    int pictureHeight = 0;
    std::vector<ClickRegion> regions;
    // The size of each choice's picture.
    int choicePictureWidth = 0;
    int choicePictureHeight = 0;
    // The program's pictures.
    PickerPictureDrawing drawPicture = nullptr;
};

inline constexpr int kPictureOrigin = 10;

// What a picker hands back.
struct PickerValues {
    std::int32_t value = -1;  // index of the radio group; -1 none selected
    std::int32_t check = 0;
};

class ShapePickerPresenter {
public:
    explicit ShapePickerPresenter(const PickerLayout& layout) : layout_(layout) {}

    const PickerLayout& Layout() const { return layout_; }
    void CopyIn(const PickerValues& values) { values_ = values; }
    const PickerValues& Result() const { return values_; }
    std::int32_t Value() const { return values_.value; }
    std::int32_t Check() const { return values_.check; }

    // A radio button or the check box clicked.
    void SelectRadio(int radioId);
    void SetCheck(bool checked) { values_.check = checked ? 1 : 0; }

    // A click at (x, y) of the dialog's client area: the radio it selects, which then also takes the
    // focus; empty, and nothing changed, outside every region.
    std::optional<int> ClickAt(int x, int y);
    // A click on a choice's picture: its radio, selected.
    std::optional<int> ClickPicture(int pictureId);

    // The radio of a value, -1 for none; the value of a radio, -1 for none.
    int RadioOf(std::int32_t value) const;
    std::int32_t ValueOf(int radioId) const;

private:
    const PickerLayout& layout_;
    PickerValues values_;
};

}  // namespace structure_dialogs
