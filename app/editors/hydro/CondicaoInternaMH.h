// The internal conditions of the hydrodynamic model as their page edits
// them, free of widgets: the checks before a condition is stored, the values
// of a new condition, the time of a step, the page a kind shows, and the
// removal of a step with the later steps renumbered.
#pragma once

#include <QString>
#include <QVariant>

// The fields a condition row is checked on (empty values as invalid or null).
struct TCondicaoInternaRegistro {
    QVariant no, noA, noB, tipo, coefA, coefB, coefC;
};

// The first failing check's message, in the order of the checks; empty when
// the row may be stored. An empty node compares as 0.
QString ChecaCondicaoInterna(const TCondicaoInternaRegistro& r);

// A new condition: permanent, 0.5, 0.5 and 0.
TCondicaoInternaRegistro NovaCondicaoInterna();

// The variable page for kind 1, the permanent page for every other kind.
enum class TPaginaCondicao { Permanente, Variavel };
TPaginaCondicao PaginaCondicaoInterna(const QVariant& tipo);

// TEMPO of step k: (k − 1) × interval + the model's initial simulation time.
double TempoPassoCondicao(int passo, double intervalo, double tempoInicial);

// The number the next step of a condition gets: the steps it has + 1.
int ProximoPassoCondicao(int mdhid, int no, int tipoValor);

// Removes step k of one condition; the later steps move down by one.
void RemovePassoCondicao(int mdhid, int no, int tipoValor, int passo);
