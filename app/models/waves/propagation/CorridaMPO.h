// What the monochromatic and the spectral run share: the grid, the amplitude
// input, the coupled nodes' and the stations' grid coordinates, the text file
// of the gridded transfer, the progress report and the failure path.
#pragma once

#include "EntradaAmplitudes.h"
#include "ExecucaoMPO.h"
#include "GradeCorrida.h"
#include "Swelkin.h"
#include "TravaSwelkin.h"

#include <QFile>
#include <QString>
#include <QTextStream>

#include <memory>
#include <optional>
#include <vector>

class TSwelkin;
namespace corvane {
struct SwelkinBinding;
}

class TCorridaBaseMPO {
protected:
    TCorridaBaseMPO(TSwelkin& m, TArgsExecucaoMPO& args);

    bool GradePropria() const { return !fArgs.modeloAoLargo; }
    bool Acoplado() const { return fArgs.mdhid != 0; }
    bool ComTexto() const;
    QString NomeModelo() const;

    // The feeding grid's LINHAMPL.CDS when this run takes its first row
    // from it; false (1026 sent) when the file is missing.
    bool AbreAmplitudes();
    bool ComEntradaAmplitudes() const;
    // The grid coordinates of the coupled nodes and of the stations; a
    // point outside the grid is logged once and takes no value.
    void CoordenadasNos();
    void CoordenadasEstacoes();
    // The text file of transfer type 2 with its header line.
    void AbreTexto();
    void LinhaTexto(double X, double Y, double sxx, double sxy, double syy, double dx, double dy, double ubm,
                    double wmsl, double alt, bool todos);
    // Grid stresses turned to the global axes.
    void Globais(double t, double u, double v, double& sxx, double& syy, double& sxy) const;
    // Progress after row step `k` of frequency `j` (1055 at most every 10).
    void Progresso(int j, int k);
    // A question 1035 with `texto`; the answer becomes the running flag.
    bool Pergunta(const QString& texto);
    // INREF's argument list over the run's depth and unit factors, and
    // INWAVE's once INREF has given the unit index.
    void ArgumentosInref(const double* depth, double* dconv, double* dconv2);
    void ArgumentosInwave(const double* dconv);
    // INREF with its status checks: status 3 goes through the model's check
    // (1050, code 1), any status stops the run (false).
    bool ChamaInref();
    // The program log and 1027 after a failure.
    void Falha(const QString& log, const QString& motivo);
    // The amplitude file ran out: 1026 and the run stops.
    void FaltaDeAmplitudes();

    TSwelkin& m;
    TArgsExecucaoMPO& fArgs;
    TGradeCorrida g;
    TEntradaAmplitudes fAmplitudes;
    bool fTemAmplitudes = false;
    std::vector<double> xgNo, ygNo, xgEst, ygEst;
    std::vector<char> noDentro, estDentro;
    QFile fArqTexto;
    QTextStream fTexto;
    std::optional<TravaSwelkin> fTrava;

    int32_t NumFreqs = 0;
    std::vector<int32_t> irow;
    double dx = 0, dy = 0, fDT = 0, dryDepth = 0;
    int32_t maxSubRows = 0, iu = 0, statusInref = 0;
    SwelkinInrefArgs inref{};
    SwelkinInwaveArgs inwave{};
};

const corvane::SwelkinBinding& swelkin();

// The text of the question asked when a grid holds shallow water that the
// Stokes model cannot take.
extern const QString kPerguntaUrsell;
