/*
 * Runs the wave conditions of a coupled script alongside a hydrodynamic model and blends two
 * neighbouring results at its mesh nodes. The constructor loads the rows and builds their models;
 * Inicializa must follow, because it limits the directions, sizes the two states and picks the
 * starting row. After that Recupera moves PassoTempo forward, and each move copies state 1 to
 * state 0 before the new row's model overwrites state 1. A model going out of use leaves its depth
 * grids in a scratch file, from which batimetria takes them back.
 */
#include "TRoteiroMPO.h"

#include "Caminhos.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "MHAcopladoMPO.h"
#include "ShellState.h"
#include "TADOQueryZv.h"
#include "TField.h"
#include "THidro.h"
#include "TSwelkin.h"
#include "TdmKqz.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstring>

namespace {

// The constructor reads these columns by position, 0 to 5. The sort by time matters too:
// NumModelosAte, Inicializa and Recupera stop at the first later row.
const QString kLinhas = QStringLiteral(
    "SELECT RDFID,POHTEMPOFINAL,POHAMPLITUDE,POHPERIODO,POHNIVELMARE,POHAZIMUTE FROM PROPAGONDAACOPLADOMH WHERE "
    "MDHID=:MDHID ORDER BY POHTEMPOFINAL");
const QString kNos =
    QStringLiteral("SELECT NONUMERO FROM NOSMODELOONDAACOPLADOS WHERE MDHID=:MDHID AND NOATIPO=1 ORDER BY NONUMERO");

double segundosDesde(std::chrono::steady_clock::time_point t)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

// A propagation run that failed or was stopped (the window was told why)
// has no fields to give: the hydrodynamic run does not go on without them.
void confereCorrida(const TSwelkin& m)
{
    if (!m.executando())
        throw corvane::ComponentError(
            Format(QStringLiteral("Erro na execução do modelo de propagação de onda: %s "), {m.fTitulo}));
}

std::vector<double> coordenadas(const double* v, int32_t n)
{
    return v ? std::vector<double>(v, v + n) : std::vector<double>(n, 0.0);
}

} // namespace

// ids and fMPO grow together, so a position in one is valid in the other. Rows with RDFID 7, 9, 7
// build two models and get IndMPO 0, 1, 0.
TRoteiroMPO::TRoteiroMPO(MHAcopladoMPO& kelvra, int32_t tipoTransfValores)
{
    const TGeoreferencia geoMH = kelvra.MalhaMH().geo;
    std::vector<int32_t> ids;
    TADOQueryZv q(&ProjectConnection(), kLinhas);
    q.SetParam(QStringLiteral("MDHID"), kelvra.IdMH(), ftInteger);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        TRoteiro r;
        r.IndMPO = -1;
        const int32_t rdfid = q.Fields(0).AsInteger();
        const auto it = std::find(ids.begin(), ids.end(), rdfid);
        if (it != ids.end()) {
            r.IndMPO = static_cast<int32_t>(it - ids.begin());
        } else {
            auto m = std::make_unique<TSwelkin>(kelvra.JanelaMH(), rdfid, true, kelvra.IdMH(), &geoMH);
            m->fNivelMedio = 0;
            m->fTipoTransferenciaValores = tipoTransfValores;
            ids.push_back(rdfid);
            fMPO.push_back(std::move(m));
            r.IndMPO = static_cast<int32_t>(fMPO.size()) - 1;
        }
        r.tempo = q.Fields(1).AsFloat();
        r.amplitude = q.Fields(2).AsFloat();
        r.periodo = q.Fields(3).AsFloat();
        r.nivelMare = q.Fields(4).AsFloat();
        // Azimuth 90 with fAnguloLTCNorte 100 gives 180 - 190 = -10. The angle is the model's own,
        // so the model must exist by now.
        r.direcao = 180 - (q.Fields(5).AsFloat() + fMPO[r.IndMPO]->fAnguloLTCNorte);
        fRoteiro.push_back(r);
    }
    q.Close();
    fMPOAcoplado.resize(fMPO.size());
    const TMalhaAcopladaMPO malha = kelvra.MalhaMH();
    TADOQueryZv n(&ProjectConnection(), kNos);
    n.SetParam(QStringLiteral("MDHID"), kelvra.IdMH(), ftInteger);
    n.Open();
    for (; !n.Eof(); n.Next()) {
        const int32_t no = n.Fields(0).AsInteger();
        // Node numbers count from 1 and index the mesh arrays as no - 1. A number outside 1..NN is
        // dropped, which keeps the reads inside the arrays.
        if (no < 1 || no > malha.NN)
            continue;
        fnosAcoplados.no.push_back(no);
        fnosAcoplados.X.push_back(malha.X[no - 1]);
        fnosAcoplados.Y.push_back(malha.Y[no - 1]);
    }
    fintTempo = fTempoRestante = 0;
}

