#pragma once
// The steps both programs take when they generate the default check positions of a footing section
// (the column or wall face, half the footing thickness from it, the pile rows): a regeneration
// begins by clearing the kept marks, adds its positions, and ends by removing the generated
// positions it did not make again and switching the list on or off by its positions. The user's own
// positions (kind bit 2 only) are never removed.

#include <string>

class CCheckPositionRoot;

// Clears the kept marks of the list and answers whether the default positions are made anew (and
// unkept ones go): the caller's regenerate flag when the list holds a default position (kind bit 0),
// else 1.
int BeginPositionRegeneration(CCheckPositionRoot& root, int regenerate);
// Removes the unkept pile-row positions (and with removeDefaults the unkept default positions),
// then the list is on when any position is calculated, else off.
void EndPositionRegeneration(CCheckPositionRoot& root, int removeDefaults);

// Adds a generated position at distance a from the face of the body on the footing section, when
// it lies on the footing (overhang > a and a >= 0): distance a + halfWidth from the body centre,
// the kind bits and the pile row (-1 none), inserted in order or merged into a position within
// 0.0001. 1 when added or not wanted. 0 when the list cannot make a position: then the message
// "%s 断面 : %s\n照査位置の設定に失敗しました" (the section's letter name, the bar side's name) is
// shown with the caption, a warning icon and an OK button, and the list stays as it was.
int AddFootingCheckPosition(int section, int side, CCheckPositionRoot& root, double a, double overhang,
                            double halfWidth, int kindBits, int pileRow, const std::string& caption);
