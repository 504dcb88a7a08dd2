/*
 * Rebuilds time series at listed mesh nodes from the stored spatial results, one file per output
 * time. For each chosen time, leTempo loads the listed rows, completaTempo adds the bed change and
 * in 3D reworks the velocities, and gravaTempo derives the discharges and stress and emits the
 * rows. That order matters, because later steps read what earlier ones left in ValoresNos. Values
 * are held by increasing node number while output and section integration follow the list's own
 * order, with NosListados mapping one to the other. Rows gather in Saida and are written together
 * at the end, also when a time fails.
 */
#include "SeriesNodais.h"

#include "ClientDataSet.h"
#include "ConstrutorForm.h"
#include "DelphiFormat.h"
#include "NetCdfPacket.h"
#include "OcorrenciaResultados.h"
#include "ResultLayouts.h"
#include "SeriesEscrita.h"
#include "SharedRoutines.h"
#include "StudyFolders.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

using corvane::ClientDataSet;

// Degrees per radian. DPO is kept in degrees for the output and divided by this again before the
// stress calculation.
constexpr double kGraus = 180.0 / std::numbers::pi;

// The listed nodes, in grid order and by increasing number.
struct NosListados {
    std::vector<int> grade;           // node numbers in grid order
    std::vector<int> ordenados;       // the same, increasing
    std::vector<std::size_t> posicao; // position in `ordenados` of each grid entry
};

// Turns the listed texts into node numbers and maps each list entry to its place in the sorted
// order. The list 7, 3, 9 gives ordenados 3, 7, 9 and posicao 1, 0, 2. A node listed twice stays
// twice in both vectors, and both entries point to its first sorted copy.
NosListados leNos(const QStringList& textos, std::size_t numNos)
{
    NosListados n;
    for (const QString& s : textos) {
        const int no = StrToInt(s.trimmed());
        // Node numbers start at 1 and later index the mesh arrays as number - 1, so zero and
        // negative numbers are refused with the same message as those above the total.
        if (no < 1 || static_cast<std::size_t>(no) > numNos)
            throw std::runtime_error(
                Format(traduz("O Número do nó não pode ser maior que o total de nós da malha (%s)."),
                       {QString::number(numNos)})
                    .toStdString());
        n.grade.push_back(no);
    }
    n.ordenados = n.grade;
    std::sort(n.ordenados.begin(), n.ordenados.end());
    for (int no : n.grade)
        n.posicao.push_back(std::lower_bound(n.ordenados.begin(), n.ordenados.end(), no) - n.ordenados.begin());
    return n;
}

// What one time gives each listed node (by position in increasing order);
// the wave values keep those of the previous time when a time lacks them.
struct ValoresNos {
    std::vector<double> E, U, V, U0, V0, he, rug, UBM, DPO, TP, HS; // DPO in degrees
    // Indexed by node number - 1 over the whole mesh, unlike the other arrays here, which are
    // indexed by position in the sorted list.
    std::vector<double> variacao;                                   // bed change per mesh node
    void dimensiona(std::size_t n, std::size_t numNos)
    {
        for (auto* a : {&E, &U, &V, &U0, &V0, &he, &rug, &UBM, &DPO, &TP, &HS})
            a->assign(n, 0.0);
        variacao.assign(numNos, 0.0);
    }
};

// State shared by the steps of one call. The first three members refer to the caller's objects, so
// a Passagem must not outlive the call that built it.
struct Passagem {
    const SelecaoSeriesNodais& sel;
    const ArgumentosSeriesNodais& a;
    const ContextoSeries& ctx;
    NosListados nos;
    TParamAlagaSeca poroso;
    ValoresNos v;
    CamposOnda geracao;
};

