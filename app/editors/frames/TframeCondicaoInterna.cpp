/*
 * Builds an editing surface with the condition grid and its buttons on the left and a two-page
 * stack for the selected condition on the right. The constructor creates and lays out the widgets
 * without giving them data. liga then attaches two data sources: the condition list feeds the main
 * grid and the four edits, the step list feeds the grid on the variable page. mostraVariavel only
 * turns the page, so the host has to call it again when the selected condition changes kind.
 */
#include "TframeCondicaoInterna.h"

#include "ConstrutorForm.h"
#include "GridZv.h"
#include "SchemaColumns.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Makes one grid column from a field name and a caption. The caption is translated here, at run
// time, so callers wrap the literal in QT_TRANSLATE_NOOP, which returns it unchanged but lets the
// translation tools find it. A bare literal would still compile but would not be collected.
TGridColumn coluna(const char* campo, const char* titulo)
{
    TGridColumn c;
    c.FieldName = QString::fromLatin1(campo);
    c.Caption = traduz(titulo);
    return c;
}

} // namespace

TframeCondicaoInterna::TframeCondicaoInterna(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TframeCondicaoInterna"));
    auto* lay = new QHBoxLayout(this);
    auto* esquerda = new QVBoxLayout();
    chkConsideraCondInterna = nomeado<TCheckBoxZv>(this, "chkConsideraCondInterna");
    chkConsideraCondInterna->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Considera Condições Internas")));
    esquerda->addWidget(chkConsideraCondInterna);
    grdCondInterna = nomeado<TGridZv>(this, "grdCondInterna");
    grdCondInterna->setClipboardDelimiter(QLatin1Char('\t'));
    esquerda->addWidget(grdCondInterna, 1);
    // This side and the page stack both get stretch 1 and so share spare width evenly; the button
    // column between them has no stretch and keeps its natural width.
    lay->addLayout(esquerda, 1);

    auto* botoes = new QVBoxLayout();
    btnInsereNoRecirculacao = botao(this, "btnInsereNoRecirculacao", nullptr,
                                    QT_TRANSLATE_NOOP("Corvane", "Insere um nó com condição interna"));
    btnRemoveCondInterna =
        botao(this, "btnRemoveCondInterna", nullptr, QT_TRANSLATE_NOOP("Corvane", "Remove o nó selecionado"));
    btnImportaCondicaoInterna = botao(this, "btnImportaCondicaoInterna", nullptr,
                                      QT_TRANSLATE_NOOP("Corvane", "Importação de Condições Internas"));
    btnInsereNoRecirculacao->setText(QStringLiteral("+"));
    btnRemoveCondInterna->setText(QStringLiteral("−"));
    btnImportaCondicaoInterna->setText(QStringLiteral("…"));
    // The order in this list is the order of the buttons from top to bottom.
    for (auto* b : {btnInsereNoRecirculacao, btnRemoveCondInterna, btnImportaCondicaoInterna})
        botoes->addWidget(b);
    // Insert and remove are registered with the grid as its own buttons; the import button is not.
    grdCondInterna->addOwnButton(btnInsereNoRecirculacao);
    grdCondInterna->addOwnButton(btnRemoveCondInterna);
    botoes->addStretch(1);
    lay->addLayout(botoes);

    bokCondInterna = nomeado<QStackedWidget>(this, "bokCondInterna");
    // Having the stack as parent does not make a widget a page; the addWidget call further down
    // does that. The permanent page is added first, and QStackedWidget makes its first page
    // current, so it is the one shown until mostraVariavel is called.
    tabCIPermanente = nomeado<QWidget>(bokCondInterna, "tabCIPermanente");
    auto* fp = new QFormLayout(tabCIPermanente);
    // The three coefficients belong to the condition row itself; their source and field are set in
    // liga.
    txtParamA = campo(fp, nullptr, "txtParamA", nullptr, QT_TRANSLATE_NOOP("Corvane", "Coeficiente do Nó A"), 10);
    txtParamB = campo(fp, nullptr, "txtParamB", nullptr, QT_TRANSLATE_NOOP("Corvane", "Coeficiente do Nó B"), 10);
    txtParamC = campo(fp, nullptr, "txtParamC", nullptr, QT_TRANSLATE_NOOP("Corvane", "Valor Independente"), 10);
    bokCondInterna->addWidget(tabCIPermanente);

    tabCIVariavel = nomeado<QWidget>(bokCondInterna, "tabCIVariavel");
    auto* lv = new QVBoxLayout(tabCIVariavel);
    auto* fi = new QFormLayout();
    lv->addLayout(fi);
    txtIntVariacao = nomeado<TDBEditZv>(tabCIVariavel, "txtIntVariacao");
    txtIntVariacao->setMaxLength(10);
    fi->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Intervalo de Variação")), txtIntVariacao);
    auto* lg = new QHBoxLayout();
    grdNosCondInternaVarTempo = nomeado<TGridZv>(tabCIVariavel, "grdNosCondInternaVarTempo");
    grdNosCondInternaVarTempo->setClipboardDelimiter(QLatin1Char('\t'));
    lg->addWidget(grdNosCondInternaVarTempo, 1);
    auto* bv = new QVBoxLayout();
    btnInsereVarTempoCondInterna = botao(
        tabCIVariavel, "btnInsereVarTempoCondInterna", nullptr,
        QT_TRANSLATE_NOOP("Corvane",
                          "Insere parametros variáveis no tempo para o nó condicionado selecionado na tabela ao lado"));
    btnremoveVarTempoCondInt =
        botao(tabCIVariavel, "btnremoveVarTempoCondInt", nullptr,
              QT_TRANSLATE_NOOP("Corvane", "Remove os parâmetros do tempo selecionado na tabela ao lado"));
    btnImportaCondInterna = botao(tabCIVariavel, "btnImportaCondInterna", nullptr,
                                  QT_TRANSLATE_NOOP("Corvane", "Importa os coeficientes da condição interna"));
    // These two are registered with the step grid, not with the condition grid, as each grid has
    // its own insert and remove pair.
    grdNosCondInternaVarTempo->addOwnButton(btnInsereVarTempoCondInterna);
    grdNosCondInternaVarTempo->addOwnButton(btnremoveVarTempoCondInt);
    btnInsereVarTempoCondInterna->setText(QStringLiteral("+"));
    btnremoveVarTempoCondInt->setText(QStringLiteral("−"));
    btnImportaCondInterna->setText(QStringLiteral("…"));
    for (auto* b : {btnInsereVarTempoCondInterna, btnremoveVarTempoCondInt, btnImportaCondInterna})
        bv->addWidget(b);
    bv->addStretch(1);
    lg->addLayout(bv);
    lv->addLayout(lg, 1);
    bokCondInterna->addWidget(tabCIVariavel);
    lay->addWidget(bokCondInterna, 1);
}

