#include "PaginaResultados1D.h"

#include "ConstrutorForm.h"
#include "DBControls.h"
#include "SchemaColumns.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

TPaginaResultados1D::TPaginaResultados1D(TJanelaModelo& j)
    : TPaginaEntradas(j),
      sqlEstacao(detalhe(QStringLiteral("SELECT E.*, S.SE1NOME FROM ESTACAOPRADUN E LEFT JOIN SECAO1D S ON "
                                        "S.SE1ID = E.SE1ID WHERE E.MH1ID = :MH1ID ORDER BY E.EH1NUMERO"),
                         InvalidaQuando::PostEDelete, true))
{
    QWidget* tab = aba("tabResultados");
    auto* lay = new QHBoxLayout(tab);
    auto* esquerda = new QVBoxLayout;
    auto* estacoes = nomeado<QGroupBox>(tab, "grpEstacoes");
    estacoes->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Estações")));
    auto* le = new QVBoxLayout(estacoes);
    grdEstacao = grade(estacoes, "grdEstacao", fonte(estacoes, sqlEstacao),
                       {coluna(col::ESTACAOPRADUN::EH1NUMERO, QT_TRANSLATE_NOOP("Corvane", "Número")),
                        coluna(col::ESTACAOPRADUN::EH1NOME, QT_TRANSLATE_NOOP("Corvane", "Nome")),
                        coluna("SE1NOME", QT_TRANSLATE_NOOP("Corvane", "Seção"))});
    // The station names stay editable on a model that ran.
    grdEstacao->S()->setParentLevel(false);
    le->addWidget(grdEstacao);
    esquerda->addWidget(estacoes, 1);
    auto* intervalos = nomeado<QGroupBox>(tab, "grpIntervalos");
    intervalos->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Intervalo de Tempo dos Resultados")));
    auto* fi = new QFormLayout(intervalos);
    campo(fi, janela.srcHidro(), "txtIntTempoResult", col::KELVRA1D::MH1INTTEMPORESULT,
          QT_TRANSLATE_NOOP("Corvane", "Espacial (s)"));
    campo(fi, janela.srcHidro(), "txtIntTempoResultTemp", col::KELVRA1D::MH1INTTEMPORESULTTEMP,
          QT_TRANSLATE_NOOP("Corvane", "Temporal (s)"));
    esquerda->addWidget(intervalos);
    lay->addLayout(esquerda, 1);

    auto* saida = nomeado<QGroupBox>(tab, "grpSaidaResultados");
    saida->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Resultados")));
    saida->setMinimumWidth(220);
    auto* ls = new QVBoxLayout(saida);
    vieResultados = nomeado<QTableView>(saida, "vieResultados");
    vieResultados->setSelectionBehavior(QAbstractItemView::SelectRows);
    vieResultados->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vieResultados->horizontalHeader()->setStretchLastSection(true);
    ls->addWidget(vieResultados, 1);
    btnTabelaResultados = botao(saida, "btnTabelaResultados", QT_TRANSLATE_NOOP("Corvane", "Tabela..."), nullptr, ls);
    lay->addWidget(saida, 1);
}

void TPaginaResultados1D::bloqueio(bool editavel)
{
    (void)editavel;
}
