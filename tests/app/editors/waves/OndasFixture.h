// The project the wave windows' tests start from: the editors' mesh of two
// 9-node quadrilaterals given its elements, its study and its physical
// constants, the wave-model classes registered with their threads, and the
// onda engine linked into the test.
#pragma once

#include "EditorFixture.h"
#include "ModelEngines.h"
#include "TModGeracaoOnda.h"
#include "onda.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <functional>

namespace ondastest {

class ProjetoOndas : public editortest::ProjetoComMalha {
protected:
    void SetUp() override
    {
        engines.onda.INICGERAONDA = &::INICGERAONDA;
        engines.onda.GERAONDA = &::GERAONDA;
        engines.onda.FINALGERAONDA = &::FINALGERAONDA;
        setModelEngines(&engines);
        RegistraModGeracaoOnda();
        ProjetoComMalha::SetUp();
    }
    void TearDown() override
    {
        ProjetoComMalha::TearDown();
        setModelEngines(nullptr);
    }
    void preenche() override
    {
        exec(
            QStringLiteral("UPDATE MALHA SET ESTID=1, MALCONSTANTEDAGRAVIDADE=9.81, MALUSALONGLAT=0, MALLATITUDE=0, "
                           "MALANGULOENTRENORTEEIXOX=90, MALMASSAESPECIFICAAGUA=1025, MALMASSAESPECIFICAAR=1.2 "
                           "WHERE MALID=1"));
        exec(QStringLiteral("UPDATE CONTORNO SET CONTITULO='Externo', CONTIPOCONTORNO='EX' WHERE CONID=1"));
        QStringList e;
        for (int k = 0; k < 2; ++k) {
            const int i = 2 * k;
            e << QStringLiteral("(1,%1,%2,%3,%4,%5,%6,%7,%8,%9,%10)")
                     .arg(k + 1)
                     .arg(no(i, 0))
                     .arg(no(i + 2, 0))
                     .arg(no(i + 2, 2))
                     .arg(no(i, 2))
                     .arg(no(i + 1, 0))
                     .arg(no(i + 2, 1))
                     .arg(no(i + 1, 2))
                     .arg(no(i, 1))
                     .arg(no(i + 1, 1));
        }
        exec(QStringLiteral("INSERT INTO ELEMENTO (MALID,ELENUMERO,ELENO1,ELENO2,ELENO3,ELENO4,ELENO5,ELENO6,ELENO7,"
                            "ELENO8,ELENO9) VALUES ") +
             e.join(QLatin1Char(',')));
        // The right side is open water, numbered along the contour.
        exec(QStringLiteral("UPDATE FRONTEIRA SET FROPOSICAOCONABERTO = FROPOSICAO WHERE FROTIPOFRONTEIRA='AB'"));
        preencheOndas();
    }
    // The test's own rows.
    virtual void preencheOndas() {}

    // Runs the event loop until `feito` or `ms` pass; false on time-out.
    static bool espera(const std::function<bool()>& feito, int ms = 20000)
    {
        QElapsedTimer t;
        t.start();
        while (!feito()) {
            if (t.elapsed() > ms)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }

    corvane::EngineBindings engines;
};

} // namespace ondastest
