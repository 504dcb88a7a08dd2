// The editors of the models coupled to a hydrodynamic model, as the
// hydrodynamic window opens them: each is a window class registered with the
// application control under its own name, one instance kept by the control,
// and reached here through the small interface it implements. A class not
// registered (its editor not part of the program) leaves its buttons without
// effect.
//
// Every editor takes the running flag of the hydrodynamic window (modal when
// false; shown without blocking while the hydrodynamic model runs), the
// coupled model's key (0 = a new model), the hydrodynamic window with its
// top and left, and returns the model's key when it closes (the new key
// after an insert).
#pragma once

#include <QString>

class QWidget;

// TfrmModeloEuleriano: the water-quality (salinity and temperature) editor.
class TEditorQualidadeAcoplado {
public:
    virtual ~TEditorQualidadeAcoplado() = default;
    virtual int EditaMH(bool emExecucao, int tipoModelo, int MT2ID, int MALID, int MDHID, QWidget* janelaHidro, int top,
                        int left, double tempoComeco) = 0;
};

// TfrmModelotransporte2dh: the cohesive-sediment editor; also gives the
// model's run-state code.
class TEditorSedCoesivoAcoplado {
public:
    virtual ~TEditorSedCoesivoAcoplado() = default;
    virtual int EditaModSedCoesivoMH(bool emExecucao, int MT2ID, int MALID, int MDHID, QWidget* janelaHidro, int top,
                                     int left, double tempoComeco, QString& estado) = 0;
};

// TfrmModeloSedimentos: the non-cohesive sediment editor; also gives the
// model's run-state code.
class TEditorSedimentoAcoplado {
public:
    virtual ~TEditorSedimentoAcoplado() = default;
    virtual int EditaMH(bool emExecucao, int MSDID, int MALID, int MDHID, QWidget* janelaHidro, int top, int left,
                        double tempoComeco, QString& estado) = 0;
};

// TfrmGeracaoOndas: the wave-generation editor (0 when no model remains).
class TEditorGeracaoOndasAcoplado {
public:
    virtual ~TEditorGeracaoOndasAcoplado() = default;
    virtual int EditaMH(bool emExecucao, int MGOID, int MALID, int MDHID, int top, int left, QWidget* janelaHidro) = 0;
};

// TfrmKelvra1D: the 1D hydrodynamic editor.
class TEditorHidro1DAcoplado {
public:
    virtual ~TEditorHidro1DAcoplado() = default;
    virtual int EditaMH(bool emExecucao, int MH1ID, QWidget* janelaHidro, int top, int left) = 0;
};

namespace EditoresAcoplados {
constexpr const char* Qualidade = "TfrmModeloEuleriano";
constexpr const char* SedimentoCoesivo = "TfrmModelotransporte2dh";
constexpr const char* Sedimento = "TfrmModeloSedimentos";
constexpr const char* GeracaoOndas = "TfrmGeracaoOndas";
constexpr const char* Hidro1D = "TfrmKelvra1D";

// The window of class `classe` made or kept by the application control;
// null when the class is not registered.
QWidget* Janela(const char* classe);
} // namespace EditoresAcoplados

// The editor of class `classe` through interface I; null when the class is
// not registered or its window does not offer I.
template <class I>
I* EditorAcoplado(const char* classe)
{
    return dynamic_cast<I*>(EditoresAcoplados::Janela(classe));
}
