/*
 * Feeds the shared per-section input base with three queries over the lateral inflow tables: the
 * fixed values, the values of one time step, and each section's count of steps with its first and
 * last; the constructor then loads at once.
 */
#include "TVazaoLateral.h"

namespace {

TSqlInfEmSecao sqlVazaoLateral()
{
    return {QStringLiteral("SELECT SE1ID,FLTVAZAO FROM FRONTLATERALPRADUN WHERE MH1ID=%1 ORDER BY SE1ID"),
            QStringLiteral("SELECT SE1ID,VLTVAZAO FROM VAZAOLATERALPRADUN WHERE MH1ID=%1 AND VLTPASSOTEMPO=:PASSOTEMPO "
                           "ORDER BY SE1ID,VLTPASSOTEMPO"),
            QStringLiteral("SELECT SE1ID,COUNT(DISTINCT VLTPASSOTEMPO),MIN(VLTPASSOTEMPO),MAX(VLTPASSOTEMPO) FROM "
                           "VAZAOLATERALPRADUN WHERE MH1ID=%1 GROUP BY SE1ID ORDER BY SE1ID")};
}

} // namespace

TVazaoLateral::TVazaoLateral(const TSecoes& secoes, int mh1id, int tipo, double intervaloTempo,
                             double tempoInicialModelo)
    : TInfEmSecao(secoes, mh1id, tipo, intervaloTempo, tempoInicialModelo, sqlVazaoLateral())
{
    carrega();
}
