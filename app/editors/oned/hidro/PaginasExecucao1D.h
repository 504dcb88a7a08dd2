// What the run consoles of the two 1D windows share: the progress page's
// four figures under the framework's gauge, the end page, the texts of the
// performance and the gain, and the numbers the run dialogs read.
#pragma once

#include "PaginasExecucao.h"

#include <QString>

#include <functional>

class QLabel;
class QWidget;
struct TStatusModelo;

struct TRotulosExecucao1D {
    QLabel* tempoRestante = nullptr;
    QLabel* tempoDecorrido = nullptr;
    QLabel* desempenho = nullptr;
    QLabel* ganho = nullptr;
};

// The progress page in `tabExecuta` (its label named `executando`, the gauge,
// "Cancelar Execução" calling `cancela`) with the four figures, and the end
// page in `tabFim` whose button calls `sai`.
TRotulosExecucao1D MontaPaginasExecucao1D(QWidget* tabExecuta, QWidget* tabFim, const char* executando,
                                          TPaginaProgresso& progresso, TPaginaFim& fim,
                                          const std::function<void()>& cancela, const std::function<void()>& sai);
// The figures as a run starts: the captions without values, a gain of 0.
void LimpaRotulosExecucao1D(const TRotulosExecucao1D& r);

// "Desempenho: %s segundos/passo tempo" and "Ganho: %s x o tempo real".
QString TextoDesempenho1D(const TStatusModelo& s);
QString TextoGanho1D(double ganho);
// A number the user typed, with the point or the user's decimal separator;
// raises the conversion error otherwise.
double LeReal1D(const QString& texto);
