// The time series of a finished sediment run written out: at stations, from
// their stored series, and at mesh nodes, from the stored spatial results of
// the chosen times; as comma-separated text for the graph program (header,
// four time columns, one block of values per point, the section discharge)
// or as the table of the result window.
#pragma once

#include "LeitoresModSed.h"
#include "SharedRoutines.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// What the builders need of the model: its kind, the chosen formulas (codes
// in code order), the class names by id and the day number of time 0.
struct TModeloSerieSed {
    bool unico = true;
    std::vector<int> formulas;
    QStringList classes;
    double t0 = 0;
};
class TADOConnectionZV;
// The kind, chosen formulas and classes of model `msdid` (t0 left 0).
TModeloSerieSed ModeloSerieSed(TADOConnectionZV& c, int msdid);
// The table file of the scratch folder that the window's tables are written
// to and the result window shows.
QString ArquivoTabelaSed();
// The short codes of formulas ("AW", ..., "YA").
QStringList SiglasFormulasSed(const std::vector<int>& formulas);

// No section (any other angle, radians from the X axis, draws one).
inline constexpr double kSemSecaoSed = 500.0;

// The stations `estacoes` (names `nomes`) from their series files in
// `pastaResultados`: text (true) or the table of the one station. Returns the
// output times of the last station read; a missing or unreadable file
// raises the reader's message and nothing is written.
int GravaSerieEstacoesSed(const QString& arquivo, const TModeloSerieSed& m, const QString& pastaResultados,
                          const std::vector<TEstacaoMS>& estacoes, const QStringList& nomes, bool texto, double alfa);

// A node of the node list: its name as listed, number and stored coordinates.
struct TNoSerieSed {
    QString nome;
    int no = 0;
    double x = 0, y = 0;
};
// The wait window of the node builder: started with the step count, a step
// with its text (true when the user cancelled), closed.
struct TEsperaSerieSed {
    std::function<void(int passos)> inicia;
    std::function<bool(const QString& texto)> passo;
    std::function<void()> fecha;
};
// The nodes `nos` at the times `tempos` (s), each read once through `le`.
// Text mode returns the time rows written minus one, table mode 0. What was
// built is saved also when a step fails or the user cancels (then the
// failure goes on to the caller).
int GravaSerieNosSed(const QString& arquivo, const TModeloSerieSed& m, const std::vector<double>& tempos,
                     const std::vector<TNoSerieSed>& nos, bool texto, double alfa,
                     const std::function<TResultadoEspacialMS(double tempo)>& le, const TEsperaSerieSed& espera = {});

// The results of one time as the result window's table: one row per node
// (1-based) with its stored coordinates; one sediment: SED (the first class
// name), Δh and |q| per chosen formula, then NO; several classes: NO, Δh and
// |q| per class.
void GravaResultadoNosSed(const QString& arquivo, const TModeloSerieSed& m, const TRealArray& x, const TRealArray& y,
                          const TResultadoEspacialMS& r);
