// The rules a 1D transport model takes from its kind (MT1TIPOMODELO 0-10):
// its default folder name, the values a new model starts with, the
// constituents its two selectors offer (each entry tagged with its
// substance), and the pages and sub-pages it shows. One table that the
// window's pages read.
#pragma once

#include "Substancias.h"

#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

// The prefix of a model's default result sub-folder (the key follows it):
// "ME1D" for kind 0 (one generic tracer), "SORVEL" for the water-quality
// kinds.
QString PrefixoPastaTransp1D(int tipo);

// The parameter columns of a new model of kind `tipo` with their values:
// dispersion, filter, the salinity and temperature calculation choices, the
// Péclet limit, the decay and the kinetic constants.
std::vector<std::pair<const char*, QVariant>> ValoresNovoModeloTransp1D(int tipo);

// The constituent selectors: "Constituinte" of the boundary page and of the
// initial-condition page.
enum class TSeletorTransp1D { Fronteira, CondInicial };
struct TEntradaSeletor1D {
    TTipoSubstancia tag; // what a re-binding switches on
    const char* legenda; // the entry's caption
};
// The entries of `seletor` for kind `tipo`, in their order, by the
// salinity and temperature calculation choices (MT1TIPOCALCSALINIDADE and
// MT1TIPOCALCTEMPERATURA: 0 fixed, 1 computed, 2 from the coupled model).
std::vector<TEntradaSeletor1D> EntradasSeletor1D(TSeletorTransp1D seletor, int tipo, int calcSalinidade,
                                                 int calcTemperatura);

// The constituents whose limit values (page "Interface Dissipativa") kind
// `tipo` shows, by the two calculation choices: the generic tracer for kind
// 0, salinity and temperature while computed (choice 1), then the others of
// the kind.
std::vector<TTipoSubstancia> LimitesVisiveis1D(int tipo, int calcSalinidade, int calcTemperatura);

// What kind `tipo` shows: the kinetics page and the editability of the two
// calculation choices.
struct TPaginasTipo1D {
    bool reacoesCineticas;    // "Reações Cinéticas" (not for kinds 0 and 4)
    bool salinidadeEditavel;  // the salinity choice (read-only for kinds 4-7)
    bool temperaturaEditavel; // the temperature choice (read-only for kinds 4-6)
};
TPaginasTipo1D PaginasTipo1D(int tipo);