// Grid and edits share the source condicoes, so the edits show the row that is current in the
// grid.
void TframeCondicaoInterna::liga(TDataSource* condicoes, TDataSource* passos)
{
    grdCondInterna->setDataSource(condicoes);
    grdCondInterna->setColumns(
        {coluna(col::CONDICAOINTERNAMH::CIHNONUMERO, QT_TRANSLATE_NOOP("Corvane", "Nó Condicionado")),
         coluna(col::CONDICAOINTERNAMH::CIHNOA, QT_TRANSLATE_NOOP("Corvane", "Nó A")),
         coluna(col::CONDICAOINTERNAMH::CIHNOB, QT_TRANSLATE_NOOP("Corvane", "Nó B")),
         coluna(col::CONDICAOINTERNAMH::CIHTIPO, QT_TRANSLATE_NOOP("Corvane", "Tipo"))});
    // Pairs each edit with its column. The interval sits on the variable page beside the steps,
    // yet it is a field of the condition, so it is bound to condicoes and not to passos.
    for (auto [e, campo] : {std::pair{txtParamA, col::CONDICAOINTERNAMH::CIHCOEFA},
                            std::pair{txtParamB, col::CONDICAOINTERNAMH::CIHCOEFB},
                            std::pair{txtParamC, col::CONDICAOINTERNAMH::CIHCOEFC},
                            std::pair{txtIntVariacao, col::CONDICAOINTERNAMH::CIHINTVARIACAO}}) {
        e->setDataSource(condicoes);
        e->setDataField(QString::fromLatin1(campo));
    }
    grdNosCondInternaVarTempo->setDataSource(passos);
    // These names are plain literals, not schema constants, so the compiler does not catch a
    // renamed column: the dataset behind passos must deliver exactly these four.
    grdNosCondInternaVarTempo->setColumns({coluna("TEMPO", QT_TRANSLATE_NOOP("Corvane", "Tempo (s)")),
                                           coluna("CVHCOEFA", QT_TRANSLATE_NOOP("Corvane", "Coef. Nó A")),
                                           coluna("CVHCOEFB", QT_TRANSLATE_NOOP("Corvane", "Coef. Nó B")),
                                           coluna("CVHCOEFC", QT_TRANSLATE_NOOP("Corvane", "Valor Independente"))});
}

void TframeCondicaoInterna::mostraVariavel(bool variavel)
{
    // Pages are chosen by pointer, not by index, so their order in the stack can change without
    // touching this call. Both must already have been added to the stack, which the constructor
    // does.
    bokCondInterna->setCurrentWidget(variavel ? tabCIVariavel : tabCIPermanente);
}
