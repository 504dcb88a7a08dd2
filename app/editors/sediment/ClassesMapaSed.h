// The classes map of a per-class result: the predominant class of each node,
// the tab-separated file "CLASSESEDIMENTO.TXT" the classed layer reads, and
// its bin limits; and the grid-file name of an isoline layer.
#pragma once

#include "LeitoresModSed.h"

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

// The 0-based class of each node: the largest DSEm_ (the first wins ties);
// when that is the first class with DSEm_ 0, the largest Em_ instead.
std::vector<int> ClassesPredominantesSed(const TResultadoEspacialMS& r, std::size_t nos, std::size_t classes);

// The file's lines: "X\tY\tD50\tCLASSE", then x, y and the diameter of the
// predominant class in "#0.0000" and the class name in single quotes (a tab
// of a name written as a blank, so the line keeps its four fields).
QStringList LinhasClassesSed(std::span<const double> x, std::span<const double> y, const std::vector<int>& classe,
                             const std::vector<double>& diametros, const QStringList& nomes);

// 2C limits: class q from its diameter to the next class's, the last to its
// diameter + 1.
std::vector<double> LimitesClassesSed(const std::vector<double>& diametros);

// The grid file of an isoline layer: "%_" + folder + "_" + title + ".GRD",
// the title trimmed and reduced to letters, digits, blanks, '-', '_' and '.' (any
// other character becomes '_'), so a class name is no path.
QString ArquivoGradeIsolinhaSed(const QString& diretorio, const QString& titulo);
