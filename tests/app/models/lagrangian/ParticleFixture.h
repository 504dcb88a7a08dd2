// A project base for the particle-model tests: a study, a mesh of 6-node
// triangles or 9-node quadrilaterals written by the test, a hydrodynamic
// model row and a particle model row (MTLID 1), and the recording Driftan
// installed (or the real one when a test asks).
#pragma once

#include "Driftan.h"
#include "FakeDriftan.h"
#include "Marquel.h"
#include "ParticleMesh.h"
#include "ProjectFixture.h"
#include "TMalha.h"

#include <QDir>
#include <QStringList>

#include <memory>

namespace particletest {

class ParticleFixture : public modeltest::ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        tabelas = fake.tables;
        tabelas.marquel.CALCEST = &::CALCEST;
        setModelEngines(&tabelas);
    }
    // The real particle engine in place of the recording one.
    void usaMotorReal()
    {
        tabelas.driftan.CALCULANPMMAXGRUPO = &::CALCULANPMMAXGRUPO;
        tabelas.driftan.CAMPOPROX = &::CAMPOPROX;
        setModelEngines(&tabelas);
    }
    QString base() const { return scratch.path(QStringLiteral("estudo")) + QLatin1Char('/'); }

    // Study 1, mesh 1 (geographic when asked), hydrodynamic model 1 and
    // particle model 1.
    void escreveModelos(bool geografica = false)
    {
        QDir().mkpath(base());
        exec(QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTDIRETORIOBASE) VALUES (1, '%1')").arg(base()));
        exec(QStringLiteral("INSERT INTO MALHA (MALID,ESTID,MALCONSTANTEDAGRAVIDADE,MALUSALONGLAT,MALLATITUDE,"
                            "MALAREABACIAEXTERNA) VALUES (1,1,9.81,%1,-20,0)")
                 .arg(geografica ? 1 : 0));
        exec(
            QStringLiteral("INSERT INTO MODELOHIDRODINAMICO (MDHID,MALID,ESTID,MDHESTADOEXECUCAO) VALUES "
                           "(1,1,1,'OK')"));
        exec(QStringLiteral("INSERT INTO MODELOLAGRANGEANO (MTLID,ESTID,MDHID) VALUES (1,1,1)"));
    }

    // nx × ny squares of side `lado` from (x0, y0), each split into two
    // 6-node triangles (lower-right first); depth `prof`.
    void escreveMalhaT6(int nx, int ny, double lado, double prof = 10, double x0 = 0, double y0 = 0)
    {
        particletest::escreveMalhaT6([this](const QString& s) { exec(s); }, nx, ny, lado, prof, x0, y0);
    }

    // The mesh as the model reads it.
    std::unique_ptr<TMalha> malha() { return std::make_unique<TMalha>(1); }

    FakeDriftan fake;
    corvane::EngineBindings tabelas;
};

} // namespace particletest
