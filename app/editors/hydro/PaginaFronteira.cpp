#include "PaginaFronteira.h"

#include "GradeDetalhe.h"
#include "GridZv.h"
#include "PlainButtons.h"
#include "TdmKqz.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QString traduz(const char* s)
{
    return QCoreApplication::translate("Corvane", s);
}

TGridZv* grade(QWidget* pai, const char* nome, TADOQueryZv& ds,
               const std::vector<std::pair<const char*, QString>>& colunas)
{
    return GradeDetalhe(pai, nome, ds, colunas);
}

TBitBtnZv* botao(QWidget* pai, QLayout* lay, const char* nome, const char* dica, std::function<void()> acao)
{
    auto* b = new TBitBtnZv(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(traduz(dica));
    b->setToolTip(traduz(dica));
    QObject::connect(b, &QPushButton::clicked, b, std::move(acao));
    lay->addWidget(b);
    return b;
}

} // namespace

TPaginaFronteira::TPaginaFronteira(TJanelaHidro& j)
    : TPaginaHidro(j),
      sqlContorno(detalhe(QStringLiteral("SELECT CONTITULO, MALID, CONID, CONID AS CONID2, CONTIPOCONTORNO, :MDHID AS "
                                         "MDHID FROM CONTORNO WHERE MALID=:MALID UNION SELECT DISTINCT '_Todos', 0, 0, "
                                         "0, 'TT', :MDHID FROM CONTORNO ORDER BY CONTIPOCONTORNO, CONTITULO"),
                          InvalidaQuando::Nunca)),
      SQlCondFronteiraAberta(detalhe(QStringLiteral("SELECT * FROM CONDICOESFRONTEIRA WHERE MDHID=:MDHID AND "
                                                    "CFRTIPOFRONTEIRA<>'TE' AND (CONID=:CONID OR :CONID2=0) ORDER BY "
                                                    "CFRPOSICAOCONABERTO"),
                                     InvalidaQuando::SoPost, true)),
      sqlElevacaoFronteira(detalhe(QStringLiteral("SELECT * FROM ELEVACAOFRONTEIRAABERTA WHERE MDHID=:MDHID AND "
                                                  "MALID=:MALID AND NONUMERO=:NONUMERO ORDER BY EFRPASSOTEMPO"),
                                   InvalidaQuando::PostEDelete, true)),
      sqlCondFronteiraTerra(detalhe(
          QStringLiteral("SELECT C.MDHID, C.CFRDEFASAGEM, C.CFRANGNORMALX, C.CFRELEVACAOBASE, C.CFRDECLIVIDADE, "
                         "C.CFRVAZAO, C.CFRTIPONO, C.CONID, C.MALID, C.NONUMERO, C.CFRTIPOFRONTEIRA, "
                         "C.CFRANGNORMALXCALCTERRA, C.CFRCOTAALAGAMENTO, C.CFRPOSICAO, COUNT(V.NONUMERO) AS NUMVAL "
                         "FROM CONDICOESFRONTEIRA C LEFT JOIN VALORFRONTEIRATERRA V ON V.MALID=C.MALID AND "
                         "V.MDHID=C.MDHID AND V.NONUMERO=C.NONUMERO WHERE C.MDHID=:MDHID AND C.CFRTIPOFRONTEIRA<>'AG' "
                         "AND (C.CONID=:CONID OR :CONID2=0) GROUP BY C.MDHID, C.CFRDEFASAGEM, C.CFRANGNORMALX, "
                         "C.CFRELEVACAOBASE, C.CFRDECLIVIDADE, C.CFRVAZAO, C.CFRTIPONO, C.CONID, C.MALID, C.NONUMERO, "
                         "C.CFRTIPOFRONTEIRA, C.CFRANGNORMALXCALCTERRA, C.CFRCOTAALAGAMENTO, C.CFRPOSICAO ORDER BY "
                         "C.CONID, C.CFRPOSICAO"),
          InvalidaQuando::SoPost)),
      sqlValorFronteira(detalhe(QStringLiteral("SELECT * FROM VALORFRONTEIRATERRA WHERE MDHID=:MDHID AND "
                                               "MALID=:MALID AND NONUMERO=:NONUMERO ORDER BY VFRPASSOTEMPO"),
                                InvalidaQuando::PostEDelete, true))
{
    SQlCondFronteiraAberta.setMasterDataSet(&sqlContorno);
    sqlElevacaoFronteira.setMasterDataSet(&SQlCondFronteiraAberta);
    sqlCondFronteiraTerra.setMasterDataSet(&sqlContorno);
    sqlValorFronteira.setMasterDataSet(&sqlCondFronteiraTerra);
    // The grids refuse types the model does not know.
    encadeia(SQlCondFronteiraAberta.BeforePost, [this](corvane::SqlDataset& ds) {
        const TField& tipo = ds.FieldByName(QStringLiteral("CFRTIPONOABERTO"));
        if (!tipo.Value().isNull() && tipo.AsInteger() > 2)
            janela.Recusa(grdFronteiraAberta,
                          traduz(QT_TRANSLATE_NOOP("Corvane", "O valor do tipo do nó deve ser menor ou igual a 2.")));
    });
    encadeia(sqlContorno.AfterScroll, [this](corvane::SqlDataset&) { sqlContornoAfterScroll(); });
    encadeia(sqlContorno.AfterOpen, [this](corvane::SqlDataset&) { sqlContornoAfterScroll(); });

    QWidget* tab = janela.pagina(QStringLiteral("tabFronteira"));
    auto* lay = new QVBoxLayout(tab);
    auto* bokFronteira = new QTabWidget(tab);
    bokFronteira->setObjectName(QStringLiteral("bokFronteira"));
    lay->addWidget(bokFronteira);
    auto* tabContorno = new QWidget(bokFronteira);
    tabContorno->setObjectName(QStringLiteral("tabContorno"));
    bokFronteira->addTab(tabContorno, traduz(QT_TRANSLATE_NOOP("Corvane", "&Contornos")));
    constroiContornos(tabContorno);
}

