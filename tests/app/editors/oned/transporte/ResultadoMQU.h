// Spatial result files of a 1D transport model, written with the model's
// own layout: one row per section named in the file, the values in the
// layout's column order after the name.
#pragma once

#include "ClientDataSet.h"
#include "ResultLayouts.h"
#include "StudyFolders.h"

#include <QDir>
#include <QString>

#include <utility>
#include <vector>

namespace transp1dtest {

using TLinhaMQU = std::pair<QString, std::vector<double>>;

// The file of time `tempo` in `pasta`: the generic kind's "CONC" when
// `substancias` is empty, else salinity, temperature and the other codes
// (1-based substance codes, as the model lists its active ones).
inline QString gravaMQU(const QString& pasta, double tempo, const std::vector<int>& substancias,
                        const std::vector<TLinhaMQU>& linhas)
{
    QDir().mkpath(pasta);
    corvane::ClientDataSet ds;
    CriaArquivoResultado(ds, CamposQualidade1D(!substancias.empty(), substancias));
    ds.appendRows(linhas.size());
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        ds.setStringAt(i, 0, linhas[i].first);
        for (std::size_t k = 0; k < linhas[i].second.size(); ++k)
            ds.setFloatAt(i, static_cast<int>(k + 1), linhas[i].second[k]);
    }
    const QString arquivo = QDir(pasta).filePath(NomeArquivoResultado(PrefixoResultado::Qualidade1D, tempo));
    ds.saveToFile(arquivo);
    return arquivo;
}

} // namespace transp1dtest
