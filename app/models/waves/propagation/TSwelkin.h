// The wave propagation model: one row of REFDIF. Incident waves propagate
// over the bathymetry on a regular rotated grid (the GPO): one side runs
// across the coast (LTC), the other is the side on which the waves come in
// (LIO). A model may first run a larger offshore grid and start the local
// grid from its result, or take its first row from another model's result.
//
// Built and verified in the window thread (standalone) or by the coupled
// script of a 2DH hydrodynamic model; its grids are sampled in the thread
// that runs it. Points and origins given in longitude and latitude are
// converted about the geographic origin copied when the model is built.
#pragma once

#include "ArraysSwelkin.h"
#include "CamposResultadoMPO.h"
#include "ExecucaoMPO.h"
#include "Georeferencia.h"
#include "PontosMPO.h"
#include "TExecOndas.h"
#include "TGrade.h"
#include "TOndas.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TADOQueryZv;
class THidro;
class TMalha;
struct TDadosNos;
class TEstacoesMPO;
class MHAcopladoMPO;
class TCorridaBaseMPO;
class TCorridaMPO1;
class TCorridaMPOS;
namespace corvane {
class ClientDataSet;
}

class TSwelkin : public WavePropagationModel, public TArraysSwelkin {
    friend class TCorridaBaseMPO;
    friend class TCorridaMPO1;
    friend class TCorridaMPOS;

public:
    // Builds model `mpoid` for `window` (see the .cpp for the order); with
    // `acoplado` it belongs to the wave script of 2DH model `mdhid`. Without
    // a REFDIF row nothing is read or built. A database, mesh or model
    // failure leaves the constructor, freeing whatever was built.
    //
    // The model's points become metres in the frame of the mesh it works
    // on: `geoMH`, the frame of the running 2DH model's mesh, when given (a
    // coupled model's grid meets that model's nodes); else that of the mesh
    // joining its bathymetry; a model with neither takes the program-wide
    // geographic flag and its own grid origin as the frame's origin.
    TSwelkin(QObject* window, int32_t mpoid, bool acoplado, int32_t mdhid, const TGeoreferencia* geoMH = nullptr);
    ~TSwelkin() override;

    QString TipoModelo() const override { return QStringLiteral("MPO"); }

    // Every check of the model's data; with acopladoKelvra (the coupled
    // script) no start or end message goes out, the directions are not
    // asked about and a failed check raises to the caller.
    void Verifica(bool iraExecutar, bool acopladoKelvra) override;
    // Every control code (above 0) the checks and the construction can send,
    // ascending: what a window's error map has to place.
    static std::vector<int> CodigosControle();
    // Sends a failed check as 1050; a coupled model's text is prefixed
    // "MPO (title) : ".
    bool TestaCondicao(bool Condicao, int codCtrl, int CodErro1, const QString& msgErro1, int msgErr,
                       TMsgDlgBtn DefaultBtn) override;
    // One script row becomes the model's only wave.
    void AssimilaRoteiro(const TRoteiro& roteiro);

    // ---- the run (ExecutaSwelkin.cpp)
    // A standalone run: clears the result folder, builds the current and
    // depth fields on the grids.
    void Inicializa() override;
    // The mesh nodes join the depth points: their depth plus the bed change
    // of the coupled sediment model (a reader failure is warned with 1028,
    // code 1, and the nodes go without it).
    void AbsorveMalha(const TDadosNos& nos);
    // A standalone run: Executa(nullptr, nullptr, ...) with no nodes.
    void Executa() override;
    // Runs the offshore grid first when the model asks for it, then its own
    // grid; with `kelvra` and coupled nodes the fields reach the 2DH arrays
    // of `saida` (one value per 2DH node) and are smoothed there.
    bool Executa(MHAcopladoMPO* kelvra, const TnosAcoplados* nosAcoplados, TCamposNosMPO& saida);
    // The monochromatic and the spectral run of one grid (see ExecucaoMPO.h).
    bool ExecutaMPO1(TArgsExecucaoMPO& args);
    bool ExecutaMPOS(TArgsExecucaoMPO& args);
    // RESULT.CDS (`nome`) in the result folder with the run's field list.
    void CriaTabelaResultado(const QString& nome);
    // The options that decide the result files' optional fields.
    TOpcoesResultadoMPO OpcoesResultado(bool monocromatico) const;
    // Coupled transfer type 2: the node values gridded from the text file.
    void InterpolaNosAcoplados(const TnosAcoplados& nos, const QString& arquivoGrade, double vMin, double vMax,
                               std::vector<double>& alvo);

