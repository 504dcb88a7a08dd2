// The infiltration conversion of the 2DH transport models: the per-node
// infiltration concentrations (CONCINFILTRACAO2DH, one column per substance)
// become one infiltration record per model and substance letter
// (INFILTRACAOMT) with its node values (ESTACAOINFILTRACAOMTNOESP), for the
// nodes where the hydrodynamic model has an infiltration rate.
#include "MigrationSteps.h"

#include "StepKit.h"

namespace corvane::schema {

using namespace steps;

namespace {

struct Substance {
    const char* column;
    char letter;
};

// The substances each model kind converts, tested in this order (a kind in
// several sets gets all of them).
struct KindSet {
    std::initializer_list<int> kinds;
    std::initializer_list<Substance> substances;
};

const KindSet kKindSets[] = {
    {{0, 20}, {{"CITCONCINFILTSAL", 'E'}}},
    {{1, 4, 5}, {{"CITCONCINFILTSAL", 'S'}}},
    {{1, 5, 6}, {{"CITCONCINFILTTEMP", 'T'}}},
    {{1, 3, 8},
     {{"CITCONCINFILTAMONIA", 'A'},
      {"CITCONCINFILTNITRATO", 'N'},
      {"CITCONCINFILTZOOPLANCTON", 'Z'},
      {"CITCONCINFILTCLOROFILA", 'C'},
      {"CITCONCINFILTNITORG", 'G'}}},
    {{1, 7, 8}, {{"CITCONCINFILTFOSFORG", 'F'}, {"CITCONCINFILTFOSFINORG", 'I'}}},
    {{1, 2, 9}, {{"CITCONCINFILTOD", 'O'}, {"CITCONCINFILTDBO", 'D'}}},
};

struct Model {
    QVariant id, mesh, hydrodynamic;
};

// The nodes of the model that have both a concentration in `column` and an
// infiltration rate of the hydrodynamic model: (NONUMERO, concentration).
QString selectedNodes(const QString& column)
{
    return QStringLiteral(
               "SELECT C.NONUMERO, C.%1 FROM CONCINFILTRACAO2DH C, (SELECT E.NONUMERO,E.MALID,EFETAXA FROM "
               "FLUXOSPORAREA F INNER JOIN ESTACAOFLUXOSNOESP E ON (F.FLUTIPO=1 AND F.MDHID=:MDHID AND "
               "F.FLUID=E.FLUID AND EFETAXA<>0)) EMH WHERE (EMH.NONUMERO=C.NONUMERO AND EMH.MALID=C.MALID "
               "AND C.%1<>0 AND C.MT2ID=:MT2ID)")
        .arg(column);
}

void convertSubstance(UpgradeContext& ctx, const Model& m, const Substance& s, IdCounter& records)
{
    const QString column = QString::fromLatin1(s.column);
    const QString letter = QString(QLatin1Char(s.letter));
    // One record per model and letter: an earlier one of the same letter
    // goes in every case, so a second run does not duplicate it; its node
    // values go with it, as the key's cascade does with keys on.
    bound(ctx,
          QStringLiteral("DELETE FROM ESTACAOINFILTRACAOMTNOESP WHERE INFID IN (SELECT INFID FROM INFILTRACAOMT WHERE "
                         "MT2ID=:MT2ID AND INFTIPOSUBST=:INFTIPOSUBST)"),
          {m.id, letter});
    bound(ctx, QStringLiteral("DELETE FROM INFILTRACAOMT WHERE MT2ID=:MT2ID AND INFTIPOSUBST=:INFTIPOSUBST"),
          {m.id, letter});
    const long long record = records.next();
    const bool inserted = ctx.guarded([&] {
        bound(ctx,
              QStringLiteral("INSERT INTO INFILTRACAOMT (INFID,INFINTTEMPOESPECIFICO,INFINTTEMPOGERAL,"
                             "INFTIPODISTESPECIFICO,INFTIPODISTGERAL,INFDISTMINIMA,INFPOTENCIA,INFTAXA,INFTIPOSUBST,"
                             "MT2ID) VALUES (:INFID,0.0,0.0,14,11,1.0,2.0,0.0,:INFTIPOSUBST,:MT2ID)"),
              {record, letter, m.id});
    });
    // Node values without their record would point at nothing.
    if (!inserted)
        return;
    // The node values in one statement, numbered on from the largest id.
    const IdCounter nodes(ctx, QStringLiteral("ESTACAOINFILTRACAOMTNOESP"), QStringLiteral("EIEID"));
    bound(
        ctx,
        QStringLiteral("INSERT INTO ESTACAOINFILTRACAOMTNOESP (EIEID,EIETAXA,INFID,MALID,NONUMERO) SELECT "
                       ":LAST + ROW_NUMBER() OVER (ORDER BY S.NONUMERO), S.%1, :INFID, :MALID, S.NONUMERO FROM (%2) S")
            .arg(column, selectedNodes(column)),
        {nodes.last(), record, m.mesh, m.hydrodynamic, m.id});
}

} // namespace

void ConverteInfiltracaoTransporte(UpgradeContext& ctx, const QString& filter)
{
    const auto models =
        rowsOf(ctx, QStringLiteral("SELECT MT2ID,MT2TIPOMODELO,MALID,MDHID FROM MODELOTRANSPORTE2DH ") + filter);
    IdCounter records(ctx, QStringLiteral("INFILTRACAOMT"), QStringLiteral("INFID"));
    for (const QVariantList& r : models) {
        const int kind = r.value(1).toInt();
        const Model m{r.value(0), r.value(2), r.value(3)};
        for (const KindSet& set : kKindSets)
            if (std::find(set.kinds.begin(), set.kinds.end(), kind) != set.kinds.end())
                for (const Substance& s : set.substances)
                    convertSubstance(ctx, m, s, records);
    }
}

} // namespace corvane::schema
