/*
 * Adapts the TExecSorvel thread to the run interface by plain forwarding, and keeps the one
 * current run of the program in a function-local static.
 */
#include "ExecucaoSorvel.h"

#include "TExecSorvel.h"

namespace {

class TExecucaoSorvelReal : public TExecucaoSorvel {
public:
    bool Cria(const TCriaModelo& a) override
    {
        return exec_.criaSorvel(a.janela, nullptr, a.id, a.Verifica, a.iraExecutar, a.TIMINIC, a.TIMLIMC, a.dtc);
    }
    void Configura(bool Continua, double tolConvergencia, double tolPermanencia, int termos) override
    {
        exec_.Configura(Continua, tolConvergencia, tolPermanencia, termos);
    }
    void Inicia() override { exec_.start(); }
    void Cancel() override { exec_.Cancel(); }
    bool executando() const override { return exec_.executando(); }
    // The 1D engine offers no hold between steps.
    void Segura(bool) override {}

private:
    TExecSorvel exec_;
};

} // namespace

std::unique_ptr<TExecucaoSorvel> CriaExecucaoSorvel()
{
    return std::make_unique<TExecucaoSorvelReal>();
}

std::unique_ptr<TExecucaoSorvel>& ExecucaoSorvelAtual()
{
    // Built on the first call and null until a run is assigned. The reference lets callers replace
    // or reset the shared pointer itself.
    static std::unique_ptr<TExecucaoSorvel> atual;
    return atual;
}
