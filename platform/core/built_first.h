#pragma once
// Parts a window hands to its own base class. A dialog passes its presenter (or its fields) to the
// dialog base it derives from, a form view its form to the view base; a member of the derived
// class would be built only after that base and destroyed before it, so the base would hold (and
// its constructor and destructor touch) an object that does not yet, or no longer, exist. The part
// is kept in a base listed before the window base instead: bases are built in the order they are
// listed and destroyed in the reverse, so the part outlives the window base on both sides.
//
//   class CSomeDlg : protected platform::PresenterFirst<SomePresenter>, public fields::FieldDialog {
//       CSomeDlg(wxWindow* parent, int variant)
//           : PresenterFirst(variant), FieldDialog(parent, caption, m_presenter.Fields()) {}
//   };
//
// The holders differ only in the member's name, which the derived window goes on using as before.

#include <utility>

namespace platform {

template <class Presenter>
class PresenterFirst {
protected:
    template <class... Args>
    explicit PresenterFirst(Args&&... args) : m_presenter(std::forward<Args>(args)...) {}
    Presenter m_presenter;
};

template <class Form>
class FormFirst {
protected:
    template <class... Args>
    explicit FormFirst(Args&&... args) : m_form(std::forward<Args>(args)...) {}
    Form m_form;
};

template <class Fields>
class FieldsFirst {
protected:
    template <class... Args>
    explicit FieldsFirst(Args&&... args) : m_fields(std::forward<Args>(args)...) {}
    Fields m_fields;
};

}  // namespace platform
