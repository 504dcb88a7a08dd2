// A recording Swelkin library of the same header: every call's name in
// order and a copy of each export's last argument list (and of the first
// INIMODEL and GRID of a run), with statuses and sub-row counts the test
// chooses. The row outputs are recognisable numbers: on row r + 1 the height
// is r + 1 + j / 10 at every point, the direction 0 and the stresses 1, 2, 3.
#pragma once

#include "EngineBindings.h"
#include "ModelEngines.h"
#include "ModelTestSupport.h"
#include "Swelkin.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace swelkinfake {

// Stands in for the Swelkin library: each fake export appends its name to one shared Registro,
// copies its arguments there and, where the caller needs results, writes simple numbers that tests
// can predict. A test calls instala first, which clears the register and puts the fakes in the
// engine table, then sets the answers it wants, runs the model and reads the record. The pointers
// in the recorded lists still point to the caller's memory, so they are usable only while that
// memory lives.
struct Registro {
    std::vector<std::string> chamadas;
    SwelkinInrefArgs inref{};
    // The spacings INREF read: its pointers are the caller's locals.
    double inrefDx = 0, inrefDy = 0;
    SwelkinInwaveArgs inwave{};
    SwelkinInimodelArgs inimodel{};
    // grid is overwritten by each call; primeiroGrid keeps the call for row 1 of the first
    // frequency.
    SwelkinGridArgs grid{}, primeiroGrid{};
    SwelkinGrid2Args grid2{};
    SwelkinConArgs con{};
    SwelkinFdcalcArgs fdcalc{};
    SwelkinInimodelsArgs inimodels{};
    SwelkinGridsArgs grids{};
    SwelkinGrids2Args grids2{};
    SwelkinConsArgs cons{};
    SwelkinRadstressArgs radstress{};
    SwelkinFdcalcsArgs fdcalcs{};
    SwelkinRbconArgs rbcon{};
    // ---- answers
    int32_t statusInref = 0;
    // GRID divides dx by this minus one, so 3 gives a sub-step of dx / 2. Keep it above 1.
    int32_t mdGrid = 3;              // sub-rows GRID returns
    // Each of these row triggers is compared with the row of the call; 0 matches no step, as rows
    // count from 1.
    int gridStatusNaLinha = 0;       // row step at which GRID returns status 1
    int fdcalcStatusNaLinha = 0;     // row step at which FDCALC returns status 2
    int falhaNaFrequencia = 0;       // INIMODEL of this frequency raises
    int fdcalcsStatusNaLinha = 0;    // spectral: FDCALCS status 2
    int rasoNaLinha = 0;             // spectral: shallow flag 2
    bool escalaPorAmplitude = false; // the heights scale with the first component's amplitude
    double escala = 1;
    // These are real copies, one per INIMODEL or INIMODELS call, so they stay valid after the
    // caller reuses or frees its buffer.
    std::vector<std::vector<SwelkinComplex>> amplitudesIniciais; // a[0 .. NPTS-1] at each INIMODEL(S)
    // Counts the releases of both the monochromatic and the spectral exports, so a test need not
    // know which path ran.
    int liberacoes() const
    {
        int n = 0;
        for (const std::string& c : chamadas)
            n += c == "LIBERAMEMMPO1" || c == "LIBERAMEMS";
        return n;
    }
    int conta(const std::string& nome) const
    {
        int n = 0;
        for (const std::string& c : chamadas)
            n += c == nome;
        return n;
    }
};

inline Registro& registro()
{
    // The exports are plain functions with no object to carry state, so they meet here. A static
    // inside an inline function is a single object for the whole program, even when several test
    // files include this header.
    static Registro r;
    return r;
}

inline void inref(CORVANE_PARAMS(SWELKIN_INREF_ARGS))
{
    Registro& r = registro();
    r.chamadas.push_back("INREF");
    // The parameter list and the record are filled from the same argument macro, so names and
    // order cannot drift apart when the header changes. The other exports follow the same pattern.
    r.inref = SwelkinInrefArgs{CORVANE_ARG_NAMES(SWELKIN_INREF_ARGS)};
    r.inrefDx = *dx;
    r.inrefDy = *dy;
    *status = r.statusInref;
    *dryDepth = 0.01;
    *maxSubRows = SWELKIN_MAX_SUB_ROWS;
    *iu = 1;
    dconv[0] = dconv2[0] = 1;
    dconv[1] = dconv2[1] = 0.3048;
}

