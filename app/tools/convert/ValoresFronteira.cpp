/*
 * Builds the boundary file of a smaller model from the spatial result files of a larger one.
 * GeraFronteira drives the run: it compares the two time ranges, has LocalizaNos set each boundary
 * node's element and list the mesh nodes whose values are needed, then reads one result file per
 * output time and interpolates at each node. Location must come before interpolation, because
 * ValorInterpolado relies on the element index stored in the node. Problems are raised as
 * ComponentError, and once the time loop has begun the lines gathered so far are written even if
 * the run stops early.
 */
#include "ValoresFronteira.h"

#include "ClientDataSet.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "StudyFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <limits>

namespace corvane::convert {

namespace {

// Looks the text up under one fixed context, since these free functions have no QObject class to
// supply it; without a translation the Portuguese source text comes back.
QString tr(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

QString g(double x)
{
    return Format(QStringLiteral("%g"), {x});
}

// The text goes to a temporary file that replaces the target only at commit, so a failed write
// leaves an earlier file of that name as it was.
void grava(const QString& arquivo, const QStringList& linhas)
{
    QByteArray bytes;
    for (const QString& l : linhas)
        bytes += l.toUtf8() + "\r\n";
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) < 0 || !f.commit())
        throw ComponentError(f.errorString());
}

// The values of the needed nodes of one result file, read in one pass over
// its rows (the larger mesh's nodes in number order).
std::vector<double> leValores(const QString& arquivo, const QString& coluna, const std::vector<int>& necessarios,
                              std::size_t nos)
{
    ClientDataSet ds;
    ds.loadFromFile(arquivo);
    const int c = ds.fieldIndex(coluna);
    if (c < 0)
        throw ComponentError(Format(tr("Campo %s não encontrado"), {coluna}));
    // Slots nobody asked for stay NaN, so using a node that is not in the needed list would give
    // NaN and not a plausible number.
    std::vector<double> valores(nos, std::numeric_limits<double>::quiet_NaN());
    for (int n : necessarios) {
        // Node 7 is read from row 6. A number of 0 would wrap to a huge row and be caught by the
        // range check below.
        const auto linha = static_cast<std::size_t>(n - 1);
        if (linha >= ds.rowCount())
            throw ComponentError(Format(tr("O arquivo %s não possui o nó %d."), {arquivo, n}));
        valores[linha] = ds.floatAt(linha, c);
    }
    return valores;
}

} // namespace

// Both statements give their columns the same aliases, so a caller can read either list alike. The
// hydrodynamic one binds only ESTID, the other one MT2TIPOMODELO as well.
QString SqlModelosFronteira(TipoModeloFronteira tipo)
{
    if (tipo == TipoModeloFronteira::Hidrodinamico)
        // The title is the run title, the column the model windows write.
        return QStringLiteral(
            "SELECT MDHID as ID,MDHTITULORODADAMH as TITULO,MDHTIPOMODELO,MALID, MDHDIRETORIO as DIRETORIO, "
            "MDHTEMPOINICIALSIMULACAO as TempoInicial,MDHTEMPOFINALSIMULACAO as TempoFInal, MDHINTTEMPORESULTESP as "
            "IntTempoResultEsp, 0 AS TIPOMODELO, MDHDATAINICIALMODELO as DATAINICIALMODELO, MDHID FROM "
            "MODELOHIDRODINAMICO WHERE ESTID=:ESTID ORDER BY MDHTITULORODADAMH ");
    // The LEFT JOIN keeps a transport model that has no hydrodynamic model; its start date and
    // MDHID are then null.
    return QStringLiteral(
        "SELECT MT.MT2ID as ID,MT2TITULO as TITULO,MT.MALID, MT2DIRETORIO as DIRETORIO, "
        "MT2TempoInicialSimulacaoTransp as TempoInicial,MT2TempoFinalSimulacaoTransp as TempoFInal, "
        "MT2IntTempoResultEsp as IntTempoResultEsp,MT2TIPOMODELO AS TIPOMODELO, MDHDATAINICIALMODELO as "
        "DATAINICIALMODELO, MH.MDHID FROM MODELOTRANSPORTE2DH MT LEFT JOIN MODELOHIDRODINAMICO MH ON "
        "(MH.MDHID=MT.MDHID) WHERE MT2TIPOMODELO=:MT2TIPOMODELO AND MT.ESTID=:ESTID ORDER BY MT2TITULO ");
}

QString PrefixoResultado(TipoModeloFronteira tipo)
{
    // Concentrations lie in the "CON" files, levels in the "M" spatial files.
    return tipo == TipoModeloFronteira::Hidrodinamico ? QStringLiteral("M") : QStringLiteral("CON");
}

