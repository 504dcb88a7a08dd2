// GIF pictures and animations through giflib: 8-bit palette frames, the
// graphic control extension (delay, transparency) and the "NETSCAPE2.0"
// looping extension.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QImage>

namespace corvane {

struct GifFrame {
    QImage image; // QImage::Format_Indexed8, at most 256 colours
    int left = 0, top = 0;
    // Graphic control extension.
    bool hasControl = false;
    int delayCs = 0; // hundredths of a second
    bool transparent = false;
    int transparentIndex = 0;
    // "NETSCAPE2.0" application extension: loop count (0 = for ever).
    std::optional<int> loopCount;
};

class GifImage {
public:
    std::vector<GifFrame> frames;
    int width = 0, height = 0; // logical screen; 0: the largest frame

    // Adds a frame made from the picture (reduced to 256 colours); returns it.
    GifFrame& addFrame(const QImage& picture);

    // Merges the identical colours of each frame's palette (the pixels and
    // the transparent index follow), leaving the pictures unchanged.
    void mergeColors();

    // Throws std::runtime_error naming the file.
    void save(const std::string& fileName) const;
    static GifImage load(const std::string& fileName);

    // The frame as a 32-bit picture.
    static QImage toRgb(const GifFrame& f);
};

} // namespace corvane
