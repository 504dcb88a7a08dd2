/*
 * Reads the stored 2DH series of each station, derives the water column, discharges and bottom
 * stress of every row, and writes all stations to one table or worksheet. The stations are read
 * completely before the output is touched, so an error in one of them stops the call before
 * anything is written. leEstacao opens a file, takes the bed values of its station and fills the
 * rows; gravaTabela or gravaPlanilha then formats them. The number of wave columns found in a
 * station's file travels with its rows and decides which columns are read and written.
 */
#include "SeriesEstacoes.h"

#include "ClientDataSet.h"
#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "Estacoes.h"
#include "SeriesEscrita.h"
#include "SharedRoutines.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <unordered_map>

namespace {

using corvane::ClientDataSet;

// One stored row of a station with what is written for it.
struct LinhaEstacao {
    // Kept as a whole number so that gravaPlanilha can match the times of different stations by
    // equality.
    int64_t tempo = 0; // ms as stored
    double t = 0, elevacao = 0;
    series::PontoSerie ponto;
    double DPO = 0, ATO = 0, UBM = 0, TP = 0; // DPO in radians
    // Stays 0 when no section direction was given.
    double qn = 0;                            // normal unit discharge across the section
};

struct SerieEstacao {
    int numColunasOnda = 0; // 0, 3 or 4
    std::vector<LinhaEstacao> linhas;
};

// Decided by the field count alone: up to four fields mean no waves, five to seven add DPO, ATO
// and UBM, and eight or more also add TP.
int numColunasOndaDe(int numCampos)
{
    return numCampos > 7 ? 4 : numCampos > 4 ? 3 : 0;
}

// Opens the station's series file, or asks whether to rebuild an unreadable
// one and ends quietly.
void abreEstacao(ClientDataSet& ds, const TEstacao& e, const ContextoSeries& ctx)
{
    const QString nome = QDir(ctx.pastaResultados).filePath(NomeArquivoEstacao(2, e.numero));
    if (!QFileInfo::exists(nome))
        throw std::runtime_error(traduz(textos_series::kEstacaoNaoEncontrada).toStdString());
    ds.setFileName(nome);
    try {
        ds.open();
    } catch (const std::exception&) {
        // The call ends with EAbort whatever the answer. After a rebuild the new file is not read
        // here, so the series has to be requested again.
        if (ctx.pergunta && ctx.pergunta(traduz(textos_series::kEstacaoCorrompida)) && ctx.reconstroiEstacao)
            ctx.reconstroiEstacao(e.numero);
        throw corvane::EAbort();
    }
}

// Adds up the series of the station at t; with no series the bed change is 0.
double variacaoFundo(const std::vector<SerieFundoEstacao>& series, double t)
{
    double b = 0;
    for (const SerieFundoEstacao& s : series)
        b += VariacaoFundoSerie(s, t);
    return b;
}

SerieEstacao leEstacao(const TEstacao& e, const ArgumentosSeriesEstacoes& a, const ContextoSeries& ctx)
{
    ClientDataSet ds;
    abreEstacao(ds, e, ctx);
    SerieEstacao s;
    s.numColunasOnda = numColunasOndaDe(ds.fieldCount());
    const bool ondas = s.numColunasOnda > 0;
    // The time is taken from the first field by position, the other quantities by field name.
    const int cT = 0, cE = ds.fieldByName("Elevacao").index(), cU = ds.fieldByName("U").index(),
              cV = ds.fieldByName("V").index();
    // The index stays -1 for a column the file lacks. The reads below are guarded by the same
    // conditions, so -1 never reaches floatAt.
    const int cUbm = ondas ? ds.fieldByName("UBM").index() : -1, cDpo = ondas ? ds.fieldByName("DPO").index() : -1,
              cAto = ondas ? ds.fieldByName("ATO").index() : -1,
              cTp = s.numColunasOnda > 3 ? ds.fieldByName("TP").index() : -1;
    const FundoEstacao fundo = FundoNaEstacao(e, ctx);
    const std::vector<SerieFundoEstacao> seriesFundo =
        ctx.seriesFundoEstacao ? ctx.seriesFundoEstacao(e.numero) : std::vector<SerieFundoEstacao>{};
    const TParamAlagaSeca poroso(ctx.alagaSeca);
    const QString arquivo = ds.fileName();
    s.linhas.resize(ds.rowCount());
    for (std::size_t k = 0; k < ds.rowCount(); ++k) {
        if (ctx.linhaLida)
            ctx.linhaLida(arquivo, k);
        LinhaEstacao& l = s.linhas[k];
        l.tempo = series::milissegundos(ds.floatAt(k, cT));
        l.t = ds.floatAt(k, cT) / 1000.0;
        l.elevacao = ds.floatAt(k, cE);
        double U = ds.floatAt(k, cU), V = ds.floatAt(k, cV);
        if (ondas) {
            l.UBM = ds.floatAt(k, cUbm);
            l.DPO = ds.floatAt(k, cDpo);
            l.ATO = ds.floatAt(k, cAto);
            l.TP = cTp >= 0 ? ds.floatAt(k, cTp) : 0;
        }
        // Without a porous layer these stay the plain bed values; with one, ProfundidadeTotal gets
        // both as its last arguments, together with the elevation of this row, so they are set
        // afresh on each pass.
        double he = fundo.h, rug = fundo.rugosidade;
        if (a.comMeioPoroso)
            ProfundidadeTotal(poroso.fPermeabilidadeMeioPoroso, poroso.fEspessuraMeioPoroso, poroso.fEspessuraZonaTrans,
                              poroso.fAssimetriaTransicao, poroso.fFatorRugosidade, fundo.h, fundo.rugosidade,
                              l.elevacao, he, rug);
        const double b = variacaoFundo(seriesFundo, l.t);
        series::PontoSerie& p = l.ponto;
        // Elevation -2.5, depth 2 and bed change 0.3 sum to -0.2, so the point is dry: column and
        // velocity become 0, and with them the discharges. With the porous layer the row keeps its
        // velocity and takes its column from he.
        if (l.elevacao + fundo.h + b <= 0 && !a.comMeioPoroso) { // dry
            p.H = 0;
            U = V = 0;
        } else {
            p.H = l.elevacao + he + b;
        }
        // U, V and H must be final before completaPonto, which derives the other quantities from
        // them.
        p.U = series::semResiduo(U);
        p.V = series::semResiduo(V);
        series::completaPonto(p, ondas, ctx.rhoG, rug, l.DPO, l.UBM);
        // The sine keeps the part of the flow that crosses the section, with a sign. For a section
        // angle of 0, flow along +x gives 0 and flow along +y gives -modulo * H. The angle is in
        // radians.
        if (a.anguloSecao != kSemSecao)
            l.qn = p.modulo * p.H * std::sin(a.anguloSecao - std::atan2(p.V, p.U));
    }
    return s;
}

// ---- the client-dataset table: the stations' rows one after the other

void gravaTabela(const QString& arquivo, const std::vector<SerieEstacao>& series)
{
    // The first station sets the columns for the whole table. A later station with more wave
    // values loses the extra ones in gravaLinha, and one with fewer writes zeros there.
    const int w = series.empty() ? 0 : series.front().numColunasOnda;
    QStringList campos{"TEMPO",       "ELEVACAO", "U",   "V",     "MODVEL",
                       "COLUNA_AGUA", "Q_U",      "Q_V", "MOD_Q", "MOD_TENSAO_FUNDO"};
    if (w > 0)
        campos << "DPO"
               << "ATO"
               << "UBM";
    if (w > 3)
        campos << "TP";
    ClientDataSet ds;
    series::criaTabela(ds, campos);
    for (const SerieEstacao& s : series)
        for (const LinhaEstacao& l : s.linhas) {
            const series::PontoSerie& p = l.ponto;
            // The order must follow the field list above, since values are stored by position. TP
            // comes last so that it alone drops out when the table has only three wave columns.
            series::gravaLinha(ds, {l.t, l.elevacao, p.U, p.V, p.modulo, p.H, p.QU, p.QV, p.moduloQ, p.tensao,
                                    l.DPO * 180.0 / std::numbers::pi, l.ATO, l.UBM, l.TP});
        }
    series::salvaTabela(ds, arquivo);
}

// ---- the worksheet: one line per time of any station

QString cabecalhoEstacao(const TEstacao& e, int numColunasOnda)
{
    // Same order and count as the values of valoresEstacao: nine words, three more with waves and
    // one more with TP. A column added to one must be added to the other and to the blank cells in
    // gravaPlanilha.
    QStringList palavras{traduz("Elevação"),           "U",   "V",   traduz("Mod-Vel"),
                         traduz("Coluna-de-Água"),     "Q_U", "Q_V", "Mod_Q",
                         traduz("Módulo Tensão Fundo")};
    if (numColunasOnda > 0)
        palavras << "Hs"
                 << "DpX" << traduz("Ubmax");
    if (numColunasOnda > 3)
        palavras << "TP";
    QString h;
    for (const QString& p : palavras)
        h += QLatin1Char(',') + p + QLatin1Char('_') + e.nome;
    return h;
}

QString valoresEstacao(const LinhaEstacao& l, int numColunasOnda, double deslocamento)
{
    const QString m = QStringLiteral("0.000000E+00");
    const series::PontoSerie& p = l.ponto;
    // The offset moves only the written elevation; the water column and discharges were computed
    // without it.
    std::vector<double> v{l.elevacao + deslocamento, p.U, p.V, p.modulo, p.H, p.QU, p.QV, p.moduloQ, p.tensao};
    if (numColunasOnda > 0)
        v.insert(v.end(), {l.ATO, l.DPO * 180.0 / std::numbers::pi, l.UBM});
    if (numColunasOnda > 3)
        v.push_back(l.TP);
    QString s;
    // Each value brings its own leading comma, so the text can be appended directly to the time
    // columns or to the previous station.
    for (double x : v)
        s += QLatin1Char(',') + FormataReal(m, x);
    return s;
}

// The same time in seconds, hours, days and as a day number, in the order of palavrasTempo. For t
// = 5400 these are 5400, 1.5, 0.0625 and dataInicial + 0.0625.
QString colunasTempo(double t, double dataInicial)
{
    return FormataReal("#0.00", t) + QLatin1Char(',') + FormataReal("#0.0000", t / 3600.0) + QLatin1Char(',') +
           FormataReal("#0.000000", t / 86400.0) + QLatin1Char(',') +
           FormataReal("#0.000000000", dataInicial + t / 86400.0);
}

// Length of the section between station p - 1 and station p.
double comprimentoSecao(const TEstacao& anterior, const TEstacao& e, double angulo)
{
    // Projects the line between the two stations onto the section direction. With dx = 3, dy = 4
    // and an angle of 0 the length is 3, not 5. The absolute value makes it independent of which
    // way the stations are listed.
    const double dx = anterior.coordx - e.coordx, dy = anterior.coordy - e.coordy;
    return std::abs(std::sqrt(dx * dx + dy * dy) * std::cos(angulo - std::atan2(dy, dx)));
}

void gravaPlanilha(const QString& arquivo, const TEstacaoArray& estacoes, const std::vector<SerieEstacao>& series,
                   const ArgumentosSeriesEstacoes& a, const ContextoSeries& ctx)
{
    // Every time of any station, in order; each station's row at each time.
    std::vector<int64_t> tempos;
    for (const SerieEstacao& s : series)
        for (const LinhaEstacao& l : s.linhas)
            tempos.push_back(l.tempo);
    // Sorted and without repeats, as the binary search below requires; each row's time is then
    // certain to be found.
    std::sort(tempos.begin(), tempos.end());
    tempos.erase(std::unique(tempos.begin(), tempos.end()), tempos.end());
    // Holds pointers into the rows of `series`, which must not be resized while they are in use. A
    // null entry means that the station has no row at that time.
    std::vector<std::vector<const LinhaEstacao*>> linhaNoTempo(series.size(),
                                                               std::vector<const LinhaEstacao*>(tempos.size()));
    for (std::size_t p = 0; p < series.size(); ++p)
        for (const LinhaEstacao& l : series[p].linhas) {
            const auto i = std::lower_bound(tempos.begin(), tempos.end(), l.tempo) - tempos.begin();
            // If a station repeats a time, its first row is kept and the later ones are left out
            // of the worksheet.
            if (!linhaNoTempo[p][i])
                linhaNoTempo[p][i] = &l;
        }

    const bool secao = a.anguloSecao != kSemSecao;
    const double deslocamento = a.usaRN ? a.diferencaRN : 0;
    QString cabecalho = series::palavrasTempo();
    for (std::size_t p = 0; p < series.size(); ++p)
        cabecalho += cabecalhoEstacao(estacoes[p], series[p].numColunasOnda);
    QStringList linhas{cabecalho + (secao ? QStringLiteral(",Q") : QString())};
    for (std::size_t i = 0; i < tempos.size(); ++i) {
        QString linha = colunasTempo(static_cast<double>(tempos[i]) / 1000.0, ctx.dataInicial);
        for (std::size_t p = 0; p < series.size(); ++p) {
            // A station without a row at this time gets one comma per column, 9, 12 or 13, so that
            // the stations after it stay under their headings.
            const int w = series[p].numColunasOnda;
            if (const LinhaEstacao* l = linhaNoTempo[p][i])
                linha += valoresEstacao(*l, w, deslocamento);
            else
                linha += QString(9 + (w > 0 ? 3 : 0) + (w > 3 ? 1 : 0), QLatin1Char(','));
        }
        if (secao) {
            // The trapezoidal rule along the stations; a time that a station
            // lacks has no section discharge.
            std::optional<double> D = 0.0;
            // Neighbours in the list are taken as neighbours on the section, so the station order
            // matters. Normal discharges of 2 and 4 over a length of 10 add 30. A single station
            // gives 0.
            for (std::size_t p = 0; p < series.size() && D; ++p) {
                if (!linhaNoTempo[p][i])
                    D.reset();
                else if (p > 0)
                    *D += (linhaNoTempo[p][i]->qn + linhaNoTempo[p - 1][i]->qn) / 2 *
                          comprimentoSecao(estacoes[p - 1], estacoes[p], a.anguloSecao);
            }
            // When a station lacks the time the cell is left empty, which keeps it distinct from a
            // discharge of 0.
            linha += QLatin1Char(',') + (D ? FormataReal("0.000000E+00", *D) : QString());
        }
        linhas << linha;
    }
    series::salvaLinhas(arquivo, linhas);
}

} // namespace

// numColunasOnda ends with the value of the last station, and the result is that station's row
// count. With no stations, numColunasOnda keeps the caller's value and the result is 0.
int ReconstituiEstacoesTemporais(const QString& arquivo, const TEstacaoArray& estacoes,
                                 const ArgumentosSeriesEstacoes& argumentos, int& numColunasOnda,
                                 const ContextoSeries& contexto)
{
    std::vector<SerieEstacao> series;
    series.reserve(estacoes.size());
    for (const TEstacao& e : estacoes) {
        series.push_back(leEstacao(e, argumentos, contexto));
        numColunasOnda = series.back().numColunasOnda;
    }
    if (argumentos.textoGrapher)
        gravaPlanilha(arquivo, estacoes, series, argumentos, contexto);
    else
        gravaTabela(arquivo, series);
    return series.empty() ? 0 : static_cast<int>(series.back().linhas.size());
}
