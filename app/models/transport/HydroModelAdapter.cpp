/*
 * Presents a THidro to the transport models through the THidroTransporte interface, in one of two
 * forms. The standalone form owns the THidro it builds and brings the forcings to each requested
 * time itself; the coupled form only points at a running one and leaves its forcings alone. Both
 * constructors finish in LeVizinhos, which caches the lists and settings that later getters return
 * by reference. Getters on mesh, times and forcings pass straight through fHidro. In the
 * standalone form IniciaFluxos must come before RecuperaFluxos, and the forcing getters then give
 * the values of the last time recovered.
 */
#include "HydroModelAdapter.h"

#include "DatabaseError.h"
#include "TAcopla1D.h"
#include "TFluxosNos.h"
#include "TFronteiraTerraMH.h"
#include "THidro.h"
#include "TMalha.h"
#include "TModTransporte.h"
#include "TVento.h"
#include "TrataErroSolver.h"

#include <cstdlib>

HydroModelAdapter::HydroModelAdapter(int32_t mdhid)
{
    // Read only: integration mode 0, no run, no continuation, the row's
    // times, steps 0, no verification, no coupled wave models.
    TCriaMH a;
    a.mdhid = mdhid;
    a.comModelosOndasAcoplados = false;
    fDono = std::make_unique<THidro>(a, DonoHidro::Outro);
    fHidro = fDono.get();
    // Checked before LeVizinhos, which already uses the mesh and the land boundary. An empty
    // message is replaced by one naming the model id, so the exception is never blank.
    if (fHidro->codErro() != 0)
        throw corvane::ComponentError(fHidro->msgErro().isEmpty()
                                          ? QStringLiteral("O modelo hidrodinâmico %1 não existe.").arg(mdhid)
                                          : fHidro->msgErro());
    LeVizinhos();
}

// fDono stays empty here, so destroying the adapter leaves `hidro` alive.
HydroModelAdapter::HydroModelAdapter(THidro& hidro) : fHidro(&hidro), fAcoplado(true)
{
    LeVizinhos();
}

// The land nodes, the neighbours read from the row and the wind per node.
void HydroModelAdapter::LeVizinhos()
{
    const int32_t mdhid = fHidro->mdhid();
    fNosMalha = NosDaMalha(fHidro->mal());

    // The land nodes in walk order; per contour its land-node count (user
    // contours store theirs negative, contours without land nodes none).
    const TFronteiraTerraMH& ft = fHidro->FronteiraTerra();
    // Only the first NN2 entries of NBV2 are taken as land nodes.
    fNosTerra.assign(ft.NBV2.begin(), ft.NBV2.begin() + ft.NN2);
    // Example: counts {12, -5, 0} become {12, 5}. Dropped zeros shift later positions, so an index
    // into fNN2C is not an index into nn2c.
    for (int32_t n : ft.nn2c)
        if (n != 0)
            fNN2C.push_back(std::abs(n));
    fNosComVazao = TFronteiraTerraMH::NosFTComVazao(mdhid);
    fVizinhos = LeVizinhosHidro(mdhid);
    fQualidadeHidro = LeQualidadeHidro(mdhid, fHidro->NumPontosVertical());
    // Set after the assignment above, which would overwrite it. It points at the wind model's own
    // vector, so later wind values are seen without copying.
    fQualidadeHidro.vento = &fHidro->Vento->intensidade();
}

// Defined here, where THidro is a complete type, because unique_ptr needs that to delete it.
HydroModelAdapter::~HydroModelAdapter() = default;

int32_t HydroModelAdapter::MDHID() const
{
    return fHidro->mdhid();
}

const QString& HydroModelAdapter::estadoExecucao() const
{
    return fHidro->EstadoExecucao();
}

const TMalha& HydroModelAdapter::Malha() const
{
    return fHidro->mal();
}

double HydroModelAdapter::passoTempoModelo() const
{
    return fHidro->passoTempoModelo();
}

double HydroModelAdapter::TempoInicialModelo() const
{
    return fHidro->TempoInicialModelo();
}

double HydroModelAdapter::TempoFinalModelo() const
{
    return fHidro->TempoFinalModelo();
}

const TParamAlagaSeca& HydroModelAdapter::pas() const
{
    return fHidro->ParamAlagaSeca();
}

int32_t HydroModelAdapter::fIncluiEfeitoOndas() const
{
    return fHidro->IncluiEfeitoOndas();
}

int32_t HydroModelAdapter::fNumPontosVertical() const
{
    return fHidro->NumPontosVertical();
}

