// The near-field run of TModCampoProximo: the time loop, the engine call per
// outfall and time, the result file, the sources and their decay.
#include "ClientDataSet.h"
#include "ControlesDriftan.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "ElementGeometry.h"
#include "ModelEngines.h"
#include "ModeloParticulas.h"
#include "SchemaColumns.h"
#include "TCampoVelocidade.h"
#include "TFonteLagrangeano.h"
#include "TMalha.h"
#include "TModCampoProximo.h"

#include <QDir>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace {

// Columns of CAMPOPROXIMO.CDS, in order.
enum Coluna { cEMIID, cTEMPO, cQTOTAL, cVX, cVY, cZE, cPSUB, cHE, cHF, cXI, cDM, cT90, cRADSUP, cRADTOPO, cTEMP, cSAL };
const char* const kColunas[] = {col::EMISSARIO::EMIID,
                                "TEMPO",
                                "QTOTAL",
                                "VX",
                                "VY",
                                "ZE",
                                "PSUB",
                                "HE",
                                "HF",
                                "XI",
                                "DM",
                                "T90",
                                "RADSUP",
                                "RADTOPO",
                                "TEMP",
                                "SAL"};

// Largest number of sources: the source numbers of an outfall take 5 digits.
constexpr int kMaxFontes = 99999;

double valor(const TInfTemporal& s, double t)
{
    double v = 0;
    s.getValor(t, v, 1);
    return v;
}

// The plume results of one call.
struct Pluma {
    double taxa = 0, DM = 0, HE = 0, HF = 0, PSUB = 0, ZE = 0, XI = 0;
    double T90 = 0, RADSUP = 0, RADTOPO = 0, TEMP = 0, SAL = 0;
};

// The current and level at a point from the reader's nodal values.
struct Corrente {
    double u = 0, v = 0, elev = 0;
};

// Source c of outfall k at near-field time p (t), as the far field takes it.
void formaFonte(TFonteLagrangeano& f, int c, int k, int p, double t, double dt, double Q, double C, int elemento,
                const TTubulacaoDifusora& e, const Pluma& r, double intervalo)
{
    f.NumFonte[c] = (k + 1) * 100000 + c + 1;
    // The outfall's name and the time's number, built in place.
    char numero[12];
    const auto fim = std::to_chars(numero, numero + sizeof numero, p).ptr;
    QString& nome = f.nome[c];
    nome.clear();
    nome.reserve(e.nome.size() + (fim - numero));
    nome.append(e.nome).append(QLatin1StringView(numero, fim - numero));
    f.xcf[c] = e.xMedio();
    f.ycf[c] = e.yMedio();
    f.ang[c] = std::atan2(e.yFinal - e.yInicial, e.xFinal - e.xInicial);
    f.xf[c] = (e.qtdDifusores - 1) * e.espacamentoOrificios;
    f.yf[c] = Q * r.DM * dt / f.xf[c] / r.HE;
    f.np[c] = e.numPartLanc;
    f.qe[c] = Q;
    f.ci[c] = C;
    f.pluma[c] = static_cast<int16_t>(k + 1);
    f.ielipse[c] = 0;
    f.til[c] = t;
    f.tfl[c] = t + intervalo;
    f.valcond[c] = 1e-4;
    f.velSed[c] = 0;
    f.pfix[c] = 1;
    f.hc[c] = r.HE;
    f.Prof[c] = r.PSUB + r.HF / 2;
    f.elemento[c] = static_cast<int16_t>(elemento);
    // A series T90 becomes a curve by age; otherwise first order from the
    // engine's T90 (hours), none when it is 0.
    if (e.contaminante == 3 && e.t90Dado->tipo != 1) {
        f.iti90[c] = 2;
        f.xk[c] = 0;
    } else {
        f.iti90[c] = r.T90 > 0 ? 1 : 0;
        f.xk[c] = r.T90 > 0 ? std::log(10.0) / (3600 * r.T90) : 0;
    }
}

// The decay curve of a series-T90 source: ages 0, Δs, 2Δs, ... of the series;
// F(0) = 1 and each point falls from the previous with that age's T90 (s).
void acrescentaCurva(TFonteLagrangeano& f, int c, const TInfTemporal& t90)
{
    double F = 1, idade = 0, t90Anterior = 0;
    for (int j = 0; j < t90.NumMaxInf; ++j) {
        if (j > 0)
            F *= t90Anterior > 0 ? std::pow(10.0, -t90.intTempo / t90Anterior) : 1.0;
        f.setNumDecai(f.numDecai() + 1);
        f.t[f.numDecai() - 1] = idade;
        f.decai[f.numDecai() - 1] = F;
        ++f.npc[c];
        t90Anterior = valor(t90, idade);
        idade += t90.intTempo;
    }
}

} // namespace