void TPaginaFronteira::constroiContornos(QWidget* pai)
{
    auto* lay = new QHBoxLayout(pai);
    grdContornos = grade(pai, "grdContornos", sqlContorno,
                         {{"CONTITULO", traduz(QT_TRANSLATE_NOOP("Corvane", "Nome do Segmento"))}});
    lay->addWidget(grdContornos, 1);
    bokContorno = new QTabWidget(pai);
    bokContorno->setObjectName(QStringLiteral("bokContorno"));
    lay->addWidget(bokContorno, 4);
    tabFronteiraAberta = new QWidget(bokContorno);
    tabFronteiraAberta->setObjectName(QStringLiteral("tabFronteiraAberta"));
    tabFronteiraTerra = new QWidget(bokContorno);
    tabFronteiraTerra->setObjectName(QStringLiteral("tabFronteiraTerra"));
    bokContorno->addTab(tabFronteiraAberta, traduz(QT_TRANSLATE_NOOP("Corvane", "&Abertos")));
    bokContorno->addTab(tabFronteiraTerra, traduz(QT_TRANSLATE_NOOP("Corvane", "&Terrestres")));
    constroiAbertos(tabFronteiraAberta);
    constroiTerrestres(tabFronteiraTerra);
}

void TPaginaFronteira::constroiAbertos(QWidget* pai)
{
    auto* lay = new QHBoxLayout(pai);
    const auto t = [](const char* s) { return traduz(s); };
    grdFronteiraAberta = grade(pai, "grdFronteiraAberta", SQlCondFronteiraAberta,
                               {{"NONUMERO", t(QT_TRANSLATE_NOOP("Corvane", "Nó"))},
                                {"CFRTIPONOABERTO", t(QT_TRANSLATE_NOOP("Corvane", "Tipo"))},
                                {"CFRDEFASAGEM", t(QT_TRANSLATE_NOOP("Corvane", "Dif. Fase"))},
                                {"CFRANGNORMALX", t(QT_TRANSLATE_NOOP("Corvane", "Ângulo"))},
                                {"CFRELEVACAOBASE", t(QT_TRANSLATE_NOOP("Corvane", "Nivel Médio"))},
                                {"CFRTEMPORADIACAO", t(QT_TRANSLATE_NOOP("Corvane", "Fator Rad."))},
                                {"CFRPOSICAOCONABERTO", t(QT_TRANSLATE_NOOP("Corvane", "Ord."))}});
    lay->addWidget(grdFronteiraAberta, 3);
    auto* botoes = new QVBoxLayout;
    lay->addLayout(botoes);
    btnEditaFronteiraAberta =
        botao(pai, botoes, "btnEditaFronteiraAberta", QT_TRANSLATE_NOOP("Corvane", "Edita o nó selecionado"),
              [this] { btnEditaFronteiraAbertaClick(); });
    btnImportaCondAberta = botao(pai, botoes, "btnImportaCondAberta",
                                 QT_TRANSLATE_NOOP("Corvane", "Importa as informações da fronteira aberta"),
                                 [this] { btnImportaCondAbertaClick(); });
    btnImportarFronteiraAberta =
        botao(pai, botoes, "btnImportarFronteiraAberta",
              QT_TRANSLATE_NOOP("Corvane", "Importa as elevações variáveis da fronteira aberta"),
              [this] { btnImportarFronteiraAbertaClick(); });
    btnExportaFronteiraAberta =
        botao(pai, botoes, "btnExportaFronteiraAberta",
              QT_TRANSLATE_NOOP("Corvane", "Exporta as elevações variáveis da fronteira aberta"),
              [this] { btnExportaFronteiraAbertaClick(); });
    btnInsereElevacaoFronteiraAberta =
        botao(pai, botoes, "btnInsereElevacaoFronteiraAberta", QT_TRANSLATE_NOOP("Corvane", "Insere um item"),
              [this] { btnInsereElevacaoFronteiraAbertaClick(); });
    botoes->addStretch(1);
    grdElevacaoFronteiraAberta = grade(pai, "grdElevacaoFronteiraAberta", sqlElevacaoFronteira,
                                       {{"EFRPASSOTEMPO", t(QT_TRANSLATE_NOOP("Corvane", "Passo"))},
                                        {"EFRELEVACAO", t(QT_TRANSLATE_NOOP("Corvane", "Elevação"))}});
    lay->addWidget(grdElevacaoFronteiraAberta, 2);
}

