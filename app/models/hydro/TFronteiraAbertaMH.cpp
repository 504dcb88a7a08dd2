/*
 * Computes the water level at every open-boundary node of a hydrodynamic model for a given model
 * time. The constructor loads the nodes into arrays that share one 0-based index.
 * PreparaPrevisaoMare loads the tide data and must come before the first Recupera, which prepares
 * the time series itself when needed. Recupera builds BV1 by adding the parts in use: differential
 * level, variable level and the part that depends on tipo (constant, undated tide, elevation
 * series or dated tide). Verifica checks the data for the run, and GravaAngulosNormais stores the
 * normal angles back.
 */
#include "TFronteiraAbertaMH.h"

#include "ControlesHidro.h"

#include "DatabaseError.h"
#include "MalhasDaFronteira.h"
#include "MareMeteorologica.h"
#include "ModelEngines.h"
#include "ModelMessages.h"
#include "PrevMare.h"
#include "SharedRoutines.h"
#include "TADOQueryZv.h"
#include "TConsultaAmostra.h"
#include "TField.h"
#include "TMalha.h"
#include "TModelo.h"
#include "TdmKqz.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// A count answered by ConsultaValor: 0 for no row, NULL or "(vazia)".
int32_t contagem(const QString& sql)
{
    const QString v = ConsultaValor(sql);
    if (v.isEmpty() || v == QLatin1String("(vazia)"))
        return 0;
    return static_cast<int32_t>(std::lround(v.toDouble()));
}

} // namespace

// tipo 2 with formaAntiga 1 becomes tipo 5, the undated tide computed with antiga set, so later
// code tests tipo alone; where both forms are meant, it names 2 and 5. The switches for the two
// level series count as on only at exactly 1.
TFronteiraAbertaMH::TFronteiraAbertaMH(TModelo& kelvra, int32_t mdhid, TMalha& malha, const ParamFronteiraAberta& p)
    : fDistMinima(p.distMinima),
      fPotencia(p.potencia),
      fintervaloTempoNivelVar(p.intervaloTempoNivelVar),
      intervaloTempoSGNMD(p.intervaloTempoSGNMD),
      intervaloTempo(p.intervaloTempo),
      tipo(static_cast<uint8_t>(p.tipo == 2 && p.formaAntiga == 1 ? 5 : p.tipo)),
      fUtilizaNivelVar(p.utilizaNivelVar == 1),
      fUtilizaGNMD(p.utilizaGNMD == 1),
      Homogenea(p.homogenea),
      fKelvra(kelvra),
      fMDHID(mdhid),
      fMalha(malha)
{
    RecuperaNos();
}

TFronteiraAbertaMH::~TFronteiraAbertaMH() = default;

