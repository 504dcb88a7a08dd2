#include "EstacoesSed.h"

#include "ConstrutorForm.h"
#include "ElementGeometry.h"
#include "SqliteStatement.h"
#include "TADOConnectionZV.h"
#include "TADOQueryZv.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

QString ChecaNovaEstacaoSed(int existentes)
{
    if (existentes < kMaxEstacoesSed)
        return {};
    return traduz(QT_TRANSLATE_NOOP("Corvane", "Um modelo tem no máximo %1 estações.")).arg(kMaxEstacoesSed);
}

void RemoveEstacaoSed(TADOConnectionZV& c, int msdid, int emsid)
{
    c.BeginTrans();
    try {
        const QVariant k = ValorSql(c, QStringLiteral("SELECT EMSNUMERO FROM ESTACAOMODSED WHERE EMSID = :EMSID"),
                                    {{QStringLiteral("EMSID"), emsid}});
        ExecutaSql(c, QStringLiteral("DELETE FROM ESTACAOMODSED WHERE EMSID = :EMSID"),
                   {{QStringLiteral("EMSID"), emsid}});
        if (k.isValid() && !k.isNull())
            ExecutaSql(c,
                       QStringLiteral("UPDATE ESTACAOMODSED SET EMSNUMERO = EMSNUMERO - 1 WHERE EMSNUMERO > :K AND "
                                      "MSDID = :MSDID"),
                       {{QStringLiteral("K"), k.toInt()}, {QStringLiteral("MSDID"), msdid}});
        c.CommitTrans();
    } catch (...) {
        c.RollbackTrans();
        throw;
    }
}

void CopiaEstacoesHidroSed(TADOConnectionZV& c, int msdid, int mdhid)
{
    c.BeginTrans();
    try {
        ExecutaSql(c, QStringLiteral("DELETE FROM ESTACAOMODSED WHERE MSDID = :MSDID"),
                   {{QStringLiteral("MSDID"), msdid}});
        TADOQueryZv ins(&c, QStringLiteral("INSERT INTO ESTACAOMODSED (EMSID, MALID, NONUMERO, MSDID, "
                                           "EMSCOORDENADAX, EMSCOORDENADAY, EMSNUMERO, EMSNOME, EMSELEMENTO) "
                                           "VALUES (:EMSID, :MALID, :NONUMERO, :MSDID, :X, :Y, :NUM, :NOME, :ELEM)"));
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
            p.ParamByName(QStringLiteral("NUM")).Value = st.value(4);
            p.ParamByName(QStringLiteral("NOME")).Value = st.value(5);
            p.ParamByName(QStringLiteral("ELEM")).Value = st.value(6);
            ins.ExecSQL();
        }
        c.CommitTrans();
    } catch (...) {
        c.RollbackTrans();
        throw;
    }
}

void TMalhaEstacoesSed::carrega(int malid)
{
    if (malid == carregada && !x.empty())
        return;
    int id = 0;
    CarregaMalha(malid, id, nod, x, y, h, rh, xm, ym, &quadro);
    // A mesh without depth or roughness everywhere comes back with its
    // metric copies equal to the stored pairs: convert them here, so the
    // checks always compare metres with metres.
    xm = x;
    ym = y;
    for (std::size_t i = 0; i < xm.size(); ++i)
        quadro.ParaMetrico(xm[i], ym[i]);
    nElementos = x.empty() ? 0 : static_cast<int>(nod.size() / 11);
    carregada = malid;
}

std::optional<int> NoProximoSed(const TMalhaEstacoesSed& m, double x, double y)
{
    if (m.xm.empty())
        return std::nullopt;
    const auto [xmin, xmax] = std::minmax_element(m.xm.begin(), m.xm.end());
    const auto [ymin, ymax] = std::minmax_element(m.ym.begin(), m.ym.end());
    const double tolX = 0.0005 * (*xmax - *xmin), tolY = 0.0005 * (*ymax - *ymin);
    m.quadro.ParaMetrico(x, y);
    for (std::size_t i = 0; i < m.xm.size(); ++i)
        if (std::fabs(m.xm[i] - x) <= tolX && std::fabs(m.ym[i] - y) <= tolY)
            return static_cast<int>(i) + 1;
    return std::nullopt;
}

int ElementoDoPontoSed(const TMalhaEstacoesSed& m, double x, double y)
{
    m.quadro.ParaMetrico(x, y);
    return LocalizaElemento(m.nElementos, x, y, m.xm, m.ym, m.nod);
}
