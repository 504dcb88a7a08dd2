// Keeps a top-level window on the screen it opens on: no larger than the
// screen's available area (down to the window's own minimum) and placed
// inside it with its frame. Where the platform reports less frame than the
// style's (before the window manager has framed the window, and where none
// is drawn) the style's is taken: its title bar and borders stay on the
// screen too.
#pragma once

class QWidget;

namespace corvane {

void fitToScreen(QWidget* window);

// Sizes a window before it shows to what its layout asks for (its own size
// when larger), within the screen less room for the window manager's frame:
// Qt's own first size stops at two thirds of the screen. From then on the
// window is fitted to the screen each time it shows (fitToScreen), title bar
// included, wherever Qt places it, and again after each resize while it is
// shown (a layout that widens it from where it stands, when its content
// comes to ask for more room).
void sizeToContent(QWidget* window);

} // namespace corvane