void TFronteiraAbertaMH::RecuperaNos()
{
    // The order by contour and position fixes the index i of every per-node array, so the nodes of
    // one contour lie together in path order. Rows whose boundary type is TE are left out.
    TADOQueryZv q(
        &ProjectConnection(),
        QStringLiteral("SELECT CF.NONUMERO,CFRDEFASAGEM,CFRTIPONOABERTO,CFRANGNORMALX,CFRELEVACAOBASE,"
                       "CFRTEMPORADIACAO,F.FROPERTENCEBACIAEXTERNA,F.CONID,CFRPOSICAOCONABERTO FROM "
                       "FRONTEIRA F, CONDICOESFRONTEIRA CF WHERE MDHID=%1 AND F.NONUMERO = CF.NONUMERO AND "
                       " F.MALID=CF.MALID AND CF.CFRTIPOFRONTEIRA <> '%2' ORDER BY F.conid,CFRPOSICAOCONABERTO")
            .arg(fMDHID)
            .arg(QStringLiteral("TE")));
    q.Open();
    NN1 = q.RecordCount();
    phabv1Max = std::numeric_limits<double>::lowest();
    phabv1Min = std::numeric_limits<double>::max();
    // Without the differential level no segment is loaded, and fL and fSFAID stay 0 for every
    // node.
    const std::vector<Segmento> segmentos = fUtilizaGNMD ? RecuperaSegmentos() : std::vector<Segmento>{};
    const auto n = static_cast<size_t>(NN1);
    fL.assign(n, 0.0);
    fSFAID.assign(n, 0);
    NBV1.assign(n, 0);
    MNX1.assign(n, 0);
    phabv1.assign(n, 0.0);
    anx1.assign(n, 0.0);
    tempoRad.assign(n, 0.0);
    cbv1.assign(n, 0.0);
    BV1.assign(n, 0.0);
    NSBI = 0;
    NSBT = 0;
    for (size_t i = 0; i < n; ++i) {
        const auto campo = [&](int c) { return q.valueAt(static_cast<int>(i), c); };
        // Node numbers are 1-based. The check that follows lets the other methods index X and Y
        // with NBV1[i] - 1 without testing again.
        NBV1[i] = campo(0).toInt();
        // Every level is computed at the node's coordinates.
        if (NBV1[i] < 1 || NBV1[i] > fMalha.numNos)
            throw corvane::ComponentError(
                QStringLiteral("O nó %1 da fronteira aberta não pertence à malha.").arg(NBV1[i]));
        phabv1[i] = campo(1).toDouble();
        MNX1[i] = campo(2).toString().trimmed().toInt();
        anx1[i] = campo(3).toDouble();
        cbv1[i] = campo(4).toDouble();
        tempoRad[i] = campo(5).toDouble();
        phabv1Max = std::max(phabv1Max, phabv1[i]);
        phabv1Min = std::min(phabv1Min, phabv1[i]);
        if (campo(6).toString().trimmed().toUpper() == QLatin1String("T")) {
            // The offset of 100 marks an external-basin node inside MNX1: a stored 1 becomes 101,
            // and SomaMareNaoDatada recognises it by a value of 99 or more. NSBI is the 1-based
            // position of the first such node and NSBT their number; if rows 4 to 6 (0-based) are
            // marked, they are 5 and 3.
            MNX1[i] += 100;
            if (NSBI == 0)
                NSBI = static_cast<int32_t>(i) + 1;
            ++NSBT;
        }
        const QString conid = campo(7).toString();
        if (contornos.empty() ||
            std::none_of(contornos.begin(), contornos.end(), [&](const auto& c) { return c.first == conid; }))
            contornos.emplace_back(conid, 0);
        const int32_t pos = campo(8).toInt();
        // The range includes both ends, and the first segment that contains the position wins, so
        // a node gets one factor even if segments overlap.
        for (const Segmento& s : segmentos) {
            if (pos >= s.posMin && pos <= s.posMax) {
                fSFAID[i] = s.sfaid;
                FatorSegmento(i, s);
                break;
            }
        }
        for (auto& c : contornos)
            if (c.first == conid)
                ++c.second;
        // emplace keeps the first row of a repeated node. contornos, fPosicaoNo and fConidNo are
        // extended without being cleared, so a second call on the same object would add to the old
        // contents.
        fPosicaoNo.emplace(NBV1[i], i);
        fConidNo.push_back(conid);
    }
}

std::vector<TFronteiraAbertaMH::Segmento> TFronteiraAbertaMH::RecuperaSegmentos() const
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT SFAID,SFANOEIXOPIVOT, SFAANGULOEIXOPIVOT, SFANOINICIAL,SFANOFINAL,"
                                 "SFAFATORCALIBRACAOGNMD FROM  SEGMENTOFRONTABERTA WHERE MDHID=%1 ")
                      .arg(fMDHID));
    q.Open();
    std::vector<Segmento> s;
    for (; !q.Eof(); q.Next()) {
        // contagem serves here to read a single position, not a count; an end node not found on
        // the boundary gives 0.
        const auto posicao = [&](int coluna) {
            return contagem(QStringLiteral("SELECT FROPOSICAOCONABERTO FROM FRONTEIRA WHERE NONUMERO=%1  AND MALID=%2")
                                .arg(q.Fields(coluna).AsInteger())
                                .arg(fMalha.malid));
        };
        const int32_t a = posicao(3), b = posicao(4);
        // Ordering the two ends makes it irrelevant which was entered first: positions 12 and 5
        // give the range 5 to 12.
        s.push_back({q.Fields(0).AsInteger(), q.Fields(1).AsInteger(), std::min(a, b), std::max(a, b),
                     q.Fields(2).AsFloat(), q.Fields(5).AsFloat()});
    }
    return s;
}