// The listed nodes' rows of one spatial file: a netCDF file gives just
// those rows, a file in the XML packet format is loaded whole.
class LinhasDoTempo {
public:
    LinhasDoTempo(const QString& arquivo, const std::vector<int>& ordenados) : arquivo_(arquivo)
    {
        std::vector<std::size_t> linhas;
        linhas.reserve(ordenados.size());
        // Node 1 is row 0 of the file. Since the nodes come sorted, the rows are asked for in
        // forward order, and entry i of valores_ belongs to the i-th sorted node in both formats.
        for (int no : ordenados)
            linhas.push_back(static_cast<std::size_t>(no - 1));
        if (ClientDataSet::detectFormat(arquivo) == corvane::DataFormat::NetCdf) {
            corvane::netcdfpacket::RowValues r = corvane::netcdfpacket::readRows(arquivo, linhas);
            for (const auto& f : r.fields)
                nomes_ << f.name;
            valores_ = std::move(r.values);
            return;
        }
        ClientDataSet ds(arquivo);
        ds.open();
        for (int c = 0; c < ds.fieldCount(); ++c)
            nomes_ << ds.field(c).fieldName();
        for (std::size_t linha : linhas) {
            if (linha >= ds.rowCount())
                throw std::runtime_error(arquivo.toStdString() + ": fewer rows than mesh nodes");
            std::vector<double>& v = valores_.emplace_back(static_cast<std::size_t>(ds.fieldCount()));
            for (int c = 0; c < ds.fieldCount(); ++c)
                v[static_cast<std::size_t>(c)] = ds.floatAt(linha, c);
        }
    }
    const QString& arquivo() const { return arquivo_; }
    // The column of a field (names ignoring case), -1 when the file lacks it.
    int coluna(const char* nome) const
    {
        const QString n = QString::fromLatin1(nome);
        for (int c = 0; c < nomes_.size(); ++c)
            if (nomes_[c].compare(n, Qt::CaseInsensitive) == 0)
                return c;
        return -1;
    }
    int colunaObrigatoria(const char* nome) const
    {
        const int c = coluna(nome);
        if (c < 0)
            throw corvane::ClientDataSetError(
                QStringLiteral("Campo '%1' não encontrado.").arg(QString::fromLatin1(nome)));
        return c;
    }
    // Value of column c for the i-th listed node (in increasing order).
    double valor(std::size_t i, int c) const { return valores_[i][static_cast<std::size_t>(c)]; }

private:
    QString arquivo_;
    QStringList nomes_;
    std::vector<std::vector<double>> valores_;
};

// Wave values of the file's columns, or of the wave-generation results.
void leOndas(Passagem& p, const LinhasDoTempo& ds, std::size_t i, bool& geracaoLida, double t)
{
    const int cDpo = ds.coluna("DPO");
    // Loads the wave-generation results at most once per time, when the first node needs them. The
    // flag lives in leTempo and starts false at each time, so fields of an earlier time are not
    // taken for current ones.
    auto geracao = [&]() -> const CamposOnda* {
        if (!p.ctx.ondasGeracao)
            return nullptr;
        if (!geracaoLida) {
            p.ctx.ondasGeracao(t, p.geracao);
            geracaoLida = true;
        }
        return &p.geracao;
    };
    const int no = p.nos.ordenados[i];
    // Picks the node's value from a mesh-wide array. A node beyond the array's end, as with an
    // empty array, keeps the value it had before.
    auto de = [no](const std::vector<double>& a, double anterior) {
        return static_cast<std::size_t>(no) <= a.size() ? a[no - 1] : anterior;
    };
    if (cDpo >= 0) {
        const int cUbm = ds.coluna("UBM"), cTp = ds.coluna("TP"), cHs = ds.coluna("HS");
        p.v.DPO[i] = ds.valor(i, cDpo) * kGraus;
        if (cUbm >= 0)
            p.v.UBM[i] = ds.valor(i, cUbm);
        if (cTp >= 0)
            p.v.TP[i] = ds.valor(i, cTp);
        // A file may carry wave direction but no wave height; the height alone then comes from the
        // generation results, and the file's other wave values stand.
        if (cHs >= 0)
            p.v.HS[i] = ds.valor(i, cHs);
        else if (const CamposOnda* g = geracao())
            p.v.HS[i] = de(g->HS, p.v.HS[i]);
    } else if (const CamposOnda* g = geracao()) {
        p.v.UBM[i] = de(g->UBM, p.v.UBM[i]);
        // The previous value is in degrees and the generation field in radians, so the fallback is
        // divided first to survive the multiplication: 90 becomes about 1.5708 and then 90 again.
        p.v.DPO[i] = de(g->DPO, p.v.DPO[i] / kGraus) * kGraus;
        p.v.TP[i] = de(g->TP, p.v.TP[i]);
        p.v.HS[i] = de(g->HS, p.v.HS[i]);
    }
}

