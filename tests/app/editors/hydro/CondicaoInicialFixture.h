// The input-page project with a real mesh for the initial conditions and the
// per-area fluxes: the 15 nodes of the 5 x 3 lattice as two 9-node
// quadrilaterals (20 m x 20 m each), zero initial-condition rows for models
// 11 and 12, and the open boundary on the right side ("AG").
#pragma once

#include "EntradasFixture.h"

#include <functional>

namespace hydrotest {

// The real mesh and the zero initial-condition rows, through `exec`.
inline void PreparaMalhaReal(const std::function<void(const QString&)>& exec)
{
    exec(QStringLiteral("DELETE FROM ELEMENTO WHERE MALID=1"));
    exec(QStringLiteral("UPDATE FRONTEIRA SET FROTIPOFRONTEIRA='AG' WHERE FROTIPOFRONTEIRA='AB'"));
    exec(
        QStringLiteral("INSERT INTO ELEMENTO (MALID, ELENUMERO, ELENO1, ELENO2, ELENO3, ELENO4, ELENO5, ELENO6, "
                       "ELENO7, ELENO8, ELENO9) VALUES (1,1,1,3,13,11,2,8,12,6,7), (1,2,3,5,15,13,4,10,14,8,9)"));
    QStringList ci;
    for (int m : {11, 12})
        for (int n = 1; n <= 15; ++n)
            ci << QStringLiteral("(%1,1,%2,0,0,0)").arg(m).arg(n);
    exec(QStringLiteral("INSERT INTO CONDICAOINICIAL (MDHID, MALID, NONUMERO, CDIELEVACAO, CDIU, CDIV) VALUES ") +
         ci.join(QLatin1Char(',')));
}

class CondicaoInicialProject : public EntradasProject {
protected:
    void SetUp() override
    {
        EntradasProject::SetUp();
        PreparaMalhaReal([this](const QString& sql) { exec(sql); });
    }
    // "node|level|u|v" of model 12 (or of the given nodes).
    QStringList condicoes(const QString& onde = QStringLiteral("1=1"))
    {
        return linhas(QStringLiteral("SELECT NONUMERO, CDIELEVACAO, CDIU, CDIV FROM CONDICAOINICIAL WHERE MDHID=12 "
                                     "AND (%1) ORDER BY NONUMERO")
                          .arg(onde));
    }
};

} // namespace hydrotest
