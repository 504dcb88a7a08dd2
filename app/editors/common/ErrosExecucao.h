// The controls the error codes of a model's checks and run name: one table
// per model window, each row the page holding the control and the control's
// name or the column it is bound to. A run's error or warning makes the
// pages of its control current and gives the control the focus.
#pragma once

#include <span>

class QWidget;

struct TControleErro {
    int codigo;
    const char* pagina;   // object name of the page
    const char* controle; // object name of the control; null: by column only
    const char* coluna;   // the column the control is bound to; null: by name only
};

// A control named by a check's message text as well as its number, for
// numbers that two checks share: a message containing `texto` with that
// number goes to `controle`.
struct TControleTexto {
    const char* texto; // UTF-8
    TControleErro controle;
};

class TTabelaErros {
public:
    constexpr explicit TTabelaErros(std::span<const TControleErro> linhas) : linhas_(linhas) {}

    // The row of a code (null when the table has none).
    const TControleErro* linha(int codigo) const;
    // The control a code names under `janela`: on its page, by name, else by
    // column; null when the code, the page or the control is not there.
    QWidget* controle(const QWidget& janela, int codigo) const;
    // The pages of the code's control become current and the control gets
    // the focus when it is enabled; false when the code names no control.
    bool mostra(QWidget& janela, int codigo) const;

private:
    std::span<const TControleErro> linhas_;
};

// Every page holding `controle` below `janela` becomes current, from the
// inside out; a tab page through its tab widget, so that its tab follows.
void MostraPaginasDe(QWidget& janela, QWidget* controle);
