// The result files of a particle run and the reading of a stored run that
// is continued: the cloud (NUV), settled mass (SED) and concentration (CON)
// files per output time, the outgoing particles (FORA.CDS) and one file per
// containment boom (RECOLHA<id>.CDS), rows appended in place at every step,
// and the residence times (TEMPORESIDENCIA.CDS) at the end.
//
// Positions of a mesh in longitude and latitude are converted back to it
// when written and to metres when read. Times in the appended files are
// milliseconds, Round(t × 1000) half to even.
#pragma once

#include "ClientDataSet.h"

#include <QString>

class TDriftan;
class TEstadoRodadaML;
class TFonteLagrangeano;

class ArquivosML {
public:
    ArquivosML(TDriftan& ml, TFonteLagrangeano& FL, TEstadoRodadaML& e);
    ~ArquivosML();

    // Milliseconds of a model time, half to even.
    static double Milissegundos(double t);

    // The cloud file of time t and, when settled mass is stored, its SED file.
    void EscreveNuvem(double t);
    // The concentration file of time t.
    void EscreveConcentracao(double t);
    // FORA.CDS and the boom files at the start of a run: rows after time T
    // dropped (a new run's T is its start), the booms' last volume and stop
    // time taken; a missing file is created empty.
    void PreparaAcrescimos(double T);
    // The outgoing particles and the boom rows of the step at time t,
    // appended to their files.
    void AcrescentaPasso(double t);
    // TEMPORESIDENCIA.CDS from the region tables at the end of the run.
    void EscreveResidencia();
    // The state of the stored run at T: its cloud into the particle arrays,
    // its settled mass and its residence times.
    void LeContinuacao(double T);

    QString Caminho(const QString& nome) const;

private:
    void paraGeo(double& x, double& y) const;
    void paraMetrico(double& x, double& y) const;
    void escreveSedimentacao(double t);
    void leNuvem(double T);
    void leSedimentacao(double T);
    void leResidencia(double T);
    static void apara(const QString& arquivo, double T, corvane::ClientDataSet& ds);

    TDriftan& ml;
    TFonteLagrangeano& FL;
    TEstadoRodadaML& e;
    corvane::ClientDataSet fora;    // the outgoing rows of one step
    corvane::ClientDataSet recolha; // one boom row
};
