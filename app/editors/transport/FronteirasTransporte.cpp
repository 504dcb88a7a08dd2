/*
 * Maps a substance to its boundary columns and edits, searches and renumbers the boundary rows of
 * a transport model. A caller turns a tab into a substance with SubstanciaFronteira, gets its
 * columns from ColunasFronteira and passes them to AlteraNosTerra or AlteraNosAberta. Those two
 * only build the SET list and its values; executa adds the row conditions and runs the statement,
 * once or per node. The series functions choose between the land and the open table by `aberta`
 * and rely on steps numbered from 1 without gaps.
 */
#include "FronteirasTransporte.h"

#include "AbasSubstancia.h"
#include "CodigosSubstancia.h"
#include "ConstrutorForm.h"
#include "ConsultaVinculada.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"
#include "TiposModeloTransporte.h"

#include <QStringList>

#include <array>
#include <stdexcept>

namespace {

using S = TTipoSubstancia;

// Ties a substance to its column set, one row of the lookup table below.
struct TLinhaColunas {
    S substancia;
    TColunasFronteira colunas;
};

// The strings fill TColunasFronteira by position, so two swapped names still compile and direct an
// edit to the wrong column. The names are written out because they follow no single pattern:
// chlorophyll has CFECONCCLOROFILA but MT2INTTEMPOFLUXOCLFILAFTABERTA. Salinity must stay first,
// since ColunasFronteira falls back on entry 0.
const std::array<TLinhaColunas, 11> kColunas = {{
    {S::Sal,
     {"CFECONCENTRACAO", "CFETIPONO", "CFACONCENTRACAO", "MT2MODODEFLUXO", "MT2INTTEMPOCONCFRONTTERRA",
      "MT2MODOFLUXOFTABERTA", "MT2INTTEMPOFLUXOFTABERTA"}},
    {S::Temp,
     {"CFECONCTEMP", "CFETIPONOTEMP", "CFACONCTEMP", "MT2MODODEFLUXOTEMP", "MT2INTTEMPOCONCTEMP",
      "MT2MODOFLUXOTEMPFTABERTA", "MT2INTTEMPOFLUXOTEMPFTABERTA"}},
    {S::OD,
     {"CFECONCOD", "CFETIPONOOD", "CFACONCOD", "MT2MODODEFLUXOOD", "MT2INTTEMPOCONCOD", "MT2MODOFLUXOODFTABERTA",
      "MT2INTTEMPOFLUXOODFTABERTA"}},
    {S::DBO,
     {"CFECONCDBO", "CFETIPONODBO", "CFACONCDBO", "MT2MODODEFLUXODBO", "MT2INTTEMPOCONCDBO", "MT2MODOFLUXODBOFTABERTA",
      "MT2INTTEMPOFLUXODBOFTABERTA"}},
    {S::Amonia,
     {"CFECONCAMONIA", "CFETIPONOAMONIA", "CFACONCAMONIA", "MT2MODODEFLUXOAMONIA", "MT2INTTEMPOCONCAMONIA",
      "MT2MODOFLUXOAMONIAFTABERTA", "MT2INTTEMPOFLUXOAMONIAFTABERTA"}},
    {S::Nitrato,
     {"CFECONCNITRATO", "CFETIPONONITRATO", "CFACONCNITRATO", "MT2MODODEFLUXONITRATO", "MT2INTTEMPOCONCNITRATO",
      "MT2MODOFLUXONITRATOFTABERTA", "MT2INTTEMPOFLUXONITRATOFTABERTA"}},
    {S::NitOrg,
     {"CFECONCNITORG", "CFETIPONONITORG", "CFACONCNITORG", "MT2MODODEFLUXONITROGENIO", "MT2INTTEMPOCONCNITROGENIO",
      "MT2MODOFLUXONITORGFTBERTA", "MT2INTTEMPOFLUXONITORGFTABERTA"}},
    {S::FosfInorg,
     {"CFECONCFOSFINORG", "CFETIPONOFOSFINORG", "CFACONCFOSFINORG", "MT2MODODEFLUXOFOSFOROINORG",
      "MT2INTTEMPOCONCFOSFINORG", "MT2MODOFLUXOFOSINORFTABERTA", "MT2INTTEMPOFLUXOFOSINORFTABERTA"}},
    {S::FosfOrg,
     {"CFECONCFOSFORG", "CFETIPONOFOSFORG", "CFACONCFOSFORG", "MT2MODODEFLUXOFOSFOROORG", "MT2INTTEMPOCONCFOSFORG",
      "MT2MODOFLUXOFOSFORGFTABERTA", "MT2INTTEMPOFLUXOFOSFORGFTABERTA"}},
    {S::Clorofila,
     {"CFECONCCLOROFILA", "CFETIPONOCLOROFILA", "CFACONCCLOROFILA", "MT2MODODEFLUXOCLOROFILA",
      "MT2INTTEMPOCONCCLOROFILA", "MT2MODOFLUXOCLOROFILAFTABERTA", "MT2INTTEMPOFLUXOCLFILAFTABERTA"}},
    {S::Zooplancton,
     {"CFECONCZOOPLANCTON", "CFETIPONOZOOPLANCTON", "CFACONCZOOPLANCTON", "MT2MODODEFLUXOZOOPLANCTON",
      "MT2INTTEMPOCONCZOOPLANCTON", "MT2MODOFLUXOZOOFTBERTA", "MT2INTTEMPOFLUXOZOOFTABERTA"}},
}};

QString s(const char* t)
{
    return QString::fromLatin1(t);
}

// The criteria as a condition with bound values; the columns must be the
// table's and the operators the filter's own.
QString condicao(TADOConnectionZV& c, const char* tabela, const TFiltroGrade& f, TParametrosSql& valores)
{
    // Column names cannot be bound and go into the SQL as text, so each must first be found among
    // the table's real columns. The operators are held to a fixed list for the same reason.
    if (!FiltroNaTabela(c, tabela, f))
        throw std::runtime_error("the filter names a column the table lacks");
    QStringList partes;
    int k = 0;
    for (const TCriterioFiltro& cr : f.criterios) {
        static const QStringList operadores = {QStringLiteral("="),  QStringLiteral("<>"), QStringLiteral("<"),
                                               QStringLiteral("<="), QStringLiteral(">"),  QStringLiteral(">=")};
        if (!operadores.contains(cr.operador))
            throw std::runtime_error("unknown filter operator");
        // Numbered names let one column appear twice and do not clash with VALOR or MT2ID. Two
        // criteria on NONUMERO give "(NONUMERO >= :F0 AND NONUMERO <= :F1)".
        const QString p = QStringLiteral("F%1").arg(k++);
        partes << QStringLiteral("%1 %2 :%3").arg(cr.coluna.toUpper(), cr.operador, p);
        valores.emplace_back(p, cr.valor);
    }
    // The parentheses matter with OR, which binds more loosely than AND: without them a later
    // criterion would reach rows of other models and meshes.
    return QStringLiteral("(%1)").arg(partes.join(f.ou ? QStringLiteral(" OR ") : QStringLiteral(" AND ")));
}

// Runs `sets` (with `valores`) on the rows of the model, mesh and contour:
// once, or once per node of `nos`.
int executa(TADOConnectionZV& c, const char* tabela, const QStringList& sets, TParametrosSql valores, int mt2id,
            int malid, int conid, const std::vector<int>* nos, const TFiltroGrade* filtro)
{
    // Nothing to set means no statement at all, and therefore 0 rows.
    if (sets.isEmpty())
        return 0;
    QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE MT2ID=:MT2ID AND MALID=:MALID")
                      .arg(s(tabela), sets.join(QStringLiteral(", ")));
    valores.emplace_back(QStringLiteral("MT2ID"), mt2id);
    valores.emplace_back(QStringLiteral("MALID"), malid);
    // Contour 0 stands for no restriction: the rows of all the contours of the model and mesh are
    // edited.
    if (conid != 0) {
        sql += QStringLiteral(" AND CONID=:CONID");
        valores.emplace_back(QStringLiteral("CONID"), conid);
    }
    // Also appends the filter's values to `valores`, so it has to come before the parameters are
    // handed over below. It is added ahead of the node condition and therefore narrows the
    // statement per node as well.
    if (filtro && !filtro->vazio())
        sql += QStringLiteral(" AND ") + condicao(c, tabela, *filtro, valores);
    if (!nos)
        return ExecutaSql(c, sql, valores);
    sql += QStringLiteral(" AND NONUMERO=:NONUMERO");
    // Groups the updates of the nodes. The release is reached only when every one of them ran
    // without raising.
    corvane::Savepoint sp(c, QStringLiteral("altera_nos_fronteira"));
    TADOQueryZv q(&c, sql);
    for (const auto& [nome, valor] : valores)
        q.SetParam(nome, valor);
    int n = 0;
    // Only the node changes between runs; the other parameters were set once. An empty list,
    // unlike a null pointer, edits no row and returns 0.
    for (int no : *nos) {
        q.SetParam(QStringLiteral("NONUMERO"), no);
        n += q.ExecSQL();
    }
    sp.release();
    return n;
}

} // namespace

