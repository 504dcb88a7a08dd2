/*
 * Loads the depth and current points of one model from the project database and writes them as
 * text files for gridding. LeValores fills the point arrays with coordinates converted by the
 * georeference, and CriaArquivo later turns them into lines and returns the limits that the
 * gridding needs. Depth points come in two parts, the database rows first and the absorbed mesh
 * nodes after them, with fnumValoresFixos marking the border. LeValores must therefore run before
 * AbsorveValores.
 */
#include "PontosMPO.h"

#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "TConsultaAmostra.h"

#include <QFile>
#include <QStringList>

#include <algorithm>

namespace {

// The column order matters: lePontos takes the first two as x and y and the rest as values by
// position.
const QString kPontosBatimetria =
    QStringLiteral("SELECT RDBCOORDX,RDBCOORDY,RDBPROFUNDIDADE FROM REFDIFBATIMETRIA WHERE RDFID=:RDFID");
const QString kPontosCorrente =
    QStringLiteral("SELECT RDCCOORDX,RDCCOORDY,RDCU, RDCV FROM REFDIFCORRENTE WHERE RDFID=:RDFID");

// Reads (x, y, values...) rows of one model: x and y converted, the other
// columns into `valores` in order.
void lePontos(const QString& arquivo, const QString& sql, int32_t mpoid, const TGeoreferencia& geo,
              std::vector<double>& X, std::vector<double>& Y, std::vector<std::vector<double>*> valores)
{
    X.clear();
    Y.clear();
    for (std::vector<double>* v : valores)
        v->clear();
    TConsultaAmostra q(arquivo, sql);
    q.abre(mpoid);
    while (q.proxima()) {
        double x = q.valor(0), y = q.valor(1);
        // Both coordinates are converted together and in place, before either is stored.
        geo.ParaMetrico(x, y);
        X.push_back(x);
        Y.push_back(y);
        // Values start at column 2: for the currents c = 0 reads u from column 2 and c = 1 reads v
        // from column 3.
        for (size_t c = 0; c < valores.size(); ++c)
            valores[c]->push_back(q.valor(static_cast<int>(c) + 2));
    }
}

// The limits start inverted so that the first value replaces both. With no points they stay at
// 1e20 and -1e20.
void iniciaLimites(std::vector<double>& vmin, std::vector<double>& vmax, size_t n)
{
    vmin.assign(n, 1e20);
    vmax.assign(n, -1e20);
}

void atualiza(std::vector<double>& vmin, std::vector<double>& vmax, size_t i, double v)
{
    vmin[i] = std::min(vmin[i], v);
    vmax[i] = std::max(vmax[i], v);
}

// The numbers of one line of a point file, joined by commas.
QString linha(std::initializer_list<double> valores)
{
    // Values are written with four decimals, so finer differences are lost in the file. The
    // decimal separator of FormatoPrograma must not be a comma, or the fields would run together.
    QStringList campos;
    for (double v : valores)
        campos << FormatFloat(QStringLiteral("#0.0000"), v, FormatoPrograma());
    return campos.join(QLatin1Char(','));
}

void grava(const QString& nome, const QStringList& linhas)
{
    QFile f(nome);
    // Opened without text mode, so line ends stay a single \n on every platform. An earlier file
    // is emptied first, and a short write raises just as a failed open does.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw corvane::ComponentError(f.errorString() + QStringLiteral(": ") + nome);
    const QByteArray texto = (linhas.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    if (f.write(texto) != texto.size())
        throw corvane::ComponentError(f.errorString() + QStringLiteral(": ") + nome);
}

} // namespace

void TBatimetria::LeValores(const QString& arquivoProjeto, int32_t mpoid, const TGeoreferencia& geo)
{
    // Rows already loaded are not read again, which also keeps the absorbed points that follow
    // them. A model without rows keeps the count at 0 and queries again on each call.
    if (fnumValoresFixos != 0)
        return;
    lePontos(arquivoProjeto, kPontosBatimetria, mpoid, geo, X, Y, {&Z});
    fnumValoresFixos = static_cast<int32_t>(Z.size());
}

// Cuts the arrays back to the database points before appending, so repeated calls replace the
// absorbed points instead of piling them up. With 100 fixed points, absorbing 40 gives 140, and
// absorbing 30 afterwards gives 130. The shortest input sets how many are taken.
void TBatimetria::AbsorveValores(const std::vector<double>& X1, const std::vector<double>& y1,
                                 const std::vector<double>& h1)
{
    const size_t fixos = static_cast<size_t>(fnumValoresFixos);
    const size_t n = std::min({X1.size(), y1.size(), h1.size()});
    X.resize(fixos);
    Y.resize(fixos);
    Z.resize(fixos);
    X.insert(X.end(), X1.begin(), X1.begin() + static_cast<std::ptrdiff_t>(n));
    Y.insert(Y.end(), y1.begin(), y1.begin() + static_cast<std::ptrdiff_t>(n));
    Z.insert(Z.end(), h1.begin(), h1.begin() + static_cast<std::ptrdiff_t>(n));
}

int32_t TBatimetria::CriaArquivo(const QString& NomeArqNuvem, double NivelMedio, std::vector<double>& vmin,
                                 std::vector<double>& vmax, bool fazGrid) const
{
    iniciaLimites(vmin, vmax, 3);
    QStringList linhas{QStringLiteral("X\tY\tPROFUNDIDADE")};
    for (size_t i = 0; i < Z.size(); ++i) {
        // The mean level is added only to the written value and its limits; Z stays as read. A
        // depth of 3.2 with a level of 0.8 is written as 4.0.
        const double z = Z[i] + NivelMedio;
        atualiza(vmin, vmax, 0, z);
        atualiza(vmin, vmax, 1, X[i]);
        atualiza(vmin, vmax, 2, Y[i]);
        if (fazGrid)
            linhas << linha({X[i], Y[i], z});
    }
    if (fazGrid)
        grava(NomeArqNuvem, linhas);
    return static_cast<int32_t>(Z.size());
}

// Unlike the depths, the currents are read afresh on each call, since no points are added to them.
void TCorrente::LeValores(const QString& arquivoProjeto, int32_t mpoid, const TGeoreferencia& geo)
{
    lePontos(arquivoProjeto, kPontosCorrente, mpoid, geo, X, Y, {&u, &v});
}

// The limits are indexed in file column order: x, y, u, v at 0 to 3. The file is always written,
// and without points it holds just the heading.
int32_t TCorrente::CriaArquivo(const QString& nomeArq, std::vector<double>& vmin, std::vector<double>& vmax) const
{
    iniciaLimites(vmin, vmax, 4);
    QStringList linhas{QStringLiteral("X\tY\tU\tV")};
    for (size_t i = 0; i < X.size(); ++i) {
        atualiza(vmin, vmax, 0, X[i]);
        atualiza(vmin, vmax, 1, Y[i]);
        atualiza(vmin, vmax, 2, u[i]);
        atualiza(vmin, vmax, 3, v[i]);
        linhas << linha({X[i], Y[i], u[i], v[i]});
    }
    grava(nomeArq, linhas);
    return static_cast<int32_t>(X.size());
}
