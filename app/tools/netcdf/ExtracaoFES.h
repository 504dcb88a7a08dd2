// The tidal-atlas extraction: a folder of netCDF files, one per tidal
// constituent, each with phase (degrees) and amplitude (centimetres) on a
// latitude x longitude grid, written as the harmonic constants of every grid
// point of a box, the phases referred to a time zone.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace corvane::netcdf {

// The constituent's name of an atlas file: the file name less ".nc", with
// EPS2 as "MNS2" and LA2 as "lambda2".
QString nomeConstituinteFES(const QString& fileName);

// The phase referred to a time zone (hours from UTC) for a constituent of
// `periodo` seconds, brought into [0, 360] (0 and 360 stay as they are).
double faseNoFuso(double fase, int fuso, double periodo);

struct PedidoFES {
    int latitude1 = 0, latitude2 = 0;   // rows, any order
    int longitude1 = 0, longitude2 = 0; // columns, any order
    int fuso = -3;
    bool porEstacao = true;
    QString arquivo;   // single-file mode
    QString diretorio; // per-station mode
};

// What the extraction asks of the project database and of the window.
struct ServicosFES {
    // The period in seconds of a constituent (its name in upper case), none
    // when the constituent table does not hold it.
    std::function<std::optional<double>(const QString& nome)> periodo;
    std::function<void(const QString&)> aviso;
};

// NadaGravado: every atlas file that held data for the box was refused, and
// nothing was written.
enum class ResultadoFES { Gerado, SemDados, ComFalhas, NadaGravado };

class LeitorFES {
public:
    // Binds the library and reads the grid of the folder's first atlas file.
    // Raises textoSemArquivosFES for a folder without "*.nc" files, "O
    // arquivo %s não tem o eixo %s." for a first file without a "lat" or
    // "lon" axis or with an empty one, the axis refusals and the open
    // failure; after a failure no folder is held.
    void abreDiretorio(const QString& folder);

    const QString& diretorio() const { return folder_; }
    const QStringList& arquivos() const { return files_; }
    // As 32-bit floats; longitudes above 180 have 360 subtracted.
    const std::vector<float>& latitudes() const { return lat_; }
    const std::vector<float>& longitudes() const { return lon_; }

    // Writes the output. Every atlas file is read through its own variables 6
    // (phase) and 7 (amplitude); a file that cannot be read is named in a
    // warning and skipped. Gerado when records were written from every file,
    // SemDados when none was written, ComFalhas when a file failed,
    // NadaGravado (no file written) when every file with data failed. A box of
    // more than 2048 x 2048 points raises "Não foi possível extrair os
    // dados, tente uma região menor".
    ResultadoFES escreve(const PedidoFES& pedido, const ServicosFES& servicos) const;

private:
    QString folder_;
    QStringList files_;
    std::vector<float> lat_, lon_;
};

// "O diretório %s não tem arquivos ".nc"."
QString textoSemArquivosFES(const QString& folder);

// "Não foi possível ler as constantes do arquivo %s."
QString textoFalhaArquivoFES(const QString& path);

} // namespace corvane::netcdf
