#pragma once
// The form ids of the pier program: every input item of the tree leads to a form id (the id of the
// form's dialog template), and each id names the form class that the form pane shows. The 76 ids
// below are the forms that exist; any other id shows the empty form CDummyFrame.
//
// A form's view registers its factory under its id (see pier/ui/forms/view/form_registry.h); an id
// of this table whose form has no factory yet shows CDummyFrame too.

#include <span>

namespace pier::ui {

inline constexpr int kDummyFormId = 158;        // CDummyFrame: the empty form
inline constexpr int kNothingFormId = 497;      // CFDataNothing: "※入力項目はありません"
inline constexpr int kDisplayViewFormId = 446;  // CDisplayViewForm: the report preview of a result item
inline constexpr int kEarthPressureFormId = 251;  // CFDataTarvoEp: the step earth-pressure form
inline constexpr int kPileReactionFormId = 695;   // CFDataFootingPileReact

struct FormMapEntry {
    int id;
    const char* className;
};

// The 76 forms in ascending id order.
std::span<const FormMapEntry> FormMap();

// The class of the form id: its entry's class, "CDummyFrame" for every id not in the map.
const char* FormClassName(int formId);

// True for the 76 ids of the map.
bool IsMappedForm(int formId);

}  // namespace pier::ui