TRoteiroMPO::~TRoteiroMPO() = default;

double TRoteiroMPO::indArrebentacaoAtual() const
{
    if (fRoteiro.empty())
        return 0;
    return fMPO[fRoteiro[PassoTempo].IndMPO]->fKAP;
}

int32_t TRoteiroMPO::NumModelosAte(double tempo) const
{
    int32_t n = 0;
    while (n < static_cast<int32_t>(fRoteiro.size()) && !(fRoteiro[n].tempo > tempo))
        ++n;
    return n;
}

void TRoteiroMPO::Inicializa(MHAcopladoMPO& kelvra, double tempoIncial, const std::vector<double>& H)
{
    if (fRoteiro.empty())
        return;
    for (TRoteiro& r : fRoteiro)
        r.direcao = std::clamp(r.direcao, -40.0, 40.0);
    const int32_t n = static_cast<int32_t>(fRoteiro.size());
    int32_t primeiro = 0;
    while (primeiro < n && !(fRoteiro[primeiro].tempo > tempoIncial))
        ++primeiro;
    // primeiro is the first row after the start, and the run begins one row earlier. Rows at 0,
    // 3600 and 7200 with a start of 4000 give primeiro 2 and PassoTempo 1. A start before the
    // first row uses row 0; one at or past the last uses the last.
    PassoTempo = primeiro < n ? std::max(primeiro - 1, 0) : n - 1;
    const size_t nn = static_cast<size_t>(kelvra.MalhaMH().NN);
    estado0.Dimensiona(nn);
    estado1.Dimensiona(nn);
    executaLinha(kelvra, H, true);
    // Running the following row moves the fields already computed to state 0 and puts the new ones
    // in state 1. After the last row there is none to run.
    if (PassoTempo + 1 < n)
        Recupera(kelvra, fRoteiro[PassoTempo + 1].tempo, H);
}

void TRoteiroMPO::Recupera(MHAcopladoMPO& kelvra, double tempo, const std::vector<double>& H)
{
    const auto inicio = std::chrono::steady_clock::now();
    const int32_t ultimo = static_cast<int32_t>(fRoteiro.size()) - 1;
    bool avancou = false;
    while (PassoTempo < ultimo && !(tempo < fRoteiro[PassoTempo + 1].tempo)) {
        avancaUmaLinha(kelvra, H);
        avancou = true;
    }
    fintTempo = segundosDesde(inicio);
    if (!avancou)
        return;
    fTempoTotal += fintTempo;
    fDesempenho = fTempoTotal / (PassoTempo + 1);
    fTempoRestante = fDesempenho * (NumModelosAte(kelvra.TempoFinalSimulacaoMH()) - PassoTempo);
}

