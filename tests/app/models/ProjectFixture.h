// A project base for the model tests: a fresh copy of the template with the
// data module open on it, rows added with SQL, and the engine exports the
// model classes call taken from the directly linked libraries.
#pragma once

#include "ModelEngines.h"
#include "ShellTestSupport.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace modeltest {

// The tide and utility exports, from Kelvra and Marquel linked into the test.
inline const corvane::EngineBindings& linkedEngines()
{
    static const corvane::EngineBindings b = [] {
        corvane::EngineBindings e;
        e.kelvra.MONTACHD = &::MONTACHD;
        e.marquel.DISTMARE = &::DISTMARE;
        e.marquel.ESTEMNOS = &::ESTEMNOS;
        return e;
    }();
    return b;
}

class ProjectFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        shelltest::isolateSettings();
        file = scratch.path(QStringLiteral("projeto.mdb"));
        shelltest::copyTemplate(file);
        setModelEngines(&linkedEngines());
    }
    void TearDown() override
    {
        module.reset();
        setModelEngines(nullptr);
    }
    // Rows first, then the module: the data module reads through its own connection.
    void exec(const QString& sql) { shelltest::execRaw(file, sql); }
    void open() { module = shelltest::openModule(file, recorder); }

    shelltest::ScratchDir scratch;
    QString file;
    shelltest::Recorder recorder;
    std::unique_ptr<TdmKqz> module;
};

// The ELEMENTO value rows of mesh 1 for nx x ny 9-node quadrilaterals laid
// over a grid of (2 nx + 1) x (2 ny + 1) points: corners, mid-sides and
// centre in the stored order; no(i, j) numbers grid point (i, j).
inline QString elementosQ9(int nx, int ny, const std::function<int(int, int)>& no)
{
    QStringList elementos;
    int e = 0;
    for (int ex = 0; ex < nx; ++ex)
        for (int ey = 0; ey < ny; ++ey) {
            const int i = 2 * ex, j = 2 * ey;
            elementos << QStringLiteral("(1,%1,%2,%3,%4,%5,%6,%7,%8,%9,%10)")
                             .arg(++e)
                             .arg(no(i, j))
                             .arg(no(i + 2, j))
                             .arg(no(i + 2, j + 2))
                             .arg(no(i, j + 2))
                             .arg(no(i + 1, j))
                             .arg(no(i + 2, j + 1))
                             .arg(no(i + 1, j + 2))
                             .arg(no(i, j + 1))
                             .arg(no(i + 1, j + 1));
        }
    return elementos.join(QLatin1Char(','));
}

} // namespace modeltest
