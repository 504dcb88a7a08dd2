// What the readers and inputs of the framework read from models that are
// built elsewhere (the hydrodynamic, 1D, wave-generation, transport and
// sediment models). Each model class implements its view; the framework and
// its tests see only these.
#pragma once

#include <cstdint>
#include <vector>

class TModelo;

// A hydrodynamic model stepping in the same loop as its consumer.
class THidroVista {
public:
    virtual ~THidroVista() = default;
    // Level, U, V of the current step per node, as triples.
    virtual const std::vector<double>& fGRHS() const = 0;
    // 3D velocities, entry i + k·n for node i and vertical point k (k = 0 at the bed).
    virtual const std::vector<double>& fU0() const = 0;
    virtual const std::vector<double>& fV0() const = 0;
    // Depth per node.
    virtual const std::vector<double>& fH() const = 0;
    virtual int32_t fNumPontosVertical() const = 0;
};

// A wave-generation model stepping in the same run.
class TModGeracaoOndaVista {
public:
    virtual ~TModGeracaoOndaVista() = default;
    virtual const std::vector<double>& fTP() const = 0;
    virtual const std::vector<double>& fUBM() const = 0;
    virtual const std::vector<double>& fHSIG() const = 0;
    virtual const std::vector<double>& fSXX() const = 0;
    virtual const std::vector<double>& fSYY() const = 0;
    virtual const std::vector<double>& fSXY() const = 0;
    // Mean wind angle per node of its wind, radians.
    virtual const std::vector<double>& fangMedia() const = 0;
};

// A 1D hydrodynamic model stepping in the same loop: one entry per section.
class TKelvra1DVista {
public:
    virtual ~TKelvra1DVista() = default;
    virtual const std::vector<double>& EF() const = 0;     // level
    virtual const std::vector<double>& UF() const = 0;     // velocity
    virtual const std::vector<double>& VAZFIL() const = 0; // discharge
    virtual const std::vector<double>& AHF() const = 0;    // wetted area
    virtual const std::vector<double>& RH() const = 0;     // hydraulic radius
};

// The land boundary of a transport model: NN2 nodes, NBV2 a column-major
// table of NN2 rows and 11 columns (column 0 the node number, 1 to 10 the
// condition codes).
class TFronteiraTerraVista {
public:
    virtual ~TFronteiraTerraVista() = default;
    virtual int32_t NN2() const = 0;
    virtual int32_t* NBV2() = 0;
};
