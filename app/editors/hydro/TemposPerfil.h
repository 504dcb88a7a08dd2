// The profile times of cmbTempo: the station times once the window has them
// (the list-building thread's list, the times a run adds), otherwise the 3D
// list's output times; each item shows its time in the unit checked under
// "Listagem" and carries the seconds, so a profile is read at the time the
// item stands for, not at its rounded text (days show two decimals).
#pragma once

#include <QDateTime>

#include <optional>
#include <vector>

class ListasTempos;
class QComboBox;

// The times to offer: the lists' station times when listed, else `lista3D`.
std::vector<double> TemposPerfil(const ListasTempos* listas, const std::vector<double>& lista3D);

// Replaces the items of `combo` by `tempos` (s) in `unidade` (0 s, 1 h,
// 2 days, 3 date from `dataInicial`); the chosen time stays chosen when
// `manter` and still offered (to the millisecond), otherwise none is chosen
// and the text is empty.
void PreencheTemposPerfil(QComboBox& combo, const std::vector<double>& tempos, int unidade,
                          const QDateTime& dataInicial, bool manter);

// The seconds of the chosen item; none when no item is chosen.
std::optional<double> SegundosTempoPerfil(const QComboBox& combo);