void TRoteiroMPO::avancaUmaLinha(MHAcopladoMPO& kelvra, const std::vector<double>& H)
{
    // This copy must come before the new row runs, because executaLinha overwrites state 1.
    // arrebentou is left out since the blend reads it from state 1 alone.
    estado0.SXX = estado1.SXX;
    estado0.SXY = estado1.SXY;
    estado0.SYY = estado1.SYY;
    estado0.dirx = estado1.dirx;
    estado0.diry = estado1.diry;
    estado0.UBM = estado1.UBM;
    estado0.wmsl = estado1.wmsl;
    estado0.altura = estado1.altura;
    const int32_t antigo = fRoteiro[PassoTempo].IndMPO;
    ++PassoTempo;
    const int32_t novo = fRoteiro[PassoTempo].IndMPO;
    if (antigo != novo) {
        TSwelkin& a = *fMPO[antigo];
        SalvaDR(a);
        a.fSalvouArqBatimetria = true;
        // The grids are saved before this point. Swapping with an empty vector gives the memory
        // back, which clear would not do. fUR and fVR need no saving, because InterpolaCorrente
        // runs again for each row.
        for (std::vector<double>* v : {&a.fDrLargo, &a.fDR, &a.fUR, &a.fVR})
            std::vector<double>().swap(*v);
    }
    executaLinha(kelvra, H, false);
}

// The current row's model with its feeding model first, into state 1.
void TRoteiroMPO::executaLinha(MHAcopladoMPO& kelvra, const std::vector<double>& H, bool inicial)
{
    const TRoteiro& r = fRoteiro[PassoTempo];
    TSwelkin& m = *fMPO[r.IndMPO];
    // Mode 2 starts from another model's result, so that model has to finish this same row first.
    if (m.fiinput == 2)
        preparaAcoplado(kelvra, r.IndMPO, H);
    m.AssimilaRoteiro(r);
    m.PreparaDiretorioResultadosMPO();
    m.fCorrente->LeValores(m.ArquivoProjeto(), m.fMPOID, m.Georeferencia());
    m.InterpolaCorrente(true, m.fiinput == 3);
    batimetria(kelvra, m, H, inicial);
    m.Executa(&kelvra, &fnosAcoplados, estado1);
    confereCorrida(m);
}

void TRoteiroMPO::preparaAcoplado(MHAcopladoMPO& kelvra, int ind, const std::vector<double>& H)
{
    TSwelkin& m = *fMPO[ind];
    // The feeding model is built on first use, with the depths of that moment; later rows change
    // only its wave conditions.
    if (!fMPOAcoplado[ind]) {
        const TGeoreferencia geoMH = kelvra.MalhaMH().geo;
        fMPOAcoplado[ind] =
            std::make_unique<TSwelkin>(kelvra.JanelaMH(), m.fModeloAcoplado, true, kelvra.IdMH(), &geoMH);
        TSwelkin& o = *fMPOAcoplado[ind];
        o.PreparaDiretorioResultadosMPO();
        o.fCorrente->LeValores(o.ArquivoProjeto(), o.fMPOID, o.Georeferencia());
        o.InterpolaCorrente(true, false);
        const TMalhaAcopladaMPO malha = kelvra.MalhaMH();
        o.fBatimetria->LeValores(o.ArquivoProjeto(), o.fMPOID, o.Georeferencia());
        o.fBatimetria->AbsorveValores(coordenadas(malha.X, malha.NN), coordenadas(malha.Y, malha.NN), H);
        o.InterpolaBatimetria(nullptr, false, false, true);
    }
    TSwelkin& o = *fMPOAcoplado[ind];
    o.AssimilaRoteiro(fRoteiro[PassoTempo]);
    TCamposNosMPO nada;
    o.Executa(&kelvra, nullptr, nada);
    confereCorrida(o);
}

