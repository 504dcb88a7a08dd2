/*
 * Writes the particle model's rows that must change together, and reads the elements held by its
 * other regions. The multi-step writes open a savepoint first and release it last, so an exception
 * on the way leaves it unreleased. Replacements delete the old rows before inserting the new ones,
 * because both carry the same key. Copies insert the parent row first and then its children under
 * the key just made, with the column lists taken from the base, so a new column is copied without
 * a change here.
 */
#include "DadosDriftan.h"

#include "ClockId.h"
#include "ConstrutorForm.h"
#include "SchemaColumns.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"

#include <QSet>

namespace {
QString n(const char* s)
{
    return QString::fromLatin1(s);
}

// The column names of a table, except `sem`, as listed by the base.
QStringList colunasSem(TADOConnectionZV& conn, const char* tabela, const char* sem)
{
    QStringList cols;
    conn.ExtractTableColumns(n(tabela), cols);
    // The comparison is exact, case included: `sem` must be spelled as the base lists it, or the
    // key would stay in the list and appear twice in the INSERT.
    cols.removeAll(n(sem));
    return cols;
}

// Copies the rows of `tabela` whose `chave` is `de` under the new key `para`,
// each with a new id in `id` when the table has one.
void copiaFilhos(TADOConnectionZV& conn, const char* tabela, const char* chave, int de, int para,
                 const char* id = nullptr)
{
    QStringList cols = colunasSem(conn, tabela, chave);
    // The row's own key leaves the list too, as each copy gets a new one below.
    if (id)
        cols.removeAll(n(id));
    const QString lista = cols.join(QLatin1Char(','));
    TADOQueryZv q(&conn, QStringLiteral("SELECT %1 FROM %2 WHERE %3=:CHAVE").arg(lista, n(tabela), n(chave)));
    q.SetParam(QStringLiteral("CHAVE"), de);
    q.Open();
    // Rows are inserted one at a time because NovaChave looks at the largest stored id: the row
    // just written is counted before the next id is made, so two copies in one clock tick still
    // differ.
    for (q.First(); !q.Eof(); q.Next()) {
        TParametrosSql p{{QStringLiteral("CHAVE"), para}};
        QString nomes = n(chave), valores = QStringLiteral(":CHAVE");
        if (id) {
            nomes += QLatin1Char(',') + n(id);
            valores += QStringLiteral(",:ID");
            p.emplace_back(QStringLiteral("ID"), NovaChave(conn, tabela, id));
        }
        // Names cannot be bound, so they go into the text, while each value goes through a
        // numbered parameter. With columns A and B and an `id`, the lists become "chave,id,A,B"
        // and ":CHAVE,:ID,:C0,:C1".
        for (int i = 0; i < cols.size(); ++i) {
            nomes += QLatin1Char(',') + cols[i];
            valores += QStringLiteral(",:C%1").arg(i);
            p.emplace_back(QStringLiteral("C%1").arg(i), q.FieldByName(cols[i]).Value());
        }
        ExecutaSql(conn, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(n(tabela), nomes, valores), p);
    }
}

// Copies the row `de` of `tabela` under a new key; the new key.
int copiaLinha(TADOConnectionZV& conn, const char* tabela, const char* chave, int de)
{
    const QStringList cols = colunasSem(conn, tabela, chave);
    const int nova = NovaChave(conn, tabela, chave);
    const QString lista = cols.join(QLatin1Char(','));
    // The base copies the row itself, with :NOVA in the place of the key. `de` must exist: without
    // it the SELECT gives no row to insert, yet the new key is still returned.
    ExecutaSql(
        conn,
        QStringLiteral("INSERT INTO %1 (%2,%3) SELECT :NOVA,%3 FROM %1 WHERE %2=:DE").arg(n(tabela), n(chave), lista),
        {{QStringLiteral("NOVA"), nova}, {QStringLiteral("DE"), de}});
    return nova;
}
} // namespace

int NovaChave(TADOConnectionZV& conn, const char* tabela, const char* chave)
{
    // The maximum guards against a clock id that is not above the stored keys: with 500 stored, a
    // clock id of 480 becomes 501 and one of 900 stays 900. The key is only computed, not
    // reserved, so insert its row before asking for another.
    const auto maior = ValorSql(conn, QStringLiteral("SELECT MAX(%1) FROM %2").arg(n(chave), n(tabela))).toLongLong();
    long long id = NewClockId();
    if (id <= maior)
        id = maior + 1;
    return static_cast<int>(id);
}

