#include "PaginasSed.h"

#include "ConstrutorForm.h"
#include "DBControls.h"
#include "DataSource.h"
#include "DelphiFormat.h"
#include "DialogoFronteiraSed.h"
#include "FronteiraSed.h"
#include "PaginaEstacoesSed.h"
#include "PaginaLimiteErosaoSed.h"
#include "PaginaNosNulosSed.h"
#include "PaginaParametrosSed.h"
#include "SchemaColumns.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFormLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace C = col::MODELOSEDIMENTO;

TPaginaFronteiraSed::TPaginaFronteiraSed(TJanelaModelo& j)
    : TPaginaEntradas(j),
      sqlCondFronteira(detalhe(QStringLiteral("SELECT * FROM CONDFRONTMODSED WHERE MSDID=:MSDID ORDER BY CONID, "
                                              "FTSPOSICAO"),
                               InvalidaQuando::PostEDelete))
{
    QWidget* p = aba("tabFronteira");
    auto* lay = new QVBoxLayout(p);
    auto* f = new QFormLayout;
    txtIntTempoFrontTerra = campo(f, janela.srcModelo(), "txtIntTempoFrontTerra", C::MSDINTTEMPOFRONT,
                                  QT_TRANSLATE_NOOP("Corvane", "Intervalo de Tempo (s)"));
    lay->addLayout(f);
    vieFronteiraTerra = grade(p, "vieFronteiraTerra", fonte(p, sqlCondFronteira),
                              {coluna(col::CONDFRONTMODSED::NONUMERO, QT_TRANSLATE_NOOP("Corvane", "Nó")),
                               coluna(col::CONDFRONTMODSED::FTSTIPONO, QT_TRANSLATE_NOOP("Corvane", "Tipo"))});
    btnEditaNoTerra = botao(p, "btnEditaNoTerra", QT_TRANSLATE_NOOP("Corvane", "Altera..."),
                            QT_TRANSLATE_NOOP("Corvane", "Altera o tipo e a vazão sólida dos nós da tabela"),
                            [this] { protegido([this] { EditaNoTerra(); }); });
    lay->addLayout(comBotoes(vieFronteiraTerra, {btnEditaNoTerra}), 1);
    pedeAlteracao = [this](std::optional<int>& tipo, std::optional<double>& vazao) {
        TdlgAlteraFronteiraTerra d(janela.janelaWidget());
        d.mostra(tipo, vazao);
        if (d.exec() != QDialog::Accepted)
            return false;
        tipo = d.tipo();
        vazao = d.vazao();
        return true;
    };
}

void TPaginaFronteiraSed::EditaNoTerra()
{
    if (corvane::isEditing(sqlCondFronteira))
        sqlCondFronteira.Post();
    const int n = sqlCondFronteira.RecordCount();
    const int fNo = sqlCondFronteira.FieldByName(col::CONDFRONTMODSED::NONUMERO).Index();
    const int fCon = sqlCondFronteira.FieldByName(col::CONDFRONTMODSED::CONID).Index();
    std::optional<int> tipo;
    std::optional<double> vazao;
    TADOConnectionZV& c = janela.conexao();
    if (n == 1) {
        tipo = sqlCondFronteira.FieldByName(col::CONDFRONTMODSED::FTSTIPONO).AsString().toInt();
        const QVariant v = ValorSql(c,
                                    QStringLiteral("SELECT VTSVAZAOSOLIDA FROM VAZAOMODSED WHERE MSDID = :MSDID AND "
                                                   "NONUMERO = :NO AND CONID = :CONID AND VTSPASSOTEMPO = 0"),
                                    {{QStringLiteral("MSDID"), janela.IdModelo()},
                                     {QStringLiteral("NO"), sqlCondFronteira.valueAt(0, fNo)},
                                     {QStringLiteral("CONID"), sqlCondFronteira.valueAt(0, fCon)}});
        if (v.isValid() && !v.isNull())
            vazao = v.toDouble();
    }
    if (!pedeAlteracao(tipo, vazao))
        return;
    std::vector<int> classes;
    {
        TADOQueryZv q(&c, QStringLiteral("SELECT CLSID FROM CLASSESEDIMENTO WHERE MSDID = :MSDID"));
        q.Parameters().ParamByName(QStringLiteral("MSDID")).Value = janela.IdModelo();
        q.Open();
        for (; !q.Eof(); q.Next())
            classes.push_back(q.Fields(0).AsInteger());
    }
    std::vector<TLinhaFronteiraSed> linhas;
    for (int i = 0; i < n; ++i) {
        const int no = sqlCondFronteira.valueAt(i, fNo).toInt(), conid = sqlCondFronteira.valueAt(i, fCon).toInt();
        if (classes.empty())
            linhas.push_back({conid, no, 0});
        for (int clsid : classes)
            linhas.push_back({conid, no, clsid});
    }
    TCursorEspera espera;
    AlteraFronteiraSed(c, janela.IdModelo(), janela.IdMalha(), linhas, tipo, vazao);
    janela.InvalidaVerificacao();
    sqlCondFronteira.Requery();
}

void TPaginaFronteiraSed::MostraNos(const std::vector<int>& nos)
{
    QStringList termos;
    for (int n : nos)
        termos << QStringLiteral("NONUMERO=%1").arg(n);
    sqlCondFronteira.setFilter(termos.join(QStringLiteral(" OR ")));
    sqlCondFronteira.setFiltered(!termos.isEmpty());
}