// The model's depth grid stays unless a node's depth moved by more than the
// hydrodynamic model's limit since it was absorbed.
void TRoteiroMPO::batimetria(MHAcopladoMPO& kelvra, TSwelkin& m, const std::vector<double>& H, bool /*inicial*/)
{
    const TMalhaAcopladaMPO malha = kelvra.MalhaMH();
    const std::vector<double> X = coordenadas(malha.X, malha.NN), Y = coordenadas(malha.Y, malha.NN);
    bool temGrade = !m.fDR.empty();
    if (!temGrade && m.fSalvouArqBatimetria)
        temGrade = LeDR(m, X, Y);
    bool refaz = !temGrade;
    if (temGrade) {
        const std::vector<double>& Z = m.fBatimetria->Z;
        const size_t f = static_cast<size_t>(m.fBatimetria->fnumValoresFixos);
        // Each node is compared with the depth absorbed for the grid, not with the last row's, so
        // slow changes add up: with a limit of 0.1 and 0.04 lost per row, the third row (0.12)
        // rebuilds it. In Z the nodes follow the fixed points, and a node missing there also
        // forces a rebuild.
        for (size_t i = 0; i < H.size() && !refaz; ++i)
            refaz = f + i >= Z.size() || std::abs(H[i] - Z[f + i]) > kelvra.ValorLimiteBatimetria();
    }
    if (!refaz)
        return;
    m.fBatimetria->LeValores(m.ArquivoProjeto(), m.fMPOID, m.Georeferencia());
    m.fBatimetria->AbsorveValores(X, Y, H);
    m.InterpolaBatimetria(nullptr, false, m.fiinput == 3, true);
}

QString TRoteiroMPO::ArquivoDR(const TSwelkin& m)
{
    return JuntaCaminhoMPO(m.fDirRascunho, QStringLiteral("DR%1.dat").arg(m.fMPOID));
}

static_assert(std::endian::native == std::endian::little, "the DR files hold little-endian doubles");

void TRoteiroMPO::SalvaDR(TSwelkin& m)
{
    // The file has no header: fDR comes first, then fDrLargo in mode 3, then the node depths, and
    // LeDR relies on that order. An exception before commit leaves an earlier file as it was.
    QSaveFile f(ArquivoDR(m));
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error(("cannot write " + f.fileName()).toStdString());
    auto grava = [&](const double* v, size_t n) {
        const qint64 bytes = static_cast<qint64>(n * sizeof(double));
        if (n && f.write(reinterpret_cast<const char*>(v), bytes) != bytes)
            throw std::runtime_error(("cannot write " + f.fileName()).toStdString());
    };
    grava(m.fDR.data(), m.fDR.size());
    if (m.fiinput == 3)
        grava(m.fDrLargo.data(), m.fDrLargo.size());
    const std::vector<double>& Z = m.fBatimetria->Z;
    const size_t fixos = static_cast<size_t>(m.fBatimetria->fnumValoresFixos);
    if (Z.size() > fixos)
        grava(Z.data() + fixos, Z.size() - fixos);
    if (!f.commit())
        throw std::runtime_error(("cannot write " + f.fileName()).toStdString());
}

bool TRoteiroMPO::LeDR(TSwelkin& m, const std::vector<double>& X, const std::vector<double>& Y)
{
    const size_t nDR = static_cast<size_t>(m.fMR) * m.fNR;
    const size_t nLargo = m.fiinput == 3 ? static_cast<size_t>(m.fMRLargo) * m.fNRLargo : 0;
    const size_t nNos = X.size();
    QFile f(ArquivoDR(m));
    // A 100 by 50 grid with 2000 nodes needs (5000 + 2000) * 8 = 56000 bytes. Another size returns
    // false before the model is touched, and batimetria then builds the grid anew.
    if (!f.open(QIODevice::ReadOnly) || f.size() != static_cast<qint64>((nDR + nLargo + nNos) * sizeof(double)))
        return false;
    const QByteArray b = f.readAll();
    const char* p = b.constData();
    auto le = [&](std::vector<double>& v, size_t n) {
        v.resize(n);
        std::memcpy(v.data(), p, n * sizeof(double));
        p += n * sizeof(double);
    };
    le(m.fDR, nDR);
    if (nLargo)
        le(m.fDrLargo, nLargo);
    std::vector<double> z;
    le(z, nNos);
    m.fBatimetria->AbsorveValores(X, Y, z);
    return true;
}

