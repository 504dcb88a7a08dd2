/*
 * Holds GIF images as blocks in memory and moves them to and from files or byte strings through
 * giflib. Loading opens a handle over a reader callback, and a frame sink turns each record into a
 * TGIFFrame with its extensions and its still compressed codes. Pixels are decoded only on
 * request, and SetPixels encodes them again. Saving goes through one writer function for both
 * targets, copying the codes unchanged where the palette size allows it. Colour lookups go through
 * ActiveColorMap, which prefers a frame's own map over the global one.
 */
#include "GIFImage.h"

#include "GifRecords.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sstream>
#include <stdexcept>

#include <gif_lib.h>

#include <fmt/format.h>

namespace gif {

// The smallest width from 1 to 8 that can index the entries: 5 colours need 3 bits, 16 need 4. An
// empty map also gives 1, so callers that care test Count() first.
int TGIFColorMap::BitsPerPixel() const
{
    int bits = 1;
    while ((1 << bits) < Count() && bits < 8)
        ++bits;
    return bits;
}

std::unique_ptr<TGIFExtension> TGIFGraphicControlExtension::clone() const
{
    return std::make_unique<TGIFGraphicControlExtension>(*this);
}
std::unique_ptr<TGIFExtension> TGIFCommentExtension::clone() const
{
    return std::make_unique<TGIFCommentExtension>(*this);
}
std::unique_ptr<TGIFExtension> TGIFTextExtension::clone() const
{
    return std::make_unique<TGIFTextExtension>(*this);
}
std::unique_ptr<TGIFExtension> TGIFApplicationExtension::clone() const
{
    return std::make_unique<TGIFApplicationExtension>(*this);
}
std::unique_ptr<TGIFExtension> TGIFAppExtNSLoop::clone() const
{
    return std::make_unique<TGIFAppExtNSLoop>(*this);
}

TGIFGraphicControlExtension* TGIFFrame::GraphicControlExtension() const
{
    // The first graphic control extension wins; the pointer returned still belongs to the frame.
    for (const auto& e : Extensions)
        if (auto* g = dynamic_cast<TGIFGraphicControlExtension*>(e.get()))
            return g;
    return nullptr;
}

std::unique_ptr<TGIFFrame> TGIFFrame::clone() const
{
    auto f = std::make_unique<TGIFFrame>();
    f->Left = Left;
    f->Top = Top;
    f->Width = Width;
    f->Height = Height;
    f->Interlaced = Interlaced;
    f->ColorMap = ColorMap;
    f->Codes = Codes;
    // Extensions are held by unique_ptr, so each is copied through its virtual clone, which keeps
    // its concrete type.
    for (const auto& e : Extensions)
        f->Extensions.push_back(e->clone());
    return f;
}

const TGIFColorMap& TGIFImage::ActiveColorMap(const TGIFFrame& f) const
{
    // An empty local map means the frame has none. The result can still be empty if the global map
    // is empty too, which reading and writing check for.
    return f.ColorMap.Count() > 0 ? f.ColorMap : GlobalColorMap;
}

TGIFColorMap& TGIFImage::ActiveColorMap(TGIFFrame& f)
{
    return f.ColorMap.Count() > 0 ? f.ColorMap : GlobalColorMap;
}

int TGIFImage::BitsPerPixel() const
{
    return GlobalColorMap.Count() > 0 ? GlobalColorMap.BitsPerPixel() : 0;
}

std::vector<uint8_t> TGIFImage::Pixels(const TGIFFrame& f) const
{
    if (f.Empty())
        return {};
    if (f.Codes.empty()) // a frame given no pixels reads as its first colour
        return std::vector<uint8_t>(size_t(f.Width) * size_t(f.Height), 0);
    std::vector<uint8_t> px = corvane::DecodeGifPixels(f.Codes, f.Width, f.Height, f.Interlaced, "[memória]");
    // Indices past the palette are turned into 0, so with a palette that is not empty the result
    // can index it directly. The stored codes keep the original values.
    const size_t colours = size_t(ActiveColorMap(f).Count());
    for (auto& p : px)
        if (p >= colours)
            p = 0;
    return px;
}

void TGIFImage::SetPixels(TGIFFrame& f, const std::vector<uint8_t>& pixels) const
{
    SetPixels(f, pixels, ActiveColorMap(f).Count());
}

// Takes the palette size separately, so a caller can encode for a map that the frame does not hold
// yet. The count fixes the code size, and putPixels later compares that size with the active
// map's.
void TGIFImage::SetPixels(TGIFFrame& f, const std::vector<uint8_t>& pixels, int colours) const
{
    // Negative sides count as 0 here, so an empty frame accepts only an empty vector.
    if (pixels.size() != size_t(std::max(f.Width, 0)) * size_t(std::max(f.Height, 0)))
        throw std::logic_error("SetPixels: the pixels are not the frame's size");
    f.Codes = f.Empty() ? corvane::GifCodes{}
                        : corvane::EncodeGifCodes(pixels.data(), f.Width, f.Height, corvane::GifCodeSizeFor(colours));
    // The new codes hold the rows from top to bottom, so an interlace flag left from loading would
    // make decoding shuffle them.
    f.Interlaced = false;
}

void TGIFImage::Warning(const std::string& source, TGIFSeverity severity, const std::string& message) const
{
    if (Events.OnWarning)
        Events.OnWarning(source, severity, message);
}

void TGIFImage::Progress(TGIFProgressStage stage, int percent, const std::string& message) const
{
    if (Events.OnProgress)
        Events.OnProgress(stage, percent, message);
}

TGIFImage TGIFImage::clone() const
{
    TGIFImage g;
    g.Width = Width;
    g.Height = Height;
    g.ColorResolution = ColorResolution;
    g.BackgroundColorIndex = BackgroundColorIndex;
    g.GlobalColorMap = GlobalColorMap;
    g.AnimationSpeed = AnimationSpeed;
    // The copy reports to the same handlers as the source.
    g.Events = Events;
    for (const auto& f : Images)
        g.Images.push_back(f->clone());
    return g;
}

namespace {

std::runtime_error gifError(const std::string& name, int code)
{
    return std::runtime_error(corvane::GifErrorText(name, code));
}

constexpr const char* kLendo = "Lendo a imagem GIF";
constexpr const char* kGravando = "Gravando a imagem GIF";

// A null map, giflib's way of saying there is none, becomes an empty one.
TGIFColorMap readMap(const ColorMapObject* m)
{
    TGIFColorMap c;
    if (m)
        for (int k = 0; k < m->ColorCount; ++k)
            c.cores.push_back(qRgb(m->Colors[k].Red, m->Colors[k].Green, m->Colors[k].Blue));
    return c;
}

std::string bytesOf(const ExtensionBlock& b)
{
    return std::string(reinterpret_cast<const char*>(b.Bytes), size_t(b.ByteCount));
}

// The extension starting at block k (its continuation blocks follow it);
// returns the index after them.
int readExtension(const TGIFImage& img, int index, const ExtensionBlock* blocks, int count, int k, TGIFFrame& frame)
{
    const ExtensionBlock& b = blocks[k];
    int end = k + 1;
    // A sub-block after the first carries the continuation code; the run of them belongs to block
    // k. Since end is at least k + 1, the caller's loop always advances.
    while (end < count && blocks[end].Function == CONTINUE_EXT_FUNC_CODE)
        ++end;
    switch (b.Function) {
    case GRAPHICS_EXT_FUNC_CODE: {
        GraphicsControlBlock gcb;
        // The length is tested first because the fixed control block has 4 bytes. A shorter or
        // rejected block is dropped with a warning and the frame is still loaded.
        if (b.ByteCount >= 4 && DGifExtensionToGCB(b.ByteCount, b.Bytes, &gcb) == GIF_OK) {
            auto g = std::make_unique<TGIFGraphicControlExtension>();
            g->Delay = gcb.DelayTime;
            g->Transparent = gcb.TransparentColor != NO_TRANSPARENT_COLOR;
            // The library marks a missing transparent colour with a negative constant; it is kept
            // out of the index, and the Transparent flag carries that fact.
            g->TransparentColorIndex = g->Transparent ? gcb.TransparentColor : 0;
            g->UserInput = gcb.UserInputFlag;
            g->Disposal = gcb.DisposalMode;
            frame.Extensions.push_back(std::move(g));
        } else {
            img.Warning(
                "TGIFGraphicControlExtension", TGIFSeverity::Warning,
                fmt::format("Quadro {}: bloco de controle gráfico de {} bytes descartado.", index + 1, b.ByteCount));
        }
        break;
    }
    case COMMENT_EXT_FUNC_CODE: {
        auto c = std::make_unique<TGIFCommentExtension>();
        c->Text = bytesOf(b);
        for (int j = k + 1; j < end; ++j)
            c->Text += bytesOf(blocks[j]);
        frame.Extensions.push_back(std::move(c));
        break;
    }
    case PLAINTEXT_EXT_FUNC_CODE: {
        auto t = std::make_unique<TGIFTextExtension>();
        // A header that is too short leaves the fields at their defaults, but the text that
        // follows is still kept.
        if (b.ByteCount >= 12) {
            const auto* p = b.Bytes;
            // Two byte fields are stored low byte first: 0x2C, 0x01 gives 300.
            t->Left = p[0] | (p[1] << 8);
            t->Top = p[2] | (p[3] << 8);
            t->GridWidth = p[4] | (p[5] << 8);
            t->GridHeight = p[6] | (p[7] << 8);
            t->CharWidth = p[8];
            t->CharHeight = p[9];
            t->ForegroundColor = p[10];
            t->BackgroundColor = p[11];
        }
        for (int j = k + 1; j < end; ++j)
            t->Text += bytesOf(blocks[j]);
        frame.Extensions.push_back(std::move(t));
        break;
    }
    case APPLICATION_EXT_FUNC_CODE: {
        const std::string id = bytesOf(b);
        // Only the plain form, one sub-block starting with 1 and holding a two byte count, becomes
        // a loop extension. Any other shape falls to the generic branch, which keeps its blocks
        // for saving.
        if (id == "NETSCAPE2.0" && end == k + 2 && blocks[k + 1].ByteCount >= 3 && blocks[k + 1].Bytes[0] == 1) {
            auto l = std::make_unique<TGIFAppExtNSLoop>();
            l->Loops = blocks[k + 1].Bytes[1] | (blocks[k + 1].Bytes[2] << 8);
            frame.Extensions.push_back(std::move(l));
        } else {
            auto a = std::make_unique<TGIFApplicationExtension>();
            a->Identifier = id.substr(0, 8);
            a->Authentication = id.size() > 8 ? id.substr(8, 3) : std::string();
            // Each sub-block stays a separate entry, so saving can reproduce the same division.
            for (int j = k + 1; j < end; ++j)
                a->Blocks.emplace_back(blocks[j].Bytes, blocks[j].Bytes + blocks[j].ByteCount);
            frame.Extensions.push_back(std::move(a));
        }
        break;
    }
    default: // an unknown kind of block is not kept
        img.Warning("TGIFFrame", TGIFSeverity::Warning,
                    fmt::format("Quadro {}: bloco de tipo desconhecido ({}) descartado.", index + 1, b.Function));
        break;
    }
    return end;
}

struct MemoryReader {
    const std::string* bytes;
    size_t at = 0;
};

int readMemory(GifFileType* g, GifByteType* buf, int n)
{
    auto* r = static_cast<MemoryReader*>(g->UserData);
    // The position never passes the size, so the subtraction cannot wrap. At the end it copies
    // nothing and returns 0, which giflib takes as a short read.
    const size_t take = std::min(size_t(n), r->bytes->size() - r->at);
    std::memcpy(buf, r->bytes->data() + r->at, take);
    r->at += take;
    return int(take);
}

int writeMemory(GifFileType* g, const GifByteType* buf, int n)
{
    static_cast<std::string*>(g->UserData)->append(reinterpret_cast<const char*>(buf), size_t(n));
    return n;
}

// The frames of a file into the block model, each frame's codes as read.
class BlockFrames : public corvane::GifFrameSink {
public:
    BlockFrames(TGIFImage& out, const std::string& name, std::function<int()> percent)
        : out_(out), name_(name), percent_(std::move(percent))
    {
    }

