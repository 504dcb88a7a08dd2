/*
 * Loads and saves GIF files as 8-bit indexed pictures and merges equal palette entries. Loading
 * hands a PictureFrames sink to ReadGifRecords, and the sink fills a GifImage frame by frame.
 * Saving passes the frames to a GifWriter: the first put opens a temporary file, and close
 * completes it and renames it to the target, so an error while writing leaves an existing target
 * as it was. The header is written again at the end, because the picture's size and the version
 * can depend on the last frame.
 */
#include "GifImage.h"

#include "GifRecords.h"

#include <algorithm>
#include <cstdio>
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
    // Padding with black gives an entry to any value an 8-bit pixel can hold.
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

// The extensions of a frame, before its image: the looping block, then the
// graphic control block.
void putExtensions(GifFileType* gif, const std::string& fileName, const GifFrame& f)
{
    const auto check = [&](int result) {
        if (result == GIF_ERROR)
            throw gifError(fileName, gif->Error);
    };
    // This asks whether a count is set, not whether it is nonzero: a count of 0 still writes the
    // block.
    if (f.loopCount) {
        static const char app[] = "NETSCAPE2.0";
        // The count goes low byte first after the leading 1: 300 is stored as 44, 1.
        const unsigned char sub[3] = {1, GifByteType(*f.loopCount & 0xff), GifByteType((*f.loopCount >> 8) & 0xff)};
        check(EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE));
        check(EGifPutExtensionBlock(gif, 11, app));
        check(EGifPutExtensionBlock(gif, 3, sub));
        check(EGifPutExtensionTrailer(gif));
    }
    if (f.hasControl) {
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
        gcb.UserInputFlag = false;
        gcb.DelayTime = f.delayCs;
        gcb.TransparentColor = f.transparent ? f.transparentIndex : NO_TRANSPARENT_COLOR;
        unsigned char buf[4];
        EGifGCBToExtension(&gcb, buf);
        check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, buf));
    }
}

} // namespace

GifFrame& GifImage::addFrame(const QImage& picture)
{
    frames.push_back(makeFrame(picture));
    return frames.back();
}

GifFrame GifImage::makeFrame(const QImage& picture)
{
    GifFrame f;
    // An indexed picture keeps its palette and pixel values. Others pass through RGB32, which
    // drops any alpha channel, and are then reduced to the closest palette colours without
    // dithering.
    f.image = picture.format() == QImage::Format_Indexed8
                  ? picture
                  : picture.convertToFormat(QImage::Format_RGB32)
                        .convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    return f;
}

// A width or height of 0 means that the side is taken from the frames. temporary_ is built from
// the member fileName_, since the parameter has been moved from, so fileName_ must be declared
// before it in the class.
GifWriter::GifWriter(std::string fileName, int width, int height)
    : fileName_(std::move(fileName)), temporary_(fileName_ + ".tmp"), width_(width), height_(height)
{
}

GifWriter::~GifWriter()
{
    // gif_ is still set here only when close was not reached, for instance after put threw; the
    // unfinished temporary file is then removed.
    if (gif_) {
        EGifCloseFile(gif_, nullptr);
        std::remove(temporary_.c_str());
    }
}

void GifWriter::open(const GifFrame& first)
{
    int err = 0;
    // The false lets the library overwrite a temporary file left under the same name.
    gif_ = EGifOpenFileName(temporary_.c_str(), false, &err);
    if (!gif_)
        throw gifError(fileName_, err);
    // GIF89a only when a frame needs its extensions: the header is set again
    // when the file closes, as are the screen's sides taken from the frames.
    EGifSetGifVersion(gif_, first.hasControl || first.loopCount);
    const ColorMap screenMap = makeMap(first.image);
    const int w = width_ ? width_ : first.left + first.image.width();
    const int h = height_ ? height_ : first.top + first.image.height();
    if (EGifPutScreenDesc(gif_, w, h, 8, 0, screenMap.get()) == GIF_ERROR)
        throw gifError(fileName_, gif_->Error);
}

void GifWriter::put(const GifFrame& f)
{
    if (f.image.format() != QImage::Format_Indexed8 || f.image.isNull())
        throw std::runtime_error(fmt::format("Arquivo GIF {}: quadro sem paleta de 8 bits.", fileName_));
    const int w = f.image.width(), h = f.image.height();
    // The extent is the farthest right and bottom edge so far: a frame at 10 of width 50, then one
    // at 40 of width 30, give 60 and then 70.
    extentW_ = std::max(extentW_, f.left + w);
    extentH_ = std::max(extentH_, f.top + h);
    // GIF stores a side in 16 bits. The test applies to sides taken from the frames and comes
    // before open, so a first frame that is too large creates no file.
    if ((width_ == 0 && extentW_ > 65535) || (height_ == 0 && extentH_ > 65535))
        throw std::runtime_error(fmt::format("Arquivo GIF {}: imagem grande demais.", fileName_));
    if (!gif_)
        open(f);
    // Collected over the frames written, because the version set by open knew just the first one.
    extensions_ = extensions_ || f.hasControl || f.loopCount;
    putExtensions(gif_, fileName_, f);
    // The frame gets a palette of its own, so frames need not share colours.
    const ColorMap map = makeMap(f.image);
    if (EGifPutImageDesc(gif_, f.left, f.top, w, h, false, map.get()) == GIF_ERROR)
        throw gifError(fileName_, gif_->Error);
    // The library masks the pixels of the line it is given: hand it a copy.
    line_.resize(size_t(w));
    for (int y = 0; y < h; ++y) {
        std::memcpy(line_.data(), f.image.constScanLine(y), size_t(w));
        if (EGifPutLine(gif_, line_.data(), w) == GIF_ERROR)
            throw gifError(fileName_, gif_->Error);
    }
    ++frames_;
}

