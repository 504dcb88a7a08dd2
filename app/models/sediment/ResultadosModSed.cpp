// The result files of a TModSed: "MSD" per output time (one record per
// node), "EMS" per station (one record per station time), and the restart
// of a continued run from the stored MSD file.
#include "TModSed.h"

#include "CampoArmazenado.h"
#include "ClientDataSet.h"
#include "DatabaseError.h"
#include "Estacoes.h"
#include "ModelEngines.h"
#include "TMalha.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <numeric>

// The dataset is made once with a record per node; each output writes the
// values and stores the whole file under the time's name.
void TModSed::GuardaResultadoEspacial(double t)
{
    const std::size_t nn = Malha->numNos;
    // The dataset is created on the first output and kept. Later outputs overwrite its cells, and
    // the rows are rebuilt only if their number differs from the node count.
    if (!tblResult->active())
        tblResult->createDataSet();
    tblResult->setLogChanges(false);
    if (tblResult->rowCount() != nn) {
        tblResult->emptyDataSet();
        tblResult->appendRows(nn);
    }
    if (fTipoModelo == 0) {
        const std::size_t nc = fNumClasses;
        for (std::size_t c = 0; c < nc; ++c)
            for (std::size_t i = 0; i < nn; ++i) {
                // Arrays run by node and then class, while the file has four columns per class.
                // With 3 classes, node index 2 and class 1 read k = 7 and fill columns 4 to 7.
                const std::size_t k = i * nc + c;
                tblResult->setFloatAt(i, static_cast<int>(4 * c), fQSX[k]);
                tblResult->setFloatAt(i, static_cast<int>(4 * c + 1), fQSY[k]);
                tblResult->setFloatAt(i, static_cast<int>(4 * c + 2), fDSEm[k]);
                tblResult->setFloatAt(i, static_cast<int>(4 * c + 3), fFracaoSed[k]);
            }
    } else {
        for (std::size_t f = 0; f < fFormula.size(); ++f)
            for (std::size_t i = 0; i < nn; ++i) {
                // Here the arrays run by formula and then node, the reverse of the layered case.
                // With 100 nodes, formula 1 and node index 5 read k = 105 and fill columns 3 to 5.
                // RecuperaCondicaoInicial reads both layouts back, so a change here must be made
                // there too.
                const std::size_t k = f * nn + i;
                tblResult->setFloatAt(i, static_cast<int>(3 * f), fHCORR[k]);
                tblResult->setFloatAt(i, static_cast<int>(3 * f + 1), fQSX[k]);
                tblResult->setFloatAt(i, static_cast<int>(3 * f + 2), fQSY[k]);
            }
    }
    tblResult->saveToFile(ArquivoResultado(PrefixoResultado::Sedimento, t));
}

double TModSed::valorNo(const std::vector<double>& campo, std::size_t indice) const
{
    // An index past the end counts as 0, so an array that is not filled adds nothing to the
    // station.
    return indice < campo.size() ? campo[indice] : 0.0;
}

