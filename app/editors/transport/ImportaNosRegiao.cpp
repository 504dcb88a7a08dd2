#include "ImportaNosRegiao.h"

#include "ConstrutorForm.h"
#include "SharedRoutines.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"

#include <QStringList>

namespace {

// Commits on leaving normally, rolls back when an exception leaves.
class TTransacaoRegiao {
public:
    explicit TTransacaoRegiao(TADOConnectionZV& c) : c_(c) { c_.BeginTrans(); }
    ~TTransacaoRegiao()
    {
        if (!feita_)
            c_.RollbackTrans();
    }
    void confirma()
    {
        c_.CommitTrans();
        feita_ = true;
    }
    TTransacaoRegiao(const TTransacaoRegiao&) = delete;
    TTransacaoRegiao& operator=(const TTransacaoRegiao&) = delete;

private:
    TADOConnectionZV& c_;
    bool feita_ = false;
};

} // namespace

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
    TTransacaoRegiao t(conexao);
    for (const int no : nos) {
        const QVariant outra = ValorSql(conexao,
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
    t.confirma();
    return deOutras;
}

std::vector<int> SubstituiNosRegiao(TADOConnectionZV& conexao, const TRegiaoLeito& r, const std::vector<int>& nos)
{
    TTransacaoRegiao t(conexao);
    ExecutaSql(conexao, QStringLiteral("DELETE FROM NOSDAREGIAOLEITO WHERE RLTID = :RLTID"),
               {{QStringLiteral("RLTID"), r.regiao}});
    // The inner transaction of the insert joins this one.
    std::vector<int> deOutras = InsereNosRegiao(conexao, r, nos);
    t.confirma();
    return deOutras;
}

void TransfereNosRegiao(TADOConnectionZV& conexao, const TRegiaoLeito& r, const std::vector<int>& nos)
{
    TTransacaoRegiao t(conexao);
    for (const int no : nos)
        ExecutaSql(conexao,
                   QStringLiteral("UPDATE NOSDAREGIAOLEITO SET RLTID = :RLTID WHERE MT2ID = :MT2ID AND MALID = :MALID "
                                  "AND NONUMERO = :NONUMERO"),
                   {{QStringLiteral("RLTID"), r.regiao},
                    {QStringLiteral("MT2ID"), r.modelo},
                    {QStringLiteral("MALID"), r.malha},
                    {QStringLiteral("NONUMERO"), no}});
    t.confirma();
}

QString PerguntaTransfereNosRegiao(const std::vector<int>& nos)
{
    QStringList l;
    for (const int no : nos)
        l << QString::number(no);
    return FormataPonto(traduz("Os nós %s não foram inseridos pois já fazem parte de outra região. Deseja que eles "
                               "mudem para esta região?"),
                        {l.join(QStringLiteral(", "))});
}
