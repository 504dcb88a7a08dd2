// The map and graph windows stand for outside programs: a modal window of
// ours does not block them. Shown while one is open, such a window joins the
// modal window's family (its transient child), so it takes clicks and keys
// and stays in front of it; when that modal window closes, the window joins
// the modal window still open under it, or none.
#pragma once

class QWidget;

namespace corvane {

// Shows `window` (if hidden), usable and in front of any open modal window.
void showOutsideModal(QWidget* window);

// Keeps `window` on the screen it opens on, each time it shows: no larger
// than the screen's available area with room for a title bar and frame
// (taken as the style's where the platform reports none), and placed inside
// it. The size asked for before (a page's proportions) is kept where the
// screen has room.
void keepOutsideWindowOnScreen(QWidget* window);

// Fits `window` to its screen once: no larger than the screen's available
// area less its frame (the title bar at least the style's, where the platform
// reports none), and moved inside it, title bar included. Maximised,
// full-screen and minimised windows are left as they are.
void fitWindowOnScreen(QWidget* window);

} // namespace corvane
