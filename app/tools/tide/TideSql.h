// Statements of the tide windows on the project connection, every value
// bound to its ":NAME" parameter.
#pragma once

#include <QString>
#include <QVariant>

#include <initializer_list>
#include <utility>

using TValoresSql = std::initializer_list<std::pair<QString, QVariant>>;

// Runs one statement with its parameters; returns the number of rows changed.
int ExecutaSqlMare(const QString& sql, TValoresSql valores);
// The first field of the first row; an empty variant without rows.
QVariant ConsultaValorMare(const QString& sql, TValoresSql valores);
