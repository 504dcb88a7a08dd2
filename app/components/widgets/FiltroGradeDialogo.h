// The filter popup of a data grid: the user lists criteria (column,
// comparison, value), one under the other, and chooses whether all of them
// or any of them must hold. It edits a TFiltroGrade, never SQL text.
#pragma once

#include "FiltroGrade.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QDialog;
class QWidget;

// The columns offered: the name a criterion stores and the caption shown.
using TColunasFiltro = std::vector<std::pair<QString, QString>>;

// A typed value: a number when it reads as one (the user's format or a
// decimal point), else the text itself.
QVariant ValorDoFiltro(const QString& texto);

// Shows the popup over `filtro`; true with `filtro` replaced when the user
// accepts ("Limpa" then "Aceita" leaves no criterion). `prepara`, when given,
// sees the dialog before it runs (tests fill it there).
bool EditaFiltroGrade(QWidget* pai, const TColunasFiltro& colunas, TFiltroGrade& filtro,
                      const std::function<void(QDialog&)>& prepara = {});