// Reads the listed nodes' rows of the spatial file of t, by increasing number.
void leTempo(Passagem& p, double t)
{
    const LinhasDoTempo ds(QDir(p.ctx.pastaResultados).filePath(NomeArquivoResultado(PrefixoResultado::Hidro, t)),
                           p.nos.ordenados);
    // Looked up once before the node loop, so a file lacking one of these fields fails before any
    // node's values change.
    const int cE = ds.colunaObrigatoria("Elevacao"), cU = ds.colunaObrigatoria("U"), cV = ds.colunaObrigatoria("V");
    const MalhaSeries& m = p.ctx.malha;
    bool geracaoLida = false;
    for (std::size_t i = 0; i < p.nos.ordenados.size(); ++i) {
        const std::size_t linha = static_cast<std::size_t>(p.nos.ordenados[i] - 1);
        if (p.ctx.linhaLida)
            p.ctx.linhaLida(ds.arquivo(), linha);
        p.v.E[i] = ds.valor(i, cE);
        p.v.U[i] = p.v.U0[i] = series::semResiduo(ds.valor(i, cU));
        p.v.V[i] = p.v.V0[i] = series::semResiduo(ds.valor(i, cV));
        // The plain mesh depth and roughness are the values used when comMeioPoroso is off.
        p.v.he[i] = m.h[linha];
        p.v.rug[i] = m.rugosidade[linha];
        if (p.a.comMeioPoroso)
            ProfundidadeTotal(p.poroso.fPermeabilidadeMeioPoroso, p.poroso.fEspessuraMeioPoroso,
                              p.poroso.fEspessuraZonaTrans, p.poroso.fAssimetriaTransicao, p.poroso.fFatorRugosidade,
                              m.h[linha], m.rugosidade[linha], p.v.E[i], p.v.he[i], p.v.rug[i]);
        if (p.a.comOndas)
            leOndas(p, ds, i, geracaoLida, t);
    }
}

// Bed change at t, then the 3D velocities at the chosen level or depth.
void completaTempo(Passagem& p, double t)
{
    if (p.ctx.variacaoFundo) {
        // Cleared first so that nodes the callback leaves untouched do not keep the bed change of
        // the previous time. Without a callback the array keeps the zeros set by dimensiona.
        std::fill(p.v.variacao.begin(), p.v.variacao.end(), 0.0);
        p.ctx.variacaoFundo(t, p.v.variacao);
    }
    if (p.a.is2DH || !p.sel.vertical)
        return;
    const MalhaSeries& m = p.ctx.malha;
    // The interpolation gets arrays for the whole mesh, indexed by node number - 1. Depth includes
    // the bed change just computed, which is why that step comes first; elevation is filled for
    // the listed nodes only and stays 0 elsewhere.
    std::vector<double> profundidade(m.h.begin(), m.h.end()), elevacao(m.h.size(), 0.0);
    for (std::size_t k = 0; k < profundidade.size(); ++k)
        profundidade[k] += p.v.variacao[k];
    for (std::size_t i = 0; i < p.nos.ordenados.size(); ++i)
        elevacao[p.nos.ordenados[i] - 1] = p.v.E[i];
    InterpolaVelocidade3D(p.nos.ordenados, *p.sel.vertical, t, profundidade, elevacao, p.v.U, p.v.V);
}

// Water column C of a listed node (position i) and the column its discharges use.
double coluna(const Passagem& p, std::size_t i)
{
    // With elevation 0.5, depth 3.0 and bed change -0.2 the column is 3.3. The bed change is
    // indexed by node number, the other two by position.
    return p.v.E[i] + p.v.he[i] + p.v.variacao[p.nos.ordenados[i] - 1];
}

double colunaDescarga(const Passagem& p, std::size_t i)
{
    const double c = coluna(p, i);
    // In 3D a level stands for one of the equal intervals between vertical points: a column of 10
    // with 6 points gives 2. ReconstituiSeriesNodais refuses fewer than 2 points in 3D, which
    // keeps the divisor above zero.
    return p.a.is2DH ? c : c / (p.a.numPontosVertical - 1);
}

