// The rows of a sediment model beyond its own: what a new model starts with,
// the rows made for it on its mesh, the move of its inputs to a compatible
// mesh, the result times in its folder, and who keeps it from being deleted.
#pragma once

#include <QString>
#include <QVariant>

#include <cstddef>

#include <utility>
#include <vector>

class TADOConnectionZV;

// The columns a new model row starts with (the study's id included).
std::vector<std::pair<const char*, QVariant>> ValoresPadraoModSed(int estid);

// The rows a model gets on its mesh: an erodible-thickness limit of 5.0 m at
// every node, a boundary row of node type "0" at every boundary node and a
// zero solid discharge there per class of the model. With `apaga` the model's
// stations, limits, boundary rows, continuation condition and bed-region nodes
// go first (a new mesh); otherwise only the missing kinds are made. All in
// one transaction: a failure rolls every statement back and is raised.
struct TLinhasMalha {
    bool apaga = false;
    bool limites = true;
    bool fronteira = true;
};
void CriaLinhasMalha(TADOConnectionZV& conn, int msdid, int malid, const TLinhasMalha& o);

// The inputs of a model moved from mesh `velha` to the compatible mesh `nova`:
// bed-region nodes, limits, continuation condition, stations, and the boundary
// rows paired contour by contour (the discharges follow by the database's
// cascading key). One transaction, raised and rolled back on failure.
void MoveEntradasParaMalha(TADOConnectionZV& conn, int msdid, int velha, int nova);

// How many stored spatial result times the folder `pasta` holds, from
// `inicio` every `intervalo` (rounded to a whole number of steps `passo`) up
// to `fim`, stopping at the first missing file. With `numNos` > 0 a file
// without one row per node ends the count too, named in `problema`, as do
// a step that no longer moves the time (below half a millisecond, or lost
// in the time's rounding) and a count reaching kMaxTemposListados.
int ContaTemposResultado(const QString& pasta, double inicio, double fim, double passo, double intervalo,
                         std::size_t numNos = 0, QString* problema = nullptr);

// The hydrodynamic models that name a sediment model (MODELOHIDRODINAMICO.MSDID).
struct TUsoModSed {
    int quantos = 0;
    QString titulo;      // of the first
    int mdhid = 0;       // of the first
    bool rodado = false; // the first is neither "NT" nor "VE"
};
TUsoModSed UsoModSed(TADOConnectionZV& conn, int msdid);