QString ColunaResultado(TipoModeloFronteira tipo)
{
    return tipo == TipoModeloFronteira::Hidrodinamico ? QStringLiteral("ELEVACAO") : QStringLiteral("CONCENTRACAO");
}

void VerificaTempos(const ModeloFronteira& maior, const ModeloFronteira& menor)
{
    // Seconds to add to a time of the smaller model to express it in the larger model's clock: a
    // start date one day later gives 86400.
    const double dt = (menor.dataInicial - maior.dataInicial) * 86400;
    if (maior.tempoInicial > menor.tempoInicial + dt)
        throw ComponentError(tr("O tempo inicial do modelo menor deve ser maior que o tempo inicial do modelo maior."));
    if (menor.tempoInicial + dt > maior.tempoFinal)
        throw ComponentError(tr("O tempo inicial do modelo menor deve ser menor que o tempo final do modelo maior."));
    // Once the first check has passed, this one can fail only if the smaller model ends before its
    // own start.
    if (maior.tempoInicial > menor.tempoFinal + dt)
        throw ComponentError(tr("O tempo final do modelo menor deve ser maior que o tempo inicial do modelo maior."));
    if (menor.tempoFinal + dt > maior.tempoFinal)
        throw ComponentError(tr("O tempo final do modelo menor deve ser menor que o tempo final do modelo maior."));
    // Steps of the larger model between the two starts. With an interval of 3600 s, a start 7200 s
    // later gives -2 and passes, while 5400 s gives -1.5 and is refused.
    const double q = (maior.tempoInicial - menor.tempoInicial - dt) / maior.intTempoResultEsp;
    // An interval of 0 makes the difference NaN; the negated comparison refuses that too, which
    // keeps a zero step out of GeraFronteira's loop.
    if (!(std::fabs(q - std::trunc(q)) <= 1e-4))
        throw ComponentError(
            tr("O tempo inicial do modelo menor deve ser um tempo no qual o modelo maior tenha resultados."));
}

std::vector<int> LocalizaNos(const MalhaFronteira& malha, std::vector<NoFronteira>& nos,
                             const std::function<void(const QString&)>& log)
{
    double xMin = 1e38, yMin = 1e38, xMax = -1e38, yMax = -1e38;
    for (const meshview::TNo& n : malha.nos) {
        xMin = std::min(xMin, n.x);
        yMin = std::min(yMin, n.y);
        xMax = std::max(xMax, n.x);
        yMax = std::max(yMax, n.y);
    }
    // The casts let the index use the caller's vectors without a copy; nothing in this function
    // writes to them.
    auto* pNos = const_cast<meshview::TNos*>(&malha.nos);
    auto* pElementos = const_cast<meshview::TElementos*>(&malha.elementos);
    meshview::TQuadTree indice(xMin, yMin, xMax, yMax, pNos, pElementos, false);
    // An element can hold a boundary node only when its box meets the box of
    // the boundary nodes: the others stay out of the index, which a nested
    // model's boundary makes the great majority.
    double bxMin = 1e38, byMin = 1e38, bxMax = -1e38, byMax = -1e38;
    // With no boundary nodes the box stays inverted, and the test below then admits no element.
    for (const NoFronteira& n : nos) {
        bxMin = std::min(bxMin, n.x);
        byMin = std::min(byMin, n.y);
        bxMax = std::max(bxMax, n.x);
        byMax = std::max(byMax, n.y);
    }
    for (std::size_t e = 0; e < malha.elementos.size(); ++e) {
        const meshview::TElemento& el = malha.elementos[e];
        double exMin = 1e38, eyMin = 1e38, exMax = -1e38, eyMax = -1e38;
        // A negative vertex is an unused slot; the others are positions in malha.nos.
        for (int v : el.vertice) {
            if (v < 0)
                continue;
            const meshview::TNo& n = malha.nos[static_cast<std::size_t>(v)];
            exMin = std::min(exMin, n.x);
            eyMin = std::min(eyMin, n.y);
            exMax = std::max(exMax, n.x);
            eyMax = std::max(eyMax, n.y);
        }
        // The comparisons include equality, so an element that only touches the box is kept and a
        // node on its edge can still be found. The index numbers elements from 1.
        if (exMax >= bxMin && exMin <= bxMax && eyMax >= byMin && eyMin <= byMax)
            indice.Insere(static_cast<int>(e + 1));
    }
    std::vector<int> necessarios;
    for (NoFronteira& n : nos) {
        // Taking 1 away turns the index's number into a position in elementos; an answer of 0
        // becomes -1, the mark for a node outside the mesh.
        n.sobreElemento = indice.QualElementoContemPonto(n.x, n.y) - 1;
        if (n.sobreElemento < 0) {
            if (log)
                log(Format(tr("Nó %d do modelo menor não esta dentro do domínio modelo maior."), {n.no}));
            continue;
        }
        for (int v : malha.elementos[static_cast<std::size_t>(n.sobreElemento)].vertice) {
            if (v < 0)
                continue;
            const int numero = v + 1;
            // The binary search keeps the list sorted and free of repeats: vertices 6, 2, 6 leave
            // 3, 7.
            const auto at = std::lower_bound(necessarios.begin(), necessarios.end(), numero);
            if (at == necessarios.end() || *at != numero)
                necessarios.insert(at, numero);
        }
    }
    return necessarios;
}

