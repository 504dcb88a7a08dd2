/*
 * Wraps the 1D run thread in the interface the window works through, handing each call on to the
 * engine it owns. The caller builds a run, configures it, then starts it, and keeps it in the one
 * shared holder.
 */
#include "ExecucaoPradun.h"

#include "TExecPradun.h"

namespace {

class TExecucaoPradunReal : public TExecucaoPradun {
public:
    bool Cria(const TCriaModelo& a) override
    {
        return exec_.CriaPradun(a.janela, a.id, a.Verifica, a.Continua, a.iraExecutar, a.TIMINIC, a.TIMLIMC, a.dtc);
    }
    void Configura(bool Continua, double tolConvergencia, double tolPermanencia, int solver, int termos) override
    {
        exec_.Configura(Continua, tolConvergencia, tolPermanencia, solver, termos);
    }
    void Inicia() override { exec_.start(); }
    void Cancel() override { exec_.Cancel(); }
    bool executando() const override { return exec_.executando(); }
    // The 1D engine offers no hold between steps.
    void Segura(bool) override {}

private:
    TExecPradun exec_;
};

} // namespace

std::unique_ptr<TExecucaoPradun> CriaExecucaoPradun()
{
    return std::make_unique<TExecucaoPradunReal>();
}

std::unique_ptr<TExecucaoPradun>& ExecucaoPradunAtual()
{
    // Created empty on the first call; callers get a reference, so they can fill or reset it.
    static std::unique_ptr<TExecucaoPradun> atual;
    return atual;
}
