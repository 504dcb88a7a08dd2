/*
 * Writes, removes and bulk-edits the per-section rows of a 1D transport model.
 * LancaLinhasTransporte1D copies the mesh's sections into the initial-condition, boundary and
 * dispersion tables, with LancaFronteira doing each boundary kind. The inserts skip rows that
 * already exist, so a repeated call fills gaps and leaves edited values alone. The launch and the
 * removal run several statements without opening a transaction themselves, so doing them as a unit
 * is up to the caller; the bulk change opens its own.
 */
#include "LinhasTransporte1D.h"

#include "ConstrutorForm.h"
#include "TADOConnectionZV.h"

namespace {

// One boundary header of type `fr1tipo` with its section rows of section
// type `se1tipo`, every concentration and transition time 0. `p` holds the
// model, then the mesh.
void LancaFronteira(TADOConnectionZV& conn, const TParametrosSql& p, int fr1tipo, int se1tipo)
{
    // The parameters are taken by position: p must start with the model and end with the mesh. The
    // header statement uses neither mesh nor section type, so those two are added only to the copy
    // q for the section rows.
    const TParametrosSql cabecalho = {p.front(), {QStringLiteral("FR1TIPO"), fr1tipo}, {QStringLiteral("ZERO"), 0.0}};
    TParametrosSql q = cabecalho;
    q.push_back(p.back());
    q.push_back({QStringLiteral("SE1TIPO"), se1tipo});
    ExecutaSql(conn,
               QStringLiteral(
                   "INSERT INTO FRONTEIRA1D (MT1ID, FR1TIPO, FR1TIPODISTRIB, FR1TIPODISTRIB_OD, FR1TIPODISTRIB_DBO, "
                   "FR1TIPODISTRIB_AMONIA, FR1TIPODISTRIB_NITRATO, FR1TIPODISTRIB_FOSFORG, FR1TIPODISTRIB_FOSFINORG, "
                   "FR1TIPODISTRIB_NITROGORG, FR1TIPODISTRIB_ZOOPLANCTON, FR1TIPODISTRIB_CLOROFILA, "
                   "FR1TIPODISTRIB_TEMPERATURA, FR1INTERVALOTEMPO, FR1INTERVALOTEMPO_OD, FR1INTERVALOTEMPO_DBO, "
                   "FR1INTERVALOTEMPO_AMONIA, FR1INTERVALOTEMPO_NITRATO, FR1INTERVALOTEMPO_FOSFORG, "
                   "FR1INTERVALOTEMPO_FOSFINORG, FR1INTERVALOTEMPO_NITROGORG, FR1INTERVALOTEMPO_ZOOPLANCTON, "
                   "FR1INTERVALOTEMPO_CLOROFILA, FR1INTERVALOTEMPO_TEMPERATURA) SELECT :MT1ID, :FR1TIPO, 0, 0, 0, 0, "
                   "0, 0, 0, 0, 0, 0, 0, :ZERO, :ZERO, :ZERO, :ZERO, :ZERO, :ZERO, :ZERO, :ZERO, :ZERO, :ZERO, :ZERO "
                   "WHERE NOT EXISTS (SELECT 1 FROM FRONTEIRA1D WHERE MT1ID = :MT1ID AND FR1TIPO = :FR1TIPO)"),
               cabecalho);
    // One row per section of the asked type that this boundary kind does not have yet. A mesh
    // without such sections gets no rows here, but the header above is still written.
    ExecutaSql(conn,
               QStringLiteral(
                   "INSERT INTO CONDFRONTEIRASORVEL (SE1ID, MT1ID, FR1TIPO, CT1CONC, CT1CONCOD, CT1CONCDBO, "
                   "CT1TEMPOTRANSICAO, CT1CONCAMONIA, CT1CONCNITRATO, CT1CONCFOSFORG, CT1CONCFOSFINORG, "
                   "CT1CONCNITROGORG, CT1CONCZOOPLANCTON, CT1CONCCLOROFILA, CT1CONCTEMPERATURA, "
                   "CT1TIPODISTRIBACOPLAMENTO) SELECT S.SE1ID, :MT1ID, :FR1TIPO, :ZERO, :ZERO, :ZERO, :ZERO, :ZERO, "
                   ":ZERO, :ZERO, :ZERO, :ZERO, :ZERO, :ZERO, :ZERO, 0 FROM SECAO1D S WHERE S.M1DID = :M1DID AND "
                   "S.SE1TIPO = :SE1TIPO AND NOT EXISTS (SELECT 1 FROM CONDFRONTEIRASORVEL C WHERE C.MT1ID = :MT1ID "
                   "AND C.FR1TIPO = :FR1TIPO AND C.SE1ID = S.SE1ID)"),
               q);
}

} // namespace

