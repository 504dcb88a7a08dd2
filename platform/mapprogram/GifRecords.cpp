/*
 * Walks an opened GIF from its screen to its terminator and hands each frame to a sink without
 * decoding pixels. ReadGifRecords owns the giflib handle and drives the loop: extension blocks
 * gather in one pending list until an image descriptor arrives, then the frame goes out with that
 * list, which is emptied for the next one. For each frame the sink gets the description first and
 * the codes second, so it can refuse a frame before its data is read. Failures leave as
 * std::runtime_error with a Portuguese text naming the file.
 */
#include "GifRecords.h"

#include <memory>
#include <stdexcept>

#include <fmt/format.h>

namespace corvane {

namespace {

struct FileCloser {
    void operator()(GifFileType* gif) const
    {
        // giflib's closing code has nowhere to go from a deleter that may run while another
        // exception is unwinding, so it is dropped.
        int err = 0;
        DGifCloseFile(gif, &err);
    }
};
using GifFile = std::unique_ptr<GifFileType, FileCloser>;

// The extension blocks read since the last frame.
class PendingBlocks {
public:
    PendingBlocks() = default;
    ~PendingBlocks() { clear(); }
    // A copy would hold the same giflib list, and both destructors would free it.
    PendingBlocks(const PendingBlocks&) = delete;
    PendingBlocks& operator=(const PendingBlocks&) = delete;

