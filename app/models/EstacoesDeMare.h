// The tide stations of a 2DH or 1D mesh with their harmonic constants, and
// the undated tide at a point: a harmonic sum per station combined over the
// stations by inverse-distance weighting.
#pragma once

#include "ConstantesMare.h"
#include "Georeferencia.h"

#include <QDate>

#include <memory>
#include <vector>

class TModelo;

class TEstacoesDeMare {
public:
    // Reads the stations of mesh `malid` (a 1D mesh when Malha1D), their
    // coordinates converted to metres through the mesh's georeference.
    TEstacoesDeMare(int malid, bool Malha1D, const TGeoreferencia& geo);

    int qtd() const { return static_cast<int>(coordX.size()); }

    // Loads every station's constants, in station order; with a model, a
    // skipped constant stops the model's build with code 105. A substitute
    // that needs the user's word is asked over the model's window through
    // the question the program installed (DefinePerguntaSubstituicaoMare).
    void RecuperaConstantesMare(TModelo* modelo, bool MareDatada, bool comFreq, bool emGrau);
    // True when no station has a phase beyond the project's unit.
    bool FaseConstantesMareEhConsistente() const;

    // The undated tide at (xNo, yNO): per station Σ amp·cos(θ − pha), or
    // Σ amp·sin(θ + pha) in the older form, θ = 2π·freq·(tempo + DifFase)/3600,
    // pha in radians; then the inverse-distance combination of the stations.
    // Used by one thread at a time (the model's worker).
    double CalculaMareNaoDatada(double tempo, double DifFase, double distMinima, double Potencia, double xNo,
                                double yNO, bool usaFormAntiga) const;

    // The start date of the model (the predictions' reference date).
    void InicializaDadosMare(const QDate& dataInicial);

    std::vector<std::unique_ptr<TConstanteMare>> constMare;
    std::vector<int> edmid;
    std::vector<double> coordX, coordY;
    int IDD0 = 0, IMM0 = 0, IYY0 = 0;
    int IMMP = 0;
    int malhaID = 0;

private:
    mutable std::vector<double> fValores; // per station, the sum of the last call
};
