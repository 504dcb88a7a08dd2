/*
 * Splits groups into columns without changing their order and builds the layouts. The EmColunas
 * given a flat list measures the groups, has InicioColunas choose the starts, cuts the list there
 * and passes the columns to the other EmColunas. The returned row belongs to no widget until the
 * caller adds it to a layout.
 */
#include "ColunasGrupos.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <climits>

std::vector<int> InicioColunas(const std::vector<int>& alturas, int colunas, int espaco)
{
    const int n = int(alturas.size());
    if (n == 0 || colunas < 1)
        return {};
    colunas = std::min(colunas, n);
    // The height of the run [i, j).
    std::vector<long long> soma(n + 1, 0);
    for (int i = 0; i < n; ++i)
        soma[i + 1] = soma[i] + alturas[i];
    // Gaps count only between groups: heights 10 and 20 with espaco 5 make 35.
    auto altura = [&](int i, int j) { return soma[j] - soma[i] + (long long)espaco * (j - i - 1); };
    // melhor[k][j]: the tallest column when the first j heights fill k
    // columns; corte[k][j]: where the last of those columns starts.
    std::vector<std::vector<long long>> melhor(colunas + 1, std::vector<long long>(n + 1, LLONG_MAX));
    std::vector<std::vector<int>> corte(colunas + 1, std::vector<int>(n + 1, 0));
    // LLONG_MAX marks a split that cannot be; the only start is no heights in no columns.
    melhor[0][0] = 0;
    // The bounds of j and i leave at least one group in every column.
    for (int k = 1; k <= colunas; ++k)
        for (int j = k; j <= n; ++j)
            for (int i = k - 1; i < j; ++i) {
                if (melhor[k - 1][i] == LLONG_MAX)
                    continue;
                const long long alta = std::max(melhor[k - 1][i], altura(i, j));
                // Heights 10, 20, 30 in two columns with espaco 5: cutting at 1 gives 55, at 2
                // gives 35, so the starts are 0 and 2. On a tie the earlier cut stays.
                if (alta < melhor[k][j]) {
                    melhor[k][j] = alta;
                    corte[k][j] = i;
                }
            }
    // Fewer columns when more would not make the tallest one shorter.
    int usadas = 1;
    for (int k = 2; k <= colunas; ++k)
        if (melhor[k][n] < melhor[usadas][n])
            usadas = k;
    std::vector<int> inicios(usadas);
    // Walks back from the end, since each column's start is where the column before it ends.
    for (int k = usadas, j = n; k >= 1; --k) {
        inicios[k - 1] = corte[k][j];
        j = corte[k][j];
    }
    return inicios;
}

QHBoxLayout* EmColunas(const std::vector<std::vector<QWidget*>>& colunas)
{
    auto* linha = new QHBoxLayout;
    linha->setContentsMargins(0, 0, 0, 0);
    for (const std::vector<QWidget*>& grupos : colunas) {
        auto* coluna = new QVBoxLayout;
        for (QWidget* g : grupos)
            coluna->addWidget(g);
        coluna->addStretch(1);
        linha->addLayout(coluna, 1);
    }
    return linha;
}

QHBoxLayout* EmColunas(const std::vector<QWidget*>& grupos, int colunas)
{
    std::vector<int> alturas;
    // isHidden rather than !isVisible, which would also hold for groups whose window is not shown
    // yet.
    for (QWidget* g : grupos)
        alturas.push_back(g->isHidden() ? 0 : g->sizeHint().height());
    const int espaco = grupos.empty() ? 0 : grupos.front()->style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing);
    // A style may answer -1 for the spacing, which would shorten the runs; it counts as 0.
    const std::vector<int> inicios = InicioColunas(alturas, colunas, std::max(espaco, 0));
    std::vector<std::vector<QWidget*>> divisao;
    for (size_t c = 0; c < inicios.size(); ++c) {
        const size_t fim = c + 1 < inicios.size() ? size_t(inicios[c + 1]) : grupos.size();
        divisao.emplace_back(grupos.begin() + inicios[c], grupos.begin() + std::ptrdiff_t(fim));
    }
    return EmColunas(divisao);
}
