#include "GifImage.h"

#include "GifRecords.h"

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
    return std::runtime_error(GifErrorText(fileName, code));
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

namespace {

// The frames of a file as pictures, each row decoded into its picture.
class PictureFrames : public GifFrameSink {
public:
    PictureFrames(GifImage& out, const std::string& fileName) : out_(out), fileName_(fileName) {}

    void screen(const GifFileType& gif) override
    {
        out_.width = gif.SWidth;
        out_.height = gif.SHeight;
    }

    void frame(const GifFrameRecord& r) override
    {
        const GifImageDesc& d = *r.desc;
        if (!r.colorMap || d.Left + d.Width > out_.width || d.Top + d.Height > out_.height)
            throw std::runtime_error(fmt::format("Arquivo GIF {}: quadro {} inválido.", fileName_, r.index + 1));
        GifFrame f;
        f.left = d.Left;
        f.top = d.Top;
        f.image = QImage(d.Width, d.Height, QImage::Format_Indexed8);
        if (f.image.isNull())
            throw std::bad_alloc();
        QList<QRgb> table;
        for (int c = 0; c < r.colorMap->ColorCount; ++c)
            table.push_back(qRgb(r.colorMap->Colors[c].Red, r.colorMap->Colors[c].Green, r.colorMap->Colors[c].Blue));
        f.image.setColorTable(table);
        readExtensions(r, f);
        out_.frames.push_back(std::move(f));
    }
    GifPixelType* row(int y) override { return out_.frames.back().image.scanLine(y); }
    void frameDone(const GifFrameRecord& r) override
    {
        // An index past the palette shows its first colour.
        QImage& image = out_.frames.back().image;
        const int width = image.width(), height = image.height();
        const int colours = r.colorMap->ColorCount;
        for (int y = 0; y < height; ++y) {
            uchar* line = image.scanLine(y);
            for (int x = 0; x < width; ++x)
                if (line[x] >= colours)
                    line[x] = 0;
        }
    }

private:
    // The first graphic control block, and the looping block.
    static void readExtensions(const GifFrameRecord& r, GifFrame& f)
    {
        bool control = false;
        for (int e = 0; e < r.blockCount; ++e) {
            const ExtensionBlock& b = r.blocks[e];
            if (b.Function == GRAPHICS_EXT_FUNC_CODE && !control) {
                control = true;
                GraphicsControlBlock gcb;
                if (DGifExtensionToGCB(b.ByteCount, b.Bytes, &gcb) == GIF_OK) {
                    f.hasControl = true;
                    f.delayCs = gcb.DelayTime;
                    f.transparent = gcb.TransparentColor != NO_TRANSPARENT_COLOR;
                    f.transparentIndex = f.transparent ? gcb.TransparentColor : 0;
                }
            }
            if (e + 1 >= r.blockCount)
                continue;
            const ExtensionBlock& n = r.blocks[e + 1];
            if (b.Function == APPLICATION_EXT_FUNC_CODE && b.ByteCount == 11 &&
                std::memcmp(b.Bytes, "NETSCAPE2.0", 11) == 0 && n.Function == CONTINUE_EXT_FUNC_CODE &&
                n.ByteCount >= 3 && n.Bytes[0] == 1)
                f.loopCount = n.Bytes[1] | (n.Bytes[2] << 8);
        }
    }

    GifImage& out_;
    const std::string& fileName_;
};

} // namespace

GifImage GifImage::load(const std::string& fileName)
{
    int err = 0;
    GifFileType* gif = DGifOpenFileName(fileName.c_str(), &err);
    if (!gif) // a short file fails without a code
        throw gifError(fileName, err ? err : D_GIF_ERR_READ_FAILED);
    GifImage out;
    PictureFrames frames(out, fileName);
    ReadGifRecords(gif, fileName, frames);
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
