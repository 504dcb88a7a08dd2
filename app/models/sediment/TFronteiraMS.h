// The solid-discharge boundary of a non-cohesive sediment model: the
// boundary nodes in contour order (the external contour first, vertex at
// position 0, then the model's other boundary nodes) with their normals,
// side lengths and node types, and the sediment discharge prescribed at each
// position and class, steady or varying in time.
//
// Built in the window thread; the varying steps are read in the thread that
// runs the model, through a connection of its own.
#pragma once

#include "SeriesWindow.h"
#include "TConsultaAmostra.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class TModSed;

// t/day per metre to kg/s per metre.
inline constexpr double kToneladaDiaParaKgS = 1.0 / 86.4;

class TFronteiraMS {
public:
    // modo 2: some nodes carry a time-varying discharge; any other mode:
    // steady at every node. intervalo: seconds between the varying steps.
    TFronteiraMS(const TModSed& m, int32_t modo, std::optional<double> intervalo);
    ~TFronteiraMS();
    TFronteiraMS(const TFronteiraMS&) = delete;
    TFronteiraMS& operator=(const TFronteiraMS&) = delete;

    // Brings vazaoSol to tempoModelo (mode 2 only); the window of three
    // steps reads as many steps as the time has passed.
    void Recupera(TModSed& ms, double tempoModelo);
    // The boundary checks of the model's verification.
    void Verifica(TModSed& ms) const;
    // Nodal boundary length: half of each side between consecutive rows.
    void ComprimentoNos(const TModSed& ms, std::vector<double>& compNos) const;

    double intervaloTempo = 0;
    int32_t Modo = 0;
    int32_t qtdVar = 0;
    int32_t numNosContExt = 0;
    int32_t numNos = 0;
    int32_t NumMaxInf = 1000000000;
    // Last varying step read; 0 before the first reading.
    int32_t PassoTempo() const { return fJanela.passoTempo(); }
    std::vector<double> vazaoSol; // class + position × classes, kg/s/m
    std::vector<int32_t> list;    // per varying node: position + 1, 0 without one
    std::vector<int32_t> posNo;   // per mesh node: position + 1, or -1
    std::vector<int32_t> NoDaPos; // per position: 1-based node
    std::vector<int32_t> tipoNO;  // per position: FTSTIPONO, -1 when none
    std::vector<double> compLado; // per position: side length at odd contour positions, else 0
    std::vector<double> snx, cnx;

private:
    void leContornoExterno(const TModSed& m);
    void leLinhasFronteira(const TModSed& m);
    int32_t acrescentaPosicao(const TModSed& m, int32_t no, double angulo);
    void leNosVariaveis(const TModSed& m);
    void iniciaSerie(TModSed& ms);
    void lePasso(int32_t passo, std::vector<double>& valores);

    int32_t fNumClasses = 1;
    std::vector<int32_t> fNosVar;                              // varying nodes, ascending
    std::vector<int32_t> fUltimoPasso;                         // their last steps
    SeriesWindow fJanela;                                      // series c + node index × classes
    std::vector<std::unique_ptr<TConsultaAmostra>> fConsultas; // one per class
};
