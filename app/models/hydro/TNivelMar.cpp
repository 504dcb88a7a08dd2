/*
 * Gives the sea level at one node of the open boundary, the one in the middle of its list, as a
 * sum of the contributions that the boundary switches on. The constructor picks the node and
 * prepares a query and a time window for each stored series in use, plus one tide prediction per
 * station when the tides are dated. PreparaPrevisoes passes the step and the node's lag to those
 * predictions. Recupera then adds base level, generator, variable level and tide for a model time,
 * calling the other methods only for the sources that the constructor has prepared.
 */
#include "TNivelMar.h"

#include "EstacoesDeMare.h"
#include "MareMeteorologica.h"
#include "ModelEngines.h"
#include "PrevMare.h"
#include "TConsultaAmostra.h"
#include "TFronteiraAbertaMH.h"
#include "TMalha.h"
#include "TdmKqz.h"

namespace {

// Indexes both fConsulta and fJanela, so a series' query and its window share one slot.
enum Serie { SerieElevacao = 0, SerieNivelVar = 1, SerieGerador = 2 };

} // namespace

TNivelMar::TNivelMar(const OrigemNivelMar& o, double passoTempoModelo) : fFA(o.fa), fMalha(o.malha)
{
    // Without open nodes the constructor leaves before choosing an index; Recupera and
    // PreparaPrevisoes take a negative fIndNoFA as "no node".
    if (fFA.NN1 <= 0)
        return;
    // Integer division on a 0-based list: 5 nodes give index 2, 4 nodes also give 2, and a single
    // node gives 0.
    fIndNoFA = fFA.NN1 / 2;
    const auto idx = static_cast<size_t>(fIndNoFA);
    // A 1-based mesh node number, hence the fnoFA - 1 wherever the mesh coordinates are read.
    fnoFA = fFA.NBV1[idx];
    fLag = fFA.phabv1[idx];
    // The predictions take lags and levels as arrays; with one node to serve, both have length 1.
    fLagNo.assign(1, fLag);
    fNivelUm.assign(1, 0.0);

    const QString arquivo = ProjectConnection().fileName();
    const double t0 = o.tempoInicialModelo;
    if (fFA.tipo == 3) {
        // A homogeneous boundary gives every node the first node's series.
        const QString sql =
            fFA.Homogenea == 1
                ? QStringLiteral(
                      "SELECT EF.EFRELEVACAO FROM ELEVACAOFRONTEIRAABERTA EF, FRONTEIRA F WHERE MDHID =%1 "
                      "AND EFRPASSOTEMPO=:PASSOTEMPO AND F.NONUMERO=EF.NONUMERO AND F.MALID = EF.MALID "
                      "ORDER BY F.FROPOSICAOCONABERTO")
                      .arg(o.mdhid)
                : QStringLiteral(
                      "SELECT EF.EFRELEVACAO FROM ELEVACAOFRONTEIRAABERTA EF, FRONTEIRA F WHERE MDHID =%1 "
                      "AND EFRPASSOTEMPO=:PASSOTEMPO AND F.NONUMERO=EF.NONUMERO AND F.MALID = EF.MALID "
                      "AND F.NONUMERO=%2")
                      .arg(o.mdhid)
                      .arg(fnoFA);
        // Le reads just the first row, so the homogeneous query depends on its ORDER BY to deliver
        // the first node.
        fConsulta[SerieElevacao] = std::make_unique<TConsultaAmostra>(arquivo, sql);
        fJanela[SerieElevacao].define(1, fFA.NumMaxInf, t0, fFA.intervaloTempo);
    }
    if (fFA.fUtilizaNivelVar) {
        fConsulta[SerieNivelVar] = std::make_unique<TConsultaAmostra>(
            arquivo, QStringLiteral("SELECT ENVCOORDENADAX,ENVCOORDENADAY,VNVNIVEL FROM ESTACAONIVELVARIAVEL E, "
                                    "VALORNIVELVARIAVEL V WHERE VNVPASSOTEMPO=:PASSOTEMPO AND E.MDHID=%1 AND "
                                    "E.ENVID=V.ENVID ORDER BY E.ENVID")
                         .arg(o.mdhid));
        fJanela[SerieNivelVar].define(1, fFA.fNumMaxInfNivelVar, t0, fFA.fintervaloTempoNivelVar);
    }
    if (fFA.fUtilizaGNMD) {
        fConsulta[SerieGerador] = std::make_unique<TConsultaAmostra>(
            arquivo, QStringLiteral("SELECT SGNNIVEL,SFAID FROM SERIEGERADORNMD WHERE SGNPASSOTEMPO=:PASSOTEMPO AND "
                                    "SFAID=%1")
                         .arg(fFA.fSFAID[idx]));
        fJanela[SerieGerador].define(1, fFA.NumMaxInfSGNMD, t0, fFA.intervaloTempoSGNMD);
    }
    // One prediction per tide station of the mesh, for this one node.
    const TEstacoesDeMare* est = fMalha.estacoesMare.get();
    // Without stations or a start date fprevisao stays empty, and MareDatada then contributes 0.
    if (est && o.dataInicMare) {
        for (const auto& c : est->constMare)
            fprevisao.push_back(std::make_unique<TPrevMare>(*c, *o.dataInicMare, 1, fMalha.Local().Latitude(),
                                                            passoTempoModelo, t0, o.tempoInicialSimulacao,
                                                            o.tempoFinalSimulacao));
        fNivelPrevisto.assign(fprevisao.size(), 0.0);
    }
}

