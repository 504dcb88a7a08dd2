#include "TframeCondicaoInterna.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

QString traduz(const char* s)
{
    return QCoreApplication::translate("Corvane", s);
}

template <class T>
T* feito(QWidget* pai, const char* nome)
{
    auto* w = new T(pai);
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

TBitBtnZv* botao(QWidget* pai, const char* nome, const char* dica)
{
    auto* b = feito<TBitBtnZv>(pai, nome);
    b->setToolTip(traduz(dica));
    return b;
}

TDBEditZv* numero(QFormLayout* lay, const char* nome, const char* rotulo)
{
    auto* e = feito<TDBEditZv>(lay->parentWidget(), nome);
    e->setMaxLength(10);
    lay->addRow(traduz(rotulo), e);
    return e;
}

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
    chkConsideraCondInterna = feito<TCheckBoxZv>(this, "chkConsideraCondInterna");
    chkConsideraCondInterna->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Considera Condições Internas")));
    esquerda->addWidget(chkConsideraCondInterna);
    grdCondInterna = feito<TGridZv>(this, "grdCondInterna");
    grdCondInterna->setClipboardDelimiter(QLatin1Char('\t'));
    esquerda->addWidget(grdCondInterna, 1);
    lay->addLayout(esquerda, 1);

    auto* botoes = new QVBoxLayout();
    btnInsereNoRecirculacao =
        botao(this, "btnInsereNoRecirculacao", QT_TRANSLATE_NOOP("Corvane", "Insere um nó com condição interna"));
    btnRemoveCondInterna = botao(this, "btnRemoveCondInterna", QT_TRANSLATE_NOOP("Corvane", "Remove o nó selecionado"));
    btnImportaCondicaoInterna =
        botao(this, "btnImportaCondicaoInterna", QT_TRANSLATE_NOOP("Corvane", "Importação de Condições Internas"));
    btnInsereNoRecirculacao->setText(QStringLiteral("+"));
    btnRemoveCondInterna->setText(QStringLiteral("−"));
    btnImportaCondicaoInterna->setText(QStringLiteral("…"));
    for (auto* b : {btnInsereNoRecirculacao, btnRemoveCondInterna, btnImportaCondicaoInterna})
        botoes->addWidget(b);
    botoes->addStretch(1);
    lay->addLayout(botoes);

    bokCondInterna = feito<QStackedWidget>(this, "bokCondInterna");
    tabCIPermanente = feito<QWidget>(bokCondInterna, "tabCIPermanente");
    auto* fp = new QFormLayout(tabCIPermanente);
    txtParamA = numero(fp, "txtParamA", QT_TRANSLATE_NOOP("Corvane", "Coeficiente do Nó A"));
    txtParamB = numero(fp, "txtParamB", QT_TRANSLATE_NOOP("Corvane", "Coeficiente do Nó B"));
    txtParamC = numero(fp, "txtParamC", QT_TRANSLATE_NOOP("Corvane", "Valor Independente"));
    bokCondInterna->addWidget(tabCIPermanente);

    tabCIVariavel = feito<QWidget>(bokCondInterna, "tabCIVariavel");
    auto* lv = new QVBoxLayout(tabCIVariavel);
    auto* fi = new QFormLayout();
    lv->addLayout(fi);
    txtIntVariacao = feito<TDBEditZv>(tabCIVariavel, "txtIntVariacao");
    txtIntVariacao->setMaxLength(10);
    fi->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Intervalo de Variação")), txtIntVariacao);
    auto* lg = new QHBoxLayout();
    grdNosCondInternaVarTempo = feito<TGridZv>(tabCIVariavel, "grdNosCondInternaVarTempo");
    grdNosCondInternaVarTempo->setClipboardDelimiter(QLatin1Char('\t'));
    lg->addWidget(grdNosCondInternaVarTempo, 1);
    auto* bv = new QVBoxLayout();
    btnInsereVarTempoCondInterna = botao(
        tabCIVariavel, "btnInsereVarTempoCondInterna",
        QT_TRANSLATE_NOOP("Corvane",
                          "Insere parametros variáveis no tempo para o nó condicionado selecionado na tabela ao lado"));
    btnremoveVarTempoCondInt =
        botao(tabCIVariavel, "btnremoveVarTempoCondInt",
              QT_TRANSLATE_NOOP("Corvane", "Remove os parâmetros do tempo selecionado na tabela ao lado"));
    btnImportaCondInterna = botao(tabCIVariavel, "btnImportaCondInterna",
                                  QT_TRANSLATE_NOOP("Corvane", "Importa os coeficientes da condição interna"));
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

void TframeCondicaoInterna::liga(TDataSource* condicoes, TDataSource* passos)
{
    grdCondInterna->setDataSource(condicoes);
    grdCondInterna->setColumns({coluna("CIHNONUMERO", QT_TRANSLATE_NOOP("Corvane", "Nó Condicionado")),
                                coluna("CIHNOA", QT_TRANSLATE_NOOP("Corvane", "Nó A")),
                                coluna("CIHNOB", QT_TRANSLATE_NOOP("Corvane", "Nó B")),
                                coluna("CIHTIPO", QT_TRANSLATE_NOOP("Corvane", "Tipo"))});
    for (auto [e, campo] : {std::pair{txtParamA, "CIHCOEFA"}, std::pair{txtParamB, "CIHCOEFB"},
                            std::pair{txtParamC, "CIHCOEFC"}, std::pair{txtIntVariacao, "CIHINTVARIACAO"}}) {
        e->setDataSource(condicoes);
        e->setDataField(QString::fromLatin1(campo));
    }
    grdNosCondInternaVarTempo->setDataSource(passos);
    grdNosCondInternaVarTempo->setColumns({coluna("TEMPO", QT_TRANSLATE_NOOP("Corvane", "Tempo (s)")),
                                           coluna("CVHCOEFA", QT_TRANSLATE_NOOP("Corvane", "Coef. Nó A")),
                                           coluna("CVHCOEFB", QT_TRANSLATE_NOOP("Corvane", "Coef. Nó B")),
                                           coluna("CVHCOEFC", QT_TRANSLATE_NOOP("Corvane", "Valor Independente"))});
}

void TframeCondicaoInterna::mostraVariavel(bool variavel)
{
    bokCondInterna->setCurrentWidget(variavel ? tabCIVariavel : tabCIPermanente);
}
