// The argument list that the run driver hands to the monochromatic and the
// spectral propagation runs (TSwelkin::ExecutaMPO1, TSwelkin::ExecutaMPOS),
// and the values they leave at the coupled 2DH nodes.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// One value per coupled node (or per 2DH node, in the script's states).
struct TCamposNosMPO {
    std::vector<double> SXX, SYY, SXY, dirx, diry, UBM, wmsl, altura;
    std::vector<int16_t> arrebentou;

    void Dimensiona(size_t n);
    // Every value 0 over the current length.
    void Zera();
};

// The run's smallest and largest value of each field, for the gridded
// transfer; in this order: SXX, SYY, SXY, dir-X, dir-Y, UBM, level, height.
struct TLimitesMPO {
    enum Campo { Sxx, Syy, Sxy, DirX, DirY, Ubm, Nivel, Altura, NumCampos };
    std::array<double, NumCampos> min{}, max{};

    // Minima 9999999 and maxima -999999, before the first value.
    void Reinicia();
    void Inclui(Campo c, double v);
};

// Coupled nodes of a script: 1-based numbers in ascending order and their
// coordinates in the hydrodynamic mesh.
struct TnosAcoplados {
    std::vector<int32_t> no;
    std::vector<double> X, Y;
    size_t Quantidade() const { return no.size(); }
};

struct TArgsExecucaoMPO {
    int32_t mdhid = 0;                       // the coupled hydrodynamic model, 0 alone
    QString nomeArquivoInterpSurfer;         // transfer type 2: the text file; empty otherwise
    const std::vector<double>* xc = nullptr; // coupled nodes' coordinates (none alone)
    const std::vector<double>* yc = nullptr;
    TCamposNosMPO* campos = nullptr;    // receives one value per node of xc
    TLimitesMPO* limites = nullptr;     // set for transfer type 2
    double* tempoModeloLargo = nullptr; // the offshore run's elapsed ms, carried to the main run
    bool modeloAoLargo = false;         // run the offshore grid
    bool GravaUltimaLinha = false;      // write the last row's amplitudes to LINHAMPL.CDS

    size_t NumNos() const { return xc ? xc->size() : 0; }
};