struct PontoNo {
    series::PontoSerie ponto;
    double qn = 0; // normal unit discharge across the section
};

// Derives the quantities of one node from the values of the current time. senC and cosC are the
// sine and cosine of the section angle and affect qn only.
PontoNo calculaNo(const Passagem& p, std::size_t i, double senC, double cosC)
{
    const int no = p.nos.ordenados[i];
    const double hmin = std::min(0.5, p.ctx.malha.rugosidade[no - 1]);
    PontoNo r;
    series::PontoSerie& s = r.ponto;
    s.H = colunaDescarga(p, i);
    // The test uses the full column from the plain mesh depth, also in 3D, where H is just one
    // interval. With roughness 0.3, elevation -1.9 and depth 2.0 the column is 0.1, below hmin
    // 0.3, so the node counts as dry: H becomes 0.3 and the velocity 0.
    if (!p.a.comMeioPoroso && hmin >= p.v.E[i] + p.ctx.malha.h[no - 1] + p.v.variacao[no - 1]) { // dry
        s.H = hmin;
        s.U = s.V = 0;
    } else {
        s.U = p.v.U[i];
        s.V = p.v.V[i];
    }
    series::completaPonto(s, p.a.comOndas, p.ctx.rhoG, p.v.rug[i], p.v.DPO[i] / kGraus, p.v.UBM[i]);
    // Projects the discharge on the section's normal (-sin, cos). It must follow completaPonto,
    // which works out QU and QV. A section along X gives qn = QV; one at 90 degrees gives -QU.
    r.qn = -s.QU * senC + s.QV * cosC;
    return r;
}

// ---- the outputs

struct Saida {
    ModoSaidaSerie modo;
    ClientDataSet tabela;
    // Text rows of the worksheet and list modes; in the worksheet the first entry is the header.
    QStringList linhas;
    std::vector<double> D; // section discharge per time used
};

// Header words of one node, starting with a comma because they are appended to the time columns.
// Their order must match the values gravaNo appends, including Hs, Dp, Ubmax, TP at the end.
QString cabecalhoNo(const QString& N, bool comOndas)
{
    QString h = QLatin1Char(',') + traduz("Elevação") + QLatin1Char('_') + N + QStringLiteral(",U_") + N +
                QStringLiteral(",V_") + N + QLatin1Char(',') + traduz("Mod-Vel") + QLatin1Char('_') + N +
                QLatin1Char(',') + traduz("Coluna-de-Água") + QLatin1Char('_') + N + QStringLiteral(",Q_U_") + N +
                QStringLiteral(",Q_V_") + N + QStringLiteral(",Mod_Q_") + N + QLatin1Char(',') + traduz("TensaoFundo") +
                QLatin1Char('_') + N;
    if (comOndas)
        h += QStringLiteral(",Hs_") + N + QStringLiteral(",Dp_") + N +
             QStringLiteral(",%1_%2,%3_%4").arg(traduz("Ubmax"), N, traduz("TP"), N);
    return h;
}

void iniciaSaida(Saida& s, const Passagem& p)
{
    if (s.modo == ModoSaidaSerie::Planilha) {
        QString h = series::palavrasTempo();
        for (const QString& N : p.sel.nos)
            h += cabecalhoNo(N.trimmed(), p.a.comOndas);
        s.linhas << h;
    } else if (s.modo == ModoSaidaSerie::Tabela) {
        // Elevation and water column are left out in 3D, and gravaNo leaves the same two values
        // out of its rows; change both places together.
        QStringList campos{"TEMPO"};
        if (p.a.is2DH)
            campos << "ELEVACAO";
        campos << "U"
               << "V"
               << "MODVEL";
        if (p.a.is2DH)
            campos << "COLUNA_AGUA";
        campos << "Q_U"
               << "Q_V"
               << "MOD_Q"
               << "MOD_TENSAO_FUNDO";
        if (p.a.comOndas)
            campos << "DPO"
                   << "UBM"
                   << "ATO"
                   << "TP";
        series::criaTabela(s.tabela, campos);
    }
}

