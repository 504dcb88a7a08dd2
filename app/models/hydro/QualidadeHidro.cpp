// The water-quality model coupled for the density effect, inside the
// hydrodynamic run: started with the run, its density put at the middle of
// every hydrodynamic step, stepped when the two clocks agree (a failing step
// is repeated a bounded number of times), finished with the run.
#include "DatabaseError.h"
#include "ExecutaHidro.h"
#include "ModelEngines.h"
#include "ProgramHooks.h"
#include "QualidadeAcoplada.h"
#include "THidro.h"
#include "TMalha.h"
#include "TimeStepRoutines.h"

#include <algorithm>
#include <cmath>

namespace {

FabricaCoupledQualityModel& fabrica()
{
    static FabricaCoupledQualityModel f;
    return f;
}
PROGRAM_HOOK("DefineFabricaCoupledQualityModel", [] { return static_cast<bool>(fabrica()); });

// Attempts at one quality step before the run gives up on it: each failed
// attempt widens the quality solver, which stops helping long before this.
constexpr int kTentativasQualidade = 20;

// The temperature is the second substance block of the concentrations.
void Temperatura(const std::vector<double>& C1, std::vector<double>& TEMP)
{
    const size_t n = TEMP.size();
    if (C1.size() >= 2 * n)
        std::copy(C1.begin() + static_cast<std::ptrdiff_t>(n), C1.begin() + static_cast<std::ptrdiff_t>(2 * n),
                  TEMP.begin());
}

} // namespace

void DefineFabricaCoupledQualityModel(FabricaCoupledQualityModel f)
{
    fabrica() = std::move(f);
}

const FabricaCoupledQualityModel& FabricaModeloQualidade()
{
    return fabrica();
}

void THidro::LacoIniciaQualidade()
{
    EstadoLacoHidro& L = *fLaco;
    if (!fMQA)
        return;
    fMQA->AbsorveDados(Vista(), fH);
    fMQA->Inicializa();
    Temperatura(fMQA->C1(), L.TEMP);
    modelEngines().kelvra.CALCRO(Malha->numNos, L.RHO.data(), fMQA->C1().data(), L.TEMP.data());
}

void THidro::LacoDensidade()
{
    EstadoLacoHidro& L = *fLaco;
    if (!fMQA)
        return;
    const TModelo& q = fMQA->modelo();
    const double h = q.passoTempoExecucaoModelo();
    // The quality clock names its next step, so the three stored levels
    // (oldest first) stand one, two and three quality steps before it; the
    // value wanted is at the middle of this hydrodynamic step.
    const double t = (fTempo - fpassoTempoExec / 2) - (q.Tempo() - 3 * h);
    if (h > 0)
        InterpolaParabola(L.RHOt0, L.RHOt1, L.RHOt2, t, h, L.RHO);
    else
        L.RHO = L.RHOt2;
    std::copy(L.RHO.begin(), L.RHO.end(), L.RHO3D.begin());
    const std::vector<double>& r3d = fMQA->fRHO3D();
    if (fMQA->fBaroclinico() == 1 && r3d.size() >= L.RHO3D.size())
        std::copy(r3d.begin(), r3d.begin() + static_cast<std::ptrdiff_t>(L.RHO3D.size()), L.RHO3D.begin());
}

void THidro::LacoPassoQualidade()
{
    EstadoLacoHidro& L = *fLaco;
    if (!fMQA)
        return;
    TModelo& q = fMQA->modelo();
    if (std::abs(q.Tempo() - fTempo) >= 0.001)
        return;
    for (int tentativa = 1;; ++tentativa) {
        fMQA->ExecutaUmPassoTempo(fH);
        Setexecutando(q.executando());
        if (q.codErro() == 0 || !executando())
            break;
        if (tentativa == kTentativasQualidade) {
            // The step keeps failing: the run ends with the quality model's error.
            setCodErro(q.codErro());
            fmsgErro = q.msgErro().isEmpty() ? QStringLiteral(
                                                   "O Modelo de Qualidade de Água não completou o passo de tempo em %1 "
                                                   "tentativas (código %2).")
                                                   .arg(kTentativasQualidade)
                                                   .arg(q.codErro())
                                             : q.msgErro();
            EnviaStatus(ModelMessage::Erro, 0, fmsgErro, 0, 0, mbYes, -1, true);
            throw corvane::EAbort();
        }
    }
    L.RHOt0 = L.RHOt1;
    L.RHOt1 = L.RHOt2;
    Temperatura(fMQA->C1(), L.TEMP);
    modelEngines().kelvra.CALCRO(Malha->numNos, L.RHOt2.data(), fMQA->C1().data(), L.TEMP.data());
}
