// The kinds of 1D transport model: the code-table list that names each
// kind's constituents and the prefix of its default result sub-folder.
#pragma once

#include <QString>

struct TTipoTransporte1D {
    int tipo;
    const char* listaConstituintes; // CODIGOSINTERNOS type; null for one generic concentration
};

// The kind `tipo` (0 to 10); null outside that range.
const TTipoTransporte1D* TipoTransporte1D(int tipo);

// The default result sub-folder of model `mt1id`: "ME1D" + id for kind 0,
// "SORVEL" + id otherwise.
QString SubDiretorioPadraoTransp1D(int tipo, int mt1id);