TPaginaCondicaoInicialSed::TPaginaCondicaoInicialSed(TJanelaModelo& j)
    : TPaginaEntradas(j),
      sqlCondContinuacao(detalhe(QStringLiteral("SELECT * FROM CONDCONTINUAMODSED WHERE MSDID=:MSDID ORDER BY "
                                                "NONUMERO, CLSID"),
                                 InvalidaQuando::PostEDelete))
{
    QWidget* p = aba("tabCondicaoInciial");
    auto* lay = new QVBoxLayout(p);
    grdCondContinuacao =
        grade(p, "grdCondContinuacao", fonte(p, sqlCondContinuacao),
              {coluna(col::CONDCONTINUAMODSED::NONUMERO, QT_TRANSLATE_NOOP("Corvane", "Nó")),
               coluna(col::CONDCONTINUAMODSED::CCSALTURAERODIDA, QT_TRANSLATE_NOOP("Corvane", "Altura Erodida (m)")),
               coluna(col::CONDCONTINUAMODSED::CCSPERCENTAGEM, QT_TRANSLATE_NOOP("Corvane", "Percentagem"))});
    lay->addWidget(grdCondContinuacao);
}

TPaginaResultadosSed::TPaginaResultadosSed(TJanelaModelo& j) : TPaginaModelo(j)
{
    QWidget* p = aba("tabResultado");
    auto* lay = new QVBoxLayout(p);
    auto* f = new QFormLayout;
    txtPassoTempoResultado = campo(f, janela.srcModelo(), "txtPassoTempoResultado", C::MSDINTTEMPORESULTESP,
                                   QT_TRANSLATE_NOOP("Corvane", "Intervalo de Resultados Espaciais (s)"));
    txtTempoResultadoTemporal = campo(f, janela.srcModelo(), "txtTempoResultadoTemporal", C::MSDINTTEMPORESULTTEMP,
                                      QT_TRANSLATE_NOOP("Corvane", "Intervalo de Resultados Temporais (s)"));
    lay->addLayout(f);
    vieResult = nomeado<QTableWidget>(p, "vieResult");
    vieResult->setColumnCount(4);
    vieResult->setHorizontalHeaderLabels(
        {traduz(QT_TRANSLATE_NOOP("Corvane", "Segundos")), traduz(QT_TRANSLATE_NOOP("Corvane", "Horas")),
         traduz(QT_TRANSLATE_NOOP("Corvane", "Dias")), traduz(QT_TRANSLATE_NOOP("Corvane", "Data"))});
    vieResult->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vieResult->setSelectionBehavior(QAbstractItemView::SelectRows);
    vieResult->horizontalHeader()->setStretchLastSection(true);
    lay->addWidget(vieResult, 1);
}

void TPaginaResultadosSed::MostraTempos(const std::vector<double>& tempos, const QDateTime& dataInicial)
{
    vieResult->setRowCount(static_cast<int>(tempos.size()));
    for (int i = 0; i < static_cast<int>(tempos.size()); ++i) {
        const double t = tempos[static_cast<std::size_t>(i)];
        const QString textos[] = {FormatFloat(QStringLiteral("#0.0000"), t, FormatoPrograma()),
                                  FormatFloat(QStringLiteral("#0.0000"), t / 3600, FormatoPrograma()),
                                  FormatFloat(QStringLiteral("#0.0000"), t / 86400, FormatoPrograma()),
                                  dataInicial.isValid()
                                      ? QLocale().toString(dataInicial.addMSecs(qint64(t * 1000)), QLocale::ShortFormat)
                                      : QString()};
        for (int c = 0; c < 4; ++c)
            vieResult->setItem(i, c, new QTableWidgetItem(textos[c]));
    }
    if (!tempos.empty())
        vieResult->selectRow(0);
}

std::unique_ptr<TPaginaModelo> CriaPaginaFundoSed(TJanelaModelo& j)
{
    return std::make_unique<TPaginaFundoSed>(j);
}
std::unique_ptr<TPaginaModelo> CriaPaginaFronteiraSed(TJanelaModelo& j)
{
    return std::make_unique<TPaginaFronteiraSed>(j);
}
std::unique_ptr<TPaginaModelo> CriaPaginaCondicaoInicialSed(TJanelaModelo& j)
{
    return std::make_unique<TPaginaCondicaoInicialSed>(j);
}
std::unique_ptr<TPaginaModelo> CriaPaginaResultadosSed(TJanelaModelo& j)
{
    return std::make_unique<TPaginaResultadosSed>(j);
}
std::unique_ptr<TPaginaModelo> CriaPaginaParametrosSed(TJanelaModelo& j)
{
    return std::make_unique<TPaginaParametrosSed>(j);
}
std::unique_ptr<TPaginaModelo> CriaPaginaNosNulosSed(TJanelaModelo& j)
{
    return std::make_unique<TPaginaNosNulosSed>(j);
}
std::unique_ptr<TPaginaModelo> CriaPaginaLimiteErosaoSed(TJanelaModelo& j)
{
    return std::make_unique<TPaginaLimiteErosaoSed>(j);
}
std::unique_ptr<TPaginaModelo> CriaPaginaEstacoesSed(TJanelaModelo& j)
{
    return std::make_unique<TPaginaEstacoesSed>(j);
}
