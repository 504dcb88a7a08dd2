// The statistics of a transport run over a window of result times, one value
// per mesh node: the percentage of the times at which the clauses of the
// occurrence filter hold, the value of a variable at one time or its mean,
// the bed quantities of the cohesive-sediment kind, the water age of a
// decaying tracer and the time at which a node reaches a target value. The
// values go to a comma-separated text file for the map program or to a
// result table for the result window.
#pragma once

#include "AvaliaClausulas.h"
#include "Substancias.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

// Result types: what a node's value is.
enum TTipoResultadoEstatistico {
    treDeltaH = 0,          // Σ (H + R), kind 20
    treDeltaZ = 1,          // Σ (−H + R), kind 20
    treBatimetria = 2,      // Σ (H + d + R), kind 20
    treCotaFundo = 3,       // Σ (−(H + d) + R), kind 20
    treValor = 4,           // Σ v, every kind
    treIdadeAgua = 5,       // −T90 ln(Σ v) / (unit ln 10), kind 0
    treTempoAlvo = 6,       // first crossing of the target / unit, kind 0
    treMassaDepositada = 7, // Σ (−H M), kind 20
};

// The inputs, in the routine's order.
struct TEntradaCampoEstatistico {
    int tipoModelo = 0;      // 0, 1 to 10, 20
    int malid = 0;           // the model's mesh
    double tInicial = 0;     // first result time of the window (s)
    double tFinal = 0;       // last result time of the window (s)
    double dt = 0;           // interval of the spatial results (s)
    double altitude = 0;     // mesh altitude, for the oxygen saturation
    bool ocorrencia = false; // count the times at which the clauses hold
    bool media = false;      // average over the window instead of one time
    bool texto = false;      // the map program's text file, else the result table
    bool tresD = false;      // the 3D files "CNI"/"CPL" instead of "CON" (value mode)
    QString pasta;           // the model's results folder
    QString saida;           // the output file
    QString variavel;        // field name, ";"-list or "CONC_OD-ODSAT"
    // The clause rows (occurrence mode) and, for water-quality kinds, the
    // items of the grid's type column with the substance of each.
    std::vector<ClausulaOcorrencia> clausulas;
    QStringList tiposClausula;
    std::vector<TTipoSubstancia> substanciasClausula;
    QVariant nivel;        // chosen 3D level, null when none
    QVariant profundidade; // chosen 3D depth (m)
    int mt2id = 0;         // the model (bed regions of kind 20)
    int tipoResultado = treValor;
    double unidade = 1;    // divisor of times: 1, 3600, 86400
    double referencia = 0; // added at each time to the bed quantities
    double T90 = 0;        // time of a tenfold decay of the tracer (s)
    double alvo = 0;       // target value of type 6
    bool subindo = true;   // type 6 looks for a rise to the target (else a fall)
};

// What the routine returns: the largest and smallest value written and the
// number of mesh nodes.
struct TExtremosEstatistico {
    double maximo = -1e100;
    double minimo = 1e100;
    int numNos = 0;
};

// The mesh nodes in node order: coordinates and depth (positive downwards).
struct TNosEstatistico {
    std::vector<double> x, y, z;
};

// The wait window of the occurrence count; every member may be empty.
struct TAguardeEstatistico {
    std::function<void(int passos)> abre;
    std::function<void(const QString& mensagem)> passo;
    std::function<bool()> cancelado;
    std::function<void()> fecha;
};

// Computes the node values and writes the output; `massaSeca` gives the dry
// specific mass of node n's bed region (0 for a node in no region), used by
// kind 20. An empty clause list in occurrence mode is refused before any file
// is read; a missing result file or field fails with its error.
TExtremosEstatistico CalculaCampoEstatistico(const TEntradaCampoEstatistico& e, const TNosEstatistico& nos,
                                             const std::function<double(int no)>& massaSeca,
                                             const TAguardeEstatistico& aguarde = {});

// The same on the project: the nodes of mesh `malid`, the bed of model
// `mt2id` and the program's wait window, the hourglass on meanwhile.
TExtremosEstatistico CalculaCampoEstatistico(const TEntradaCampoEstatistico& e);

// The mesh nodes of `malid` in node order.
TNosEstatistico NosEstatisticoDaMalha(int malid);

namespace textos_estatistico {
inline constexpr const char* kRecuperando = "Recuperando valores no tempo: %s";
inline constexpr const char* kSemClausulas =
    "Não há condições no filtro. Insira pelo menos uma condição para calcular a ocorrência.";
inline constexpr const char* kArquivoCurto = "O arquivo %s tem menos linhas que a malha tem nós.";
} // namespace textos_estatistico
