/*
 * Discards the results of a coupled run: it first reads the list of coupled 1D models, then
 * handles each of them, and ends with the 2DH model.
 */
#include "ResultadosTransp1D.h"

#include "ConstrutorForm.h"
#include "EstadosExecucao.h"
#include "StudyFolders.h"
#include "TADOQueryZv.h"

#include <utility>
#include <vector>

void ApagaResultadosAcoplamento(TADOConnectionZV& conn, int mt2id, int mt1id)
{
    // The list is read whole and the query goes out of scope before the updates start on the same
    // connection. With no coupled model the list is empty and the 2DH part still runs.
    std::vector<std::pair<int, QString>> modelos;
    {
        TADOQueryZv q(&conn, QStringLiteral("SELECT M.MT1ID, M.MT1DIRETORIO FROM ACOPLAMENTOMT1D A INNER JOIN "
                                            "MODTRANSP1D M ON M.MT1ID = A.MT1ID WHERE A.MT2ID = :MT2ID"));
        q.SetParam(QStringLiteral("MT2ID"), mt2id);
        q.Open();
        for (; !q.Eof(); q.Next())
            modelos.emplace_back(q.Fields(0).AsInteger(), q.Fields(1).AsString());
    }
    for (const auto& [id, pasta] : modelos) {
        if (!corvane::resultFolderForDeletion(pasta))
            continue;
        if (id != mt1id)
            ExecutaSql(conn, QStringLiteral("UPDATE MODTRANSP1D SET MT1ESTADOEXECUCAO = :ESTADO WHERE MT1ID = :MT1ID"),
                       {{QStringLiteral("MT1ID"), id}, {QStringLiteral("ESTADO"), kEstadoNaoExecutado}});
        // The files go after the state is stored: a failed update leaves them in place.
        corvane::deleteResultFiles(pasta);
    }
    const QString pasta2D =
        ValorSql(conn, QStringLiteral("SELECT MT2DIRETORIO FROM MODELOTRANSPORTE2DH WHERE MT2ID = :MT2ID"),
                 {{QStringLiteral("MT2ID"), mt2id}})
            .toString();
    corvane::deleteResultFiles(pasta2D);
    ExecutaSql(conn, QStringLiteral("UPDATE MODELOTRANSPORTE2DH SET MT2ESTADOEXECUCAO = :ESTADO WHERE MT2ID = :MT2ID"),
               {{QStringLiteral("MT2ID"), mt2id}, {QStringLiteral("ESTADO"), kEstadoNaoExecutado}});
}
