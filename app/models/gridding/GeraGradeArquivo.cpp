/*
 * Refuses a constant field, then chains AjusteGrade and ArgumentosGrade into one gridding call.
 */
#include "GeraGradeArquivo.h"

#include <stdexcept>

#include "GridDataFile.h"

void GeraGradeArquivo(int32_t metodo, const TParamGrade& p)
{
    if (p.valorMin == p.valorMax)
        throw std::runtime_error(textos_grade::kDadosInadequados);
    corvane::gridDataFile(ArgumentosGrade(p, AjusteGrade(metodo, p)));
}