// Read when a transport model first asks, after the hydrodynamic model has
// built its couplings.
std::vector<TAcoplamentoTransporte1D*> HydroModelAdapter::acopla1d()
{
    // While the hydrodynamic model has no couplings the flag stays false, so a later call tries
    // again. Once read, the list is not rebuilt and later calls return the same objects.
    if (!fAcoplamentos1DLidos && fHidro->Acoplamentos1D()) {
        fAcoplamentos1DLidos = true;
        for (TAcoplamento1D& a : fHidro->Acoplamentos1D()->ac) {
            auto t = std::make_unique<TAcoplamentoTransporte1D>();
            // Id 0 stands for a coupling without that 1D model.
            t->mh1id = a.pradun ? a.pradun->id() : 0;
            t->mt1id = a.modTransp1D ? a.modTransp1D->id() : 0;
            t->noCentral = a.noCentral;
            t->secao = a.secao;
            t->posNoCentralFT = a.posNoCentralFT;
            // Borrowed pointer: the coupling in the hydrodynamic model must outlive this copy.
            t->hidro1D = a.pradun.get();
            fAcoplamentos1D.push_back(std::move(t));
        }
    }
    // The adapter keeps ownership; callers must not delete these pointers or use them after it is
    // gone.
    std::vector<TAcoplamentoTransporte1D*> v;
    v.reserve(fAcoplamentos1D.size());
    for (const auto& a : fAcoplamentos1D)
        v.push_back(a.get());
    return v;
}

const TSedimentosHidro& HydroModelAdapter::sedimentos() const
{
    if (!fAcoplado)
        return fVizinhos.sedimentos;
    // Starts again from the values read from the row, then points each bed change at its buffer,
    // or at null when the model reports none. The returned reference is to a shared member, so the
    // next call overwrites what an earlier caller still holds.
    fSedimentosAcoplados = fVizinhos.sedimentos;
    fSedimentosAcoplados.HCORR = fHidro->LeitoNaoCoesivo(fLeitoNaoCoesivo) ? &fLeitoNaoCoesivo : nullptr;
    fSedimentosAcoplados.HCORRCoesivo = fHidro->LeitoCoesivo(fLeitoCoesivo) ? &fLeitoCoesivo : nullptr;
    return fSedimentosAcoplados;
}

const THidroVista* HydroModelAdapter::vista() const
{
    // Null in the standalone form, which has no running step to show.
    return fAcoplado ? &fHidro->Vista() : nullptr;
}

void HydroModelAdapter::IniciaFluxos(const TModelo& modelo, const TResultModelo& cv, double tempo)
{
    if (fAcoplado)
        return;
    fHidro->Infilt->Inicializa(modelo, cv, fNosMalha, tempo);
    fHidro->Evap->Inicializa(modelo, cv, fNosMalha, tempo);
    fHidro->Precip->Inicializa(modelo, cv, fNosMalha, tempo);
    fHidro->Vento->Inicializa(modelo, cv, fNosMalha, tempo);
}

void HydroModelAdapter::RecuperaFluxos(double tempo)
{
    if (fAcoplado)
        return;
    fHidro->RecuperaInfiltracao(tempo);
    fHidro->RecuperaEvaporacao(tempo);
    fHidro->RecuperaPrecipitacao(tempo);
    fHidro->RecuperaVento(tempo);
    // The result is discarded; the call is made for its effect on the intensity vector that
    // fQualidadeHidro.vento points to.
    fHidro->Vento->intensidade();
}

const std::vector<double>& HydroModelAdapter::Evaporacao() const
{
    return fHidro->Evap->Valor();
}

const std::vector<double>& HydroModelAdapter::Precipitacao() const
{
    return fHidro->Precip->Valor();
}

const std::vector<double>& HydroModelAdapter::Infiltracao() const
{
    return fHidro->Infilt->Valor();
}

// The two factors are ignored. The leading :: selects the free function; without it the name would
// resolve to this member.
void HydroModelAdapter::TrataErroSolver(TModelo& modelo, int& codigo, double, double, int nInc, int nMax,
                                        const QString& rotulo, QString& msgExec)
{
    ::TrataErroSolver(modelo, codigo, nInc, nMax, rotulo, msgExec);
}

void InstalaHidroTransporteMH()
{
    // The factory builds the standalone form only; the coupled form is constructed directly from a
    // THidro.
    FabricaHidroLeitura::define([](const int32_t& mdhid) -> std::unique_ptr<THidroTransporte> {
        return std::make_unique<HydroModelAdapter>(mdhid);
    });
}
