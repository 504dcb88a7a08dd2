// What the map builder tests share: a 5 x 3 node mesh of two 9-node
// quadrilaterals (10 m apart), the in-process map program as the data
// module's automation object, a scratch folder, and a builder context whose
// reader gives each time's results from a table the test fills.
#pragma once

#include "ComposicaoMapa.h"
#include "ContourLayer.h"
#include "MapFrame.h"
#include "MapProgram.h"
#include "MapasSed.h"
#include "MessageDlg.h"
#include "PlotDocument.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace sedtest {

// Sets up everything a map build needs, runs it through gera() and lets a test look into the
// documents it left. SetUp installs a map program whose documents stay reachable through
// `servidor`, and fills the options `o` and the context `c`, whose callbacks log reads, questions
// and notices in the members below. A test puts its fields in `resultados`, adjusts `o` or `c`,
// calls gera() and then inspects plots(), camadas() or camada(). The module's program and the
// message hook outlive a single test, so TearDown has to undo both.
class MapasSedTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        // The factory hands out the fixture's own `servidor` instead of a new program, which is
        // what lets plots() see the documents drawn.
        auto s = std::make_unique<TAppSurfer>(corvane::MapServerFactory{nullptr, nullptr, [this] { return servidor; }});
        s->Connect(true, false);
        DefineSurferDoModulo(std::move(s));
        // Every message box is answered No and its text kept in `caixas`.
        corvane::setMessageBoxHook([this](const corvane::MessageRequest& r) {
            caixas << r.text;
            return int(mrNo);
        });
        c.pastaRascunho = pasta.filePath(QStringLiteral("Rascunho"));
        c.pastaResultados = pasta.filePath(QStringLiteral("Resultados/sed1"));
        QDir().mkpath(c.pastaRascunho);
        QDir().mkpath(c.pastaResultados);
        c.diretorio = QStringLiteral("sed1");
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 5; ++i) {
                // Nodes run along x first: node number 5 * j + i + 1 sits at index 5 * j + i, so
                // node 8 (i = 2, j = 1) is at 20, 10. Depths rise from 2.0 at the first node to
                // 3.4 at the last.
                c.x.push_back(10.0 * i);
                c.y.push_back(10.0 * j);
                c.h.push_back(2.0 + 0.1 * (5 * j + i));
                c.rh.push_back(0.02);
            }
        // Two 9-node elements: corners, mid-side nodes, centre.
        const int elementos[2][9] = {{1, 3, 13, 11, 2, 8, 12, 6, 7}, {3, 5, 15, 13, 4, 10, 14, 8, 9}};
        c.numElementos = 2;
        // Eleven slots per element, of which nine are filled; the last two stay 0.
        c.nod.assign(11 * 2, 0);
        for (int e = 0; e < 2; ++e)
            for (int k = 0; k < 9; ++k)
                c.nod[std::size_t(k * 2 + e)] = elementos[e][k];
        c.classes.nomes = {QStringLiteral("Areia")};
        c.classes.ids = {11};
        c.classes.diametros = {0.2};
        c.formulas = {7};
        // `tempos` and `textos` are parallel: a test that replaces one must replace the other with
        // the same number of entries.
        for (int k = 0; k < 3; ++k) {
            c.tempos.push_back(3600.0 * k);
            c.textos << QStringLiteral("%1.0000").arg(3600 * k);
        }
        // A row without its own entry gets the one under -1; if the test set none, the lookup
        // creates an empty result. The count test keeps such rows from being added to the map.
        c.le = [this](int linha) {
            lidos.push_back(linha);
            return resultados.count(linha) ? resultados[linha] : resultados[-1];
        };
        c.pergunta = [this](const QString& t) {
            perguntas << t;
            return sim;
        };
        c.informa = [this](const QString& t) { informacoes << t; };
        o.mapaBase = false;
        o.metodo = 6;
        o.textoMetodo = QStringLiteral("van Rijn (1984)");
        o.arquivoVetores = c.pastaRascunho + QStringLiteral("/VETORES.DAT");
        // The limits match the mesh: five columns 10 m apart reach 40 and three rows reach 20.
        // Change them together with the nodes.
        o.iso.gradeXMax = 40;
        o.iso.gradeYMax = 20;
        o.iso.subDivisoesX = 21;
        o.iso.subDivisoesY = 11;
        o.iso.escalaCores = true;
    }
    void TearDown() override
    {
        // The hook captures this fixture and would be left pointing at a destroyed object.
        corvane::setMessageBoxHook({});
        // The program's factory captures the fixture too, so it is dropped while the members still
        // exist.
        DefineSurferDoModulo(nullptr);
    }
    // A per-formula result: formula f's Δh at node n is dh(f, n), its
    // discharge (q, 0) with q = 1 + n.
    static TResultadoEspacialMS porFormula(int formulas, double (*dh)(int f, int n))
    {
        // Values are stored formula by formula: formula f at node n lands at index 15 * f + n,
        // with n counted from zero.
        TResultadoEspacialMS r;
        for (int f = 0; f < formulas; ++f)
            for (int n = 0; n < 15; ++n) {
                r.dh.push_back(dh(f, n));
                r.qx.push_back(1.0 + n);
                r.qy.push_back(0.0);
            }
        return r;
    }
    void gera(bool animacao = false, bool probabilidade = false)
    {
        // Connects again on each call, so one test can build several times; changes to `o` and `c`
        // count from the next call.
        SurferDoModulo().Connect(true, false);
        GeraMapasResultadoSed(animacao, probabilidade, o, c);
    }
    // The plots the map program holds, in order.
    std::vector<std::shared_ptr<corvane::PlotDocument>> plots() const
    {
        std::vector<std::shared_ptr<corvane::PlotDocument>> p;
        // Documents of other kinds fail the cast and are left out.
        for (const auto& d : servidor->documents())
            if (auto plot = std::dynamic_pointer_cast<corvane::PlotDocument>(d))
                p.push_back(plot);
        return p;
    }
    static std::vector<std::shared_ptr<corvane::Layer>> camadas(const corvane::PlotDocument& plot)
    {
        // Plot items count from one. Items that are not map frames are skipped, and the layers of
        // all frames end up in one list in drawing-item order.
        std::vector<std::shared_ptr<corvane::Layer>> l;
        for (int k = 1; k <= plot.Count(); ++k)
            if (auto f = std::dynamic_pointer_cast<corvane::MapFrame>(plot.Item(k)))
                for (const auto& c : f->Overlays)
                    l.push_back(c);
        return l;
    }
    static std::vector<std::string> nomes(const corvane::PlotDocument& plot)
    {
        std::vector<std::string> n;
        for (const auto& l : camadas(plot))
            n.push_back(l->name);
        return n;
    }
    template <class L>
    static std::shared_ptr<L> camada(const corvane::PlotDocument& plot, const std::string& nome)
    {
        // The first layer of that name decides: if it is not an L the result is null, even when a
        // later one would fit. Check the pointer before using it.
        for (const auto& l : camadas(plot))
            if (l->name == nome)
                return std::dynamic_pointer_cast<L>(l);
        return nullptr;
    }
    QString rascunho(const QString& nome) const { return QDir(c.pastaRascunho).filePath(nome); }

    // Declared first and so destroyed last, deleting the folder after the other members are gone.
    QTemporaryDir pasta;
    std::shared_ptr<corvane::MapApplication> servidor = std::make_shared<corvane::MapApplication>();
    TOpcoesMapaSed o;
    TContextoMapaSed c;
    std::map<int, TResultadoEspacialMS> resultados; // by row; -1 for any other row
    std::vector<int> lidos;
    QStringList caixas, perguntas, informacoes;
    bool sim = true;
};

} // namespace sedtest
