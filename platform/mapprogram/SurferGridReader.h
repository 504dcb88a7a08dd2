// Incremental reader of Surfer 7 binary grids: the header sections first,
// then the data section whole, or in chunks of whole rows when it is larger
// than 20 MiB, so that a very large grid never sits in memory at once.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>
#include <memory>

// What the caller keeps between calls (all of it: the reader holds nothing).
struct TLeituraGradeSurfer {
    std::unique_ptr<QFile> fluxo; // the open file between calls; null before the first and after the last
    int linhasLidas = 0;          // rows in `dados` after this call
    int nColunas = 0;             // from the GRID section
    int nLinhas = 0;              // from the GRID section
    int linhasEntregues = 0;      // rows of the data section delivered so far
    int bytesLidos = 0;           // bytes put into `dados` by this call
    int tamanhoSecao = 0;         // size of the last section header read
    double xMin = 0, yMin = 0, dX = 0, dY = 0;
    QByteArray dados; // `linhasLidas` rows of `nColunas` little-endian doubles, south row first
    int estado = 0;   // 0 header sections, 1 inside a large data section, 2 finished
};

// The largest data chunk read at once.
inline constexpr int64_t kChunkGradeSurfer = 20971520;

// One step of the reading; call until `estado` is 2. False for a file that is
// not a Surfer 7 binary grid (a first tag other than "DSRB": a Surfer 6
// "DSBB" grid among them). A section whose size does not agree with the
// file (a data section other than rows x columns x 8 bytes, a size beyond
// the end, data before the GRID section) raises
// "Arquivo de grade Surfer inválido: %s." with the file name; a read error
// raises with the system's message. Sections of unknown tags are skipped by
// their size.
bool LeGradeSurfer(TLeituraGradeSurfer& leitura, const QString& arquivo);
