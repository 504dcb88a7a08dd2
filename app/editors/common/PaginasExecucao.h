// The pages of a model window's run console: the progress of a run, its end,
// the reading of the inputs and the generation of the engine base. Each is
// built into a page the window gives, its controls named as that window names
// them; the texts every model shows alike are set here.
#pragma once

#include <QString>

class QGridLayout;
class QLabel;
class QProgressBar;
class QWidget;
class TBitBtnZv;
struct TStatusModelo;

// The progress page: the run's label and gauge across the top of a grid that
// the window fills with its own figures, and the cancel button it places.
struct TPaginaProgresso {
    QGridLayout* grade = nullptr;
    QLabel* lblExecutando = nullptr;
    QProgressBar* gauge = nullptr; // 0..1000 over the simulated span
    TBitBtnZv* btnCancela = nullptr;
};
struct TNomesProgresso {
    const char* executando;
    const char* gauge;
    const char* cancela;
    int colunas; // the columns the label and the gauge span
};
TPaginaProgresso MontaPaginaProgresso(QWidget* pagina, const TNomesProgresso& nomes);

// The end page: what ended, the performance, the elapsed time, the gain and
// the close button, one under the other.
struct TPaginaFim {
    QLabel* lblFim = nullptr;
    QLabel* lblDesempenho = nullptr;
    QLabel* lblTempoDecorrido = nullptr;
    QLabel* lblGanho = nullptr;
    TBitBtnZv* btnSai = nullptr;
};
struct TNomesFim {
    const char* fim;
    const char* desempenho;
    const char* tempoDecorrido;
    const char* ganho;
    const char* sai;
};
TPaginaFim MontaPaginaFim(QWidget* pagina, const TNomesFim& nomes);
// The end page of a run: `texto` says what ended; the figures come from the
// run's last status, when there is one (the gain only when the performance
// is known).
void MostraFim(const TPaginaFim& p, const QString& texto, const TStatusModelo* status);

// The reading page: one label for what is being read.
QLabel* MontaPaginaLeitura(QWidget* pagina, const char* nome);
// The base-generation page: one label with its text.
QLabel* MontaPaginaBase(QWidget* pagina, const char* nome, const QString& texto);

// The gauge position (0..1000) of simulated time t between the initial and
// the final time; `atual` when the span is empty.
int PosicaoGauge(double t, double inicial, double final, int atual);
// "Tempos: Decorrido = ... ; Restante = ..." of an elapsed time in seconds.
QString TextoTempos(double decorrido, const QString& restante);
