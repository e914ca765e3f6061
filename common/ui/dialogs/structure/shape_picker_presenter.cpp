/*
 * Turns clicks into a choice index for a picker dialog. A point or a picture id is resolved to a
 * radio id, the id to its position in the layout's choices, and that position is stored as the
 * value, so the order of the choices fixes what the values mean.
 */
#include "common/ui/dialogs/structure/shape_picker_presenter.h"

namespace structure_dialogs {

std::optional<int> RegionAt(std::span<const ClickRegion> regions, int x, int y) {
    for (const ClickRegion& r : regions) {
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return r.radioId;
    }
    return std::nullopt;
}

int ShapePickerPresenter::RadioOf(std::int32_t value) const {
    if (value < 0 || value >= static_cast<std::int32_t>(layout_.choices.size())) return -1;
    return layout_.choices[static_cast<std::size_t>(value)].radioId;
}

std::int32_t ShapePickerPresenter::ValueOf(int radioId) const {
    for (std::size_t i = 0; i < layout_.choices.size(); ++i) {
        if (layout_.choices[i].radioId == radioId) return static_cast<std::int32_t>(i);
    }
    return -1;
}

void ShapePickerPresenter::SelectRadio(int radioId) {
    const std::int32_t value = ValueOf(radioId);
    // An id that belongs to no choice keeps the earlier value.
    if (value >= 0) values_.value = value;
}

std::optional<int> ShapePickerPresenter::ClickAt(int x, int y) {
    const std::optional<int> radio = RegionAt(layout_.regions, x, y);
    if (radio) SelectRadio(*radio);
    return radio;
}

std::optional<int> ShapePickerPresenter::ClickPicture(int pictureId) {
    for (const PickerChoice& choice : layout_.choices) {
        // -1 marks a choice without a picture, so a call with -1 must not match it.
        if (choice.pictureId >= 0 && choice.pictureId == pictureId) {
            SelectRadio(choice.radioId);
            return choice.radioId;
        }
    }
    return std::nullopt;
}

}  // namespace structure_dialogs
