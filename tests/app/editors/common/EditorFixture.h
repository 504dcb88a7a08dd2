// What the editor tests share: a project with one study and a mesh, and the
// message-box hook that answers the boxes a window or page raises.
#pragma once

#include "MessageDlg.h"
#include "ShellState.h"
#include "ShellTestSupport.h"
#include "TADOConnectionZV.h"
#include "TdmKqz.h"

#include <QCoreApplication>
#include <QDir>
#include <QList>
#include <QStringList>

#include <deque>

#include <gtest/gtest.h>

namespace editortest {

// A template copy with study 1, whose base folder is a scratch folder, and
// mesh 1: two 9-node quadrilaterals (a 5 x 3 grid of nodes, 12 of them on
// the boundary, "AB" on the right side and "TE" elsewhere) on contour 1. A
// fixture adds its own rows in `preenche`, before the data module opens.
class ProjetoComMalha : public ::testing::Test {
protected:
    // The nodes of mesh 1 (5 by 3): the rows of each of its spatial fields.
    static constexpr std::size_t kNosMalha = 15;
    void SetUp() override
    {
        shelltest::isolateSettings();
        // The base window reads the program's version for its title.
        QCoreApplication::setApplicationVersion(QStringLiteral("11.2.0"));
        file = scratch.path(QStringLiteral("projeto.mdb"));
        base = scratch.path(QStringLiteral("estudo")) + QLatin1Char('/');
        QDir().mkpath(base + QStringLiteral("Resultados"));
        shelltest::copyTemplate(file);
        exec(QStringLiteral("INSERT INTO ESTUDO (ESTID, ESTDIRETORIOBASE) VALUES (1, '%1')").arg(base));
        exec(QStringLiteral("INSERT INTO MALHA (MALID, MALNOME) VALUES (1, 'duas')"));
        exec(QStringLiteral("INSERT INTO CONTORNO (CONID, MALID) VALUES (1, 1)"));
        QStringList nos, fronteira;
        int pos = 0;
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 5; ++i) {
                const int n = no(i, j);
                nos << QStringLiteral("(1,%1,%2,%3,%4)").arg(n).arg(i * 10).arg(j * 10).arg(2.0 + n * 0.5);
                if (i == 0 || i == 4 || j == 0 || j == 2)
                    fronteira << QStringLiteral("(1,1,%1,'%2',%3)").arg(n).arg(i == 4 ? "AB" : "TE").arg(++pos);
            }
        exec(QStringLiteral("INSERT INTO [NO] (MALID, NONUMERO, NOCOORDENADAX, NOCOORDENADAY, NOCOORDENADAZ) VALUES ") +
             nos.join(QLatin1Char(',')));
        exec(QStringLiteral("INSERT INTO FRONTEIRA (CONID, MALID, NONUMERO, FROTIPOFRONTEIRA, FROPOSICAO) VALUES ") +
             fronteira.join(QLatin1Char(',')));
        preenche();
        module = shelltest::openModule(file, recorder);
        module->SetEstudoID(1);
        setDiretorioBase(base);
        // The program's scratch folder: where the windows write the files
        // they hand the map and graph programs. Left empty, every test of a
        // folder would write them to the one working folder at once.
        setDiretorioRascunho(scratch.path(QStringLiteral("Rascunho")));
        QDir().mkpath(DiretorioRascunho());
    }
    void TearDown() override
    {
        module.reset();
        QCoreApplication::setApplicationVersion(QString());
    }
    // The fixture's own rows, written to the file before the module opens it.
    virtual void preenche() {}
    static int no(int i, int j) { return j * 5 + i + 1; }
    void exec(const QString& sql) { shelltest::execRaw(file, sql); }
    TADOConnectionZV& conn() { return ProjectConnection(); }

    shelltest::ScratchDir scratch;
    QString file, base;
    shelltest::Recorder recorder;
    std::unique_ptr<TdmKqz> module;
};

// While it lives, every message box is answered without a dialog: with the
// next of `respostas`, or mrOk (mrYes for a Yes/No box) when none is left.
// Records each box's kind and text.
class Caixas {
public:
    Caixas()
    {
        corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
            tipos << r.type;
            textos << r.text;
            if (!respostas.empty()) {
                const int resposta = respostas.front();
                respostas.pop_front();
                return resposta;
            }
            return (r.buttons & mbYes) ? int(mrYes) : int(mrOk);
        });
    }
    ~Caixas() { corvane::setMessageBoxHook({}); }
    Caixas(const Caixas&) = delete;
    Caixas& operator=(const Caixas&) = delete;

    std::deque<int> respostas;
    QList<TMsgDlgType> tipos;
    QStringList textos;
};

} // namespace editortest
