// The progress window of the cloud and concentration animations
// ("Criando a Animação", dlgTempoAnimacao): the step under way, the gauge
// and a Cancel confirmed by the user; shown modeless while the pictures are
// made and joined.
#pragma once

#include "AnimacaoGIF.h"
#include "OpcoesAnimacao.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class TBitBtnZv;

// The gauge's steps: twice the rows from the first to the last plus three
// when new pictures are made and joined, else the rows plus two (no last
// row: the first only).
int PassosGaugeAnimacao(const TOpcoesAnimacao& a);

class TDialogoTempoAnimacaoML : public QDialog {
    Q_OBJECT
public:
    explicit TDialogoTempoAnimacaoML(QWidget* pai);
    // Shown modeless with the gauge at 0 of `passos` (the cancel cleared).
    void inicia(int passos);
    // The step's text and the gauge advanced by `incremento`.
    void passo(const QString& texto, int incremento);
    // "Cancela ": Yes to "Deseja realmente cancelar a animação?" sets the cancel.
    void btnCancelaAnimacaoClick();
    // The animation's window over this one (the program's animation manager
    // and screen otherwise).
    TJanelaAnimacao janela();

    QLabel* lblStatusAnima = nullptr;
    QProgressBar* gauAnima = nullptr;
    TBitBtnZv* btnCancelaAnimacao = nullptr;
    bool cancelaAnimacao = false;

protected:
    void showEvent(QShowEvent* e) override;
};
