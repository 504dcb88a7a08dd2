// The boundary conditions of a transport model by substance: the columns a
// substance tab selects (organic carbon on the BOD columns, the generic
// substance on the salinity ones), the letter its series rows carry, the
// bulk edits of land and open nodes and the node search. Every value bound;
// column names only from the fixed table.
#pragma once

#include "FiltroGrade.h"
#include "SubstanceList.h"
#include "Substancias.h"

#include <QChar>

#include <array>
#include <optional>
#include <vector>

class TADOConnectionZV;

struct TColunasFronteira {
    const char* valorTerra;
    const char* tipoTerra;
    const char* valorAberta;
    const char* modoTerra;
    const char* intervaloTerra;
    const char* modoAberta;
    const char* intervaloAberta;
};

// The substance of substance tab `aba` for kind `tipo` (the generic one for
// kinds 0 and 20; organic carbon taken as BOD).
TTipoSubstancia SubstanciaFronteira(int tipo, int aba);
const TColunasFronteira& ColunasFronteira(TTipoSubstancia s);

// The captions of the land node types, by their codes 0 to 3 ("0 -
// Prescrição do Fluxo Normal" ...), untranslated.
const std::array<const char*, 4>& TiposNoTerra();

// A bulk edit of land nodes: what is not given stays.
struct TAlteracaoTerra {
    std::optional<double> valor;
    std::optional<double> transicao;
    std::optional<int> tipoNo; // 0..3; none for "Não Altera"
};
struct TAlteracaoAberta {
    std::optional<double> valor;
    std::optional<double> periodo;
};
// The rows of model `mt2id` on mesh `malid` (and contour `conid` when not 0):
// all of them in one statement, or, with `nos`, the rows of those nodes one
// statement each. `filtro`, criteria on the table's own columns, narrows the
// one statement (its values bound; another column or operator raises).
// Returns the rows changed; nothing given changes nothing.
int AlteraNosTerra(TADOConnectionZV& c, int mt2id, int malid, int conid, const TAlteracaoTerra& a,
                   const TColunasFronteira& colunas, const std::vector<int>* nos = nullptr,
                   const TFiltroGrade* filtro = nullptr);
int AlteraNosAberta(TADOConnectionZV& c, int mt2id, int malid, int conid, const TAlteracaoAberta& a,
                    const TColunasFronteira& colunas, const std::vector<int>* nos = nullptr,
                    const TFiltroGrade* filtro = nullptr);
// Whether every criterion of `filtro` is on a column of `tabela` (else the
// edit runs node by node over the rows the grid shows).
bool FiltroNaTabela(TADOConnectionZV& c, const char* tabela, const TFiltroGrade& filtro);

// The contour of node `no` on the land (or open) boundary of the model;
// none when the node is not a boundary node of it.
std::optional<int> ContornoDoNo(TADOConnectionZV& c, bool aberta, int mt2id, int no);

// The step a new series row of a node and substance takes (rows + 1).
int ProximoPassoSerie(TADOConnectionZV& c, bool aberta, int mt2id, int no, QChar letra);
// Deletes step `passo` of the node's series and numbers the later steps down.
void RemovePassoSerieFronteira(bool aberta, int mt2id, int no, QChar letra, int passo);
