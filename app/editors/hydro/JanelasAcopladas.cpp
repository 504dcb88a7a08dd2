/*
 * Finds the visible windows of the coupled models and passes run messages to them. define stores
 * one window per kind, and both relays look it up through mostrada just before its turn, so a
 * window hidden or destroyed meanwhile is passed over. Janela stands apart: it creates a form by
 * class name through AppControl.
 */
#include "JanelasAcopladas.h"

#include "ModelMessages.h"
#include "WindowMessages.h"

#include <QWidget>
#include "EditoresAcoplados.h"
#include "TAppControl.h"

JanelasAcopladas& JanelasAcopladas::instancia()
{
    static JanelasAcopladas r;
    return r;
}

void JanelasAcopladas::define(JanelaAcoplada tipo, QObject* janela)
{
    // The enum value is the array index, so a new kind needs a larger array. The QPointer turns
    // null when its window is destroyed.
    janelas_[static_cast<size_t>(tipo)] = janela;
}

QObject* JanelasAcopladas::mostrada(JanelaAcoplada tipo) const
{
    QObject* o = janelas_[static_cast<size_t>(tipo)];
    auto* w = qobject_cast<QWidget*>(o);
    return w && w->isVisible() ? o : nullptr;
}

void JanelasAcopladas::relayFim(const QString& estado, const std::shared_ptr<void>& status, bool qualidadeAcoplada,
                                const std::function<void(JanelaAcoplada)>& semJanela) const
{
    for (JanelaAcoplada tipo :
         {JanelaAcoplada::Qualidade, JanelaAcoplada::SedimentoNaoCoesivo, JanelaAcoplada::SedimentoCoesivo,
          JanelaAcoplada::Hidro1D, JanelaAcoplada::GeracaoOndas}) {
        QObject* w = mostrada(tipo);
        // An uncoupled water-quality window counts as absent even on screen, so semJanela is
        // called for it, whereas relay just skips it.
        if (tipo == JanelaAcoplada::Qualidade && !qualidadeAcoplada)
            w = nullptr;
        try {
            if (!w) {
                if (semJanela)
                    semJanela(tipo);
                continue;
            }
            corvane::sendMessage(w, ModelMessage::EstadoFinal, std::make_shared<QString>(estado), 1);
            corvane::sendMessage(
                w, tipo == JanelaAcoplada::GeracaoOndas ? ModelMessage::FimExecucaoOndas : ModelMessage::FimExecucao,
                status);
            // Posted only after both sends have returned; if one of them throws, this window gets
            // no close.
            corvane::postMessage(w, ModelMessage::Fecha);
        } catch (const std::exception&) {
            // A coupled model that cannot take its state does not stop the others.
        }
    }
}

void JanelasAcopladas::relay(int msg, std::initializer_list<JanelaAcoplada> tipos, const std::shared_ptr<void>& bloco,
                             bool qualidadeAcoplada, bool enviada, std::intptr_t wParam, std::intptr_t lParam) const
{
    for (JanelaAcoplada tipo : tipos) {
        QObject* w = mostrada(tipo);
        if (!w || (tipo == JanelaAcoplada::Qualidade && !qualidadeAcoplada))
            continue;
        try {
            if (enviada)
                corvane::sendMessage(w, msg, bloco, wParam, lParam);
            else
                corvane::postMessage(w, msg, bloco, wParam, lParam);
        } catch (const std::exception&) {
            // One window that fails does not keep the message from the others.
        }
    }
}

// The coupled editors' windows by class.
QWidget* EditoresAcoplados::Janela(const char* classe)
{
    const QString nome = QString::fromLatin1(classe);
    // The result is null without an application object or for an unregistered class, so callers
    // must check it.
    if (!AppControl || !AppControl->IsFormClassRegistered(nome))
        return nullptr;
    return AppControl->CriaForm(nome);
}
