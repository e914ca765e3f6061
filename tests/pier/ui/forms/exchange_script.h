#pragma once
// The settings-exchange tables of the forms: a scripted dialog that changes its block (or leaves
// it) and answers OK or Cancel, and a press of a form's handler on a fake main window.

#include <functional>

#include "fake_form_context.h"
#include "pier/ui/forms/form_opener.h"

namespace pier::ui::test {

enum class Reply { OkChanged, OkUnchanged, Cancel };

inline const char* ReplyName(Reply r) {
    switch (r) {
    case Reply::OkChanged: return "OK changed";
    case Reply::OkUnchanged: return "OK unchanged";
    default: return "Cancel";
    }
}

using Script = std::function<void(ScriptedOpener&, Reply)>;

// The dialog `className` changes its block (unless told to leave it) and answers.
template <class Block>
Script Answers(const char* className, std::function<void(Block&)> change) {
    return [className, change](ScriptedOpener& opener, Reply reply) {
        opener.Answer<Block>(className, [reply, change](Block& block) {
            if (reply != Reply::OkUnchanged) change(block);
            return reply == Reply::Cancel ? kIdCancel : kIdOk;
        });
    };
}

// Runs the form's handler on the context after the form's first display.
template <class Form>
std::function<void(FakeFormContext&)> Press(std::function<void(Form&)> handler) {
    return [handler](FakeFormContext& context) {
        Form form(context);
        form.OnInitialUpdate();
        handler(form);
    };
}

}  // namespace pier::ui::test
