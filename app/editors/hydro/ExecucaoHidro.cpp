#include "ExecucaoHidro.h"

namespace {

class ExecucaoMH : public TExecucaoHidro {
public:
    bool CriaMH(QObject* windowHnd, int mdhid, int modoIntegeracao, bool iraExecutar, bool Continua, bool Verifica,
                std::optional<double> TIMINIC, std::optional<double> TIMLIMC, double dtc, double dtMQA,
                double dtMS) override
    {
        return exec_.CriaMH(windowHnd, mdhid, modoIntegeracao, iraExecutar, Continua, Verifica, TIMINIC, TIMLIMC, dtc,
                            dtMQA, dtMS);
    }
    void Configura(bool Continua, const TParamExecucaoMH& p) override { exec_.Configura(Continua, p); }
    void Inicia() override { exec_.start(); }
    void Cancel() override { exec_.Cancel(); }
    bool executando() const override { return exec_.executando(); }
    void AjustaSolver(int msg, bool up) override { exec_.AjustaSolver(msg, up); }
    void Segura(bool segura) override { exec_.Segura(segura); }

private:
    // Destroying a running thread cancels its model and waits for it.
    TExecMH exec_;
};

} // namespace

std::unique_ptr<TExecucaoHidro> CriaExecucaoMH()
{
    return std::make_unique<ExecucaoMH>();
}
