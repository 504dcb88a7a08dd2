// Single statements on the project connection with every value bound
// (positional markers ?1, ?2, ... in SQLite's dialect).
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <vector>

// Runs the statement; returns the rows it changed.
int ExecutaVinculado(const QString& sql, const QVariantList& valores = {});
// The first column of the first row; an invalid QVariant when there is none.
QVariant ValorVinculado(const QString& sql, const QVariantList& valores = {});
// The first column of every row.
std::vector<QVariant> ColunaVinculada(const QString& sql, const QVariantList& valores = {});

// Deletes step `passo` of a series (the rows of `tabela` matching `condicao`,
// written with ?1..?n for `valores`) and numbers the later steps down by one,
// so the steps stay 1, 2, 3, ... (the step may be part of the table's key).
void RemovePassoRenumerando(const QString& tabela, const QString& colunaPasso, const QString& condicao,
                            const QVariantList& valores, int passo);