int CriaFronteiraTerra(TADOConnectionZV& conn, int mtlid, int malid)
{
    // DISTINCT makes one row of a node listed twice with the same FROPOSICAO. Rows with a null
    // type are left out, since a comparison with NULL is not true in SQL. Nothing is deleted here,
    // so the caller clears the model's old rows first, as TrocaMalhaDriftan does.
    return ExecutaSql(conn,
                      QStringLiteral("INSERT INTO CONDFRONTTERRALAGRANGEANO ( MALID, NONUMERO, MTLID, CTLPOSICAO, "
                                     "CTLABSORCAO) SELECT DISTINCT MALID, NONUMERO, :MTLID, FROPOSICAO, 0.0 FROM "
                                     "FRONTEIRA WHERE MALID = :MALID AND FROTIPOFRONTEIRA<>:AGUA"),
                      {{QStringLiteral("MTLID"), mtlid},
                       {QStringLiteral("MALID"), malid},
                       {QStringLiteral("AGUA"), QStringLiteral("AG")}});
}

void TrocaMalhaDriftan(TADOConnectionZV& conn, int mtlid, int malidNovo)
{
    corvane::Savepoint sp(conn, QStringLiteral("troca_malha_ml"));
    // This must come before the new rows are made: they carry the same MTLID and would be deleted
    // with the old ones.
    ExecutaSql(conn, QStringLiteral("DELETE FROM CONDFRONTTERRALAGRANGEANO WHERE MTLID=:MTLID"),
               {{QStringLiteral("MTLID"), mtlid}});
    ExecutaSql(conn, QStringLiteral("UPDATE MODELOLAGRANGEANO SET MALID=:MALID, MDHID=NULL WHERE MTLID=:MTLID"),
               {{QStringLiteral("MALID"), malidNovo}, {QStringLiteral("MTLID"), mtlid}});
    CriaFronteiraTerra(conn, mtlid, malidNovo);
    sp.release();
}

void AtualizaAbsorcao(TADOConnectionZV& conn, int mtlid, const std::vector<int>& nos, double coef)
{
    corvane::Savepoint sp(conn, QStringLiteral("absorcao_ml"));
    TADOQueryZv q(&conn, QStringLiteral("UPDATE CONDFRONTTERRALAGRANGEANO SET CTLABSORCAO=:COEF WHERE "
                                        "MTLID=:MTLID AND NONUMERO=:NO"));
    // One statement is run again for each node. A node without a land row for this model changes
    // nothing, and an empty list leaves the table as it was. The mesh is not in the condition
    // because TrocaMalhaDriftan leaves a model with the rows of one mesh only.
    for (int no : nos) {
        q.SetParam(QStringLiteral("COEF"), coef);
        q.SetParam(QStringLiteral("MTLID"), mtlid);
        q.SetParam(QStringLiteral("NO"), no);
        q.ExecSQL();
    }
    sp.release();
}

void GravaPontosBarreira(TADOConnectionZV& conn, int barid, const std::vector<std::pair<double, double>>& pontos)
{
    corvane::Savepoint sp(conn, QStringLiteral("barreira_ml"));
    // An empty `pontos` therefore leaves the barrier without points.
    ExecutaSql(conn, QStringLiteral("DELETE FROM PONTOSDABARREIRA WHERE BARID=:BARID"),
               {{QStringLiteral("BARID"), barid}});
    TADOQueryZv q(&conn, QStringLiteral("INSERT INTO PONTOSDABARREIRA (BARID,PTBCOORDENADAX,PTBCOORDENADAY,PTBORDEM) "
                                        "VALUES (:BARID,:PTBCOORDENADAX,:PTBCOORDENADAY,:PTBORDEM)"));
    int ordem = 0;
    for (const auto& [x, y] : pontos) {
        q.SetParam(QStringLiteral("BARID"), barid);
        q.SetParam(QStringLiteral("PTBCOORDENADAX"), x);
        q.SetParam(QStringLiteral("PTBCOORDENADAY"), y);
        // Raised before use, so the first point gets 1. Repeated points are kept: the path A, B, A
        // is stored as 1, 2, 3.
        q.SetParam(QStringLiteral("PTBORDEM"), ++ordem);
        q.ExecSQL();
    }
    sp.release();
}

