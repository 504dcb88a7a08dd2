// The point sources of one substance of a 2DH transport model: the source
// kind and its parameters, the source nodes with their values in the table
// `cnf` the engine step receives (8 columns of numNos entries, column-major),
// and for a variable source the series of concentration and dilution,
// brought to each model time.
//
// Built in the window thread; the series steps are read in the model's
// worker thread through a connection of its own.
#pragma once

#include "SeriesWindow.h"
#include "Substancias.h"
#include "TConsultaAmostra.h"

#include <cstdint>
#include <memory>
#include <vector>

class TModTransporte;

class TFonteEuleriano {
public:
    TFonteEuleriano(TModTransporte& modTransp, TTipoSubstancia tipoSbs);
    virtual ~TFonteEuleriano();
    TFonteEuleriano(const TFonteEuleriano&) = delete;
    TFonteEuleriano& operator=(const TFonteEuleriano&) = delete;

    // Columns 1 and 2 of cnf at tempoModelo for a variable source.
    void Recupera(const TModTransporte& modTransp, double tempoModelo);
    // The interval warning of a variable source.
    bool Verifica(TModTransporte& modTransp) const;
    double valor(int coluna, int no) const { return cnf[static_cast<std::size_t>(coluna) * numNos + no]; }

    uint8_t fTipo = 6; // 0 "P", 1 "V", 2 "T", 3 "C", 4 "S", 6 "I"
    TTipoSubstancia fTipoSubst;
    double fTaxaSolubCarbono = 0; // per second
    double fRazaoSubstCarbono = 0;
    double fIntervaloTempo = 0;
    int32_t numNos = 0;
    int32_t fNumMaxInf = 0;
    std::vector<double> cnf;

protected:
    // The source rows' filter (model, mesh, series code).
    QString filtro() const { return fFiltro; }

private:
    void leParametros(int mt2id);
    void leNos(const TModTransporte& mt);
    void preparaSerie(const TModTransporte& mt);
    void lePasso(int32_t passo, std::vector<double>& valores);

    QString fFiltro;
    std::vector<int32_t> fNos; // source node numbers, ascending
    SeriesWindow fJanela;      // series i concentration, numNos + i dilution
    std::unique_ptr<TConsultaAmostra> fQry;
};