// One station record without TEMPO and VOLFRONT: the values of its node, or
// weighted over the nodes of its element.
void TModSed::valoresEstacao(int s, std::vector<double>& valores)
{
    const TMalha& m = *Malha;
    const std::size_t nn = m.numNos, nc = fNumClasses;
    // These defaults describe a station on a node: one point with weight 1. An element station has
    // the count, weights and nodes replaced below.
    int32_t n = 1, status = 0;
    double w[9] = {1.0};
    int32_t nos[9] = {estacao->no[s]};
    if (estacao->elemento[s] != 0) {
        const int32_t e = estacao->elemento[s];
        if (e >= 1 && e <= m.NumElementos)
            modelEngines().marquel.CALCEST(e, m.NumElementos, m.numNos, &n, &status, estacao->coordX[s],
                                           estacao->coordY[s], m.nos.X.data(), m.nos.Y.data(), w, m.Elementos.data());
        // An element outside the mesh skips CALCEST and leaves status at 0, so the range has to be
        // tested here again.
        TestaCondicao(status > 0 || e < 1 || e > m.NumElementos, 0, 206,
                      QStringLiteral("- Erro no posicionamento da estação '%1' - Tente removê-la e inserí-la "
                                     "novamente.")
                          .arg(estacao->nome[s].trimmed()),
                      kErroModSed, mbYes);
        // The limit of 9 is the size of the two local arrays.
        for (int p = 0; p < n && p < 9; ++p)
            nos[p] = m.elemento(e, p + 1);
    }
    // The caller reuses one vector for all stations and the sums below only add, so the previous
    // station's values must go first.
    std::fill(valores.begin(), valores.end(), 0.0);
    for (int p = 0; p < n && p < 9; ++p) {
        if (nos[p] < 1 || nos[p] > m.numNos)
            continue;
        const std::size_t i = nos[p] - 1;
        if (fTipoModelo == 0) {
            // The layered model has one bed change per node, then two discharges per class. With 2
            // classes, index 1 is the bed change, 2 to 5 are the discharges, and 0 and 6 are left
            // for TEMPO and VOLFRONT.
            valores[1] += w[p] * valorNo(fHCORR, i);
            for (std::size_t c = 0; c < nc; ++c) {
                valores[2 * c + 2] += w[p] * valorNo(fQSX, i * nc + c);
                valores[2 * c + 3] += w[p] * valorNo(fQSY, i * nc + c);
            }
        } else {
            for (std::size_t f = 0; f < fFormula.size(); ++f) {
                // Three values per formula: the first takes indices 1 to 3, the second 4 to 6.
                valores[3 * f + 1] += w[p] * valorNo(fHCORR, f * nn + i);
                valores[3 * f + 2] += w[p] * valorNo(fQSX, f * nn + i);
                valores[3 * f + 3] += w[p] * valorNo(fQSY, f * nn + i);
            }
        }
    }
}

void TModSed::GuardaResultadoEstacao(double t)
{
    if (estacao->qtd == 0)
        return;
    try {
        // Runs on the first output, or when the number of stations has changed. tblPerfil holds a
        // single record that serves every station in turn.
        if (fArquivosEstacao.size() != static_cast<std::size_t>(estacao->qtd)) {
            fArquivosEstacao.clear();
            for (int s = 0; s < estacao->qtd; ++s)
                fArquivosEstacao.push_back(
                    QDir(fDiretorioResultados)
                        .filePath(NomeArquivoSerieEstacao(kPrefixoEstacoesSedimento, estacao->numero[s])));
            DefineCampos(*tblPerfil, CamposEstacao());
            tblPerfil->createDataSet();
            tblPerfil->setLogChanges(false);
            tblPerfil->appendRows(1);
            fValoresEstacao.assign(tblPerfil->fieldCount(), 0.0);
        }
        const int colunas = tblPerfil->fieldCount();
        for (int s = 0; s < estacao->qtd; ++s) {
            valoresEstacao(s, fValoresEstacao);
            // The time is stored as a whole number of thousandths: 12.3456 becomes 12346.
            fValoresEstacao[0] = std::nearbyint(t * 1000.0);
            // The last column is the model's boundary volume, the same for every station of this
            // output.
            fValoresEstacao[colunas - 1] = fVolumeFronteira;
            for (int k = 0; k < colunas; ++k)
                tblPerfil->setFloatAt(0, k, fValoresEstacao[k]);
            tblPerfil->appendToFile(fArquivosEstacao[s]);
        }
    } catch (...) {
        // Any failure above, including one raised in valoresEstacao, leaves with this text; the
        // prefix marks a coupled model.
        const QString texto = QStringLiteral("Ocorreu um erro durante a gravação dos resultados de estação.");
        fmsgErro = fAcoplado ? QStringLiteral("MSnC: ") + texto : texto;
        throw corvane::ComponentError(fmsgErro);
    }
}

