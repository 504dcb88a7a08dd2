// The map and graph windows stand for outside programs: a modal window of
// ours does not block them. Shown while one is open, such a window joins the
// modal window's family (its transient child), so it takes clicks and keys
// and stays in front of it; when that modal window closes, the window joins
// the modal window still open under it, or none.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

namespace corvane {

// Shows `window` (if hidden), usable and in front of any open modal window.
void showOutsideModal(QWidget* window);

// A window of ours shown without a modality of its own while a modal window
// is open joins that modal window's family as the outside windows do, before
// it shows: a modal window would otherwise block it, unreachable behind it.
// A window already in the modal window's family is left as it is.
void joinOpenModal(QWidget* window);

// Keeps `window` on the screen it opens on, each time it shows: no larger
// than the screen's available area with room for a title bar and frame
// (taken as the style's where the platform reports none), and placed inside
// it. The size asked for before (a page's proportions) is kept where the
// screen has room.
void keepOutsideWindowOnScreen(QWidget* window);

// Fits `window` to its screen once: no larger than the screen's available
// area less its frame, and moved inside it, frame included (frameToKeep).
// Maximised, full-screen and minimised windows are left as they are.
void fitWindowOnScreen(QWidget* window);

// The frame kept on the screen around a window: the one the platform
// reports where it reports a title bar (a window manager's frame), else the
// style's (a title bar over a border above, a border on the other sides),
// widened to what the platform reports: before the window manager frames the
// window, and where none is drawn.
QMargins frameToKeep(const QMargins& reported, const QMargins& styleFrame);

// Where a window whose client area is `client` goes on `available`: with the
// frame kept (frameToKeep) no larger than the area (down to `minimum`) and
// inside it. Returns the client area.
QRect fitOnScreen(const QRect& client, const QMargins& reported, const QMargins& styleFrame, const QSize& minimum,
                  const QRect& available);

// Where the client area of a dialog goes that the toolkit placed by its frame
// (centred on its parent), at its first show: the toolkit puts the client
// where the frame belongs while the dialog's own frame is not known yet, and
// the dialog opens a frame's height above the place it takes at its next
// show. With its own frame unknown and its parent's known, the client goes
// by the parent's frame; otherwise the toolkit's place holds (none).
std::optional<QRect> framedPlaceOfNewDialog(const QRect& client, const QMargins& ownFrame, const QMargins& parentFrame);

// Applies framedPlaceOfNewDialog to `window` as it is about to show (its show
// event): a top-level dialog the toolkit placed itself, not one the program
// placed.
void placeNewDialogByItsFrame(QWidget* window);

// The frame the platform reports around `window` (none before the window
// manager has framed it).
QMargins reportedFrame(const QWidget* window);

} // namespace corvane
