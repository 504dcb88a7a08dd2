/*
 * Gives TInfEmSecao the queries and the slope column of the upstream boundary; the base class
 * loads, checks and interpolates the discharges and calls LeLinhaPermanente once per permanent
 * row.
 */
#include "TFrontMontante.h"

#include "TADOQueryZv.h"

namespace {

TSqlInfEmSecao sqlFrontMontante()
{
    // Filled by position, so the order has to stay that of the fields permanente, variavel,
    // contagem.
    return {
        QStringLiteral("SELECT SE1ID,FTMVAZAO,FTMTALUDE FROM FRONTMONTANTEPRADUN WHERE MH1ID=%1 ORDER BY SE1ID"),
        QStringLiteral("SELECT V.SE1ID,VMHVAZAO,FTMTALUDE FROM VAZAOMONTANTEPRADUN V LEFT JOIN FRONTMONTANTEPRADUN F "
                       "ON (F.SE1ID=V.SE1ID) AND (F.MH1ID=V.MH1ID) WHERE V.MH1ID=%1 AND "
                       "VMHPASSOTEMPO=:PASSOTEMPO ORDER BY V.SE1ID,VMHPASSOTEMPO"),
        QStringLiteral("SELECT SE1ID,COUNT(DISTINCT VMHPASSOTEMPO),MIN(VMHPASSOTEMPO),MAX(VMHPASSOTEMPO) FROM "
                       "VAZAOMONTANTEPRADUN WHERE MH1ID=%1 GROUP BY SE1ID ORDER BY SE1ID")};
}

} // namespace

TFrontMontante::TFrontMontante(const TSecoes& secoes, int mh1id, int tipo, double intervaloTempo,
                               double tempoInicialModelo)
    : TInfEmSecao(secoes, mh1id, tipo, intervaloTempo, tempoInicialModelo, sqlFrontMontante())
{
    // Called from this body because fTalude exists by now and the virtual call reaches this
    // class's LeLinhaPermanente.
    carrega();
}

// The slope belongs to the entry's own permanent row, whatever the order of
// the series rows.
void TFrontMontante::LeLinhaPermanente(const TADOQueryZv& q, int i)
{
    // Grown by entry index, so fTalude stays parallel to the entries; a null slope takes its place
    // as 0.
    if (fTalude.size() <= static_cast<std::size_t>(i))
        fTalude.resize(i + 1, 0.0);
    fTalude[i] = q.Fields(2).IsNull() ? 0.0 : q.Fields(2).AsFloat();
}
