// The coupled wave propagation script inside the hydrodynamic model: built
// with the model when wave effects are on, checked with it, started with the
// run (its first conditions computed before the first step) and asked at
// every step for the fields blended at the step's time, which the engine
// step takes with the generated waves added.
#include "DatabaseError.h"
#include "ExecutaHidro.h"
#include "LinhaModeloHidro.h"
#include "ProgramHooks.h"
#include "PropagacaoAcoplada.h"
#include "SchemaColumns.h"
#include "TADOQueryZv.h"
#include "TField.h"
#include "THidro.h"
#include "TdmKqz.h"

namespace {

FabricaCoupledWaveScript& fabrica()
{
    static FabricaCoupledWaveScript f;
    return f;
}
PROGRAM_HOOK("DefineFabricaCoupledWaveScript", [] { return static_cast<bool>(fabrica()); });

} // namespace

void DefineFabricaCoupledWaveScript(FabricaCoupledWaveScript f)
{
    fabrica() = std::move(f);
}

const FabricaCoupledWaveScript& FabricaRoteiroMPO()
{
    return fabrica();
}

bool THidro::TemRoteiroMPO() const
{
    TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT COUNT(*) FROM PROPAGONDAACOPLADOMH WHERE MDHID=:MDHID"));
    q.SetParam(QStringLiteral("MDHID"), fMDHID, ftInteger);
    q.Open();
    return !q.Eof() && q.Fields(0).AsInteger() > 0;
}

// The script is built whenever wave effects are on; the coupling is on only
// when it has rows.
void THidro::ConstroiRoteiroMPO(const LinhaModeloHidro& l)
{
    TParamRoteiroMPO p;
    p.tipoTransfValores = l.inteiro(col::MODELOHIDRODINAMICO::MDHTIPOTRANSFVALORES);
    p.valorLimiteBatimetria = fvalorLimiteBatimetria;
    p.comFiltro = fComFiltroMPO;
    p.numVezesFiltro = fNumVezesFiltroMPO;
    p.pesoFiltro = fPesoPonderecaoFiltroMPO;
    froteiroMPO = FabricaRoteiroMPO()(*this, p);
    if (froteiroMPO && froteiroMPO->NumLinhas() >= 1)
        fTipoEfeitoOndas += 2;
}

bool THidro::ComRoteiroMPO() const
{
    return fIncluiEfeitoOndas == 1 && (fTipoEfeitoOndas & 2) && froteiroMPO;
}

void THidro::VerificaRoteiroMPO()
{
    if (ComRoteiroMPO())
        froteiroMPO->Verifica();
}

void THidro::DefineErroAcoplado(int codigo, const QString& texto)
{
    setCodErro(codigo);
    if (codigo != 0)
        fmsgErro += texto;
}

double THidro::IndArrebentacaoMPO() const
{
    return froteiroMPO ? froteiroMPO->indArrebentacaoAtual() : 0;
}

TCamposOndasMH THidro::CamposOndas()
{
    EstadoLacoHidro& L = *fLaco;
    return {L.SXX, L.SYY, L.SXY, fDPO, L.periodo, fUBM, L.wmsl, L.altura, L.arrebentou};
}

// Set-up: the starting conditions run, the fields at the start; a node
// whose height stays below the breaking index times its total depth (or
// that is dry) does not start breaking.
void THidro::LacoIniciaPropagacao()
{
    if (!ComRoteiroMPO())
        return;
    EstadoLacoHidro& L = *fLaco;
    froteiroMPO->Inicializa(fTempoInicialSimulacao, fH);
    froteiroMPO->Recupera(fTempoInicialSimulacao, fH, CamposOndas());
    const double kappa = froteiroMPO->indArrebentacaoAtual();
    for (size_t i = 0; i < L.arrebentou.size(); ++i) {
        if (L.arrebentou[i] != 1)
            continue;
        const double h = fH[i] + fGRHS[3 * i];
        if (!(h > 0) || kappa * h > L.altura[i])
            L.arrebentou[i] = 0;
    }
}

// Every step: the rows the time has reached run, the blended fields go to
// the wave arrays; the propagation's wall time is kept out of the time per
// step.
void THidro::LacoPropagacao()
{
    if (!((fTipoEfeitoOndas & 2) && froteiroMPO))
        return;
    froteiroMPO->Recupera(fTempo, fH, CamposOndas());
    fLaco->tempoMPOAcumulado += froteiroMPO->fintTempo();
}
