/*
 * Keeps the station rows of a sediment model in order in the database and finds where a point
 * falls on its mesh. Removal and copying each do their statements inside one NumaTransacao call,
 * because the rows are inconsistent between the first statement and the last. The two point
 * searches take the mesh as const and load nothing, so carrega must have filled it first. Both
 * turn the point into metric coordinates before comparing it with nos.X and nos.Y.
 */
#include "EstacoesSed.h"

#include "ConstrutorForm.h"
#include "ElementGeometry.h"
#include "SqliteStatement.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

// With 254 stations the result is empty and the 255th may be added; with 255 the message comes
// back.
QString ChecaNovaEstacaoSed(int existentes)
{
    if (existentes < kMaxEstacoesSed)
        return {};
    return traduz(QT_TRANSLATE_NOOP("Corvane", "Um modelo tem no máximo %1 estações.")).arg(kMaxEstacoesSed);
}

void RemoveEstacaoSed(TADOConnectionZV& c, int msdid, int emsid)
{
    NumaTransacao(c, [&] {
        // The number must be read before the delete, since it is stored in the row that goes away.
        const QVariant k = ValorSql(c, QStringLiteral("SELECT EMSNUMERO FROM ESTACAOMODSED WHERE EMSID = :EMSID"),
                                    {{QStringLiteral("EMSID"), emsid}});
        ExecutaSql(c, QStringLiteral("DELETE FROM ESTACAOMODSED WHERE EMSID = :EMSID"),
                   {{QStringLiteral("EMSID"), emsid}});
        // Removing number 3 of 5 turns 4 and 5 into 3 and 4. An unknown station or one with a null
        // number leaves the others as they are.
        if (k.isValid() && !k.isNull())
            ExecutaSql(c,
                       QStringLiteral("UPDATE ESTACAOMODSED SET EMSNUMERO = EMSNUMERO - 1 WHERE EMSNUMERO > :K AND "
                                      "MSDID = :MSDID"),
                       {{QStringLiteral("K"), k.toInt()}, {QStringLiteral("MSDID"), msdid}});
    });
}

void CopiaEstacoesHidroSed(TADOConnectionZV& c, int msdid, int mdhid)
{
    NumaTransacao(c, [&] {
        ExecutaSql(c, QStringLiteral("DELETE FROM ESTACAOMODSED WHERE MSDID = :MSDID"),
                   {{QStringLiteral("MSDID"), msdid}});
        TADOQueryZv ins(&c, QStringLiteral("INSERT INTO ESTACAOMODSED (EMSID, MALID, NONUMERO, MSDID, "
                                           "EMSCOORDENADAX, EMSCOORDENADAY, EMSNUMERO, EMSNOME, EMSELEMENTO) "
                                           "VALUES (:EMSID, :MALID, :NONUMERO, :MSDID, :X, :Y, :NUM, :NOME, :ELEM)"));
        // EMSID is the one parameter the loop below never fills; it is declared as the id field
        // instead.
        ins.setIdField(QStringLiteral("EMSID"));
        corvane::SqliteStatement st(c.handle(), QStringLiteral("SELECT MALID, NONUMERO, ESTCOORDENADAX, "
                                                               "ESTCOORDENADAY, ESTNUMERO, ESTNOME, ESTELEMENTO "
                                                               "FROM ESTACAO WHERE MDHID = ?1 ORDER BY ESTNUMERO"));
        VinculaValores(st, {mdhid});
        while (st.step()) {
            auto& p = ins.Parameters();
            p.ParamByName(QStringLiteral("MALID")).Value = st.value(0);
            p.ParamByName(QStringLiteral("NONUMERO")).Value = st.value(1);
            p.ParamByName(QStringLiteral("MSDID")).Value = msdid;
            p.ParamByName(QStringLiteral("X")).Value = st.value(2).toDouble();
            p.ParamByName(QStringLiteral("Y")).Value = st.value(3).toDouble();
            // The hydrodynamic number is taken over as stored, not counted again from 1.
            p.ParamByName(QStringLiteral("NUM")).Value = st.value(4);
            p.ParamByName(QStringLiteral("NOME")).Value = st.value(5);
            p.ParamByName(QStringLiteral("ELEM")).Value = st.value(6);
            ins.ExecSQL();
        }
    });
}

void TMalhaEstacoesSed::carrega(int malid)
{
    // The node count is tested too, so a held mesh without nodes is read again.
    if (malid == carregada && malha.numNos > 0)
        return;
    int id = 0;
    CarregaMalha(malid, id, malha);
    // A mesh without depth or roughness everywhere comes back with its
    // metric coordinates equal to the stored pairs: convert them here, so
    // the checks always compare metres with metres.
    if (!malha.Completa())
        malha.RecalculaCoordenadasMetricas();
    // Set last, so a load that throws does not mark the new mesh as held.
    carregada = malid;
}

std::optional<int> NoProximoSed(const TMalhaEstacoesSed& m, double x, double y)
{
    const std::vector<double>& xm = m.malha.nos.X;
    const std::vector<double>& ym = m.malha.nos.Y;
    // Without nodes there is no extent, and the iterators below could not be dereferenced.
    if (xm.empty())
        return std::nullopt;
    const auto [xmin, xmax] = std::minmax_element(xm.begin(), xm.end());
    const auto [ymin, ymax] = std::minmax_element(ym.begin(), ym.end());
    // Each axis has its own tolerance: an extent of 2000 m by 1000 m accepts 1 m in X and 0.5 m in
    // Y.
    const double tolX = 0.0005 * (*xmax - *xmin), tolY = 0.0005 * (*ymax - *ymin);
    m.malha.Georeferencia().ParaMetrico(x, y);
    // The first node inside the tolerance box wins, even if a later one is closer. Indexes start
    // at 0 and node numbers at 1.
    for (std::size_t i = 0; i < xm.size(); ++i)
        if (std::fabs(xm[i] - x) <= tolX && std::fabs(ym[i] - y) <= tolY)
            return static_cast<int>(i) + 1;
    return std::nullopt;
}

int ElementoDoPontoSed(const TMalhaEstacoesSed& m, double x, double y)
{
    const TMalha& malha = m.malha;
    malha.Georeferencia().ParaMetrico(x, y);
    return LocalizaElemento(malha.NumElementos, x, y, malha.nos.X, malha.nos.Y, malha.Elementos);
}
