// The working state of one particle run: its counts, the layout of the
// particle groups and every array handed to the particle engine, sized once
// before the time loop and kept for the whole run (zero-filled), so a step
// allocates nothing.
//
// Groups: group g < nFontesJanela holds the particles of working-set entry
// primeiraFonte - 1 + g (near-field sources, the model's sources, the
// resuspension source last); region r is group nFontes + r and working-set
// entry nFontes + r, whatever the number of sources. Particles are stored
// group after group; tables of region particles hold npm entries per region.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class TFonteLagrangeano;

class TEstadoRodadaML {
public:
    // What sizes the run: the mesh, the working set after both appends, the
    // model's settings.
    struct Dimensoes {
        int32_t NumElementos = 0, numNos = 0;
        int32_t nFontes = 0;    // sources of the working set (regions excluded)
        int32_t numRegioes = 0; // regions appended after them
        int32_t npm = 0;        // room per group
        int32_t fCOMRESSUSPENSAO = 0;
        int32_t fndivSedX = 0, fndivSedY = 0;
        int32_t fCalcConc = 0;
        int32_t fNumSubDivisoes = 0;
        int32_t fccpfonte = 0;
        int32_t numBarreiras = 0; // containment booms
    };

    // The counts of a run of these dimensions (nothing allocated yet).
    explicit TEstadoRodadaML(const Dimensoes& d);

    // Concentration points: Trunc(NE × max(subdivisions^1.80321459767286, 68)).
    static int32_t PontosConcentracao(int32_t NumElementos, int32_t fNumSubDivisoes);
    // Steps of a run: the nearest whole number of steps (half to even).
    static int32_t NumPassos(double duracao, double passo);

    // Sizes every array. The concentration points shrink by 10 % per failed
    // attempt; the groups never go below the sources and regions of the
    // working set, so a shortage there raises std::bad_alloc. `limite` is a
    // budget in bytes for the concentration and particle blocks (0: none;
    // over it counts as a failed allocation).
    void Dimensiona(std::size_t limite = 0);

    // Bytes the concentration and particle blocks take at the current counts.
    std::size_t BytesConcentracao() const;
    std::size_t BytesParticulas() const;

    // The group of working-set entry f (0-based), -1 when none holds it.
    int32_t GrupoDaEntrada(int32_t f) const;
    // The working-set entry (0-based) whose particles group g holds.
    int32_t EntradaDoGrupo(int32_t g) const;
    // First particle of group g in the per-particle arrays.
    int32_t PrimeiraParticula(int32_t g) const;

    Dimensoes dim;

    // ---- counts
    int32_t nFontes = 0;
    int32_t nFontesJanela = 0;
    int32_t primeiraFonte = 1;
    int32_t nGrupos = 0;
    int32_t nGruposAlocados = 0;
    int32_t npm = 0;
    int32_t nPartRessusp = 0;
    int32_t nPartMax = 0;
    int32_t nPontosConc = 0;
    int32_t nColunasConc = 1;
    int32_t nPontosConcUso = 0;
    int32_t nPartFora = 0;
    int32_t ladtAux1 = 0, ladtAux2 = 0;
    int32_t k = 0;
    int32_t nPassos = 0;
    int32_t passoNuvem0 = 0, passoConc0 = 0;
    int32_t marcaNuvem = 1, marcaConc = 1;
    double profMin = 0;
    double limite1 = 0, limite2 = 0, limite3 = 0, limite4 = 0;

    // ---- per group and per source
    std::vector<int32_t> nPartGrupo, nPartLanc, nPartRegiao, numOrigPart;
    // ---- per particle
    std::vector<double> xPart, yPart, xPartAnt, yPartAnt, massaPart, massaSedPart, instLancPart;
    std::vector<int16_t> elemPart;
    std::vector<double> trabPartA, trabPartB, trabPartC;
    // ---- per region particle
    std::vector<double> xRegPart, yRegPart, massaOrigPart, instFimResidencia;
    std::vector<double> massaPartFonte;
    // ---- concentration
    std::vector<double> conc, pontosConc;
    std::vector<int16_t> marcaPontoConc;
    // ---- fixed
    std::vector<double> massaSedCelula;
    std::vector<int16_t> grupoFora;
    std::vector<double> xFora, yFora, massaFora, idadeFora;
    std::vector<int16_t> tab50, tabElem24, marcaSeco, trabElemA, trabElemB;
    std::vector<double> trabElemX, trabElemY, trabElemZ, trabNo;
    std::vector<double> trabRessuspA, trabRessuspB;
    // ---- fields of the step (the band's velocities, their derivatives and
    // the levels are the velocity reader's own arrays)
    std::vector<double> prof, colunaDagua, uMedia, vMedia;
    std::vector<double> posBarreiras, posBarreirasAnt, volumeRecolhido, tempoParadaRec;

    static constexpr int32_t kNumFora = 3000;
    static constexpr int32_t kTab50 = 50;

private:
    void dimensionaConcentracao(std::size_t limite);
    void dimensionaParticulas();
    void dimensionaFixos();
};
