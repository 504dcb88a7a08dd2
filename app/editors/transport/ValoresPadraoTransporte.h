// The values of a new transport model row (MODELOTRANSPORTE2DH) of kind
// `tipo` in study `estid`; the columns not listed start empty.
#pragma once

#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

std::vector<std::pair<QString, QVariant>> ValoresPadraoTransporte(int tipo, int estid);
