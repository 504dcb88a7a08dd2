// Keeps a top-level window on the screen it opens on: no larger than the
// screen's available area (down to the window's own minimum) and placed
// inside it.
#pragma once

class QWidget;

namespace corvane {

void fitToScreen(QWidget* window);

} // namespace corvane
