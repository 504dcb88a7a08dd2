// Pieces the series writers share: texts, the output table and worksheet,
// the quantities derived at one point of a series.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <initializer_list>

namespace corvane {
class ClientDataSet;
}

namespace series {

// Components below 1e-20 in magnitude are taken as 0.
inline double semResiduo(double x)
{
    return (x < 0 ? -x : x) < 1e-20 ? 0.0 : x;
}

// Milliseconds of a stored TEMPO, as a whole number.
int64_t milissegundos(double tempo);

// An empty table of double fields named `campos`, not yet tied to a file.
void criaTabela(corvane::ClientDataSet& ds, const QStringList& campos);
// Appends one row; values in field order, fewer values leave the rest empty.
void gravaLinha(corvane::ClientDataSet& ds, std::initializer_list<double> valores);
// Stores the table at `arquivo`, replacing an earlier file.
void salvaTabela(corvane::ClientDataSet& ds, const QString& arquivo);
// Writes the lines (LF ends) to `arquivo`, replacing it.
void salvaLinhas(const QString& arquivo, const QStringList& linhas);

// "Seg,Hora,dias,Data&Hora" in the user's language.
QString palavrasTempo();
// A value of a plain list: "%g" with a decimal point whatever the locale (the
// list's reader splits fields at commas).
QString formataG(double x);

// The quantities of one point and time of a series.
struct PontoSerie {
    double U = 0, V = 0, H = 0; // velocity and the water column used for the discharges
    double QU = 0, QV = 0, modulo = 0, moduloQ = 0, tensao = 0;
};

// Unit discharges H U, H V, the moduli and the bottom stress of `p` (U, V, H
// set), with the roughness and the wave values for the stress.
void completaPonto(PontoSerie& p, bool comOndas, double rhoG, double rugosidade, double DPO, double UBM);

} // namespace series
