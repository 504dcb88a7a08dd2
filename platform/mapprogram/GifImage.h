// GIF pictures and animations through giflib: 8-bit palette frames, the
// graphic control extension (delay, transparency) and the "NETSCAPE2.0"
// looping extension.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QImage>

#include <gif_lib.h>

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

// An animation written frame by frame, nothing of a frame kept once it is
// written. The logical screen is given, or 0: the frames' extent, set when
// the file closes. The file is written under a temporary name and takes its
// own when closed, so a failure leaves the file there was. Throws
// std::runtime_error naming the file.
class GifWriter {
public:
    explicit GifWriter(std::string fileName, int width = 0, int height = 0);
    ~GifWriter();
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;

    // A frame of 8-bit palette (the first one's palette is the screen's too).
    void put(const GifFrame& frame);
    int frames() const { return frames_; }
    // Writes the end of the file; a file without frames is refused.
    void close();

private:
    void open(const GifFrame& first);

    std::string fileName_, temporary_;
    int width_, height_, extentW_ = 0, extentH_ = 0, frames_ = 0;
    bool extensions_ = false;
    GifFileType* gif_ = nullptr;
    std::vector<GifPixelType> line_;
};

class GifImage {
public:
    std::vector<GifFrame> frames;
    int width = 0, height = 0; // logical screen; 0: the largest frame

    // A frame made from the picture (reduced to 256 colours).
    static GifFrame makeFrame(const QImage& picture);
    // Adds a frame made from the picture; returns it.
    GifFrame& addFrame(const QImage& picture);

    // Merges the identical colours of each frame's palette (the pixels and
    // the transparent index follow), leaving the pictures unchanged.
    void mergeColors();

    // Throws std::runtime_error naming the file. Every frame is decoded and
    // held: frames holding more than kMaxPixelsGif pixels together are
    // refused at the first frame past it, before its pixels.
    void save(const std::string& fileName) const;
    static GifImage load(const std::string& fileName);

    // The frame as a 32-bit picture.
    static QImage toRgb(const GifFrame& f);
};

} // namespace corvane
