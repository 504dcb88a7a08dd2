// A project base for the model tests: a fresh copy of the template with the
// data module open on it, rows added with SQL, and the engine exports the
// model classes call taken from the directly linked libraries.
#pragma once

#include "ModelEngines.h"
#include "ShellTestSupport.h"

#include <gtest/gtest.h>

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

} // namespace modeltest
