// The one wait window of the program: a message line, a progress gauge and
// an optional cancel button, shown modeless while a long task runs in the
// window thread; the task advances it step by step and polls Cancelado.
#pragma once

#include "FormZv.h"
#include "PlainButtons.h"
#include "TimeGaug.h"

#include <QLabel>

class TfrmAguarde : public TFormZv {
    Q_OBJECT
public:
    explicit TfrmAguarde(QWidget* owner = nullptr);

    // Creates or reuses the window: gauge 0..max, cancel flag cleared, the
    // cancel button only with comCancel; shows it modeless.
    static TfrmAguarde* Configura(int max, bool comCancel);
    // Sets the message, advances the gauge, lets pending events run and
    // closes the window when the progress equals the maximum.
    void passo(const QString& msg, int incremento);
    // A warning box that the stay-on-top window does not hide.
    void mensagem(const QString& msg);
    void btnCancelaClick();
    bool Cancelado() const { return cancelado_; }

    TTimeGauge* gauAnima() const { return gauAnima_; }
    TBitBtnZv* btnCancela() const { return btnCancela_; }
    QLabel* txtMsg() const { return txtMsg_; }

private:
    TTimeGauge* gauAnima_;
    TBitBtnZv* btnCancela_;
    QLabel* txtMsg_;
    bool cancelado_ = false;
};

// The single instance (made through the application control when there is one).
extern TfrmAguarde* frmAguarde;