void TRoteiroMPO::Recupera(MHAcopladoMPO& kelvra, double tempo, const std::vector<double>& H, TCamposRoteiroMPO& saida)
{
    Recupera(kelvra, tempo, H);
    if (fRoteiro.empty())
        return;
    const int32_t P = PassoTempo;
    double delta = 0, T0 = 0, t0 = 0;
    if (P >= 1) {
        delta = fRoteiro[P].tempo - fRoteiro[P - 1].tempo;
        T0 = fRoteiro[P - 1].periodo;
        t0 = fRoteiro[P - 1].tempo;
    }
    // The ramp's phase stays in [0, 1]: past the row the fields are the row's.
    // A script's first row (P = 0) has no ramp: its fields are state 1.
    double w = 0;
    // The cosine makes the ramp flat at both ends. With rows at 0 and 3600, time 900 has phase
    // 0.25 and w = (1 - 0.7071) / 2 = 0.146, so a height going from 1 to 2 is 1.146 there.
    if (delta != 0)
        w = (1 - std::cos(M_PI * std::clamp((tempo - t0) / delta, 0.0, 1.0))) / 2;
    else if (P == 0)
        w = 1;
    const bool rampa = delta != 0 || P == 0;
    const double kappa = indArrebentacaoAtual();
    const TMalhaAcopladaMPO malha = kelvra.MalhaMH();
    const size_t n = estado0.SXX.size();
    // resize keeps values the caller's vectors already hold. This matters for periodo, which is
    // not written when a row past the first has delta 0.
    for (std::vector<double>* v :
         {&saida.SXX, &saida.SYY, &saida.SXY, &saida.direcao, &saida.periodo, &saida.UBM, &saida.wmsl, &saida.altura})
        v->resize(n, 0.0);
    saida.arrebentou.resize(n, 0);
    auto mistura = [w](double a, double b) { return a + w * (b - a); };
    const double T1 = fRoteiro[P].periodo;
    for (size_t i = 0; i < n; ++i) {
        saida.wmsl[i] = mistura(estado0.wmsl[i], estado1.wmsl[i]);
        const double h = (i < H.size() ? H[i] : 0) + kelvra.NivelNo(static_cast<int32_t>(i));
        const double rug = malha.rugosidade ? malha.rugosidade[i] : 0;
        // The larger of the roughness and 0.05 is the wet limit. A dry node loses its velocity and
        // height, but its stresses, wmsl and direction are still blended.
        const bool molhado = h + saida.wmsl[i] > std::max(rug, 0.05);
        saida.SXX[i] = mistura(estado0.SXX[i], estado1.SXX[i]);
        saida.SXY[i] = mistura(estado0.SXY[i], estado1.SXY[i]);
        saida.SYY[i] = mistura(estado0.SYY[i], estado1.SYY[i]);
        if (delta != 0)
            saida.periodo[i] = T0 + (T1 - T0) * w;
        else if (P == 0)
            saida.periodo[i] = T1;
        if (molhado) {
            saida.UBM[i] = mistura(estado0.UBM[i], estado1.UBM[i]);
            saida.altura[i] = mistura(estado0.altura[i], estado1.altura[i]);
            // The height is capped at kappa times the depth and the velocity recomputed to match.
            // With h = 2, kappa 0.8 and gravity 9.81, the height stops at 1.6 and UBM becomes 0.8
            // * sqrt(9.81 / 2) = 1.77.
            if (saida.altura[i] > h * kappa) {
                saida.altura[i] = h * kappa;
                saida.UBM[i] = saida.altura[i] * 0.5 * std::sqrt(malha.gravidade / h);
            }
        } else {
            saida.UBM[i] = saida.altura[i] = 0;
        }
        saida.arrebentou[i] = rampa ? estado1.arrebentou[i] : 0;
        // Components are blended, not angles: halfway between equal vectors at 170 and -170
        // degrees lies 180, while the mean of the angles would be 0. The result is in radians.
        saida.direcao[i] =
            std::atan2(mistura(estado0.diry[i], estado1.diry[i]), mistura(estado0.dirx[i], estado1.dirx[i]));
    }
}
