// A fixture study under a data module and the choices of a full copy run.
#pragma once

#include "CopyFixture.h"
#include "EstadoCopia.h"
#include "ShellTestSupport.h"
#include "TdmKqz.h"

#include <gtest/gtest.h>
#include <QFile>
#include <iostream>
#include <map>

namespace copytest {

using corvane::copy::TEscolhaCopia;
using corvane::copy::TEstadoCopia;
using corvane::copy::TItemCopia;

// Every item chosen, titles "<kind> copia", both link boxes ticked.
inline TEscolhaCopia fullChoice()
{
    TEscolhaCopia e;
    const std::vector<std::pair<TItemCopia, int>> sources = {
        {TItemCopia::Malha, kMalha},
        {TItemCopia::Hidrodinamico, kHidro},
        {TItemCopia::QualidadeAgua, kQualidade},
        {TItemCopia::Euleriano, kEuleriano},
        {TItemCopia::Lagrangeano, kLagrangeano},
        {TItemCopia::SedimentoNaoCoesivo, kSedimento},
        {TItemCopia::PropagacaoOnda, kPropagacaoOnda},
        {TItemCopia::GeracaoOnda, kGeracaoOnda},
        {TItemCopia::SedimentoCoesivo, kCoesivo},
        {TItemCopia::Malha1D, kMalha1D},
        {TItemCopia::Hidrodinamico1D, kHidro1D},
        {TItemCopia::QualidadeAgua1D, kQualidade1D},
        {TItemCopia::Euleriano1D, kEuleriano1D},
    };
    for (const auto& [item, key] : sources) {
        e[item].origem = key;
        // The blanks at both ends belong to the title: the tests look copies up as ' copia 21 ',
        // blanks included. The source key tells apart copies that share a table, such as 21, 22
        // and 23 in MODELOTRANSPORTE2DH.
        e[item].titulo = QStringLiteral(" copia %1 ").arg(key);
        // This mesh counts when the link box is clear: the model's copy then stays on it instead
        // of moving to the new mesh.
        e[item].malhaDoModelo = item == TItemCopia::Hidrodinamico1D || item == TItemCopia::Euleriano1D ||
                                        item == TItemCopia::QualidadeAgua1D
                                    ? kMalha1D
                                    : kMalha;
    }
    e.vinculaMalha = true;
    e.vinculaMalha1D = true;
    return e;
}

// Only the items listed keep their choice.
inline TEscolhaCopia only(TEscolhaCopia e, const std::vector<TItemCopia>& keep)
{
    for (int i = 0; i < corvane::copy::kNumItensCopia; ++i) {
        bool kept = false;
        for (TItemCopia k : keep)
            kept = kept || static_cast<int>(k) == i;
        // An item reset to its default counts as not chosen. The two link flags are left as the
        // caller set them.
        if (!kept)
            e.itens[static_cast<size_t>(i)] = {};
    }
    return e;
}

class CopyBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        shelltest::isolateSettings();
        file_ = dir_.path("estudo.mdb");
        shelltest::copyTemplate(file_);
        writeRows(file_, fixtureRows());
        // Comes after writeRows so that its SQL finds the fixture rows it changes.
        prepare();
        dm_ = shelltest::openModule(file_, rec_);
        ASSERT_TRUE(dm_->bdKqzADO.Connected());
    }
    // A new fixture study in place of the one open.
    void fresh()
    {
        // The module goes before its file is removed, then SetUp() builds the base again at the
        // same path. log_, fault_ and state_ keep what the run before left in them.
        dm_.reset();
        QFile::remove(file_);
        SetUp();
    }
    // Changes to the fixture before the data module opens it.
    virtual void prepare() {}

    qint64 value(const QString& sql) const { return scalar(file_, sql); }
    // Keyed by table name; at() on the result throws for a table copiedTables() does not list.
    std::map<QString, qint64> counts(const QString& file) const
    {
        std::map<QString, qint64> out;
        for (const QString& t : copiedTables())
            out[t] = scalar(file, t);
        return out;
    }
    // Without destino the copy goes into the project base itself. A failed run rethrows so that
    // the caller can check the message, and state_ then keeps its old keys.
    void run(const TEscolhaCopia& e, TADOConnectionZV* destino = nullptr)
    {
        TEstadoCopia estado(destino ? *destino : dm_->bdKqzADO, e);
        estado.log = [this](const QString& s) { log_ << s; };
        estado.aoFimDoPasso = fault_;
        try {
            estado.Executa();
        } catch (...) {
            // What the program log would show.
            for (const QString& line : log_)
                std::cerr << line.toStdString() << '\n';
            throw;
        }
        state_ = {estado.MalhaDestino, estado.Malha1DDestino, estado.HidrodinamicoNovo};
    }

    shelltest::ScratchDir dir_;
    QString file_;
    shelltest::Recorder rec_;
    // Declared after dir_ and rec_, so it is destroyed before the scratch directory and the
    // recorder it was opened with.
    std::unique_ptr<TdmKqz> dm_;
    QStringList log_;
    // A test sets this to throw for one item, which makes that item's step fail.
    std::function<void(TItemCopia)> fault_;
    struct {
        int malha = 0, malha1D = 0, hidro = 0;
    } state_;
};

} // namespace copytest