// The signed distance of the node from the straight axis through the pivot,
// negated and scaled by the calibration factor.
void TFronteiraAbertaMH::FatorSegmento(size_t i, const Segmento& s)
{
    const auto& X = fMalha.nos.X;
    const auto& Y = fMalha.nos.Y;
    const auto dentro = [&](int32_t no) { return no >= 1 && static_cast<size_t>(no) <= X.size(); };
    // A pivot or node outside the mesh leaves fL at 0, so the generator series adds nothing there.
    if (!dentro(s.pivot) || !dentro(NBV1[i]))
        return;
    // The axis is y = e x + f. With angle 0, a pivot at y = 100, a node at y = 130 and a
    // calibration of 0.00001, the factor is -0.0003; a node on the other side of the axis gets the
    // opposite sign.
    const double e = std::tan(s.angulo * std::numbers::pi / 180.0);
    const double f = Y[s.pivot - 1] - e * X[s.pivot - 1];
    const size_t n = static_cast<size_t>(NBV1[i] - 1);
    fL[i] = -s.calibracao * (Y[n] - f - e * X[n]) / std::sqrt(e * e + 1);
}

int32_t TFronteiraAbertaMH::BuscaPosicaoNo(int32_t no) const
{
    const auto it = fPosicaoNo.find(no);
    return it == fPosicaoNo.end() ? -1 : static_cast<int32_t>(it->second);
}

bool TFronteiraAbertaMH::NoAbertoDoContorno(const QString& conid, int32_t no) const
{
    const int32_t i = BuscaPosicaoNo(no);
    return i >= 0 && fConidNo[static_cast<size_t>(i)] == conid;
}

// Sets how many steps each series in use holds; the counts of series not in use are left alone.
void TFronteiraAbertaMH::ContaPassos()
{
    if (tipo == 3) {
        // Steps per node: a boundary whose nodes each hold N steps has N
        // steps, not N times its node count.
        NumMaxInf = contagem(QStringLiteral("SELECT MAX(N) FROM (SELECT NONUMERO,COUNT(EFRPASSOTEMPO) AS N FROM "
                                            "ELEVACAOFRONTEIRAABERTA WHERE MDHID=%1 GROUP BY NONUMERO)")
                                 .arg(fMDHID));
    }
    if (fUtilizaGNMD) {
        // Segments can differ in length and the longest sets the window; VerificaSegmentos reports
        // those too short for the run.
        NumMaxInfSGNMD = contagem(QStringLiteral("SELECT MAX(N) FROM (SELECT SEG.SFAID,COUNT(SGNPASSOTEMPO) AS N FROM "
                                                 "SERIEGERADORNMD S,SEGMENTOFRONTABERTA SEG WHERE S.SFAID=SEG.SFAID "
                                                 "AND MDHID=%1 GROUP BY SEG.SFAID)")
                                      .arg(fMDHID));
    }
    if (fUtilizaNivelVar) {
        // MIN, unlike the two counts above: the shortest station sets the number, so with stations
        // of 24 and 20 values it is 20 and the check in Verifica covers the short one.
        fNumMaxInfNivelVar = contagem(QStringLiteral("SELECT MIN(N) FROM (SELECT E.ENVID,COUNT(VNVPASSOTEMPO) AS N "
                                                     "FROM VALORNIVELVARIAVEL V,ESTACAONIVELVARIAVEL E WHERE "
                                                     "E.ENVID=V.ENVID AND MDHID=%1 GROUP BY E.ENVID)")
                                          .arg(fMDHID));
    }
    fPassosContados = true;
}

void TFronteiraAbertaMH::PreparaPrevisaoMare(std::optional<QDate> dataInicial)
{
    const bool emGrau = dmKqz && dmKqz->TipoFase() == 1;
    fMalha.RecuperaConstantesMare(&fKelvra, true, emGrau, tipo == 4, tipo == 2 || tipo == 5);
    // Recupera does not write BV1 for tipo 1 when neither level series is in use, so the constant
    // levels have to be set here before the first step.
    if (tipo == 1)
        BV1 = cbv1;
    if (tipo == 4 && dataInicial && fMalha.estacoesMare) {
        TEstacoesDeMare& est = *fMalha.estacoesMare;
        // The station data are initialised for the date before constMare is read. Each station
        // gets its own prediction, and index s means the same station in constMare, fprevisao,
        // coordX and fNiveisPrevistos.
        est.InicializaDadosMare(*dataInicial);
        fprevisao.clear();
        for (const auto& c : est.constMare)
            fprevisao.push_back(std::make_unique<TPrevMare>(
                *c, *dataInicial, NN1, fMalha.Local().Latitude(), fKelvra.passoTempoModelo(),
                fKelvra.TempoInicialModelo(), fKelvra.TempoInicialSimulacao(), fKelvra.TempoFinalSimulacao()));
        fNiveisPrevistos.assign(fprevisao.size(), std::vector<double>(static_cast<size_t>(NN1), 0.0));
    }
    ContaPassos();
}

