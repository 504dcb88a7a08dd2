// The animation settings frame TFrameAnimacao as the map dialog reaches it.
#pragma once

#include "dlgSurferMapa.h"

#include "TFrameAnimacao.h"

#include <QPointer>

class TFrameAnimacaoDialogo : public TFrameAnimacaoMapa {
public:
    // Makes the frame (parented by the dialog's animation page later).
    TFrameAnimacaoDialogo();
    ~TFrameAnimacaoDialogo() override;

    QWidget* widget() override;
    void zeraPulados() override;
    void fonteArialSeVazia() override;
    void AtualizaCombos(const QStringList& tempos, int inicio, int fim) override;
    TOpcoesAnimacao config() const override;
    Verificacao verificacao() const override;

    QPointer<TFrameAnimacao> fraAnima; // null once its page has deleted it
};
