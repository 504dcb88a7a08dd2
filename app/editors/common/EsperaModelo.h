// The wait window as a model window's long tasks reach it (result maps,
// series tables): a small interface that the program installs at start-up
// over its one wait window and tests replace, so an editor never drives the
// window itself.
#pragma once

#include <QString>

#include <memory>

class TEsperaModelo {
public:
    virtual ~TEsperaModelo() = default;
    // Shows the window with a Cancel button over `passos` steps (the cancel
    // flag cleared).
    virtual void configura(int passos) = 0;
    // The message line, the gauge advanced by `incremento`.
    virtual void passo(const QString& texto, int incremento) = 0;
    // Cancel was pressed since the last `configura`.
    virtual bool cancelado() const = 0;
    virtual void fecha() = 0;
};

// Installs the wait window (the program's start-up; tests their own).
void DefineEsperaModelo(std::shared_ptr<TEsperaModelo> espera);
// The installed wait window; null before one is installed (the tasks then
// run without one).
std::shared_ptr<TEsperaModelo> EsperaModelo();
// The program's wait window behind the interface.
std::shared_ptr<TEsperaModelo> CriaEsperaPrograma();
