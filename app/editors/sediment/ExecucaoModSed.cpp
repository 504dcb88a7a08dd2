#include "ExecucaoModSed.h"

#include "TExecML.h"

namespace {

class ExecucaoMS : public TExecucaoModSed {
public:
    // The sediment model's flag says the opposite of the window's: true
    // when only a check is made and no run follows.
    bool Cria(const TCriaModelo& a) override
    {
        return exec_.CriaModSed(a.janela, a.id, !a.iraExecutar, a.Continua, a.Verifica, a.TIMINIC, a.TIMLIMC, a.dtc);
    }
    void Inicia() override { exec_.start(); }
    void Cancel() override { exec_.Cancel(); }
    bool executando() const override { return exec_.executando(); }
    // The sediment model's loop has no hold between steps.
    void Segura(bool) override {}

private:
    // Destroying a running thread cancels its model and waits for it.
    TExecMS exec_;
};

} // namespace

std::unique_ptr<TExecucaoModSed> CriaExecucaoMS()
{
    return std::make_unique<ExecucaoMS>();
}
