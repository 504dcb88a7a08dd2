// Meshes and inputs for the boundary tests of the hydrodynamic window: the
// project of HydroProject with two 9-node quadrilaterals per mesh (nodes in a
// 5 x 3 grid, numbered row by row). Mesh 2 is mesh 1 again (compatible);
// mesh 3 has the same counts but another last node on its contour. Open
// nodes (AG) lie on the right side, the rest of the boundary is land (TE).
#pragma once

#include "HydroFixture.h"
#include "ModeloHidroRegistro.h"
#include "SharedRoutines.h"

#include <QFile>

namespace hydrotest {

class FronteiraProject : public HydroProject {
protected:
    void SetUp() override
    {
        HydroProject::SetUp();
        exec(
            QStringLiteral("UPDATE FRONTEIRA SET FROTIPOFRONTEIRA='AG', FROPOSICAOCONABERTO=FROPOSICAO "
                           "WHERE FROTIPOFRONTEIRA='AB'"));
        exec(QStringLiteral("UPDATE CONTORNO SET CONTIPOCONTORNO='EX', CONTITULO='externo' WHERE CONID=1"));
        elementos(1);
        criaMalha(2, 2, false);
        criaMalha(3, 3, true);
    }
    // The boundary walk of the 5 x 3 grid: positions 1..12 counter-clockwise
    // from node 1.
    static std::vector<int> contorno() { return {1, 2, 3, 4, 5, 10, 15, 14, 13, 12, 11, 6}; }
    void criaMalha(int malid, int conid, bool outroUltimo)
    {
        exec(QStringLiteral("INSERT INTO MALHA (MALID, MALNOME, ESTID) VALUES (%1, 'm%1', 1)").arg(malid));
        exec(QStringLiteral("INSERT INTO CONTORNO (CONID, MALID, CONTIPOCONTORNO) VALUES (%1, %2, 'EX')")
                 .arg(conid)
                 .arg(malid));
        exec(QStringLiteral("INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ) "
                            "SELECT %1, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ + 1 FROM [NO] "
                            "WHERE MALID=1")
                 .arg(malid));
        // Mesh 1's positions follow the row order; the last position holds
        // node 15 there. Mesh 3 ends on node 14 instead.
        exec(QStringLiteral("INSERT INTO FRONTEIRA (MALID, NONUMERO, CONID, FROTIPOFRONTEIRA, FROPOSICAO, "
                            "FROPOSICAOCONABERTO) SELECT %1, NONUMERO, %2, FROTIPOFRONTEIRA, FROPOSICAO, "
                            "FROPOSICAOCONABERTO FROM FRONTEIRA WHERE MALID=1")
                 .arg(malid)
                 .arg(conid));
        if (outroUltimo)
            exec(QStringLiteral("UPDATE FRONTEIRA SET FROPOSICAO = CASE NONUMERO WHEN 15 THEN 11 ELSE 12 END "
                                "WHERE MALID=%1 AND NONUMERO IN (14, 15)")
                     .arg(malid));
        elementos(malid);
    }
    void elementos(int malid)
    {
        exec(QStringLiteral("INSERT INTO ELEMENTO (MALID, ELENUMERO, ELENO1, ELENO2, ELENO3, ELENO4, ELENO5, "
                            "ELENO6, ELENO7, ELENO8, ELENO9) VALUES (%1, 1, 1, 3, 13, 11, 2, 8, 12, 6, 7), "
                            "(%1, 2, 3, 5, 15, 13, 4, 10, 14, 8, 9)")
                 .arg(malid));
    }
    // Inputs of model 11 on every table a mesh change touches.
    void entradasModelo11()
    {
        LancaLinhasModeloNovo(conn(), 11, 1);
        exec(QStringLiteral("UPDATE CONDICOESFRONTEIRA SET CFRVAZAO=0.25, CFRTIPONO='3' WHERE MDHID=11"));
        exec(
            QStringLiteral("INSERT INTO ELEVACAOFRONTEIRAABERTA (MDHID, MALID, NONUMERO, EFRPASSOTEMPO, "
                           "EFRELEVACAO) VALUES (11, 1, 5, 1, 0.5), (11, 1, 5, 2, 0.6)"));
        exec(
            QStringLiteral("INSERT INTO VALORFRONTEIRATERRA (MDHID, MALID, NONUMERO, VFRPASSOTEMPO, VFRVALOR) "
                           "VALUES (11, 1, 1, 1, 0.1)"));
        exec(
            QStringLiteral("INSERT INTO VISCOSIDADEMH (MDHID, MALID, ELENUMERO, VISVISCOSIDADE) VALUES "
                           "(11, 1, 1, 7.5)"));
        exec(QStringLiteral("UPDATE CONDICAOINICIAL SET CDIELEVACAO=0.3 WHERE MDHID=11"));
        exec(
            QStringLiteral("INSERT INTO ESTACAO (ESTID, MALID, NONUMERO, MDHID, ESTNOME, ESTNUMERO) VALUES "
                           "(901, 1, 7, 11, 'e', 1)"));
        exec(
            QStringLiteral("INSERT INTO NOSMODELOONDAACOPLADOS (MALID, NONUMERO, MDHID, NOATIPO) VALUES "
                           "(1, 8, 11, 1)"));
        exec(
            QStringLiteral("INSERT INTO ESTACAOVENTONOESP (EVEID, MALID, NONUMERO, VENID) SELECT 902, 1, 9, "
                           "VENID FROM VENTO WHERE MDHID=11"));
        exec(
            QStringLiteral("INSERT INTO ESTACAOFLUXOSNOESP (EFEID, MALID, NONUMERO, FLUID) SELECT 903, 1, 9, "
                           "FLUID FROM FLUXOSPORAREA WHERE MDHID=11 AND FLUTIPO=2"));
        exec(QStringLiteral("INSERT INTO DUTOMH (MDHID, DUTID) VALUES (11, 904)"));
        exec(QStringLiteral("INSERT INTO NOSDUTOMH (DUTID, NDTNOA, NDTNOB, MALID) VALUES (904, 6, 8, 1)"));
        exec(
            QStringLiteral("INSERT INTO SEGMENTOFRONTABERTA (SFAID, MDHID, SFANOINICIAL, SFANOFINAL, MALID) "
                           "VALUES (905, 11, 5, 15, 1)"));
        QFile f(base + QStringLiteral("Resultados/MH11/M00000000.1m000.CDS"));
        QDir().mkpath(base + QStringLiteral("Resultados/MH11"));
        f.open(QIODevice::WriteOnly);
        f.write("x");
    }
    int conta(const QString& sql) { return ConsultaValor(sql).toInt(); }
    bool temResultado() { return QFile::exists(base + QStringLiteral("Resultados/MH11/M00000000.1m000.CDS")); }
};

} // namespace hydrotest
