// The project of the coupled-model tests: the window fixture's 15-node mesh
// (5 x 3 nodes, land boundary with an open right side) with its two 9-node
// quadrilaterals, model 12 verified with three transport models, two 1D
// models on one 1D mesh (one with an open boundary for coupling), and two
// wave propagation models.
#pragma once

#include "EntradasFixture.h"
#include "SqliteStatement.h"

namespace hydrotest {

class AcopladosProject : public HydroProject {
protected:
    void SetUp() override
    {
        HydroProject::SetUp();
        // Quadrilateral 1: corners 1 3 13 11, middles 2 8 12 6, centre 7;
        // quadrilateral 2: corners 3 5 15 13, middles 4 10 14 8, centre 9.
        exec(
            QStringLiteral("INSERT INTO ELEMENTO (MALID, ELENUMERO, ELENO1, ELENO2, ELENO3, ELENO4, ELENO5, ELENO6, "
                           "ELENO7, ELENO8, ELENO9) VALUES (1,1,1,3,13,11,2,8,12,6,7),(1,2,3,5,15,13,4,10,14,8,9)"));
        exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHESTADOEXECUCAO='VE' WHERE MDHID=12"));
        exec(
            QStringLiteral("INSERT INTO MODELOTRANSPORTE2DH (MT2ID, MDHID, MT2TIPOMODELO, MT2CICLOVELOCIDADE, "
                           "MT2TITULO) VALUES (21,12,0,'F','t0'),(22,12,5,'F','sal'),(23,12,20,'F','coes')"));
        exec(QStringLiteral("INSERT INTO MALHA1D (M1DID, ESTID) VALUES (5, 1)"));
        exec(
            QStringLiteral("INSERT INTO SECAO1D (SE1ID, M1DID, SE1NOME, SE1DISTANCIA, SE1TIPO) VALUES "
                           "(51,5,'foz',0,1),(52,5,'meio',10,0),(53,5,'braco',20,1)"));
        exec(
            QStringLiteral("INSERT INTO KELVRA1D (MH1ID, ESTID, MH1TITULO, M1DID, MH1TIPOFRONTABERTA, "
                           "MH1ESTADOEXECUCAO) VALUES (31,1,'rio',5,'6','NT'),(32,1,'canal',5,'1','OK')"));
        exec(QStringLiteral("INSERT INTO REFDIF (RDFID, RDFTITULO, ESTID) VALUES (41,'Baia Norte',1),(42,'Sul',1)"));
        module.reset();
        module = shelltest::openModule(file, recorder);
        module->SetEstudoID(1);
    }
    // Rows of a query as "a|b|c" texts (NULL as "-").
    QStringList linhas(const QString& sql)
    {
        corvane::SqliteStatement st(conn().handle(), sql);
        QStringList r;
        while (st.step()) {
            QStringList c;
            for (int i = 0; i < st.columnCount(); ++i)
                c << (st.value(i).isNull() ? QStringLiteral("-") : st.value(i).toString());
            r << c.join(QLatin1Char('|'));
        }
        return r;
    }
    QString valor(const QString& sql)
    {
        const QStringList r = linhas(sql);
        return r.isEmpty() ? QString() : r.front();
    }
    UiGravada gravada;
};

} // namespace hydrotest