    // Has to run before the first frame, since a frame without its own map is checked against the
    // global map set here.
    void screen(const GifFileType& g) override
    {
        out_.Width = g.SWidth;
        out_.Height = g.SHeight;
        out_.ColorResolution = std::max(g.SColorResolution - 1, 0); // the stored field
        out_.BackgroundColorIndex = g.SBackGroundColor;
        out_.GlobalColorMap = readMap(g.SColorMap);
    }

    void frame(const corvane::GifFrameRecord& r) override
    {
        auto f = std::make_unique<TGIFFrame>();
        f->Left = r.desc->Left;
        f->Top = r.desc->Top;
        f->Width = r.desc->Width;
        f->Height = r.desc->Height;
        f->Interlaced = r.desc->Interlace;
        f->ColorMap = readMap(r.desc->ColorMap);
        // Indices without any palette have no colour, so loading stops here rather than keeping
        // the frame.
        if (out_.ActiveColorMap(*f).Count() == 0)
            throw std::runtime_error(fmt::format("Arquivo GIF {}: quadro {} inválido.", name_, r.index + 1));
        for (int e = 0; e < r.blockCount;)
            e = readExtension(out_, r.index, r.blocks, r.blockCount, e, *f);
        // The frame is appended before its codes are known; codes() then finds it as the last of
        // the list, so the two calls must come in pairs, in this order.
        out_.Images.push_back(std::move(f));
    }
    // Kept as read, once they are known to decode to the whole frame (a
    // row at a time, so no frame's area is held).
    void codes(const corvane::GifFrameRecord& r, corvane::GifCodes&& codes) override
    {
        TGIFFrame& f = *out_.Images.back();
        const int colours = out_.ActiveColorMap(f).Count();
        std::vector<GifPixelType> row(size_t(f.Width));
        bool past = false;
        // The flag stays set once one index is out of range, and later rows are then not searched.
        const auto check = [&] {
            past = past || std::any_of(row.begin(), row.end(), [&](GifPixelType p) { return p >= colours; });
        };
        int rows = 0;
        corvane::DecodeGifCodes(
            codes, f.Width, f.Height, f.Interlaced,
            [&](int) {
                // The callback hands out the buffer for the row about to be decoded, so on entry
                // the buffer holds the row before it. The first call has nothing to check, and the
                // last row is checked after decoding. With 3 rows, two checks happen here and one
                // below.
                if (rows++ > 0)
                    check();
                return row.data();
            },
            name_);
        check();
        // Moved in only after the decoding above has finished, so codes that make it throw are
        // never stored in the frame.
        f.Codes = std::move(codes);
        if (past)
            out_.Warning("TGIFFrame", TGIFSeverity::Warning,
                         fmt::format("Quadro {}: há pixels além da paleta de {} cores, mostrados com a primeira cor.",
                                     r.index + 1, colours));
        out_.Progress(TGIFProgressStage::Running, percent_(), kLendo);
    }

private:
    TGIFImage& out_;
    // A reference, so the name passed in must live as long as the sink.
    const std::string& name_;
    std::function<int()> percent_;
};

// The ending of an operation's progress, however it ends.
class ProgressScope {
public:
    ProgressScope(const TGIFImage& img, const char* message) : img_(img), message_(message)
    {
        img_.Progress(TGIFProgressStage::Starting, 0, message_);
    }
    ~ProgressScope()
    {
        // Destructors also run while another exception is unwinding, where a second one escaping
        // would end the program; an exception from the handler is therefore swallowed.
        try {
            img_.Progress(TGIFProgressStage::Ending, 100, message_);
        } catch (...) {
        }
    }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

private:
    const TGIFImage& img_;
    const char* message_;
};

TGIFImage readImage(GifFileType* g, const std::string& name, const TGIFEvents& events, std::function<int()> percent)
{
    // The events are set before the scope below starts, or the starting notice would reach no
    // handler. The inner block ends the progress while out is still in place, since the scope and
    // the sink hold references to it.
    TGIFImage out;
    out.Events = events;
    {
        const ProgressScope progress(out, kLendo);
        BlockFrames frames(out, name, std::move(percent));
        corvane::ReadGifRecords(g, name, frames);
    }
    return out;
}

struct MapDeleter {
    void operator()(ColorMapObject* m) const { GifFreeMapObject(m); }
};
using MapPtr = std::unique_ptr<ColorMapObject, MapDeleter>;

MapPtr makeMap(const TGIFColorMap& c)
{
    if (c.Count() == 0)
        return nullptr;
    // giflib accepts only map sizes that are powers of two, so 5 colours become a map of 8 with
    // the last 3 black.
    const int size = 1 << c.BitsPerPixel();
    MapPtr m(GifMakeMapObject(size, nullptr));
    if (!m)
        throw std::bad_alloc();
    for (int k = 0; k < size; ++k) {
        const QRgb v = k < c.Count() ? c.cores[size_t(k)] : qRgb(0, 0, 0);
        m->Colors[k] = {GifByteType(qRed(v)), GifByteType(qGreen(v)), GifByteType(qBlue(v))};
    }
    return m;
}

// Owns the encoder handle. close() reports a failure, while the destructor only cleans up when an
// exception has cut the writing short.
class Writer {
public:
    Writer(GifFileType* g, std::string name) : g_(g), name_(std::move(name)) {}
    ~Writer()
    {
        if (g_)
            EGifCloseFile(g_, nullptr);
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    void check(int r) const
    {
        if (r == GIF_ERROR)
            throw gifError(name_, g_->Error);
    }
    GifFileType* get() const { return g_; }
    void close()
    {
        int err = 0;
        GifFileType* g = g_;
        // Cleared before the call, so that the destructor does not close the handle a second time
        // when this throws.
        g_ = nullptr;
        if (EGifCloseFile(g, &err) == GIF_ERROR)
            throw gifError(name_, err);
    }

private:
    GifFileType* g_;
    std::string name_;
};

// Data in sub-blocks of at most 255 bytes.
void putBlocks(const Writer& w, const std::string& data)
{
    // 600 bytes go out as 255, 255 and 90. Empty data writes no block at all, leaving just the
    // leader and trailer of the caller.
    for (size_t at = 0; at < data.size(); at += 255) {
        const std::string part = data.substr(at, 255);
        w.check(EGifPutExtensionBlock(w.get(), int(part.size()), part.data()));
    }
}

// Writes one extension as the counterpart of readExtension, choosing the form by the object's
// concrete type. Each library call goes through check, so the first failure throws and abandons
// the file.
void putExtension(const Writer& w, const TGIFExtension& e)
{
    GifFileType* g = w.get();
    if (auto* c = dynamic_cast<const TGIFGraphicControlExtension*>(&e)) {
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = c->Disposal;
        gcb.UserInputFlag = c->UserInput;
        gcb.DelayTime = c->Delay;
        // The inverse of reading: a cleared flag writes the library's marker whatever the index
        // holds.
        gcb.TransparentColor = c->Transparent ? c->TransparentColorIndex : NO_TRANSPARENT_COLOR;
        unsigned char buf[4];
        EGifGCBToExtension(&gcb, buf);
        w.check(EGifPutExtension(g, GRAPHICS_EXT_FUNC_CODE, 4, buf));
    } else if (auto* m = dynamic_cast<const TGIFCommentExtension*>(&e)) {
        w.check(EGifPutExtensionLeader(g, COMMENT_EXT_FUNC_CODE));
        putBlocks(w, m->Text);
        w.check(EGifPutExtensionTrailer(g));
    } else if (auto* t = dynamic_cast<const TGIFTextExtension*>(&e)) {
        const unsigned char head[12] = {
            GifByteType(t->Left),       GifByteType(t->Left >> 8),       GifByteType(t->Top),
            GifByteType(t->Top >> 8),   GifByteType(t->GridWidth),       GifByteType(t->GridWidth >> 8),
            GifByteType(t->GridHeight), GifByteType(t->GridHeight >> 8), GifByteType(t->CharWidth),
            GifByteType(t->CharHeight), GifByteType(t->ForegroundColor), GifByteType(t->BackgroundColor)};
        w.check(EGifPutExtensionLeader(g, PLAINTEXT_EXT_FUNC_CODE));
        w.check(EGifPutExtensionBlock(g, 12, head));
        putBlocks(w, t->Text);
        w.check(EGifPutExtensionTrailer(g));
    } else if (auto* l = dynamic_cast<const TGIFAppExtNSLoop*>(&e)) {
        // The count is split low byte first: 300 becomes 44 and 1.
        const unsigned char sub[3] = {1, GifByteType(l->Loops & 0xff), GifByteType((l->Loops >> 8) & 0xff)};
        w.check(EGifPutExtensionLeader(g, APPLICATION_EXT_FUNC_CODE));
        w.check(EGifPutExtensionBlock(g, 11, "NETSCAPE2.0"));
        w.check(EGifPutExtensionBlock(g, 3, sub));
        w.check(EGifPutExtensionTrailer(g));
    } else if (auto* a = dynamic_cast<const TGIFApplicationExtension*>(&e)) {
        // The format fixes this block at 8 + 3 bytes, so each part is padded with spaces and then
        // cut: an identifier of 3 letters gains 5 spaces.
        std::string id =
            (a->Identifier + std::string(8, ' ')).substr(0, 8) + (a->Authentication + std::string(3, ' ')).substr(0, 3);
        w.check(EGifPutExtensionLeader(g, APPLICATION_EXT_FUNC_CODE));
        w.check(EGifPutExtensionBlock(g, 11, id.data()));
        for (const auto& b : a->Blocks)
            putBlocks(w, std::string(b.begin(), b.end()));
        w.check(EGifPutExtensionTrailer(g));
    }
}

// The frame's pixels: its codes as they stand when they are coded for the
// map the file gives it, else decoded and coded again.
void putPixels(const Writer& w, const TGIFImage& img, const TGIFFrame& f, const MapPtr& local)
{
    GifFileType* g = w.get();
    // The library writes the starting code size from the map in effect, so codes can be copied
    // only when they were made for that same size. A palette grown from 16 to 17 colours needs 5
    // bits instead of 4 and sends the frame down the slower path.
    if (!f.Codes.empty() && f.Codes.codeSize == corvane::GifCodeSizeFor(img.ActiveColorMap(f).Count())) {
        w.check(EGifPutImageDesc(g, f.Left, f.Top, f.Width, f.Height, f.Interlaced, local.get()));
        const auto* at = reinterpret_cast<const GifByteType*>(f.Codes.blocks.data());
        const auto* end = at + f.Codes.blocks.size();
        // Each sub-block starts with its length byte, so the next lies at[0] + 1 bytes further on.
        for (; at < end; at += at[0] + 1)
            w.check(EGifPutCodeNext(g, at));
        // A null block makes the library write the terminator that ends the image data.
        w.check(EGifPutCodeNext(g, nullptr));
        return;
    }
    std::vector<uint8_t> px = img.Pixels(f);
    // Written as not interlaced, because the lines below are put in order from top to bottom.
    w.check(EGifPutImageDesc(g, f.Left, f.Top, f.Width, f.Height, false, local.get()));
    // The library masks the pixels of the line it is given: it works on our copy.
    for (int y = 0; y < f.Height; ++y)
        w.check(EGifPutLine(g, px.data() + size_t(y) * size_t(f.Width), f.Width));
}

// Takes over the handle: the Writer is built first, so the handle is closed on success and on each
// of the throws below. Saving with no frames is refused before anything else is written.
void writeImage(const TGIFImage& img, GifFileType* g, const std::string& name)
{
    Writer w(g, name);
    if (img.Images.empty())
        throw std::runtime_error(fmt::format("Arquivo GIF {}: nenhum quadro.", name));
    // Asks for the 89a signature, the version that defines the extension blocks.
    EGifSetGifVersion(g, true);
    const MapPtr global = makeMap(img.GlobalColorMap);
    // Restores the one subtracted when reading: a stored 7 is passed as 8 bits. The clamp keeps an
    // odd value within what the header's three bits can hold.
    const int res = std::clamp(img.ColorResolution + 1, 1, 8);
    w.check(EGifPutScreenDesc(g, img.Width, img.Height, res, img.BackgroundColorIndex, global.get()));
    const ProgressScope progress(img, kGravando);
    size_t written = 0;
    for (const auto& f : img.Images) {
        if (img.ActiveColorMap(*f).Count() == 0)
            throw std::runtime_error(fmt::format("Arquivo GIF {}: quadro sem paleta.", name));
        // A frame may touch the right and bottom edges but not cross them: on a screen 100 wide,
        // Left 90 with Width 10 passes and Width 11 throws.
        if (f->Left + f->Width > img.Width || f->Top + f->Height > img.Height || f->Empty())
            throw std::runtime_error(fmt::format("Arquivo GIF {}: quadro fora da tela lógica.", name));
        // Extensions go before the image, since a graphic control block applies to the image that
        // follows it.
        for (const auto& e : f->Extensions)
            putExtension(w, *e);
        putPixels(w, img, *f, makeMap(f->ColorMap));
        // Counted up before the division, so 3 frames report 33, 66 and 100.
        img.Progress(TGIFProgressStage::Running, int(++written * 100 / img.Images.size()), kGravando);
    }
    // Closed explicitly because the destructor ignores errors, and a failure in the final bytes
    // would pass unnoticed.
    w.close();
}

} // namespace

namespace {

struct FileReader {
    std::FILE* file;
    long long read = 0, size = 0;
};

int readFile(GifFileType* g, GifByteType* buf, int n)
{
    auto* r = static_cast<FileReader*>(g->UserData);
    const size_t k = std::fread(buf, 1, size_t(n), r->file);
    // The running total feeds the percentage given to the progress handler.
    r->read += static_cast<long long>(k);
    return int(k);
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

} // namespace

TGIFImage TGIFImage::LoadFromFile(const std::string& fileName, const TGIFEvents& events)
{
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(fileName.c_str(), "rb"));
    if (!file)
        throw gifError(fileName, D_GIF_ERR_OPEN_FAILED);
    // The handle keeps the address of this local and the lambda below captures it, so both it and
    // the file must stay alive until readImage returns.
    FileReader r{file.get()};
    // If the file cannot be sought, size stays 0 and the progress reads 100 instead of dividing by
    // zero.
    if (std::fseek(file.get(), 0, SEEK_END) == 0) {
        r.size = std::ftell(file.get());
        std::rewind(file.get());
    }
    int err = 0;
    GifFileType* g = DGifOpen(&r, readFile, &err);
    if (!g) // a short file fails without a code
        throw gifError(fileName, err ? err : D_GIF_ERR_READ_FAILED);
    return readImage(g, fileName, events, [&r] { return r.size > 0 ? int(r.read * 100 / r.size) : 100; });
}

TGIFImage TGIFImage::LoadFromBytes(const std::string& bytes, const std::string& name, const TGIFEvents& events)
{
    MemoryReader r{&bytes};
    int err = 0;
    GifFileType* g = DGifOpen(&r, readMemory, &err);
    if (!g)
        throw gifError(name, err ? err : D_GIF_ERR_READ_FAILED);
    // Progress is the share of bytes consumed: 50 of 200 gives 25.
    return readImage(g, name, events, [&r, &bytes] { return bytes.empty() ? 100 : int(r.at * 100 / bytes.size()); });
}

void TGIFImage::SaveToFile(const std::string& fileName) const
{
    // Written under another name first: a failure leaves the old file as it was.
    const std::string tmp = fileName + ".tmp";
    int err = 0;
    GifFileType* g = EGifOpenFileName(tmp.c_str(), false, &err);
    if (!g)
        throw std::runtime_error(fmt::format("Não foi possível gravar o arquivo {}.", fileName));
    try {
        // Given the final name, not the temporary one, so error texts name the file the user asked
        // for.
        writeImage(*this, g, fileName);
    } catch (...) {
        // The Writer has closed the handle during unwinding, so the partial file can be removed
        // before the error goes on.
        std::remove(tmp.c_str());
        throw;
    }
    // Reached only after writeImage has closed a complete file; a failed rename removes the
    // temporary one as well.
    if (std::rename(tmp.c_str(), fileName.c_str()) != 0) {
        std::remove(tmp.c_str());
        throw std::runtime_error(fmt::format("Não foi possível gravar o arquivo {}.", fileName));
    }
}

std::string TGIFImage::SaveToBytes() const
{
    std::string out;
    int err = 0;
    GifFileType* g = EGifOpen(&out, writeMemory, &err);
    if (!g)
        throw gifError("[memória]", err);
    // The callback appends to out, and the handle is closed inside this call, so the string holds
    // the final bytes when it is returned.
    writeImage(*this, g, "[memória]");
    return out;
}

std::unique_ptr<TGIFFrame> FrameFromImage(const QImage& picture)
{
    // An indexed picture keeps its table and indices. Others pass through RGB32 first, which drops
    // alpha, so the table built holds opaque colours; the threshold option maps pixels to their
    // nearest entries without a dither pattern.
    const QImage img = picture.format() == QImage::Format_Indexed8
                           ? picture
                           : picture.convertToFormat(QImage::Format_RGB32)
                                 .convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    auto f = std::make_unique<TGIFFrame>();
    f->Width = img.width();
    f->Height = img.height();
    for (QRgb c : img.colorTable())
        f->ColorMap.cores.push_back(c);
    // A map needs at least one entry, or the frame would count as having no palette of its own.
    if (f->ColorMap.cores.empty())
        f->ColorMap.cores.push_back(qRgb(0, 0, 0));
    std::vector<uint8_t> px(size_t(f->Width) * size_t(f->Height));
    // Copied line by line because QImage pads its lines to 4 bytes: a width of 5 takes 8 bytes in
    // the picture but 5 in px.
    for (int y = 0; y < f->Height; ++y)
        std::memcpy(px.data() + size_t(y) * size_t(f->Width), img.constScanLine(y), size_t(f->Width));
    if (!f->Empty())
        f->Codes =
            corvane::EncodeGifCodes(px.data(), f->Width, f->Height, corvane::GifCodeSizeFor(f->ColorMap.Count()));
    return f;
}

} // namespace gif
