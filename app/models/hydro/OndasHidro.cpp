// The wind-wave generation model coupled to the hydrodynamic run: built with
// the model, started with the run (its first wave steps computed before the
// first hydrodynamic step), stepped by one thread per hydrodynamic step
// beside the step, its fields read under the hand-over's lock and folded
// into the loop's wave arrays, and finished once its last thread is done.
#include "ExecutaHidro.h"
#include "GeracaoOndasAcoplada.h"
#include "LeitoresOnda.h"
#include "TADOQueryZv.h"
#include "THidro.h"
#include "TMalha.h"
#include "TNivelMar.h"
#include "TVento.h"
#include "TdmKqz.h"

#include <cmath>

void THidro::ConstroiGeracaoOndas(int32_t mgoid, const TCriaMH& a)
{
    fMGO = FabricaModeloGeracaoOndas()(fwindowHnd, *this, mgoid, a.iraExecutar, fTempoInicialSimulacao,
                                       fTempoFinalSimulacao);
    fModGeraOnda = &fMGO->modelo();
    if (a.fazVerificacao && !fContinua)
        fMGO->Verifica(false, true);
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT NONUMERO FROM NOSMODELOONDAACOPLADOS WHERE MDHID=%1 AND NOATIPO=2 ORDER BY "
                                 "NONUMERO ")
                      .arg(fMDHID));
    q.Open();
    fNosAcopladosMGO.clear();
    for (int r = 0; r < q.RecordCount(); ++r)
        fNosAcopladosMGO.push_back(q.valueAt(r, 0).toInt());
    fMGO->DefineNosCalculo(fNosAcopladosMGO);
    fTipoEfeitoOndas = 1;
}

// Set-up: the wave model takes the wind and its folder, starts, and computes
// its first wave steps (start, +dt, +2dt of its own step); the result object
// then holds them and the loop's arrays take the start's fields.
void THidro::LacoIniciaOndas()
{
    EstadoLacoHidro& L = *fLaco;
    fPassosThreadsMGO.clear();
    if (!(fIncluiEfeitoOndas == 1 && (fTipoEfeitoOndas & 1) && fMGO))
        return;
    TModelo& m = fMGO->modelo();
    const double dtMGO = m.passoTempoModelo();
    // One entry per step thread of the run: the steps at the smallest step of
    // the table, and the set-up's.
    const double menor = fPassosTempo.empty() ? fpassoTempoExec : fPassosTempo.front();
    const double passos = menor > 0 ? (fTempoFinalSimulacao - fTempoInicialSimulacao) / menor : 0;
    fPassosThreadsMGO.reserve(static_cast<size_t>(std::max(0.0, passos)) + 8);
    if (!fContinua) {
        fMGO->CopiaVento(*Vento);
        m.PreparaDiretorioResultados(false, fTempoInicialSimulacao, ModelMessage::TemposGuardadosMH);
    }
    fMGO->Inicializa(fContinua);
    L.nivelMar = CriaNivelMar(dtMGO);
    L.nivelMar->PreparaPrevisoes(dtMGO);
    L.threadMGO = std::make_unique<TExecutaMGO>(*fMGO, *L.nivelMar, nullptr, L.travaMGO,
                                                fTempoInicialSimulacao + 2 * dtMGO, fpassoTempoExec, fH);
    EsperaThreadOndas();
    L.ResultMGO = std::make_unique<TResultGeracaoOnda>(Malha->numNos, m.TempoInicialModelo(), m.TempoFinalModelo(),
                                                       dtMGO, fMGO->EstadoExecucao(), m.DiretorioResultados());
    // Without stored fields at the start the arrays stay at rest until the
    // first hand-over.
    QString msg;
    L.ResultMGO->Recupera(*this, fTempoInicialSimulacao, fpassoTempoExec, msg);
    const std::lock_guard<std::mutex> lock(L.travaMGO);
    AbsorveResultadoOndas();
}

// The last thread is waited for and freed, and a new one starts for this
// step's time.
void THidro::LacoProximaThreadOndas()
{
    EstadoLacoHidro& L = *fLaco;
    EsperaThreadOndas();
    if (!L.ResultMGO)
        return; // the set-up's thread, or no wave generation
    L.threadMGO =
        std::make_unique<TExecutaMGO>(*fMGO, *L.nivelMar, L.ResultMGO.get(), L.travaMGO, fTempo, fpassoTempoExec, fH);
}

void THidro::EsperaThreadOndas()
{
    EstadoLacoHidro& L = *fLaco;
    if (!L.threadMGO)
        return;
    L.threadMGO->Espera();
    if (fPassosThreadsMGO.size() < fPassosThreadsMGO.capacity())
        fPassosThreadsMGO.push_back(L.threadMGO->passosCalculados());
    L.threadMGO.reset();
}

void THidro::LacoInterpolaOndas()
{
    EstadoLacoHidro& L = *fLaco;
    if (!L.ResultMGO)
        return;
    const std::lock_guard<std::mutex> lock(L.travaMGO);
    L.ResultMGO->Interpola(fTempo, L.ResultMGO->Curt(), L.ResultMGO->IntResultEspacial());
    AbsorveResultadoOndas();
}

// The wave engine is never released while a step thread still runs it.
void THidro::LacoFimOndas()
{
    EstadoLacoHidro& L = *fLaco;
    EsperaThreadOndas();
    if (L.ResultMGO || L.nivelMar)
        fMGO->Finaliza();
}

void THidro::AbsorveResultadoOndas()
{
    EstadoLacoHidro& L = *fLaco;
    const TResultGeracaoOnda& r = *L.ResultMGO;
    const bool propagacao = (fTipoEfeitoOndas & 2) != 0;
    for (int32_t no : fNosAcopladosMGO) {
        if (no < 1 || no > Malha->numNos)
            continue;
        const auto n = static_cast<size_t>(no - 1);
        const int i = no - 1;
        if (!propagacao) {
            L.SXX[n] = L.SXY[n] = L.SYY[n] = 0;
            L.altura[n] = 0;
        }
        if (r.tp(i) > L.periodo[n] || fTipoEfeitoOndas == 1) {
            fDPO[n] = r.direcao(i);
            fUBM[n] = r.VelOrbital(i);
            L.periodo[n] = r.tp(i);
            L.altura[n] = r.HSIG(i);
        }
        L.SXX[n] += r.SXX(i);
        L.SXY[n] += r.SXY(i);
        L.SYY[n] += r.SYY(i);
    }
}
