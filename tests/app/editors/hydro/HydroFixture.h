// A project for the hydrodynamic window tests: the editors' project with one
// study and its mesh of two 9-node quadrilaterals, and two hydrodynamic
// models on it (11 "um", run "OK"; 12 "dois", not run).
#pragma once

#include "EditorFixture.h"
#include "EsperaModelo.h"
#include "MessageDlg.h"
#include "SaidasResultado.h"
#include "VistaMalhaHidro.h"

#include <functional>
#include <memory>

namespace hydrotest {

class HydroProject : public editortest::ProjetoComMalha {
protected:
    // The program's services, as its start-up installs them.
    void SetUp() override
    {
        ProjetoComMalha::SetUp();
        DefineVistaMalhaHidro(CriaVistaMalhaPrograma());
        DefineEsperaModelo(CriaEsperaPrograma());
        DefineSaidasResultado(CriaSaidasResultadoPrograma());
    }
    void TearDown() override
    {
        DefineVistaMalhaHidro(nullptr);
        DefineEsperaModelo(nullptr);
        DefineSaidasResultado(nullptr);
        ProjetoComMalha::TearDown();
    }
    void preenche() override
    {
        exec(QStringLiteral(
            "INSERT INTO MODELOHIDRODINAMICO (MDHID, ESTID, MALID, MDHTITULORODADAMH, MDHDIRETORIO, "
            "MDHESTADOEXECUCAO) VALUES (11, 1, 1, 'um', 'MH11', 'OK'), (12, 1, 1, 'dois', 'MH12', 'NT')"));
    }
};

// The program's message boxes answered by a test while it lives: a Yes/No
// box by `pergunta` (Yes when it returns true; No without one), any other
// box handed to `aviso` with its type.
class CaixasJanela {
public:
    CaixasJanela()
    {
        corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
            if (r.buttons & mbYes)
                return pergunta && pergunta(r.text) ? int(mrYes) : int(mrNo);
            if (aviso)
                aviso(r.text, r.type);
            return int(mrOk);
        });
    }
    ~CaixasJanela() { corvane::setMessageBoxHook({}); }
    CaixasJanela(const CaixasJanela&) = delete;
    CaixasJanela& operator=(const CaixasJanela&) = delete;

    std::function<bool(const QString&)> pergunta;
    std::function<void(const QString&, TMsgDlgType)> aviso;
};

// A mesh view that shows, edits and chooses as a test says (a choice
// without an answer is left alone) and opens nothing. Installed with
// `instala` for the rest of the test.
class VistaMalhaFalsa : public TVistaMalhaHidro {
public:
    static std::shared_ptr<VistaMalhaFalsa> instala()
    {
        auto v = std::make_shared<VistaMalhaFalsa>();
        DefineVistaMalhaHidro(v);
        return v;
    }
    void mostra(int malid, int mdhid) override
    {
        if (mostrada)
            mostrada(malid, mdhid);
    }
    void fecha() override {}
    TRetornoMalhaHidro editaFronteiras(int malid, int mdhid) override
    {
        return fronteiras ? fronteiras(malid, mdhid) : TRetornoMalhaHidro{};
    }
    void selecionaNos(int malid, int mdhid, const TIntArray& outros, TIntArray& selecao, bool& mudou) override
    {
        if (nos)
            nos(malid, mdhid, outros, selecao, mudou);
    }
    void mostraNos(int malid, int mdhid, const TIntArray& outros, const TIntArray& selecao) override
    {
        if (nosMostrados)
            nosMostrados(malid, mdhid, outros, selecao);
    }
    void selecionaElementos(int malid, TIntArray& selecao, bool& mudou) override
    {
        if (elementos)
            elementos(malid, selecao, mudou);
    }
    void editaEstruturas(int malid, TEstruturasFlutuantes& e) override
    {
        if (estruturas)
            estruturas(malid, e);
    }

    std::function<void(int malid, int mdhid)> mostrada;
    std::function<TRetornoMalhaHidro(int malid, int mdhid)> fronteiras;
    std::function<void(int malid, int mdhid, const TIntArray& outros, TIntArray& selecao, bool& mudou)> nos;
    std::function<void(int malid, int mdhid, const TIntArray& outros, const TIntArray& selecao)> nosMostrados;
    std::function<void(int malid, TIntArray& selecao, bool& mudou)> elementos;
    std::function<void(int malid, TEstruturasFlutuantes& e)> estruturas;
};

// The result window and graph program of the result pages: a table shown
// goes to `aoMostrar` (nothing opens), the graph program is there while
// `grapher`. Installed with `instala` for the rest of the test.
class SaidasFalsas : public TSaidasResultado {
public:
    static std::shared_ptr<SaidasFalsas> instala()
    {
        auto s = std::make_shared<SaidasFalsas>();
        DefineSaidasResultado(s);
        return s;
    }
    void mostra(const QString& arquivo, const QString& titulo, int tipo) override
    {
        if (aoMostrar)
            aoMostrar(arquivo, titulo, tipo);
    }
    bool grapherInstalado() override { return grapher; }

    std::function<void(const QString& arquivo, const QString& titulo, int tipo)> aoMostrar;
    bool grapher = true;
};

} // namespace hydrotest
