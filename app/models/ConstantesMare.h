// The harmonic constants of a tide station: their reading from the project
// database, the substitution of constituents that the dated prediction does
// not take, and the constants object of the tide classes.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QObject;

// A Yes/No question put to the user, true on Yes. The caller builds it over
// its window; an empty question is not asked and reads as No.
using TPerguntaSimNao = std::function<bool(const QString& texto)>;

// The station's constants ordered by constituent number: kon the numbers,
// freq 3600 / period (cycles per hour) or, without comFreq, the period in
// seconds, amp the amplitudes, pha the phases in degrees (converted from
// radians when emGrau is false). For a dated prediction (MareDatada) a
// constant without a number, or whose constituent is replaced by none, is
// left out, and msgAviso keeps the last such notice. A substitute whose
// frequency differs by more than 0.001 % is first offered to the user
// through `pergunta`.
void LeConstantesMare(int edmid, bool MareDatada, bool comFreq, int& ntc, std::vector<int32_t>& kon,
                      std::vector<double>& freq, std::vector<double>& amp, std::vector<double>& pha, QString& msgAviso,
                      const TPerguntaSimNao& pergunta, bool emGrau);

// The constituent that replaces constituent `Constante` (of type '0') in the
// prediction, or 0 when there is none or the user refuses it. A substitute
// whose frequency differs by more than 0.001 % is offered through `pergunta`
// first; `Frequencia` receives its NCMFREQUENCIA only then.
int SubstituiConstanteMare(int Constante, const TPerguntaSimNao& pergunta, double& Frequencia);

// The question of a model's build over the model's window (null for a model
// without one). The program installs it at start-up: the box centred on that
// window.
using TPerguntaNaJanela = std::function<bool(QObject* janela, const QString& texto)>;
void DefinePerguntaSubstituicaoMare(TPerguntaNaJanela pergunta);
// The installed question over `janela`; empty while none is installed.
TPerguntaSimNao PerguntaSubstituicaoMare(QObject* janela);

class TConstanteMare {
public:
    TConstanteMare() = default;
    // Loads the station's constants (see LeConstantesMare).
    TConstanteMare(int edmid, bool MareDatada, bool comFreq, QString& msgAviso, const TPerguntaSimNao& pergunta,
                   bool emGrau);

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
