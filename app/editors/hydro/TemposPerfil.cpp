/*
 * Chooses the list of profile times and fills a combo whose items carry their seconds as data, so
 * the chosen time is read back without parsing the shown text.
 */
#include "TemposPerfil.h"

#include "ItensResultados3D.h"
#include "ListasTempos.h"

#include <QComboBox>

#include <cmath>

std::vector<double> TemposPerfil(const ListasTempos* listas, const std::vector<double>& lista3D)
{
    return listas && listas->perfisListados() ? listas->perfis() : lista3D;
}

void PreencheTemposPerfil(QComboBox& combo, const std::vector<double>& tempos, int unidade,
                          const QDateTime& dataInicial, bool manter)
{
    // Read before clear(), which discards the item and its seconds.
    const std::optional<double> antes = manter ? SegundosTempoPerfil(combo) : std::nullopt;
    const QStringList itens = ItensTempoPerfil(tempos, unidade, dataInicial);
    combo.clear();
    int escolhido = -1;
    for (int i = 0; i < itens.size(); ++i) {
        const double t = tempos[static_cast<size_t>(i)];
        combo.addItem(itens[i], t);
        // Compared in whole milliseconds, so 1.0004 and 1.0 match, both giving 1000. The first
        // match wins.
        if (antes && escolhido < 0 && std::llround(t * 1000.0) == std::llround(*antes * 1000.0))
            escolhido = i;
    }
    // Also undoes the selection Qt makes when the first item enters an empty combo; -1 leaves none
    // chosen.
    combo.setCurrentIndex(escolhido);
    if (escolhido < 0 && combo.isEditable())
        combo.setEditText(QString());
}

std::optional<double> SegundosTempoPerfil(const QComboBox& combo)
{
    const int i = combo.currentIndex();
    if (i < 0 || i >= combo.count())
        return std::nullopt;
    bool ok = false;
    const double t = combo.itemData(i).toDouble(&ok);
    return ok ? std::optional<double>(t) : std::nullopt;
}
