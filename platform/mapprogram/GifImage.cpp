#include "GifImage.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include <gif_lib.h>

#include <fmt/format.h>

namespace corvane {

namespace {

std::runtime_error gifError(const std::string& fileName, int code)
{
    const char* why = GifErrorString(code);
    return std::runtime_error(fmt::format("Arquivo GIF {}: {}.", fileName, why ? why : "erro desconhecido"));
}

struct ColorMapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using ColorMap = std::unique_ptr<ColorMapObject, ColorMapDeleter>;

ColorMap makeMap(const QImage& img)
{
    QList<QRgb> table = img.colorTable();
    table.resize(256, qRgb(0, 0, 0));
    ColorMap map(GifMakeMapObject(256, nullptr));
    if (!map)
        throw std::bad_alloc();
    for (int k = 0; k < 256; ++k) {
        map->Colors[k].Red = GifByteType(qRed(table[k]));
        map->Colors[k].Green = GifByteType(qGreen(table[k]));
        map->Colors[k].Blue = GifByteType(qBlue(table[k]));
    }
    return map;
}

// An open output file: closed (and freed) on every path out of save().
class GifWriter {
public:
    GifWriter(const std::string& fileName) : fileName_(fileName)
    {
        int err = 0;
        gif_ = EGifOpenFileName(fileName.c_str(), false, &err);
        if (!gif_)
            throw gifError(fileName, err);
    }
    ~GifWriter()
    {
        if (gif_)
            EGifCloseFile(gif_, nullptr);
    }
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;

    GifFileType* get() const { return gif_; }
    // Throws for a failed call of the library.
    void check(int result) const
    {
        if (result == GIF_ERROR)
            throw gifError(fileName_, gif_->Error);
    }
    // Writes the trailer and closes the file.
    void close()
    {
        int err = 0;
        GifFileType* gif = gif_;
        gif_ = nullptr;
        if (EGifCloseFile(gif, &err) == GIF_ERROR)
            throw gifError(fileName_, err);
    }

private:
    std::string fileName_;
    GifFileType* gif_ = nullptr;
};

// The extensions of a frame, before its image: the looping block, then the
// graphic control block.
void putExtensions(const GifWriter& out, const GifFrame& f)
{
    GifFileType* gif = out.get();
    if (f.loopCount) {
        static const char app[] = "NETSCAPE2.0";
        const unsigned char sub[3] = {1, GifByteType(*f.loopCount & 0xff), GifByteType((*f.loopCount >> 8) & 0xff)};
        out.check(EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE));
        out.check(EGifPutExtensionBlock(gif, 11, app));
        out.check(EGifPutExtensionBlock(gif, 3, sub));
        out.check(EGifPutExtensionTrailer(gif));
    }
    if (f.hasControl) {
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
        gcb.UserInputFlag = false;
        gcb.DelayTime = f.delayCs;
        gcb.TransparentColor = f.transparent ? f.transparentIndex : NO_TRANSPARENT_COLOR;
        unsigned char buf[4];
        EGifGCBToExtension(&gcb, buf);
        out.check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, buf));
    }
}

void putFrame(const GifWriter& out, const GifFrame& f, std::vector<GifPixelType>& line)
{
    putExtensions(out, f);
    const int w = f.image.width(), h = f.image.height();
    const ColorMap map = makeMap(f.image);
    out.check(EGifPutImageDesc(out.get(), f.left, f.top, w, h, false, map.get()));
    // The library masks the pixels of the line it is given: hand it a copy.
    line.resize(size_t(w));
    for (int y = 0; y < h; ++y) {
        std::memcpy(line.data(), f.image.constScanLine(y), size_t(w));
        out.check(EGifPutLine(out.get(), line.data(), w));
    }
}

} // namespace

GifFrame& GifImage::addFrame(const QImage& picture)
{
    GifFrame f;
    f.image = picture.format() == QImage::Format_Indexed8
                  ? picture
                  : picture.convertToFormat(QImage::Format_RGB32)
                        .convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    frames.push_back(std::move(f));
    return frames.back();
}

void GifImage::save(const std::string& fileName) const
{
    if (frames.empty())
        throw std::runtime_error(fmt::format("Arquivo GIF {}: nenhum quadro.", fileName));
    int w = width, h = height;
    bool extensions = false;
    for (const auto& f : frames) {
        if (f.image.format() != QImage::Format_Indexed8 || f.image.isNull())
            throw std::runtime_error(fmt::format("Arquivo GIF {}: quadro sem paleta de 8 bits.", fileName));
        if (width == 0)
            w = std::max(w, f.left + f.image.width());
        if (height == 0)
            h = std::max(h, f.top + f.image.height());
        extensions = extensions || f.hasControl || f.loopCount;
    }
    if (w > 65535 || h > 65535)
        throw std::runtime_error(fmt::format("Arquivo GIF {}: imagem grande demais.", fileName));
    // Frames go out one by one, so nothing of them is held by the library.
    GifWriter out(fileName);
    EGifSetGifVersion(out.get(), extensions); // GIF89a only when it needs its extensions
    const ColorMap screenMap = makeMap(frames.front().image);
    out.check(EGifPutScreenDesc(out.get(), w, h, 8, 0, screenMap.get()));
    std::vector<GifPixelType> line;
    for (const auto& f : frames)
        putFrame(out, f, line);
    out.close();
}

