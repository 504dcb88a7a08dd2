// The sediment window's readers of a model's stored results: the classes of
// a model, the spatial result of one time (bed change, solid discharges and,
// for several classes, the classes' bed change and fraction), and the series
// of a list of stations with the solid discharge through the section they
// draw. Discharges are delivered in ton/day/m (the stored kg/(m·s) × 86.4).
#pragma once

#include "LeitoresTransporte.h"

#include <QString>
#include <QStringList>

#include <vector>

// The classes of model msdid, ordered by name ("N") or by id (anything else).
struct TClassesModSed {
    QStringList nomes;
    std::vector<int> ids;
    std::vector<double> diametros;
};
TClassesModSed LeClassesSedimento(int msdid, const QString& ordem);

// What one stored time holds, per node i of n (E formulas, C classes):
// dh[k·n + i] per formula (single sediment) or dh[i] (several classes, the
// depth change from the classes' DSEm, TFundoCamadas); qx, qy[k·n + i] or
// [i·C + c]; Em, DSEm[i·C + c].
struct TResultadoEspacialMS {
    std::vector<double> dh, qx, qy, Em, DSEm;
    TClassesModSed classes;
};

// The spatial result of model msdid (kind `tipoModelo`, 1 single sediment)
// at the time text `tempo` (a point as decimal separator) in the results
// folder of `diretorio`. A missing or unreadable file raises before anything
// is filled; a failure while reading raises "Erro na leitura do arquvio de
// sedimentos %s".
TResultadoEspacialMS LeArquivoMSD(const QString& diretorio, const QString& tempo, int tipoModelo, int msdid,
                                  int numFormulas, double fam, const TFundoCamadas& camadas);

// A station of a series list: its number and position.
struct TEstacaoMS {
    int numero = 0;
    double coordx = 0, coordy = 0;
};

// The series of the stations of one list, read one station after the
// other (in list order) into the same arrays; with a section angle `alfa`
// (radians from the X axis; 500 = no section) the solid discharge through
// the section drawn by the stations accumulates in Q (ton/day), by the
// trapezoidal rule over each pair of neighbouring stations.
class TLeitorSerieEstacaoMS {
public:
    // series: the classes of a several-classes model (ignored for one sediment).
    TLeitorSerieEstacaoMS(const QString& pastaResultados, int tipoModelo, int numFormulas, int series);

    // Station `indice` of `estacoes`. tempos[i] (s); dh, qx, qy, Q indexed
    // i + j·n for series j; Q has one more block (the total) for several
    // classes. Raises "O arquivo com os resultados da estação não foi
    // encontrado." for a missing file and "Erro na leitura do arquivo %s."
    // for a failure while reading it.
    void LeSerieEstacao(const std::vector<TEstacaoMS>& estacoes, int indice, double alfa, std::vector<double>& tempos,
                        std::vector<double>& dh, std::vector<double>& qx, std::vector<double>& qy,
                        std::vector<double>& Q);

private:
    QString pasta_;
    int tipoModelo_, numFormulas_, series_;
    std::vector<double> qnAnterior_; // normal discharge of the previous station, per series and time
};
