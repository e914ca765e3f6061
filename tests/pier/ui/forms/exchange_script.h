#pragma once
// The settings-exchange tables of the forms: a scripted dialog that changes its block (or leaves
// it) and answers OK or Cancel, and a press of a form's handler on a fake main window.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fake_form_context.h"
#include "common/ui/forms/form_opener.h"

namespace pier::ui::test {

enum class Reply { OkChanged, OkUnchanged, Cancel };

inline const char* ReplyName(Reply r) {
    switch (r) {
    case Reply::OkChanged: return "OK changed";
    case Reply::OkUnchanged: return "OK unchanged";
    default: return "Cancel";
    }
}

using Script = std::function<void(forms::ScriptedOpener&, Reply)>;

// The dialog `className` changes its block (unless told to leave it) and answers.
template <class Block>
Script Answers(const char* className, std::function<void(Block&)> change) {
    return [className, change](forms::ScriptedOpener& opener, Reply reply) {
        opener.Answer<Block>(className, [reply, change](Block& block) {
            if (reply != Reply::OkUnchanged) change(block);
            return reply == Reply::Cancel ? forms::kIdCancel : forms::kIdOk;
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

// A settings button of a form: what it must clear after OK, how the document is prepared, the
// scripted dialog and the press.
struct ExchangeRow {
    std::string form;
    std::int32_t mask;  // cleared after OK; 0 for none
    std::function<void(FakeFormContext&)> prepare;
    Script script;
    std::function<void(FakeFormContext&)> press;
};

// Every row with OK and a change, OK without one and Cancel (after the dialog changed its copy), on a
// fresh document (set up first by `setUp`, then by the row) with every result valid: the dialog
// opens once; OK marks the document and clears the row's bits (of those the model keeps a flag
// for), Cancel neither.
inline void ExpectExchanges(const std::vector<ExchangeRow>& rows,
                            const std::function<void(FakeFormContext&)>& setUp = {}) {
    for (const ExchangeRow& row : rows) {
        for (Reply reply : {Reply::OkChanged, Reply::OkUnchanged, Reply::Cancel}) {
            SCOPED_TRACE(row.form + ", " + ReplyName(reply));
            FakeFormContext context;
            if (setUp) setUp(context);
            row.prepare(context);
            context.AllDone();
            row.script(context.opener, reply);
            row.press(context);
            ASSERT_EQ(context.opener.AskedFor().size(), 1u) << "the dialog opens once";
            const bool ok = reply != Reply::Cancel;
            EXPECT_EQ(context.doc.IsModified(), ok);
            EXPECT_EQ(context.ClearedBits(), ok ? Flagged(row.mask) : 0);
        }
    }
}

}  // namespace pier::ui::test
