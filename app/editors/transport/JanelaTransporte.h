// What the pages of the transport editor reach of their window besides the
// framework's TJanelaModelo: the window's data module and the model kind it
// edits now. Pages ask for it with Transporte(janela).
#pragma once

#include <QDateTime>
#include <QStringList>

class TJanelaModelo;
class TdmMQA;

class TJanelaTransporte {
public:
    virtual ~TJanelaTransporte() = default;
    virtual TdmMQA& dados() = 0;
    virtual int tipoEditado() const = 0;
    // The entries of the concentration-type lists of this showing.
    virtual QStringList tiposConcentracao() const { return {}; }
    // The result buttons of every page follow the listed result times:
    // usable only with more than one.
    virtual void HabilitaResultados(bool habilita) { (void)habilita; }
    // The date of result time 0 (the hydrodynamic model's start), from
    // which the result lists give each time's date.
    virtual QDateTime dataInicialResultados() const { return {}; }
};

// The transport side of a page's window; std::logic_error when the window
// is not a transport editor.
TJanelaTransporte& Transporte(TJanelaModelo& janela);