void GifWriter::close()
{
    // This also refuses a second close, since the first one clears gif_.
    if (!gif_)
        throw std::runtime_error(fmt::format("Arquivo GIF {}: nenhum quadro.", fileName_));
    int err = 0;
    GifFileType* gif = gif_;
    // Cleared before closing, so that the destructor does not close the same handle again if the
    // code below throws.
    gif_ = nullptr;
    if (EGifCloseFile(gif, &err) == GIF_ERROR) {
        std::remove(temporary_.c_str());
        throw gifError(fileName_, err);
    }
    const int w = width_ ? width_ : extentW_, h = height_ ? height_ : extentH_;
    // The file's first ten bytes: signature, version and the two sides, low byte first. A width of
    // 640 is stored as 0x80, 0x02.
    const char head[10] = {
        'G', 'I', 'F', '8', extensions_ ? '9' : '7', 'a', char(w & 0xff), char(w >> 8), char(h & 0xff), char(h >> 8)};
    bool ok = false;
    // Mode "r+b" writes over the first bytes and keeps the rest; "wb" would empty the file.
    if (std::FILE* out = std::fopen(temporary_.c_str(), "r+b")) {
        ok = std::fwrite(head, 1, sizeof head, out) == sizeof head;
        // fclose comes before ok so that the file is closed even after a short write. Its result
        // counts too, as buffered bytes may fail only there.
        ok = std::fclose(out) == 0 && ok;
    }
    if (!ok || std::rename(temporary_.c_str(), fileName_.c_str()) != 0) {
        std::remove(temporary_.c_str());
        throw gifError(fileName_, E_GIF_ERR_WRITE_FAILED);
    }
}

// If put throws, the writer's destructor removes the temporary file.
void GifImage::save(const std::string& fileName) const
{
    GifWriter out(fileName, width, height);
    for (const auto& f : frames)
        out.put(f);
    out.close();
}

namespace {

// The frames of a file as pictures, each row decoded into its picture.
class PictureFrames : public GifFrameSink {
public:
    // Both arguments are kept as references and must outlive the sink.
    PictureFrames(GifImage& out, const std::string& fileName) : out_(out), fileName_(fileName) {}

    // Has to come before the first frame, which is checked against these sides.
    void screen(const GifFileType& gif) override
    {
        out_.width = gif.SWidth;
        out_.height = gif.SHeight;
    }

    void frame(const GifFrameRecord& r) override
    {
        const GifImageDesc& d = *r.desc;
        // A frame needs a palette and must lie inside the screen: on a screen 100 wide, one at 60
        // of width 50 reaches 110 and is refused. The message counts frames from 1.
        if (!r.colorMap || d.Left + d.Width > out_.width || d.Top + d.Height > out_.height)
            throw std::runtime_error(fmt::format("Arquivo GIF {}: quadro {} inválido.", fileName_, r.index + 1));
        // The sum runs over the frames so far and is tested before the picture is allocated, so an
        // excessive size costs no memory.
        pixels_ += static_cast<long long>(d.Width) * d.Height;
        if (pixels_ > kMaxPixelsGif)
            throw std::runtime_error(
                fmt::format("Arquivo GIF {}: com o quadro {} de {} x {} pixels, os quadros somam {} "
                            "pixels, mais que o limite de {} pixels.",
                            fileName_, r.index + 1, d.Width, d.Height, pixels_, kMaxPixelsGif));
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
        // The frame is stored before its pixels are known; codes then fills the last one, so it
        // must follow the frame call it belongs to.
        out_.frames.push_back(std::move(f));
    }
    void codes(const GifFrameRecord& r, GifCodes&& codes) override
    {
        QImage& image = out_.frames.back().image;
        // Rows are decoded straight into the picture through scanLine, because Qt pads lines to
        // four bytes and they need not be contiguous.
        DecodeGifCodes(
            codes, image.width(), image.height(), r.desc->Interlace, [&](int y) { return image.scanLine(y); },
            fileName_);
        // An index past the palette shows its first colour.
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
                // Set before the block is parsed, so a later control block is ignored even if the
                // first cannot be read.
                control = true;
                GraphicsControlBlock gcb;
                if (DGifExtensionToGCB(b.ByteCount, b.Bytes, &gcb) == GIF_OK) {
                    f.hasControl = true;
                    f.delayCs = gcb.DelayTime;
                    f.transparent = gcb.TransparentColor != NO_TRANSPARENT_COLOR;
                    f.transparentIndex = f.transparent ? gcb.TransparentColor : 0;
                }
            }
            // The looping block takes two entries, the application's name and then its data, so
            // the last entry cannot begin one.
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
    long long pixels_ = 0;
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

// Within a frame, equal colours collapse onto their first entry and the pixels are renumbered. The
// transparent entry stays separate, or opaque pixels of the same colour would become transparent.
// With red, blue, red, blue and transparent index 3, the palette becomes red, blue, blue, remap is
// 0, 1, 0, 2 and the transparent index is 2.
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
            // The merged table is no longer than the old one, so the new index still fits a
            // pixel's byte.
            remap[size_t(k)] = uchar(at);
        }
        // Pixels past the palette become 0; with an empty palette that is the whole picture.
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

// The result has the frame's own size, not the screen's, and transparent pixels show their palette
// colour.
QImage GifImage::toRgb(const GifFrame& f)
{
    return f.image.convertToFormat(QImage::Format_RGB32);
}

} // namespace corvane