void LancaLinhasTransporte1D(TADOConnectionZV& conn, int mt1id, int m1did, int tipo)
{
    const TParametrosSql p = {{QStringLiteral("MT1ID"), mt1id}, {QStringLiteral("M1DID"), m1did}};
    TParametrosSql ci = p;
    // Kind 0 carries one generic tracer that starts clean; the water-quality
    // kinds start from a small background concentration.
    ci.push_back({QStringLiteral("CONC"), tipo == 0 ? 0.0 : 0.05});
    // These ten names must match the placeholders of the insert below. Their values are the same
    // for each model kind; only CONC depends on it.
    const std::pair<const char*, double> valores[] = {
        {"TEMP", 20.0}, {"AMONIA", 0.4}, {"NITRATO", 0.4}, {"ZOO", 0.0},    {"CLORO", 0.05},
        {"DBO", 3.0},   {"OD", 7.0},     {"NORG", 0.0},    {"PORG", 0.025}, {"PINORG", 0.0},
    };
    for (const auto& [nome, valor] : valores)
        ci.push_back({QString::fromLatin1(nome), valor});
    ExecutaSql(conn,
               QStringLiteral(
                   "INSERT INTO CONDICAOINICIALSORVEL (MT1ID, SE1ID, CI1CONC, CI1CONCTEMPERATURA, CI1CONCAMONIA, "
                   "CI1CONCNITRATO, CI1CONCZOOPLANCTON, CI1CONCCLOROFILA, CI1CONCDBO, CI1CONCOD, CI1CONCNITROGORG, "
                   "CI1CONCFOSFORG, CI1CONCFOSFINORG) SELECT :MT1ID, S.SE1ID, :CONC, :TEMP, :AMONIA, :NITRATO, :ZOO, "
                   ":CLORO, :DBO, :OD, :NORG, :PORG, :PINORG FROM SECAO1D S WHERE S.M1DID = :M1DID AND NOT EXISTS "
                   "(SELECT 1 FROM CONDICAOINICIALSORVEL C WHERE C.MT1ID = :MT1ID AND C.SE1ID = S.SE1ID)"),
               ci);
    // Boundary kind 0 takes the sections of type 6, kind 1 those of type 1. The lateral kind (2)
    // gets no rows here.
    LancaFronteira(conn, p, 0, 6);
    LancaFronteira(conn, p, 1, 1);
    TParametrosSql d = p;
    d.push_back({QStringLiteral("BETA"), 0.01});
    ExecutaSql(conn,
               QStringLiteral("INSERT INTO DIFUSIVIDADEBETA (MT1ID, SE1ID, DFBBETA) SELECT :MT1ID, S.SE1ID, :BETA "
                              "FROM SECAO1D S WHERE S.M1DID = :M1DID AND NOT EXISTS (SELECT 1 FROM DIFUSIVIDADEBETA B "
                              "WHERE B.MT1ID = :MT1ID AND B.SE1ID = S.SE1ID)"),
               d);
}

void RemoveLinhasTransporte1D(TADOConnectionZV& conn, int mt1id)
{
    const TParametrosSql p = {{QStringLiteral("MT1ID"), mt1id}};
    // Goes from the most detailed rows to the headers: series steps, then boundary sections, then
    // the boundary header, so no step or section row is left without its header along the way.
    for (const char* tabela :
         {"CONDFRONTSORVELVARTEMPO", "CONDFRONTEIRASORVEL", "FRONTEIRA1D", "CONDICAOINICIALSORVEL", "DIFUSIVIDADEBETA"})
        ExecutaSql(conn, QStringLiteral("DELETE FROM %1 WHERE MT1ID = :MT1ID").arg(QLatin1String(tabela)), p);
}

void AlteraColunaPorSecao1D(TADOConnectionZV& conn, const QString& tabela, const QString& coluna, int mt1id,
                            double fator, std::optional<double> valor, const std::optional<std::vector<int>>& secoes)
{
    // Without a value there is nothing to add, so even a factor other than 1 is not applied.
    if (!valor)
        return;
    // The table and column come from the program's own tables, never from
    // the user; the values are bound.
    const QString sql =
        QStringLiteral("UPDATE %1 SET %2 = %2 * :FATOR + :VALOR WHERE MT1ID = :MT1ID").arg(tabela, coluna);
    const TParametrosSql base = {
        {QStringLiteral("FATOR"), fator}, {QStringLiteral("VALOR"), *valor}, {QStringLiteral("MT1ID"), mt1id}};
    // One transaction around the whole loop, so a failure at a later section does not leave the
    // earlier ones changed.
    NumaTransacao(conn, [&] {
        // An absent list means all rows of the model, while a list that is present but empty
        // changes none.
        if (!secoes) {
            ExecutaSql(conn, sql, base);
        } else {
            // A section listed twice is changed twice: with factor 2 and value 1, a cell of 3
            // would go to 7 and then 15, so the list should hold each section once.
            for (int se1id : *secoes) {
                TParametrosSql p = base;
                p.push_back({QStringLiteral("SE1ID"), se1id});
                ExecutaSql(conn, sql + QStringLiteral(" AND SE1ID = :SE1ID"), p);
            }
        }
    });
}
