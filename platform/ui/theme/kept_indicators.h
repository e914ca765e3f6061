#pragma once
// The check boxes' and radio buttons' marks drawn from pictures the toolkit keeps.

namespace platform {

// The toolkit's default theme (Adwaita) gives a checked check box, a checked radio button and a
// mixed one their mark as a recoloured SVG of its own, and GTK 3 reads and draws that SVG anew
// every time the button's style is worked out: twice for every checked button of a dialog that
// opens (made, then shown), some 2 ms each, the larger part of opening a dialog of many options.
// The same SVGs, named as icons of the icon theme, are drawn once for each colour and kept. The
// marks stay the toolkit's own drawings in the same colours (drawn at the mark's size rather than
// scaled to it: no value moves by more than 2 of 255). Under another theme, or where the icon
// theme has icons of those names, nothing is changed. True when the marks are the kept ones.
bool InstallKeptIndicators();

// The same, when the program first needs a mark rather than at its start: the main window shows
// none, and looking the marks up loads the icon theme (some 4 ms of the start). The marks are kept
// from the first check box or radio button made (a dialog's or a page's, before it is first laid
// out), the first menu opened (its check items) or the first mark a grid draws
// (KeptIndicatorsNeeded). Each program's start (StartProgramServices).
void InstallKeptIndicatorsAtFirstNeed();

// A mark is about to be drawn through the renderer (a grid's check cell): the kept marks are
// installed first if they wait for their first need.
void KeptIndicatorsNeeded();

// The kept marks are in force.
bool KeptIndicatorsInstalled();

// The theme's own rules for the marks in force again (a test's comparison); marks waiting for their
// first need wait no longer.
void RemoveKeptIndicators();

}  // namespace platform
