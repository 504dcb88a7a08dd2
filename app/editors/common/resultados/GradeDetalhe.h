// A grid of a page over one of its detail lists, with its columns (field
// and caption) in order.
#pragma once

#include <QString>

#include <utility>
#include <vector>

class QWidget;
class TADOQueryZv;
class TGridZv;

TGridZv* GradeDetalhe(QWidget* pai, const char* nome, TADOQueryZv& ds,
                      const std::vector<std::pair<const char*, QString>>& colunas);
