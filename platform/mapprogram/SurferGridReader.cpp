/*
 * Reads a tagged grid file step by step, with all progress kept in the caller's structure. The
 * first call opens the file; later ones either walk the section headers or, inside a large data
 * section, go straight to the next chunk of rows. A data section that fits in one chunk is read in
 * the same call as the headers. When the end of the file is reached the stream is released and the
 * state becomes final.
 */
#include "SurferGridReader.h"

#include <QCoreApplication>
#include <QtEndian>

#include <algorithm>
#include <stdexcept>

namespace {

// Packs the first character into the lowest byte, the value readInt gives for the same four bytes,
// so tags compare as integers.
constexpr uint32_t tag(const char (&t)[5])
{
    return uint32_t(uint8_t(t[0])) | uint32_t(uint8_t(t[1])) << 8 | uint32_t(uint8_t(t[2])) << 16 |
           uint32_t(uint8_t(t[3])) << 24;
}

constexpr uint32_t kDSRB = tag("DSRB"), kGRID = tag("GRID"), kDATA = tag("DATA");

[[noreturn]] void invalid(const QString& arquivo)
{
    throw std::runtime_error(
        QCoreApplication::translate("Corvane", "Arquivo de grade Surfer inválido: %1.").arg(arquivo).toStdString());
}

// A short read without a device error means the file ended early and counts as an invalid grid; a
// real device error keeps its own message.
void readExactly(QFile& f, char* into, int64_t n, const QString& arquivo)
{
    if (n == 0)
        return;
    if (f.read(into, n) != n) {
        if (f.error() != QFileDevice::NoError)
            throw std::runtime_error(f.errorString().toStdString());
        invalid(arquivo);
    }
}

int32_t readInt(QFile& f, const QString& arquivo)
{
    char b[4];
    readExactly(f, b, 4, arquivo);
    return qFromLittleEndian<int32_t>(b);
}

double readDouble(QFile& f, const QString& arquivo)
{
    char b[8];
    readExactly(f, b, 8, arquivo);
    return qFromLittleEndian<double>(b);
}

int64_t remaining(const QFile& f)
{
    return f.size() - f.pos();
}

// The state must change along with the release: a null stream in any other state makes the next
// call open the file again.
void finish(TLeituraGradeSurfer& L)
{
    L.fluxo.reset();
    L.estado = 2;
}

// The next chunk of the data section: whole rows, at most 20 MiB.
void readDataChunk(TLeituraGradeSurfer& L, const QString& arquivo)
{
    // With 1000 columns a row takes 8000 bytes and a chunk holds 20971520 / 8000 = 2621 rows. A
    // row longer than a chunk is still read whole, one at a time.
    const int64_t rowBytes = int64_t(L.nColunas) * 8;
    const int64_t rowsLeft = L.nLinhas - L.linhasEntregues;
    const int64_t rows = std::clamp<int64_t>(kChunkGradeSurfer / rowBytes, 1, rowsLeft);
    L.linhasLidas = static_cast<int>(rows);
    L.bytesLidos = static_cast<int>(rows * rowBytes);
    L.dados.resize(L.bytesLidos);
    readExactly(*L.fluxo, L.dados.data(), L.bytesLidos, arquivo);
    L.linhasEntregues += L.linhasLidas;
    L.estado = L.linhasEntregues < L.nLinhas ? 1 : 0;
}

void readGrid(TLeituraGradeSurfer& L, int64_t size, const QString& arquivo)
{
    // A column count above zero doubles as the sign that a GRID section was already seen, so a
    // second one is refused.
    if (size < 72 || L.nColunas > 0)
        invalid(arquivo);
    QFile& f = *L.fluxo;
    L.nLinhas = readInt(f, arquivo);
    L.nColunas = readInt(f, arquivo);
    L.xMin = readDouble(f, arquivo);
    L.yMin = readDouble(f, arquivo);
    L.dX = readDouble(f, arquivo);
    L.dY = readDouble(f, arquivo);
    for (int i = 0; i < 4; ++i)
        readDouble(f, arquivo); // z range, rotation, blank value
    // The limit on the row size keeps bytesLidos within int, even for a chunk of one very long
    // row.
    if (L.nLinhas < 1 || L.nColunas < 1 || int64_t(L.nColunas) * 8 > INT32_MAX)
        invalid(arquivo);
    f.seek(f.pos() + size - 72);
}

} // namespace

bool LeGradeSurfer(TLeituraGradeSurfer& L, const QString& arquivo)
{
    if (!L.fluxo && L.estado != 2) {
        auto f = std::make_unique<QFile>(arquivo);
        if (!f->open(QIODevice::ReadOnly))
            throw std::runtime_error(f->errorString().toStdString());
        char first[4] = {};
        if (f->read(first, 4) != 4 || qFromLittleEndian<uint32_t>(first) != kDSRB)
            return false;
        // The file tag has a size after it like any other section, so the walk starts from 0 and
        // skips it as an unknown one.
        f->seek(0);
        L.fluxo = std::move(f);
        L.estado = 0;
        L.nLinhas = L.nColunas = L.linhasEntregues = 0;
    }
    if (L.estado == 2)
        return true;
    L.linhasLidas = 0;
    L.bytesLidos = 0;
    if (L.estado == 1) {
        readDataChunk(L, arquivo);
    } else {
        while (L.fluxo && remaining(*L.fluxo) > 0) {
            QFile& f = *L.fluxo;
            if (remaining(f) < 8)
                invalid(arquivo);
            const uint32_t t = static_cast<uint32_t>(readInt(f, arquivo));
            const int32_t size = readInt(f, arquivo);
            L.tamanhoSecao = size;
            if (size < 0 || size > remaining(f))
                invalid(arquivo);
            if (t == kGRID) {
                readGrid(L, size, arquivo);
            } else if (t == kDATA) {
                // Rows already delivered mean a second data section, which is refused.
                if (L.nColunas < 1 || L.linhasEntregues > 0 || int64_t(L.nLinhas) * L.nColunas * 8 != size)
                    invalid(arquivo);
                readDataChunk(L, arquivo);
                if (L.estado == 1)
                    break; // the caller takes these rows before the next chunk is read
            } else {
                f.seek(f.pos() + size); // header, faults and unknown sections
            }
        }
    }
    // If sections follow the data, the file is not at its end here and the next call walks them;
    // otherwise the last chunk also finishes the reading.
    if (L.estado != 1 && L.fluxo && remaining(*L.fluxo) == 0)
        finish(L);
    return true;
}
