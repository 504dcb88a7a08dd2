/*
 * Holds the one installed mesh view and provides the implementation backed by the
 * TfrmVisualizaMalha window. DefineVistaMalhaHidro and VistaMalhaHidro reach the shared pointer
 * under one mutex. CriaVistaMalhaPrograma only builds a view; it must be passed to
 * DefineVistaMalhaHidro before VistaMalhaHidro returns it.
 */
#include "VistaMalhaHidro.h"

#include "ProgramHooks.h"
#include "TfrmVisualizaMalha.h"

#include <QApplication>

#include <mutex>

namespace {

// A function-local static is built on first use, so it is ready even if called during another
// file's static initialisation.
std::mutex& guarda()
{
    static std::mutex m;
    return m;
}

// Returns a bare reference; hold guarda() for as long as it is used.
std::shared_ptr<TVistaMalhaHidro>& vista()
{
    static std::shared_ptr<TVistaMalhaHidro> v;
    return v;
}

// The mesh view window behind the model windows' view of their meshes.
class VistaMalhaPrograma : public TVistaMalhaHidro {
public:
    void mostra(int malid, int chave) override { meshview::TfrmVisualizaMalha::MostraMalhaHidro(malid, chave); }
    void fecha() override
    {
        // topLevelWidgets() returns its own list, so closing windows does not disturb the loop.
        // Hidden views are left alone.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<meshview::TfrmVisualizaMalha*>(w); v && v->isVisible())
                v->close();
    }
    TRetornoMalhaHidro editaFronteiras(int malid, int mdhid) override
    {
        // Parallel arrays: index i in each of them describes node nos[i].
        TIntArray nos, tipoTerra, tipoAgua;
        TRealArray angulo, nivel, vazao, diffase, talude, cota;
        meshview::TfrmVisualizaMalha::MostraMalhaHidro(malid, mdhid, true, nos, tipoTerra, tipoAgua, angulo, nivel,
                                                       vazao, diffase, talude, cota);
        TRetornoMalhaHidro r;
        for (size_t i = 0; i < nos.size(); ++i) {
            // An array shorter than `nos` yields 0 for the missing entries: with three nodes and
            // two values in `cota`, the third node gets cotaAlag 0.
            const auto at = [i](const auto& v) { return i < v.size() ? v[i] : 0; };
            r.nos.push_back({nos[i], at(tipoTerra), at(tipoAgua), at(angulo), at(nivel), at(vazao), at(diffase),
                             at(talude), at(cota)});
        }
        // Read from the window instance after the view call above, since the stations are not
        // among its output arrays.
        for (const meshview::TEstacao& e : meshview::TfrmVisualizaMalha::Instancia().GetEstacoes())
            r.estacoes.push_back({e.no, e.x, e.y, e.nome});
        return r;
    }
    void selecionaNos(int malid, int mdhid, const TIntArray& outros, TIntArray& selecao, bool& mudou) override
    {
        meshview::TfrmVisualizaMalha::SelecionaNosFundo(malid, mdhid, outros, selecao, mudou);
    }
    void mostraNos(int malid, int mdhid, const TIntArray& outros, const TIntArray& selecao) override
    {
        meshview::TfrmVisualizaMalha::MostraNosFundo(malid, mdhid, outros, selecao);
    }
    void selecionaElementos(int malid, TIntArray& selecao, bool& mudou) override
    {
        meshview::TfrmVisualizaMalha::SelecionaElementosRegiao(malid, 0, {}, selecao, mudou);
    }
    void editaEstruturas(int malid, TEstruturasFlutuantes& estruturas) override
    {
        meshview::TfrmVisualizaMalha::EditaEstrutura(malid, estruturas);
    }
};

} // namespace

std::shared_ptr<TVistaMalhaHidro> CriaVistaMalhaPrograma()
{
    return std::make_shared<VistaMalhaPrograma>();
}

void DefineVistaMalhaHidro(std::shared_ptr<TVistaMalhaHidro> v)
{
    std::lock_guard lock(guarda());
    vista() = std::move(v);
}

std::shared_ptr<TVistaMalhaHidro> VistaMalhaHidro()
{
    std::lock_guard lock(guarda());
    // Returns a copy of the pointer, so the caller's view stays alive even if another is installed
    // meanwhile.
    return vista();
}

// The lambda looks at the pointer when it is called, not at registration, so a view installed
// later still counts.
PROGRAM_HOOK("DefineVistaMalhaHidro", [] { return VistaMalhaHidro() != nullptr; });