inline void inwave(CORVANE_PARAMS(SWELKIN_INWAVE_ARGS))
{
    registro().chamadas.push_back("INWAVE");
    registro().inwave = SwelkinInwaveArgs{CORVANE_ARG_NAMES(SWELKIN_INWAVE_ARGS)};
}

inline void inimodel(CORVANE_PARAMS(SWELKIN_INIMODEL_ARGS))
{
    Registro& r = registro();
    r.chamadas.push_back("INIMODEL");
    r.inimodel = SwelkinInimodelArgs{CORVANE_ARG_NAMES(SWELKIN_INIMODEL_ARGS)};
    r.amplitudesIniciais.emplace_back(a, a + NPTS);
    // The call and its amplitudes are already recorded when this throws, but no output has been
    // written, so the caller sees a failure in the middle of the set-up.
    if (j == r.falhaNaFrequencia)
        throw std::runtime_error("falha simulada");
    // A zero or negative amplitude falls back to 1. The factor is set again at each INIMODEL and
    // used by FDCALC: with amplitude 0.5, row 1 and frequency 2 the height is (2 + 0.2) * 0.5 =
    // 1.1.
    r.escala = r.escalaPorAmplitude && amp[0] > 0 ? amp[0] : 1;
    *omega = 0.5;
    *kbar1 = 0.25;
    // Fills the first row with the same rule that FDCALC uses for later ones, 1 + j / 10, but
    // without the scale.
    for (int i = 0; i < NR * ND; ++i) {
        heightb[i] = 1 + j / 10.0;
        d[i] = 10;
        k[i] = 0.1;
    }
}

inline void grid(CORVANE_PARAMS(SWELKIN_GRID_ARGS))
{
    Registro& r = registro();
    r.chamadas.push_back("GRID");
    r.grid = SwelkinGridArgs{CORVANE_ARG_NAMES(SWELKIN_GRID_ARGS)};
    if (row == 1 && j == 1)
        r.primeiroGrid = r.grid;
    *dxs = dx / (r.mdGrid - 1);
    *md = r.mdGrid;
    *status = row == r.gridStatusNaLinha ? SWELKIN_BLOCK_CAPPED : 0;
}

inline void grid2(CORVANE_PARAMS(SWELKIN_GRID2_ARGS))
{
    registro().chamadas.push_back("GRID2");
    registro().grid2 = SwelkinGrid2Args{CORVANE_ARG_NAMES(SWELKIN_GRID2_ARGS)};
}

inline void con(CORVANE_PARAMS(SWELKIN_CON_ARGS))
{
    registro().chamadas.push_back("CON");
    registro().con = SwelkinConArgs{CORVANE_ARG_NAMES(SWELKIN_CON_ARGS)};
    // Fills all md sub-rows, the number GRID returned to the caller, so q must have room for md *
    // NR * ND values.
    for (int i = 0; i < md * NR * ND; ++i)
        q[i] = 0.5;
}

inline void fdcalc(CORVANE_PARAMS(SWELKIN_FDCALC_ARGS))
{
    Registro& r = registro();
    r.chamadas.push_back("FDCALC");
    r.fdcalc = SwelkinFdcalcArgs{CORVANE_ARG_NAMES(SWELKIN_FDCALC_ARGS)};
    for (int i = 0; i < NR * ND; ++i) {
        // Step row computes the line after it: step 2 of frequency 1 gives 3.1 on row 3. The 10.0
        // keeps the division from dropping the fraction.
        heightb[i] = (row + 1 + j / 10.0) * r.escala;
        thet[i] = 0;
        sbxx[i] = 1;
        sbxy[i] = 3;
        sbyy[i] = 2;
        // Only step 2 sets a non-zero flag, so a test can tell which row it ended up on.
        ibr[i] = row == 2 ? 0x10001 : 0;
    }
    for (int l = 0; l < NR; ++l) {
        // Step 3 gives 0.03 and 0.02: the previous level of a step equals the level the step
        // before it returned, so the two agree whichever one the caller keeps.
        meanLevel[l] = 0.01 * row;
        meanLevelPrev[l] = 0.01 * (row - 1);
        sxxPrev[l] = 1;
        sxyPrev[l] = 3;
    }
    *status = row == r.fdcalcStatusNaLinha ? SWELKIN_SHALLOW_STOKES : 0;
}