// In list and table modes each node makes a row of its own. In worksheet mode the node's values
// are appended to linha, which gravaTempo stores once all nodes of that time are in it.
void gravaNo(Saida& s, const Passagem& p, std::size_t i, double t, const PontoNo& r, QString& linha)
{
    const series::PontoSerie& q = r.ponto;
    // The datum difference shifts the written elevation only; the water column and the dry test
    // use the unshifted value.
    const double e = p.v.E[i] + (p.a.usaRN ? p.a.diferencaRN : 0);
    if (s.modo == ModoSaidaSerie::Lista) {
        s.linhas << series::formataG(t) + QLatin1Char('\t') + series::formataG(q.U) + QLatin1Char('\t') +
                        series::formataG(q.V);
        return;
    }
    if (s.modo == ModoSaidaSerie::Tabela) {
        if (p.a.is2DH)
            series::gravaLinha(s.tabela, {t, e, q.U, q.V, q.modulo, q.H, q.QU, q.QV, q.moduloQ, q.tensao, p.v.DPO[i],
                                          p.v.UBM[i], p.v.HS[i], p.v.TP[i]});
        else
            series::gravaLinha(s.tabela, {t, q.U, q.V, q.modulo, q.QU, q.QV, q.moduloQ, q.tensao, p.v.DPO[i],
                                          p.v.UBM[i], p.v.HS[i], p.v.TP[i]});
        return;
    }
    std::vector<double> valores{e, q.U, q.V, q.modulo, q.H, q.QU, q.QV, q.moduloQ, q.tensao};
    if (p.a.comOndas)
        valores.insert(valores.end(), {p.v.HS[i], p.v.DPO[i], p.v.UBM[i], p.v.TP[i]});
    for (double x : valores)
        linha += QLatin1Char(',') + FormataReal("0.0000000E+00", x);
}

// One time in seconds, hours, days and as a day number. With t = 5400 and dataInicial = 45000 the
// columns are 5400.00, 1.50000, 0.062500 and 45000.062500000.
QString colunasTempo(double t, double dataInicial)
{
    return FormataReal("#0.00", t) + QLatin1Char(',') + FormataReal("#0.00000", t / 3600.0) + QLatin1Char(',') +
           FormataReal("#0.000000", t / 86400.0) + QLatin1Char(',') +
           FormataReal("#0.000000000", dataInicial + t / 86400.0);
}

// Simpson's rule over three nodes whose ends carry no discharge across the
// section: the middle node's discharge over the end-to-end length, / 1.5.
bool regraTresNos(const Passagem& p, double senC, double cosC, double& D)
{
    if (p.nos.grade.size() != 3)
        return false;
    const auto normal = [&](std::size_t i) { return (-p.v.U[i] * senC + p.v.V[i] * cosC) * colunaDescarga(p, i); };
    // The comparison is with exact zero: the slightest discharge at either end makes the function
    // return false, and gravaTempo then adds up trapezoids instead.
    if (normal(0) != 0 || normal(2) != 0)
        return false;
    const MalhaSeries& m = p.ctx.malha;
    const int a = p.nos.ordenados[0] - 1, c = p.nos.ordenados[2] - 1;
    const double L13 = std::hypot(m.xc[a] - m.xc[c], m.yc[a] - m.yc[c]);
    // Simpson gives L13 / 6 * (0 + 4q + 0), which is q * L13 / 1.5. A middle discharge of 2 over a
    // length of 30 yields 40.
    D = normal(1) * L13 / 1.5;
    return true;
}