// The three series windows and their sample queries, on a connection of the
// thread that steps the model.
void TFronteiraAbertaMH::PreparaSeries()
{
    if (!fPassosContados)
        ContaPassos();
    const double t0 = fKelvra.TempoInicialModelo();
    if (tipo == 3) {
        fElevacao.define(NN1, NumMaxInf, t0, intervaloTempo);
        fSqlElevacao = QStringLiteral(
                           "SELECT EF.NONUMERO,EF.EFRELEVACAO FROM ELEVACAOFRONTEIRAABERTA EF, FRONTEIRA F "
                           "WHERE MDHID =%1 AND EFRPASSOTEMPO=:PASSOTEMPO AND F.NONUMERO=EF.NONUMERO AND "
                           "F.MALID = EF.MALID ORDER BY F.FROPOSICAOCONABERTO")
                           .arg(fMDHID);
    }
    if (fUtilizaGNMD) {
        fGerador.define(NN1, NumMaxInfSGNMD, t0, intervaloTempoSGNMD);
        // This query is not limited to the model; LeGerador picks the values by segment id.
        fSqlGerador = QStringLiteral("SELECT SGNNIVEL,SFAID FROM SERIEGERADORNMD WHERE SGNPASSOTEMPO=:PASSOTEMPO ");
    }
    if (fUtilizaNivelVar) {
        fNivelVar.define(NN1, fNumMaxInfNivelVar, t0, fintervaloTempoNivelVar);
        fSqlNivelVar = QStringLiteral(
                           "SELECT ENVCOORDENADAX,ENVCOORDENADAY,VNVNIVEL FROM ESTACAONIVELVARIAVEL E, "
                           "VALORNIVELVARIAVEL V WHERE VNVPASSOTEMPO=:PASSOTEMPO AND E.MDHID=%1 AND "
                           "E.ENVID=V.ENVID ORDER BY E.ENVID")
                           .arg(fMDHID);
    }
    LiberaConsultas();
    // Set last, so a failure above makes the next Recupera prepare the series again.
    fSeriesPreparadas = true;
}

void TFronteiraAbertaMH::LiberaConsultas()
{
    // Replaces the three queries with new ones on the project's file. Where a series is not in use
    // its SQL is empty and the pointer null, so a reader may be called only under the same
    // condition that set its SQL.
    const QString arquivo = ProjectConnection().fileName();
    const auto nova = [&](const QString& sql) {
        return sql.isEmpty() ? nullptr : std::make_unique<TConsultaAmostra>(arquivo, sql);
    };
    fQryElevacao = nova(fSqlElevacao);
    fQryGerador = nova(fSqlGerador);
    fQryNivelVar = nova(fSqlNivelVar);
}

// Rows are matched to their node; a node without a row in this step keeps
// its previous value. A homogeneous boundary gives every node the first row.
void TFronteiraAbertaMH::LeElevacoes(int32_t passo, std::vector<double>& v)
{
    fQryElevacao->abre(passo);
    bool primeira = true;
    while (fQryElevacao->proxima()) {
        const double valor = fQryElevacao->valor(1);
        if (Homogenea == 1) {
            if (primeira)
                std::fill(v.begin(), v.end(), valor);
            primeira = false;
            continue;
        }
        const int32_t pos = BuscaPosicaoNo(static_cast<int32_t>(fQryElevacao->valor(0)));
        if (pos >= 0)
            v[static_cast<size_t>(pos)] = valor;
    }
}

