// Node numbers as the model's messages list them.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// "1, 2, 3": decimal numbers joined by a comma and a blank.
inline QString JuntaNos(const std::vector<int32_t>& nos)
{
    QStringList t;
    for (int32_t n : nos)
        t << QString::number(n);
    return t.join(QStringLiteral(", "));
}
