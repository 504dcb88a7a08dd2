// A project for the hydrodynamic window tests: a template copy with one
// study whose base folder is a scratch folder, a mesh of two 9-node
// quadrilaterals (a 5 x 3 grid of nodes, 12 of them on the boundary) and two
// hydrodynamic models on it.
#pragma once

#include "ShellState.h"
#include "ShellTestSupport.h"
#include "TADOConnectionZV.h"
#include "TdmKqz.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <gtest/gtest.h>

namespace hydrotest {

class HydroProject : public ::testing::Test {
protected:
    void SetUp() override
    {
        shelltest::isolateSettings();
        // The base window reads the program's version for its title.
        QCoreApplication::setApplicationVersion(QStringLiteral("11.2.0"));
        file = scratch.path(QStringLiteral("projeto.mdb"));
        base = scratch.path(QStringLiteral("estudo")) + QLatin1Char('/');
        QDir().mkpath(base + QStringLiteral("Resultados"));
        shelltest::copyTemplate(file);
        exec(QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTDIRETORIOBASE) VALUES (1, '%1')").arg(base));
        exec(QStringLiteral("INSERT INTO MALHA (MALID, MALNOME) VALUES (1, 'duas')"));
        exec(QStringLiteral("INSERT INTO CONTORNO (CONID, MALID) VALUES (1, 1)"));
        QStringList nos, fronteira;
        int pos = 0;
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 5; ++i) {
                const int n = no(i, j);
                nos << QStringLiteral("(1,%1,%2,%3,%4)").arg(n).arg(i * 10).arg(j * 10).arg(2.0 + n * 0.5);
                if (i == 0 || i == 4 || j == 0 || j == 2)
                    fronteira << QStringLiteral("(1,1,%1,'%2',%3)").arg(n).arg(i == 4 ? "AB" : "TE").arg(++pos);
            }
        exec(QStringLiteral("INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ) VALUES ") +
             nos.join(QLatin1Char(',')));
        exec(QStringLiteral("INSERT INTO FRONTEIRA (CONID, MALID, NONUMERO, FROTIPOFRONTEIRA, FROPOSICAO) VALUES ") +
             fronteira.join(QLatin1Char(',')));
        exec(QStringLiteral(
            "INSERT INTO MODELOHIDRODINAMICO (MDHID, ESTID, MALID, MDHTITULORODADAMH, MDHDIRETORIO, "
            "MDHESTADOEXECUCAO) VALUES (11, 1, 1, 'um', 'MH11', 'OK'), (12, 1, 1, 'dois', 'MH12', 'NT')"));
        module = shelltest::openModule(file, recorder);
        module->SetEstudoID(1);
        setDiretorioBase(base);
    }
    void TearDown() override
    {
        module.reset();
        QCoreApplication::setApplicationVersion(QString());
    }
    static int no(int i, int j) { return j * 5 + i + 1; }
    void exec(const QString& sql) { shelltest::execRaw(file, sql); }
    TADOConnectionZV& conn() { return ProjectConnection(); }

    shelltest::ScratchDir scratch;
    QString file, base;
    shelltest::Recorder recorder;
    std::unique_ptr<TdmKqz> module;
};

} // namespace hydrotest
