// What a 2DH transport model reads of the models around it: the hydrodynamic
// model that supplies its flow (built for reading when the transport model
// runs alone, or the running one of a coupled run), the 1D transport models
// coupled to that model's land boundary, and the absorbing node groups of the
// transport model. The model classes that own these implement the views; the
// transport models and their tests see only them.
#pragma once

#include "ModelFactory.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QObject;
class TModelo;
class TMalha;
class TParamAlagaSeca;
class TResultModelo;
class THidroVista;

class TAcoplamentoTransporte1D;
class Coupled1DModel;

// A 1D transport model coupled to a land node of the hydrodynamic mesh.
class TModTransporte1DVista {
public:
    virtual ~TModTransporte1DVista() = default;
    virtual void ConfiguraExecucao(bool Continua, double tolConv, double tolPerm, int ntermos, int modoInt) = 0;
    virtual void Inicializa(TAcoplamentoTransporte1D& acp, const std::vector<double>& conc, int numNos) = 0;
    // One step of the 1D model with the 2DH concentrations.
    virtual void ExecutaUmPassoTempo(TAcoplamentoTransporte1D& acp, const std::vector<double>& conc, int numNos) = 0;
    virtual void AlteraTempos(double tempoInicial, double tempoFinal, double PassoTempo, double intTempoEspacial,
                              double intTempoTemporal) = 0;
    virtual int codErro() const = 0;
    virtual bool executando() const = 0;
    // Current concentration per constituent and section, constituent-major.
    virtual const std::vector<double>& fCC0() const = 0;
    virtual double TempoInicialModelo() const = 0;
    virtual double TempoFinalModelo() const = 0;
    virtual double passoTempoModelo() const = 0;
    virtual double intResultEspacial() const = 0;
    virtual double intResultTemporal() const = 0;
};

// One 1D coupling of the hydrodynamic model: a 1D hydrodynamic model, its
// transport model (none until a 2DH transport model creates it; mt1id 0
// until then), and per coupled section the central 2DH node, the section
// (its SE1ID, and its index in the 1D mesh, -1 when absent; empty until the
// 1D model is known) and the node's position in the hydrodynamic model's
// land-boundary list.
class TAcoplamentoTransporte1D {
public:
    int32_t mh1id = 0;
    int32_t mt1id = 0;
    std::vector<int32_t> noCentral, se1id, secao, posNoCentralFT;
    // The hydrodynamic model's own 1D model of the coupling (not owned), null
    // when the hydrodynamic model was read without its 1D models.
    Coupled1DModel* hidro1D = nullptr;
    std::unique_ptr<TModTransporte1DVista> modTransp1D;
};

// What builds the 1D transport model of a coupling.
struct TCriaTransporte1D {
    QObject* window = nullptr;
    TAcoplamentoTransporte1D* acoplamento = nullptr;
    int32_t mt1id = 0;
    bool acoplado = false;
    double tempoInicial = 0, tempoFinal = 0;
};
struct TransporteUmDTag;
using FabricaTransporte1D = ModelFactory<TransporteUmDTag, TModTransporte1DVista, TCriaTransporte1D>;

// The absorbing node groups of a transport model: the nodes, their
// coefficients and, per substance, the absorbed concentration of each node
// (substance-major, fNumNos per substance).
class TAbsorcaoTransporte {
public:
    virtual ~TAbsorcaoTransporte() = default;
    // Brings the absorbed concentrations to the model time.
    virtual void Recupera(const TModelo& modTransp, double tempo) = 0;
    int32_t fNumNos = 0;
    int32_t fNumGrupos = 0;
    std::vector<int32_t> LISTA;
    std::vector<double> COEFABSOR, CONCABS;
    // Per group: the series interval and the absorption type.
    std::vector<double> intervaloTempo;
    std::vector<int32_t> TIPOABS;
};
struct TCriaAbsorcao {
    const TModelo* modTransp = nullptr;
    int32_t mt2id = 0;
    int32_t numNosMalha = 0;
    int32_t numSubstancias = 1;
    double intTempo = 0;
};
struct AbsorcaoTag;
using FabricaAbsorcao = ModelFactory<AbsorcaoTag, TAbsorcaoTransporte, TCriaAbsorcao>;
// The absorbing groups of a model: the registered builder's, or none.
std::unique_ptr<TAbsorcaoTransporte> CriaAbsorcao(const TCriaAbsorcao& args);