// Needs a node with sobreElemento of 0 or more, and values filled in for the vertices of that
// element; GeraFronteira tests the first before calling.
double ValorInterpolado(const MalhaFronteira& malha, const NoFronteira& no, const std::vector<double>& valores)
{
    // Shift 1 and power 2, held as integers scaled by 10000.
    constexpr double kDeslocamento = 10000, kPotencia = 20000, kEscala = 10000;
    double soma = 0, pesos = 0;
    for (int v : malha.elementos[static_cast<std::size_t>(no.sobreElemento)].vertice) {
        if (v < 0)
            continue;
        const meshview::TNo& n = malha.nos[static_cast<std::size_t>(v)];
        const double d = std::sqrt((n.x - no.x) * (n.x - no.x) + (n.y - no.y) * (n.y - no.y));
        // The shift keeps the divisor above zero when the node lies on a mesh node. Distances 0, 1
        // and 3 weigh 1, 1/4 and 1/16, so 10 at distance 0 and 20 at distance 1 give (10 + 5) /
        // 1.25 = 12.
        const double w = 1 / std::pow((d * kEscala + kDeslocamento) / kEscala, kPotencia / kEscala);
        soma += w * valores[static_cast<std::size_t>(v)];
        pesos += w;
    }
    return soma / pesos;
}

// The nodes are taken by value, so the element indexes are set in a local copy and the caller's
// list stays unchanged.
bool GeraFronteira(const PedidoFronteira& p, const MalhaFronteira& malha, std::vector<NoFronteira> nos)
{
    VerificaTempos(p.maior, p.menor);
    const std::vector<int> necessarios = LocalizaNos(malha, nos, p.log);
    QStringList linhas;
    // The first line holds the node count and then the node numbers: nodes 12 and 15 give 2, 12,
    // 15 separated by tabs.
    QString cabecalho = QString::number(nos.size());
    for (const NoFronteira& n : nos)
        cabecalho += QLatin1Char('\t') + QString::number(n.no);
    linhas << cabecalho;
    const double dt = (p.menor.dataInicial - p.maior.dataInicial) * 86400;
    const double fim = p.menor.tempoFinal + dt;
    const QString prefixo = PrefixoResultado(p.tipo), coluna = ColunaResultado(p.tipo);
    try {
        // Times counted in steps from the start, so that no sum drifts.
        for (qint64 k = 0;; ++k) {
            const double t = p.menor.tempoInicial + dt + static_cast<double>(k) * p.maior.intTempoResultEsp;
            // The first time is written even if start and end coincide, and the end itself is left
            // out: 0 to 7200 in steps of 3600 writes 0 and 3600.
            if (k > 0 && !(t < fim))
                break;
            linhas << g(t);
            const QString arquivo = QDir(p.pastaResultados).filePath(NomeArquivoResultado(prefixo, t));
            // Thrown outside the inner try, so a missing file ends the run without asking
            // continua; only a file that exists but fails to be read gets that question.
            if (!QFileInfo::exists(arquivo))
                throw ComponentError(Format(tr("Arquivo %s não encontrado."), {arquivo}));
            QString linha;
            try {
                const std::vector<double> valores = leValores(arquivo, coluna, necessarios, malha.nos.size());
                for (const NoFronteira& n : nos)
                    linha += QLatin1Char('\t') +
                             (n.sobreElemento < 0 ? QStringLiteral("N/A") : g(ValorInterpolado(malha, n, valores)));
            } catch (const std::exception& e) {
                // The failure may come after some nodes were added, so the partial text is dropped
                // and one N/A per node keeps the column count equal to the header's.
                linha.clear();
                for (std::size_t i = 0; i < nos.size(); ++i)
                    linha += QStringLiteral("\tN/A");
                linhas.last() += linha;
                if (p.log)
                    p.log(QString::fromUtf8(e.what()));
                // Without a continua callback the run goes on to the next time.
                if (p.continua && !p.continua(arquivo)) {
                    grava(p.arquivo, linhas);
                    return false;
                }
                continue;
            }
            linhas.last() += linha;
        }
    } catch (...) {
        grava(p.arquivo, linhas);
        throw;
    }
    // Placed after the try, so a failure of this save is not followed by a second attempt in the
    // handler above.
    grava(p.arquivo, linhas);
    return true;
}

} // namespace corvane::convert