    // ---- result folder
    // Whether RDFDIRETORIO names one folder below the study's "Resultados"
    // (never empty, "." or ".." or a path).
    bool DiretorioResultadosValido() const;
    // Before a run: deletes the "*.CDS" files of the result folder, or
    // creates it (and "Resultados") when missing. A folder name that is not
    // valid is reported with 1026 naming it and stops the run (false, code
    // recorded); nothing is deleted.
    bool PreparaDiretorioResultadosMPO();

    // ---- depths and currents on the grids
    // The depth grid BAT-<id>.grd gridded from the depth points (asked with
    // 1084 when `pergunta` and the grid exists; again without asking when
    // RefazGrid) and sampled on the GPO into fDR and, with modeloAoLargo, on
    // the offshore grid into fDrLargo. False when the grid cannot be used:
    // the model's code is set and the run stops.
    bool InterpolaBatimetria(QObject* hnd, bool pergunta, bool modeloAoLargo, bool RefazGrid);
    // The current grids GRID-X<id>.GRD and GRID-Y<id>.GRD into fUR, fVR.
    bool InterpolaCorrente(bool fazGrid, bool modeloAoLargo);
    // Samples a grid file on the GPO, or on the offshore grid, into Valor.
    bool InterpolaGrade(const QString& NomeArqGrade, std::vector<double>& Valor, bool modeloAoLargo, bool fazGrid);

    // The geometry of the GPO or of the offshore grid.
    GeometriaGPO Geometria(bool modeloAoLargo) const;
    // The rotation of both grids from the X axis, degrees.
    double AnguloGrade() const { return fAnguloNorte + fAnguloLTCNorte; }
    // The project file the points are read from.
    const QString& ArquivoProjeto() const { return fArquivoProjeto; }
    const TGeoreferencia& Georeferencia() const { return fGeo; }

