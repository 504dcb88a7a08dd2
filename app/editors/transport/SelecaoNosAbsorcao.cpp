/*
 * Writes an absorption group's chosen nodes to NOSGRUPOABSORCAOMT. The first function compares the
 * old and new node lists, inserts and deletes the difference, and returns the nodes it left with
 * another group of the same model and mesh. The second gives nodes to the group without asking who
 * holds them, so it can take over the returned ones once the move is wanted.
 */
#include "SelecaoNosAbsorcao.h"

#include "ConstrutorForm.h"
#include "TADOConnectionZV.h"

#include <algorithm>
#include <set>

std::vector<int> AplicaSelecaoAbsorcao(TADOConnectionZV& db, const TGrupoAbsorcaoModelo& g,
                                       const std::vector<int>& antigos, const std::vector<int>& novos)
{
    std::vector<int> falhas;
    NumaTransacao(db, [&] {
        if (novos.empty()) {
            ExecutaSql(db, QStringLiteral("DELETE FROM NOSGRUPOABSORCAOMT WHERE GRAID = :GRAID"),
                       {{QStringLiteral("GRAID"), g.grupo}});
            return;
        }
        // The sets drop duplicates and sort, which is why the returned nodes come out ascending.
        // With old {3, 5} and new {7, 5, 7}, node 5 keeps its row and coefficient, 7 is inserted
        // once and 3 is deleted. The old list comes from the caller and is not reread here, so it
        // must match the stored group.
        const std::set<int> velhos(antigos.begin(), antigos.end()), selecao(novos.begin(), novos.end());
        for (int no : selecao) {
            if (velhos.count(no))
                continue;
            const TParametrosSql p{{QStringLiteral("GRAID"), g.grupo},
                                   {QStringLiteral("MT2ID"), g.modelo},
                                   {QStringLiteral("MALID"), g.malha},
                                   {QStringLiteral("NO"), no}};
            // The node may belong to one group of the model only.
            if (ValorSql(db,
                         QStringLiteral("SELECT GRAID FROM NOSGRUPOABSORCAOMT WHERE MT2ID = :MT2ID AND MALID = :MALID "
                                        "AND NGQNO = :NO AND GRAID <> :GRAID"),
                         p)
                    .isValid()) {
                // A node held elsewhere is no error: it is noted and the remaining nodes still go
                // through.
                falhas.push_back(no);
                continue;
            }
            ExecutaSql(db,
                       QStringLiteral("INSERT INTO NOSGRUPOABSORCAOMT (GRAID, NGQNO, MALID, MT2ID, NGQCOEFICIENTE) "
                                      "VALUES (:GRAID, :NO, :MALID, :MT2ID, NULL)"),
                       p);
        }
        for (int no : velhos)
            if (!selecao.count(no))
                ExecutaSql(db,
                           QStringLiteral("DELETE FROM NOSGRUPOABSORCAOMT WHERE GRAID = :GRAID AND NGQNO = :NO AND "
                                          "MALID = :MALID"),
                           {{QStringLiteral("GRAID"), g.grupo},
                            {QStringLiteral("NO"), no},
                            {QStringLiteral("MALID"), g.malha}});
    });
    return falhas;
}

void MoveNosAbsorcao(TADOConnectionZV& db, const TGrupoAbsorcaoModelo& g, const std::vector<int>& nos)
{
    NumaTransacao(db, [&] {
        // The row is updated in place, so its coefficient stays as it was; a node without a row in
        // this model and mesh is left without one.
        for (int no : nos)
            ExecutaSql(db,
                       QStringLiteral("UPDATE NOSGRUPOABSORCAOMT SET GRAID = :GRAID WHERE MT2ID = :MT2ID AND MALID = "
                                      ":MALID AND NGQNO = :NO"),
                       {{QStringLiteral("GRAID"), g.grupo},
                        {QStringLiteral("MT2ID"), g.modelo},
                        {QStringLiteral("MALID"), g.malha},
                        {QStringLiteral("NO"), no}});
    });
}
