#pragma once
// The view of the step earth-pressure form (251).

#include "pier/ui/forms/soil/f_data_tarvo_ep.h"
#include "pier/ui/forms/view/form_view.h"

namespace pier::ui {

class CFDataTarvoEpView : protected platform::FormFirst<CFDataTarvoEp>, public FormView {
public:
    CFDataTarvoEpView(wxWindow* parent, FormContext& context);
    CFDataTarvoEp& Logic() { return m_form; }
};

}  // namespace pier::ui
