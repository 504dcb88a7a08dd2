// A GIF frame's pixels as the file stores them (the LZW code size and the
// data sub-blocks), decoded row by row when the frame is shown and encoded
// when its pixels change. Holding a frame this way costs what the file
// spent on it, not its area.
#pragma once

#include <gif_lib.h>

#include <functional>
#include <string>
#include <vector>

namespace corvane {

struct GifCodes {
    int codeSize = 0;   // the LZW minimum code size, 2 to 8
    std::string blocks; // the data sub-blocks, each after its length byte, without the empty one that ends them
    bool empty() const { return blocks.empty(); }
};

// Decodes `codes` of a frame of width x height pixels: row(y) gives the
// storage of picture row y (width pixels); interlaced codes come in four
// passes and go to their rows in picture order. Throws std::runtime_error
// naming `name` for damaged data (the program's words).
void DecodeGifCodes(const GifCodes& codes, int width, int height, bool interlaced,
                    const std::function<GifPixelType*(int y)>& row, const std::string& name);

// The whole frame decoded, row by row.
std::vector<GifPixelType> DecodeGifPixels(const GifCodes& codes, int width, int height, bool interlaced,
                                          const std::string& name);

// Checks that the codes decode to a whole frame, holding one row.
void CheckGifCodes(const GifCodes& codes, int width, int height, bool interlaced, const std::string& name);

// Encodes width x height pixels (row by row, not interlaced) at `codeSize`
// (2 to 8; a pixel is taken modulo 2^codeSize).
GifCodes EncodeGifCodes(const GifPixelType* pixels, int width, int height, int codeSize);

// The smallest code size that holds `colours` palette entries (2 at least).
int GifCodeSizeFor(int colours);

} // namespace corvane
