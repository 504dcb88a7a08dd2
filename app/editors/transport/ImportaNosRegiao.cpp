/*
 * Maintains NOSDAREGIAOLEITO so that a node already held by one bed region is not also given to
 * another of the same model and mesh. Inserting returns the nodes it had to leave out; that list
 * can be worded as a question and, if the user agrees, passed to the transfer. Replacing a
 * region's nodes is a delete followed by the same insert.
 */
#include "ImportaNosRegiao.h"

#include "ConstrutorForm.h"
#include "SharedRoutines.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"

#include <QStringList>

std::vector<int> NosDaRegiao(TADOConnectionZV& conexao, int regiao)
{
    TADOQueryZv q(&conexao,
                  QStringLiteral("SELECT NONUMERO FROM NOSDAREGIAOLEITO WHERE RLTID = :RLTID ORDER BY NONUMERO"));
    q.SetParam(QStringLiteral("RLTID"), regiao);
    q.Open();
    std::vector<int> nos;
    for (; !q.Eof(); q.Next())
        nos.push_back(q.Fields(0).AsInteger());
    return nos;
}

std::vector<int> InsereNosRegiao(TADOConnectionZV& conexao, const TRegiaoLeito& r, const std::vector<int>& nos)
{
    std::vector<int> deOutras;
    NumaTransacao(conexao, [&] {
        for (const int no : nos) {
            // The region itself is excluded from the search, so a node it already holds passes
            // this test and goes on to the INSERT; hence `nos` must hold only nodes the region
            // lacks.
            const QVariant outra =
                ValorSql(conexao,
                         QStringLiteral("SELECT RLTID FROM NOSDAREGIAOLEITO WHERE MT2ID = :MT2ID AND "
                                        "MALID = :MALID AND NONUMERO = :NONUMERO AND RLTID <> :RLTID"),
                         {{QStringLiteral("MT2ID"), r.modelo},
                          {QStringLiteral("MALID"), r.malha},
                          {QStringLiteral("NONUMERO"), no},
                          {QStringLiteral("RLTID"), r.regiao}});
            if (outra.isValid()) {
                deOutras.push_back(no);
                continue;
            }
            ExecutaSql(conexao,
                       QStringLiteral("INSERT INTO NOSDAREGIAOLEITO (RLTID, MALID, NONUMERO, MT2ID) VALUES (:RLTID, "
                                      ":MALID, :NONUMERO, :MT2ID)"),
                       {{QStringLiteral("RLTID"), r.regiao},
                        {QStringLiteral("MALID"), r.malha},
                        {QStringLiteral("NONUMERO"), no},
                        {QStringLiteral("MT2ID"), r.modelo}});
        }
    });
    return deOutras;
}

std::vector<int> SubstituiNosRegiao(TADOConnectionZV& conexao, const TRegiaoLeito& r, const std::vector<int>& nos)
{
    // If an insert fails, the delete is undone too and the region keeps its old nodes. Example:
    // region 4 holds 1 and 2, region 5 holds 3, and `nos` is 2, 3; afterwards region 4 holds only
    // 2 and the result is 3.
    return NumaTransacao(conexao, [&] {
        ExecutaSql(conexao, QStringLiteral("DELETE FROM NOSDAREGIAOLEITO WHERE RLTID = :RLTID"),
                   {{QStringLiteral("RLTID"), r.regiao}});
        // The inner transaction of the insert joins this one.
        return InsereNosRegiao(conexao, r, nos);
    });
}

// Only changes the owner of rows that exist: a node with no row in this model and mesh matches
// nothing and is not added.
void TransfereNosRegiao(TADOConnectionZV& conexao, const TRegiaoLeito& r, const std::vector<int>& nos)
{
    NumaTransacao(conexao, [&] {
        for (const int no : nos)
            ExecutaSql(
                conexao,
                QStringLiteral("UPDATE NOSDAREGIAOLEITO SET RLTID = :RLTID WHERE MT2ID = :MT2ID AND MALID = :MALID "
                               "AND NONUMERO = :NONUMERO"),
                {{QStringLiteral("RLTID"), r.regiao},
                 {QStringLiteral("MT2ID"), r.modelo},
                 {QStringLiteral("MALID"), r.malha},
                 {QStringLiteral("NONUMERO"), no}});
    });
}

QString PerguntaTransfereNosRegiao(const std::vector<int>& nos)
{
    // The numbers are joined first because the message has a single %s: 4, 7 and 9 arrive as "4,
    // 7, 9".
    QStringList l;
    for (const int no : nos)
        l << QString::number(no);
    return FormataPonto(traduz("Os nós %s não foram inseridos pois já fazem parte de outra região. Deseja que eles "
                               "mudem para esta região?"),
                        {l.join(QStringLiteral(", "))});
}
