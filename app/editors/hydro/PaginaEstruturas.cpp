#include "PaginaEstruturas.h"

#include "ConstrutorForm.h"
#include "ConsultaVinculada.h"
#include "EstruturasHidro.h"
#include "SchemaColumns.h"
#include "VistaMalhaHidro.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

int inteiroNaLinha(const corvane::SqlDataset& ds, int linha, const char* campo)
{
    const TField* f = ds.FindField(QString::fromLatin1(campo));
    return f ? ds.valueAt(linha, f->Index()).toInt() : 0;
}

} // namespace

TPaginaEstruturas::TPaginaEstruturas(TJanelaModelo& j)
    : TPaginaEntradas(j),
      sqlEstruturas(detalhe(QStringLiteral("SELECT * FROM ESTRUTURASMH WHERE MDHID = :MDHID ORDER BY NONUMERO"),
                            InvalidaQuando::PostEDelete)),
      sqlEstruturaSuperficie(
          detalhe(QStringLiteral("SELECT * FROM ESTRUTURASUPERFICIE WHERE MDHID = :MDHID ORDER BY ESUNOME"),
                  InvalidaQuando::PostEDelete)),
      sqlGeomEstrutSup(
          subDetalhe(sqlEstruturaSuperficie,
                     QStringLiteral("SELECT * FROM GEOMETRIAESTRUTURASUP WHERE ESUID = :ESUID ORDER BY GESPOSICAO"),
                     InvalidaQuando::PostEDelete)),
      // Steps typed in the grid invalidate the model as the movement import does.
      sqlMovimentoEstSup(subDetalhe(
          sqlEstruturaSuperficie,
          QStringLiteral("SELECT M.*, (M.MESPASSOTEMPO - 1) * (SELECT S.ESUINTERVALOTEMPO FROM ESTRUTURASUPERFICIE S "
                         "WHERE S.ESUID = M.ESUID) + (SELECT H.MDHTEMPOINICIALSIMULACAO FROM MODELOHIDRODINAMICO H, "
                         "ESTRUTURASUPERFICIE S WHERE S.ESUID = M.ESUID AND H.MDHID = S.MDHID) AS TEMPO FROM "
                         "MOVIMENTOESTRUTSUPERFICIE M WHERE M.ESUID = :ESUID ORDER BY M.MESPASSOTEMPO"),
          InvalidaQuando::PostEDelete))
{
    sqlEstruturas.setIdField(col::ESTRUTURASMH::ETRID);
    recalculaAposGravar(sqlMovimentoEstSup);
    sqlEstruturaSuperficie.setIdField(QStringLiteral("ESUID"));
    auto* lay = new QVBoxLayout(aba("tabEstruturas"));
    bokEstrutura = abasDe("tabEstruturas");
    lay->addWidget(bokEstrutura);
    tabEstruturaFundo = aba("tabEstruturaFundo");
    tabEstruturaSuperficie = aba("tabEstruturaSuperficie");
    montaFundo();
    montaSuperficie();
}

