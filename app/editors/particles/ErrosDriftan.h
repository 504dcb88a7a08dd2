// The map from the control code of a failed check of a particle model to the
// control the user must correct: the page holding it and the control, or the
// source or region dialog whose control takes the focus when it opens next.
#pragma once

#include <QString>

#include <span>

class QWidget;

enum class DestinoErro {
    Controle,      // a control of the page (or of a sub-page or dialog below it)
    DialogoFonte,  // a control of the source dialog
    DialogoRegiao, // a control of the region dialog
};

struct TErroDriftan {
    int codigo;
    const char* pagina;   // object name of the page of the main page control
    const char* controle; // object name of the control
    const char* coluna;   // the column it edits (null for a grid or choice)
    DestinoErro destino = DestinoErro::Controle;
};

// Every mapped code, in code order (1 to 56 without 10).
std::span<const TErroDriftan> ErrosDriftan();

// The row of a code; null for a code the map does not hold.
const TErroDriftan* ErroDriftan(int codigo);

// What showing a code did: the page made current, the control focused or
// kept for its dialog.
struct TMostraErro {
    QWidget* pagina = nullptr;
    QWidget* controle = nullptr;
    bool focado = false;
};

// Shows the page of `codigo` under `janela` (its sub-pages too) and focuses
// the control when it is enabled and showing; a control of a dialog is not
// focused but returned for the dialog. Nothing for an unmapped code.
TMostraErro MostraControleErro(QWidget& janela, int codigo);
