/*
 * Wraps the TExecBrisol worker in the interface that the transport window drives. The kind selects
 * the worker once, at construction; Cria then builds its model, Configura passes the solver
 * settings and Inicia starts the thread. The wrapper owns the worker and forwards the calls to it.
 */
#include "ExecucaoTransporte.h"

#include "TExecBrisol.h"

namespace {

class ExecucaoBrisol : public TExecucaoTransporte {
public:
    explicit ExecucaoBrisol(int tipo) : exec_(CriaExecTransporte(tipo)) {}
    bool Cria(const TCriaModelo& a) override
    {
        // The two structures name their fields differently, for example TIMINIC becomes tempoInic,
        // so each is copied by hand. A field added to TCriaModelo does not reach the worker until
        // it is copied here too.
        TCriaBrisol b;
        b.windowHnd = a.janela;
        b.mt2Id = a.id;
        b.modoIntegeracao = a.modoIntegracao;
        b.metodoSolucao = a.metodoSolucao;
        b.Verifica = a.Verifica;
        b.iraExecutar = a.iraExecutar;
        b.tempoInic = a.TIMINIC;
        b.tempoFinal = a.TIMLIMC;
        b.dtc = a.dtc;
        return exec_->CriaBrisol(b);
    }
    void Configura(bool Continua, double tolConvergencia, double tolPermanencia, int ntermos,
                   int ModoIntegracao) override
    {
        exec_->Configura(Continua, tolConvergencia, tolPermanencia, ntermos, ModoIntegracao);
    }
    void Inicia() override { exec_->start(); }
    void Cancel() override { exec_->Cancel(); }
    bool executando() const override { return exec_->executando(); }

private:
    // Destroying a running thread cancels its model and waits for it.
    std::unique_ptr<TExecBrisol> exec_;
};

} // namespace

std::unique_ptr<TExecucaoTransporte> CriaExecucaoTransporte(int tipo)
{
    return std::make_unique<ExecucaoBrisol>(tipo);
}
