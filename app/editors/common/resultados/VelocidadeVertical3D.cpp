/*
 * Finds the velocity at one target depth per node by bracketing it between two stored layers and
 * interpolating between them. The brackets come first from the stored levels, or from a plane that
 * matches the depth exactly, and are then tightened by the stored planes. Only after that are the
 * files read, and just for the layers that some bracket names. The node list is kept sorted by
 * number throughout, which lets the rows be read forward and the results be found again for the
 * caller's order.
 */
#include "VelocidadeVertical3D.h"

#include "ClientDataSet.h"
#include "ResultLayouts.h"
#include "StudyFolders.h"
#include "TemposModelo.h"

#include <QDir>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Kinds of a bracket of the target point.
enum Tipo : int32_t { semValor = -1, nivelGravado = 0, planoGravado = 1, abaixoDosNiveis = 2 };

// One bound of the target point: a stored level or plane and its values.
struct Limite {
    int32_t tipo = semValor;
    int32_t indice = 0;
    double U = 0, V = 0, z = 0;
    // Compares only which layer is meant, not its depth or values; equal bounds mean that the
    // layer's value is taken without interpolation.
    bool mesmoQue(const Limite& o) const { return tipo == o.tipo && indice == o.indice; }
};

struct NoVertical {
    int no = 0;   // node number, from 1
    double H = 0; // water column
    double c = 0; // depth of the target point below the surface
    Limite abaixo, acima;
};

std::size_t posicaoBusca(const std::vector<int32_t>& L, int32_t k)
{
    // Position of the first stored level at or below k in the column, or the list size when k is
    // deeper than them all.
    return static_cast<std::size_t>(std::lower_bound(L.begin(), L.end(), k) - L.begin());
}

double zPlano(float d, double H)
{
    // A positive d counts from the surface, any other from the bottom: with H = 10, 2 gives 2, -2
    // gives 8 and 0 gives the bottom, 10.
    return d > 0 ? d : H + d;
}

void limitesPorNivel(const EscolhaVertical3D& e, std::vector<NoVertical>& nos)
{
    const auto& L = e.niveis;
    const int32_t k = IndicePlano(e.textoNivel, e.numPontosVertical).toInt();
    const std::size_t pos = posicaoBusca(L, k);
    for (auto& n : nos) {
        // The points split the column into one interval fewer than their number: 11 points over H
        // = 10 lie 1 apart.
        const double dz = n.H / (e.numPontosVertical - 1);
        n.c = static_cast<float>(k * dz);
        if (n.H <= 0) { // dry: no water column to interpolate in
            n.abaixo = n.acima = Limite{semValor};
            continue;
        }
        if (pos >= L.size()) { // below the deepest stored level
            n.abaixo = n.acima = Limite{abaixoDosNiveis};
            continue;
        }
        // A level stored exactly, or a target above the first stored level, uses one level for
        // both bounds. Otherwise the neighbours are taken: with levels 0, 5, 10 and k = 7, the
        // bounds are 5 and 10.
        const std::size_t acima = (pos < 1 || L[pos] == k) ? pos : pos - 1;
        n.abaixo = Limite{nivelGravado, int32_t(pos), 0, 0, L[pos] * dz};
        n.acima = Limite{nivelGravado, int32_t(acima), 0, 0, L[acima] * dz};
    }
}

void limitesPorProfundidade(const EscolhaVertical3D& e, float d, std::vector<NoVertical>& nos)
{
    const auto& L = e.niveis;
    const auto& D = e.profundidades;
    const auto plano = std::lower_bound(D.begin(), D.end(), d);
    // Exact float equality is meant here: the depth was narrowed to float by the caller, as the
    // stored depths are.
    const bool gravado = plano != D.end() && *plano == d;
    for (auto& n : nos) {
        n.c = static_cast<float>(zPlano(d, n.H));
        if (gravado) {
            n.abaixo = n.acima = Limite{planoGravado, int32_t(plano - D.begin())};
            continue;
        }
        n.abaixo = n.acima = Limite{semValor};
        const double w = zPlano(d, n.H);
        // No value without stored levels, on a dry node, below the bottom or above the surface.
        if (L.empty() || n.H <= 0 || w >= n.H || w < 0)
            continue;
        const double dz = n.H / (e.numPontosVertical - 1);
        // j is the first vertical point strictly below the target: at spacing 1, w = 3.4 gives 4,
        // and levels 0, 5, 10 then give the bounds 0 and 5. Clamping to the last level keeps the
        // index valid; the test that follows rejects a target that is really deeper than it.
        const auto j = static_cast<int32_t>(std::trunc(w / dz)) + 1;
        const std::size_t pos = std::min(posicaoBusca(L, j), L.size() - 1);
        if (w > L[pos] * dz) {
            n.abaixo = n.acima = Limite{abaixoDosNiveis};
            continue;
        }
        const std::size_t acima = pos >= 1 ? pos - 1 : pos;
        n.acima = Limite{nivelGravado, int32_t(acima), 0, 0, L[acima] * dz};
        n.abaixo = Limite{nivelGravado, int32_t(pos), 0, 0, L[pos] * dz};
    }
}