TNivelMar::~TNivelMar() = default;

void TNivelMar::PreparaPrevisoes(double passo)
{
    if (fIndNoFA < 0)
        return;
    for (auto& p : fprevisao)
        p->MontaConstituintes(passo, fLagNo);
}

// The first field of the first row of step `passo`; a step without a row
// reads 0.
double TNivelMar::Le(TConsultaAmostra& q, int32_t passo, int32_t coluna)
{
    q.abre(passo);
    const double v = q.proxima() ? q.valor(coluna) : 0.0;
    q.fecha();
    return v;
}

// Needs the query that the constructor creates only for tipo 3. The value is taken at the lagged
// time: with a lag of 600, time 3600 reads the series at 4200.
double TNivelMar::Elevacao(double tempoModelo)
{
    fJanela[SerieElevacao].cobre(
        tempoModelo, [this](int32_t p, std::vector<double>& v) { v[0] = Le(*fConsulta[SerieElevacao], p, 0); });
    return fJanela[SerieElevacao].valor(0, tempoModelo + fLag);
}

double TNivelMar::Gerador(double tempoModelo)
{
    fJanela[SerieGerador].cobre(
        tempoModelo, [this](int32_t p, std::vector<double>& v) { v[0] = Le(*fConsulta[SerieGerador], p, 0); });
    return fJanela[SerieGerador].valor(0, tempoModelo + fLag);
}

// The level stations' values of the step spread to the node by inverse distance.
double TNivelMar::NivelVariavel(double tempoModelo)
{
    fJanela[SerieNivelVar].cobre(tempoModelo, [this](int32_t p, std::vector<double>& v) {
        TConsultaAmostra& q = *fConsulta[SerieNivelVar];
        q.abre(p);
        std::vector<double> xs, ys, niveis;
        while (q.proxima()) {
            double x = q.valor(0), y = q.valor(1);
            // Station coordinates must be in the mesh's metric system before distances to the node
            // mean anything.
            fMalha.Georeferencia().ParaMetrico(x, y);
            xs.push_back(x);
            ys.push_back(y);
            niveis.push_back(q.valor(2));
        }
        q.fecha();
        // A step without rows leaves v[0] as the window supplied it.
        if (niveis.empty())
            return;
        const auto no = static_cast<size_t>(fnoFA - 1);
        modelEngines().marquel.DISTMARE(static_cast<int32_t>(niveis.size()), fFA.fDistMinima, fFA.fPotencia,
                                        fMalha.nos.X[no], fMalha.nos.Y[no], xs.data(), ys.data(), niveis.data(), &v[0]);
    });
    return fJanela[SerieNivelVar].valor(0, tempoModelo + fLag);
}