void TFronteiraAbertaMH::LeGerador(int32_t passo, std::vector<double>& v)
{
    fQryGerador->abre(passo);
    std::map<int32_t, double> porSegmento;
    // With no row at this step atual stays 0 and every node gets 0, whereas LeElevacoes and
    // LeNivelVar leave the previous values in that case.
    double atual = 0;
    while (fQryGerador->proxima()) {
        atual = fQryGerador->valor(0);
        porSegmento[static_cast<int32_t>(fQryGerador->valor(1))] = atual;
    }
    for (size_t i = 0; i < v.size(); ++i) {
        const auto it = porSegmento.find(fSFAID[i]);
        // A node outside every segment has a factor of 0.
        v[i] = it == porSegmento.end() ? atual : it->second;
    }
}

void TFronteiraAbertaMH::LeNivelVar(int32_t passo, std::vector<double>& v)
{
    fQryNivelVar->abre(passo);
    std::vector<double> xs, ys, niveis;
    while (fQryNivelVar->proxima()) {
        double x = fQryNivelVar->valor(0), y = fQryNivelVar->valor(1);
        fMalha.Georeferencia().ParaMetrico(x, y);
        xs.push_back(x);
        ys.push_back(y);
        niveis.push_back(fQryNivelVar->valor(2));
    }
    // Without stations at this step v keeps what it held, and DISTMARE is not called with empty
    // arrays.
    if (niveis.empty())
        return;
    const auto& X = fMalha.nos.X;
    const auto& Y = fMalha.nos.Y;
    for (size_t i = 0; i < v.size(); ++i) {
        const size_t n = static_cast<size_t>(NBV1[i] - 1);
        modelEngines().marquel.DISTMARE(static_cast<int32_t>(niveis.size()), fDistMinima, fPotencia, X[n], Y[n],
                                        xs.data(), ys.data(), niveis.data(), &v[i]);
    }
}

void TFronteiraAbertaMH::Recupera(double tempoModelo)
{
    // Uses the step the model is currently running with; only the dated tide depends on it.
    Recupera(tempoModelo, fKelvra.passoTempoExecucaoModelo());
}

void TFronteiraAbertaMH::Recupera(double tempoModelo, double passoTempo)
{
    if (NN1 <= 0)
        return;
    if (!fSeriesPreparadas)
        PreparaSeries();
    const auto n = static_cast<size_t>(NN1);
    // The branches below start BV1 afresh and the later parts add to it; without this restart the
    // levels would accumulate from step to step. For tipo 1 the base level cbv1 enters here, for
    // the other types with their own part. With fL = -0.0003, a series value of 100 and cbv1 =
    // 0.5, a tipo 1 node gets 0.47.
    if (fUtilizaGNMD) {
        fGerador.cobre(tempoModelo, [this](int32_t p, std::vector<double>& v) { LeGerador(p, v); });
        for (size_t i = 0; i < n; ++i)
            BV1[i] =
                fGerador.valor(static_cast<int32_t>(i), tempoModelo + phabv1[i]) * fL[i] + (tipo == 1 ? cbv1[i] : 0.0);
    } else if (tipo != 1) {
        std::fill(BV1.begin(), BV1.end(), 0.0);
    } else if (fUtilizaNivelVar) {
        BV1 = cbv1;
    }
    if (fUtilizaNivelVar) {
        fNivelVar.cobre(tempoModelo, [this](int32_t p, std::vector<double>& v) { LeNivelVar(p, v); });
        for (size_t i = 0; i < n; ++i)
            BV1[i] += fNivelVar.valor(static_cast<int32_t>(i), tempoModelo + phabv1[i]);
    }
    switch (tipo) {
    case 2:
    case 5:
        SomaMareNaoDatada(tempoModelo);
        break;
    case 3:
        fElevacao.cobre(tempoModelo, [this](int32_t p, std::vector<double>& v) { LeElevacoes(p, v); });
        for (size_t i = 0; i < n; ++i)
            BV1[i] += cbv1[i] + fElevacao.valor(static_cast<int32_t>(i), tempoModelo + phabv1[i]);
        break;
    case 4:
        SomaMareDatada(tempoModelo, passoTempo);
        break;
    default:
        break;
    }
}