inline void liberaMPO1()
{
    registro().chamadas.push_back("LIBERAMEMMPO1");
}

inline void inimodels(CORVANE_PARAMS(SWELKIN_INIMODELS_ARGS))
{
    registro().chamadas.push_back("INIMODELS");
    registro().inimodels = SwelkinInimodelsArgs{CORVANE_ARG_NAMES(SWELKIN_INIMODELS_ARGS)};
    // The spectral amplitudes form one block of T * P values, copied whole.
    registro().amplitudesIniciais.emplace_back(amplitudes, amplitudes + T * P);
    *omega = 0.5;
    *kbar1 = 0.25;
}

inline void grids(CORVANE_PARAMS(SWELKIN_GRIDS_ARGS))
{
    registro().chamadas.push_back("GRIDS");
    registro().grids = SwelkinGridsArgs{CORVANE_ARG_NAMES(SWELKIN_GRIDS_ARGS)};
    *dxs = dx;
    *md = 2;
}

inline void grids2(CORVANE_PARAMS(SWELKIN_GRIDS2_ARGS))
{
    registro().chamadas.push_back("GRIDS2");
    registro().grids2 = SwelkinGrids2Args{CORVANE_ARG_NAMES(SWELKIN_GRIDS2_ARGS)};
}

inline void cons(CORVANE_PARAMS(SWELKIN_CONS_ARGS))
{
    registro().chamadas.push_back("CONS");
    registro().cons = SwelkinConsArgs{CORVANE_ARG_NAMES(SWELKIN_CONS_ARGS)};
}

inline void radstress(CORVANE_PARAMS(SWELKIN_RADSTRESS_ARGS))
{
    registro().chamadas.push_back("RADSTRESS");
    registro().radstress = SwelkinRadstressArgs{CORVANE_ARG_NAMES(SWELKIN_RADSTRESS_ARGS)};
    // The height is 1 here and row + 1 in FDCALCS, so successive rows read 1, 2, 3.
    for (int i = 0; i < P; ++i)
        height[i] = 1;
}

inline void fdcalcs(CORVANE_PARAMS(SWELKIN_FDCALCS_ARGS))
{
    Registro& r = registro();
    r.chamadas.push_back("FDCALCS");
    r.fdcalcs = SwelkinFdcalcsArgs{CORVANE_ARG_NAMES(SWELKIN_FDCALCS_ARGS)};
    for (int i = 0; i < P; ++i)
        height[i] = row + 1;
    *status = row == r.fdcalcsStatusNaLinha ? SWELKIN_NO_DIRECTION : 0;
    *shallow = row == r.rasoNaLinha ? SWELKIN_SHALLOW_STOKES : 0;
}

inline void rbcon(CORVANE_PARAMS(SWELKIN_RBCON_ARGS))
{
    registro().chamadas.push_back("RBCON");
    registro().rbcon = SwelkinRbconArgs{CORVANE_ARG_NAMES(SWELKIN_RBCON_ARGS)};
}

inline void liberaS()
{
    registro().chamadas.push_back("LIBERAMEMS");
}

// The recording library in `t` (the other tables as linked).
inline void instala(corvane::EngineBindings& t)
{
    // Everything is reset, the chosen answers included, so a test must set them after this call;
    // values set earlier would be lost.
    registro() = Registro{};
    t.swelkin.INREF = &inref;
    t.swelkin.INWAVE = &inwave;
    t.swelkin.INIMODEL = &inimodel;
    t.swelkin.GRID = &grid;
    t.swelkin.GRID2 = &grid2;
    t.swelkin.CON = &con;
    t.swelkin.FDCALC = &fdcalc;
    t.swelkin.LIBERAMEMMPO1 = &liberaMPO1;
    t.swelkin.INIMODELS = &inimodels;
    t.swelkin.GRIDS = &grids;
    t.swelkin.GRIDS2 = &grids2;
    t.swelkin.CONS = &cons;
    t.swelkin.RADSTRESS = &radstress;
    t.swelkin.FDCALCS = &fdcalcs;
    t.swelkin.RBCON = &rbcon;
    t.swelkin.LIBERAMEMS = &liberaS;
    setModelEngines(&t);
}

} // namespace swelkinfake