void TPaginaEstruturas::montaFundo()
{
    QWidget* p = tabEstruturaFundo;
    grdEstrutura = grade(p, "grdEstrutura", fonte(p, sqlEstruturas),
                         {coluna(col::ESTRUTURASMH::NONUMERO, QT_TRANSLATE_NOOP("Corvane", "Nó")),
                          coluna(col::ESTRUTURASMH::ETRCOEFARRASTO, QT_TRANSLATE_NOOP("Corvane", "Coef. Arrasto")),
                          coluna(col::ESTRUTURASMH::ETRALTURA, QT_TRANSLATE_NOOP("Corvane", "Altura (m)")),
                          coluna(col::ESTRUTURASMH::ETRLARGURA, QT_TRANSLATE_NOOP("Corvane", "Largura (m)")),
                          coluna(col::ESTRUTURASMH::ETRQUANTIDADE, QT_TRANSLATE_NOOP("Corvane", "Núm. Estruturas")),
                          coluna(col::ESTRUTURASMH::ETRAREASECAO, QT_TRANSLATE_NOOP("Corvane", "Área da Seção (m²)"))});
    listaNos(grdEstrutura, 0, nosMalha());
    FormataColunas(grdEstrutura, {{1, QStringLiteral("#0.0000")},
                                  {2, QStringLiteral("#0.0000")},
                                  {3, QStringLiteral("#0.0000")},
                                  {5, QStringLiteral("#0.0000")}});
    grdEstrutura->setWhatsThis(traduz(QT_TRANSLATE_NOOP(
        "Corvane",
        "Altura: a maior altura molhada ao longo da variação do nível (para uma estaca a partir do fundo, "
        "no mínimo a maior profundidade esperada). Largura: a largura frontal ao escoamento. O número de "
        "estruturas vezes a área da seção deve ser menor, e por consistência física bem menor, que a área "
        "de influência do nó.")));
    btnInsereEstrutura = botao(p, "btnInsereEstrutura", "+", QT_TRANSLATE_NOOP("Corvane", "Insere uma estrutura"),
                               [this] { protegido([this] { btnInsereEstruturaClick(); }); });
    btnRemoveEstrutura =
        botao(p, "btnRemoveEstrutura", "−", QT_TRANSLATE_NOOP("Corvane", "Remove a estrutura selecionada"),
              [this] { protegido([this] { btnRemoveEstruturaClick(); }); });
    btnImportaEstrutura = botao(p, "btnImportaEstrutura", "…", QT_TRANSLATE_NOOP("Corvane", "Importação de estruturas"),
                                [this] { protegido([this] { btnImportaEstruturaClick(); }); });
    auto* l = new QVBoxLayout(p);
    l->addLayout(comBotoes(grdEstrutura, {btnInsereEstrutura, btnRemoveEstrutura, btnImportaEstrutura}));
    sqlEstruturas.BeforePost = [this](corvane::SqlDataset& ds) {
        ds.FieldByName(col::MODELOHIDRODINAMICO::MALID).setValue(janela.IdMalha());
        if (ds.FieldByName(col::MODELOHIDRODINAMICO::MDHID).IsNull())
            ds.FieldByName(col::MODELOHIDRODINAMICO::MDHID).setValue(janela.IdModelo());
    };
    sqlEstruturas.AddDataLink([this](corvane::DataEvent, int) {
        btnRemoveEstrutura->S()->setAccessLevel(sqlEstruturas.Active() && !sqlEstruturas.IsEmpty() ? alFull
                                                                                                   : alReadOnly);
    });
}

