/*
 * Seeds a new transport model by copying keys from the mesh's boundary and node tables into the
 * model's own tables, with constant starting values. Three INSERT ... SELECT statements do the
 * copying on the server, then a prepared insert adds the infiltration rows. All four steps run in
 * order under one savepoint, released only after the last. The model kind decides the starting
 * concentration and which infiltration rows exist.
 */
#include "LinhasIniciaisTransporte.h"

#include "CodigosSubstancia.h"
#include "ConstrutorForm.h"
#include "MascaraSubstancias.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"
#include "TiposModeloTransporte.h"

namespace {

// Columns and selected values pair up by position, so adding a column means adding its value at
// the same place. The filter excludes 'AG' rather than asking for 'TE': a boundary row of some
// other type gets both a land and an open row, and one with a null type gets neither.
const char* const kTerra =
    "INSERT INTO CONDFRONTTERRAEULERIANO (CONID, MALID, NONUMERO, MT2ID, CFEPOSICAO, CFETIPONO, CFECONCENTRACAO, "
    "CFETIPONOTEMP, CFECONCTEMP, CFETIPONOAMONIA, CFECONCAMONIA, CFETIPONONITRATO, CFECONCNITRATO, "
    "CFETIPONOZOOPLANCTON, CFECONCZOOPLANCTON, CFETIPONODBO, CFECONCDBO, CFETIPONOOD, CFECONCOD, CFETIPONONITORG, "
    "CFECONCNITORG, CFETIPONOFOSFORG, CFECONCFOSFORG, CFETIPONOFOSFINORG, CFECONCFOSFINORG, CFETIPONOCLOROFILA, "
    "CFECONCCLOROFILA, CFETEMPOTRANSICAO) "
    "SELECT CONID, MALID, NONUMERO, :MT2ID, FROPOSICAO, '0', 0.0, 0, 0.0, 0, 0.0, 0, 0.0, 0, 0.0, 0, 0.0, 0, 0.0, "
    "0, 0.0, 0, 0.0, 0, 0.0, 0, 0.0, 1 FROM FRONTEIRA WHERE MALID = :MALID AND FROTIPOFRONTEIRA <> 'AG'";

// Every node starts with the same constants, for example 20.0 in CINCONCTEMP and 7.0 in CINCONCOD;
// only CINCONCENTRACAOINICIAL is bound. The brackets make NO read as a table name.
const char* const kCondicaoInicial =
    "INSERT INTO CONDICAOINICIAL2DH (MT2ID, MALID, NONUMERO, CINCONCENTRACAOINICIAL, CINCONCTEMP, CINCONCAMONIA, "
    "CINCONCNITRATO, CINCONCZOOPLANCTON, CINCONCCLOROFILA, CINCONCDBO, CINCONCOD, CINCONCNITORG, CINCONCFOSFORG, "
    "CINCONCFOSFINORG, CINNIVEL, CINDELTAH) "
    "SELECT :MT2ID, MALID, NONUMERO, :CONC, 20.0, 2.0, 10.0, 0.0001, 10.0, 3.0, 7.0, 3.0, 0.01, 0.04, 0, 0.0 "
    "FROM [NO] WHERE MALID = :MALID";

// The fifteen zeros fill CFAPERIODO through CFACONCDETRITO in order.
const char* const kAberta =
    "INSERT INTO CONDFRONTABERTAEULERIANO (CONID, MALID, NONUMERO, MT2ID, CFAPOSICAOCONABERTO, CFAPERIODO, "
    "CFACONCENTRACAO, CFACONCTEMP, CFACONCAMONIA, CFACONCNITRATO, CFACONCBIOMASSA, CFACONCDBO, CFACONCOD, "
    "CFACONCFOSFINORG, CFACONCNITORG, CFACONCFOSFORG, CFACONCZOOPLANCTON, CFACONCCLOROFILA, CFACONCCARBONOINORG, "
    "CFACONCDETRITO) "
    "SELECT CONID, MALID, NONUMERO, :MT2ID, FROPOSICAOCONABERTO, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, "
    "0.0, 0.0, 0.0, 0.0, 0.0 FROM FRONTEIRA WHERE MALID = :MALID AND FROTIPOFRONTEIRA <> 'TE'";

void infiltracoes(TADOConnectionZV& conexao, int tipo, int mt2id)
{
    TADOQueryZv q(&conexao, QStringLiteral("INSERT INTO INFILTRACAOMT (INFID, INFTIPODISTESPECIFICO, INFTIPODISTGERAL, "
                                           "INFDISTMINIMA, INFPOTENCIA, MT2ID, INFTIPOSUBST) VALUES (:INFID, 14, 0, "
                                           "1.0, 2.0, :MT2ID, :INFTIPOSUBST)"));
    q.setIdField(QStringLiteral("INFID"));
    // The lambda below binds no INFID: the query gets the id column and the highest id in use
    // instead. On an empty table MAX is null, which converts to 0.
    q.setLastID(
        static_cast<uint32_t>(ValorSql(conexao, QStringLiteral("SELECT MAX(INFID) FROM INFILTRACAOMT")).toLongLong()));
    const auto insere = [&](QChar letra) {
        q.SetParam(QStringLiteral("MT2ID"), mt2id);
        q.SetParam(QStringLiteral("INFTIPOSUBST"), QString(letra));
        q.ExecSQL();
    };
    // Outside the water-quality kinds there is a single row, under the letter E.
    if (!TipoQualidade(tipo)) {
        insere(QLatin1Char('E'));
        return;
    }
    // The index serves both the membership test and the letter table, so the two must keep the
    // same order.
    for (int i = 0; i <= 11; ++i)
        if (SubstanciaNoModelo(tipo, i))
            insere(QLatin1Char(CodigosSubstancia[i]));
}

} // namespace

void CriaLinhasIniciais(TADOConnectionZV& conexao, int tipo, int mt2id, int malid)
{
    corvane::Savepoint sp(conexao, QStringLiteral("linhas_iniciais"));
    const TParametrosSql chaves = {{QStringLiteral("MT2ID"), mt2id}, {QStringLiteral("MALID"), malid}};
    ExecutaSql(conexao, QString::fromLatin1(kTerra), chaves);
    // CONC goes into a copy because the other two statements have no such parameter. It is 0.05
    // for a water-quality kind, 0.0 otherwise.
    TParametrosSql inicial = chaves;
    inicial.emplace_back(QStringLiteral("CONC"), TipoQualidade(tipo) ? 0.05 : 0.0);
    ExecutaSql(conexao, QString::fromLatin1(kCondicaoInicial), inicial);
    ExecutaSql(conexao, QString::fromLatin1(kAberta), chaves);
    infiltracoes(conexao, tipo, mt2id);
    sp.release();
}
