// The harmonic constants of a tide station: their reading from the project
// database, the substitution of constituents that the dated prediction does
// not take, and the constants object of the tide classes.
#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <vector>

// The station's constants ordered by constituent number: kon the numbers,
// freq 3600 / period (cycles per hour) or, without comFreq, the period in
// seconds, amp the amplitudes, pha the phases in degrees (converted from
// radians when emGrau is false). For a dated prediction (MareDatada) a
// constant without a number, or whose constituent is replaced by none, is
// left out, and msgAviso keeps the last such notice. A substitute whose
// frequency differs by more than 0.001 % is first offered to the user in a
// question over hWnd.
void LeConstantesMare(int edmid, bool MareDatada, bool comFreq, int& ntc, std::vector<int32_t>& kon,
                      std::vector<double>& freq, std::vector<double>& amp, std::vector<double>& pha, QString& msgAviso,
                      QObject* hWnd, bool emGrau);

// The constituent that replaces constituent `Constante` (of type '0') in the
// prediction, or 0 when there is none or the user refuses it. `Frequencia`
// receives the substitute's NCMFREQUENCIA only when the user is asked.
int SubstituiConstanteMare(int Constante, QObject* Janela, double& Frequencia);

// The top-left corner of a 200 x 100 box centred on the window.
void PosicaoCentroJanela(QObject* janela, int& X, int& Y);

class TConstanteMare {
public:
    TConstanteMare() = default;
    // Loads the station's constants (see LeConstantesMare).
    TConstanteMare(int edmid, bool MareDatada, bool comFreq, QString& msgAviso, QObject* hWnd, bool emGrau);

    // Every stored phase is within the project's unit: 360 degrees, or 2π
    // radians (the loaded degrees converted back) when the project keeps
    // radians. A station without constants is consistent.
    bool FaseEhConsistente() const;

    int ntc = 0;
    std::vector<int32_t> kon;
    std::vector<double> freq;
    std::vector<double> amp;
    std::vector<double> pha; // degrees
    bool emGrau = true;      // the project's phase unit when loaded
};
