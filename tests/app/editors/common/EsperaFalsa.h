// A wait window for tests: records what a task shows and answers Cancel as
// told.
#pragma once

#include "EsperaModelo.h"

#include <QStringList>

namespace editortest {

class EsperaFalsa : public TEsperaModelo {
public:
    void configura(int n) override
    {
        passos = n;
        textos.clear();
        avancos = 0;
        aberta = true;
    }
    void passo(const QString& texto, int incremento) override
    {
        textos << texto;
        avancos += incremento;
    }
    bool cancelado() const override { return cancela; }
    void fecha() override
    {
        aberta = false;
        ++fechamentos;
    }

    int passos = -1;    // the maximum of the last `configura`; -1 before one
    QStringList textos; // the messages since then
    int avancos = 0;    // the gauge's advance since then
    bool aberta = false;
    int fechamentos = 0;
    bool cancela = false;
};

} // namespace editortest
