/*
 * Lays out the progress and end pages of a 1D run and formats or parses the numbers that go with
 * them. MontaPaginasExecucao1D builds both pages and returns the four figure labels, which
 * LimpaRotulosExecucao1D then resets before a run. The text functions keep the wording in one
 * place, and LeReal1D turns typed text into a number or throws.
 */
#include "PaginasExecucao1D.h"

#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "GuardedAction.h"
#include "ModelMessages.h"
#include "PlainButtons.h"
#include "SharedRoutines.h"

#include <QGridLayout>
#include <QLabel>

// The framework call has to come first: it fills in progresso, whose grid and cancel button are
// used by the rest. The labels get no text here, so LimpaRotulosExecucao1D should run before the
// page is shown.
TRotulosExecucao1D MontaPaginasExecucao1D(QWidget* tabExecuta, QWidget* tabFim, const char* executando,
                                          TPaginaProgresso& progresso, TPaginaFim& fim,
                                          const std::function<void()>& cancela, const std::function<void()>& sai)
{
    progresso = MontaPaginaProgresso(tabExecuta, {executando, "gauexecuta", "btnCancelaExecucao", 2});
    progresso.btnCancela->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Cancelar Execução")));
    QObject::connect(progresso.btnCancela, &QPushButton::clicked, tabExecuta,
                     corvane::guarded(progresso.btnCancela, cancela));
    TRotulosExecucao1D r;
    r.tempoRestante = nomeado<QLabel>(tabExecuta, "lblTempoRestante");
    r.tempoDecorrido = nomeado<QLabel>(tabExecuta, "lblTempoDecorrido");
    r.desempenho = nomeado<QLabel>(tabExecuta, "lblDesempenho");
    r.ganho = nomeado<QLabel>(tabExecuta, "lblganho");
    // The figures take rows 2 and 3 of the framework's grid, and the cancel button goes below them
    // in row 4.
    progresso.grade->addWidget(r.tempoRestante, 2, 0);
    progresso.grade->addWidget(r.tempoDecorrido, 2, 1);
    progresso.grade->addWidget(r.desempenho, 3, 0);
    progresso.grade->addWidget(r.ganho, 3, 1);
    progresso.grade->addWidget(progresso.btnCancela, 4, 1, Qt::AlignRight);
    fim = MontaPaginaFim(
        tabFim, {"lblFimdaExecuodoMo", "lblDesempenhoFIm", "lblTempoDecorridoFim", "lblGanhoFIm", "btnSaiExecuta"});
    QObject::connect(fim.btnSai, &QPushButton::clicked, tabFim, corvane::guarded(fim.btnSai, sai));
    return r;
}

void LimpaRotulosExecucao1D(const TRotulosExecucao1D& r)
{
    r.tempoRestante->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo restante: ")));
    r.tempoDecorrido->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo decorrido: ")));
    r.desempenho->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Desempenho: ")));
    // Unlike the other three, the gain is shown with a value from the start, formatted from 0 with
    // two decimals.
    r.ganho->setText(TextoGanho1D(0));
}

QString TextoDesempenho1D(const TStatusModelo& s)
{
    return traduz(QT_TRANSLATE_NOOP("Corvane", "Desempenho: ")) +
           Format(traduz(QT_TRANSLATE_NOOP("Corvane", "%s segundos/passo tempo")),
                  {FormatFloat(QStringLiteral("#0.000"), s.desempenho)});
}

QString TextoGanho1D(double ganho)
{
    return Format(traduz(QT_TRANSLATE_NOOP("Corvane", "Ganho: %s x o tempo real")),
                  {FormatFloat(QStringLiteral("#0.00"), ganho)});
}

// The text is tried as typed first, and only then with commas turned into points. "3,5" fails the
// first time and gives 3.5 the second; "1.234,5" becomes "1.234.5" and is refused, so thousands
// separators are not accepted. Empty text is refused too.
double LeReal1D(const QString& texto)
{
    QString t = texto.trimmed();
    bool ok = false;
    double v = t.toDouble(&ok);
    if (!ok)
        v = t.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    // The message quotes texto, not t, because t has already had its commas replaced.
    if (!ok)
        throw corvane::ComponentError(
            QStringLiteral("'%1' não é um valor de ponto flutuante válido").arg(texto.trimmed()));
    return v;
}
