/*
 * Supplies the level at each open boundary entry of a 1D model for a given time. The constructor
 * reads the entries, then prepares what the boundary kind needs: fixed levels, a window over a
 * stored series, or one tide prediction per station. Verifica reports what that preparation found
 * lacking, and Recupera rewrites elev for the time it is given. The arrays secaoID, is1, elevPerm,
 * defasa and elev share one entry index.
 */
#include "TFrontAbertaPradun.h"

#include "Controles1D.h"

#include "ModelEngines.h"
#include "SharedRoutines.h"
#include "TADOQueryZv.h"
#include "TConsultaAmostra.h"
#include "TModelo.h"
#include "TdmKqz.h"

#include <QThread>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

double orZero(const TField& f)
{
    return f.IsNull() ? 0.0 : f.AsFloat();
}

[[noreturn]] void falha(const QString& texto)
{
    throw std::runtime_error(texto.toStdString());
}

} // namespace

TFrontAbertaPradun::TFrontAbertaPradun(TModelo* modelo, const TMalha1D& malha, int mh1id, int tipoFront,
                                       double intervalo, const QDate& dataInicial, double distMinima, double potencia,
                                       const TTemposFrontAberta& t)
    : tipo(tipoFront),
      fDistMinima(distMinima),
      fPotencia(potencia),
      intervaloTempo(intervalo),
      fMalha(malha),
      fModeloID(mh1id),
      fTempos(t)
{
    // Must come first: it sets ns1, which sizes the series window and the prediction arrays below.
    leEntradas(mh1id);
    const bool emGrau = dmKqz ? dmKqz->TipoFase() == 1 : true;
    TEstacoesDeMare& estacoes = *malha.estacoesMare;
    estacoes.RecuperaConstantesMare(modelo, tipo == Prevista, true, emGrau);
    // Recupera does nothing for this kind, so the levels set here hold for the whole run.
    if (tipo == Permanente)
        elev = elevPerm;
    if (tipo == Serie)
        contaPassos(mh1id);
    if (tipo == Prevista) {
        for (const auto& c : estacoes.constMare) {
            fprevisao.push_back(std::make_unique<TPrevMare>(*c, dataInicial, ns1, malha.Local().Latitude(), t.passo,
                                                            t.inicialModelo, t.inicialSimulacao, t.finalSimulacao));
            fNiveis.emplace_back(ns1, 0.0);
        }
        // Scratch space for one entry's levels across the stations, reused by recuperaPrevista at
        // each step.
        fNiveisEntrada.assign(fprevisao.size(), 0.0);
    }
}

void TFrontAbertaPradun::leEntradas(int mh1id)
{
    // The order by SE1ID fixes the entry index used throughout the class.
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT F.SE1ID,FTAELEVACAO,FTADEFASAGEM FROM FRONTABERTAPRADUN F LEFT JOIN SECAO1D S "
                                 "ON (F.SE1ID=S.SE1ID) WHERE MH1ID=:MH1ID ORDER BY F.SE1ID"));
    q.SetParam(QStringLiteral("MH1ID"), mh1id, ftInteger);
    q.Open();
    ns1 = q.RecordCount();
    secaoID.assign(ns1, 0);
    is1.assign(ns1, 0);
    elevPerm.assign(ns1, 0.0);
    defasa.assign(ns1, 0.0);
    elev.assign(ns1, 0.0);
    fVisto.assign(ns1, 0);
    for (int i = 0; !q.Eof(); q.Next(), ++i) {
        secaoID[i] = q.Fields(0).AsInteger();
        // Kept 1-based. A section the mesh lacks gives a value below 1, which Verifica reports and
        // which ponto and nomeEntrada test before indexing.
        is1[i] = fMalha.secao().BuscaPosicao(secaoID[i]) + 1;
        elevPerm[i] = orZero(q.Fields(1));
        defasa[i] = orZero(q.Fields(2));
        fMaiorDefasagem = std::max(fMaiorDefasagem, defasa[i]);
    }
}

