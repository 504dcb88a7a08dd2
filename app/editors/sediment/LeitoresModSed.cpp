/*
 * Reads a model's stored results into flat vectors, converting discharges to the window's unit on
 * the way. LeArquivoMSD loads one time for all nodes, and TLeitorSerieEstacaoMS loads one station
 * for all times. The station reader keeps state between calls: it remembers the previous station's
 * normal discharge and adds to the caller's Q, so stations must be read from index 0 upwards with
 * the same Q. Columns are found by position, so the number of formulas or classes must agree with
 * the file.
 */
#include "LeitoresModSed.h"

#include "ClientDataSet.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "Estacoes.h"
#include "StudyFolders.h"
#include "TADOQueryZv.h"
#include "TdmKqz.h"

#include <QFileInfo>

#include <cmath>

namespace {

// Stored solid discharges are kg/(m·s); the window shows ton/day/m.
constexpr double kTonDia = 86.4;

// The signed component across a line at angle alfa. For alfa 0, a discharge of (0, 2) gives -2 and
// one of (2, 0), along the line, gives 0.
double normal(double qx, double qy, double alfa)
{
    return std::hypot(qx, qy) * std::sin(alfa - std::atan2(qy, qx));
}

} // namespace

// A column name cannot be a bound parameter, so the order is put into the text, chosen between two
// fixed names. The three lists grow together: index i is the same class in each.
TClassesModSed LeClassesSedimento(int msdid, const QString& ordem)
{
    TClassesModSed c;
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT CLSNOME, CLSID, CLSDIAMETROSEDIMENTO FROM CLASSESEDIMENTO WHERE MSDID=:MSDID "
                                 "ORDER BY %1")
                      .arg(ordem == QLatin1String("N") ? QStringLiteral("CLSNOME") : QStringLiteral("CLSID")));
    q.SetParam(QStringLiteral("MSDID"), msdid);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        c.nomes << q.Fields(0).AsString();
        c.ids.push_back(q.Fields(1).AsInteger());
        c.diametros.push_back(q.Fields(2).AsFloat());
    }
    return c;
}

TResultadoEspacialMS LeArquivoMSD(const QString& diretorio, const QString& tempo, int tipoModelo, int msdid,
                                  int numFormulas, double fam, const TFundoCamadas& camadas)
{
    const QString arquivo = DiretorioResultados(diretorio) +
                            NomeArquivoResultado(QStringLiteral("MSD"), StrToFloat(tempo, FormatoPrograma()));
    corvane::ClientDataSet d;
    d.loadFromFile(arquivo);
    TResultadoEspacialMS r;
    // Ordered by id, since the column groups of the file are matched to classes by position in
    // this list.
    r.classes = LeClassesSedimento(msdid, QStringLiteral("C"));
    const std::size_t C = r.classes.ids.size();
    const std::size_t n = d.rowCount();
    const auto E = static_cast<std::size_t>(std::max(numFormulas, 0));
    const bool unico = tipoModelo == 1;
    // With several classes dh needs one block of n even when numFormulas is 0, because the depth
    // change is stored there.
    r.dh.assign(unico ? E * n : std::max<std::size_t>(E, 1) * n, 0.0);
    r.qx.assign(E * n * std::max<std::size_t>(C, 1), 0.0);
    r.qy.assign(r.qx.size(), 0.0);
    if (!unico) {
        r.Em.assign(C * n, 0.0);
        r.DSEm.assign(C * n, 0.0);
    }
    // Stops with an error when the file has fewer columns than the formulas or classes call for.
    const auto campo = [&](std::size_t i, std::size_t c) {
        if (static_cast<int>(c) >= d.fieldCount())
            throw corvane::ComponentError(QStringLiteral("Erro na leitura do arquvio de sedimentos %1").arg(arquivo));
        return d.floatAt(i, static_cast<int>(c));
    };
    for (std::size_t i = 0; i < n; ++i) {
        if (unico) {
            for (std::size_t k = 0; k < E; ++k) {
                // Three columns per formula: formula 1 takes columns 3, 4 and 5.
                r.dh[k * n + i] = campo(i, 3 * k);
                r.qx[k * n + i] = campo(i, 3 * k + 1) * kTonDia;
                r.qy[k * n + i] = campo(i, 3 * k + 2) * kTonDia;
            }
            continue;
        }
        double soma = 0;
        for (std::size_t c = 0; c < C; ++c) {
            const std::size_t j = i * C + c;
            // Four columns per class, in the order qx, qy, DSEm, Em: class 1 takes columns 4 to 7.
            r.DSEm[j] = campo(i, 4 * c + 2);
            r.Em[j] = campo(i, 4 * c + 3);
            soma += r.DSEm[j];
            r.qx[j] = campo(i, 4 * c) * kTonDia;
            r.qy[j] = campo(i, 4 * c + 1) * kTonDia;
        }
        // Needs the sum over all classes of the node, so it follows the class loop.
        r.dh[i] = camadas.DeltaH(i, soma, fam);
    }
    return r;
}

