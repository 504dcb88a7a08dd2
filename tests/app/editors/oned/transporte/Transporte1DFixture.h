// A project for the 1D transport window: the 1D meshes and hydrodynamic
// model of the 1D hydrodynamic window's project, plus mesh 50 "D" of five
// sections (one open end of type 1, two upstream ends of type 6). The
// window's boxes and mesh dialog answer from the test.
#pragma once

#include "DialogoMalha1D.h"
#include "Kelvra1DFixture.h"
#include "TfrmModTransporte1D.h"

#include <deque>
#include <memory>

namespace transp1dtest {

class Transporte1DProject : public oned1dtest::Kelvra1DProject {
protected:
    void preenche() override
    {
        Kelvra1DProject::preenche();
        malha(50, "D", true, {{51, 1}, {52, 2}, {53, 6}, {54, 2}, {55, 6}});
    }
};

// The window of kind `tipo`, shown, with its boxes and mesh dialog answered
// by the test (`malhaEscolhida` 0 cancels the dialog).
class Transporte1DWindow : public Transporte1DProject {
protected:
    void abre(int tipo)
    {
        w = std::make_unique<TfrmModTransporte1D>();
        w->tipoModelo = tipo;
        w->pergunta = [this](const QString& t) {
            perguntas << t;
            return true;
        };
        w->mensagem = [this](const QString& t, TMsgDlgType) { mensagens << t; };
        w->executaDialogoMalha = [this](TdlgSelecionaMalha1D& d) {
            if (malhaEscolhida == 0)
                return false;
            d.escolhe(malhaEscolhida);
            d.btnAceitaMalhaClick();
            return d.result() == QDialog::Accepted;
        };
        w->show();
    }
    void TearDown() override
    {
        w.reset();
        Transporte1DProject::TearDown();
    }
    TField& campo(const char* nome) { return w->tblModelo().FieldByName(QString::fromLatin1(nome)); }
    void edita(const char* nome, const QVariant& v)
    {
        if (!corvane::isEditing(w->tblModelo()))
            w->tblModelo().Edit();
        campo(nome).setValue(v);
    }
    // A new model of the window's kind on mesh `m1did`, posted once.
    int novoModelo(int m1did, const QString& titulo)
    {
        malhaEscolhida = m1did;
        w->tblModelo().Append();
        campo("MT1TITULO").setValue(titulo);
        w->tblModelo().Post();
        return w->IdModelo();
    }

    std::unique_ptr<TfrmModTransporte1D> w;
    QStringList perguntas, mensagens;
    int malhaEscolhida = 50;
};

} // namespace transp1dtest
