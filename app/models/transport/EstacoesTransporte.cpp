// The station rows of the 2DH transport models (TModTransporte).
#include "TModTransporte.h"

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

// Each station file gets one row: TEMPO is the time in whole milliseconds
// (rounded: 4.35 s is 4350, which a later restart matches exactly), column k
// the value of substance k at the station.
void TModTransporte::GuardaResultadoEstacao(double tempo, int numElementos, int numNos, const TEstacoes& estacoes,
                                            const std::vector<int32_t>& elementos, const std::vector<double>& valores,
                                            const std::vector<double>& x, const std::vector<double>& y)
{
    if (estacoes.qtd == 0)
        return;
    if (!tblPerfil)
        tblPerfil = std::make_unique<corvane::ClientDataSet>();
    if (tblPerfil->fieldCount() == 0) {
        tblPerfil->loadFromFile(
            caminho(fDiretorioResultados, NomeArquivoSerieEstacao(QStringLiteral("EST"), estacoes.numero[0])));
        tblPerfil->setLogChanges(false);
    }
    const int colTempo = tblPerfil->fieldIndex(QStringLiteral("Tempo"));
    const int colunas = tblPerfil->fieldCount();
    const double ms = std::nearbyint(tempo * 1000.0);
    for (int s = 0; s < estacoes.qtd; ++s) {
        tblPerfil->emptyDataSet();
        tblPerfil->appendRows(1);
        if (colTempo >= 0)
            tblPerfil->setFloatAt(0, colTempo, ms);
        if (estacoes.elemento[s] != 0) {
            int32_t n = 0, status = 0;
            double w[9] = {};
            modelEngines().marquel.CALCEST(estacoes.elemento[s], numElementos, numNos, &n, &status, estacoes.coordX[s],
                                           estacoes.coordY[s], x.data(), y.data(), w, elementos.data());
            for (int k = 0; k < fnumSubstancias && k < colunas; ++k) {
                double v = 0;
                for (int j = 0; j < n; ++j) {
                    const int no = elementos[static_cast<std::size_t>(j) * numElementos + estacoes.elemento[s] - 1];
                    v += valores[static_cast<std::size_t>(numNos) * k + no - 1] * w[j];
                }
                if (k != colTempo)
                    tblPerfil->setFloatAt(0, k, v);
            }
        } else {
            const int no = estacoes.no[s];
            for (int k = 0; k < fnumSubstancias && k < colunas; ++k)
                if (k != colTempo && no >= 1 && no <= numNos)
                    tblPerfil->setFloatAt(0, k, valores[static_cast<std::size_t>(numNos) * k + no - 1]);
        }
        tblPerfil->appendToFile(
            caminho(fDiretorioResultados, NomeArquivoSerieEstacao(QStringLiteral("EST"), estacoes.numero[s])));
    }
}
