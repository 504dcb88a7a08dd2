/*
 * Drives a hydrodynamic run from two threads: the window side builds, configures, holds and
 * cancels, while the worker steps the model. Solver changes asked for during a run wait in two
 * mailboxes that AplicaAjustes empties between steps, and fAceitaAjustes tells the window side
 * whether to post them. The hold has its own mutex and condition variable.
 */
#include "TExecMH.h"

#include "ProgramHooks.h"

#include <algorithm>

PROGRAM_HOOK("TExecMH::Fabrica", TExecMH::Fabrica::defined);

TExecMH::~TExecMH()
{
    // In the base destructor the call would no longer reach this class's Cancel, and a held worker
    // would never be released.
    stopAndWait();
}

bool TExecMH::CriaMH(const TCriaMH& args)
{
    fModelo = Fabrica::build(args);
    // Read before the model may be freed below.
    const bool ok = fModelo && fModelo->codErro() == 0;
    if (!args.iraExecutar)
        fModelo.reset();
    return ok;
}

void TExecMH::Configura(bool Continua, const TParamExecucaoMH& p)
{
    if (fModelo)
        fModelo->ConfiguraExecucao(Continua, p);
}

void TExecMH::AlteraParamExecucao(const TParamExecucaoMH& p)
{
    if (fAceitaAjustes.load())
        fParametros.put(p);
    else if (fModelo)
        fModelo->AlteraParamExecucao(p);
}

void TExecMH::Cancel()
{
    if (fModelo) {
        if (fModelo->fModGeraOnda)
            fModelo->fModGeraOnda->Cancela();
        if (fModelo->mqaAcoplado)
            fModelo->mqaAcoplado->Cancela();
        fModelo->Cancela();
    }
    // Released after the flags are cleared: the worker takes no further step.
    Segura(false);
}

void TExecMH::AjustaSolver(int msg, bool up)
{
    if (fAceitaAjustes.load())
        fAjustes.put({msg, up});
}

void TExecMH::run()
{
    if (!fModelo)
        return;
    // Requests are taken only while this run goes on; none survives it.
    struct Accepting {
        TExecMH& t;
        explicit Accepting(TExecMH& x) : t(x)
        {
            t.fAjustes.takeAll();
            t.fParametros.takeAll();
            t.fModelo->setEntrePassos([this] { t.AplicaAjustes(); });
            // Raised last, when the mailboxes are empty and the callback is in place.
            t.fAceitaAjustes.store(true);
        }
        ~Accepting()
        {
            t.fAceitaAjustes.store(false);
            t.fModelo->setEntrePassos({});
            t.fAjustes.takeAll();
            // Settings that came too late for the run are kept for the next.
            for (const TParamExecucaoMH& p : t.fParametros.takeAll())
                t.fModelo->AlteraParamExecucao(p);
        }
    } accepting(*this);
    TExecModelo<HydroModel>::run();
}

void TExecMH::Segura(bool segura)
{
    {
        // Changed under the mutex of the wait, so the worker cannot miss the wake-up between its
        // test and its sleep.
        const std::lock_guard<std::mutex> lock(fPausa);
        fSegura = segura;
    }
    fLiberada.notify_all();
}

void TExecMH::AplicaAjustes()
{
    {
        std::unique_lock<std::mutex> lock(fPausa);
        fLiberada.wait(lock, [this] { return !fSegura; });
    }
    // Whole settings go first, so that a relative change queued with them acts on top of them.
    for (const TParamExecucaoMH& p : fParametros.takeAll())
        fModelo->AlteraParamExecucao(p);
    for (const Ajuste& a : fAjustes.takeAll())
        aplica(a);
}

// No bound is put on the tolerances or the term counts here; the run keeps
// them in range.
void TExecMH::aplica(const Ajuste& a)
{
    HydroModel& mh = *fModelo;
    TParamGMRES& p = mh.ParamGMRES();
    // A tolerance of 1e-6 becomes 1e-5 on up and 1e-7 on down.
    const double fator = a.up ? 10.0 : 0.1;
    const int passo = a.up ? 1 : -1;
    switch (a.msg) {
    case ModelMessage::AjusteTolConvergencia:
        p.tolConvergencia *= fator;
        if (!mh.fotimizaGMRES)
            p.tolConvExec = p.tolConvergencia;
        break;
    case ModelMessage::AjusteTolPermanencia:
        p.tolPermanencia *= fator;
        if (!mh.fotimizaGMRES)
            p.tolPermExec = p.tolPermanencia;
        break;
    case ModelMessage::AjusteNumTermos:
        // Here the floor moves and the count in use only rises to meet it: floor 12 and count 12
        // go up to 13 and 13, but down to 11 and 12.
        if (mh.fotimizaGMRES) {
            const int b = p.numTermosMin + passo;
            p.numTermosMin = b;
            p.numTermosMinLimite = b;
            p.numTermosExec = std::max(p.numTermosExec, b);
        } else {
            p.numTermosExec += passo;
        }
        break;
    case ModelMessage::AjustePassoTempo:
        p.mudancaPassoTempo = passo;
        // Returns instead of breaking, so no progress message follows.
        return;
    default:
        return;
    }
    mh.EnviaStatus(ModelMessage::Progresso, mh.tempoExecucaoDecorrido(), mh.fmsgExec, 0, 0, mbYes, -1, true);
}