// The sediment models that the hydrodynamic run carries.
struct TSedimentosHidro {
    int32_t msdid = 0;        // non-cohesive sediment model, 0: none
    int32_t formula = -1;     // its formula index
    int32_t mt2idCoesivo = 0; // cohesive-sediment model, 0: none
    // Bed change per node of the running models (a coupled run), else null.
    const std::vector<double>* HCORR = nullptr;
    const std::vector<double>* HCORRCoesivo = nullptr;
};

// What the water-quality and cohesive-sediment models read of the
// hydrodynamic model beyond the rest: the von Kármán constant, whether it runs
// with the baroclinic effect, its lists of output levels and depths, and the
// wind speed per node of its wind (null: calm).
struct TQualidadeHidro {
    double cteVonKarman = 0.4;
    bool comEfeitoBaroclinico = false;
    std::vector<int32_t> niveis;
    std::vector<float> profundidades;
    const std::vector<double>* vento = nullptr;
};

// The hydrodynamic model as the transport models read it.
class THidroTransporte {
public:
    virtual ~THidroTransporte() = default;

    virtual int32_t MDHID() const = 0;
    virtual const QString& estadoExecucao() const = 0;
    virtual const TMalha& Malha() const = 0;
    virtual double passoTempoModelo() const = 0;
    virtual double TempoInicialModelo() const = 0;
    virtual double TempoFinalModelo() const = 0;
    virtual const TParamAlagaSeca& pas() const = 0;
    virtual int32_t fIncluiEfeitoOndas() const = 0;
    virtual int32_t fNumPontosVertical() const = 0;
    virtual const TSedimentosHidro& sedimentos() const = 0;
    bool fComModSed() const { return sedimentos().msdid > 0 || sedimentos().mt2idCoesivo > 0; }

    // The coupled water-quality model: its id and results folder, if any.
    struct ModeloQualidade {
        int32_t mt2id = 0;
        QString diretorioResultados;
        int32_t tipoModelo = 0; // its kind (MT2TIPOMODELO)
    };
    virtual std::optional<ModeloQualidade> mqaAcoplado() const = 0;

    // The land boundary: its node numbers in the model's walk order and the
    // numbers (as text) of the nodes that carry a discharge.
    virtual const std::vector<int32_t>& NosFronteiraTerra() const = 0;
    virtual const QStringList& NosComVazao() const = 0;
    // Land nodes of each contour, in the list's order.
    virtual const std::vector<int32_t>& NosPorContornoTerra() const = 0;
    // Nodes of its sills and ducts.
    virtual const std::vector<int32_t>& NosSoleira() const = 0;
    virtual const std::vector<int32_t>& NosDuto() const = 0;

    // Per-node evaporation, precipitation and infiltration (m/s).
    virtual void IniciaFluxos(const TModelo& modelo, const TResultModelo& cv, double tempo) = 0;
    virtual void RecuperaFluxos(double tempo) = 0;
    virtual const std::vector<double>& Evaporacao() const = 0;
    virtual const std::vector<double>& Precipitacao() const = 0;
    virtual const std::vector<double>& Infiltracao() const = 0;

    virtual std::vector<TAcoplamentoTransporte1D*> acopla1d() = 0;

    // Handles an engine code after a step: recoverable codes adjust the
    // model's solver settings and reset the code; any other stops the run.
    virtual void TrataErroSolver(TModelo& modelo, int& codigo, double fator1, double fator2, int nInc, int nMax,
                                 const QString& rotulo, QString& msgExec) = 0;

    // The current step of a running model (coupled runs), else null.
    virtual const THidroVista* vista() const = 0;

    // What the water-quality and cohesive-sediment models read besides.
    virtual const TQualidadeHidro& qualidade() const;
};
