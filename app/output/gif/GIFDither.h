// Dithering of the animation manager's preview: a frame shown on a display
// of at most 256 colours is drawn with the colours such displays share (the
// 6 x 6 x 6 colour cube), the error of each pixel spread to its neighbours
// (Floyd-Steinberg), so areas of a colour between two cube colours keep
// their mean colour instead of banding.
#pragma once

#include <QImage>

namespace gif {

// Off; on; on only for a display of at most 8 bits per pixel.
enum class DitherMode { Off, On, Auto };

// Whether a frame is dithered for a display of `displayDepth` bits per pixel.
bool DitherInEffect(DitherMode mode, int displayDepth);

// The frame as the preview shows it: dithered to the colour cube when
// dithering is in effect (transparent pixels stay transparent), else as it is.
QImage DitherForDisplay(const QImage& frame, DitherMode mode, int displayDepth);

} // namespace gif
