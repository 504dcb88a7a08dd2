// The imports of numbers from text files, each as a case of the decimal-comma
// table: a file with decimal points, what the import stores from it, and the
// import as its window runs it (every question answered Yes), returning what
// the user is told.
#pragma once

#include "TextImport.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace importtest {

struct CasoVirgula {
    const char* importacao;
    QStringList arquivo; // the lines of the file, decimal points
    // What the import stores, as text ("a|b c|d": the rows of a query).
    std::function<QString()> gravado;
    QString esperado; // `gravado` after the file
    // Runs the import of `linhas` (also written to the file `nome`); returns
    // the text its window shows for a failure ("" for none). `ui` answers
    // Yes and keeps its error boxes.
    std::function<QString(const QStringList& linhas, const QString& nome, const TImportacaoUi& ui)> importa;
};

// Rows of a query as the cases compare them.
using Consulta = std::function<QString(const QString& sql)>;

// The transport windows' cases (the transport and the hydrodynamic import
// headers declare a result type of the same name).
std::vector<CasoVirgula> casosTransporte(const Consulta& consulta);

} // namespace importtest