TLeitorSerieEstacaoMS::TLeitorSerieEstacaoMS(const QString& pastaResultados, int tipoModelo, int numFormulas,
                                             int series)
    : pasta_(pastaResultados), tipoModelo_(tipoModelo), numFormulas_(numFormulas), series_(series)
{
}

// Each call overwrites tempos, dh, qx and qy with the station read, while Q carries the sum over
// the stations so far. An index outside the list raises through at().
void TLeitorSerieEstacaoMS::LeSerieEstacao(const std::vector<TEstacaoMS>& estacoes, int indice, double alfa,
                                           std::vector<double>& tempos, std::vector<double>& dh,
                                           std::vector<double>& qx, std::vector<double>& qy, std::vector<double>& Q)
{
    const TEstacaoMS& e = estacoes.at(static_cast<std::size_t>(indice));
    const QString arquivo = pasta_ + NomeArquivoSerieEstacao(kPrefixoEstacoesSedimento, e.numero);
    if (!QFileInfo::exists(arquivo))
        throw corvane::ComponentError(QStringLiteral("O arquivo com os resultados da estação não foi encontrado."));
    corvane::ClientDataSet d;
    try {
        d.loadFromFile(arquivo);
    } catch (const std::exception&) {
        throw corvane::ComponentError(QStringLiteral("Erro na leitura do arquivo %1.").arg(arquivo));
    }
    const bool unico = tipoModelo_ == 1;
    const std::size_t n = d.rowCount();
    const auto E = static_cast<std::size_t>(std::max(numFormulas_, 1));
    const std::size_t S = unico ? E : static_cast<std::size_t>(std::max(series_, 0));
    const std::size_t blocos = unico ? S : S + 1; // several classes: the total last
    tempos.assign(n, 0.0);
    dh.assign(E * n, 0.0);
    qx.assign(std::max<std::size_t>(S, 1) * n, 0.0);
    qy.assign(qx.size(), 0.0);
    // Q is replaced only when its size does not fit; otherwise it holds the sum from the earlier
    // stations and must survive.
    if (Q.size() != blocos * n)
        Q.assign(blocos * n, 0.0);
    const auto campo = [&](std::size_t i, std::size_t c) {
        if (static_cast<int>(c) >= d.fieldCount())
            throw corvane::ComponentError(QStringLiteral("Erro na leitura do arquivo %1.").arg(arquivo));
        return d.floatAt(i, static_cast<int>(c));
    };
    std::vector<double> qn(blocos * n, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        // Column 0 is divided by 1000 to give seconds: 3600000 becomes 3600.
        tempos[i] = campo(i, 0) / 1000;
        double sx = 0, sy = 0;
        for (std::size_t j = 0; j < S; ++j) {
            const std::size_t k = i + j * n;
            if (unico) {
                dh[k] = campo(i, 3 * j + 1);
                qx[k] = campo(i, 3 * j + 2) * kTonDia;
                qy[k] = campo(i, 3 * j + 3) * kTonDia;
            } else {
                // The bed change is one column shared by the classes; the discharge pairs start at
                // column 2, so class 1 takes columns 4 and 5.
                dh[i] = campo(i, 1);
                qx[k] = campo(i, 2 * j + 2) * kTonDia;
                qy[k] = campo(i, 2 * j + 3) * kTonDia;
                sx += qx[k];
                sy += qy[k];
            }
            qn[k] = normal(qx[k], qy[k], alfa);
        }
        // The total is the normal component of the summed vector and goes in the block after the
        // last class.
        if (!unico)
            qn[i + S * n] = normal(sx, sy, alfa);
    }
    // Without a section, Q and the remembered station are left untouched.
    if (alfa == 500)
        return;
    // Each pair of neighbouring stations: the mean normal discharge times the
    // station spacing projected on the section.
    if (indice == 0 || qnAnterior_.size() != qn.size()) {
        // The first station has no neighbour yet, and one with another number of times or series
        // cannot be paired, so the sum starts again from zero.
        std::fill(Q.begin(), Q.end(), 0.0);
    } else {
        const TEstacaoMS& a = estacoes.at(static_cast<std::size_t>(indice - 1));
        const double dx = a.coordx - e.coordx, dy = a.coordy - e.coordy;
        // Stations 3 apart in x and 4 in y lie 5 apart, but along a section at alfa 0 they count
        // as 3. With normal discharges of 2 and 4 that pair adds 9. The absolute value makes the
        // direction of the list irrelevant to the length.
        const double l = std::abs(std::hypot(dx, dy) * std::cos(alfa - std::atan2(dy, dx)));
        for (std::size_t k = 0; k < qn.size(); ++k)
            Q[k] += (qn[k] + qnAnterior_[k]) / 2 * l;
    }
    // Kept for the next call, which pairs its station with this one.
    qnAnterior_ = std::move(qn);
}