// The undated tide of every station weighted by inverse distance, and the
// synthetic meteorological tide; nodes of the external basin take neither.
void TFronteiraAbertaMH::SomaMareNaoDatada(double tempoModelo)
{
    const bool antiga = tipo == 5;
    const TEstacoesDeMare* est = fMalha.estacoesMare.get();
    const auto& X = fMalha.nos.X;
    const auto& Y = fMalha.nos.Y;
    const MareMeteorologica met{fMalha.freqMareMet, fMalha.ampMareMet, fMalha.phaMareMet, fMalha.fatorAmplificacao};
    for (size_t i = 0; i < static_cast<size_t>(NN1); ++i) {
        // The skip also leaves out the base level cbv1, so such a node keeps only what the level
        // series gave it.
        if (MNX1[i] >= 99)
            continue;
        const size_t no = static_cast<size_t>(NBV1[i] - 1);
        if (est && est->qtd() > 0)
            BV1[i] += est->CalculaMareNaoDatada(tempoModelo, phabv1[i], fDistMinima, fPotencia, X[no], Y[no], antiga);
        BV1[i] += cbv1[i];
        if (fMalha.TemMareMeteorologica)
            BV1[i] += TermoMareMeteorologica(met, tempoModelo, phabv1[i], phabv1Min, phabv1Max, antiga);
    }
}

void TFronteiraAbertaMH::SomaMareDatada(double tempoModelo, double passoTempo)
{
    // An empty list of predictions would make the weighted mean below 0 / 0.
    if (fprevisao.empty() || !fMalha.estacoesMare)
        return;
    const TEstacoesDeMare& est = *fMalha.estacoesMare;
    for (size_t s = 0; s < fprevisao.size(); ++s)
        fprevisao[s]->Calcula(tempoModelo, passoTempo, phabv1, fNiveisPrevistos[s]);
    const auto& X = fMalha.nos.X;
    const auto& Y = fMalha.nos.Y;
    for (size_t i = 0; i < static_cast<size_t>(NN1); ++i) {
        const size_t no = static_cast<size_t>(NBV1[i] - 1);
        double soma = 0, pesos = 0;
        for (size_t s = 0; s < fprevisao.size(); ++s) {
            // fDistMinima, when positive, keeps the weight finite for a node lying on a station.
            // With fDistMinima 10, power 1 and stations 90 and 190 m away, the weights are 0.01
            // and 0.005; levels of 1.2 and 0.6 m then give 0.015 / 0.015 = 1.0 m.
            const double w =
                1 / std::pow(std::hypot(X[no] - est.coordX[s], Y[no] - est.coordY[s]) + fDistMinima, fPotencia);
            soma += w * fNiveisPrevistos[s][i];
            pesos += w;
        }
        BV1[i] += soma / pesos + cbv1[i];
    }
}

void TFronteiraAbertaMH::MudaPassoTempo(double tempoModelo, double passoTempoNovo)
{
    if (tipo != 4)
        return;
    // Besides the step, the restart time is moved to the current model time; DefinePassoPrevisao
    // changes the step alone.
    for (auto& p : fprevisao) {
        p->fTempoReinicio = tempoModelo;
        p->fpassoTempoModelo = passoTempoNovo;
    }
}

void TFronteiraAbertaMH::DefinePassoPrevisao(double passo)
{
    if (tipo != 4)
        return;
    for (auto& p : fprevisao)
        p->fpassoTempoModelo = passo;
}

int32_t TFronteiraAbertaMH::NumElevacoes(int32_t mdhid, int32_t no)
{
    return contagem(
        QStringLiteral("SELECT COUNT(EFRELEVACAO) FROM ELEVACAOFRONTEIRAABERTA WHERE MDHID = %1 AND NONUMERO=%2")
            .arg(mdhid)
            .arg(no));
}

bool TFronteiraAbertaMH::PossuiElevacoesSuficientes(int32_t& no) const
{
    // Descending order puts the node with the most values first, so the answer and the returned no
    // refer to that node alone. 48 values at an interval of 1800 cover a total time of 86400.
    // Without rows, no is left untouched.
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT EFA.NONUMERO, Count(EFA.EFRPASSOTEMPO) AS ContarDeEFRPASSOTEMPO FROM "
                                 "ELEVACAOFRONTEIRAABERTA AS EFA WHERE (((EFA.[MDHID])=%1)) GROUP BY EFA.NONUMERO "
                                 "ORDER BY Count(EFA.EFRELEVACAO) DESC")
                      .arg(fMDHID));
    q.Open();
    if (q.Eof())
        return false;
    no = q.Fields(0).AsInteger();
    return fKelvra.TempoTotalModelo() <= q.Fields(1).AsFloat() * intervaloTempo;
}

