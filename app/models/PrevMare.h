// The dated tide of one tide station at a list of points (open-boundary nodes
// or the sea level of a coupled wave model), with the astronomical arguments
// and nodal corrections of the calendar date.
//
// The hydrodynamic engine's MONTACHD builds, per point and constituent, the
// term one model step Δ before its call time (ch) and two steps before (chp);
// it rebuilds them at the set-up and when the calendar month changes. Between
// rebuilds each term is a pure cosine of its constituent's frequency, so the
// three-term recurrence ch := 2cos(ωΔ)·ch − chp carries it forward by whole
// steps and the two latest terms give its value at any time in between.
#pragma once

#include "ConstantesMare.h"

#include <QDate>

#include <cstdint>
#include <vector>

class TPrevMare {
public:
    // NN1 points; lat in degrees; dt the model step (s); the simulation's
    // start, the restart time of this run and the final time (s).
    TPrevMare(const TConstanteMare& CteMare, const QDate& dataInicial, int NN1, double lat, double dt,
              double TEMPOINICIOSIMULACAO, double TEMPOREINICIO, double tempoFinal);

    // The tide at `tempo` at every point (phabv1: the time offset of each
    // point, s). The first call sets the tide up at the restart time; the
    // state then moves by whole model steps toward `tempo`, whatever step the
    // caller takes (PassoTempoExec is accepted for the callers' sake).
    void Calcula(double tempo, double PassoTempoExec, const std::vector<double>& phabv1, std::vector<double>& Nivel);
    // Sets the tide up at the restart time for a recurrence of step
    // passoTempo, without producing levels.
    void MontaConstituintes(double passoTempo, const std::vector<double>& phabv1);

    int numConstantesMare() const { return fcteMare.ntc; }
    // The time of the terms in ch (s); meaningful after the set-up.
    double TempoTermos() const { return fTempoBase + static_cast<double>(fPassos) * fPassoRecorrencia; }

    std::vector<double> ch, chp, twoc, sig;
    std::vector<int32_t> indx;
    int32_t IMMP = 0;
    int32_t IDD0 = 0, IMM0 = 0, IYY0 = 0;
    double fTime = 0;
    double fLatitude = 0;
    double fpassoTempoModelo = 0;
    double fTEMPOINICIOSIMULACAO = 0;
    double fTempoReinicio = 0;
    double ftempoFinal = 0;

private:
    int32_t chamaMONTACHD(double tempo, double passo, const std::vector<double>& phabv1);
    void montaNoReinicio(double tempo, double passo, const std::vector<double>& phabv1);
    // Moves the terms by whole steps (backward when negative).
    void move(long passos);
    void soma(double tau, std::vector<double>& Nivel) const;

    const TConstanteMare& fcteMare;
    std::vector<double> fFreq; // the table's frequencies, this object's own copy for the engine
    int fNumPontos = 0;
    bool fMontado = false;
    double fPassoRecorrencia = 0;
    double fTempoBase = 0; // time of ch at the last rebuild
    long fPassos = 0;      // whole steps moved since then
};
