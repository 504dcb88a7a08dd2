/*
 * Adapts the run thread TExecMH to the interface that the hydrodynamic window drives. Cria
 * translates the window's request into the model's own arguments, and the other methods forward
 * straight to the thread object, which the adapter owns by value; destroying the adapter therefore
 * destroys the thread object.
 */
#include "ExecucaoHidro.h"

TCriaMH ArgumentosMH(const TCriaModelo& a)
{
    TCriaMH r;
    r.windowHnd = a.janela;
    r.mdhid = a.id;
    r.modoIntegeracao = a.modoIntegracao;
    r.iraExecutar = a.iraExecutar;
    r.Continua = a.Continua;
    r.TIMINIC = a.TIMINIC;
    r.TIMLIMC = a.TIMLIMC;
    r.dtc = a.dtc;
    r.dtMQA = a.dtMQA;
    r.dtMS = a.dtMS;
    r.fazVerificacao = a.Verifica;
    // Set here rather than taken from the request: a run started from the window includes the
    // coupled wave models.
    r.comModelosOndasAcoplados = true;
    return r;
}

namespace {

class ExecucaoMH : public TExecucaoHidro {
public:
    bool Cria(const TCriaModelo& a) override { return exec_.CriaMH(ArgumentosMH(a)); }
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
