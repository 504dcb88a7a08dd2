/*
 * Lets the user choose near-field series and plots them against time in Grapher. One table,
 * VariaveisCampoProximo, drives both halves: the dialog builds a check box from each entry, and
 * the drawing turns the chosen indices back into titles and file columns. The dialog neither
 * writes the data file nor draws; it checks the choices and offers them in the form
 * DesenhaCampoProximo takes. The column numbers follow the text layout that
 * LeResultadoCampoProximo writes, so table and layout have to change together.
 */
#include "GraficoCampoProximo.h"
#include "GraficosResultado.h"

#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "GraficoGrapher.h"
#include "GraphProgram.h"
#include "GraphShapes.h"
#include "Grapher.h"
#include "ResultadoCampoProximo.h"
#include "WindowParts.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

const std::vector<TVariavelCampoProximo>& VariaveisCampoProximo()
{
    // The order here fixes both the order of the check boxes and the indices escolhidas returns.
    // tag + 2 is the column of the text file: chkVazao has 3 and is read from column 5,
    // chkVelJatoDifusor has 20 and is read from column 22. The name is more than a label, since
    // DesenhaCampoProximo compares it to give the two velocity components their fixed colours.
    static const std::vector<TVariavelCampoProximo> t = {
        {"chkVazao", 3, QT_TRANSLATE_NOOP("Corvane", "Vazão do Efluente (m³/s)"), true},
        {"chkVelocidadeEmX", 5, QT_TRANSLATE_NOOP("Corvane", "Vel. 2DH em X (U) m/s"), false},
        {"chkVelocidadeEmY", 6, QT_TRANSLATE_NOOP("Corvane", "Vel. 2DH em Y (V) m/s"), false},
        {"chkModuloVelocidade", 4, QT_TRANSLATE_NOOP("Corvane", "Módulo da Velocidade (m/s)"), false},
        {"chkEspCampoAfastado", 10, QT_TRANSLATE_NOOP("Corvane", "Espessura do Campo Afastado (m)"), false},
        {"chkCompCampoProx", 11, QT_TRANSLATE_NOOP("Corvane", "Comprimento da Campo Próximo (m)"), false},
        {"chkEspCampoProx", 9, QT_TRANSLATE_NOOP("Corvane", "Espessura do Campo Próximo (m)"), false},
        {"chkAlturaTopoPluma", 7, QT_TRANSLATE_NOOP("Corvane", "Altura do Topo da Pluma (m)"), false},
        {"chkDiluicaoMinima", 12, QT_TRANSLATE_NOOP("Corvane", "Diluíção Mínima"), true},
        {"Chkt90", 13, QT_TRANSLATE_NOOP("Corvane", "T90 (h)"), false},
        {"chkRadSup", 14, QT_TRANSLATE_NOOP("Corvane", "Radiação na Superfície  (W/m²)"), false},
        {"chkRadTopo", 15, QT_TRANSLATE_NOOP("Corvane", "Radiação Topo da Pluma (W/m²)"), false},
        {"chkTemperatura", 16, QT_TRANSLATE_NOOP("Corvane", "Temperatura Ambiente (°C)"), false},
        {"chkSalinidade", 17, QT_TRANSLATE_NOOP("Corvane", "Salinidade Ambiente (ups)"), false},
        {"chkCobNuvens", 18, QT_TRANSLATE_NOOP("Corvane", "Cobertura de Nuvens (%)"), false},
        {"chkPontoOrvalho", 19, QT_TRANSLATE_NOOP("Corvane", "Temperatura Ponto Orvalho (°C)"), false},
        {"chkProfTopoPluma", 8, QT_TRANSLATE_NOOP("Corvane", "Prof. do Topo da Pluma (m)"), false},
        {"chkVelJatoDifusor", 20, QT_TRANSLATE_NOOP("Corvane", "Velocidade do Jato Difusor (m/s)"), false},
    };
    return t;
}

