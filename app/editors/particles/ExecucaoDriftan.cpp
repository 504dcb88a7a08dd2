/*
 * Adapts the particle model's run thread to the TExecucaoML interface, each call passed straight
 * on to the one TExecML it owns.
 */
#include "ExecucaoDriftan.h"

#include "TExecML.h"

namespace {

class ExecucaoML : public TExecucaoML {
public:
    bool Cria(const TCriaModelo& a) override
    {
        return exec_.criaML(a.janela, a.id, a.iraExecutar, a.Verifica, a.TIMINIC, a.TIMLIMC, a.dtc);
    }
    bool estaCorreto() const override { return exec_.estaCorreto(); }
    void setEstaCorreto(bool v) override { exec_.setEstaCorreto(v); }
    void Configura(bool Continua) override { exec_.Configura(Continua); }
    // Returns at once while the model runs in its thread; executando tells whether it is still
    // going.
    void Inicia() override { exec_.start(); }
    void Cancel() override { exec_.Cancel(); }
    bool executando() const override { return exec_.isRunning(); }

private:
    // Destroying a running thread cancels its model and waits for it.
    TExecML exec_;
};

} // namespace

std::unique_ptr<TExecucaoML> CriaExecucaoML()
{
    return std::make_unique<ExecucaoML>();
}
