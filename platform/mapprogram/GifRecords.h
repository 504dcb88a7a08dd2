// A GIF file read record by record through giflib: the logical screen and
// each frame's descriptor are checked against the size bound before any
// pixel is decoded, and a frame's rows go straight into the storage its
// reader gives, so no frame is held twice.
#pragma once

#include <gif_lib.h>

#include <string>

namespace corvane {

// The largest side, in pixels, of a GIF screen or frame the program reads.
inline constexpr int kMaxLadoGif = 8192;
// The most pixels the frames of one GIF file hold together (four frames of
// the largest side): every frame's pixels are kept once read, and a few bytes
// of compressed data can describe a frame of the largest size.
inline constexpr long long kMaxPixelsGif = 4LL * kMaxLadoGif * kMaxLadoGif;

// One frame as the file describes it, with the extension blocks before it
// (each block followed by its continuation blocks, CONTINUE_EXT_FUNC_CODE).
struct GifFrameRecord {
    int index = 0; // from 0, in file order
    const GifImageDesc* desc = nullptr;
    const ColorMapObject* colorMap = nullptr; // the frame's own map, else the screen's; may be null
    const ExtensionBlock* blocks = nullptr;
    int blockCount = 0;
};

// Where the frames of a file go.
class GifFrameSink {
public:
    virtual ~GifFrameSink() = default;
    // The logical screen (of a size within the bound), before any frame.
    virtual void screen(const GifFileType& gif) = 0;
    // A frame's descriptor (of a size within the bound), before its pixels:
    // the sink checks it, throwing to refuse it, and makes room for its rows.
    virtual void frame(const GifFrameRecord& record) = 0;
    // The storage of row y (picture order) of that frame: desc->Width pixels.
    virtual GifPixelType* row(int y) = 0;
    // After the frame's last row.
    virtual void frameDone(const GifFrameRecord& record) = 0;
};

// Reads the opened file `gif` to its end, frame by frame into `sink`, and
// closes it (also when it throws). Throws std::runtime_error naming `name`:
// a screen or frame with a side beyond kMaxLadoGif (with its size), frames
// holding more than kMaxPixelsGif pixels together (refused at the descriptor
// of the first frame past it, before its pixels), a frame without pixels, a
// file without frames, the library's read errors and a failed allocation.
void ReadGifRecords(GifFileType* gif, const std::string& name, GifFrameSink& sink);

// "Arquivo GIF <name>: <the library's text for code>."
std::string GifErrorText(const std::string& name, int code);

} // namespace corvane