bool TFronteiraAbertaMH::EstacoesMareProximas() const
{
    if (!fMalha.estacoesMare || NN1 <= 0)
        return true;
    const auto& X = fMalha.nos.X;
    const auto& Y = fMalha.nos.Y;
    double x0 = std::numeric_limits<double>::max(), y0 = x0;
    double x1 = std::numeric_limits<double>::lowest(), y1 = x1;
    for (int32_t n : NBV1) {
        x0 = std::min(x0, X[n - 1]);
        x1 = std::max(x1, X[n - 1]);
        y0 = std::min(y0, Y[n - 1]);
        y1 = std::max(y1, Y[n - 1]);
    }
    // The limit is the diagonal of the box around the boundary nodes, measured from its centre: a
    // box of 3000 by 4000 allows 5000, so a station 5200 away fails. One such station is enough to
    // answer false.
    const double d = std::hypot(x1 - x0, y1 - y0);
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    const TEstacoesDeMare& est = *fMalha.estacoesMare;
    for (int s = 0; s < est.qtd(); ++s)
        if (std::hypot(est.coordX[s] - cx, est.coordY[s] - cy) > d)
            return false;
    return true;
}

// Rows are matched to their node, so a stored order that differs from the
// load order cannot give a node another node's angle. Angles are stored in
// (-180, 180]: the pre-processing's atan2 of a zero sine may say -180 for a
// normal along -x.
void TFronteiraAbertaMH::GravaAngulosNormais() const
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT NONUMERO,CFRTIPONO FROM CONDICOESFRONTEIRA WHERE MDHID=%1 AND "
                                 "CFRTIPOFRONTEIRA <> '%2' ORDER BY CFRPOSICAOCONABERTO ")
                      .arg(fMDHID)
                      .arg(QStringLiteral("TE")));
    q.Open();
    const QString malhas = CondicaoMalhasDaFronteira(fMDHID);
    for (int r = 0; r < q.RecordCount(); ++r) {
        const int32_t no = q.valueAt(r, 0).toInt();
        // A row whose node was not loaded has no entry in anx1 and is left as it is.
        const int32_t i = BuscaPosicaoNo(no);
        if (i < 0)
            continue;
        const QString tipoNo = q.valueAt(r, 1).toString().trimmed();
        double a = anx1[static_cast<size_t>(i)];
        // Exactly -180 becomes 180, the same direction within the stored range.
        if (a <= -180)
            a += 360;
        const QString angulo = RealParaTexto(a);
        QString sets = QStringLiteral("CFRANGNORMALXCALCABERTA=%1").arg(angulo);
        // For node types 1 and 2 only the calculated column is written and CFRANGNORMALX keeps its
        // value; for the others both columns get the angle.
        if (tipoNo != QLatin1String("1") && tipoNo != QLatin1String("2"))
            sets += QStringLiteral(",CFRANGNORMALX=%1").arg(angulo);
        ExecutaSQL(QStringLiteral("UPDATE CONDICOESFRONTEIRA SET %1 WHERE MDHID=%2 AND NONUMERO=%3 AND "
                                  "CFRTIPOFRONTEIRA <> '%4'")
                       .arg(sets)
                       .arg(fMDHID)
                       .arg(no)
                       .arg(QStringLiteral("TE")) +
                   malhas);
    }
}

