// Keeps a top-level window on the screen it opens on: no larger than the
// screen's available area (down to the window's own minimum) and placed
// inside it.
#pragma once

class QWidget;

namespace corvane {

void fitToScreen(QWidget* window);

// Sizes a window before it shows to what its layout asks for (its own size
// when larger), within the screen less room for the window manager's frame:
// Qt's own first size stops at two thirds of the screen.
void sizeToContent(QWidget* window);

// A shown window whose layout now asks for more room (a taller page chosen)
// grows to it, within the screen, and stays inside the screen; it never
// shrinks, so a size the user gave is kept.
void growToContent(QWidget* window);

} // namespace corvane
