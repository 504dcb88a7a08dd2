/*
 * Rebuilds time series and vertical profiles at stations from their stored result files and writes
 * them as a worksheet, a list or a table. ReconstituiEstacoesTemporais3D takes the wave column
 * count from the first station's 2DH file, then reads each needed station's 2DH rows and 3D
 * velocities, has calculaEstacao join them by time and passes the rows to a writer. Times are
 * compared as whole milliseconds, so they match exactly or not at all. calculaEstacao also stores
 * the depth in the caller's station, and the profile text divides by it afterwards, so the rows
 * must be calculated before they are written.
 */
#include "Series3D.h"

#include "ClientDataSet.h"
#include "ConstrutorForm.h"
#include "DateTimeDays.h"
#include "Estacoes.h"
#include "ResultadosCalculo.h"
#include "SeriesEscrita.h"
#include "SharedRoutines.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <unordered_map>

namespace {

using corvane::ClientDataSet;
using Tipo = EscolhaSerie3D::Tipo;

constexpr double kGraus = 180.0 / std::numbers::pi;

// One row of a station's 2DH file.
struct Linha2D {
    int64_t tempo = 0; // ms
    double E = 0, DPO = 0, UBM = 0, ATO = 0, TP = 0;
};

// One stored velocity of the 3D file.
struct Linha3D {
    int64_t tempo = 0;
    double U = 0, V = 0;
};

std::runtime_error ilegivel(const QString& arquivo)
{
    return std::runtime_error(traduz(textos_series::kEstacao3DIlegivel).arg(arquivo).toStdString());
}

// Whatever goes wrong while opening, the caller receives one message that names the file.
void abre(ClientDataSet& ds, const QString& arquivo)
{
    ds.setFileName(arquivo);
    try {
        ds.open();
    } catch (const std::exception&) {
        throw ilegivel(arquivo);
    }
}

// The number of wave columns is judged from the field count alone: 8 fields or more give 3 (ATO,
// DPO, TP), 5 to 7 give 2 (ATO, DPO), fewer give none. It is never 1, which is why the tests
// elsewhere use W > 0 and W == 3.
int numColunasOnda3D(int numCampos)
{
    return numCampos >= 8 ? 3 : numCampos >= 5 ? 2 : 0;
}

std::vector<Linha2D> le2D(const QString& arquivo, int W, bool comOndasNaTensao, const ContextoSeries& ctx)
{
    ClientDataSet ds;
    abre(ds, arquivo);
    const int cT = ds.fieldByName("TEMPO").index(), cE = ds.fieldByName("ELEVACAO").index();
    const bool leOndaTensao = comOndasNaTensao;
    // -1 marks a column that is not wanted, whose values then stay 0. DPO is needed for the wave
    // columns and also for a bed stress with waves; UBM serves the stress alone.
    const int cDpo = W > 0 || leOndaTensao ? ds.fieldByName("DPO").index() : -1,
              cUbm = leOndaTensao ? ds.fieldByName("UBM").index() : -1,
              cAto = W > 0 ? ds.fieldByName("ATO").index() : -1, cTp = W > 2 ? ds.fieldByName("TP").index() : -1;
    std::vector<Linha2D> linhas(ds.rowCount());
    for (std::size_t k = 0; k < linhas.size(); ++k) {
        if (ctx.linhaLida)
            ctx.linhaLida(arquivo, k);
        Linha2D& l = linhas[k];
        // Converted to whole milliseconds here and in le3D alike, since the two files are matched
        // by equality of these numbers.
        l.tempo = series::milissegundos(ds.floatAt(k, cT));
        l.E = ds.floatAt(k, cE);
        l.DPO = cDpo >= 0 ? ds.floatAt(k, cDpo) : 0;
        l.UBM = cUbm >= 0 ? ds.floatAt(k, cUbm) : 0;
        l.ATO = cAto >= 0 ? ds.floatAt(k, cAto) : 0;
        l.TP = cTp >= 0 ? ds.floatAt(k, cTp) : 0;
    }
    return linhas;
}

// The 3D file's velocities: the filtered rows in stored order, or (a depth
// series) every row by time and level.
struct Velocidades3D {
    // A level or profile request fills this list, a depth request fills the map below; the other
    // one stays empty.
    std::vector<Linha3D> linhas;
    std::unordered_map<int64_t, std::vector<std::pair<int, Linha3D>>> porTempo;

