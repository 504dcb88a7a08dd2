// Our own model of a GIF file for the animation manager: the logical
// screen with its global colour map, the frames with their local colour maps
// and pixels, and every extension block in file order (graphic control,
// comment, plain text, the looping block and other application blocks).
// Read and written through giflib. A frame keeps its pixels as the file
// stores them (its codes) and is decoded when it is shown or changed, so an
// animation holds what its file holds, never a picture per frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QImage>

#include "GifCodes.h"

namespace gif {

// A colour map (palette) of at most 256 entries.
struct TGIFColorMap {
    std::vector<QRgb> cores;
    bool otimizado = false; // sorted and compacted by the optimizer
    int Count() const { return int(cores.size()); }
    // Bits per entry index: the smallest n with 2^n >= count (1 at least).
    int BitsPerPixel() const;
};

// A frame or an extension: the objects of the manager's tree.
class TGIFItem {
public:
    virtual ~TGIFItem() = default;
};

class TGIFExtension : public TGIFItem {
public:
    virtual std::unique_ptr<TGIFExtension> clone() const = 0;
};

class TGIFGraphicControlExtension : public TGIFExtension {
public:
    std::unique_ptr<TGIFExtension> clone() const override;
    int Delay = 0; // hundredths of a second
    bool Transparent = false;
    int TransparentColorIndex = 0;
    bool UserInput = false;
    int Disposal = 0; // 0 none specified, 1 do not dispose, 2 background, 3 previous
};

class TGIFCommentExtension : public TGIFExtension {
public:
    std::unique_ptr<TGIFExtension> clone() const override;
    std::string Text;
};

class TGIFTextExtension : public TGIFExtension {
public:
    std::unique_ptr<TGIFExtension> clone() const override;
    int Left = 0, Top = 0, GridWidth = 0, GridHeight = 0, CharWidth = 0, CharHeight = 0;
    int ForegroundColor = 0, BackgroundColor = 0;
    std::string Text;
};

// An application extension that this program does not interpret.
class TGIFApplicationExtension : public TGIFExtension {
public:
    std::unique_ptr<TGIFExtension> clone() const override;
    std::string Identifier;     // 8 characters
    std::string Authentication; // 3 characters
    std::vector<std::vector<uint8_t>> Blocks;
};

// The "NETSCAPE2.0" looping block.
class TGIFAppExtNSLoop : public TGIFExtension {
public:
    std::unique_ptr<TGIFExtension> clone() const override;
    int Loops = 0; // 0 = for ever
};

class TGIFFrame : public TGIFItem {
public:
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool Interlaced = false;
    TGIFColorMap ColorMap; // local colour map; empty: the global one
    // The pixels, encoded (in four passes when Interlaced).
    corvane::GifCodes Codes;
    std::vector<std::unique_ptr<TGIFExtension>> Extensions;
    // Set when the palette changed, so the preview draws the frame anew.
    bool Rebuild = false;

    bool Empty() const { return Width <= 0 || Height <= 0; }
    // The frame's graphic control extension, or null.
    TGIFGraphicControlExtension* GraphicControlExtension() const;
    std::unique_ptr<TGIFFrame> clone() const;
};

// What the GIF classes report while they read, write or optimise an image.
enum class TGIFSeverity { Info, Warning, Error };
enum class TGIFProgressStage { Starting, Running, Ending };
struct TGIFEvents {
    // The stage of the operation, its percentage done and its message; the
    // ending is reported however the operation ends.
    std::function<void(TGIFProgressStage, int percent, const std::string& message)> OnProgress;
    // A defect the operation goes past: the class of the object it was met
    // in, its severity and the message. Throwing stops the operation.
    std::function<void(const std::string& source, TGIFSeverity, const std::string& message)> OnWarning;
};

class TGIFImage {
public:
    int Width = 0, Height = 0; // logical screen
    int ColorResolution = 7;   // bits per primary colour minus one, as stored
    int BackgroundColorIndex = 0;
    TGIFColorMap GlobalColorMap;
    std::vector<std::unique_ptr<TGIFFrame>> Images;
    // Display speed in percent (the manager's speed setting, not stored in the file).
    int AnimationSpeed = 100;
    // Told of the progress and the warnings of what is done with the image.
    TGIFEvents Events;
    void Warning(const std::string& source, TGIFSeverity severity, const std::string& message) const;
    void Progress(TGIFProgressStage stage, int percent, const std::string& message) const;

    // The colour map a frame's pixels index.
    const TGIFColorMap& ActiveColorMap(const TGIFFrame& f) const;
    TGIFColorMap& ActiveColorMap(TGIFFrame& f);
    int BitsPerPixel() const;

    // The frame's Width x Height palette indices, row by row in picture
    // order, decoded now (an index past its active map reads as 0).
    std::vector<uint8_t> Pixels(const TGIFFrame& f) const;
    // The frame's pixels replaced (Width x Height, row by row), encoded for
    // its active map, or for a map of `colours` entries it is to have.
    void SetPixels(TGIFFrame& f, const std::vector<uint8_t>& pixels) const;
    void SetPixels(TGIFFrame& f, const std::vector<uint8_t>& pixels, int colours) const;

    // Reads a GIF file or the bytes of one, telling `events` (kept by the
    // image) of its progress and warnings: a pixel past its frame's colour
    // map (shown in the map's first colour), a block of no known kind or a
    // graphic control block of the wrong size (both dropped). Throws
    // std::runtime_error.
    static TGIFImage LoadFromFile(const std::string& fileName, const TGIFEvents& events = {});
    static TGIFImage LoadFromBytes(const std::string& bytes, const std::string& name = "[Clipboard]",
                                   const TGIFEvents& events = {});
    // Writes the image frame by frame; throws std::runtime_error naming the
    // file, which is left as it was.
    void SaveToFile(const std::string& fileName) const;
    std::string SaveToBytes() const;

    TGIFImage() = default;
    TGIFImage(TGIFImage&&) = default;
    TGIFImage& operator=(TGIFImage&&) = default;
    TGIFImage clone() const;
};

// A frame built from a picture (at most 256 colours, its own colour map).
std::unique_ptr<TGIFFrame> FrameFromImage(const QImage& picture);

} // namespace gif
