// The windows of the models coupled to a hydrodynamic run (water quality,
// sediments, 1D hydrodynamics, wave generation), as the hydrodynamic window
// finds them: each kind holds at most one window, which counts as shown while
// it exists and is visible. The end of a run is relayed to the shown ones;
// the state of the others is written by the caller.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>

enum class JanelaAcoplada { Qualidade, SedimentoNaoCoesivo, SedimentoCoesivo, Hidro1D, GeracaoOndas };

class JanelasAcopladas {
public:
    // The program-wide registry the coupled windows register in.
    static JanelasAcopladas& instancia();

    void define(JanelaAcoplada tipo, QObject* janela);
    // The window when it exists and is visible, else null.
    QObject* mostrada(JanelaAcoplada tipo) const;

    // Relays the end of a run, in the order water quality, non-cohesive and
    // cohesive sediment, 1D, wave generation: each shown window gets the end
    // state (EstadoFinal, its own block), the status block (FimExecucao,
    // FimExecucaoOndas for wave generation; the same shared block, released
    // once by its last holder) and a posted close (Fecha). The water-quality window counts only when
    // `qualidadeAcoplada`. For a kind without a shown window `semJanela` is
    // called, so the caller stores that model's state; an error there is
    // ignored.
    void relayFim(const QString& estado, const std::shared_ptr<void>& status, bool qualidadeAcoplada,
                  const std::function<void(JanelaAcoplada)>& semJanela) const;

    // Passes message `msg` with its block on to each shown window of the
    // kinds, in their order: sent (waiting for each) or posted. The
    // water-quality window counts only when `qualidadeAcoplada`. A window
    // that fails does not stop the others. The block is shared, so it is
    // released once, by its last holder.
    void relay(int msg, std::initializer_list<JanelaAcoplada> tipos, const std::shared_ptr<void>& bloco,
               bool qualidadeAcoplada, bool enviada, std::intptr_t wParam = 0, std::intptr_t lParam = 0) const;

private:
    std::array<QPointer<QObject>, 5> janelas_;
};
