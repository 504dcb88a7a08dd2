// The import of a mesh from an Argus ONE file into the current MALHA row:
// first everything that can fail without touching the database (read,
// optional merge of triangle pairs, renumbering for a small band), then one
// run of the program's import block (ImportTransaction.h) that removes the
// mesh's models and old geometry, writes the nodes, elements, contours and
// the mesh figures; on any failure the mesh and its models stay as they
// were. Result folders go after the commit.
#pragma once

#include "ImportLists.h"
#include "MeshRenumbering.h"
#include "TextImport.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace importacao {

// A mesh read and renumbered, ready to be written.
struct TMalhaLida {
    Tnos nos;
    Telem elementos;
    bool semProfundidade = false;
    int bandaAntes = 0;
    TRenumeracao renumeracao;
};

// Reads `arquivo`, merges triangle pairs when asked and renumbers. False with
// `mensagem` set on the reader's refusal or a renumbering error ("Erro na
// conectividade da malha.").
bool PreparaMalha(const QString& arquivo, bool juntaTriangulos, TMalhaLida& malha, QString& mensagem);

// A box the user sees after the import: 0 warning, 1 error (advisory: the
// mesh is written when they appear).
struct TAvisoImportacao {
    int tipo = 0;
    QString texto;
};

// What the import wrote, for the window's arrays and summary.
struct TResultadoImportacao {
    int nElem = 0, nNos = 0, triangulos = 0, quadrilateros = 0;
    double volume = 0, area = 0, areaMolhada = 0;
    bool comFiguras = false; // false for linear elements (figures left empty)
    TIntArray nod;           // renumbered, 11-column layout
    TRealArray x, y, h;      // by new node number
    TRealArray area_nos;     // influence areas
    std::vector<TAvisoImportacao> avisos;
};

// Progress: the dialog page ("Importando", "Fronteira"), position, maximum.
using TProgressoImportacao = std::function<void(const QString& pagina, int posicao, int maximo)>;

// Writes `malha` as the geometry of mesh `malid`. With `removeModelos` every
// model of the mesh goes in the same transaction (as ExecutaRemocaoModelos
// removes them, with every row that names them) and their result folders
// under `diretorioBase` after it; without it the caller has found none. Lists that do not hold their nodes raise
// "Erro na conectividade da malha." before anything is written; a failure of
// the writes rolls them back whole, goes to the log and is shown through
// `ui` in its own words, and gives no result.
std::optional<TResultadoImportacao> GravaMalha(int malid, const TMalhaLida& malha, bool removeModelos,
                                               const QString& diretorioBase, const TImportacaoUi& ui = {},
                                               const TProgressoImportacao& progresso = {});

// The vertex flag of every node ("T" or "F"): decided by the first element,
// in element order, holding the node, at the first slot j holding it: "T"
// for an element of at most 4 slots, for a 6-slot element when j <= 3, for
// any other when j <= 4. A node that no element holds is a vertex.
std::vector<char> VerticesNos(int nNos, const Telem& elementos);

} // namespace importacao