const std::array<const char*, 4>& TiposNoTerra()
{
    // The position in the array is the code of the type. The macro only marks the texts for the
    // translation tools, so whoever shows them has to translate them.
    static const std::array<const char*, 4> t = {
        QT_TRANSLATE_NOOP("Corvane", "0 - Prescrição do Fluxo Normal"),
        QT_TRANSLATE_NOOP("Corvane", "1 - Prescrição de Valor"),
        QT_TRANSLATE_NOOP("Corvane", "2 - Prescrição do Fluxo Normal Tipo Fonte Lateral"),
        QT_TRANSLATE_NOOP("Corvane", "3 - Prescrição de Valor Tipo Fonte Lateral")};
    return t;
}

TTipoSubstancia SubstanciaFronteira(int tipo, int aba)
{
    // The range is tested before the index is used, as a negative tab cast to size_t would become
    // a huge one. Any tab of a kind without quality substances gives the generic substance.
    if (!TipoQualidade(tipo) || aba < 0 || aba >= int(AbaParaSubstancia.size()))
        return S::Euleriano;
    const S sub = AbaParaSubstancia[size_t(aba)];
    // The column table has no entry for organic carbon. Left as it is, it would fall back on the
    // salinity columns instead of the BOD ones.
    return sub == S::CarbonoOrganico ? S::DBO : sub;
}