TDialogoGrapherEmissario::TDialogoGrapherEmissario(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("dlgGrapherEmissario"));
    setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Saida para o Grapher")));
    auto* lay = new QVBoxLayout(this);
    auto* arquivo = new QHBoxLayout;
    txtArquivoPerfil = nomeado<QLineEdit>(this, "txtArquivoPerfil");
    arquivo->addWidget(txtArquivoPerfil, 1);
    btnAbreArquivoPerfil = botao(this, "btnAbreArquivoPerfil", "...", nullptr,
                                 corvane::guarded(this,
                                                  [this] {
                                                      // escolheArquivo is supplied from outside. Without
                                                      // it the button does nothing, and an empty answer
                                                      // keeps the name already typed.
                                                      if (!escolheArquivo)
                                                          return;
                                                      const QString nome = escolheArquivo();
                                                      if (!nome.isEmpty())
                                                          txtArquivoPerfil->setText(nome);
                                                  }),
                                 arquivo);
    lay->addLayout(arquivo);
    auto* meio = new QHBoxLayout;
    auto* grp = nomeado<QGroupBox>(this, "grpVariaveis");
    grp->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Variáveis a serem plotadas")));
    auto* g = new QGridLayout(grp);
    int i = 0;
    for (const TVariavelCampoProximo& v : VariaveisCampoProximo()) {
        auto* c = nomeado<QCheckBox>(grp, v.nome);
        c->setText(traduz(v.titulo));
        c->setChecked(v.marcada);
        // Nine boxes to a column, filled downwards: index 10 goes to row 1 of column 1, and the 18
        // entries fill two columns.
        g->addWidget(c, i % 9, i / 9);
        // Pushed in table order, so a position in caixas is also an index into
        // VariaveisCampoProximo; escolhidas depends on this.
        caixas.push_back(c);
        ++i;
    }
    meio->addWidget(grp, 1);
    auto* eixo = nomeado<QGroupBox>(this, "rgrTipoTempo");
    eixo->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Eixo do Tempo")));
    auto* ge = new QVBoxLayout(eixo);
    for (const char* t : {QT_TRANSLATE_NOOP("Corvane", "Segundos"), QT_TRANSLATE_NOOP("Corvane", "Horas"),
                          QT_TRANSLATE_NOOP("Corvane", "Dias"), QT_TRANSLATE_NOOP("Corvane", "Data && Hora")}) {
        // Sharing eixo as parent makes the buttons exclude each other. Their order matters too,
        // because colunaTempo turns the position into a file column.
        auto* r = new QRadioButton(traduz(t), eixo);
        ge->addWidget(r);
        tempos.push_back(r);
    }
    // Hours is the starting choice, the same column that colunaTempo falls back to.
    tempos[1]->setChecked(true);
    meio->addWidget(eixo);
    lay->addLayout(meio, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    btnChamaGrapher = botao(this, "btnChamaGrapher", QT_TRANSLATE_NOOP("Corvane", "OK"), nullptr,
                            corvane::guarded(this,
                                             [this] {
                                                 // A failed check throws before accept is reached and
                                                 // a declined overwrite returns false, so in both
                                                 // cases the dialog stays open.
                                                 if (btnChamaGrapherClick())
                                                     accept();
                                             }),
                            botoes);
    btnCancelaGrapher = botao(
        this, "btnCancelaGrapher", QT_TRANSLATE_NOOP("Corvane", "Cancela"), nullptr, [this] { reject(); }, botoes);
    lay->addLayout(botoes);
}

int TDialogoGrapherEmissario::colunaTempo() const
{
    for (std::size_t i = 0; i < tempos.size(); ++i)
        if (tempos[i]->isChecked())
            return static_cast<int>(i) + 1;
    return 2;
}

std::vector<int> TDialogoGrapherEmissario::escolhidas() const
{
    std::vector<int> r;
    for (std::size_t i = 0; i < caixas.size(); ++i)
        if (caixas[i]->isChecked())
            r.push_back(static_cast<int>(i));
    return r;
}

