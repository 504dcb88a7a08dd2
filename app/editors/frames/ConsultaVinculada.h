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