double TModCampoProximo::TempoDeVida(double t90Horas, const TInfTemporal* serie, double intervalo, int nT,
                                     double duracao)
{
    double tau = 0;
    if (serie) {
        double F = 1;
        for (int i = 0; i < nT && F >= 0.001; ++i) {
            const double T90 = valor(*serie, tau) / 3600;
            if (!(T90 > 0))
                break;
            F *= std::exp(-2.3026 * intervalo / (3600 * T90));
            tau += intervalo;
        }
    } else if (t90Horas > 0) {
        // A constant T90: the factor after n steps is exp(-n a); the first n
        // that takes it below 0.001, found directly.
        const double a = 2.3026 * intervalo / (3600 * t90Horas);
        double n = std::max(1.0, std::floor(std::log(1000.0) / a));
        while (n > 1 && std::exp(-(n - 1) * a) < 0.001)
            --n;
        while (std::exp(-n * a) >= 0.001)
            ++n;
        tau = std::min(n, static_cast<double>(nT)) * intervalo;
    }
    return tau == 0 ? duracao : tau;
}

namespace {

// Largest number of particles alive at once over the release steps, per
// source: a release at step j keeps its particles at the steps m > j with
// (m - j) dt <= τ, added as ranges (a difference array).
int particulasPorFonte(const TFonteLagrangeano& f, const std::vector<double>& tau, double TI, double TF, double dt)
{
    if (f.numFontes() == 0 || !(dt > 0))
        return 0;
    const int nS = static_cast<int>(std::floor((TF - TI) / dt));
    std::vector<long long> d(std::max(nS, 0) + 2, 0);
    for (int c = 0; c < f.numFontes(); ++c) {
        const int i0 = static_cast<int>(std::floor((f.til[c] - TI) / dt));
        const int i1 = std::min(static_cast<int>(std::floor((f.tfl[c] - TI) / dt)) + 1, nS - 1);
        long long passos = static_cast<long long>(std::floor(tau[c] / dt));
        while ((passos + 1) * dt <= tau[c])
            ++passos;
        while (passos > 0 && passos * dt > tau[c])
            --passos;
        for (int j = std::max(i0, 0); j <= i1; ++j) {
            const long long fimVida = std::min<long long>(nS - 1, j + passos);
            d[j] += f.np[c];
            d[fimVida + 1] -= f.np[c];
        }
    }
    long long maior = 0, a = 0;
    for (int j = 0; j < nS; ++j) {
        a += d[j];
        maior = std::max(maior, a);
    }
    return static_cast<int>(RoundHalfEven(static_cast<double>(maior) / f.numFontes() + 0.5));
}

} // namespace

bool TModCampoProximo::Executa(ModeloParticulas& ml, TFonteLagrangeano& fontes)
{
    if (numEmissarios == 0)
        return true;
    try {
        return executa(ml, fontes);
    } catch (const corvane::EAbort&) {
        return false;
    }
}

std::vector<int> TModCampoProximo::elementosMeio(const TMalha& m) const
{
    std::vector<int> el(numEmissarios);
    for (int k = 0; k < numEmissarios; ++k)
        el[k] = LocalizaElemento(m.NumElementos, emissarios[k]->xMedio(), emissarios[k]->yMedio(), m.nos.X, m.nos.Y,
                                 m.Elementos);
    return el;
}

std::unique_ptr<TCampoVelocidade> TModCampoProximo::leitorCorrente(const ModeloParticulas& ml,
                                                                   const std::vector<int>& elementos)
{
    const TMalha& m = ml.malhaHidro();
    std::unique_ptr<TCampoVelocidade> cv = ml.leitorCampoProximo();
    // The current is taken at the nodes of the middles' elements only.
    std::vector<int32_t> nos;
    const std::size_t porElemento = m.NumElementos > 0 ? m.Elementos.size() / m.NumElementos : 0;
    for (const int el : elementos)
        for (std::size_t j = 1; el > 0 && j <= porElemento; ++j)
            if (const int no = m.elemento(el, static_cast<int>(j)); no > 0)
                nos.push_back(no - 1);
    cv->DefineNosUsados(std::move(nos));
    return cv;
}