bool TDialogoGrapherEmissario::btnChamaGrapherClick()
{
    // Checks run from the choice of series to the file, and the first to fail ends the click.
    // Missing input throws with its message, while refusing to overwrite just returns false.
    if (escolhidas().empty())
        throw corvane::ComponentError(traduz(QT_TRANSLATE_NOOP("Corvane", "Selecione uma variável a ser plotada.")));
    const QString nome = txtArquivoPerfil->text().trimmed();
    if (nome.isEmpty())
        throw corvane::ComponentError(
            traduz(QT_TRANSLATE_NOOP("Corvane", "O nome do arquivo é de preenchimento obrigatório.")));
    // An existing file needs a yes from pergunta. If no pergunta has been set, the answer counts
    // as no and the file is not accepted.
    if (QFileInfo::exists(nome) &&
        !(pergunta &&
          pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "O arquivo %1 já existe. Deseja sobrescreve-lo?")).arg(nome))))
        return false;
    // A bare file name resolves against the current directory and so passes, while a name inside a
    // folder that does not exist is refused here, before anything tries to write it.
    const QString pasta = QFileInfo(nome).absolutePath();
    if (!QDir(pasta).exists())
        throw corvane::ComponentError(traduz(QT_TRANSLATE_NOOP("Corvane", "O caminho %1 não existe.")).arg(pasta));
    return true;
}

