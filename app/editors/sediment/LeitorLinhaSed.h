// One line of the sediment window's stations import, its fields at tabs:
// the name, then the node number or, with the node empty, X and Y.
#pragma once

#include <QString>

#include <optional>

struct TLinhaEstacaoSed {
    QString nome;
    std::optional<int> no;
    double x = 0, y = 0;
};
// A field that does not read raises "Formato de arquivo incorreto"; a node
// number below 1 "Número de nó inválido.".
TLinhaEstacaoSed LeLinhaEstacaoSed(const QString& linha);