// The stored MSD file of the restart instant, record r = node r; a file of
// other records or fewer fields than the model's is refused, naming it.
void TModSed::RecuperaCondicaoInicial(bool continua, double t)
{
    if (!continua)
        return;
    const double intEsp = intResultEspacial();
    // Goes back to the last output time at or before t, as only those have a file. With an
    // interval of 600 and t = 1500, the file of 1200 is read. Without an interval, t itself is
    // used.
    const double instante = intEsp > 0 ? std::trunc(t / intEsp) * intEsp : t;
    const QString nome = ArquivoResultado(PrefixoResultado::Sedimento, instante);
    // Ends in a throw, so the code after each call can rely on the condition it tested.
    const auto recusa = [this](const QString& texto) {
        fmsgErro = texto;
        EnviaStatus(ModelMessage::Erro, 0, fmsgErro, 0, 0, mbYes, -1, true);
        throw corvane::EAbort();
    };
    if (!QFileInfo::exists(nome))
        recusa(QStringLiteral("Não foi encontrado o arquivo de resultados %1 necessário para obter as condições "
                              "iniciais do %2.")
                   .arg(nome, kNomeModSed));
    if (codErro() != 0)
        return;
    corvane::ClientDataSet ds;
    try {
        ds.loadFromFile(nome);
    } catch (const std::exception& e) {
        recusa(TextoCampoIlegivel(nome, QString::fromUtf8(e.what())));
    }
    const std::size_t nn = Malha->numNos, nc = fNumClasses, nf = fFormula.size();
    const bool camadas = fTipoModelo == 0;
    const std::size_t campos = camadas ? 4 * nc : 3 * nf;
    const QString problema = ProblemaLinhasCampo(nome, ds.rowCount(), nn, ItensCampo::NosMalha);
    if (!problema.isEmpty())
        recusa(problema);
    // Extra fields are accepted; the loop below reads just the first `campos` of them.
    if (static_cast<std::size_t>(ds.fieldCount()) < campos)
        recusa(QStringLiteral("O arquivo de resultados %1 não tem um valor por nó da malha do %2.")
                   .arg(nome, kNomeModSed));
    for (std::size_t r = 0; r < nn; ++r) {
        if (!camadas) {
            for (std::size_t c = 0; c < nf; ++c) {
                fHCORR[c * nn + r] = ds.floatAt(r, static_cast<int>(3 * c));
                fQSX[c * nn + r] = ds.floatAt(r, static_cast<int>(3 * c + 1));
                fQSY[c * nn + r] = ds.floatAt(r, static_cast<int>(3 * c + 2));
            }
            continue;
        }
        double erodido = 0, inicial = 0;
        for (std::size_t c = 0; c < nc; ++c) {
            const std::size_t k = r * nc + c;
            fQSX[k] = ds.floatAt(r, static_cast<int>(4 * c));
            fQSY[k] = ds.floatAt(r, static_cast<int>(4 * c + 1));
            fDSEm[k] = ds.floatAt(r, static_cast<int>(4 * c + 2));
            fFracaoSed[k] = ds.floatAt(r, static_cast<int>(4 * c + 3));
            erodido += fDSEm[k];
            inicial += fCondInicial[k];
        }
        // Only the change since the continuation condition is multiplied by the morphological
        // factor; the initial part counts once. With erodido 0.5, inicial 0.2 and factor 10 the
        // result is -(10 * 0.3 + 0.2) = -3.2. A positive result is capped at the erodible
        // thickness: erodido -0.5 with inicial 0 gives 5, cut to 2.0 where that is the limit.
        fHCORR[r] = std::min(fEspLim->Valor[r], -(fFatorAceleracaoMorfologica * (erodido - inicial) + inicial));
        // Boundary positions start at 1, and 0 or less means that the node has none, so the test
        // must come before tipoNO is indexed. Boundary nodes of a type above 1 restart with no bed
        // change.
        const int32_t pos = Front->posNo[r];
        if (pos > 0 && Front->tipoNO[pos - 1] > 1)
            fHCORR[r] = 0;
    }
}
