// The series graphs of a sediment run: which data column each curve reads,
// its name, colour and symbol, the section graphs' columns, and the drawing
// as recorded by our graph program.
#include "GraficoSerieSed.h"
#include "GraficosResultado.h"
#include "GraphProgram.h"
#include "Grapher.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(GraficoSerieSed, CurvesOfTheTimeSeries)
{
    // Formulas 3 and 7, stations A and B, Delta h and the modulus, only van Rijn (1984).
    TModeloSerieSed m;
    // The file has four time columns, then five per formula within a station: Delta h, Delta Z,
    // and the discharge's modulus, x and y. Station A holds formula 3 in columns 5 to 9 and
    // formula 7 in 10 to 14, so its curves read 10 and 12. Station B starts at 15, which puts
    // formula 7 at 20 and its modulus at 22.
    m.formulas = {3, 7};
    TOpcoesGraficoSed o;
    o.deltaH = o.modulo = true;
    o.formulas = {7};
    std::vector<TCurvaSed> c = CurvasSerieSed(m, {" :A", " :B"}, o);
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0].nome, "Delta-h_vRijn-84 :A");
    EXPECT_EQ(c[0].yCol, 10);
    EXPECT_EQ(c[1].nome, "Qs_vRijn-84 :A");
    EXPECT_EQ(c[1].yCol, 12);
    EXPECT_EQ(c[2].yCol, 20);
    EXPECT_EQ(c[3].yCol, 22);
    EXPECT_EQ(c[0].cor, c[1].cor) << "one colour per station";
    EXPECT_NE(c[1].cor, c[2].cor);
    EXPECT_EQ(c[0].cor, 204 + 256 * 51);
    EXPECT_NE(c[0].simbolo, c[1].simbolo) << "a symbol per curve";
    EXPECT_EQ(c[0].simbolo, 3 + 32);
    EXPECT_EQ(c[0].xCol, 1);

    // Two classes, Delta Z only: the second point reads column 17.
    TModeloSerieSed dois;
    dois.unico = false;
    dois.classes = {"fina", "grossa"};
    TOpcoesGraficoSed z;
    z.deltaH = false;
    z.deltaZ = true;
    // Picks the second time column for the x axis, so xCol is 2 where the curves above, with tempo
    // left alone, read column 1.
    z.tempo = 1;
    c = CurvasSerieSed(dois, {" :Nó 1", " :Nó 2"}, z);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[1].yCol, 17);
    EXPECT_EQ(c[1].xCol, 2);
    EXPECT_EQ(c[1].nome, "Delta-Z_ :Nó 2");

    // A section of three stations, one formula: column 20.
    TModeloSerieSed um;
    um.formulas = {7};
    TOpcoesGraficoSed s;
    s.secao = true;
    s.formulas = {7};
    c = CurvasSecaoSed(um, 3, s);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].yCol, 20);
    // Two classes, two nodes, the second class ticked: its column then the total.
    s.classes = {1};
    // s still carries the section flag and formula 7, but dois has unico off, so the ticked
    // classes choose the columns. Counting from 27, class index 1 gives 28, and the total follows
    // both classes at 29.
    c = CurvasSecaoSed(dois, 2, s);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].yCol, 11 * 2 + 5 + 1);
    EXPECT_EQ(c[0].nome, "Vazãogrossa");
    EXPECT_EQ(c[1].yCol, 11 * 2 + 5 + 2);

    // Colours wrap at 30, symbols at 38; about 31 symbols per curve.
    EXPECT_EQ(CorGraficoSed(30), CorGraficoSed(0));
    EXPECT_EQ(SimboloGraficoSed(39), SimboloGraficoSed(1));
    // The result is the step between symbols. For 100 points a step of 4 draws 25 of them, where 3
    // would draw 34, more than the 31 aimed at; 10 points need no thinning.
    EXPECT_EQ(FrequenciaSimbolo(10), 1);
    EXPECT_EQ(FrequenciaSimbolo(100), 4);
}

