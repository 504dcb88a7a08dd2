// A 1D hydrodynamic model in a project base: an 11-section channel 100 m
// between sections (open boundary at the first, upstream end at the last),
// a model row with permanent inputs, stations at two sections, a window that
// records every message, and the recording engine.
#pragma once

#include "FakePradun.h"
#include "OnedFixture.h"
#include "TKelvra1D.h"
#include "WindowMessages.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>

#include <memory>

namespace onedtest {

// One received message, kept by value so that it can be checked after the event is gone. `status`
// holds data only when comStatus is true; otherwise it is value-initialized, as for the
// initial-condition question or a message without a block.
struct Mensagem {
    int numero;
    std::intptr_t wParam, lParam;
    bool comStatus;
    TStatusModelo status;
};

// Records messages; answers the initial-condition question with `resposta`.
class Janela1D : public QObject {
public:
    std::vector<Mensagem> recebidas;
    int32_t resposta = 0;
    // Called after each message is stored, so a test can act in the middle of a run; it already
    // finds the message in `recebidas`.
    std::function<void(int)> aoReceber;

    bool event(QEvent* e) override
    {
        if (!corvane::WindowMessage::isMessage(e))
            return QObject::event(e);
        auto* m = static_cast<corvane::WindowMessage*>(e);
        Mensagem r{m->number(), m->wParam(), m->lParam(), false, {}};
        // The question carries an int32_t block that takes the answer, so it must be told apart
        // before the general branch, which reads whatever block it finds as a TStatusModelo. A
        // message with another kind of block needs its own branch here.
        if (m->number() == Mensagem1D::PerguntaCondInicial) {
            *m->block<int32_t>() = resposta;
        } else if (m->rawBlock()) {
            r.status = *m->block<TStatusModelo>();
            r.comStatus = true;
        }
        recebidas.push_back(r);
        if (aoReceber)
            aoReceber(r.numero);
        return true;
    }
    std::vector<int> numeros() const
    {
        std::vector<int> v;
        for (const auto& r : recebidas)
            v.push_back(r.numero);
        return v;
    }
    int conta(int numero) const
    {
        int n = 0;
        for (const auto& r : recebidas)
            n += r.numero == numero;
        return n;
    }
    // Null when no such message came. The pointer leads into `recebidas`, so recording another
    // message or clearing the list can invalidate it.
    const Mensagem* primeira(int numero) const
    {
        for (const auto& r : recebidas)
            if (r.numero == numero)
                return &r;
        return nullptr;
    }
};

class Model1DFixture : public OnedFixture {
protected:
    void SetUp() override
    {
        OnedFixture::SetUp();
        // The recording engine is one object shared by all tests of the process; without this,
        // calls and rules of an earlier test would remain.
        FakePradun::instancia().zera();
        setModelEngines(&FakePradun::tabela());
        estudo(scratch.path());
        malha();
        // Section i lies at 100 * (i - 1) m, so section 11 is at 1000 m. The type is 1 at the
        // first, 6 at the last and 2 between. These calls only gather SQL; it runs when cria()
        // opens the base.
        for (int i = 1; i <= 11; ++i)
            secao(i, QStringLiteral("S%1").arg(i), i == 1 ? 1 : i == 11 ? 6 : 2, 100.0 * (i - 1), retangulo(-2.0));
        cadeia({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    }
    void TearDown() override
    {
        // The model goes while the base and the window it was given still exist.
        modelo1d.reset();
        OnedFixture::TearDown();
    }
    // The model row with its usual inputs: level 1 at the open boundary,
    // -5 m³/s upstream, level 1 and velocity 0 everywhere, stations 1 and 2.
    void modeloPadrao(const QString& ajustes = QString(), int mh1id = 20)
    {
        modelo(mh1id, ajustes);
        sqlf("INSERT INTO FRONTABERTAPRADUN (MH1ID, SE1ID, FTAELEVACAO, FTADEFASAGEM) VALUES (%1, 1, 1.0, 0)", mh1id);
        sqlf("INSERT INTO FRONTMONTANTEPRADUN (MH1ID, SE1ID, FTMTALUDE, FTMVAZAO) VALUES (%1, 11, 0.5, -5)", mh1id);
        for (int i = 1; i <= 11; ++i)
            sqlf("INSERT INTO CONDINICPRADUN (MH1ID, SE1ID, CIHELEVACAO, CIHVELOCIDADE) VALUES (%1, %2, 1.0, 0)", mh1id,
                 i);
        // Station keys derive from the model's (201 and 202 for model 20), so rows for a second
        // model do not clash with them.
        sqlf("INSERT INTO ESTACAOPRADUN (EH1ID, SE1ID, EH1NOME, MH1ID, EH1NUMERO) VALUES (%1, 3, 'EST1', %2, 1)",
             mh1id * 10 + 1, mh1id);
        sqlf("INSERT INTO ESTACAOPRADUN (EH1ID, SE1ID, EH1NOME, MH1ID, EH1NUMERO) VALUES (%1, 7, 'EST2', %2, 2)",
             mh1id * 10 + 2, mh1id);
    }
    // The first call runs the gathered SQL and opens the base; later calls run only what was added
    // since. Each call replaces the previous model, so a reference returned earlier is no longer
    // valid.
    TKelvra1D& cria(bool acoplado = false, std::optional<double> ti = std::nullopt,
                    std::optional<double> tf = std::nullopt, int mh1id = 20)
    {
        if (!module)
            openBase();
        else
            flush();
        modelo1d = std::make_unique<TKelvra1D>(&janela, mh1id, acoplado, ti, tf);
        return *modelo1d;
    }
    // "rio" repeats the folder in the row written by modelo(); if `ajustes` changes that folder,
    // this path does not follow.
    QString pastaResultados() const { return scratch.path() + QStringLiteral("/Resultados/rio"); }
    QStringList arquivos(const QString& filtro) const
    {
        return QDir(pastaResultados()).entryList({filtro}, QDir::Files, QDir::Name);
    }
    FakePradun& motor() { return FakePradun::instancia(); }

    Janela1D janela;
    std::unique_ptr<TKelvra1D> modelo1d;
};

} // namespace onedtest