const TColunasFronteira& ColunasFronteira(TTipoSubstancia sub)
{
    for (const TLinhaColunas& l : kColunas)
        if (l.substancia == sub)
            return l.colunas;
    // The generic substance and the others share the salinity columns.
    return kColunas[0].colunas;
}

bool FiltroNaTabela(TADOConnectionZV& c, const char* tabela, const TFiltroGrade& filtro)
{
    QStringList colunas;
    c.ExtractTableColumns(s(tabela), colunas);
    // Names are compared in upper case, the same form in which condicao writes them into the SQL.
    // A filter without criteria passes.
    for (const TCriterioFiltro& cr : filtro.criterios)
        if (!colunas.contains(cr.coluna.toUpper()))
            return false;
    return true;
}

int AlteraNosTerra(TADOConnectionZV& c, int mt2id, int malid, int conid, const TAlteracaoTerra& a,
                   const TColunasFronteira& colunas, const std::vector<int>* nos, const TFiltroGrade* filtro)
{
    QStringList sets;
    TParametrosSql v;
    // Tests whether a value was given, not whether it is nonzero: a given 0 is written.
    if (a.valor) {
        sets << s(colunas.valorTerra) + QStringLiteral("=:VALOR");
        v.emplace_back(QStringLiteral("VALOR"), *a.valor);
    }
    if (a.transicao) {
        // This column is the same for every substance, unlike the value and the type, so a change
        // made from one substance's tab holds for the others too.
        sets << QStringLiteral("CFETEMPOTRANSICAO=:TRANSICAO");
        v.emplace_back(QStringLiteral("TRANSICAO"), *a.transicao);
    }
    if (a.tipoNo) {
        sets << s(colunas.tipoTerra) + QStringLiteral("=:TIPONO");
        // The code is bound as text: 2 is written as "2".
        v.emplace_back(QStringLiteral("TIPONO"), QString::number(*a.tipoNo));
    }
    return executa(c, "CONDFRONTTERRAEULERIANO", sets, v, mt2id, malid, conid, nos, filtro);
}