void TPaginaEstruturas::montaSuperficie()
{
    QWidget* p = tabEstruturaSuperficie;
    grdEstruturaSuperficie =
        grade(p, "grdEstruturaSuperficie", fonte(p, sqlEstruturaSuperficie),
              {coluna(col::ESTRUTURASUPERFICIE::ESUNOME, QT_TRANSLATE_NOOP("Corvane", "Nome")),
               coluna(col::ESTRUTURASUPERFICIE::ESUTIPO, QT_TRANSLATE_NOOP("Corvane", "Tipo")),
               coluna(col::ESTRUTURASUPERFICIE::ESUTIPODISTRIBUICAO, QT_TRANSLATE_NOOP("Corvane", "Movimento")),
               coluna(col::ESTRUTURASUPERFICIE::ESUINTERVALOTEMPO, QT_TRANSLATE_NOOP("Corvane", "Int. Tempo"))});
    const corvane::SqlDataset* s = &sqlEstruturaSuperficie;
    auto tipo = [s](int r) { return inteiroNaLinha(*s, r, col::ESTRUTURASUPERFICIE::ESUTIPO); };
    auto mov = [s](int r) { return inteiroNaLinha(*s, r, col::ESTRUTURASUPERFICIE::ESUTIPODISTRIBUICAO); };
    auto* tipoRadio = new TDelegadoOpcoes(grdEstruturaSuperficie,
                                          {{QStringLiteral("0"), traduz(QT_TRANSLATE_NOOP("Corvane", "Flutuante"))},
                                           {QStringLiteral("1"), traduz(QT_TRANSLATE_NOOP("Corvane", "Fixa"))}});
    grdEstruturaSuperficie->setItemDelegateForColumn(1, tipoRadio);
    // A fixed structure's movement shows the dashes and takes no editor.
    auto* movRadio = new TDelegadoOpcoes(grdEstruturaSuperficie,
                                         {{QStringLiteral("2"), traduz(QT_TRANSLATE_NOOP("Corvane", "Sim"))},
                                          {QStringLiteral("1"), traduz(QT_TRANSLATE_NOOP("Corvane", "Não"))}});
    movRadio->setTexto([=](int r, const QVariant&) {
        return ApresentacaoEstrutura(tipo(r), mov(r)).movimentoTracos ? TracosCampoDesabilitado() : QString();
    });
    movRadio->setEditavel([=](int r) { return !ApresentacaoEstrutura(tipo(r), mov(r)).movimentoTracos; });
    grdEstruturaSuperficie->setItemDelegateForColumn(2, movRadio);
    grdEstruturaSuperficie->setItemDelegateForColumn(
        3, new TDelegadoTexto(
               grdEstruturaSuperficie,
               [=](int r, const QVariant& v) {
                   return ApresentacaoEstrutura(tipo(r), mov(r)).intervaloTracos ? TracosCampoDesabilitado()
                                                                                 : v.toString();
               },
               [=](int r) { return ApresentacaoEstrutura(tipo(r), mov(r)).intervaloEditavel; }));
    btnInsereEstruturaSuperficie =
        botao(p, "btnInsereEstruturaSuperficie", "+", QT_TRANSLATE_NOOP("Corvane", "Insere uma estrutura"),
              [this] { protegido([this] { btnInsereEstruturaSuperficieClick(); }); });
    btnRemoveEstruturaSuperficie =
        botao(p, "btnRemoveEstruturaSuperficie", "−", QT_TRANSLATE_NOOP("Corvane", "Remove a estrutura selecionada"),
              [this] { protegido([this] { btnRemoveEstruturaSuperficieClick(); }); });
    btnSelecionaNosFundo = botao(p, "btnSelecionaNosFundo", QT_TRANSLATE_NOOP("Corvane", "Malha..."), nullptr,
                                 [this] { protegido([this] { btnSelecionaNosFundoClick(); }); });
    grdGeomEstrutSup =
        grade(p, "grdGeomEstrutSup", fonte(p, sqlGeomEstrutSup),
              {coluna(col::GEOMETRIAESTRUTURASUP::GESXINICIAL, QT_TRANSLATE_NOOP("Corvane", "Posição X")),
               coluna(col::GEOMETRIAESTRUTURASUP::GESYINICIAL, QT_TRANSLATE_NOOP("Corvane", "Posição Y")),
               coluna(col::GEOMETRIAESTRUTURASUP::GESCALADO, QT_TRANSLATE_NOOP("Corvane", "Calado"))});
    FormataColunas(grdGeomEstrutSup,
                   {{0, QStringLiteral("#0.0000")}, {1, QStringLiteral("#0.0000")}, {2, QStringLiteral("#0.0000")}});
    grpMovimento = new QGroupBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Movimento da Estrutura")), p);
    grpMovimento->setObjectName(QStringLiteral("grpMovimento"));
    grdMovimentoEstSup = grade(
        grpMovimento, "grdMovimentoEstSup", fonte(grpMovimento, sqlMovimentoEstSup),
        {coluna("TEMPO", QT_TRANSLATE_NOOP("Corvane", "Tempo")),
         coluna(col::MOVIMENTOESTRUTSUPERFICIE::MESDIRECAO, QT_TRANSLATE_NOOP("Corvane", "Direção")),
         coluna(col::MOVIMENTOESTRUTSUPERFICIE::MESINTENSIDADE, QT_TRANSLATE_NOOP("Corvane", "Intensidade (m/s)"))});
    FormataColunas(grdMovimentoEstSup,
                   {{0, QStringLiteral("#0.0000")}, {1, QStringLiteral("#0.0000")}, {2, QStringLiteral("#0.0000")}});
    btnIncluiMovimentoEstrutura =
        botao(grpMovimento, "btnIncluiMovimentoEstrutura", "+",
              QT_TRANSLATE_NOOP("Corvane", "Insere um movimento para a estrutura selecionada ao lado"),
              [this] { protegido([this] { btnIncluiMovimentoEstruturaClick(); }); });
    btnRemoveMovimentoEstSup =
        botao(grpMovimento, "btnRemoveMovimentoEstSup", "−", QT_TRANSLATE_NOOP("Corvane", "Remove o item selecionado"),
              [this] { protegido([this] { btnRemoveMovimentoEstSupClick(); }); });
    btnImportaMovimentoEstrutura =
        botao(grpMovimento, "btnImportaMovimentoEstrutura", "…", QT_TRANSLATE_NOOP("Corvane", "Importa o movimento"),
              [this] { protegido([this] { btnImportaMovimentoEstruturaClick(); }); });
    auto* gm = new QVBoxLayout(grpMovimento);
    gm->addLayout(comBotoes(grdMovimentoEstSup,
                            {btnIncluiMovimentoEstrutura, btnRemoveMovimentoEstSup, btnImportaMovimentoEstrutura}));
    auto* l = new QVBoxLayout(p);
    l->addLayout(comBotoes(grdEstruturaSuperficie,
                           {btnInsereEstruturaSuperficie, btnRemoveEstruturaSuperficie, btnSelecionaNosFundo}),
                 2);
    auto* baixo = new QHBoxLayout();
    baixo->addWidget(grdGeomEstrutSup, 1);
    baixo->addWidget(grpMovimento, 1);
    l->addLayout(baixo, 1);

    TJanelaModelo* jh = &janela;
    sqlEstruturaSuperficie.OnNewRecord = [jh](corvane::SqlDataset& ds) {
        ds.FieldByName(col::ESTRUTURASUPERFICIE::MDHID).setValue(jh->IdModelo());
        ds.FieldByName(col::ESTRUTURASUPERFICIE::ESUTIPO).setValue(0);
        ds.FieldByName(col::ESTRUTURASUPERFICIE::ESUTIPODISTRIBUICAO).setValue(0);
    };
    sqlEstruturaSuperficie.BeforePost = [this](corvane::SqlDataset& ds) {
        if (ds.FieldByName(col::ESTRUTURASUPERFICIE::ESUNOME).AsString().trimmed().isEmpty())
            janela.Recusa(grdEstruturaSuperficie,
                          traduz(QT_TRANSLATE_NOOP("Corvane", "O nome da estrutura é de preechimento obrigatório.")));
    };
    encadeia(sqlEstruturaSuperficie.AfterPost, [this](corvane::SqlDataset&) {
        if (sqlMovimentoEstSup.Active())
            sqlMovimentoEstSup.Requery(); // TEMPO follows the interval
    });
    sqlEstruturaSuperficie.AddDataLink([this](corvane::DataEvent, int) { apresenta(); });
    sqlGeomEstrutSup.OnNewRecord = [this](corvane::SqlDataset& ds) {
        const int esuid = ChaveAtual(sqlEstruturaSuperficie, col::GEOMETRIAESTRUTURASUP::ESUID);
        ds.FieldByName(col::GEOMETRIAESTRUTURASUP::ESUID).setValue(esuid);
        ds.FieldByName(col::GEOMETRIAESTRUTURASUP::GESPOSICAO)
            .setValue(
                ValorVinculado(QStringLiteral("SELECT COUNT(*) FROM GEOMETRIAESTRUTURASUP WHERE ESUID=?1"), {esuid})
                    .toInt() +
                1);
    };
}