void TPaginaFronteira::constroiTerrestres(QWidget* pai)
{
    auto* lay = new QHBoxLayout(pai);
    const auto t = [](const char* s) { return traduz(s); };
    grdFronteiraTerra = grade(pai, "grdFronteiraTerra", sqlCondFronteiraTerra,
                              {{"NONUMERO", t(QT_TRANSLATE_NOOP("Corvane", "Nó"))},
                               {"CFRTIPONO", t(QT_TRANSLATE_NOOP("Corvane", "Tipo"))},
                               {"CFRANGNORMALX", t(QT_TRANSLATE_NOOP("Corvane", "Ângulo"))},
                               {"CFRDECLIVIDADE", t(QT_TRANSLATE_NOOP("Corvane", "Talude"))},
                               {"CFRVAZAO", t(QT_TRANSLATE_NOOP("Corvane", "Velocidade"))},
                               {"CFRCOTAALAGAMENTO", t(QT_TRANSLATE_NOOP("Corvane", "Cota Alag."))},
                               {"CFRPOSICAO", t(QT_TRANSLATE_NOOP("Corvane", "Ord."))}});
    lay->addWidget(grdFronteiraTerra, 3);
    auto* botoes = new QVBoxLayout;
    lay->addLayout(botoes);
    btnEditaNoTerra =
        botao(pai, botoes, "btnEditaNoTerra", QT_TRANSLATE_NOOP("Corvane", "Edita o nó de terra selecionado"),
              [this] { btnEditaNoTerraClick(); });
    btnImportaCondTerra = botao(pai, botoes, "btnImportaCondTerra",
                                QT_TRANSLATE_NOOP("Corvane", "Importa as informações da fronteira de terra"),
                                [this] { btnImportaCondTerraClick(); });
    btnImportarFronteiraTerra =
        botao(pai, botoes, "btnImportarFronteiraTerra",
              QT_TRANSLATE_NOOP("Corvane", "Importa os valores variáveis da fronteira de terra"),
              [this] { btnImportarFronteiraTerraClick(); });
    btnExportaFrontTerraVariavel =
        botao(pai, botoes, "btnExportaFrontTerraVariavel",
              QT_TRANSLATE_NOOP("Corvane", "Exporta as vazões/velocidades variáveis da fronteira de terra"),
              [this] { btnExportaFrontTerraVariavelClick(); });
    btnInsereValorFronteiraTerra =
        botao(pai, botoes, "btnInsereValorFronteiraTerra", QT_TRANSLATE_NOOP("Corvane", "Insere um item"),
              [this] { btnInsereValorFronteiraTerraClick(); });
    btnCalculaPontoMorto =
        botao(pai, botoes, "btnCalculaPontoMorto", QT_TRANSLATE_NOOP("Corvane", "Calcula os nós mortos da malha."),
              [this] { btnCalculaPontoMortoClick(); });
    botoes->addStretch(1);
    grdVazaoFronteiraTerra = grade(pai, "grdVazaoFronteiraTerra", sqlValorFronteira,
                                   {{"VFRPASSOTEMPO", t(QT_TRANSLATE_NOOP("Corvane", "Passo"))},
                                    {"VFRVALOR", t(QT_TRANSLATE_NOOP("Corvane", "Velocidade"))}});
    lay->addWidget(grdVazaoFronteiraTerra, 2);
}