double zLimite(const EscolhaVertical3D& e, const Limite& l, double H)
{
    // Meaningful only for bounds that name a stored level or plane, since the index is used
    // unchecked; the caller skips the other kinds first.
    if (l.tipo == planoGravado)
        return zPlano(e.profundidades[l.indice], H);
    return e.niveis[l.indice] * (H / (e.numPontosVertical - 1));
}

// A stored plane between the two bounds replaces the bound on its side of the target.
void refinaPorPlanos(const EscolhaVertical3D& e, std::vector<NoVertical>& nos)
{
    for (std::size_t p = 0; p < e.profundidades.size(); ++p) {
        for (auto& n : nos) {
            // Nodes without a value, and those already resting on a single layer, have no interval
            // to narrow.
            if (n.abaixo.mesmoQue(n.acima) || n.abaixo.tipo >= abaixoDosNiveis || n.abaixo.tipo < 0)
                continue;
            // Rounded to float as the target depth c was, so that a plane and a target at the same
            // depth compare equal.
            const double E = static_cast<float>(zPlano(e.profundidades[p], n.H));
            n.acima.z = zLimite(e, n.acima, n.H);
            n.abaixo.z = zLimite(e, n.abaixo, n.H);
            if (n.acima.z <= E && E <= n.abaixo.z) {
                const Limite novo{planoGravado, int32_t(p), 0, 0, E};
                // Each plane works on the bounds left by the previous ones, so they close in on
                // the target. With bounds 0 and 5 and target 3.4, a plane at 2 becomes the upper
                // bound and one at 4 the lower. A plane exactly at the target becomes the upper
                // bound.
                if (n.acima.z <= n.c && n.c < E)
                    n.abaixo = novo;
                else
                    n.acima = novo;
            }
        }
    }
}

// Reads the rows of one stored level or plane, forward, into the bounds that use it.
void leCamada(const EscolhaVertical3D& e, double t, int32_t tipo, int32_t indice, std::vector<NoVertical>& nos)
{
    const bool nivel = tipo == nivelGravado;
    const QString prefixo = nivel ? PrefixoResultado::Niveis3D : PrefixoResultado::Profundidades3D;
    corvane::ClientDataSet ds(QDir(e.pastaResultados).filePath(NomeArquivoResultado(prefixo, t)));
    ds.open();
    ds.setLogChanges(false);
    const int32_t rotulo = nivel ? e.niveis[indice] : PLANO(e.profundidades[indice]);
    // The filter leaves the rows of this layer alone, so record counts and indexes below are
    // relative to it.
    ds.setFilter((nivel ? QStringLiteral("NIVEL=") : QStringLiteral("PLANO=")) + QString::number(rotulo));
    ds.setFiltered(true);
    auto& u = ds.fieldByName(QStringLiteral("U"));
    auto& v = ds.fieldByName(QStringLiteral("V"));
    for (auto& n : nos) {
        Limite* usa[] = {&n.abaixo, &n.acima};
        if (!(usa[0]->tipo == tipo && usa[0]->indice == indice) && !(usa[1]->tipo == tipo && usa[1]->indice == indice))
            continue;
        // Row n - 1 of the layer is taken as node n; a layer with too few rows stops the whole
        // calculation instead of giving a partial result.
        if (n.no > ds.recordCount())
            throw std::runtime_error(QStringLiteral("%1: node %2 missing").arg(ds.fileName()).arg(n.no).toStdString());
        ds.setRecordIndex(n.no - 1);
        // Both bounds are tested because either one, or both, may name this layer.
        for (Limite* l : usa)
            if (l->tipo == tipo && l->indice == indice) {
                l->U = u.asFloat();
                l->V = v.asFloat();
            }
    }
}

