/*
 * Runs the eight outfall series through one descriptor table: a caller picks a TSerieEmissario and
 * hands it, with the owner's key, to routines that build their SQL from its table and column
 * names. Steps are kept as 1..n per owner, so the row count doubles as the last step; insertion
 * relies on this and removal restores it. Imports turn the descriptor into a field list and leave
 * the reading and storing to ImportaSerie. The diffuser lines go the same way, with a fixed field
 * list and the model as owner.
 */
#include "SeriesEmissario.h"

#include "ConstrutorForm.h"
#include "TADOConnectionZV.h"
#include "TdmKqz.h"

#include <stdexcept>

namespace {
QString s(const char* t)
{
    return QString::fromLatin1(t);
}

TCamposTabela campo(const QString& nome, TTipoCampo tipo, int posicao)
{
    TCamposTabela c;
    c.nome = nome;
    c.tipo = tipo;
    c.posicao = posicao;
    return c;
}
} // namespace

const std::vector<TSerieEmissario>& SeriesEmissario()
{
    using T = TSerieEmissarioTipo;
    // Built once, on the first call, so the references handed out by SerieEmissario stay valid.
    // The third name decides what the dono argument must be elsewhere: an EMIID for the first four
    // series, an EPMID for TempSal and an MTLID for the last three. Value positions start at 2
    // because field 1 of an import line is the index.
    static const std::vector<TSerieEmissario> tabela = {
        {T::Vazao, "EMISSARIOVAZAOEFLU", "EVEPASSOTEMPO", "EMIID", "EMIINTTEMPOVAZAO", {{"EVEVAZAO", 2}}, true},
        {T::Concentracao,
         "EMISSARIOCONCEFLU",
         "ECEPASSOTEMPO",
         "EMIID",
         "EMIINTTEMPOCONC",
         {{"ECECONCENTRACAO", 2}},
         true},
        {T::Contaminante,
         "EMISSARIOCONTAMINANTEEFLU",
         "ECTPASSOTEMPO",
         "EMIID",
         "EMIINTTEMPOCONTAM",
         {{"ECTT90", 2}},
         false},
        {T::Visibilidade,
         "EMISSARIOVISIBILIDADE",
         "EVSPASSOTEMPO",
         "EMIID",
         "EMIINTTEMPOPROFSECCHI",
         {{"EVSPRFSECCHIMAR", 2}, {"EVSPRFSECCHIPLUMA", 3}},
         true},
        {T::TempSal,
         "EMISSARIOTEMPSAL",
         "ETSPASSOTEMPO",
         "EPMID",
         "EMIINTTEMPOTEMPSAL",
         {{"ETSTEMPERATURA", 2}, {"ETSSALINIDADE", 3}},
         true},
        {T::PontoOrvalho,
         "EMISSARIOPONTOORVALHO",
         "EPOPASSOTEMPO",
         "MTLID",
         "MTLINTTEMPOPTOORVALHO",
         {{"EPOTEMPERATURA", 2}},
         true},
        {T::CobNebulosa,
         "EMISSARIOCOBNEBULOSA",
         "ECNPASSOTEMPO",
         "MTLID",
         "MTLINTTEMPOCOBNEBULOSA",
         {{"ECNCOBERTNEBULOSA", 2}},
         true},
        {T::RadiacaoSolar,
         "EMISSARIORADSOLAR",
         "ERSPASSOTEMPO",
         "MTLID",
         "MTLINTTEMPORADIACAOSOLAR",
         {{"ERSRADIACAOSOLAR", 2}},
         true},
    };
    return tabela;
}

const TSerieEmissario& SerieEmissario(TSerieEmissarioTipo tipo)
{
    // A new enumerator needs its own row in the table; without one this search ends in the
    // exception.
    for (const TSerieEmissario& serie : SeriesEmissario())
        if (serie.tipo == tipo)
            return serie;
    throw std::logic_error("unknown outfall series");
}

double TempoDoPasso(const TSerieEmissario& serie, int passo, double intervalo, double instanteInicial)
{
    // Step 1 falls on the start itself. With an interval of 600 and an initial instant of 3600,
    // step 3 gives 2 x 600 + 3600 = 4800, or 1200 for the T90 series.
    return (passo - 1) * intervalo + (serie.doInstanteInicial ? instanteInicial : 0.0);
}

int LinhasSerie(const TSerieEmissario& serie, int dono)
{
    // Table and column names cannot be bound as SQL parameters, so they are put in from the
    // descriptor table; the owner's key is bound.
    return ValorSql(ProjectConnection(),
                    QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2=:DONO").arg(s(serie.tabela), s(serie.dono)),
                    {{QStringLiteral("DONO"), dono}})
        .toInt();
}