    const Linha3D* nivel(int64_t tempo, int k) const
    {
        const auto it = porTempo.find(tempo);
        if (it == porTempo.end())
            return nullptr;
        // A time holds few levels, so a plain search is enough; if a level were stored twice, the
        // first one would be returned. A missing time or level gives a null pointer, which the
        // caller must test.
        for (const auto& [n, l] : it->second)
            if (n == k)
                return &l;
        return nullptr;
    }
};

Velocidades3D le3D(const QString& arquivo, const EscolhaSerie3D& escolha, const ContextoSeries& ctx)
{
    ClientDataSet ds;
    abre(ds, arquivo);
    const int cT = ds.fieldByName("TEMPO").index(), cN = ds.fieldByName("NIVEL").index(),
              cU = ds.fieldByName("U").index(), cV = ds.fieldByName("V").index();
    Velocidades3D v;
    if (escolha.tipo != Tipo::Profundidade) {
        // The time is written from a 64-bit integer: 32-bit text wraps after 24.8 days.
        ds.setFilter(escolha.tipo == Tipo::Nivel ? QStringLiteral("NIVEL = %1").arg(escolha.nivel)
                                                 : QStringLiteral("TEMPO = %1").arg(qint64(escolha.tempoPerfil)));
        ds.setFiltered(true);
    }
    for (ds.first(); !ds.eof(); ds.next()) {
        const std::size_t r = ds.currentRow();
        if (ctx.linhaLida)
            ctx.linhaLida(arquivo, r);
        const Linha3D l{series::milissegundos(ds.floatAt(r, cT)), ds.floatAt(r, cU), ds.floatAt(r, cV)};
        // A depth lies between two levels that change as the water rises and falls, so all levels
        // of a time are kept together. The level number is read as a real and rounded to be
        // comparable as an integer.
        if (escolha.tipo == Tipo::Profundidade)
            v.porTempo[l.tempo].emplace_back(static_cast<int>(std::lround(ds.floatAt(r, cN))), l);
        else
            v.linhas.push_back(l);
    }
    return v;
}

// What a station writes on one row.
struct Linha3DSaida {
    double primeira = 0; // t (time series) or the level's height above the bed (profile)
    double E = 0, U = 0, V = 0, M = 0, C = 0, QU = 0, QV = 0, MQ = 0, tau = 0;
    double ATO = 0, DPO = 0, TP = 0; // DPO in degrees
    // The flow across the section through one layer, per unit of width; gravaTexto sums it between
    // neighbouring stations.
    double qn = 0;
};

struct Estacao3D {
    std::vector<Linha3DSaida> linhas;
};

// Velocity at a depth between the two stored levels around it; none above
// the surface or at or below the bed.
void velocidadeNaProfundidade(const Velocidades3D& v, int64_t tempo, double d, double prof, double dz, int npv,
                              double& U, double& V)
{
    U = V = 0;
    // A positive depth counts down from the surface; zero or a negative one counts up from the
    // bed. With 10 m of water, -2 means 8 m below the surface.
    const double dd = d > 0 ? d : prof + d;
    if (dd < 0 || dz <= 0)
        return;
    // k is the number of whole layers between the bed and the level just above the point. With npv
    // = 5, prof = 10, dz = 2.5 and dd = 3, k is 3: the point lies between level 1 (2.5 m deep) and
    // level 2 (5 m deep).
    const int k = npv - static_cast<int>(std::trunc(dd / dz)) - 1;
    if (k <= 0)
        return;
    const Linha3D* a = v.nivel(tempo, npv - k - 1);
    const Linha3D* b = v.nivel(tempo, npv - k);
    // A level that is not stored counts as zero velocity.
    const double U1 = a ? a->U : 0, V1 = a ? a->V : 0, U2 = b ? b->U : 0, V2 = b ? b->V : 0;
    // Linear between the two levels. In the example above k * dz is 7.5 and the point is 7 above
    // the bed, so the result is U1 plus 0.5 / 2.5, or 20 %, of the difference.
    U = U1 + (U2 - U1) / dz * (k * dz - (prof - dd));
    V = V1 + (V2 - V1) / dz * (k * dz - (prof - dd));
}

struct Estado3D {
    // These three are references to the caller's objects, so the state must not outlive the call
    // that builds it; the porous medium parameters below are a copy.
    const ArgumentosSeries3D& a;
    const EscolhaSerie3D& escolha;
    const ContextoSeries& ctx;
    TParamAlagaSeca poroso;
    int W = 0;
    double tempoFinal = 0;
};

// The rows of one station: time series (a level or a depth) or a profile.
Estacao3D calculaEstacao(const Estado3D& st, TEstacao& e, const std::vector<Linha2D>& l2, const Velocidades3D& v3)
{
    const ArgumentosSeries3D& a = st.a;
    const ContextoSeries& ctx = st.ctx;
    // At least two points, because the layer thickness divides by npv - 1.
    const int npv = std::max(ctx.numPontosVertical, 2);
    const bool lista = a.modoSaida == ModoSaidaSerie::Lista;
    const bool perfil = st.escolha.tipo == Tipo::Perfil, porProfundidade = st.escolha.tipo == Tipo::Profundidade;
    const FundoEstacao fundo = FundoNaEstacao(e, ctx);
    // The list output carries raw velocities only, so it leaves out the bed changes here and the
    // porous medium correction below.
    std::vector<SerieFundoEstacao> seriesFundo;
    if (!lista && ctx.seriesFundoEstacao)
        seriesFundo = ctx.seriesFundoEstacao(e.numero);
    // The total bed change at a time in milliseconds: the station's bed series are summed, each
    // asked in seconds. Without any series it is 0.
    const auto b = [&](int64_t tempo) {
        double s = 0;
        for (const SerieFundoEstacao& f : seriesFundo)
            s += VariacaoFundoSerie(f, static_cast<double>(tempo) / 1000.0);
        return s;
    };
    Estacao3D out;
    double dz = 0, altura = 0;
    std::size_t i2 = 0; // the 2DH row, moved forward only
    // A profile uses a single 2DH row, the one at its exact time. If there is none, i2 ends past
    // the last row and the station gets no rows.
    if (perfil)
        while (i2 < l2.size() && l2[i2].tempo != st.escolha.tempoPerfil)
            ++i2;
    // A depth series has one row for each 2DH time; the other two kinds follow the filtered 3D
    // rows.
    const std::size_t n = porProfundidade ? l2.size() : v3.linhas.size();
    for (std::size_t r = 0; r < n && i2 < l2.size(); ++r) {
        const int64_t tempo = porProfundidade ? l2[i2].tempo : v3.linhas[r].tempo;
        // Both files must be in ascending time, as i2 never goes back. A level row without a 2DH
        // row of the same time is dropped, and the end of the 2DH file ends the series.
        if (!perfil && !porProfundidade) { // the 2DH row of the level row's time
            while (i2 < l2.size() && l2[i2].tempo < tempo)
                ++i2;
            if (i2 >= l2.size())
                break;
            if (l2[i2].tempo != tempo)
                continue;
        }
        const Linha2D& d = l2[i2];
        double he = fundo.h, rug = fundo.rugosidade;
        // he and rug start as the plain depth and roughness and are replaced by the porous
        // medium's values only in this case.
        if (a.comMeioPoroso && !lista)
            ProfundidadeTotal(st.poroso.fPermeabilidadeMeioPoroso, st.poroso.fEspessuraMeioPoroso,
                              st.poroso.fEspessuraZonaTrans, st.poroso.fAssimetriaTransicao, st.poroso.fFatorRugosidade,
                              fundo.h, fundo.rugosidade, d.E, he, rug);
        const double bf = lista ? 0.0 : b(d.tempo);
        // A depth series needs the depth of each instant to place its point between levels. A
        // profile must keep the depth of its first row, because altura is lowered from there: 10 m
        // and 5 points give heights 10, 7.5, 5, 2.5 and 0. Its rows therefore have to be stored
        // from the surface down.
        if (r == 0 || porProfundidade) {
            e.prof = he + d.E + bf;
            dz = e.prof / (npv - 1);
            altura = e.prof;
        }
        double H = perfil ? altura : he + d.E + bf;
        Linha3DSaida s;
        if (porProfundidade)
            velocidadeNaProfundidade(v3, d.tempo, st.escolha.profundidade, e.prof, dz, npv, s.U, s.V);
        else
            s.U = v3.linhas[r].U, s.V = v3.linhas[r].V;
        s.U = series::semResiduo(s.U);
        s.V = series::semResiduo(s.V);
        s.primeira = perfil ? altura : static_cast<double>(tempo) / 1000.0;
        // The station is dry when the water column is no more than the roughness, or 0.5 if that
        // is smaller. With roughness 0.1, h = 1 and E = -0.95 the column is 0.05: velocities
        // become 0 and H is held at 0.1. With a porous medium this test is not applied.
        const double hmin = std::min(0.5, fundo.rugosidade);
        if (hmin >= fundo.h + bf + d.E && !a.comMeioPoroso) { // dry
            s.U = s.V = 0;
            H = hmin;
        } else if (H < 0) {
            // Flows and water column keep their initial zeros here. In a profile, rounding in the
            // repeated subtraction can also leave the last height slightly below zero.
            H = 0;
        } else {
            s.QU = H * s.U, s.QV = H * s.V, s.C = fundo.h + d.E + bf;
        }
        if (perfil)
            altura -= dz;
        // Stress and modulus come after the dry test, so a dry station gives them zero velocity.
        // DPO goes in as stored, in radians, and is turned into degrees only for the output row.
        s.tau = CalculaTensaoFundo(a.comOndasNaTensao, ctx.rhoG, s.U, s.V, fundo.h, rug, d.DPO, d.UBM);
        s.M = std::hypot(s.U, s.V);
        s.MQ = s.M * H;
        s.E = d.E;
        s.ATO = d.ATO, s.DPO = d.DPO * kGraus, s.TP = d.TP;
        // Only the velocity normal to the section counts, for one of the npv - 1 layers. For a
        // section at angle 0, a velocity along the section gives 0 and one towards negative y
        // gives the full positive value.
        s.qn = s.M * he / (npv - 1) * std::sin(a.anguloSecao - std::atan2(s.V, s.U));
        out.linhas.push_back(s);
        // The row that reaches the final time is kept and is the last one.
        if (!perfil && s.primeira >= st.tempoFinal)
            break;
        if (!perfil)
            ++i2;
    }
    return out;
}

// ---- the outputs

QString cabecalhoEstacao(const QString& S, int W)
{
    // These names must stay in the order of the values in valoresEstacao; both add two columns
    // when W > 0 and a third when W is 3. S follows each name, so the columns of different
    // stations can be told apart.
    QStringList palavras{traduz("Elevação"),       "U",   "V",   traduz("Mod-Vel"),
                         traduz("Coluna-de-Água"), "Q_U", "Q_V", "Mod_Q",
                         traduz("TensaoFundo")};
    if (W > 0)
        palavras << "ATO"
                 << "DPO";
    if (W == 3)
        palavras << traduz("TP");
    QString h;
    for (const QString& p : palavras)
        h += QLatin1Char(',') + p + S;
    return h;
}

QString primeirasColunas(const Linha3DSaida& l, bool perfil, double prof0, double dataInicial)
{
    const auto col = [](const char* mascara, double x) { return AlinhaDireita(FormataReal(mascara, x), 16); };
    // The height as a fraction of the first station's depth: 7.5 of 10 gives 0.75. A depth of zero
    // gives 0 instead of a division.
    if (perfil)
        return col("#0.0000000", prof0 != 0 ? l.primeira / prof0 : 0);
    // The same time in four forms: 5400 s is also 1.5 hours, 0.0625 days and the start date plus
    // 0.0625.
    const double t = l.primeira;
    return col("#0.00", t) + QLatin1Char(',') + col("#0.0000", t / 3600.0) + QLatin1Char(',') +
           col("#0.000000", t / 86400.0) + QLatin1Char(',') + col("#0.000000", dataInicial + t / 86400.0);
}

QString valoresEstacao(const Linha3DSaida& l, bool perfil, int W, double deslocamento)
{
    const auto f = [](double x) { return FormataReal("0.000000E+00", x); };
    const QString zero = QStringLiteral("0.0");
    // Elevation and water column are written as 0.0 in a profile, so the column layout is the same
    // for both kinds. The datum shift applies to the elevation alone.
    QStringList v{perfil ? zero : f(l.E + deslocamento),
                  f(l.U),
                  FormataReal("0.0000000E+00", l.V),
                  f(l.M),
                  perfil ? zero : f(l.C),
                  f(l.QU),
                  f(l.QV),
                  f(l.MQ),
                  f(l.tau)};
    if (W > 0)
        v << f(l.ATO) << f(l.DPO);
    if (W == 3)
        v << f(l.TP);
    return QLatin1Char(',') + v.join(QLatin1Char(','));
}

void gravaTabela(const QString& arquivo, const Estacao3D& e, bool perfil, int W)
{
    // There are 7, 9 or 10 fields depending on W, while the loop below always hands over ten
    // values. The values carry no names, so the fields must remain the leading part of that order.
    QStringList campos{perfil ? "PROFUNDIDADE" : "TEMPO", "U", "V", "MODVEL", "Q_U", "Q_V", "MOD_Q"};
    if (W > 0)
        campos << "ATO"
               << "DPO";
    if (W == 3)
        campos << "TP";
    ClientDataSet ds;
    series::criaTabela(ds, campos);
    for (const Linha3DSaida& l : e.linhas)
        series::gravaLinha(ds, {l.primeira, l.U, l.V, l.M, l.QU, l.QV, l.MQ, l.ATO, l.DPO, l.TP});
    series::salvaTabela(ds, arquivo);
}

double comprimentoSecao(const TEstacao& anterior, const TEstacao& e, double angulo)
{
    const double dx = anterior.coordx - e.coordx, dy = anterior.coordy - e.coordy;
    // The distance between the stations projected on the section's direction: for stations at (0,
    // 0) and (3, 4) and an angle of 0 it is 3, not 5.
    return std::abs(std::hypot(dx, dy) * std::cos(angulo - std::atan2(dy, dx)));
}

// Worksheet or list: station 0 gives the lines, the others append to them by row.
void gravaTexto(const QString& arquivo, const TEstacaoArray& estacoes, const std::vector<Estacao3D>& rows,
                const Estado3D& st)
{
    const bool perfil = st.escolha.tipo == Tipo::Perfil, lista = st.a.modoSaida == ModoSaidaSerie::Lista;
    // The flow column exists only when a section angle was given, and never in the list output.
    const bool secao = st.a.anguloSecao != kSemSecao && !lista;
    const double deslocamento = st.a.usaRN ? st.a.diferencaRN : 0;
    // The first station sets the number of lines. Stations are joined by row number, not by time,
    // so their files should hold the same times.
    const std::size_t n = rows.empty() ? 0 : rows.front().linhas.size();
    QStringList linhas;
    if (!lista) {
        QString h = perfil ? traduz("Profundidade") : series::palavrasTempo();
        for (const TEstacao& e : estacoes)
            h += cabecalhoEstacao(e.nome, st.W);
        linhas << h + (secao ? QStringLiteral(",Q") : QString());
    }
    for (std::size_t r = 0; r < n; ++r) {
        const Linha3DSaida& l0 = rows.front().linhas[r];
        QString linha = lista ? series::formataG(l0.primeira)
                              : primeirasColunas(l0, perfil, estacoes.front().prof, st.ctx.dataInicial);
        double D = 0;
        for (std::size_t p = 0; p < rows.size(); ++p) {
            if (r >= rows[p].linhas.size())
                continue;
            const Linha3DSaida& l = rows[p].linhas[r];
            if (lista)
                linha += QLatin1Char('\t') + series::formataG(l.U) + QLatin1Char('\t') + series::formataG(l.V);
            else
                linha += valoresEstacao(l, perfil, st.W, deslocamento);
            // Trapezium rule between neighbouring stations: 2 and 4 over a length of 10 add 30.
            // The stations must therefore be listed in their order along the section, and the
            // first one adds nothing by itself.
            if (secao && p > 0 && r < rows[p - 1].linhas.size())
                D += (l.qn + rows[p - 1].linhas[r].qn) * 0.5 *
                     comprimentoSecao(estacoes[p - 1], estacoes[p], st.a.anguloSecao);
        }
        if (secao)
            linha += QLatin1Char(',') + FormataReal("0.0000000E+00", D);
        linhas << linha;
    }
    series::salvaLinhas(arquivo, linhas);
}

} // namespace