namespace {

// The middle of an outfall's line in its element: the element's node count,
// the weights of its nodes and the code of their computation, the same at
// every near-field time.
struct PontoMedio {
    int elemento = 0;
    int32_t nn = 0, status = 0;
    double w[9] = {};
};

// The rows of CAMPOPROXIMO.CDS, all of them appended before the loop fills
// them (the file is written only when the loop runs through).
void criaArquivo(corvane::ClientDataSet& cds, std::size_t linhas)
{
    for (int i = 0; i < 16; ++i)
        cds.addFieldDef(QLatin1String(kColunas[i]),
                        i == cEMIID ? corvane::FieldType::Integer : corvane::FieldType::Double);
    cds.createDataSet();
    cds.setLogChanges(false);
    cds.reserveRows(linhas);
    cds.appendRows(linhas);
}

// Row `row` of the file from one engine call; a non-positive discharge
// keeps only the key, the time, the discharge and the T90.
void preencheLinha(corvane::ClientDataSet& cds, std::size_t row, const TTubulacaoDifusora& e, double t, double Q,
                   const Corrente& cm, const Pluma& r)
{
    cds.setIntegerAt(row, cEMIID, e.id);
    cds.setFloatAt(row, cTEMPO, RoundHalfEven(t * 1000));
    cds.setFloatAt(row, cQTOTAL, Q);
    cds.setFloatAt(row, cT90, r.T90);
    const bool comVazao = Q > 0;
    const double valores[] = {cm.u, cm.v, r.ZE, r.PSUB, r.HE, r.HF, r.XI, r.DM};
    for (int col = cVX; col <= cDM; ++col)
        cds.setFloatAt(row, col, comVazao ? valores[col - cVX] : 0.0);
    cds.setFloatAt(row, cRADSUP, comVazao ? r.RADSUP : 0.0);
    cds.setFloatAt(row, cRADTOPO, comVazao ? r.RADTOPO : 0.0);
    cds.setFloatAt(row, cTEMP, comVazao ? r.TEMP : 0.0);
    cds.setFloatAt(row, cSAL, comVazao ? r.SAL : 0.0);
}

} // namespace

