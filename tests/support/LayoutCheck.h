// A check of a window's layout as the user sees it: the window fits the
// available screen with its whole frame (the one the platform reports, and
// at least the style's title bar and borders where it reports less), none
// of the frame past the screen's bottom, left or right edge (and one the
// program placed has its title bar on the screen), every visible control
// has at least its minimum size and lies inside its parent, no control is
// painted over a sibling (whatever its kind: groups and panels too), no
// button box is cut off and no label, button, group title, tab or column
// header shows its text cut, no visible button lacks both caption and
// glyph, no grid column cuts a number, no field that takes no typing looks
// as if it took some, no modal window open over the window keeps its clicks
// from it (unless it is a part of that window), and (when
// asked, and always for a dialog on a screen of 1920x1080 or more) no
// scrolling box around pages or settings needs scroll bars at the size the
// window opens at. Every page of every tab widget is visited, and the
// window keeps its size and place while they change. Each problem found is
// one line naming the control.
#pragma once

#include <QStringList>

class QWidget;

namespace testsupport {

// The problems of `window` (a top-level window, shown); empty when none.
// The current page of each tab widget is put back afterwards. With
// `scrollBars`, a scrolling box that shows scroll bars as the window opens is
// a problem too; for a dialog on a screen of 1920x1080 or more it always is.
QStringList layoutProblems(QWidget* window, bool scrollBars = false);

// Shows `window` as the program would (at its own size, on the primary
// screen), lets the layouts settle and returns layoutProblems.
QStringList showAndCheckLayout(QWidget* window, bool scrollBars = false);

} // namespace testsupport
