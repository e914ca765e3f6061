#pragma once
// The one seam through which a form opens a dialog or property sheet: by the dialog's class name
// and its template (or caption) id, on a copy of the model block that the dialog edits. The program
// answers through the dialogs that have registered under their class names (a dialog not built
// yet answers Cancel); a test answers with an edited copy and OK or Cancel.
//
//     CUnitWeight copy = Model().GetUnitWeight();
//     if (OpenDialog(Opener(), {"CDataUnitWeightDlg", 216}, copy) == kIdOk) { ...copy back... }

#include <functional>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

namespace forms {

// The dialog results the forms test.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

// A dialog or sheet by its class name and template or caption id.
struct DialogKey {
    const char* className;
    int id;
};

// The block a dialog edits: the form's copy, with its type, so that the dialog's side takes it only
// as the type it expects.
class DialogBlock {
public:
    template <class Block>
    explicit DialogBlock(Block& block) : m_block(&block), m_type(&typeid(Block)) {}

    // The block as Block; null when it is of another type.
    template <class Block>
    Block* As() const {
        return *m_type == typeid(Block) ? static_cast<Block*>(m_block) : nullptr;
    }
    const std::type_info& Type() const { return *m_type; }

private:
    void* m_block;
    const std::type_info* m_type;
};

class FormOpener {
public:
    virtual ~FormOpener() = default;
    // Runs the dialog modally on the block: kIdOk when the user confirmed (the block holds what the
    // user entered), else kIdCancel (the form then discards the block, which may have changed).
    virtual int DoModal(const DialogKey& dialog, DialogBlock block) = 0;
};

template <class Block>
int OpenDialog(FormOpener& opener, const DialogKey& dialog, Block& block) {
    return opener.DoModal(dialog, DialogBlock(block));
}

// Every dialog answers Cancel: an opener for which no dialog has been built.
class CancellingOpener : public FormOpener {
public:
    int DoModal(const DialogKey&, DialogBlock) override { return kIdCancel; }
};

// Test double: answers the dialogs of the scripted class names, in order, by editing the block and
// returning OK or Cancel; any other dialog (or one asked more often than scripted) answers Cancel.
// Every dialog asked for is recorded.
class ScriptedOpener : public FormOpener {
public:
    // The next time the dialog `className` opens on a Block, `answer` edits the block and returns
    // kIdOk or kIdCancel. A block of another type answers Cancel.
    template <class Block>
    void Answer(const std::string& className, std::function<int(Block&)> answer) {
        m_script[className].push_back([answer = std::move(answer)](DialogBlock block) {
            Block* typed = block.As<Block>();
            return typed != nullptr ? answer(*typed) : kIdCancel;
        });
    }
    // The dialog confirms the block as it was given.
    template <class Block>
    void AnswerOk(const std::string& className) {
        Answer<Block>(className, [](Block&) { return kIdOk; });
    }

    int DoModal(const DialogKey& dialog, DialogBlock block) override;

    struct Asked {
        std::string className;
        int id;
    };
    const std::vector<Asked>& AskedFor() const { return m_asked; }

private:
    std::map<std::string, std::vector<std::function<int(DialogBlock)>>> m_script;
    std::vector<Asked> m_asked;
};

}  // namespace forms
