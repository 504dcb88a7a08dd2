// The small stored channel (4 x 1 elements) run on the fake engine: the
// fixture of the time-loop tests that drive coupled models and the step
// control through scripted engine answers.
#pragma once

#include "ChannelFixture.h"
#include "FakeKelvra.h"
#include "RunSupport.h"

#include <QDir>

namespace hidrotest {

class FakeChannelRun : public ChannelFixture {
protected:
    void SetUp() override
    {
        nx = 4;
        ny = 1;
        ChannelFixture::SetUp();
        QDir().mkpath(scratch.path(QStringLiteral("estudo/Resultados/Canal")));
        fake.tables.marquel = engines.marquel;
        fake.tables.kelvra.MONTACHD = engines.kelvra.MONTACHD;
    }
    // The channel of the wave-coupling runs: 1200 s, spatial results every
    // 600 s, stations every 300 s, wave effects on, and `mais` (further
    // "COLUMN=value" settings of the model row).
    void canalComOndas(const QString& mais)
    {
        canal();
        exec(QStringLiteral("UPDATE MODELOHIDRODINAMICO SET MDHTEMPOFINALSIMULACAO=1200, MDHINTTEMPORESULTESP=600, "
                            "MDHINTTEMPORESULTTEMP=300, MDHINCLUIEFEITOONDAS=1, ") +
             mais);
    }
    // Builds model 1 for a run with the direct solver and runs it on the fake
    // engine; `antes` sees the built model first.
    std::unique_ptr<HidroAberto> executaNoFake(const std::function<void(HidroAberto&)>& antes = {})
    {
        auto h = constroi(true, false);
        EXPECT_EQ(h->codErro(), 0) << h->msgErro().toStdString();
        h->ConfiguraExecucao(false, ParametrosSolverDireto());
        if (antes)
            antes(*h);
        window.received.clear();
        setModelEngines(&fake.tables);
        h->Executa();
        setModelEngines(&engines);
        return h;
    }

    FakeKelvra fake;
};

} // namespace hidrotest
