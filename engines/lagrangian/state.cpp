#include "state.h"

namespace corvane::driftan {

namespace {

RunState g_run;

} // namespace

RunState& runState()
{
    return g_run;
}

// Releasing a vector cannot fail, so every held array goes, in the order of
// the groups; arrays a direct call of the cell builder allocated without the
// set-up's land tables are released as well.
void releaseRun()
{
    RunState& s = g_run;
    auto drop = [](auto&... a) { (a.release(), ...); };
    drop(s.VOLPASSO, s.NPCONT, s.MASSACONT, s.LISTASLOT, s.LISTAPOS);
    drop(s.LISTAREM, s.PROFCAM, s.HPART, s.FSUSP, s.REGIAOELEM);
    drop(s.NOSTERRA, s.COEFTERRA, s.ELEMTERRA, s.ELEMCONC, s.NDIVXCONC, s.NDIVYCONC);
    drop(s.GRUPOELEM, s.XMINGRUPO, s.YMINGRUPO, s.XMAXGRUPO, s.YMAXGRUPO);
    drop(s.HCONC, s.LISTACEL, s.PESOCEL, s.CONCCEL, s.CELLHEAD, s.CELLNEXT);
    std::vector<int16_t>().swap(s.TREE);
    s.tree = Quadtree{};
    s.treeBuilt = false;
    s.NELEMTERRA = 0;
    s.groupRows = s.groupColumns = 0;
}

double uniform()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(g_run.generator);
}

void seedGenerator(uint64_t seed)
{
    g_run.generator.seed(seed);
}

} // namespace corvane::driftan