double TNivelMar::MareDatada(double tempoModelo, double PassoTempo)
{
    const TEstacoesDeMare* est = fMalha.estacoesMare.get();
    if (fprevisao.empty() || !est)
        return 0;
    // Predictions were created in the order of constMare, and DISTMARE pairs entry s with
    // coordX[s] and coordY[s], so these orders must agree. fNivelUm is reused by every station, so
    // its value is copied out before the next call.
    for (size_t s = 0; s < fprevisao.size(); ++s) {
        fprevisao[s]->Calcula(tempoModelo, PassoTempo, fLagNo, fNivelUm);
        fNivelPrevisto[s] = fNivelUm[0];
    }
    const auto no = static_cast<size_t>(fnoFA - 1);
    double nivel = 0;
    modelEngines().marquel.DISTMARE(static_cast<int32_t>(fprevisao.size()), fFA.fDistMinima, fFA.fPotencia,
                                    fMalha.nos.X[no], fMalha.nos.Y[no], est->coordX.data(), est->coordY.data(),
                                    fNivelPrevisto.data(), &nivel);
    return nivel;
}

double TNivelMar::Recupera(double tempoModelo, double PassoTempo)
{
    if (fIndNoFA < 0)
        return 0;
    const auto idx = static_cast<size_t>(fIndNoFA);
    const double cbv1 = fFA.cbv1[idx];
    // Plain assignment discards the previous call's sum. Only tipo 1 takes cbv1 here; the other
    // types that use it add it in the switch, so it is counted once. With tipo 1, cbv1 0.5,
    // generator 0.2 and fL 2, the sum starts at 0.9.
    if (fFA.fUtilizaGNMD)
        fBV1No = Gerador(tempoModelo) * fFA.fL[idx] + (fFA.tipo == 1 ? cbv1 : 0.0);
    else
        fBV1No = fFA.tipo == 1 ? cbv1 : 0.0;
    if (fFA.fUtilizaNivelVar)
        fBV1No += NivelVariavel(tempoModelo);
    switch (fFA.tipo) {
    case 2:
    case 5:
        // From 99 upwards the node gets no tide, no cbv1 and no meteorological term, just what was
        // summed above. Types 2 and 5 differ only in the flag passed on to both tide calculations.
        if (fFA.MNX1[idx] < 99) {
            const bool antiga = fFA.tipo == 5;
            const TEstacoesDeMare* est = fMalha.estacoesMare.get();
            const auto no = static_cast<size_t>(fnoFA - 1);
            if (est && est->qtd() > 0)
                fBV1No += est->CalculaMareNaoDatada(tempoModelo, fLag, fFA.fDistMinima, fFA.fPotencia, fMalha.nos.X[no],
                                                    fMalha.nos.Y[no], antiga);
            fBV1No += cbv1;
            if (fMalha.TemMareMeteorologica) {
                const MareMeteorologica met{fMalha.freqMareMet, fMalha.ampMareMet, fMalha.phaMareMet,
                                            fMalha.fatorAmplificacao};
                fBV1No += TermoMareMeteorologica(met, tempoModelo, fLag, fFA.phabv1Min, fFA.phabv1Max, antiga);
            }
        }
        break;
    case 3:
        fBV1No += Elevacao(tempoModelo) + cbv1;
        break;
    case 4:
        fBV1No += MareDatada(tempoModelo, PassoTempo) + cbv1;
        break;
    // Tipo 1 ends here with nothing to add, its base level being already in the sum.
    default:
        break;
    }
    return fBV1No;
}
