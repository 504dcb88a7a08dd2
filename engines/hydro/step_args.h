// The arguments of one time step, gathered once by the export so that the
// phases of the step share them by reference. Names and meanings are those of
// the export's declaration in Kelvra.h.
#pragma once

#include <cstdint>

namespace corvane::kelvra {

struct StepArgs {
    const double *HN;
    double *SNX, *CNX;
    const double *CORIF, *EdVis;
    double* BV1;
    const double *BV2, *ZALAGA;
    const double *Tsx1, *Tsy1, *Tsx, *Tsy;
    double *U0, *U2, *V0, *V2, *W0;
    const double* RO3D;
    const double *CABSOR, *UAB, *VAB, *EAB;
    const double *X, *Y, *H, *HANT, *Rugosidade;
    double *EUV1, *EUV2, *GRHS;
    const double *RO, *PEI, *TEMPORAD, *AREANO;
    const double *CoefArrasto, *Altura;
    double* Largura;
    const double* AreaSecao;
    double* UBM;
    const double *DPO, *SXX, *SYY, *SXY, *WMSL;
    const double *PNCIE, *PNCIV;
    double* NCOURANT;
    const double *Dfe, *Zfix;
    double* DTELE;
    const int32_t* Nim;
    int32_t* NN2T;
    const int32_t *NODREP, *NODCON, *MNX1;
    int32_t* DryNode;
    const int32_t *LISTA, *Elementos, *NBV1, *NBV2, *NN2C;
    int32_t* Quantidade;
    const int32_t *NoEstrutura, *ModoAbsorcao;
    const int32_t *NCIE, *NCIV;
    double *Sfwx, *Sfwy, *Sfwt, *CourantMedio, *CourantMaximo;
    int32_t NE, NN, NN2CT, Tipo3D, NPV, NN1, NN2, NNIM, NEQ;
    int32_t TipoVento, ModoViscosidade, TipoFA, TipoFT, ModoVertices, MQBV2, NSBT, NSBI, NumNosAbs,
        NumeroTotal;
    int32_t EQF, EFI, VFI;
    int32_t Solver, NumTermos, ComAdveccao, ComAbsorcao, ModoIntegracao, TipoEfeitoOndas;
    int32_t COMCINTE, NumNosCondE, COMCINTV, NumNosCondV, MetodoSolucao;
    double Tempo, TempoInicial, TempoFinal, DT, RDTSED;
    double CteVonKarman, Gravidade, Sedv, ZBST, CoefDeslizamento, TaludeMaximo, DTABE;
    double TolConv, TolPerm, powerEQF, powerEFI, powerVFI;
    double MassaEspecificaAgua, PermeabilidadeMeioPoroso, EspessuraMeioPoroso, EspessuraZonaTrans,
        AssimetriaTransicao, FatorRugosidade, CalibradorCeleridade;
    int32_t *codErro, *NumIteracoes;

    // Set by the driver: this call is the first of a run.
    bool firstCall = false;
};

} // namespace corvane::kelvra