TEST(GraficoSerieSed, DrawingAsRecorded)
{
    QTemporaryDir dir;
    const QString arquivo = dir.path() + "/ESTACOES.TXT";
    {
        // The inner block closes the file, so its text is on disk before the drawing reads it.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One station and one formula make four time columns and five data columns, so Delta h is
        // column 5 and the modulus column 7, as the recorded YCol values must show.
        f.write(
            "Seg,Hora,dias,Data&Hora,DELTAH_VR_A,DELTAZ_VR_A,QSR_VR_A,QSRX_VR_A,QSRY_VR_A\n"
            "0.00,0.0000,0.000000,43831.000000,0,0,1,1,0\n3600.00,1.0000,0.041667,43831.041667,-0.1,0.1,2,2,0\n");
    }
    TModeloSerieSed m;
    m.formulas = {7};
    TOpcoesGraficoSed o;
    o.deltaH = o.modulo = true;
    o.formulas = {7};
    std::shared_ptr<corvane::GraphApplication> feito;
    // The factory is set for the whole program, not for one TGrapher. It must be in place before
    // the drawing needs a graph application, and feito keeps the recorder alive so that its calls
    // can be read afterwards.
    corvane::GraphProgram::setFactory([&] {
        feito = std::make_shared<corvane::GraphApplication>();
        return feito;
    });
    TGrapher g;
    DesenhaGraficoSerieSed(g, arquivo, m, {" :A"}, o, 2, 0, 0, 3600, QString());
    // The lambda refers to the local feito, so it is taken out before the test ends; left in
    // place, a later drawing would write to a variable that is gone.
    corvane::GraphProgram::setFactory({});
    ASSERT_TRUE(feito);
    const QString chamadas = feito->callTexts().join('\n');
    EXPECT_TRUE(chamadas.contains("YCol = 5")) << chamadas.toStdString();
    EXPECT_TRUE(chamadas.contains("YCol = 7"));
    EXPECT_TRUE(chamadas.contains("Name = Delta-h_vRijn-84 :A"));
    EXPECT_TRUE(chamadas.contains("titleText = Séries Temporais"));
    EXPECT_TRUE(chamadas.contains("text = Delta h (m) & Qs (ton/d/m)")) << chamadas.toStdString();
    EXPECT_TRUE(chamadas.contains("text = Tempo (s)"));
    EXPECT_LT(chamadas.indexOf("PageSetup"), chamadas.indexOf("AddLinePlotGraph"));
}

} // namespace

#include "DialogoGraficoSed.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStackedWidget>

#include <functional>

