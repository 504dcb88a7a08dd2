/*
 * Writes absorption weights per mesh node, either by inserting the nodes a rectangle covers or by
 * updating a group's existing ones. Node numbers are 1-based in the database and 0-based in the
 * coordinate spans, hence the no - 1 throughout. The weights themselves come from the rectangle
 * and from CoeficientesPivo; the code here selects nodes and stores results.
 */
#include "NosAbsorcao.h"

#include "ConstrutorForm.h"
#include "SharedRoutines.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"

#include <stdexcept>
#include <vector>

QStringList InsereNosAutoAbsorcao(TADOConnectionZV& conexao, const TGrupoAbsorcaoModelo& g,
                                  const TRetanguloAbsorcaoMT& r, const TLeiAbsorcao& lei, std::span<const double> x,
                                  std::span<const double> y, const std::function<void(int)>& passo)
{
    QStringList ignorados;
    NumaTransacao(conexao, [&] {
        // The shorter span sets the limit, so no node is read past either one.
        const int n = static_cast<int>(std::min(x.size(), y.size()));
        for (int no = 1; no <= n; ++no) {
            // Called before the rectangle test, so progress counts nodes outside it too, and it
            // runs inside the open transaction.
            if (passo)
                passo(no);
            const double xn = x[static_cast<size_t>(no - 1)];
            const double yn = y[static_cast<size_t>(no - 1)];
            if (!r.contem(xn, yn))
                continue;
            // The lookup covers every group of the model on this mesh, the target group included.
            // Running the same rectangle twice therefore inserts nothing the second time and
            // reports each node under its own group's title.
            const QVariant titulo = ValorSql(
                conexao,
                QStringLiteral("SELECT G.GRATITULO FROM NOSGRUPOABSORCAOMT N, GRUPOABSORCAOMT G WHERE "
                               "N.GRAID = G.GRAID AND N.MT2ID = :MT2ID AND N.MALID = :MALID AND N.NGQNO = :NGQNO"),
                {{QStringLiteral("MT2ID"), g.modelo},
                 {QStringLiteral("MALID"), g.malha},
                 {QStringLiteral("NGQNO"), no}});
            if (titulo.isValid()) {
                ignorados << FormataPonto(traduz("O nó %d não foi incluído pois já faz parte do grupo %s."),
                                          {no, titulo.toString()});
                continue;
            }
            ExecutaSql(conexao,
                       QStringLiteral("INSERT INTO NOSGRUPOABSORCAOMT (GRAID,NGQNO,MALID,NGQCOEFICIENTE,MT2ID) VALUES "
                                      "(:GRAID,:NGQNO,:MALID,:NGQCOEFICIENTE,:MT2ID)"),
                       {{QStringLiteral("GRAID"), g.grupo},
                        {QStringLiteral("NGQNO"), no},
                        {QStringLiteral("MALID"), g.malha},
                        {QStringLiteral("NGQCOEFICIENTE"), r.coeficiente(lei, xn, yn)},
                        {QStringLiteral("MT2ID"), g.modelo}});
        }
    });
    return ignorados;
}

void RecalculaCoeficientesPivo(TADOConnectionZV& conexao, int grupo, int pivo, const TLeiAbsorcao& lei,
                               std::span<const double> x, std::span<const double> y)
{
    // Valid numbers run from 1 to the shorter span's size; with 100 coordinates, 0 and 101 are
    // both refused.
    const auto dentro = [&](int no) { return no >= 1 && static_cast<size_t>(no) <= std::min(x.size(), y.size()); };
    // The pivot is checked against the mesh only, before any query; it need not belong to the
    // group.
    if (!dentro(pivo))
        throw std::out_of_range("pivot node outside the mesh");
    std::vector<int> nos;
    {
        // The inner block destroys the query before the updates to the same table begin. Stored
        // nodes without coordinates are left out and keep their present weight.
        TADOQueryZv q(&conexao,
                      QStringLiteral("SELECT NGQNO FROM NOSGRUPOABSORCAOMT WHERE GRAID = :GRAID ORDER BY NGQNO"));
        q.SetParam(QStringLiteral("GRAID"), grupo);
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            if (dentro(q.Fields(0).AsInteger()))
                nos.push_back(q.Fields(0).AsInteger());
    }
    // From here nos, xs, ys and c run in parallel: entry i of each concerns the same node, which
    // the update loop relies on.
    std::vector<double> xs, ys;
    for (const int no : nos) {
        xs.push_back(x[static_cast<size_t>(no - 1)]);
        ys.push_back(y[static_cast<size_t>(no - 1)]);
    }
    // All weights are computed before the transaction opens, so an exception here leaves the
    // stored ones untouched.
    const std::vector<double> c =
        CoeficientesPivo(lei, xs, ys, x[static_cast<size_t>(pivo - 1)], y[static_cast<size_t>(pivo - 1)]);
    NumaTransacao(conexao, [&] {
        for (size_t i = 0; i < nos.size(); ++i)
            ExecutaSql(conexao,
                       QStringLiteral("UPDATE NOSGRUPOABSORCAOMT SET NGQCOEFICIENTE = :NGQCOEFICIENTE WHERE GRAID = "
                                      ":GRAID AND NGQNO = :NGQNO"),
                       {{QStringLiteral("NGQCOEFICIENTE"), c[i]},
                        {QStringLiteral("GRAID"), grupo},
                        {QStringLiteral("NGQNO"), nos[i]}});
    });
}
