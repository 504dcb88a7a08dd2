// The preset name of a model's station: the character of code 64 + its number
// ("A" for 1, "B" for 2, ...), the same in every model window.
#ifndef CORVANE_EDITORS_COMMON_NOMEESTACAO_H
#define CORVANE_EDITORS_COMMON_NOMEESTACAO_H

#include <QChar>
#include <QString>

inline QString NomeEstacao(int numero)
{
    return QString(QChar(64 + numero));
}

#endif
