// libKelvra.so: the exports declared in Kelvra.h. Each export gathers its
// arguments and runs the engine's routine; no exception leaves the library.
#include "Kelvra.h"

#include "density_depth.h"
#include "pipes_sills.h"
#include "preprocess.h"
#include "state.h"
#include "step_args.h"
#include "tidal_synthesis.h"
#include "time_step.h"

#include <new>

using namespace corvane::kelvra;

extern "C" {

CORVANE_EXPORT void PREPROCMH(int32_t NE, int32_t NN, int32_t NEQ, int32_t NN1, int32_t NN2, int32_t NN2CT,
                              int32_t ModoVertices, int32_t* codErro, int32_t* IELERR, int32_t* INOERR,
                              int32_t* IMEIO, double AnguloNorteX, double TaludeMaximo, double Latitude,
                              double ZCor, const int32_t* Elementos, const int32_t* NBV1, const int32_t* NN1C,
                              const int32_t* NN2C, const int32_t* MNX1, const int32_t* NBV2, int32_t* NN2T,
                              int32_t* NODREP, int32_t* NODCON, int32_t* NSECO, int32_t* DryNode, double* X,
                              double* Y, const double* Z, const double* Rugosidade, double* HN, double* ANX1,
                              double* ANX2, const double* SLOPE, double* SNX, double* CNX, const double* EUV1,
                              double* CORIF)
{
    try {
        preprocessMesh(PreprocessArgs{NE, NN, NEQ, NN1, NN2, NN2CT, ModoVertices, codErro, IELERR, INOERR, IMEIO,
                                      AnguloNorteX, TaludeMaximo, Latitude, ZCor, Elementos, NBV1, NN1C, NN2C,
                                      MNX1, NBV2, NN2T, NODREP, NODCON, NSECO, DryNode, X, Y, Z, Rugosidade, HN,
                                      ANX1, ANX2, SLOPE, SNX, CNX, EUV1, CORIF});
    } catch (...) {
        *codErro = KELVRA_INTERNAL_FAILURE;
    }
}

CORVANE_EXPORT void PASSOMH(
    const double* HN, double* SNX, double* CNX, const double* CORIF, const double* EdVis, double* BV1,
    const double* BV2, const double* ZALAGA, const double* Tsx1, const double* Tsy1, const double* Tsx,
    const double* Tsy, double* U0, double* U2, double* V0, double* V2, double* W0, const double* RO3D,
    const double* CABSOR, const double* UAB, const double* VAB, const double* EAB, const double* X,
    const double* Y, const double* H, const double* HANT, const double* Rugosidade, double* EUV1, double* EUV2,
    double* GRHS, const double* RO, const double* PEI, const double* TEMPORAD, const double* AREANO,
    const double* CoefArrasto, const double* Altura, double* Largura, const double* AreaSecao, double* UBM,
    const double* DPO, const double* SXX, const double* SYY, const double* SXY, const double* WMSL,
    const double* PNCIE, const double* PNCIV, double* NCOURANT, const double* Dfe, const double* Zfix,
    double* DTELE, const int32_t* Nim, int32_t* NN2T, const int32_t* NODREP, const int32_t* NODCON,
    const int32_t* MNX1, int32_t* DryNode, const int32_t* LISTA, const int32_t* Elementos, const int32_t* NBV1,
    const int32_t* NBV2, const int32_t* NN2C, int32_t* Quantidade, const int32_t* NoEstrutura,
    const int32_t* ModoAbsorcao, const int32_t* NCIE, const int32_t* NCIV, double* Sfwx, double* Sfwy,
    double* Sfwt, double* CourantMedio, double* CourantMaximo, int32_t NE, int32_t NN, int32_t NN2CT,
    int32_t Tipo3D, int32_t NPV, int32_t NN1, int32_t NN2, int32_t NNIM, int32_t NEQ, int32_t TipoVento,
    int32_t ModoViscosidade, int32_t TipoFA, int32_t TipoFT, int32_t ModoVertices, int32_t MQBV2, int32_t NSBT,
    int32_t NSBI, int32_t NumNosAbs, int32_t NumeroTotal, int32_t EQF, int32_t EFI, int32_t VFI, int32_t Solver,
    int32_t NumTermos, int32_t ComAdveccao, int32_t ComAbsorcao, int32_t ModoIntegracao, int32_t TipoEfeitoOndas,
    int32_t COMCINTE, int32_t NumNosCondE, int32_t COMCINTV, int32_t NumNosCondV, int32_t MetodoSolucao,
    double Tempo, double TempoInicial, double TempoFinal, double DT, double RDTSED, double CteVonKarman,
    double Gravidade, double Sedv, double ZBST, double CoefDeslizamento, double TaludeMaximo, double DTABE,
    double TolConv, double TolPerm, double powerEQF, double powerEFI, double powerVFI,
    double MassaEspecificaAgua, double PermeabilidadeMeioPoroso, double EspessuraMeioPoroso,
    double EspessuraZonaTrans, double AssimetriaTransicao, double FatorRugosidade, double CalibradorCeleridade,
    int32_t* codErro, int32_t* NumIteracoes)
{
    StepArgs a{HN, SNX, CNX, CORIF, EdVis, BV1, BV2, ZALAGA, Tsx1, Tsy1, Tsx, Tsy, U0, U2, V0, V2, W0, RO3D,
               CABSOR, UAB, VAB, EAB, X, Y, H, HANT, Rugosidade, EUV1, EUV2, GRHS, RO, PEI, TEMPORAD, AREANO,
               CoefArrasto, Altura, Largura, AreaSecao, UBM, DPO, SXX, SYY, SXY, WMSL, PNCIE, PNCIV, NCOURANT,
               Dfe, Zfix, DTELE, Nim, NN2T, NODREP, NODCON, MNX1, DryNode, LISTA, Elementos, NBV1, NBV2, NN2C,
               Quantidade, NoEstrutura, ModoAbsorcao, NCIE, NCIV, Sfwx, Sfwy, Sfwt, CourantMedio, CourantMaximo,
               NE, NN, NN2CT, Tipo3D, NPV, NN1, NN2, NNIM, NEQ, TipoVento, ModoViscosidade, TipoFA, TipoFT,
               ModoVertices, MQBV2, NSBT, NSBI, NumNosAbs, NumeroTotal, EQF, EFI, VFI, Solver, NumTermos,
               ComAdveccao, ComAbsorcao, ModoIntegracao, TipoEfeitoOndas, COMCINTE, NumNosCondE, COMCINTV,
               NumNosCondV, MetodoSolucao, Tempo, TempoInicial, TempoFinal, DT, RDTSED, CteVonKarman, Gravidade,
               Sedv, ZBST, CoefDeslizamento, TaludeMaximo, DTABE, TolConv, TolPerm, powerEQF, powerEFI, powerVFI,
               MassaEspecificaAgua, PermeabilidadeMeioPoroso, EspessuraMeioPoroso, EspessuraZonaTrans,
               AssimetriaTransicao, FatorRugosidade, CalibradorCeleridade, codErro, NumIteracoes};
    try {
        runTimeStep(a);
    } catch (...) {
        *codErro = KELVRA_INTERNAL_FAILURE;
    }
}

CORVANE_EXPORT void CALCRO(int32_t NN, double* RO, const double* SAL, const double* TEMP)
{
    for (int32_t i = 0; i < NN; ++i)
        RO[i] = waterDensity(SAL[i], TEMP[i]);
}

CORVANE_EXPORT double TOTALDEPTH(double H, double ELEV, double PermeabilidadeMeioPoroso, double EspessuraMeioPoroso,
                                 double EspessuraZonaTrans, double AssimetriaTransicao, double Rugosidade,
                                 double* HTOT)
{
    const double d = porousTotalDepth(H, ELEV, PermeabilidadeMeioPoroso, EspessuraMeioPoroso, EspessuraZonaTrans,
                                      AssimetriaTransicao, Rugosidade);
    *HTOT = d;
    return d;
}

CORVANE_EXPORT int32_t DUTOSOL(double Tempo, double Gravidade, double* BV2, const double* Rugosidade, double* TREVSOL,
                               double* QREVSOL, double* TREVDUTO, double* QREVDUTO, const double* CargaDuto,
                               const double* compDuto, const double* RugDuto, const double* RHDuto,
                               const double* ahDuto, const double* fvduto, const double* GRHS, const double* EUV1,
                               const double* EUV2, const double* Z, const double* CTCRISTA, const double* QSOL,
                               const double* AltBas, const double* TempoTransicao, const double* TempoTransicaoSol,
                               const int32_t* NBV2, const int32_t* NODUTO, const int32_t* IFNODUTO,
                               const int32_t* TipoDuto, const int32_t* NOSOL, const int32_t* IFNOSOL,
                               const int32_t* NONIVELASOL, const int32_t* NONIVELBSOL, const int32_t* NONIVELADUTO,
                               const int32_t* NONIVELBDUTO, const int32_t* PortaBasculanteDuto,
                               const int32_t* PortaBasculanteSol, int32_t MQBV2, int32_t NN2, int32_t NN,
                               int32_t nDuto, int32_t ndimNo, int32_t nSoleira, int32_t ndimnosol)
{
    try {
        return pipesAndSills(PipesSillsArgs{Tempo, Gravidade, BV2, Rugosidade, TREVSOL, QREVSOL, TREVDUTO, QREVDUTO,
                                            CargaDuto, compDuto, RugDuto, RHDuto, ahDuto, fvduto, GRHS, EUV1, EUV2,
                                            Z, CTCRISTA, QSOL, AltBas, TempoTransicao, TempoTransicaoSol, NBV2,
                                            NODUTO, IFNODUTO, TipoDuto, NOSOL, IFNOSOL, NONIVELASOL, NONIVELBSOL,
                                            NONIVELADUTO, NONIVELBDUTO, PortaBasculanteDuto, PortaBasculanteSol,
                                            MQBV2, NN2, NN, nDuto, ndimNo, nSoleira, ndimnosol});
    } catch (...) {
        return -1;
    }
}

CORVANE_EXPORT int32_t MONTACHD(const double* pha, const double* amp, const double* freq, const double* ampsat,
                                const double* ph, const double* coef, const double* semi, double* ch, double* chp,
                                const double* phabv1, double* twoc, double* sig, const int32_t* kon,
                                const int32_t* konall, const int32_t* konco, const int32_t* ii, const int32_t* jj,
                                const int32_t* kk, const int32_t* ll, const int32_t* mm, const int32_t* nn,
                                const int32_t* nj, const int32_t* ldel, const int32_t* mdel, const int32_t* ndel,
                                const int32_t* ir, int32_t* indx, double Latitude, double Tempo,
                                double passoTempoModelo, double TEMPOINICIOSIMULACAO, double TempoReinicio,
                                double tempoFinal, int32_t ntc, int32_t ntotal, int32_t ntidal, int32_t nsat,
                                int32_t ncar, int32_t nPontos, int32_t IDD0, int32_t IMM0, int32_t IYY0,
                                int32_t* IMMP)
{
    try {
        return tidalSynthesis(TidalSynthesisArgs{pha, amp, freq, ampsat, ph, coef, semi, ch, chp, phabv1, twoc, sig,
                                                 kon, konall, konco, ii, jj, kk, ll, mm, nn, nj, ldel, mdel, ndel, ir,
                                                 indx, Latitude, Tempo, passoTempoModelo, TEMPOINICIOSIMULACAO,
                                                 TempoReinicio, tempoFinal, ntc, ntotal, ntidal, nsat, ncar, nPontos,
                                                 IDD0, IMM0, IYY0, IMMP});
    } catch (...) {
        *IMMP = 0;
        return KELVRA_TIDE_UNKNOWN_CONSTITUENT;
    }
}

CORVANE_EXPORT void LIBERAMEM(void)
{
    releaseState();
}

} // extern "C"
