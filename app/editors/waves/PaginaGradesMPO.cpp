// The grids page of the wave-propagation window: the local propagation grid
// (its sides across the coast and of incidence, their lines, the
// subdivisions, the origin and the angles) and the offshore grid.
#include "PaginasMPO.h"

#include "PaginaCamposMPO.h"

namespace {

// Holds one table for the life of the program, built when the page is first created. The page's
// constructor walks it in order, so the order here is the order on screen.
const std::vector<TGrupoCamposMPO>& grupos()
{
    // Every field is a plain edit, since none gives a kind. The column name decides the sign: the
    // origin, the two angles and the offshore shift match a prefix in `AceitaNegativo`, while
    // lengths, line counts and subdivisions refuse a minus. The two grids use separate columns
    // with near names, such as `RDFCOMPLTC` and `RDFCOMPLTCGRANDE`, and the offshore suffix is not
    // uniform: the subdivisions end in `LARGO`, the lengths and line counts in `GRANDE`. With two
    // groups, both land on the first row of the layout.
    static const std::vector<TGrupoCamposMPO> g = {
        {"grpGradeLocal",
         QT_TRANSLATE_NOOP("Corvane", "Grade de Propagação (GPO)"),
         {{"txtCompLTC", "RDFCOMPLTC", QT_TRANSLATE_NOOP("Corvane", "Comprimento do LTC (m)")},
          {"txtNumLinhasLTC", "RDFNUMDIVXGRADE", QT_TRANSLATE_NOOP("Corvane", "Número de Linhas do LTC")},
          {"txtCompLIO", "RDFCOMPLIO", QT_TRANSLATE_NOOP("Corvane", "Comprimento do LIO (m)")},
          {"txtNumLinhasLIO", "RDFNUMDIVYGRADE", QT_TRANSLATE_NOOP("Corvane", "Número de Linhas do LIO")},
          {"txtSubdivisoesLIO", "RDFNUMDIVINTY", QT_TRANSLATE_NOOP("Corvane", "Subdivisões de Delta-LIO")},
          {"txtOrigemX", "RDFPOSICAOXORIGEM", QT_TRANSLATE_NOOP("Corvane", "Origem X")},
          {"txtOrigemY", "RDFPOSICAOYORIGEM", QT_TRANSLATE_NOOP("Corvane", "Origem Y")},
          {"txtAnguloNorte", "RDFANGULONORTE", QT_TRANSLATE_NOOP("Corvane", "Ângulo Norte-Eixo X (°)")},
          {"txtAnguloLTCNorte", "RDFANGULOLTCNORTE", QT_TRANSLATE_NOOP("Corvane", "Ângulo LTC-Norte (°)")}}},
        {"grpGradeLargo",
         QT_TRANSLATE_NOOP("Corvane", "Grade ao Largo"),
         {{"txtCompLTCLargo", "RDFCOMPLTCGRANDE", QT_TRANSLATE_NOOP("Corvane", "Comprimento do LTC (m)")},
          {"txtNumLinhasLTCLargo", "RDFNUMDIVXGRADEGRANDE", QT_TRANSLATE_NOOP("Corvane", "Número de Linhas do LTC")},
          {"txtCompLIOLargo", "RDFCOMPLIOGRANDE", QT_TRANSLATE_NOOP("Corvane", "Comprimento do LIO (m)")},
          {"txtNumLinhasLIOLargo", "RDFNUMDIVYGRADEGRANDE", QT_TRANSLATE_NOOP("Corvane", "Número de Linhas do LIO")},
          {"txtSubdivisoesLIOLargo", "RDFNUMDIVINTYLARGO", QT_TRANSLATE_NOOP("Corvane", "Subdivisões de Delta-LIO")},
          {"txtDeslocOrigem", "RDFDESLOCORIGEM", QT_TRANSLATE_NOOP("Corvane", "Deslocamento da Origem no LIO (m)")}}},
    };
    return g;
}

} // namespace

std::unique_ptr<TPaginaModelo> CriaPaginaGradesMPO(TJanelaModelo& janela)
{
    return std::make_unique<TPaginaCamposMPO>(janela, "tabGrades", grupos());
}