// Series steps, not rows: with several entries each step holds one row per
// entry. An entry that lacks a step (or has none) makes the series incomplete.
void TFrontAbertaPradun::contaPassos(int mh1id)
{
    NumMaxInf = ConsultaValor(QStringLiteral("SELECT COUNT(DISTINCT EFAPASSOTEMPO) FROM "
                                             "ELEVFRONTABERTAVARIAVELPRADUN WHERE MH1ID=%1")
                                  .arg(mh1id))
                    .toInt();
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT SE1ID,COUNT(DISTINCT EFAPASSOTEMPO),MIN(EFAPASSOTEMPO),MAX(EFAPASSOTEMPO) "
                                 "FROM ELEVFRONTABERTAVARIAVELPRADUN WHERE MH1ID=:MH1ID GROUP BY SE1ID"));
    q.SetParam(QStringLiteral("MH1ID"), mh1id, ftInteger);
    q.Open();
    std::vector<char> completa(ns1, 0);
    for (; !q.Eof(); q.Next()) {
        const int i = Posicao(q.Fields(0).AsInteger());
        const int32_t n = q.Fields(1).AsInteger();
        // A count of n distinct steps with minimum 1 and maximum n leaves no gap: steps 1, 2 and 4
        // count 3 but end at 4, so they fail. The count must also match that of the whole model,
        // or a shorter series would pass.
        if (i >= 0)
            completa[i] = n == NumMaxInf && q.Fields(2).AsInteger() == 1 && q.Fields(3).AsInteger() == n;
    }
    // Stops at the first incomplete entry. One without rows is caught too, because its flag was
    // never set.
    for (int i = 0; i < ns1 && fEntradaIncompleta.isEmpty(); ++i)
        if (!completa[i])
            fEntradaIncompleta = nomeEntrada(i);
    fJanela.define(ns1, NumMaxInf, fTempos.inicialModelo, intervaloTempo);
}

QString TFrontAbertaPradun::nomeEntrada(int i) const
{
    // Falls back to the SE1ID when the mesh lacks the section, so a message can still identify the
    // entry.
    const int p = is1[i] - 1;
    return p >= 0 ? fMalha.secao().fNome[p] : QString::number(secaoID[i]);
}

bool TFrontAbertaPradun::ExistemValoresSuficientes(double tempoSimulacao) const
{
    if (tipo != Serie)
        return true;
    // The first step stands at the model's start, so N steps span N-1 intervals: 25 steps at an
    // interval of 3600 reach 86400 after it. The small tolerance keeps rounding from rejecting a
    // run that ends exactly there.
    return tempoSimulacao - fTempos.inicialModelo <= (NumMaxInf - 1) * intervaloTempo + 1e-6;
}

void TFrontAbertaPradun::Verifica(TVerificador1D& modelo) const
{
    modelo.TestaCondicao1D((tipo == Harmonica || tipo == Prevista) && fMalha.estacoesMare->qtd() == 0, 0, 1,
                           QStringLiteral("Verifique a malha. Não foi definida nenhuma estação de maré."));
    modelo.TestaCondicao1D(!ExistemValoresSuficientes(fTempos.finalSimulacao), kControlesKelvra1D(1), 40,
                           QStringLiteral("Não existem valores suficientes na fronteira aberta."));
    // One message names one section. An entry outside the mesh counts for every boundary kind and
    // comes before an incomplete series.
    QString faltando;
    for (int i = 0; i < ns1 && faltando.isEmpty(); ++i)
        if (is1[i] < 1)
            faltando = nomeEntrada(i);
    if (faltando.isEmpty() && tipo == Serie)
        faltando = fEntradaIncompleta;
    modelo.TestaCondicao1D(
        !faltando.isEmpty(), kControlesKelvra1D(1), 40,
        QStringLiteral("Não existem valores suficientes na fronteira aberta. Seção: %1.").arg(faltando));
}

// Returns -1 for a section that is not an entry; contaPassos and lePasso skip such rows.
int TFrontAbertaPradun::Posicao(int32_t id) const
{
    for (int i = 0; i < ns1; ++i)
        if (secaoID[i] == id)
            return i;
    return -1;
}

void TFrontAbertaPradun::ponto(int i, double& x, double& y) const
{
    const TSecoes& s = fMalha.secao();
    const int p = is1[i] - 1;
    x = y = 0;
    if (p < 0)
        return;
    x = s.fX[p];
    // fPerfilInic is 1-based. With a start of 11 and 5 points the profile takes indices 10 to 14,
    // and y is the middle of the distances at those two ends: 0 and 40 give 20.
    const int n = s.fPerfil[p], primeiro = s.fPerfilInic[p] - 1;
    y = n > 0 ? (s.fDistancia[primeiro] + s.fDistancia[primeiro + n - 1]) / 2 : 0.0;
}

void TFrontAbertaPradun::Recupera(double tempo, const TAcoplamento1D* acp, const std::vector<double>* euv)
{
    switch (tipo) {
    case Harmonica:
        recuperaHarmonica(tempo);
        break;
    case Serie:
        recuperaSerie(tempo);
        break;
    case Prevista:
        recuperaPrevista(tempo);
        break;
    case Acoplada:
        // Without both the coupling and the 2DH solution, elev keeps the levels of the previous
        // call.
        if (acp && euv)
            recuperaAcoplada(*acp, *euv);
        break;
    default:
        break;
    }
}

void TFrontAbertaPradun::recuperaHarmonica(double tempo)
{
    for (int i = 0; i < ns1; ++i) {
        double x = 0, y = 0;
        ponto(i, x, y);
        // The entry's fixed level is an offset on the tide: 0.5 with a tide of 0.3 gives 0.8.
        elev[i] = elevPerm[i] +
                  fMalha.estacoesMare->CalculaMareNaoDatada(tempo, defasa[i], fDistMinima, fPotencia, x, y, false);
    }
}

