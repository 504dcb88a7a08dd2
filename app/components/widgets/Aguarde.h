// The one wait window of the program: a message line, a progress gauge and
// an optional cancel button, shown modeless while a long task runs in the
// window thread; the task advances it step by step and polls Cancelado. It
// stays on top of the program's windows, except while a modal box (a
// message, a question, a file dialog) is up: every box of the task opens
// above it.
#pragma once

#include "FormZv.h"
#include "PlainButtons.h"
#include "TimeGaug.h"

#include <QLabel>
#include <QList>
#include <QPointer>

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
    // A warning box (above the window, as every modal box).
    void mensagem(const QString& msg);
    void btnCancelaClick();
    bool Cancelado() const { return cancelado_; }

    TTimeGauge* gauAnima() const { return gauAnima_; }
    TBitBtnZv* btnCancela() const { return btnCancela_; }
    QLabel* txtMsg() const { return txtMsg_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void ficaNoTopo(bool noTopo);

    TTimeGauge* gauAnima_;
    TBitBtnZv* btnCancela_;
    QLabel* txtMsg_;
    bool cancelado_ = false;
    QList<QPointer<QWidget>> caixas_; // the modal boxes up over the window
};

// The single instance (made through the application control when there is one).
extern TfrmAguarde* frmAguarde;
