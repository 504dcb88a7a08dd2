// The filter group of a 1D model's parameter page: the N-times-every-step,
// once-every-N-steps and never buttons over a mode column ("N", "U", "O"),
// the spin edit of N placed in each of the first two, and the weight. The
// 1D hydrodynamic and 1D transport windows build theirs with it.
#pragma once

#include <functional>

class QGroupBox;
class QRadioButton;
class QWidget;
class TDBEditZv;
class TDbSpinEditzv;
class TJanelaModelo;

struct TGrupoFiltro1D {
    const char* modo;  // the mode column ("N", "U", "O")
    const char* termo; // the N column
    QGroupBox* grupo = nullptr;
    QRadioButton* nVezes = nullptr;
    QRadioButton* umaVez = nullptr;
    QRadioButton* nenhuma = nullptr;
    TDbSpinEditzv* spnNVezes = nullptr;
    TDbSpinEditzv* spnUmaVez = nullptr;
    TDBEditZv* peso = nullptr;
};

// Builds `g` in `pai` over the window's record: the group named
// "grpFiltragem" + `nome`, its controls named with `sufixo`, the weight bound
// to `colunaPeso`; a click on a button calls `clicado`.
void MontaGrupoFiltro1D(TJanelaModelo& janela, QWidget* pai, TGrupoFiltro1D& g, const char* nome, const char* titulo,
                        const char* colunaPeso, const char* sufixo, const std::function<void()>& clicado);
// The spin edits and the checked button follow the stored mode; `notNow`
// guards the buttons and the mode column from triggering each other.
void MostraModoFiltro1D(TJanelaModelo& janela, TGrupoFiltro1D& g, bool& notNow);
// A click on a button writes its mode; once every N steps needs N of at
// least 2; an empty N changes nothing.
void FiltroClicado1D(TJanelaModelo& janela, TGrupoFiltro1D& g, bool& notNow);
