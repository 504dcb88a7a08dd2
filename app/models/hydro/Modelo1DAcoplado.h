// One 2DH-1D coupling: a 1D hydrodynamic model whose open-boundary sections
// are attached to central nodes of element sides on the 2DH land boundary.
// Per attachment, in the order the rows were read: the 2DH node, the side
// length there, the section's place in the 1D open boundary and mesh, and
// the node's place in the land-boundary list. The 2DH model builds it; the
// 1D models read it in their coupled steps (the level at each node goes to
// its open-boundary entry; a 1D transport model takes the node's
// concentration at the section).
#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TModelo;
class Coupled1DTransport;
struct TAcoplamento1D;

// What the 2DH model uses of a coupled 1D hydrodynamic model. The 1D models
// implement it and register its builder (DefineFabricaCoupled1DModel).
class Coupled1DModel {
public:
    virtual ~Coupled1DModel() = default;
    virtual TModelo& modelo() = 0; // times, step, running flag, code and message
    virtual int32_t id() const = 0;
    // 0-based position of section se1id in the 1D mesh and in the 1D open
    // boundary, -1 when absent.
    virtual int32_t PosicaoSecao(int32_t se1id) const = 0;
    virtual int32_t PosicaoFronteiraAberta(int32_t se1id) const = 0;
    virtual double IntResultEspacial() const = 0;
    virtual double IntResultTemporal() const = 0;
    // Its own checks; a failed one propagates (corvane::EAbort).
    virtual void Verifica(bool iraExecutar) = 0;
    // Stores the 2DH model's times for the 1D model.
    virtual void AlteraTempos(double tempoInicial, double tempoFinal, double passoTempo, double intTempoEspacial,
                              double intTempoTemporal) = 0;
    virtual void ConfiguraExecucao(bool continua, double tolConv, double tolPerm, int32_t solver, int32_t ntermos,
                                   int32_t modoInt) = 0;
    virtual void Inicializa() = 0;
    // One 1D step with the 2DH solution (three values per node); a failure
    // is recorded in the model's codErro().
    virtual void ExecutaUmPassoTempo(const TAcoplamento1D& acp, const std::vector<double>& GRHS) = 0;
    // Filtered discharge per section.
    virtual const std::vector<double>& VAZFIL() const = 0;
};

// What the 2DH models use of a coupled 1D transport model; the 1D transport
// model implements it and the 2DH transport model stores it in the coupling.
class Coupled1DTransport {
public:
    virtual ~Coupled1DTransport() = default;
    virtual TModelo& modelo() = 0;
    virtual int32_t id() const = 0;
    virtual void Verifica(bool iraExecutar) = 0;
    // The initial concentrations of a run starting, or resuming, at
    // tempoInicio (model time, s).
    virtual void RecuperaCondicaoInicial(bool continua, double tempoInicio) = 0;
    // Initial concentration at `entrada` = section + substance position ×
    // NumSecoes().
    virtual double ConcentracaoInicial(int32_t entrada) const = 0;
    virtual int32_t NumSecoes() const = 0;
    virtual double IntResultEspacial() const = 0;
    virtual double IntResultTemporal() const = 0;
    virtual void AlteraTempos(double tempoInicial, double tempoFinal, double passoTempo, double intTempoEspacial,
                              double intTempoTemporal) = 0;
};

// Builds the coupled 1D model mh1id for the 2DH model's window and times.
using FabricaCoupled1DModel = std::function<std::unique_ptr<Coupled1DModel>(QObject* janela, int32_t mh1id,
                                                                            double tempoInicial, double tempoFinal)>;
void DefineFabricaCoupled1DModel(FabricaCoupled1DModel f);
const FabricaCoupled1DModel& FabricaModelo1D();

struct TAcoplamento1D {
    std::vector<int32_t> posSecaoFA;             // 1D open-boundary entry of each attachment
    std::vector<int32_t> noCentral;              // central 2DH node (1-based)
    std::vector<int32_t> secao = {};             // section in the 1D mesh (0-based, -1 when absent)
    std::vector<double> compLado = {};           // side length at the node, 0 when it is no side's central node
    std::vector<int32_t> posNoCentralFT = {};    // place in the land-boundary list, -1 when absent
    std::shared_ptr<Coupled1DModel> pradun = {}; // the coupled 1D hydrodynamic model
    Coupled1DTransport* modTransp1D = nullptr;   // a coupled 1D transport model, set by the transport model
    int numPares() const { return static_cast<int>(posSecaoFA.size()); }
};
