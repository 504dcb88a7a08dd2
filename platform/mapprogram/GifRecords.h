// A GIF file read record by record through giflib: the logical screen and
// each frame's descriptor are checked against the size bound before any
// pixel is decoded, and each frame is handed over as its codes, as the file
// stores them; its reader decodes them, or keeps them to decode when shown.
#pragma once

#include <gif_lib.h>

#include "GifCodes.h"

#include <string>

namespace corvane {

// The largest side, in pixels, of a GIF screen or frame the program reads.
inline constexpr int kMaxLadoGif = 8192;
// The most pixels a reader that decodes every frame of a file holds
// together (four frames of the largest side). A reader that keeps the codes
// and decodes a frame when it is shown holds one frame's area at a time.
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
    // A frame's descriptor (of a size within the bound), before its codes
    // are read: the sink checks it, throwing to refuse it.
    virtual void frame(const GifFrameRecord& record) = 0;
    // The frame's codes as the file stores them (not yet decoded).
    virtual void codes(const GifFrameRecord& record, GifCodes&& codes) = 0;
};

// Reads the opened file `gif` to its end, frame by frame into `sink`, and
// closes it (also when it throws). Throws std::runtime_error naming `name`:
// a screen or frame with a side beyond kMaxLadoGif (with its size), a frame
// without pixels, a file without frames, the library's read errors and a
// failed allocation (also those the sink throws).
void ReadGifRecords(GifFileType* gif, const std::string& name, GifFrameSink& sink);

// "Arquivo GIF <name>: <the library's text for code>."
std::string GifErrorText(const std::string& name, int code);

} // namespace corvane
