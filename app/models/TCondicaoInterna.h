// Internal conditions: the value at a conditioned node tied to two reference
// nodes by coefficients A, B (weights) and C (independent term), permanent or
// given as a series with its own interval, delivered at any model time by the
// clamped three-sample parabola of the station-or-node inputs. The engines
// receive fCOMCINT, fNumNosCond, fNCI and fPNCI every step.
#pragma once

#include "ModelViews.h"
#include "Substancias.h"
#include "TConsultaAmostra.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TModelo;

class TCondicaoInterna {
public:
    // Disabled: one empty condition (n = 1, zeros), so the engines always get
    // valid arrays.
    explicit TCondicaoInterna(bool comCInt);
    virtual ~TCondicaoInterna();
    TCondicaoInterna(const TCondicaoInterna&) = delete;
    TCondicaoInterna& operator=(const TCondicaoInterna&) = delete;

    // Brings the coefficients of the variable conditions to the model time.
    void Recupera(const TModelo& modelo, double tempo);

    int32_t fNumNosCond = 1;
    int32_t fCOMCINT = 0;
    std::vector<double> fintTempo;
    std::vector<double> fPNCI, fPNCI_t1, fPNCI_t2, fPNCI_t3;
    std::vector<int32_t> fPassoTempoCIInicial, fPassoTempoCI;
    std::vector<int32_t> fNCI;

protected:
    // Sizes the tables for n conditions of `colunasNos` node columns.
    void dimensiona(int n, int colunasNos);
    // Condition j: permanent coefficients, or a series of interval `intervalo`
    // placed at the sample of the elapsed time (not placed when the interval
    // is not positive: the check reports it).
    void definePermanente(int j, double A, double B, double C);
    void defineVariavel(int j, double intervalo, double tempoDecorrido);
    // Reads the next sample of condition i into its window; false, leaving
    // the window and its sample count as they were, when there is none.
    virtual bool LeProximoPasso(int i);
    virtual QString erroIndice() const { return QStringLiteral("Erro - Condição Interna."); }

    std::unique_ptr<TConsultaAmostra> qry; // columns: A, B, C of the sample

private:
    double parabola(int k, double s, double a) const;
};

// The hydrodynamic model's conditions of one value type (0 elevation, 1 velocity).
class TCondicaoInternaMH : public TCondicaoInterna {
public:
    TCondicaoInternaMH(const TModelo& hidro, int mdhid, int tipoValor, bool comCInt);
    void Verifica(TModelo& hidro) const;
    int32_t fTipo;

protected:
    QString erroIndice() const override { return QStringLiteral("erro nas condições internas"); }

private:
    int32_t fMDHID;
};

// A transport model's conditions of one substance (recirculation, weirs, ducts).
class TCondicaoInternaMT : public TCondicaoInterna {
public:
    // fronteira: the model's land boundary (a recirculation result node on it
    // gets the ten condition codes 3), or null.
    TCondicaoInternaMT(const TModelo& modTransp, int mt2id, TTipoSubstancia indSubst, bool comCInt,
                       TFronteiraTerraVista* fronteira);
    void Verifica(TModelo& modTransp) const;
    TTipoSubstancia fIndSubst;

private:
    QString sufixo() const;
    int32_t fMT2ID;
};

// The non-cohesive sediment model's conditions (four node columns).
class TCondicaoInternaMSNC : public TCondicaoInterna {
public:
    TCondicaoInternaMSNC(const TModelo& sed, int msdid, bool comCInt);
};