    // ---- identity
    int32_t fMPOID = 0;
    QString fTitulo;
    // ---- local GPO
    int32_t fMR = 0, fNR = 0, fND = 0;
    double fLTC = 0, fLIO = 0;
    double fOrigemX = 0, fOrigemY = 0;
    double fAnguloNorte = 0, fAnguloLTCNorte = 0;
    // ---- offshore grid
    int32_t fMRLargo = 0, fNRLargo = 0, fNDLargo = 0;
    double fLTCLargo = 0, fLIOLargo = 0, fDeslocLIOLargo = 0;
    double fOrigemXGrande = 0, fOrigemYGrande = 0;
    // ---- currents and input mode
    int32_t fICUR = 0;
    int32_t fiwave = 0, fiinput = 0, fModeloAcoplado = 0;
    // ---- options of the run
    int32_t fIBC = 0, fntype = 0, fioutput = 0, fismooth = 0;
    double fDT = 0, fPesoLocal = 0;
    std::array<int32_t, 3> fIff{};
    double fCoefAmortFundo = 0, fThet0 = 0;
    int32_t fNSeed = 0;
    double fKAP = 0, fConstGrav = 0;
    int32_t fSolAnalitica = 0;
    double ffpeak = 0, fNivelMareOnda = 0, fNivelMedio = 0;
    // ---- output selection
    bool fComVelFundo = false, fComLaminaDagua = false;
    bool fComTensaoRadSXX = false, fComTensaoRadSXY = false, fComTensaoRadSYY = false;
    bool fComCeleridadeOnda = false, fComCeleridadeGrupo = false, fComElevacaoSuperficie = false;
    int32_t fLinhaInicialLTC = 0, fLinhaFinalLTC = 0, fLinhaInicialLIO = 0, fLinhaFinalLIO = 0;
    // ---- interpolation grids
    TGrade fGradeBat, fGradeCor;
    // ---- the parent model that feeds this one
    QString fDiretorioModeloAcoplado;
    double fdyrModeloAcoplado = 0;
    int32_t fndModeloAcoplado = 0;
    double fPosicaoXOrigemModeloAcoplado = 0, fPosicaoYOrigemModeloAcoplado = 0;
    double fLTCModeloAcoplado = 0, fLIOModeloAcoplado = 0;
    // ---- coupling
    bool fAcoplado = false;
    int32_t fTipoTransferenciaValores = 0;
    std::unique_ptr<THidro> fKelvra; // built for its mesh, or none
    TMalha* fMalha = nullptr;        // the mesh whose nodes join the bathymetry, or none
    double fTempoMH = 0;
    // ---- owned parts
    std::unique_ptr<TOndas> fOnda;
    std::unique_ptr<TBatimetria> fBatimetria;
    std::unique_ptr<TCorrente> fCorrente;
    std::unique_ptr<TEstacoesMPO> fEstacao;
    // ---- interpolated fields
    std::vector<double> fDR, fDrLargo, fUR, fVR;
    // ---- the bed change of a coupled sediment model, added to the mesh
    // depths by Inicializa: fills one value per node of the mesh, or returns
    // false with the reader's message. Empty when there is none.
    std::function<bool(std::vector<double>& dz, QString& msg)> fLeAlteracaoFundo;
    // ---- result datasets of a run
    std::unique_ptr<corvane::ClientDataSet> tblResult, tblEstacao;
    // ---- folders
    QString fDirRascunho;
    bool fSalvouArqBatimetria = false;

    // Milliseconds of the run's clock.
    static uint32_t Tick() { return TickCount(); }

    // The message texts of the model.
    static const QString kRecursoMPO;

private:
    void leLinha(TADOQueryZv& q);
    void leModeloAcoplado(TADOQueryZv& q);
    void constroiMalha(TADOQueryZv& q, bool acoplado, int32_t mdhid);
    void defineGeoreferencia(const TGeoreferencia* geoMH);
    void calculaOrigemLargo();
    void verificaGrades();
    void verificaOndas(bool acopladoKelvra);
    void verificaLargo();
    void verificaJanela();
    void verificaPontos();
    void verificaCobertura(const std::vector<double>& X, const std::vector<double>& Y, size_t n, const TGrade& g,
                           const QString& nome, const std::array<int, 4>& codigos);
    void verificaGPO();
    // Stops the run on a grid that cannot be used.
    bool falhaGrade(const QString& texto);
    // Runs the engine over a grid: the spectral run or the run of one wave.
    bool executaGrade(TArgsExecucaoMPO& a);
    void transfereNos(const TnosAcoplados& nos, const TCamposNosMPO& locais, TCamposNosMPO& saida);
    void transfereGrade(const TnosAcoplados& nos, const TLimitesMPO& lim, TCamposNosMPO& saida);
    void suaviza(MHAcopladoMPO& kelvra, TCamposNosMPO& saida);
    // Grids column `colValor` of a point file over the grid record's window.
    void geraGrade(const QString& pontos, const QString& grade, const TGrade& g, double zMin, double zMax,
                   int32_t colValor);

    std::unique_ptr<TMalha> fMalhaPropria; // the mesh built here, when fMalha is not fKelvra's
    TGeoreferencia fGeo;
    QString fArquivoProjeto;
};

// Registers the model with the wave-propagation worker thread (TExecMPO);
// the program body calls it at start-up.
void RegistraSwelkin();