// The rows of one time, nodes in grid order.
void gravaTempo(Saida& s, const Passagem& p, double t)
{
    const bool secao = p.a.anguloSecao != kSemSecao;
    const double senC = std::sin(p.a.anguloSecao), cosC = std::cos(p.a.anguloSecao);
    double D = 0;
    const bool tresNos = secao && regraTresNos(p, senC, cosC, D);
    QString linha = colunasTempo(t, p.ctx.dataInicial);
    double qAnterior = 0;
    const MalhaSeries& m = p.ctx.malha;
    for (std::size_t k = 0; k < p.nos.grade.size(); ++k) {
        const std::size_t pos = p.nos.posicao[k];
        const PontoNo r = calculaNo(p, pos, senC, cosC);
        if (secao && !tresNos && k > 0) {
            const int a = p.nos.grade[k - 1] - 1, b = p.nos.grade[k] - 1;
            // Length between neighbours in the list, with each coordinate difference weighted by
            // the section direction. At angle 0, nodes 20 apart in X and 5 apart in Y count as 20.
            const double L =
                std::abs(cosC) * std::abs(m.xc[a] - m.xc[b]) + std::abs(senC) * std::abs(m.yc[a] - m.yc[b]);
            // Trapezoid between this node and the one listed before it: normal discharges 1 and 3
            // over a length of 20 add 40. The list order therefore decides which nodes are joined,
            // so the nodes must be walked in grid order and not sorted.
            D += (r.qn + qAnterior) * 0.5 * L;
        }
        qAnterior = r.qn;
        gravaNo(s, p, pos, t, r, linha);
    }
    if (s.modo == ModoSaidaSerie::Planilha)
        s.linhas << linha;
    // Stored for each time in every mode, 0 without a section, so that entry i matches worksheet
    // row i + 1.
    s.D.push_back(D);
}

void salvaSaida(Saida& s, const QString& arquivo, bool secao)
{
    if (s.modo == ModoSaidaSerie::Tabela) {
        series::salvaTabela(s.tabela, arquivo);
        return;
    }
    if (s.modo == ModoSaidaSerie::Planilha && secao) {
        // The discharge column is added only here, after all times are in. Row 0 is the header, so
        // D[i] goes to row i + 1; the loop stops at the shorter of the two.
        s.linhas[0] += QStringLiteral(",Q");
        for (std::size_t i = 0; i + 1 < static_cast<std::size_t>(s.linhas.size()) && i < s.D.size(); ++i)
            s.linhas[static_cast<qsizetype>(i + 1)] += QLatin1Char(',') + FormataReal("0.0000000E+00", s.D[i]);
    }
    series::salvaLinhas(arquivo, s.linhas);
}

} // namespace

int ReconstituiSeriesNodais(const QString& arquivo, const SelecaoSeriesNodais& selecao,
                            const ArgumentosSeriesNodais& argumentos, const ContextoSeries& contexto)
{
    // leNos runs here, so a bad node number throws before anything is written to arquivo.
    Passagem p{
        selecao, argumentos, contexto, leNos(selecao.nos, contexto.malha.h.size()), TParamAlagaSeca(contexto.alagaSeca),
        {},      {}};
    if (!argumentos.is2DH && (!selecao.vertical || argumentos.numPontosVertical < 2))
        throw std::runtime_error("3D node series without a vertical choice");
    p.v.dimensiona(p.nos.ordenados.size(), contexto.malha.h.size());
    const std::vector<int> linhas = LinhasEscolhidas(static_cast<int>(selecao.tempos.size()), selecao.selecionadas);
    Saida s{argumentos.modoSaida, {}, {}, {}};
    iniciaSaida(s, p);
    TEsperaModelo* espera = contexto.espera.get();
    if (espera)
        espera->configura(static_cast<int>(linhas.size()));
    int usados = 0;
    try {
        for (int r : linhas) {
            const double t = selecao.tempos[static_cast<std::size_t>(r)];
            // The wait text shows the time as the list does, and falls back to formatting the
            // number when textosTempos has fewer entries than tempos.
            if (espera)
                espera->passo(traduz(textos_series::kRecuperandoTempo)
                                  .arg(r < selecao.textosTempos.size() ? selecao.textosTempos[r] : RealParaTexto(t)),
                              1);
            leTempo(p, t);
            completaTempo(p, t);
            gravaTempo(s, p, t);
            ++usados;
            // Tested once the time is fully gathered, so a cancelled pass keeps that time whole.
            if (espera && espera->cancelado())
                break;
        }
    } catch (...) {
        // The wait window is closed before the collected rows are saved, and the bare throw then
        // passes on the original exception.
        if (espera)
            espera->fecha();
        salvaSaida(s, arquivo, argumentos.anguloSecao != kSemSecao);
        throw;
    }
    if (espera)
        espera->fecha();
    salvaSaida(s, arquivo, argumentos.anguloSecao != kSemSecao);
    // Five times give 4; an empty choice of times gives -1.
    return usados - 1;
}