void DesenhaCampoProximo(TGrapher& app, const QString& arquivo, int colunaTempo, const std::vector<int>& escolhidas,
                         int n, const QString& nome, const std::vector<int>& cores)
{
    // One symbol for each of the 18 table entries, handed out in drawing order. The modulo further
    // down uses the same 18, so a longer list needs both changed.
    static const int simbolos[] = {3, 8, 11, 13, 20, 22, 25, 6, 10, 12, 15, 21, 24, 27, 0, 28, 39, 34};
    TGraficoIniciado g = IniciaGrafico(app);
    corvane::GraphDocument& doc = *g.doc;
    const int frequencia = FrequenciaSimbolo(n);
    corvane::GraphGraph* graph = nullptr;
    corvane::GraphLegend* legenda = nullptr;
    int i = 0;
    for (int j : escolhidas) {
        const TVariavelCampoProximo& v = VariaveisCampoProximo()[static_cast<std::size_t>(j)];
        ++i;
        // The first series creates the graph and its legend, and the later ones join that graph as
        // further plots. Both pointers stay null when nothing was chosen, which is why the blocks
        // after the loop test them.
        if (i == 1) {
            graph = &doc.Shapes().AddLinePlotGraph(arquivo, colunaTempo, v.tag + 2);
            graph->set(QStringLiteral("title.text"), QStringLiteral("  "));
            legenda = &graph->addLegend(true, traduz(QT_TRANSLATE_NOOP("Corvane", "Campo Próximo")));
            const int colunas = static_cast<int>(std::nearbyint(std::min(3.0, (legenda->EntryCount() - 1) / 4.0 + 1)));
            legenda->set(QStringLiteral("ColumnCount"), colunas);
            if (legenda->number(QStringLiteral("width")) > 21.1 && colunas > 1)
                legenda->set(QStringLiteral("ColumnCount"), colunas - 1);
        } else
            graph->AddLinePlot(arquivo, colunaTempo, v.tag + 2);
        // Plots and legend entries count from 1, so i is raised at the top of the loop, before its
        // first use.
        corvane::GraphPlot& plot = graph->plot(i);
        const QString titulo = traduz(v.titulo);
        plot.set(QStringLiteral("Name"), titulo);
        plot.Line().set(QStringLiteral("width"), 0.05);
        const QString caixa = QString::fromLatin1(v.nome);
        // The colour depends on the table index j, not on the drawing order, so a series keeps its
        // colour whichever others are chosen with it. cores needs an element for each index used.
        const int cor = caixa == QLatin1String("chkVelocidadeEmX")   ? 16711680
                        : caixa == QLatin1String("chkVelocidadeEmY") ? 32768
                                                                     : cores[static_cast<std::size_t>(j % 50)];
        plot.Line().set(QStringLiteral("ForeColor"), cor);
        plot.Symbol().set(QStringLiteral("LineColor"), cor);
        plot.Symbol().set(QStringLiteral("Set"), QStringLiteral("GSI Default Symbols"));
        // Symbols follow the drawing order instead: the first plot takes 3 + 32 = 35, the second 8
        // + 32 = 40.
        plot.Symbol().set(QStringLiteral("Index"), simbolos[(i - 1) % 18] + 32);
        plot.set(QStringLiteral("symbolFreq"), frequencia);
        plot.Symbol().set(QStringLiteral("Size"), 0.16);
        legenda->set(QStringLiteral("TitleText"), nome);
        legenda->set(QStringLiteral("Name"), nome);
        legenda->EntryName(i, titulo);
        legenda->set(QStringLiteral("Margin"), 0.3);
        legenda->set(QStringLiteral("Line.Style"), QStringLiteral("Invisible"));
    }
    if (legenda) {
        // Fonts and symbols are set before the legend is placed, because the position below is
        // worked out from its width and height.
        for (int k = 1; k <= legenda->EntryCount(); ++k) {
            legenda->EntryFont(k).set(QStringLiteral("size"), 10);
            legenda->EntrySymbolSize(k, 0.16);
            legenda->EntrySymbolMode(k, 2);
        }
        legenda->set(QStringLiteral("top"),
                     graph->number(QStringLiteral("top")) + legenda->number(QStringLiteral("height")));
        // Splits what the legend leaves of 21.1 evenly between both sides: a width of 9.1 puts the
        // left edge at 6.
        legenda->set(QStringLiteral("Left"), (21.1 - legenda->number(QStringLiteral("width"))) * 0.5);
    }
    if (graph) {
        // The x axis may be either of the two, so it is found by its type and the other one is
        // taken as y.
        const bool primeiroX = graph->axis(1).integer(QStringLiteral("axistype")) == 1;
        corvane::GraphAxis& x = graph->axis(primeiroX ? 1 : 2);
        corvane::GraphAxis& y = graph->axis(primeiroX ? 2 : 1);
        const QString tempo = traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo"));
        const QString titulos[] = {
            Format(QStringLiteral("%s (s)"), {tempo}), Format(QStringLiteral("%s (h)"), {tempo}),
            Format(QStringLiteral("%s (%s)"), {tempo, traduz(QT_TRANSLATE_NOOP("Corvane", "dias"))}),
            traduz(QT_TRANSLATE_NOOP("Corvane", "Data"))};
        // The clamp keeps the index inside the four titles: column 2 gives the one in hours, and a
        // column above 4 would get the date title.
        x.Title().set(QStringLiteral("Text"), titulos[std::clamp(colunaTempo, 1, 4) - 1]);
        for (corvane::GraphAxis* a : {&x, &y}) {
            a->Title().set(QStringLiteral("Font.Size"), 14);
            a->Title().set(QStringLiteral("Font.HAlign"), 2);
            a->Title().set(QStringLiteral("MOde"), 1);
        }
        // Column 4 holds a day number with the time as its fraction, so the labels need a date
        // format to be readable. They are turned by 90 degrees.
        if (colunaTempo == 4) {
            x.TickLabels().set(QStringLiteral("MajorFormat.DateTimeFormat"), 25);
            x.TickLabels().set(QStringLiteral("MajorFreq"), 1);
            x.TickLabels().set(QStringLiteral("MinorFreq"), 1);
            x.TickLabels().set(QStringLiteral("MajorOn"), true);
            x.TickLabels().set(QStringLiteral("MinorOn"), false);
            x.TickLabels().set(QStringLiteral("MajorAngle"), 90);
            x.TickLabels().set(QStringLiteral("UseDateTimeFormat"), true);
        }
    }
    // Runs even when no series was chosen, so the document opened by IniciaGrafico is finished in
    // either case.
    FinalizaGrafico(app, doc);
}