int ReconstituiEstacoesTemporais3D(const QString& arquivo, TEstacaoArray& estacoes, const EscolhaSerie3D& escolha,
                                   const ArgumentosSeries3D& argumentos, int& numColunasOnda,
                                   const ContextoSeries& contexto)
{
    // Set before the early return, so the caller gets a defined value even without stations; in
    // that case no file is written.
    numColunasOnda = 0;
    if (estacoes.empty())
        return 0;
    const QDir pasta(contexto.pastaResultados);
    // A final time of 0 in the arguments stands for the end of the simulation.
    Estado3D st{argumentos, escolha,
                contexto,   TParamAlagaSeca(contexto.alagaSeca),
                0,          argumentos.tempoFinal != 0 ? argumentos.tempoFinal : contexto.tempoFinalSimulacao};
    {
        // The inner block closes this file before le2D opens it again. The count found here is
        // used for every station, so their files must have the same wave fields.
        ClientDataSet primeiro;
        abre(primeiro, pasta.filePath(NomeArquivoEstacao(2, estacoes.front().numero)));
        st.W = numColunasOnda3D(primeiro.fieldCount());
    }
    numColunasOnda = st.W;
    // Only the worksheet puts several stations side by side; the list and the table take the first
    // one and ignore the rest.
    const bool umaEstacao = argumentos.modoSaida != ModoSaidaSerie::Planilha;
    std::vector<Estacao3D> rows;
    for (std::size_t p = 0; p < (umaEstacao ? 1 : estacoes.size()); ++p) {
        TEstacao& e = estacoes[p];
        const std::vector<Linha2D> l2 =
            le2D(pasta.filePath(NomeArquivoEstacao(2, e.numero)), st.W, argumentos.comOndasNaTensao, contexto);
        const Velocidades3D v3 = le3D(pasta.filePath(NomeArquivoEstacao(3, e.numero)), escolha, contexto);
        rows.push_back(calculaEstacao(st, e, l2, v3));
    }
    if (argumentos.modoSaida == ModoSaidaSerie::Tabela)
        gravaTabela(arquivo, rows.front(), escolha.tipo == Tipo::Perfil, st.W);
    else
        gravaTexto(arquivo, estacoes, rows, st);
    // The row count is that of the last station calculated.
    return static_cast<int>(rows.back().linhas.size());
}

