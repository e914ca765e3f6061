#pragma once
// "せん断照査位置の選択" (dialog 678): the shear check positions of one side and direction of the cap
// beam, one line each, "%3d : 柱中心から%9.3f m  支承[%3d]" with the position's number, its distance
// from the column centre and the bearing that stands there (its number, from 1), or "支承[ - ]"
// where none does. The list ends at the first position that cannot be read.
//
// Opener contract: CopyIn(root, initial selection), run; after OK Selection() is the chosen index, -1
// for none (which the opener treats as a cancel).

#include <string>
#include <vector>

namespace pier {

class CPierBeamShearRoot;

class ShearPositionSelectPresenter {
public:
    static constexpr const char* kCaption = "せん断照査位置の選択";
    static constexpr int kListId = 1346;

    void CopyIn(const CPierBeamShearRoot& root, int selection);
    const std::vector<std::string>& Lines() const { return m_lines; }
    // The line to select when the dialog opens; -1 when it is not among the lines.
    int InitialSelection() const;
    // OK (or a double click on a line) with the list's selection (-1 none).
    void TakeSelection(int selection) { m_selection = selection >= 0 && selection < LineCount() ? selection : -1; }
    int Selection() const { return m_selection; }

private:
    int LineCount() const { return static_cast<int>(m_lines.size()); }

    std::vector<std::string> m_lines;
    int m_selection = -1;
};

// The line of a position (number from 1).
std::string ShearPositionLine(int number, double distance, int bearing);

}  // namespace pier