void TFronteiraAbertaMH::Verifica()
{
    const auto testa = [this](bool cond, int ctl, int codigo, const QString& texto) {
        fKelvra.TestaCondicao(cond, ctl, codigo, texto, ModelMessage::Erro, mbYes);
    };
    if (fUtilizaGNMD)
        VerificaSegmentos();
    testa(fMalha.TemMareMeteorologica && fMalha.fatorAmplificacao == 0 && (tipo == 2 || tipo == 5), 0, 300,
          QStringLiteral("O mult. de defasem da maré metereológica definido na aba de constantes harmônicas da malha "
                         "não pode ser 0 quando se usa maré metereológica sintética."));
    if (fUtilizaNivelVar) {
        // The duration check below needs fNumMaxInfNivelVar, and Verifica may run before
        // PreparaPrevisaoMare has counted.
        if (!fPassosContados)
            ContaPassos();
        testa(
            std::any_of(cbv1.begin(), cbv1.end(), [](double c) { return c != 0; }), kControlesHidro(48), 1300,
            QStringLiteral("Há valores diferentes de zero na coluna de Nível Médio de Fronteiras\\Contornos\\Abertos, "
                           "que serão somados aos prescritos na aba de Nível Médio Variável. Continua?"));
        // n values span n - 1 intervals: 25 values at 3600 reach 86400, and a longer run is
        // reported.
        testa(fKelvra.TempoTotalModelo() > (fNumMaxInfNivelVar - 1) * fintervaloTempoNivelVar, 0, 301,
              QStringLiteral("Alguma estação de nível médio váriavel não possui valores suficientes para cobrir o "
                             "tempo total da simulação."));
    }
    testa(!EstacoesMareProximas(), 0, 1300,
          QStringLiteral("Ao menos uma Estação de Maré está muito distante da Fronteira Aberta. Favor checar se o "
                         "sistema de coordenadas X e Y das estações de maré é o mesmo da malha ou se há coordenadas X "
                         "e Y com posição trocada. Continua como está?"));
}

void TFronteiraAbertaMH::VerificaSegmentos()
{
    // The LEFT JOIN keeps segments without any series value, with a count of 0, so they fail the
    // duration check instead of going unnoticed.
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT S.SFAID,SFANOME,SFANOINICIAL,SFANOFINAL,COUNT(SGNPASSOTEMPO) AS QTD FROM "
                                 "SEGMENTOFRONTABERTA SEG LEFT JOIN SERIEGERADORNMD S ON (SEG.SFAID=S.SFAID) WHERE "
                                 "MDHID = %1 GROUP BY S.SFAID,SFANOME,SFANOINICIAL,SFANOFINAL ORDER BY "
                                 "COUNT(SGNPASSOTEMPO) DESC ")
                      .arg(fMDHID));
    q.Open();
    fKelvra.TestaCondicao(q.Eof(), 0, 300,
                          QStringLiteral("Para utilizar o nível médio diferencial é necessário definir algum "
                                         "segmento de fronteira."),
                          ModelMessage::Erro, mbYes);
    std::vector<std::pair<int32_t, int32_t>> faixas; // position ranges of the earlier segments
    for (; !q.Eof() && fKelvra.codErro() == 0; q.Next()) {
        const QString nome = q.Fields(1).AsString();
        fKelvra.TestaCondicao(fKelvra.TempoTotalModelo() > q.Fields(4).AsFloat() * intervaloTempoSGNMD, 0, 301,
                              QStringLiteral("O segmento de fronteira %1 não possui valores suficientes na serie "
                                             "geradora para cobrir o tempo total da simulação.")
                                  .arg(nome),
                              ModelMessage::Erro, mbYes);
        const int32_t a = q.Fields(2).AsInteger(), b = q.Fields(3).AsInteger();
        // Collected in ascending node index, so front and back are the limits of the segment
        // whichever end was entered first.
        std::vector<int32_t> pos;
        for (int32_t i = 0; i < NN1 && pos.size() < 2; ++i)
            if (NBV1[static_cast<size_t>(i)] == a || NBV1[static_cast<size_t>(i)] == b)
                pos.push_back(i);
        // Either end inside an earlier range counts, limits included: after a range of 3 to 8, a
        // segment with ends at 8 and 12 is reported.
        bool usado = false;
        for (const auto& [p0, p1] : faixas)
            for (int32_t p : pos)
                usado = usado || (p >= p0 && p <= p1);
        fKelvra.TestaCondicao(
            usado, 0, 301,
            QStringLiteral("O segmento de fronteira %1 esta usando alguns nós já utilizados por outro "
                           "segmento de fronteira. ")
                .arg(nome),
            ModelMessage::Erro, mbYes);
        // Added after the test, so a segment is not compared with itself. If only one end was
        // found, the range is that single position.
        if (!pos.empty())
            faixas.emplace_back(pos.front(), pos.back());
    }
}