    bool add(int function, const GifByteType* data)
    {
        // giflib hands over a sub-block as its length byte followed by that many bytes, so data[0]
        // is the size and the content starts at data[1]. GifAddExtensionBlock copies the bytes,
        // which matters because the next read reuses giflib's buffer.
        return GifAddExtensionBlock(&count_, &blocks_, function, data[0], const_cast<GifByteType*>(&data[1])) == GIF_OK;
    }
    // GifFreeExtensions also resets the count and the pointer, so the list can be filled again,
    // and clearing it twice does no harm.
    void clear() { GifFreeExtensions(&count_, &blocks_); }
    const ExtensionBlock* blocks() const { return blocks_; }
    int count() const { return count_; }

private:
    int count_ = 0;
    ExtensionBlock* blocks_ = nullptr;
};

std::runtime_error libraryError(const std::string& name, int code)
{
    return std::runtime_error(GifErrorText(name, code));
}

void checkSide(const std::string& name, const std::string& what, int width, int height)
{
    // The bound is inclusive and holds for each side alone: 8192 x 8192 passes, 8193 x 1 does not.
    // Zero and negative sides pass here; readFrame refuses them for frames.
    if (width > kMaxLadoGif || height > kMaxLadoGif)
        throw std::runtime_error(
            fmt::format("Arquivo GIF {}: {} de {} x {} pixels passa do limite de {} pixels de lado.", name, what, width,
                        height, kMaxLadoGif));
}

// One extension and its continuation blocks.
void readExtension(GifFileType* gif, const std::string& name, PendingBlocks& pending)
{
    int function = 0;
    GifByteType* data = nullptr;
    if (DGifGetExtension(gif, &function, &data) == GIF_ERROR)
        throw libraryError(name, gif->Error);
    // An extension may have no sub-blocks at all; data is then null and nothing is recorded for
    // it.
    if (data && !pending.add(function, data))
        throw libraryError(name, D_GIF_ERR_NOT_ENOUGH_MEM);
    for (;;) {
        if (DGifGetExtensionNext(gif, &data) == GIF_ERROR)
            throw libraryError(name, gif->Error);
        if (!data)
            break;
        // Only the first sub-block carries the extension's function code. A looping extension thus
        // becomes two entries: its 11-byte identifier under the application code, then its 3-byte
        // loop data under CONTINUE_EXT_FUNC_CODE.
        if (!pending.add(CONTINUE_EXT_FUNC_CODE, data))
            throw libraryError(name, D_GIF_ERR_NOT_ENOUGH_MEM);
    }
}

// The frame just described, its codes read as they stand.
void readFrame(GifFileType* gif, const std::string& name, int index, const PendingBlocks& pending, GifFrameSink& sink)
{
    if (DGifGetImageDesc(gif) == GIF_ERROR)
        throw libraryError(name, gif->Error);
    const GifImageDesc& d = gif->Image;
    checkSide(name, fmt::format("o quadro {}", index + 1), d.Width, d.Height);
    if (d.Width <= 0 || d.Height <= 0)
        throw std::runtime_error(fmt::format("Arquivo GIF {}: quadro {} inválido.", name, index + 1));
    // The record only points into the giflib handle and the pending list. The next descriptor
    // overwrites the one and clear() frees the other, so a sink must copy whatever it wants to
    // keep after its call returns.
    const GifFrameRecord record{index, &d, d.ColorMap ? d.ColorMap : gif->SColorMap, pending.blocks(), pending.count()};
    sink.frame(record);
    GifCodes codes;
    GifByteType* block = nullptr;
    if (DGifGetCode(gif, &codes.codeSize, &block) == GIF_ERROR)
        throw libraryError(name, gif->Error);
    while (block) {
        // The length byte is kept with its data, so a sub-block of 254 bytes adds 255 to the
        // string and the blocks can be separated again later. The closing empty block comes back
        // as a null pointer and is not stored.
        codes.blocks.append(reinterpret_cast<const char*>(block), size_t(block[0]) + 1);
        if (DGifGetCodeNext(gif, &block) == GIF_ERROR)
            throw libraryError(name, gif->Error);
    }
    sink.codes(record, std::move(codes));
}

} // namespace

std::string GifErrorText(const std::string& name, int code)
{
    const char* why = nullptr;
    // giflib numbers its reading (D_) and writing (E_) errors separately, so causes common to both
    // need two labels. A code not listed returns from the default branch with its number, so `why`
    // is set whenever the final line is reached.
    switch (code) {
    case D_GIF_ERR_OPEN_FAILED:
        why = "não foi possível abrir o arquivo";
        break;
    case D_GIF_ERR_READ_FAILED:
        why = "não foi possível ler o arquivo";
        break;
    case D_GIF_ERR_NOT_GIF_FILE:
        why = "o arquivo não é uma imagem GIF";
        break;
    case D_GIF_ERR_NO_SCRN_DSCR:
        why = "falta a descrição da tela";
        break;
    case D_GIF_ERR_NO_IMAG_DSCR:
        why = "falta a descrição de um quadro";
        break;
    case D_GIF_ERR_NO_COLOR_MAP:
    case E_GIF_ERR_NO_COLOR_MAP:
        why = "um quadro não tem paleta de cores";
        break;
    case D_GIF_ERR_WRONG_RECORD:
        why = "há um bloco de tipo desconhecido";
        break;
    case D_GIF_ERR_DATA_TOO_BIG:
    case E_GIF_ERR_DATA_TOO_BIG:
        why = "um quadro tem mais pixels do que o seu tamanho";
        break;
    case D_GIF_ERR_NOT_ENOUGH_MEM:
    case E_GIF_ERR_NOT_ENOUGH_MEM:
        why = "memória insuficiente";
        break;
    case D_GIF_ERR_CLOSE_FAILED:
    case E_GIF_ERR_CLOSE_FAILED:
        why = "não foi possível fechar o arquivo";
        break;
    case D_GIF_ERR_NOT_READABLE:
        why = "o arquivo não está aberto para leitura";
        break;
    case D_GIF_ERR_IMAGE_DEFECT:
        why = "os dados de um quadro estão corrompidos";
        break;
    case D_GIF_ERR_EOF_TOO_SOON:
        why = "o arquivo termina antes do fim dos dados";
        break;
    case E_GIF_ERR_OPEN_FAILED:
        why = "não foi possível criar o arquivo";
        break;
    case E_GIF_ERR_WRITE_FAILED:
        why = "não foi possível gravar o arquivo";
        break;
    case E_GIF_ERR_HAS_SCRN_DSCR:
        why = "a descrição da tela foi gravada duas vezes";
        break;
    case E_GIF_ERR_HAS_IMAG_DSCR:
        why = "a descrição de um quadro foi gravada duas vezes";
        break;
    case E_GIF_ERR_DISK_IS_FULL:
        why = "o disco está cheio";
        break;
    case E_GIF_ERR_NOT_WRITEABLE:
        why = "o arquivo não está aberto para gravação";
        break;
    default:
        return fmt::format("Arquivo GIF {}: erro {} da biblioteca GIF.", name, code);
    }
    return fmt::format("Arquivo GIF {}: {}.", name, why);
}

void ReadGifRecords(GifFileType* opened, const std::string& name, GifFrameSink& sink)
{
    // Ownership is taken before anything can throw, so the file is closed on every way out. The
    // handle is declared outside the try block and so still exists while the handlers run.
    const GifFile gif(opened);
    try {
        checkSide(name, "a tela", gif->SWidth, gif->SHeight);
        sink.screen(*gif);
        PendingBlocks pending;
        int frames = 0;
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        do {
            if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR)
                throw libraryError(name, gif->Error);
            if (type == IMAGE_DESC_RECORD_TYPE) {
                readFrame(gif.get(), name, frames++, pending, sink);
                // Extensions describe the frame that follows them; without this the next frame
                // would also receive this one's delay and transparency. Blocks after the last
                // frame reach no sink and are freed with the list.
                pending.clear();
            } else if (type == EXTENSION_RECORD_TYPE) {
                readExtension(gif.get(), name, pending);
            }
        } while (type != TERMINATE_RECORD_TYPE);
        if (frames == 0)
            throw std::runtime_error(fmt::format("Arquivo GIF {}: nenhum quadro.", name));
    } catch (const std::bad_alloc&) {
        // Neither bad_alloc nor length_error derives from std::runtime_error, so both are
        // translated, including those raised inside the sink, to keep to the one exception type
        // callers expect.
        throw libraryError(name, D_GIF_ERR_NOT_ENOUGH_MEM);
    } catch (const std::length_error&) {
        throw libraryError(name, D_GIF_ERR_NOT_ENOUGH_MEM);
    }
}

} // namespace corvane