GifImage GifImage::load(const std::string& fileName)
{
    int err = 0;
    GifFileType* gif = DGifOpenFileName(fileName.c_str(), &err);
    if (!gif)
        throw gifError(fileName, err);
    if (DGifSlurp(gif) == GIF_ERROR) {
        const int code = gif->Error;
        DGifCloseFile(gif, &err);
        throw gifError(fileName, code);
    }
    GifImage out;
    out.width = gif->SWidth;
    out.height = gif->SHeight;
    for (int k = 0; k < gif->ImageCount; ++k) {
        const SavedImage& si = gif->SavedImages[k];
        const ColorMapObject* map = si.ImageDesc.ColorMap ? si.ImageDesc.ColorMap : gif->SColorMap;
        const int w = si.ImageDesc.Width, h = si.ImageDesc.Height;
        if (!map || w <= 0 || h <= 0 || si.ImageDesc.Left + w > out.width || si.ImageDesc.Top + h > out.height) {
            DGifCloseFile(gif, &err);
            throw std::runtime_error(fmt::format("Arquivo GIF {}: quadro {} inválido.", fileName, k + 1));
        }
        GifFrame f;
        f.left = si.ImageDesc.Left;
        f.top = si.ImageDesc.Top;
        f.image = QImage(w, h, QImage::Format_Indexed8);
        QList<QRgb> table;
        for (int c = 0; c < map->ColorCount; ++c)
            table.push_back(qRgb(map->Colors[c].Red, map->Colors[c].Green, map->Colors[c].Blue));
        f.image.setColorTable(table);
        for (int y = 0; y < h; ++y) {
            auto* line = f.image.scanLine(y);
            std::memcpy(line, si.RasterBits + size_t(y) * w, size_t(w));
            for (int x = 0; x < w; ++x)
                if (line[x] >= map->ColorCount)
                    line[x] = 0;
        }
        GraphicsControlBlock gcb;
        if (DGifSavedExtensionToGCB(gif, k, &gcb) == GIF_OK) {
            f.hasControl = true;
            f.delayCs = gcb.DelayTime;
            f.transparent = gcb.TransparentColor != NO_TRANSPARENT_COLOR;
            f.transparentIndex = f.transparent ? gcb.TransparentColor : 0;
        }
        for (int e = 0; e + 1 < si.ExtensionBlockCount; ++e) {
            const ExtensionBlock& b = si.ExtensionBlocks[e];
            const ExtensionBlock& n = si.ExtensionBlocks[e + 1];
            if (b.Function == APPLICATION_EXT_FUNC_CODE && b.ByteCount == 11 &&
                std::memcmp(b.Bytes, "NETSCAPE2.0", 11) == 0 && n.Function == CONTINUE_EXT_FUNC_CODE &&
                n.ByteCount >= 3 && n.Bytes[0] == 1)
                f.loopCount = n.Bytes[1] | (n.Bytes[2] << 8);
        }
        out.frames.push_back(std::move(f));
    }
    DGifCloseFile(gif, &err);
    return out;
}

void GifImage::mergeColors()
{
    for (auto& f : frames) {
        const QList<QRgb> table = f.image.colorTable();
        QList<QRgb> merged;
        std::vector<bool> keepApart; // entries that hold the transparent colour
        std::vector<uchar> remap(size_t(table.size()));
        for (qsizetype k = 0; k < table.size(); ++k) {
            const bool transparent = f.transparent && k == f.transparentIndex;
            qsizetype at = -1;
            if (!transparent)
                for (qsizetype j = 0; j < merged.size() && at < 0; ++j)
                    if (merged[j] == table[k] && !keepApart[size_t(j)])
                        at = j;
            if (at < 0) {
                at = merged.size();
                merged.push_back(table[k]);
                keepApart.push_back(transparent);
            }
            remap[size_t(k)] = uchar(at);
        }
        for (int y = 0; y < f.image.height(); ++y) {
            uchar* line = f.image.scanLine(y);
            for (int x = 0; x < f.image.width(); ++x)
                line[x] = line[x] < remap.size() ? remap[line[x]] : 0;
        }
        if (f.transparent && size_t(f.transparentIndex) < remap.size())
            f.transparentIndex = remap[size_t(f.transparentIndex)];
        f.image.setColorTable(merged);
    }
}

QImage GifImage::toRgb(const GifFrame& f)
{
    return f.image.convertToFormat(QImage::Format_RGB32);
}

} // namespace corvane