bool TModCampoProximo::executa(ModeloParticulas& ml, TFonteLagrangeano& fontes)
{
    const double TI = ml.TempoInicialModelo(), TF = ml.TempoFinalModelo(), dt = ml.passoTempoModelo();
    const TMalha& m = ml.malhaHidro();
    // A zero interval would give endless times; too many sources would give
    // one outfall's source numbers to the next.
    ml.TestaCondicao(!(intervaloTempo > 0), kControlesDriftan(39), 101,
                     QStringLiteral("A intervalo de tempo do campo próximo é de preenchimento obrigatório."),
                     ModelMessage::Erro, mbYes);
    const int nT = numTempos(TI, TF, intervaloTempo);
    ml.TestaCondicao(static_cast<long long>(numEmissarios) * nT > kMaxFontes, kControlesDriftan(39), 101,
                     QStringLiteral("O campo próximo formaria %1 fontes, mais que as 99999 possíveis. Aumente o "
                                    "intervalo de tempo do campo próximo.")
                         .arg(static_cast<long long>(numEmissarios) * nT),
                     ModelMessage::Erro, mbYes);
    // Each outfall's middle must lie in the mesh: the current is taken there.
    const std::vector<int> elementos = elementosMeio(m);
    std::vector<PontoMedio> meio(numEmissarios);
    std::vector<double> t90Inicial(numEmissarios); // each outfall's own T90 in seconds, at age 0
    for (int k = 0; k < numEmissarios; ++k) {
        const TTubulacaoDifusora& e = *emissarios[k];
        ml.TestaCondicao(elementos[k] == 0, kControlesDriftan(41), 305,
                         QStringLiteral("O ponto médio da tubulação difusora %1 esta fora da malha.").arg(e.nome),
                         ModelMessage::Erro, mbYes);
        t90Inicial[k] = valor(*e.t90Dado, 0);
        PontoMedio& pm = meio[k];
        pm.elemento = elementos[k];
        modelEngines().marquel.CALCEST(pm.elemento, m.NumElementos, m.numNos, &pm.nn, &pm.status, e.xMedio(),
                                       e.yMedio(), m.nos.X.data(), m.nos.Y.data(), pm.w, m.Elementos.data());
    }

    std::unique_ptr<TCampoVelocidade> cv = leitorCorrente(ml, elementos);
    const std::size_t linhas = static_cast<std::size_t>(numEmissarios) * nT;
    fontes.setNumFontes(static_cast<int>(linhas));
    fontes.setNumDecai(0);
    const double diaInicial = diaDoAno(dataInicial);
    const QString pasta = ml.DiretorioResultados();
    QDir().mkpath(pasta);
    corvane::ClientDataSet cds;
    criaArquivo(cds, linhas);

    std::vector<std::vector<double>> perfil(numEmissarios);
    for (int k = 0; k < numEmissarios; ++k)
        perfil[k].resize(static_cast<std::size_t>(4) * emissarios[k]->ts->numProf);
    std::vector<int> outfallOf; // outfall of each source formed
    std::vector<double> t90DaFonte;
    outfallOf.reserve(linhas);
    t90DaFonte.reserve(linhas);
    int c = 0;
    std::size_t row = 0;
    double RS = 0;
    double t = TI;
    for (int p = 0; p < nT; ++p, t += intervaloTempo) {
        if (!cv->RecuperaCV(ml, t, dt, ml.consideraAdvMeioPoroso(), false, m.nos.Profundidade, m.nos.Rugosidade,
                            ml.mensagemErro())) {
            ml.EnviaStatus(ModelMessage::ResultadosParciais, 0, ml.msgErro(), 0, 0, mbYes, -1, true);
            throw corvane::EAbort();
        }
        const double CN = valor(*cobNebulosa, t - TI), TPO = valor(*tempPtoOrvalho, t - TI);
        const int modoRadiacao = radiacaoSolar ? 0 : 1;
        if (radiacaoSolar)
            radiacaoSolar->getValor(t - TI, RS, 1);
        for (int k = 0; k < numEmissarios; ++k, ++row) {
            const TTubulacaoDifusora& e = *emissarios[k];
            const PontoMedio& pm = meio[k];
            ml.defineCodErro(pm.status);
            Corrente cm;
            for (int j = 1; j <= pm.nn; ++j) {
                const int no = m.elemento(pm.elemento, j) - 1;
                cm.u += cv->u()[no] * pm.w[j - 1];
                cm.v += cv->v()[no] * pm.w[j - 1];
                cm.elev += cv->elev()[no] * pm.w[j - 1];
            }
            const double Q = valor(*e.Vazao, t - TI), SM = valor(*e.ProfSecchiMar, t - TI),
                         SP = valor(*e.ProfSecchiPluma, t - TI);
            const int np = e.ts->numProf;
            double* prof = perfil[k].data();
            e.ts->getSalTemp(t - TI, prof, prof + np, prof + 2 * np);
            // The engine divides by both Secchi depths.
            ml.TestaCondicao(SM == 0, 0, 101, QStringLiteral("O valor de Secchi do mar não pode ser 0."),
                             ModelMessage::Erro, mbYes);
            ml.TestaCondicao(SP == 0, 0, 101, QStringLiteral("O valor de Secchi da pluma não pode ser 0."),
                             ModelMessage::Erro, mbYes);
            if (ml.codErro() > 0)
                return false;
            Pluma r;
            r.T90 = t90Inicial[k];
            r.RADSUP = RS;
            modelEngines().driftan.CAMPOPROX(
                c + 1, np, e.qtdDifusores, e.numOrificiosPorDif, e.contaminante, modoRadiacao, &r.taxa, &r.DM, &r.HE,
                &r.HF, &r.PSUB, &r.ZE, &r.XI, &r.T90, &r.RADSUP, &r.RADTOPO, &r.TEMP, &r.SAL, t - TI, diaInicial,
                local->CteGravidade(), e.diametroOrificios, e.espacamentoOrificios, e.xInicial, e.yInicial, e.xFinal,
                e.yFinal, e.profundidade, e.thetaB, local->Latitude(), local->Longitude(), cm.u, cm.v, cm.elev, Q, SM,
                SP, e.densidade, TPO, CN, e.t90Limitante, prof, prof + np, prof + 2 * np, prof + 3 * np);
            if (modoRadiacao == 1)
                RS = r.RADSUP;
            preencheLinha(cds, row, e, t, Q, cm, r);
            if (!(Q > 0))
                continue;
            formaFonte(fontes, c, k, p, t, dt, Q, valor(*e.concentracao, t - TI), pm.elemento, e, r, intervaloTempo);
            outfallOf.push_back(k);
            t90DaFonte.push_back(r.T90);
            ++c;
        }
    }
    cds.saveToFile(QDir(pasta).filePath(QStringLiteral("CAMPOPROXIMO.CDS")));
    fechaFontes(fontes, c, outfallOf, t90DaFonte, nT, TI, TF, dt);
    return true;
}

// The decay curves and lifetimes of the sources formed, the set
// trimmed to them and its particle budget.
void TModCampoProximo::fechaFontes(TFonteLagrangeano& fontes, int c, const std::vector<int>& outfallOf,
                                   const std::vector<double>& t90DaFonte, int nT, double TI, double TF, double dt) const
{
    std::vector<double> tau(c);
    for (int s = 0; s < c; ++s) {
        const TTubulacaoDifusora& e = *emissarios[outfallOf[s]];
        const bool curva = fontes.iti90[s] == 2;
        if (curva)
            acrescentaCurva(fontes, s, *e.t90Dado);
        tau[s] = TempoDeVida(t90DaFonte[s], curva ? e.t90Dado.get() : nullptr, intervaloTempo, nT, TF - TI);
    }
    fontes.setNumFontes(c);
    fontes.npm = particulasPorFonte(fontes, tau, TI, TF, dt);
}