// Each step's rows are matched to the entries by key. The steps are read as
// the run reaches them, in the run's own thread: through a connection of
// that thread to the project file.
void TFrontAbertaPradun::lePasso(int32_t passo, std::vector<double>& valores)
{
    const void* linha = QThread::currentThread();
    // The query is kept from step to step and rebuilt only when another thread calls.
    if (!fQrySerie || fLinhaSerie != linha) {
        fQrySerie = std::make_unique<TConsultaAmostra>(
            ProjectConnection().fileName(),
            QStringLiteral("SELECT SE1ID,EFAELEVACAO FROM ELEVFRONTABERTAVARIAVELPRADUN WHERE MH1ID=%1 AND "
                           "EFAPASSOTEMPO=:PASSOTEMPO ORDER BY SE1ID")
                .arg(fModeloID));
        fLinhaSerie = linha;
    }
    TConsultaAmostra& q = *fQrySerie;
    q.abre(passo);
    // Cleared for each step, so that an entry seen in an earlier step cannot hide its absence from
    // this one.
    std::fill(fVisto.begin(), fVisto.end(), 0);
    while (q.proxima()) {
        const int i = Posicao(static_cast<int32_t>(q.valor(0)));
        if (i < 0)
            continue;
        valores[i] = q.valor(1);
        fVisto[i] = 1;
    }
    q.fecha();
    // Past the last stored step no rows are required; up to it, an entry without a row stops the
    // run with an error.
    if (passo > NumMaxInf)
        return;
    for (int i = 0; i < ns1; ++i)
        if (!fVisto[i])
            falha(QStringLiteral("A série da seção %1 não tem o passo %2.").arg(nomeEntrada(i)).arg(passo));
}

// An entry's phase lag shifts its series: the window covers the largest lag.
void TFrontAbertaPradun::recuperaSerie(double tempo)
{
    // At time 1000 with lags of 0 and 600 the window must reach 1600: the first entry reads the
    // series at 1000, the second at 1600.
    fJanela.cobre(tempo + fMaiorDefasagem, [this](int32_t passo, std::vector<double>& v) { lePasso(passo, v); });
    for (int i = 0; i < ns1; ++i)
        elev[i] = fJanela.valor(i, tempo + defasa[i]) + elevPerm[i];
}

void TFrontAbertaPradun::recuperaPrevista(double tempo)
{
    // At the model's start time, or without stations, the levels stay as they are.
    if (std::fabs(tempo - fTempos.inicialModelo) <= 1e-5 || fprevisao.empty())
        return;
    // Each prediction gives one station's levels for all entries, while DISTMARE takes one entry's
    // levels for all stations. The loop below therefore regroups fNiveis[s][i] by entry before
    // each call.
    for (std::size_t s = 0; s < fprevisao.size(); ++s)
        fprevisao[s]->Calcula(tempo, fTempos.passo, defasa, fNiveis[s]);
    const TEstacoesDeMare& est = *fMalha.estacoesMare;
    const auto nEst = static_cast<int32_t>(fprevisao.size());
    for (int i = 0; i < ns1; ++i) {
        for (std::size_t s = 0; s < fprevisao.size(); ++s)
            fNiveisEntrada[s] = fNiveis[s][i];
        double x = 0, y = 0, nivel = 0;
        ponto(i, x, y);
        modelEngines().marquel.DISTMARE(nEst, fDistMinima, fPotencia, x, y, est.coordX.data(), est.coordY.data(),
                                        fNiveisEntrada.data(), &nivel);
        elev[i] = nivel + elevPerm[i];
    }
}

void TFrontAbertaPradun::recuperaAcoplada(const TAcoplamento1D& acp, const std::vector<double>& euv)
{
    const int n = std::min(acp.numPares(), static_cast<int>(acp.noCentral.size()));
    for (int k = 0; k < n; ++k) {
        const int32_t i = acp.posSecaoFA[k], no = acp.noCentral[k];
        // Checked before either array is indexed: the entry is 0-based, the node 1-based, and euv
        // must hold all three values of the node.
        if (i < 0 || i >= ns1 || no < 1 || 3 * static_cast<std::size_t>(no) > euv.size())
            falha(QStringLiteral("Acoplamento 1D inválido: posição %1 da fronteira aberta, nó %2.").arg(i).arg(no));
        // The level is the first of the node's three values: node 4 reads index 9 and needs at
        // least 12 values in euv. Unlike the harmonic, series and predicted kinds, elevPerm is not
        // added.
        elev[i] = euv[3 * static_cast<std::size_t>(no) - 3];
    }
}
