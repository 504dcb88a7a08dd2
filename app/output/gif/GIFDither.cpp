/*
 * Maps a frame to the colour cube one row at a time, carrying the rounding error of each opaque
 * pixel forward in two row buffers. A null frame, or one for which dithering is not in effect, is
 * returned unchanged.
 */
#include "GIFDither.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace gif {

namespace {

// The cube's levels are 0, 51, ..., 255: the nearest level of a component.
int nearestLevel(double v)
{
    // 100 / 51 rounds to 2 and gives 102. The clamp is needed because carried errors can push a
    // component below 0 or above 255.
    return std::clamp(int(std::lround(v / 51.0)), 0, 5) * 51;
}

} // namespace

bool DitherInEffect(DitherMode mode, int displayDepth)
{
    return mode == DitherMode::On || (mode == DitherMode::Auto && displayDepth <= 8);
}

QImage DitherForDisplay(const QImage& frame, DitherMode mode, int displayDepth)
{
    if (frame.isNull() || !DitherInEffect(mode, displayDepth))
        return frame;
    QImage out = frame.convertToFormat(QImage::Format_ARGB32);
    const int w = out.width(), h = out.height();
    // Errors carried to the current and the next row, three components per pixel.
    std::vector<double> current(size_t(w + 2) * 3, 0.0), next(size_t(w + 2) * 3, 0.0);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        // After the swap this buffer still holds the finished row's errors, so it is cleared
        // before reuse.
        std::fill(next.begin(), next.end(), 0.0);
        for (int x = 0; x < w; ++x) {
            const QRgb p = line[x];
            if (qAlpha(p) < 128)
                continue; // transparent: neither drawn nor carrying an error
            const double want[3] = {qRed(p) + current[size_t(x + 1) * 3], qGreen(p) + current[size_t(x + 1) * 3 + 1],
                                    qBlue(p) + current[size_t(x + 1) * 3 + 2]};
            int got[3];
            for (int c = 0; c < 3; ++c) {
                got[c] = nearestLevel(want[c]);
                const double e = want[c] - got[c];
                // Pixel x lives at slot x + 1; the spare slot at each end takes the errors of the
                // edge pixels without bounds tests. An error of 16 gives 7 to the right and 3, 5
                // and 1 to the row below.
                current[size_t(x + 2) * 3 + size_t(c)] += e * 7 / 16;
                next[size_t(x) * 3 + size_t(c)] += e * 3 / 16;
                next[size_t(x + 1) * 3 + size_t(c)] += e * 5 / 16;
                next[size_t(x + 2) * 3 + size_t(c)] += e * 1 / 16;
            }
            line[x] = qRgba(got[0], got[1], got[2], 255);
        }
        std::swap(current, next);
    }
    return out;
}

} // namespace gif