int AlteraNosAberta(TADOConnectionZV& c, int mt2id, int malid, int conid, const TAlteracaoAberta& a,
                    const TColunasFronteira& colunas, const std::vector<int>* nos, const TFiltroGrade* filtro)
{
    QStringList sets;
    TParametrosSql v;
    if (a.valor) {
        sets << s(colunas.valorAberta) + QStringLiteral("=:VALOR");
        v.emplace_back(QStringLiteral("VALOR"), *a.valor);
    }
    if (a.periodo) {
        // The period too has one column shared by all substances; only the value column depends on
        // `colunas`.
        sets << QStringLiteral("CFAPERIODO=:PERIODO");
        v.emplace_back(QStringLiteral("PERIODO"), *a.periodo);
    }
    return executa(c, "CONDFRONTABERTAEULERIANO", sets, v, mt2id, malid, conid, nos, filtro);
}

std::optional<int> ContornoDoNo(TADOConnectionZV& c, bool aberta, int mt2id, int no)
{
    const QVariant conid = ValorSql(
        c,
        aberta ? QStringLiteral("SELECT CONID FROM CONDFRONTABERTAEULERIANO WHERE MT2ID=:MT2ID AND NONUMERO=:NO")
               : QStringLiteral("SELECT CONID FROM CONDFRONTTERRAEULERIANO WHERE MT2ID=:MT2ID AND NONUMERO=:NO"),
        {{QStringLiteral("MT2ID"), mt2id}, {QStringLiteral("NO"), no}});
    // An invalid value means that no row was found, which keeps a missing node apart from any
    // contour number.
    if (!conid.isValid())
        return std::nullopt;
    return conid.toInt();
}

int ProximoPassoSerie(TADOConnectionZV& c, bool aberta, int mt2id, int no, QChar letra)
{
    // Counting gives the next step only while the steps run from 1 without gaps: 4 rows give 5, an
    // empty series gives 1. RemovePassoSerieFronteira keeps this true by renumbering after each
    // removal.
    const QString sql = aberta ? QStringLiteral(
                                     "SELECT COUNT(*) FROM FLUXOVARIAVELFRONTABERTAMT WHERE MT2ID=:MT2ID AND "
                                     "NONUMERO=:NO AND FVATIPOSUBST=:LETRA")
                               : QStringLiteral(
                                     "SELECT COUNT(*) FROM CONCENTRACAOFRONTTERRA WHERE MT2ID=:MT2ID AND NONUMERO=:NO "
                                     "AND CFTTIPOCONC=:LETRA");
    return ValorSql(c, sql,
                    {{QStringLiteral("MT2ID"), mt2id},
                     {QStringLiteral("NO"), no},
                     {QStringLiteral("LETRA"), QString(letra)}})
               .toInt() +
           1;
}

void RemovePassoSerieFronteira(bool aberta, int mt2id, int no, QChar letra, int passo)
{
    // The placeholders ?1 to ?3 take the values of the list in order: model, node, letter. The
    // condition confines the renumbering to one series, so the steps of other substances at the
    // same node keep their numbers.
    if (aberta)
        RemovePassoRenumerando(QStringLiteral("FLUXOVARIAVELFRONTABERTAMT"), QStringLiteral("FVAPASSOTEMPO"),
                               QStringLiteral("MT2ID=?1 AND NONUMERO=?2 AND FVATIPOSUBST=?3"),
                               {mt2id, no, QString(letra)}, passo);
    else
        RemovePassoRenumerando(QStringLiteral("CONCENTRACAOFRONTTERRA"), QStringLiteral("CFTPASSOTEMPO"),
                               QStringLiteral("MT2ID=?1 AND NONUMERO=?2 AND CFTTIPOCONC=?3"),
                               {mt2id, no, QString(letra)}, passo);
}