namespace {

// "Aceita" of the graph dialog: from a valid request, each change refused
// with its own message (the first failing check wins), the overwrite
// question, and the nodes of a section put in the list once each.
TEST(DialogoGraficoSed, AcceptChecksInOrderAndTheNodeList)
{
    QTemporaryDir dir;
    // Does not exist yet, so the accepted cases raise no overwrite question.
    const QString novo = dir.path() + "/ESTACOES.TXT";
    const QString existente = dir.path() + "/EXISTE.TXT";
    {
        QFile f(existente);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    struct Caso {
        const char* nome;
        std::function<void(TdlgGrapherPerfilSed&)> altera;
        QString mensagem; // empty: accepted
    };
    const auto semFormula = [](TdlgGrapherPerfilSed& d) {
        for (QCheckBox* c : d.chkFormulas)
            c->setChecked(false);
    };
    const auto semVariavel = [](TdlgGrapherPerfilSed& d) { d.chkHCorrigido->setChecked(false); };
    const auto secao = [](TdlgGrapherPerfilSed& d) { d.rgrVazaoSecao->setChecked(true); };
    // Cases with several things wrong fix the order of the checks: formula, variable, station,
    // file name. The first refused section lacks a formula, a variable and a file name, and must
    // complain of the formula.
    const Caso casos[] = {
        {"valid", [](TdlgGrapherPerfilSed&) {}, {}},
        {"section without a formula",
         [&](TdlgGrapherPerfilSed& d) {
             secao(d);
             semFormula(d);
             semVariavel(d);
             d.txtArquivoPerfil->clear();
         },
         QStringLiteral("Selecione um método de cálculo.")},
        {"series without a formula draw no curve", semFormula, QStringLiteral("Selecione um método de cálculo.")},
        {"a section needs no variable",
         [&](TdlgGrapherPerfilSed& d) {
             secao(d);
             semVariavel(d);
         },
         {}},
        {"series without a variable",
         [&](TdlgGrapherPerfilSed& d) {
             semVariavel(d);
             d.grdEstSel->clear();
         },
         QStringLiteral("Selecione uma variável a ser plotada.")},
        {"no station",
         [](TdlgGrapherPerfilSed& d) {
             d.grdEstSel->clear();
             d.txtArquivoPerfil->clear();
         },
         QStringLiteral("Selecione uma estação.")},
        {"no node", [](TdlgGrapherPerfilSed& d) { d.bokLista->setCurrentWidget(d.tabNos); },
         QStringLiteral("Selecione um nó.")},
        {"no file name", [](TdlgGrapherPerfilSed& d) { d.txtArquivoPerfil->setText(QStringLiteral("  ")); },
         QStringLiteral("O nome do arquivo é de preenchimento obrigatório.")},
        {"no folder", [&](TdlgGrapherPerfilSed& d) { d.txtArquivoPerfil->setText(dir.path() + "/falta/ESTACOES.TXT"); },
         QStringLiteral("O caminho %1 não existe.").arg(dir.path() + "/falta")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TdlgGrapherPerfilSed d(nullptr);
        // Starts from a request that would be accepted, in a new dialog per case. The change is
        // applied last, so it is the one difference and nothing carries over.
        d.prepara(false, novo, {QStringLiteral("A")}, {QStringLiteral("B")}, {7}, {}, true);
        d.rgrSerieTemporal->setChecked(true);
        d.chkHCorrigido->setChecked(true);
        d.chkFormulas[0]->setChecked(true);
        QStringList erros;
        d.mostraErro = [&](const QString& t) { erros << t; };
        c.altera(d);
        EXPECT_EQ(d.aceita(), c.mensagem.isEmpty());
        // A refusal gives exactly one message, because the checks stop at the first failure.
        EXPECT_EQ(erros, c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
    }

    // An existing file: No leaves the dialog open, Yes accepts.
    for (const bool sim : {false, true}) {
        TdlgGrapherPerfilSed d(nullptr);
        d.prepara(false, existente, {QStringLiteral("A")}, {}, {7}, {}, true);
        d.chkHCorrigido->setChecked(true);
        d.chkFormulas[0]->setChecked(true);
        QStringList perguntas;
        // Answers in place of the question box and keeps the text, so the number of questions is
        // checked as well.
        d.pergunta = [&](const QString& t) {
            perguntas << t;
            return sim;
        };
        EXPECT_EQ(d.aceita(), sim);
        EXPECT_EQ(perguntas,
                  QStringList{QStringLiteral("O arquivo %1 já existe. Deseja sobrescreve-lo?").arg(existente)});
    }

    // The section's nodes: 17 in the first row once, then 20 after it.
    TdlgGrapherPerfilSed d(nullptr);
    d.prepara(true, novo, {}, {}, {7}, {}, true);
    QStringList erros;
    d.mostraErro = [&](const QString& t) { erros << t; };
    // The combo is still empty, which is refused with the first of the two messages compared at
    // the end.
    EXPECT_FALSE(d.insereNo());
    d.cmbNoSecao->setEditText(QStringLiteral("17"));
    EXPECT_TRUE(d.insereNo());
    EXPECT_TRUE(d.cmbNoSecao->currentText().isEmpty()) << "the combo is cleared";
    // Typed again because the accepted insert cleared the combo; otherwise the refusal would be
    // for an empty choice, not for a duplicate.
    d.cmbNoSecao->setEditText(QStringLiteral("17"));
    EXPECT_FALSE(d.insereNo());
    d.cmbNoSecao->setEditText(QStringLiteral("20"));
    EXPECT_TRUE(d.insereNo());
    // The refused duplicate leaves neither a gap nor a second entry, and the order of insertion is
    // kept.
    EXPECT_EQ(d.pontos(), QStringList({QStringLiteral("17"), QStringLiteral("20")}));
    EXPECT_EQ(erros, QStringList(
                         {QStringLiteral("Selecione primeiro um nó."), QStringLiteral("Este nó já foi selecionado.")}));
}

} // namespace
