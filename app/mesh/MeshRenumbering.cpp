/*
 * Measures the band of a node numbering and has GPSKCA look for a narrower one. RenumeraNos turns
 * the elements into adjacency rows with AdjacenciaNos and hands these to the routine, while
 * BandaElementos works from the elements alone.
 */
#include "MeshRenumbering.h"

#include "Gpskca.h"

#include <algorithm>
#include <climits>

namespace importacao {

int BandaElementos(const Telem& elementos)
{
    int banda = 0;
    for (const TIntArray& e : elementos) {
        int menor = INT_MAX, maior = 0;
        // Entries of zero or less are skipped: 4, 9, 6, 0 gives 9 - 4 = 5.
        for (int v : e)
            if (v > 0) {
                menor = std::min(menor, v);
                maior = std::max(maior, v);
            }
        if (maior > 0)
            banda = std::max(banda, maior - menor);
    }
    return banda;
}

TAdjacencia AdjacenciaNos(int nNos, const Telem& elementos)
{
    // The elements holding each node, in element order (compressed rows).
    TIntArray contagem(nNos + 1, 0);
    for (const TIntArray& e : elementos)
        for (int v : e)
            if (v >= 1 && v <= nNos)
                ++contagem[v];
    // Running sums place each node's row in `donos`: counts 2 and 3 for nodes 1 and 2 give starts
    // 0 and 2 and the end 5.
    TIntArray comeco(nNos + 2, 0);
    for (int v = 1; v <= nNos; ++v)
        comeco[v + 1] = comeco[v] + contagem[v];
    TIntArray donos(comeco[nNos + 1]), cursor(comeco.begin(), comeco.end());
    // Elements come in ascending order, so comparing with the last entry is enough to store an
    // element once when it repeats a node. Such a row ends at cursor[v], before comeco[v + 1],
    // which is why the loop below stops at the cursor.
    for (int e = 0; e < int(elementos.size()); ++e)
        for (int v : elementos[e])
            if (v >= 1 && v <= nNos && (cursor[v] == comeco[v] || donos[cursor[v] - 1] != e))
                donos[cursor[v]++] = e;

    TAdjacencia a;
    a.grau.assign(nNos, 0);
    a.inicio.assign(nNos, 0);
    a.lista.reserve(size_t(25) * nNos);
    // Holds the last node whose row took w, so it needs no clearing between rows.
    TIntArray marca(nNos + 1, 0);
    for (int v = 1; v <= nNos; ++v) {
        a.inicio[v - 1] = static_cast<int>(a.lista.size()) + 1;
        for (int k = comeco[v]; k < cursor[v]; ++k)
            for (int w : elementos[donos[k]])
                if (w >= 1 && w <= nNos && marca[w] != v) {
                    marca[w] = v;
                    a.lista.push_back(w);
                }
        a.grau[v - 1] = static_cast<int>(a.lista.size()) + 1 - a.inicio[v - 1];
    }
    return a;
}

TRenumeracao RenumeraNos(int nNos, const Telem& elementos)
{
    TRenumeracao r;
    r.permutacao.assign(std::max(nNos, 0), 0);
    const TAdjacencia a = AdjacenciaNos(nNos, elementos);
    const int trabalho = 6 * nNos + 3;
    TIntArray work(std::max(trabalho, 3));
    int32_t perfil = 0, espaco = 0;
    int32_t banda = 0, erro = 0;
    GPSKCA(nNos, a.grau.data(), a.inicio.data(), a.lista.data(), false, trabalho, r.permutacao.data(), work.data(),
           &banda, &perfil, &erro, &espaco);
    // The error code is returned, not raised; callers must check it before using the permutation.
    r.banda = banda;
    r.erro = erro;
    return r;
}

} // namespace importacao
