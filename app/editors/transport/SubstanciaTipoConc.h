// The concentration-type lists of the window (the station and result check
// lists and the filter drop-down): the vocabularies a kind lists, and the
// substance behind each entry.
#pragma once

#include "Substancias.h"

#include <QString>
#include <QStringList>

#include <vector>

// One row of a concentration-type vocabulary (CODIGOSINTERNOS).
struct TLinhaTipoConc {
    QString descricao; // CIDESCRICAO
    QString codigo;    // CICODIGO
};

// The vocabulary types (CITIPO) kind `tipo` lists, in order: for kinds other
// than 1 and 4 to 7 with salinity or temperature computed by the model
// ("1"), first "TPSAL_TEMP" (both), "TPSAL" or "TPTEMP"; then the kind's own
// vocabulary (kind 10 lists "TPTODOS", as kind 1). Kinds 0 and 20 list none.
QStringList VocabulariosTipoConc(int tipo, const QString& calculoSal, const QString& calculoTemp);

// The entries of the lists.
struct TTiposConc {
    QStringList descricoes;
    std::vector<TTipoSubstancia> substancias;
};
// The entries of the rows of kind `tipo` (kinds 0 and 20: the one entry
// "Euleriano"): each row's substance is the one whose code is the first
// letter of CICODIGO (kind 9 reads "D" as organic carbon); a row whose letter
// names no substance is left out.
TTiposConc MontaTiposConc(int tipo, const std::vector<TLinhaTipoConc>& linhas);

// The substance of each entry of the lists of the window shown last; the
// result pages index their field names by it.
extern std::vector<TTipoSubstancia> SubstanciaTipoConc;