// Turns the time chosen for a profile into whole milliseconds from the start. The result is
// compared for equality with the stored times, so the text must name a stored time exactly enough
// to round to it.
int64_t TempoPerfilMilissegundos(const QString& texto, int unidade, double dataInicial)
{
    // Factors for seconds, hours and days, by unit number: 1.5 in hours gives 5400000.
    static constexpr double kFator[] = {1000.0, 3600000.0, 86400000.0};
    if (unidade >= 0 && unidade <= 2)
        return std::llround(TextoParaRealLocal(texto.trimmed()) * kFator[unidade]);
    // The date is read by position: day at 0, month at 3, year at 6, hour at 11 and minute at 14.
    // The characters between them are not looked at, and a part that is not a number raises the
    // error with the whole text.
    const auto campo = [&](int inicio, int n) {
        bool ok = false;
        const int v = texto.mid(inicio, n).toInt(&ok);
        if (!ok)
            throw std::runtime_error(traduz("'%1' não é uma data válida").arg(texto).toStdString());
        return v;
    };
    // UTC keeps every day at 24 hours, so no daylight saving change shifts the difference. Parts
    // that are numbers but form no real date, such as month 13, are caught by the test below.
    const QDateTime dt(QDate(campo(6, 4), campo(3, 2), campo(0, 2)), QTime(campo(11, 2), campo(14, 2)), Qt::UTC);
    if (!dt.isValid())
        throw std::runtime_error(traduz("'%1' não é uma data válida").arg(texto).toStdString());
    // Both terms are in days: a moment 1.25 days after the start gives 108000000.
    return std::llround((corvane::daysFromDateTime(dt) - dataInicial) * 86400000.0);
}
