#pragma once
// The pier's main-bar displays decide what they show with the presenter both programs share
// (common/ui/dialogs/main_bar_display/main_bar_arrange_presenter.h), on the pier's template.

#include "common/ui/dialogs/main_bar_display/main_bar_arrange_presenter.h"

namespace pier {

using mainbars::MainBarArrangePresenter;
using mainbars::MainBarArrangeTemplateOf;

}  // namespace pier
