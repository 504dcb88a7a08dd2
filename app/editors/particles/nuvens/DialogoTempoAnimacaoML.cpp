/*
 * Keeps a progress window alive inside a long job on the same thread. inicia() resets the gauge
 * and passo() advances it; both pump the event queue, which lets a click on Cancel through. A
 * confirmed Cancel only raises cancelaAnimacao, which the job must poll through the callbacks of
 * janela().
 */
#include "DialogoTempoAnimacaoML.h"

#include "ConstrutorForm.h"
#include "MessageDlg.h"
#include "WindowParts.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

// Rows 3 to 7 give 14 - 6 + 3 = 11 steps with new pictures joined, else 7 - 3 + 2 = 6.
int PassosGaugeAnimacao(const TOpcoesAnimacao& a)
{
    const int s = a.primeiro, e = std::max(a.primeiro, a.ultimo);
    return a.novasImagens && a.geraAnimacao ? 2 * e - 2 * s + 3 : e - s + 2;
}

TDialogoTempoAnimacaoML::TDialogoTempoAnimacaoML(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("dlgTempoAnimacao"));
    setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Criando a Animação")));
    // No system menu: the animation ends through its Cancel only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(false);
    auto* lay = new QVBoxLayout(this);
    lblStatusAnima = nomeado<QLabel>(this, "lblStatusAnima");
    lblStatusAnima->setMinimumWidth(360);
    lay->addWidget(lblStatusAnima);
    gauAnima = nomeado<QProgressBar>(this, "gauAnima");
    gauAnima->setRange(0, 1);
    gauAnima->setValue(0);
    lay->addWidget(gauAnima);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    btnCancelaAnimacao =
        botao(this, "btnCancelaAnimacao", QT_TRANSLATE_NOOP("Corvane", "Cancela "), nullptr, nullptr, botoes);
    botoes->addStretch(1);
    lay->addLayout(botoes);
    connect(btnCancelaAnimacao, &QPushButton::clicked, this,
            corvane::guarded(btnCancelaAnimacao, [this] { btnCancelaAnimacaoClick(); }));
}

void TDialogoTempoAnimacaoML::showEvent(QShowEvent* e)
{
    cancelaAnimacao = false;
    QDialog::showEvent(e);
}

void TDialogoTempoAnimacaoML::inicia(int passos)
{
    // Cleared here too, because show() on a window already visible raises no show event.
    cancelaAnimacao = false;
    lblStatusAnima->clear();
    // A range of 0 to 0 would turn the bar into a busy indicator.
    gauAnima->setRange(0, std::max(1, passos));
    gauAnima->setValue(0);
    show();
    QCoreApplication::processEvents();
}

void TDialogoTempoAnimacaoML::passo(const QString& texto, int incremento)
{
    lblStatusAnima->setText(texto);
    // QProgressBar ignores values past its maximum, so the sum is capped: 10 of 11 plus 3 ends at
    // 11.
    gauAnima->setValue(std::min(gauAnima->maximum(), gauAnima->value() + incremento));
    QCoreApplication::processEvents();
}

void TDialogoTempoAnimacaoML::btnCancelaAnimacaoClick()
{
    if (corvane::showMessageBox(this, mtConfirmation,
                                traduz(QT_TRANSLATE_NOOP("Corvane", "Deseja realmente cancelar a animação?")),
                                mbYes | mbNo) == mrYes)
        cancelaAnimacao = true;
}

TJanelaAnimacao TDialogoTempoAnimacaoML::janela()
{
    TJanelaAnimacao j = TJanelaAnimacao::padrao();
    // The callbacks hold this window's pointer, so it must outlive the returned object.
    j.passo = [this](const QString& texto, int incremento) { passo(texto, incremento); };
    j.cancelado = [this] { return cancelaAnimacao; };
    return j;
}
