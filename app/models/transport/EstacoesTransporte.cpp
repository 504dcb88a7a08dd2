// The station rows of the 2DH transport models (TModTransporte).
#include "TModTransporte.h"

#include "Estacoes.h"
#include "ModelEngines.h"
#include "TMalha.h"

#include <QDir>

#include <cmath>

namespace {

QString caminho(const QString& dir, const QString& nome)
{
    return QDir(dir).filePath(nome);
}

} // namespace

// Column k of a station file holds the value of substance k.
void TModTransporte::GuardaResultadoEstacao(double tempo, int numElementos, int numNos, const TEstacoes& estacoes,
                                            const std::vector<int32_t>& elementos, const std::vector<double>& valores,
                                            const std::vector<double>& x, const std::vector<double>& y)
{
    // Without a column list, the substance index itself is the column index and fnumSubstancias
    // sets how many blocks are written.
    GravaLinhasEstacao(tempo, numElementos, numNos, estacoes, elementos, valores, x, y, nullptr);
}

// Each station file gets one row: TEMPO is the time in whole milliseconds
// (rounded: 4.35 s is 4350, which a later restart matches exactly).
void TModTransporte::GravaLinhasEstacao(double tempo, int numElementos, int numNos, const TEstacoes& estacoes,
                                        const std::vector<int32_t>& elementos, const std::vector<double>& valores,
                                        const std::vector<double>& x, const std::vector<double>& y,
                                        const std::vector<QString>* colunas)
{
    if (estacoes.qtd == 0)
        return;
    // The files' columns, one row and the paths, made once for the run.
    if (!tblPerfil)
        tblPerfil = std::make_unique<corvane::ClientDataSet>();
    // A change in the number of stations rebuilds the paths as well, since fArquivosEstacao is
    // indexed by station below.
    if (tblPerfil->fieldCount() == 0 || fArquivosEstacao.size() != static_cast<std::size_t>(estacoes.qtd)) {
        fArquivosEstacao.clear();
        for (int s = 0; s < estacoes.qtd; ++s)
            fArquivosEstacao.push_back(
                caminho(fDiretorioResultados, NomeArquivoSerieEstacao(kPrefixoEstacoesTransporte, estacoes.numero[s])));
        // The first station's file supplies the columns for all stations, so the files must share
        // one layout. Its rows are dropped and a single row is kept, which is refilled for each
        // station.
        tblPerfil->loadFromFile(fArquivosEstacao[0]);
        tblPerfil->setLogChanges(false);
        tblPerfil->emptyDataSet();
        tblPerfil->appendRows(1);
    }
    const int colTempo = tblPerfil->fieldIndex(QStringLiteral("Tempo"));
    const double ms = std::nearbyint(tempo * 1000.0);
    for (int s = 0; s < estacoes.qtd; ++s) {
        if (colTempo >= 0)
            tblPerfil->setFloatAt(0, colTempo, ms);
        const std::size_t blocos = colunas ? colunas->size() : static_cast<std::size_t>(fnumSubstancias);
        for (std::size_t k = 0; k < blocos; ++k) {
            const int col = colunas ? tblPerfil->fieldIndex((*colunas)[k]) : static_cast<int>(k);
            // Skips a named column the file lacks (index -1), the time column, which would
            // otherwise be overwritten, and a block that valores does not hold in full: with 50
            // nodes, block 1 needs at least 100 values.
            if (col < 0 || col >= tblPerfil->fieldCount() || col == colTempo || valores.size() < (k + 1) * numNos)
                continue;
            double v = 0;
            // A station with an element number gets the weighted sum of that element's nodes at
            // its coordinates; element 0 means that the station sits on a mesh node and takes its
            // value directly.
            if (estacoes.elemento[s] != 0) {
                int32_t n = 0, status = 0;
                // Room for nine weights, so the engine may report at most nine nodes in n.
                double w[9] = {};
                modelEngines().marquel.CALCEST(estacoes.elemento[s], numElementos, numNos, &n, &status,
                                               estacoes.coordX[s], estacoes.coordY[s], x.data(), y.data(), w,
                                               elementos.data());
                for (int j = 0; j < n; ++j) {
                    // Connectivity is stored by local node, then by element, with numbers from 1:
                    // with 100 elements, local node 2 of element 7 is at 2*100 + 7 - 1 = 206.
                    const int no = elementos[static_cast<std::size_t>(j) * numElementos + estacoes.elemento[s] - 1];
                    // Values are stored by substance, then by node: with 50 nodes, node 3 of
                    // substance 1 is at 50 + 3 - 1 = 52.
                    v += valores[static_cast<std::size_t>(numNos) * k + no - 1] * w[j];
                }
            } else {
                const int no = estacoes.no[s];
                if (no < 1 || no > numNos)
                    continue;
                v = valores[static_cast<std::size_t>(numNos) * k + no - 1];
            }
            tblPerfil->setFloatAt(0, col, v);
        }
        // The row is appended before the next station reuses it.
        tblPerfil->appendToFile(fArquivosEstacao[s]);
    }
}
