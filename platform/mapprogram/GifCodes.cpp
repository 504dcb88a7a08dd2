/*
 * Converts between a frame's stored LZW sub-blocks and its pixels, leaving the LZW work to giflib.
 * Decoding wraps the blocks in a minimal one-frame GIF, which readStream serves from memory.
 * Encoding lets the library write a whole GIF into a string and cuts the code size and sub-blocks
 * out of it. DecodeGifPixels and CheckGifCodes differ from DecodeGifCodes just in where the rows
 * go.
 */
#include "GifCodes.h"

#include "GifRecords.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace corvane {

namespace {

std::string le16(int v)
{
    return {char(v & 0xff), char((v >> 8) & 0xff)};
}

// The frame as a GIF of its own, read from three pieces without a copy of
// the codes: the header up to the code size, the codes, the end.
struct FrameStream {
    // The strings are pointed to, not owned, and must outlive the decoder that reads them.
    const std::string* pieces[3];
    size_t piece = 0, at = 0;
};

int readStream(GifFileType* gif, GifByteType* buf, int n)
{
    auto* s = static_cast<FrameStream*>(gif->UserData);
    int done = 0;
    // One request may span several pieces. A count below n tells the library that the data has run
    // out.
    while (done < n && s->piece < 3) {
        const std::string& p = *s->pieces[s->piece];
        const size_t take = std::min(size_t(n - done), p.size() - s->at);
        std::memcpy(buf + done, p.data() + s->at, take);
        done += int(take);
        s->at += take;
        if (s->at == p.size()) {
            ++s->piece;
            s->at = 0;
        }
    }
    return done;
}

struct DecoderCloser {
    void operator()(GifFileType* gif) const
    {
        int err = 0;
        DGifCloseFile(gif, &err);
    }
};

int writeString(GifFileType* gif, const GifByteType* buf, int n)
{
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(buf), size_t(n));
    return n;
}

struct MapDeleter {
    void operator()(ColorMapObject* m) const { GifFreeMapObject(m); }
};

} // namespace

int GifCodeSizeFor(int colours)
{
    // 2 colours give 2 bits, 5 give 3, and 256 or more give 8.
    int bits = 2;
    while ((1 << bits) < colours && bits < 8)
        ++bits;
    return bits;
}

void DecodeGifCodes(const GifCodes& codes, int width, int height, bool interlaced,
                    const std::function<GifPixelType*(int y)>& row, const std::string& name)
{
    if (codes.codeSize < 2 || codes.codeSize > 8 || codes.empty())
        throw std::runtime_error(GifErrorText(name, D_GIF_ERR_IMAGE_DEFECT));
    // A screen without a palette, then one image at 0, 0 and its code size. Pixels are read as
    // indices, so no colours are needed.
    const std::string head = "GIF89a" + le16(width) + le16(height) + std::string(3, '\0') + "," + le16(0) + le16(0) +
                             le16(width) + le16(height) + std::string(1, interlaced ? '\x40' : '\0') +
                             std::string(1, char(codes.codeSize));
    // The explicit length keeps the leading zero byte, which is the empty sub-block that ends the
    // codes; the semicolon ends the file.
    static const std::string tail("\0;", 2);
    FrameStream stream{{&head, &codes.blocks, &tail}};
    int err = 0;
    const std::unique_ptr<GifFileType, DecoderCloser> gif(DGifOpen(&stream, readStream, &err));
    if (!gif)
        throw std::runtime_error(GifErrorText(name, err ? err : D_GIF_ERR_READ_FAILED));
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR || type != IMAGE_DESC_RECORD_TYPE ||
        DGifGetImageDesc(gif.get()) == GIF_ERROR)
        throw std::runtime_error(GifErrorText(name, gif->Error ? gif->Error : D_GIF_ERR_IMAGE_DEFECT));
    auto line = [&](int y) {
        if (DGifGetLine(gif.get(), row(y), width) == GIF_ERROR)
            throw std::runtime_error(GifErrorText(name, gif->Error));
    };
    if (!interlaced) {
        for (int y = 0; y < height; ++y)
            line(y);
        return;
    }
    // The library delivers lines in stored order. For a height of 10 they go to rows 0, 8, then 4,
    // then 2, 6, then 1, 3, 5, 7, 9.
    static constexpr int first[] = {0, 4, 2, 1}, step[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = first[pass]; y < height; y += step[pass])
            line(y);
}

std::vector<GifPixelType> DecodeGifPixels(const GifCodes& codes, int width, int height, bool interlaced,
                                          const std::string& name)
{
    std::vector<GifPixelType> pixels(size_t(width) * size_t(height));
    DecodeGifCodes(
        codes, width, height, interlaced, [&](int y) { return pixels.data() + size_t(y) * size_t(width); }, name);
    return pixels;
}

void CheckGifCodes(const GifCodes& codes, int width, int height, bool interlaced, const std::string& name)
{
    std::vector<GifPixelType> scratch(static_cast<size_t>(width));
    DecodeGifCodes(
        codes, width, height, interlaced, [&](int) { return scratch.data(); }, name);
}

GifCodes EncodeGifCodes(const GifPixelType* pixels, int width, int height, int codeSize)
{
    codeSize = std::clamp(codeSize, 2, 8);
    std::string out;
    int err = 0;
    GifFileType* gif = EGifOpen(&out, writeString, &err);
    if (!gif)
        throw std::bad_alloc();
    const std::unique_ptr<ColorMapObject, MapDeleter> map(GifMakeMapObject(1 << codeSize, nullptr));
    std::vector<GifPixelType> line(static_cast<size_t>(width));
    bool ok = map && EGifPutScreenDesc(gif, width, height, codeSize, 0, map.get()) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
    // A failed step ends the loop without returning, so that the encoder is still closed below.
    for (int y = 0; ok && y < height; ++y) {
        // The library masks the pixels of the line it is given: hand it a copy.
        std::memcpy(line.data(), pixels + size_t(y) * size_t(width), size_t(width));
        ok = EGifPutLine(gif, line.data(), width) == GIF_OK;
    }
    // Closing stands first in the condition so that it runs even when ok is already false.
    if (EGifCloseFile(gif, &err) == GIF_ERROR || !ok)
        throw std::bad_alloc(); // writing into memory fails only for memory
    // Header, screen descriptor, the map, the frame's descriptor: then the
    // code size and the sub-blocks up to the empty one.
    size_t at = 13 + 3 * (size_t(1) << codeSize);
    // For code size 8 the descriptor's comma must stand at 13 + 3 * 256 = 781, and the code size
    // ten bytes later, at 791.
    if (at + 11 > out.size() || out[at] != ',')
        throw std::logic_error("GIF encoder wrote an unexpected layout");
    at += 10;
    GifCodes codes;
    codes.codeSize = static_cast<unsigned char>(out[at++]);
    // A block is copied with its length byte, hence n + 1. The empty block is left out because
    // DecodeGifCodes supplies it.
    while (at < out.size() && out[at] != '\0') {
        const size_t n = static_cast<unsigned char>(out[at]);
        codes.blocks.append(out, at, n + 1);
        at += n + 1;
    }
    return codes;
}

} // namespace corvane