void leCamadasUsadas(const EscolhaVertical3D& e, double t, std::vector<NoVertical>& nos)
{
    // Many nodes share the same layers, so the layers in use are marked first and each is then
    // read once for all nodes. Bounds without a value mark nothing.
    std::vector<char> nivelUsado(e.niveis.size(), 0), planoUsado(e.profundidades.size(), 0);
    for (const auto& n : nos)
        for (const Limite* l : {&n.abaixo, &n.acima}) {
            if (l->tipo == nivelGravado)
                nivelUsado[l->indice] = 1;
            else if (l->tipo == planoGravado)
                planoUsado[l->indice] = 1;
        }
    for (std::size_t p = 0; p < nivelUsado.size(); ++p)
        if (nivelUsado[p])
            leCamada(e, t, nivelGravado, int32_t(p), nos);
    for (std::size_t p = 0; p < planoUsado.size(); ++p)
        if (planoUsado[p])
            leCamada(e, t, planoGravado, int32_t(p), nos);
}

double semResiduo(double x)
{
    // Clears the tiny remainders that the interpolation can leave where the result should be zero.
    return std::abs(x) < 1e-20 ? 0.0 : x;
}

// The value at the target depth c between the two bounds.
void valorNo(const NoVertical& n, double& U, double& V)
{
    U = V = 0;
    // Both bounds carry the same kind when there is no value, so testing the lower one is enough
    // to leave 0.
    if (n.abaixo.tipo < 0 || n.abaixo.tipo >= abaixoDosNiveis)
        return;
    U = n.abaixo.U;
    V = n.abaixo.V;
    const double dz = n.abaixo.z - n.acima.z;
    // Starts from the lower bound and moves up: U = 0.2 at depth 4 and 0.6 at depth 2 give 0.3 at
    // 3.5. The bounds may coincide in depth, as when a plane lies on a stored level; dz is then 0
    // and the lower value stands.
    if (!n.acima.mesmoQue(n.abaixo) && n.acima.tipo >= 0 && dz != 0) {
        U += (n.acima.U - U) / dz * (n.abaixo.z - n.c);
        V += (n.acima.V - V) / dz * (n.abaixo.z - n.c);
    }
    U = semResiduo(U);
    V = semResiduo(V);
}

} // namespace

void InterpolaVelocidade3D(const std::vector<int>& nos, const EscolhaVertical3D& escolha, double t,
                           const std::vector<double>& profundidade, const std::vector<double>& elevacao,
                           std::vector<double>& U, std::vector<double>& V)
{
    // The spacing divides by the number of points less one.
    if (escolha.numPontosVertical < 2)
        throw std::invalid_argument("InterpolaVelocidade3D: fewer than two vertical points");
    std::vector<NoVertical> ordenados(nos.size());
    for (std::size_t i = 0; i < nos.size(); ++i) {
        const auto k = static_cast<std::size_t>(nos[i] - 1);
        ordenados[i].no = nos[i];
        // The checked access throws for a node number of 0 or one beyond the arrays.
        ordenados[i].H = profundidade.at(k) + elevacao.at(k);
    }
    std::sort(ordenados.begin(), ordenados.end(), [](const NoVertical& a, const NoVertical& b) { return a.no < b.no; });
    if (escolha.porNivel)
        limitesPorNivel(escolha, ordenados);
    else
        limitesPorProfundidade(escolha, static_cast<float>(QLocale().toDouble(escolha.textoProfundidade)), ordenados);
    // Must come before the reading: a bound replaced here starts with zero velocities, and its
    // layer has to be among those read.
    refinaPorPlanos(escolha, ordenados);
    leCamadasUsadas(escolha, t, ordenados);
    U.assign(nos.size(), 0.0);
    V.assign(nos.size(), 0.0);
    for (std::size_t i = 0; i < nos.size(); ++i) {
        // Looks each node up by number to restore the caller's order; a repeated node finds the
        // first of its equal entries and gets the same value.
        const auto it = std::lower_bound(ordenados.begin(), ordenados.end(), nos[i],
                                         [](const NoVertical& a, int no) { return a.no < no; });
        valorNo(*it, U[i], V[i]);
    }
}
