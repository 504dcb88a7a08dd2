// The initial state of a hydrodynamic model (CONDICAOINICIAL, one row per
// mesh node) as its page changes it, free of widgets: the edit of many nodes
// at once, the text import, the import from a stored result (with the state
// of the coupled 1D models) and the smoothing of the initial levels.
#pragma once

#include "MeshSmoothing.h"
#include "TextImport.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// The edit dialog's values: each new value = old × factor + value, an empty
// value (nullopt) counting as 0.
struct TEdicaoCondicaoInicial {
    std::optional<double> elevacao, u, v;
    double fatorElevacao = 1, fatorUV = 1;
    // All three values empty: the dialog does nothing.
    bool vazia() const { return !elevacao && !u && !v; }
};

// Applies the edit to the rows of model `mdhid` on mesh `malid`: every row without a grid filter
// (`nosVisiveis` nullopt), else only the rows of the node numbers the filter
// shows. Every value is bound; one savepoint.
void AplicaEdicaoCondicaoInicial(int mdhid, int malid, const TEdicaoCondicaoInicial& e,
                                 const std::optional<std::vector<int>>& nosVisiveis);

// The text import: lines without data (blank, or "#" as the very first
// character) are skipped and not counted; data line k gives node k its level
// (field 2), U (field 3) and V (field 4); field 1 is not read. Fewer data
// lines than `numNos` is refused before anything changes with "Não existem
// linhas suficientes no arquivo para todos os nós.". One transaction: an
// unreadable field rolls back with the format message of its line
// (TextoFormatoIncorreto), any other failure with "Não foi possível fazer a
// importação, na linha %d." (the file's line number; the failure's own text
// to the log). The wait window gets numNos + 1 steps.
bool ImportaCondicaoInicialTexto(const QStringList& linhas, int mdhid, int malid, int numNos, const TImportacaoUi& ui);

// What the import from a result needs of the 1D side: the section key of a
// section name in a 1D mesh (0 when there is none) and the reset of the 1D
// transport models that use a 1D hydrodynamic model.
struct TLado1D {
    std::function<int(int m1did, const QString& secao)> secao;
    std::function<void(int mh1id)> reiniciaTransporte;
};
// The program's: TMalha1D's sections (each mesh read once per import) and
// ReiniciaModelosTransp1D when one is installed.
TLado1D Lado1DDoPrograma();
// Installs the program's reset of the 1D transport models (the 1D editors'
// unit, built elsewhere); empty: no reset.
void DefineReiniciaModelosTransp1D(std::function<void(int mh1id)> reinicia);

// The import from the stored result at `tempo` (seconds) of model `mdhid`
// on mesh `malid`, whose results lie in `pastaResultados`: row i of its "M"
// file gives node i its U, V and level (a file with fewer rows leaves the
// other nodes alone); every 1D model coupled to it returns to "NT" and its
// CONDINICPRADUN rows take the 1D result of the same time (flow when its
// MH1TIPOVALORCI is not 0, else velocity). One transaction; only after the
// commit are the 1D models' result files deleted and their transport models
// reset. A failure rolls everything back, shows "Não foi possível fazer a
// importação." and returns false: nothing else changes.
bool ImportaCondicaoInicialResultado(int mdhid, int malid, const QString& pastaResultados, double tempo,
                                     const TLado1D& lado1D, const TImportacaoUi& ui);

// The levels of the model's rows in node order (nodes 1..numNos; a missing
// row reads 0).
TRealArray ElevacoesIniciais(int mdhid, int numNos);

// Smooths the initial levels over the mesh (`nod`, `x`, `y` of the mesh
// loader) with the filter settings `p` and stores them, one savepoint.
void SuavizaElevacaoInicial(int mdhid, int malid, const TIntArray& nod, const TRealArray& x, const TRealArray& y,
                            const TParamSuavizacao& p);