void TPaginaEstruturas::apresenta()
{
    const bool ativo = sqlEstruturaSuperficie.Active() && !sqlEstruturaSuperficie.IsEmpty();
    const TApresentacaoEstrutura a =
        ativo ? ApresentacaoEstrutura(
                    sqlEstruturaSuperficie.FieldByName(col::ESTRUTURASUPERFICIE::ESUTIPO).AsInteger(),
                    sqlEstruturaSuperficie.FieldByName(col::ESTRUTURASUPERFICIE::ESUTIPODISTRIBUICAO).AsInteger())
              : TApresentacaoEstrutura{};
    grpMovimento->setVisible(ativo && a.grupoMovimento);
    if (auto* m = grdGeomEstrutSup->dataModel())
        m->setCaptions({traduz(QT_TRANSLATE_NOOP("Corvane", "Posição X")),
                        traduz(QT_TRANSLATE_NOOP("Corvane", "Posição Y")),
                        ativo ? a.colunaCota : traduz(QT_TRANSLATE_NOOP("Corvane", "Calado"))});
    grdEstruturaSuperficie->viewport()->update();
}

void TPaginaEstruturas::btnInsereEstruturaClick()
{
    sqlEstruturas.Append();
    grdEstrutura->setFocus();
}

void TPaginaEstruturas::btnRemoveEstruturaClick()
{
    if (sqlEstruturas.IsEmpty() ||
        !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção estrutura de fundo?"))))
        return;
    sqlEstruturas.Delete();
}

void TPaginaEstruturas::btnImportaEstruturaClick()
{
    QStringList linhas;
    QString arquivo;
    if (!leArquivo(linhas, &arquivo))
        return;
    corvane::postPendingEdit(sqlEstruturas);
    ImportaEstruturasFundo(arquivo, janela.IdModelo(), janela.IdMalha(), sqlEstruturas.RecordCount(), uiImportacao());
    sqlEstruturas.Close();
    sqlEstruturas.Open();
    janela.InvalidaVerificacao();
}

void TPaginaEstruturas::btnInsereEstruturaSuperficieClick()
{
    sqlEstruturaSuperficie.Append();
    grdEstruturaSuperficie->setFocus();
}

void TPaginaEstruturas::btnRemoveEstruturaSuperficieClick()
{
    if (sqlEstruturaSuperficie.IsEmpty() ||
        !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção estrutura de superfície?"))))
        return;
    sqlEstruturaSuperficie.Delete(); // its vertices and movement go with it
}

void TPaginaEstruturas::btnIncluiMovimentoEstruturaClick()
{
    corvane::postPendingEdit(sqlEstruturaSuperficie);
    const int esuid = ChaveAtual(sqlEstruturaSuperficie, col::ESTRUTURASUPERFICIE::ESUID);
    const int n =
        ValorVinculado(QStringLiteral("SELECT COUNT(*) FROM MOVIMENTOESTRUTSUPERFICIE WHERE ESUID=?1"), {esuid})
            .toInt();
    sqlMovimentoEstSup.Append();
    sqlMovimentoEstSup.FieldByName(col::MOVIMENTOESTRUTSUPERFICIE::ESUID).setValue(esuid);
    sqlMovimentoEstSup.FieldByName(col::MOVIMENTOESTRUTSUPERFICIE::MESPASSOTEMPO).setValue(n + 1);
    grdMovimentoEstSup->setFocus();
}

void TPaginaEstruturas::btnRemoveMovimentoEstSupClick()
{
    if (sqlMovimentoEstSup.IsEmpty() || !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção do valor?"))))
        return;
    RemoveMovimentoEstrutura(ChaveAtual(sqlMovimentoEstSup, col::MOVIMENTOESTRUTSUPERFICIE::ESUID),
                             ChaveAtual(sqlMovimentoEstSup, col::MOVIMENTOESTRUTSUPERFICIE::MESPASSOTEMPO));
    sqlMovimentoEstSup.Requery();
    janela.InvalidaVerificacao();
}

void TPaginaEstruturas::btnImportaMovimentoEstruturaClick()
{
    corvane::postPendingEdit(sqlEstruturaSuperficie);
    QStringList linhas;
    if (!leArquivo(linhas))
        return;
    ImportaMovimentoEstrutura(linhas, ChaveAtual(sqlEstruturaSuperficie, col::ESTRUTURASUPERFICIE::ESUID),
                              uiImportacao());
    sqlMovimentoEstSup.Close();
    sqlMovimentoEstSup.Open();
    janela.InvalidaVerificacao();
}

void TPaginaEstruturas::btnSelecionaNosFundoClick()
{
    corvane::postPendingEdit(sqlEstruturaSuperficie);
    const int malid = janela.IdMalha();
    EditaPoligonosEstrutura(janela.IdModelo(), ChaveAtual(sqlEstruturaSuperficie, col::ESTRUTURASUPERFICIE::ESUID),
                            [&](TEstruturasFlutuantes& e) {
                                if (const auto vista = VistaMalhaHidro())
                                    vista->editaEstruturas(malid, e);
                            });
    reabreSuperficie();
}

void TPaginaEstruturas::reabreSuperficie()
{
    const int esuid = ChaveAtual(sqlEstruturaSuperficie, col::ESTRUTURASUPERFICIE::ESUID);
    sqlEstruturaSuperficie.Close();
    sqlEstruturaSuperficie.Open();
    sqlGeomEstrutSup.Close();
    sqlGeomEstrutSup.Open();
    sqlMovimentoEstSup.Close();
    sqlMovimentoEstSup.Open();
    if (esuid)
        sqlEstruturaSuperficie.Locate(col::ESTRUTURASUPERFICIE::ESUID, {esuid});
}

std::unique_ptr<TPaginaModelo> CriaPaginaEstruturas(TJanelaModelo& janela)
{
    return std::make_unique<TPaginaEstruturas>(janela);
}