int InsereLinhaSerie(const TSerieEmissario& serie, int dono)
{
    // The count is the last step only while the steps have no gaps: four rows give step 5. Rows 1,
    // 2 and 4 would give 4 again, so rows must be deleted through RemoveLinhaSerie.
    const int passo = LinhasSerie(serie, dono) + 1;
    ExecutaSql(ProjectConnection(),
               QStringLiteral("INSERT INTO %1 (%2,%3) VALUES (:DONO,:PASSO)")
                   .arg(s(serie.tabela), s(serie.dono), s(serie.passo)),
               {{QStringLiteral("DONO"), dono}, {QStringLiteral("PASSO"), passo}});
    return passo;
}

void RemoveLinhaSerie(const TSerieEmissario& serie, int dono, int passo)
{
    TADOConnectionZV& conn = ProjectConnection();
    const QString tabela = s(serie.tabela), coluna = s(serie.passo), chave = s(serie.dono);
    const TParametrosSql p = {{QStringLiteral("DONO"), dono}, {QStringLiteral("PASSO"), passo}};
    // Covers the three statements below. An exception in one of them leaves before release(),
    // which is reached only when the steps are renumbered completely.
    corvane::Savepoint sp(conn, QStringLiteral("remove_passo_serie"));
    ExecutaSql(conn, QStringLiteral("DELETE FROM %1 WHERE %2=:DONO AND %3=:PASSO").arg(tabela, chave, coluna), p);
    // Removing step 3 turns steps 4 and 5 into -3 and -4. A later step is at least 2, so the
    // result is at most -1 and the next statement can tell the moved rows by their sign.
    ExecutaSql(conn, QStringLiteral("UPDATE %1 SET %3=1-%3 WHERE %2=:DONO AND %3>:PASSO").arg(tabela, chave, coluna),
               p);
    // Turns -3 and -4 into 3 and 4. This statement has no :PASSO, hence its own parameter list
    // instead of p.
    ExecutaSql(conn, QStringLiteral("UPDATE %1 SET %3=-%3 WHERE %2=:DONO AND %3<0").arg(tabela, chave, coluna),
               {{QStringLiteral("DONO"), dono}});
    sp.release();
}

std::vector<TCamposTabela> CamposSerie(const TSerieEmissario& serie)
{
    // The step is a counter at position 0, which is no field of the file: the index written in the
    // file does not decide the stored step.
    std::vector<TCamposTabela> campos = {campo(s(serie.passo), tcContador, 0)};
    for (const TColunaSerie& v : serie.valores)
        campos.push_back(campo(s(v.nome), tcReal, v.posicao));
    return campos;
}

bool ImportaSerieEmissario(const TSerieEmissario& serie, const QString& arquivo, int dono, const TImportacaoUi& ui)
{
    const std::vector<TCamposTabela> campos = CamposSerie(serie);
    // The number of stored rows is read right before the import, because it tells ImportaSerie
    // whether the owner already has data.
    return ImportaSerie(arquivo, s(serie.tabela), s(serie.dono), dono, campos, LinhasSerie(serie, dono), campos,
                        QString(), ui);
}

std::vector<TCamposTabela> CamposLinhaDifusora()
{
    // Positions 1 to 11 are the order of the fields in the file, so moving one changes the
    // accepted format. EMIID has position 0 since the key does not come from the file.
    return {
        campo(QStringLiteral("EMIID"), tcIdField, 0),
        campo(QStringLiteral("EMINOME"), tcString, 1),
        campo(QStringLiteral("EMIPROFUNDIDADE"), tcReal, 2),
        campo(QStringLiteral("EMIANGINCLFUNDO"), tcReal, 3),
        campo(QStringLiteral("EMIQTDDIFUSORES"), tcInteiro, 4),
        campo(QStringLiteral("EMIORIFICIOPORDIF"), tcInteiro, 5),
        campo(QStringLiteral("EMIDIAMETROORIF"), tcReal, 6),
        campo(QStringLiteral("EMIESPACAMENTOORIF"), tcReal, 7),
        campo(QStringLiteral("EMICOORDXINICIAL"), tcReal, 8),
        campo(QStringLiteral("EMICOORDYINICIAL"), tcReal, 9),
        campo(QStringLiteral("EMICOORDXFINAL"), tcReal, 10),
        campo(QStringLiteral("EMICOORDYFINAL"), tcReal, 11),
    };
}

bool ImportaLinhasDifusoras(const QString& arquivo, int mtlid, const TImportacaoUi& ui)
{
    const std::vector<TCamposTabela> campos = CamposLinhaDifusora();
    // Here the owner is the model and the rows are its outfalls, so this counts the outfalls
    // already stored under mtlid.
    const int linhas = ValorSql(ProjectConnection(), QStringLiteral("SELECT COUNT(*) FROM EMISSARIO WHERE MTLID=:M"),
                                {{QStringLiteral("M"), mtlid}})
                           .toInt();
    return ImportaSerie(arquivo, QStringLiteral("EMISSARIO"), QStringLiteral("MTLID"), mtlid, campos, linhas, campos,
                        QString(), ui);
}
