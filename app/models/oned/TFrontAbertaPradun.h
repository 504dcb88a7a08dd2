// The open boundary of a 1D hydrodynamic model: the level of each entry
// (a section of kind 1), permanent, by undated harmonic synthesis, from a
// given series, by dated tide prediction, or from a coupled 2DH model.
#pragma once

#include "PrevMare.h"
#include "SeriesWindow.h"
#include "TAcoplamento1D.h"
#include "TConsultaAmostra.h"
#include "TMalha1D.h"
#include "Verificador1D.h"

#include <QDate>

#include <memory>
#include <vector>

class TModelo;

// The times an open boundary needs of its model (s).
struct TTemposFrontAberta {
    double inicialModelo = 0, inicialSimulacao = 0, finalSimulacao = 0, passo = 0;
};

class TFrontAbertaPradun {
public:
    enum Tipo : int { Permanente = 1, Harmonica = 2, Serie = 3, Prevista = 4, Acoplada = 6 };

    // Reads the entries of model mh1id and, for kinds 2 and 4, the
    // constants of the mesh's tide stations (a problem there fails the
    // model's build with code 105 through `modelo`).
    TFrontAbertaPradun(TModelo* modelo, const TMalha1D& malha, int mh1id, int tipo, double intervaloTempo,
                       const QDate& dataInicial, double distMinima, double potencia, const TTemposFrontAberta& t);

    // A kind-3 series reaches the time when its step count covers it.
    bool ExistemValoresSuficientes(double tempoSimulacao) const;
    // Tide stations for kinds 2 and 4 (0/1), series long enough (1/40), every
    // entry in the network and in every series step (1/40, naming it).
    void Verifica(TVerificador1D& modelo) const;
    // Index (0..ns1-1) of the first entry at section key id, -1 when none.
    int Posicao(int32_t id) const;
    // The levels at `tempo` (with a coupling and the 2DH solution for kind 6).
    // A coupled entry outside the list, or a node outside the solution,
    // raises an error.
    void Recupera(double tempo, const TAcoplamento1D* acp, const std::vector<double>* euv);

    int tipo = 1;
    int ns1 = 0;
    std::vector<int32_t> secaoID, is1;
    std::vector<double> elevPerm, defasa, elev;
    double fDistMinima = 0, fPotencia = 0;
    double intervaloTempo = 0;
    int32_t NumMaxInf = 0;
    std::vector<std::unique_ptr<TPrevMare>> fprevisao;

private:
    void leEntradas(int mh1id);
    void contaPassos(int mh1id);
    void lePasso(int32_t passo, std::vector<double>& valores);
    void recuperaHarmonica(double tempo);
    void recuperaSerie(double tempo);
    void recuperaPrevista(double tempo);
    void recuperaAcoplada(const TAcoplamento1D& acp, const std::vector<double>& euv);
    // The point of entry i: the section's distance and the middle of its profile.
    void ponto(int i, double& x, double& y) const;
    QString nomeEntrada(int i) const;

    const TMalha1D& fMalha;
    int fModeloID = 0;
    TTemposFrontAberta fTempos;
    SeriesWindow fJanela;
    double fMaiorDefasagem = 0;
    QString fEntradaIncompleta; // first entry missing from some series step
    std::vector<char> fVisto;
    // The series query of the thread that reads the steps.
    std::unique_ptr<TConsultaAmostra> fQrySerie;
    const void* fLinhaSerie = nullptr;
    // Prediction buffers: per station the levels of every entry, per entry
    // the levels of every station.
    std::vector<std::vector<double>> fNiveis;
    std::vector<double> fNiveisEntrada;
};
