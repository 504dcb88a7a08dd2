// Writes small spatial result files for the reader tests: one file per time,
// the columns given, one row per entry.
#pragma once

#include "ClientDataSet.h"
#include "ResultLayouts.h"
#include "StudyFolders.h"

#include <QDir>

#include <vector>

namespace modeltest {

// rows[r][c] is column c of row r; a NaN leaves the field empty.
inline void writeResultFile(const QString& dir, const QString& prefix, double tempo, const TCamposArquivo& campos,
                            const std::vector<std::vector<double>>& rows)
{
    QDir().mkpath(dir);
    corvane::ClientDataSet ds;
    for (const auto& f : campos)
        ds.addFieldDef(f.name, f.type, f.size);
    ds.createDataSet();
    ds.appendRows(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            if (rows[r][c] == rows[r][c])
                ds.setFloatAt(r, static_cast<int>(c), rows[r][c]);
    ds.saveToFile(dir + QLatin1Char('/') + NomeArquivoResultado(prefix, tempo));
}

// A field of `linhas` rows in the layout `campos`, every value `valor`,
// written as a run writes it (the program's own layout step): a whole field
// when `linhas` is the model's count, a field cut short by a killed run when
// it is fewer (0: the empty table a kill leaves).
inline void writeField(const QString& dir, const QString& prefix, double tempo, const TCamposArquivo& campos,
                       std::size_t linhas, double valor = 0)
{
    QDir().mkpath(dir);
    corvane::ClientDataSet ds;
    CriaArquivoResultado(ds, campos);
    ds.appendRows(linhas);
    for (std::size_t r = 0; r < linhas; ++r)
        for (std::size_t c = 0; c < campos.size(); ++c)
            if (campos[c].type == corvane::FieldType::Double)
                ds.setFloatAt(r, static_cast<int>(c), valor);
    ds.saveToFile(dir + QLatin1Char('/') + NomeArquivoResultado(prefix, tempo));
}

// Columns of doubles by name.
inline TCamposArquivo doubleColumns(std::initializer_list<const char*> names)
{
    TCamposArquivo c;
    for (const char* n : names)
        c.push_back({QString::fromLatin1(n), corvane::FieldType::Double, 0});
    return c;
}

} // namespace modeltest