void TPaginaFronteira::abre()
{
    TPaginaHidro::abre();
    registroAtual();
}

void TPaginaFronteira::registroAtual()
{
    PrimeiroNoContornoAberto = -1;
    if (janela.MALID() > 0) {
        TADOQueryZv q(&janela.conexao(), QStringLiteral("SELECT NONUMERO FROM FRONTEIRA WHERE MALID=:MALID AND "
                                                        "FROTIPOFRONTEIRA<>'TE' ORDER BY FROPOSICAOCONABERTO"));
        q.SetParam(QStringLiteral("MALID"), janela.MALID(), ftInteger);
        q.Open();
        if (!q.Eof())
            PrimeiroNoContornoAberto = q.Fields(0).AsInteger();
    }
    ajustaSerieAberta();
}

void TPaginaFronteira::campoAlterado(const QString& campo)
{
    if (campo.isEmpty() || campo.compare(QLatin1String("MDHFRONTEIRAABERTAHOMOGENIA"), Qt::CaseInsensitive) == 0)
        ajustaSerieAberta();
}

bool TPaginaFronteira::serieUnica() const
{
    const TField* f = janela.tblHidro().FindField(QStringLiteral("MDHFRONTEIRAABERTAHOMOGENIA"));
    return f && janela.tblHidro().Active() && f->AsString().trimmed() == QLatin1String("1");
}

// In single-series mode the elevation list shows the first open node's
// series whatever open row is chosen; otherwise the chosen row's.
void TPaginaFronteira::ajustaSerieAberta()
{
    if (!sqlElevacaoFronteira.Active())
        return;
    if (!serieUnica()) {
        if (sqlElevacaoFronteira.MasterDataSet() != &SQlCondFronteiraAberta) {
            sqlElevacaoFronteira.Close();
            sqlElevacaoFronteira.setMasterDataSet(&SQlCondFronteiraAberta);
            sqlElevacaoFronteira.Open();
        }
        return;
    }
    sqlElevacaoFronteira.Close();
    sqlElevacaoFronteira.setMasterDataSet(nullptr);
    sqlElevacaoFronteira.SetParam(QStringLiteral("MDHID"), janela.MDHID(), ftInteger);
    sqlElevacaoFronteira.SetParam(QStringLiteral("MALID"), janela.MALID(), ftInteger);
    sqlElevacaoFronteira.SetParam(QStringLiteral("NONUMERO"), PrimeiroNoContornoAberto, ftInteger);
    sqlElevacaoFronteira.Open();
}

void TPaginaFronteira::sqlContornoAfterScroll()
{
    if (!bokContorno || !SQlCondFronteiraAberta.Active())
        return;
    const bool comAbertos = !SQlCondFronteiraAberta.IsEmpty();
    bokContorno->setTabVisible(bokContorno->indexOf(tabFronteiraAberta), comAbertos);
    if (!comAbertos)
        bokContorno->setCurrentWidget(tabFronteiraTerra);
}

int TPaginaFronteira::conid() const
{
    return sqlContorno.Active() && !sqlContorno.IsEmpty() ? sqlContorno.FieldByName(QStringLiteral("CONID")).AsInteger()
                                                          : 0;
}

std::unique_ptr<TPaginaHidro> CriaPaginaFronteira(TJanelaHidro& janela)
{
    return std::make_unique<TPaginaFronteira>(janela);
}
