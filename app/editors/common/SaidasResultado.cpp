/*
 * Holds the one shared pointer through which result pages reach the result window, with a mutex
 * around each read and replacement. Callers receive a copy, so outputs replaced meanwhile stay
 * alive until the last holder lets go.
 */
#include "SaidasResultado.h"

#include "ProgramHooks.h"
#include "TdmKqz.h"
#include "TfrmResultado.h"

#include <mutex>
#include <stdexcept>

namespace {

std::mutex& guarda()
{
    // Built at the first call, so it is ready even for code that runs during static
    // initialisation.
    static std::mutex m;
    return m;
}

std::shared_ptr<TSaidasResultado>& saidas()
{
    static std::shared_ptr<TSaidasResultado> s;
    return s;
}

class SaidasPrograma : public TSaidasResultado {
public:
    void mostra(const QString& arquivo, const QString& titulo, int tipo) override
    {
        TfrmResultado::Instancia()->MostraArquivo(arquivo, titulo, tipo);
    }
    bool grapherInstalado() override { return dmKqz && dmKqz->GrapherInstalado(); }
};

} // namespace

std::shared_ptr<TSaidasResultado> CriaSaidasResultadoPrograma()
{
    return std::make_shared<SaidasPrograma>();
}

void DefineSaidasResultado(std::shared_ptr<TSaidasResultado> s)
{
    std::lock_guard lock(guarda());
    saidas() = std::move(s);
}

std::shared_ptr<TSaidasResultado> SaidasResultado()
{
    std::lock_guard lock(guarda());
    return saidas();
}

std::shared_ptr<TSaidasResultado> SaidasResultadoInstaladas()
{
    // The lock is taken inside SaidasResultado; holding it here as well would deadlock, as
    // std::mutex is not recursive.
    std::shared_ptr<TSaidasResultado> s = SaidasResultado();
    if (!s)
        throw std::logic_error("the result window of the model windows is not installed");
    return s;
}

PROGRAM_HOOK("DefineSaidasResultado", [] { return SaidasResultado() != nullptr; });
