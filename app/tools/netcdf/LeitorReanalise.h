// A reanalysis netCDF file (time x latitude x longitude fields of the
// ERA-Interim or ERA5 kind): its axes and offered variables, and the writing
// of the chosen window as tab-separated text, one file or one per grid point.
#pragma once

#include "NetcdfFile.h"

#include <QDateTime>
#include <QString>

#include <set>
#include <vector>

namespace corvane::netcdf {

struct VariavelReanalise {
    QString nome;      // full name, as the file spells it
    QString descricao; // its "long_name"
};

// What the user chose; rows are indexes into the file's axes.
struct PedidoReanalise {
    int latitude1 = 0, latitude2 = 0;   // any order
    int longitude1 = 0, longitude2 = 0; // any order
    int tempoInicial = 0, tempoFinal = 0;
    std::set<int> variaveis; // positions in the offered list
    int fuso = -3;           // hours from UTC of the second time column
    bool porEstacao = false;
    QString arquivo;   // single-file mode
    QString diretorio; // per-station mode
};

class LeitorReanalise {
public:
    // Binds the library, closes any file open before and reads the new
    // one's structure. Raises "Não foi possível abrir o arquivo %s.",
    // "Calendário utilizado não foi reconhecido - %s" and "Unidade do tempo
    // utilizada não foi reconhecida", the axis refusals of readAxis and
    // instantesDoEixo, and "O arquivo %s não tem o eixo %s." for a file
    // without a longitude, latitude or time axis or with an empty one; after
    // a failure no file is open.
    void abre(const QString& path);
    void fecha();
    bool aberto() const { return ds_.isOpen(); }

    const std::vector<double>& latitudes() const { return lat_; }
    // Longitudes above 180 have 360 subtracted.
    const std::vector<double>& longitudes() const { return lon_; }
    const std::vector<QDateTime>& tempos() const { return tempos_; }
    const std::vector<VariavelReanalise>& variaveis() const { return vars_; }
    int numParametros() const { return numParametros_; }

    // Writes the output; raises "A data inicial deve ser menor que a data
    // final" for a time window without steps, "Não foi possível extrair os
    // dados, tente uma região menor" when a read fails or the window is too
    // large to hold, and "A variável %s tem fator de escala ou deslocamento
    // inválido." for a scale factor or offset that is no finite number
    // (nothing written then).
    void escreve(const PedidoReanalise& pedido) const;

private:
    void leTempo(int var);
    std::vector<double> leJanela(const QString& nome, const size_t start[3], const size_t count[3]) const;

    NcDataset ds_;
    int numParametros_ = 0;
    std::vector<double> lat_, lon_;
    std::vector<QDateTime> tempos_;
    std::vector<VariavelReanalise> vars_;
};

// The header of the output files for a time zone and the chosen names.
QString cabecalhoReanalise(int fuso, const std::vector<QString>& nomes);

} // namespace corvane::netcdf
