#include "ConcentracoesAbsorcao.h"

#include "SchemaColumns.h"

#include <algorithm>

namespace {

namespace c = col::CONCVARGRUPOABSMT;

struct TGrupoAbsorcao {
    std::vector<const char*> colunas;
    std::vector<int> tipos;
};

// Salinity, temperature, the nitrogen cycle with plankton, phosphorus, and
// oxygen with BOD; phosphorus belongs to the kinds whose mask carries it.
const TGrupoAbsorcao kGrupos[] = {
    {{c::CVGCONCSALINIDADE}, {1, 4, 5}},
    {{c::CVGCONCTEMPERATURA}, {1, 5, 6}},
    {{c::CVGCONCAMONIA, c::CVGCONCNITRATO, c::CVGCONCZOOPLANCTON, c::CVGCONCCLOROFILA, c::CVGCONCNITROGENIOORG},
     {1, 3, 8}},
    {{c::CVGCONCFOSFORG, c::CVGCONCFOSFINORG}, {1, 7, 8}},
    {{c::CVGCONCOD, c::CVGCONCDBO}, {1, 2, 9}},
};

} // namespace

std::vector<const char*> ColunasAbsorcaoVariavel(int tipo)
{
    std::vector<const char*> r;
    for (const auto& g : kGrupos)
        if (std::find(g.tipos.begin(), g.tipos.end(), tipo) != g.tipos.end())
            r.insert(r.end(), g.colunas.begin(), g.colunas.end());
    return r;
}
