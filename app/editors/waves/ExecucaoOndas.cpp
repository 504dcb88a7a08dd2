/*
 * Adapts the two wave run threads to the common run interface, so that a window can build, start
 * and cancel either one without knowing its class. Cria prepares the model in the caller's thread
 * and Inicia starts the worker, so Cria must have succeeded first.
 */
#include "ExecucaoOndas.h"

#include "TExecOndas.h"

namespace {

class ExecucaoMGO : public TExecucaoModelo {
public:
    bool Cria(const TCriaModelo& a) override
    {
        return exec_.criaMGO(a.janela, a.id, a.iraExecutar, a.Continua, a.Verifica, a.TIMINIC, a.TIMLIMC, a.dtc);
    }
    void Inicia() override { exec_.start(); }
    void Cancel() override { exec_.Cancel(); }
    bool executando() const override { return exec_.isRunning(); }
    // Holding a run has no effect for this model; the request is ignored.
    void Segura(bool) override {}

private:
    // Destroying a running thread cancels its model and waits for it.
    TExecMGO exec_;
};

class ExecucaoMPO : public TExecucaoModelo {
public:
    bool Cria(const TCriaModelo& a) override
    {
        return exec_.CriaMPO(a.janela, a.id, a.iraExecutar, a.Verifica, false, false);
    }
    void Inicia() override { exec_.start(); }
    void Cancel() override { exec_.Cancel(); }
    bool executando() const override { return exec_.isRunning(); }
    void Segura(bool) override {}

private:
    // Owned by value, so dropping the adapter also ends the thread it holds.
    TExecMPO exec_;
};

} // namespace

std::unique_ptr<TExecucaoModelo> CriaExecucaoMGO()
{
    return std::make_unique<ExecucaoMGO>();
}

std::unique_ptr<TExecucaoModelo> CriaExecucaoMPO()
{
    return std::make_unique<ExecucaoMPO>();
}
