/*
 * Keeps the installed wait window in one mutex-guarded slot and supplies the implementation that
 * forwards to the global frmAguarde. Installing and fetching both take the lock, and a caller
 * receives its own shared_ptr, so the object it holds outlives a replacement made meanwhile.
 */
#include "EsperaModelo.h"

#include "Aguarde.h"
#include "ProgramHooks.h"

#include <mutex>

namespace {

std::mutex& guarda()
{
    static std::mutex m;
    return m;
}

std::shared_ptr<TEsperaModelo>& espera()
{
    static std::shared_ptr<TEsperaModelo> e;
    return e;
}

// The program's one wait window (made on the first `configura`).
class EsperaPrograma : public TEsperaModelo {
public:
    void configura(int passos) override { TfrmAguarde::Configura(passos, true); }
    void passo(const QString& texto, int incremento) override
    {
        // Before a window exists the pointer is null, and the step is dropped.
        if (frmAguarde)
            frmAguarde->passo(texto, incremento);
    }
    bool cancelado() const override { return frmAguarde && frmAguarde->Cancelado(); }
    void fecha() override
    {
        if (frmAguarde)
            frmAguarde->close();
    }
};

} // namespace

std::shared_ptr<TEsperaModelo> CriaEsperaPrograma()
{
    return std::make_shared<EsperaPrograma>();
}

void DefineEsperaModelo(std::shared_ptr<TEsperaModelo> e)
{
    std::lock_guard lock(guarda());
    espera() = std::move(e);
}

std::shared_ptr<TEsperaModelo> EsperaModelo()
{
    std::lock_guard lock(guarda());
    return espera();
}

PROGRAM_HOOK("DefineEsperaModelo", [] { return EsperaModelo() != nullptr; });
