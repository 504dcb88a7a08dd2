// Values given per section of a 1D network, permanent or as a series with a
// fixed interval: the base of the lateral inflows and of the upstream
// boundary. Entries are the rows of the permanent table; a series adds, per
// entry, one value per series step (step k at the model start + (k - 1)
// intervals), interpolated by the parabola through three steps.
#pragma once

#include "SeriesWindow.h"
#include "TConsultaAmostra.h"
#include "TSecoes.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

// The three queries of a descendant; %1 is the model id. The series query
// takes the step as :PASSOTEMPO; both value queries select SE1ID first and
// the value second; the count query gives per SE1ID the number of distinct
// steps, the first and the last step.
struct TSqlInfEmSecao {
    QString permanente, variavel, contagem;
};

class TInfEmSecao {
public:
    // tipo 1 permanent, 2 variable (a variable kind without entries becomes
    // permanent); intervaloTempo in s; series step 1 lies at tempoInicialModelo.
    TInfEmSecao(const TSecoes& secoes, int modeloID, int tipo, double intervaloTempo, double tempoInicialModelo,
                const TSqlInfEmSecao& sql);
    virtual ~TInfEmSecao() = default;

    // True when every entry's series reaches tempoSimulacao: n values cover
    // n - 1 intervals from the model start.
    bool ExistemValoresSuficientes(double tempoSimulacao) const;
    // The name (or key) of the first entry whose section is not in the
    // network, or whose series lacks steps that the others have; empty when
    // there is none.
    QString SecaoIncompleta() const;

    // Brings the current values to `tempo`, reading as many series steps as
    // the time has passed; nothing for a permanent kind. A series step that
    // lacks an entry's row raises an error naming the section.
    void Recupera(double tempo);
    // Rewinds the series: the next Recupera seeks its step again.
    void Inicializa() { fJanela.define(fNumInf, fNumPassos, fTempoInicialModelo, fIntervaloTempo); }

    int numInf() const { return fNumInf; }
    int tipo() const { return fTipo; }
    // Section position (0-based) of each entry, -1 outside the network.
    const std::vector<int>& pos() const { return fPos; }
    const std::vector<int32_t>& secaoID() const { return fSecaoID; }
    const std::vector<double>& valor() const { return fValor; }

protected:
    // A descendant reads its own columns of a permanent row (entry i).
    virtual void LeLinhaPermanente(const class TADOQueryZv&, int) {}
    void carrega(); // called by the descendants' constructors

private:
    void lePasso(int32_t passo, std::vector<double>& valores);
    QString nomeEntrada(int j) const;

    const TSecoes& fSecoes;
    int fModeloID = 0;
    TSqlInfEmSecao fSql;
    int fTipo = 1;
    int fNumInf = 0;
    int32_t fNumPassos = 0; // steps of the longest series
    double fIntervaloTempo = 0;
    double fTempoInicialModelo = 0;
    std::vector<int> fPos;
    std::vector<int32_t> fSecaoID;
    std::vector<int32_t> fNumValores; // series values of each entry (0: none)
    std::vector<int32_t> fSemEntrada; // series keys without a permanent row, or with gaps
    std::vector<char> fVisto;         // entries read in the last series step
    std::vector<double> fValorCte, fValor;
    std::unordered_map<int32_t, int> fEntrada; // SE1ID -> entry
    SeriesWindow fJanela;
    // The series query on a connection of the thread that reads it (a run
    // reads in its worker thread, the checks in the window thread).
    std::unique_ptr<TConsultaAmostra> fQrySerie;
    const void* fLinhaSerie = nullptr;
};