std::vector<int> ElementosOutrasRegioes(TADOConnectionZV& conn, int mtlid, int regid)
{
    // An element held by two of the other regions comes back twice, as nothing here removes
    // repeats.
    TADOQueryZv q(&conn, QStringLiteral("SELECT ELENUMERO FROM COMPOSICAOREGIAOML C, REGIAODRIFTAN R WHERE "
                                        "C.REGID<>:REGID AND C.REGID=R.REGID AND MTLID=:MTLID ORDER BY ELENUMERO"));
    q.SetParam(QStringLiteral("REGID"), regid);
    q.SetParam(QStringLiteral("MTLID"), mtlid);
    q.Open();
    std::vector<int> r;
    for (q.First(); !q.Eof(); q.Next())
        r.push_back(q.Fields(0).AsInteger());
    return r;
}

void GravaElementosRegiao(TADOConnectionZV& conn, int mtlid, int regid, int malid, const std::vector<int>& selecionados,
                          const std::vector<int>& comuns, OpcaoComuns opcao)
{
    // Only used to test membership, so repeats in `comuns` do no harm.
    const QSet<int> comum(comuns.begin(), comuns.end());
    corvane::Savepoint sp(conn, QStringLiteral("regiao_ml"));
    ExecutaSql(conn, QStringLiteral("DELETE FROM COMPOSICAOREGIAOML WHERE REGID=:REGID AND MALID=:MALID"),
               {{QStringLiteral("REGID"), regid}, {QStringLiteral("MALID"), malid}});
    // The subquery keeps the removal within this model; regions of other models on the same mesh
    // keep the element. `comuns` should hold only selected elements, since one that is not
    // selected would leave the other regions without joining this one.
    if (opcao == OpcaoComuns::ExcluiDasDemais)
        for (int e : comuns)
            ExecutaSql(
                conn,
                QStringLiteral("DELETE FROM COMPOSICAOREGIAOML WHERE ELENUMERO=:ELE AND MALID=:MALID AND "
                               "REGID<>:REGID AND REGID IN (SELECT REGID FROM REGIAODRIFTAN WHERE MTLID=:MTLID)"),
                {{QStringLiteral("ELE"), e},
                 {QStringLiteral("MALID"), malid},
                 {QStringLiteral("REGID"), regid},
                 {QStringLiteral("MTLID"), mtlid}});
    TADOQueryZv q(&conn,
                  QStringLiteral("INSERT INTO COMPOSICAOREGIAOML (REGID,MALID,ELENUMERO) VALUES (:REGID,:MALID,:ELE)"));
    // With 3, 4, 5 selected and 4 shared, ExcluiDestaRegiao stores 3 and 5. The other two options
    // store all three, and ExcluiDasDemais has already taken 4 from the other regions.
    for (int e : selecionados) {
        if (opcao == OpcaoComuns::ExcluiDestaRegiao && comum.contains(e))
            continue;
        q.SetParam(QStringLiteral("REGID"), regid);
        q.SetParam(QStringLiteral("MALID"), malid);
        q.SetParam(QStringLiteral("ELE"), e);
        q.ExecSQL();
    }
    sp.release();
}

int CopiaFonte(TADOConnectionZV& conn, int fonid)
{
    corvane::Savepoint sp(conn, QStringLiteral("copia_fonte_ml"));
    const int nova = copiaLinha(conn, "FONTEDRIFTAN", col::FONTEDRIFTAN::FONID, fonid);
    // Each decay row gets its own new DECID, while FONID links it to the source just copied.
    copiaFilhos(conn, "DECAIMENTOFONTE", col::DECAIMENTOFONTE::FONID, fonid, nova, col::DECAIMENTOFONTE::DECID);
    sp.release();
    return nova;
}

int CopiaRegiao(TADOConnectionZV& conn, int regid, int tipoDistribuicao)
{
    corvane::Savepoint sp(conn, QStringLiteral("copia_regiao_ml"));
    // MTLID is copied with the other columns, so the new region belongs to the same model.
    const int nova = copiaLinha(conn, "REGIAODRIFTAN", col::REGIAODRIFTAN::REGID, regid);
    copiaFilhos(conn, "DECAIMENTOREGIAO", col::DECAIMENTOREGIAO::REGID, regid, nova, col::DECAIMENTOREGIAO::DERID);
    // These child rows are copied without a key of their own. After a copy of kind 0 both regions
    // hold the same elements, which ElementosOutrasRegioes then reports as shared.
    if (tipoDistribuicao == 0)
        copiaFilhos(conn, "COMPOSICAOREGIAOML", col::COMPOSICAOREGIAOML::REGID, regid, nova);
    else
        copiaFilhos(conn, "COMPREGIAOMLPORCONDINICIAL", col::COMPREGIAOMLPORCONDINICIAL::REGID, regid, nova);
    sp.release();
    return nova;
}
