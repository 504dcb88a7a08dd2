/*
 * Builds the three boundary sub-pages and keeps their widgets, series and buttons in step with the
 * model record. One Fronteira record per boundary holds its datasets, table and column names and
 * widgets, so the same methods serve all three and branch on the record's address where one
 * differs. The constructor opens the path: row datasets, then the series that hang on them, then
 * the handlers, then the widgets bound to both. Afterwards the model's kind column picks the
 * visible sub-page, and the series buttons write straight to the series table, requery it and
 * invalidate the model's verification.
 */
#include "PaginaFronteira1D.h"

#include "ConstrutorForm.h"
#include "ConsultaVinculada.h"
#include "DBControls.h"
#include "DataSource.h"
#include "EntradasPradun.h"
#include "FileDialogs.h"
#include "SchemaColumns.h"
#include "TdmKqz.h"
#include "TextFileLines.h"
#include "TextImport.h"

#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Turns a schema column constant into the QString that the field and property calls take; the
// conversion is Latin-1, so it suits plain column names only.
QString nome(const char* c)
{
    return QString::fromLatin1(c);
}

// The series of the current row of a boundary, with the time of each step:
// the model's initial instant plus (step - 1) times the series' step.
QString sqlSerie(const char* tabela, const char* passo, const char* passoModelo)
{
    // The time is computed by the database and not stored, so a change of start or interval needs
    // a requery and no update of the rows. With a start of 100 and an interval of 600, step 1
    // falls at 100 and step 3 at 100 + 2 * 600 = 1300. The two parameters :MH1ID and :SE1ID tie
    // the series to one section of one model, and the order by step lets the last record be the
    // highest step.
    return QStringLiteral(
               "SELECT V.*, (SELECT K.MH1TEMPOINICIAL + (V.%2 - 1) * K.%3 FROM KELVRA1D K WHERE "
               "K.MH1ID = V.MH1ID) AS TEMPO FROM %1 V WHERE V.MH1ID = :MH1ID AND V.SE1ID = :SE1ID "
               "ORDER BY V.%2")
        .arg(QLatin1String(tabela), QLatin1String(passo), QLatin1String(passoModelo));
}

} // namespace

TPaginaFronteira1D::TPaginaFronteira1D(TJanelaModelo& j)
    : TPaginaEntradas(j),
      sqlListaSecao(detalhe(QStringLiteral("SELECT SE1NOME, M1DID, SE1ID, SE1TIPO FROM SECAO1D WHERE M1DID = :M1DID "
                                           "ORDER BY SE1NOME"),
                            InvalidaQuando::Nunca))
{
    // The default file chooser; importaSerie calls it through the member at each click, so a
    // replacement set after construction takes effect.
    escolheArquivo = ArquivoDeEntrada;
    // The braces fill the record by position, so the values must keep the order of Fronteira's
    // members: rows, series, series table, step, value, kind and interval columns. The series
    // stays null until the loop below, and the widget pointers stay null until the sub-pages are
    // built.
    aberta = {&detalhe(QStringLiteral("SELECT F.*, S.SE1NOME FROM FRONTABERTAPRADUN F INNER JOIN SECAO1D S ON "
                                      "S.SE1ID = F.SE1ID WHERE F.MH1ID = :MH1ID ORDER BY S.SE1NOME"),
                       InvalidaQuando::PostEDelete),
              nullptr,
              "ELEVFRONTABERTAVARIAVELPRADUN",
              col::ELEVFRONTABERTAVARIAVELPRADUN::EFAPASSOTEMPO,
              col::ELEVFRONTABERTAVARIAVELPRADUN::EFAELEVACAO,
              col::KELVRA1D::MH1TIPOFRONTABERTA,
              col::KELVRA1D::MH1INTTEMPOFRONTABERTA};
    // The same layout as the open boundary. The inner join leaves out an upstream row whose
    // section does not exist in SECAO1D.
    montante = {&detalhe(QStringLiteral("SELECT F.*, S.SE1NOME FROM FRONTMONTANTEPRADUN F INNER JOIN SECAO1D S ON "
                                        "S.SE1ID = F.SE1ID WHERE F.MH1ID = :MH1ID ORDER BY S.SE1NOME"),
                         InvalidaQuando::PostEDelete),
                nullptr,
                "VAZAOMONTANTEPRADUN",
                col::VAZAOMONTANTEPRADUN::VMHPASSOTEMPO,
                col::VAZAOMONTANTEPRADUN::VMHVAZAO,
                col::KELVRA1D::MH1TIPOFRONTMONT,
                col::KELVRA1D::MH1INTTEMPOFRONTMONT};
    // The left join matters here: a lateral row with no matching section still appears in the
    // list, with an empty name, where an inner join would hide it.
    lateral = {&detalhe(QStringLiteral("SELECT F.*, S.SE1NOME FROM FRONTLATERALPRADUN F LEFT JOIN SECAO1D S ON "
                                       "S.SE1ID = F.SE1ID WHERE F.MH1ID = :MH1ID ORDER BY S.SE1NOME"),
                        InvalidaQuando::PostEDelete),
               nullptr,
               "VAZAOLATERALPRADUN",
               col::VAZAOLATERALPRADUN::VLTPASSOTEMPO,
               col::VAZAOLATERALPRADUN::VLTVAZAO,
               col::KELVRA1D::MH1TIPOVAZAOLAT,
               col::KELVRA1D::MH1INTTEMPOVAZAOLAT};
    // Each series is a detail of its own row dataset, so the three row datasets must already be
    // set when this loop runs.
    for (Fronteira* f : {&aberta, &montante, &lateral}) {
        // The first column names each list's table: its updates go there.
        f->serie = &subDetalhe(*f->linhas, sqlSerie(f->tabelaSerie, f->colunaPasso, f->colunaPassoTempo),
                               InvalidaQuando::PostEDelete);
        // The time column comes from the select, so a stored row needs it computed anew.
        recalculaAposGravar(*f->serie);
    }
    // A new lateral row gets the model's key here, since the list selects by MH1ID and the user
    // fills in only the section and the discharge.
    lateral.linhas->OnNewRecord = [this](corvane::SqlDataset& ds) {
        ds.FieldByName(nome(col::KELVRA1D::MH1ID)).setValue(janela.IdModelo());
    };
    // A lateral inflow enters along a reach, never at its ends or junctions.
    encadeia(lateral.linhas->BeforePost, [this](corvane::SqlDataset& ds) {
        const int se1id = ds.FieldByName(nome(col::SECAO1D::SE1ID)).AsInteger();
        // The type is read from the table because the row holds only the section's key. Only type
        // 2 passes; a missing or null type converts to 0 and is therefore refused as well.
        const QVariant tipo = ValorVinculado(QStringLiteral("SELECT SE1TIPO FROM SECAO1D WHERE SE1ID = ?1"), {se1id});
        if (tipo.toInt() != 2)
            janela.Recusa(lateral.grade,
                          traduz(QT_TRANSLATE_NOOP("Corvane",
                                                   "Não pode entrar com vazão lateral em seção de fronteira ou "
                                                   "de junção de trechos. Selecione uma seção próxima "
                                                   "apropriada.")));
    });
    for (Fronteira* f : {&aberta, &montante, &lateral}) {
        // These links are added before the buttons exist, which is why atualizaBotoes tests each
        // pointer before using it.
        f->serie->AddDataLink([this](corvane::DataEvent, int) { atualizaBotoes(); });
        // The formats are set after opening, when the fields can be found, and a name that is not
        // found is skipped. Both columns show four decimals, so 12.5 reads 12.5000.
        encadeia(f->serie->AfterOpen, [f](corvane::SqlDataset& ds) {
            for (const char* c : {"TEMPO", f->colunaValor})
                if (TField* campo = ds.FindField(QString::fromLatin1(c)))
                    campo->setDisplayFormat(QStringLiteral("#0.0000"));
        });
    }
    // The lateral rows need a link of their own, because their remove button depends on the rows
    // and not on the series.
    lateral.linhas->AddDataLink([this](corvane::DataEvent, int) { atualizaBotoes(); });
    ColocaNaAba(abasDe("tabFronteira"), 1);
    montaAberta();
    montaVazao(montante, "tabMontante", "Montante", QT_TRANSLATE_NOOP("Corvane", "Vazão a Montante"),
               {coluna("SE1NOME", QT_TRANSLATE_NOOP("Corvane", "Seção")),
                coluna(col::FRONTMONTANTEPRADUN::FTMTALUDE, QT_TRANSLATE_NOOP("Corvane", "Talude (m)")),
                coluna(col::FRONTMONTANTEPRADUN::FTMVAZAO, QT_TRANSLATE_NOOP("Corvane", "Vazão (m³/s)"))});
    montaVazao(lateral, "tabLateral", "Lateral", QT_TRANSLATE_NOOP("Corvane", "Vazão Lateral"),
               {coluna("SE1NOME", QT_TRANSLATE_NOOP("Corvane", "Seção")),
                coluna(col::FRONTLATERALPRADUN::FLTVAZAO, QT_TRANSLATE_NOOP("Corvane", "Vazão (m³/s)"))});
    // The lateral rows' section is picked among the mesh's by name.
    std::vector<TGridColumn> cols = lateral.grade->Columns();
    // Column 0 is the section column given first in the montaVazao call above. It is switched from
    // the joined name to the key, so that a pick writes SE1ID while the grid shows SE1NOME from
    // the look-up. The columns are edited in a copy, which has no effect until setColumns hands it
    // back.
    cols[0].FieldName = nome(col::SECAO1D::SE1ID);
    cols[0].LookupDataSet = &sqlListaSecao;
    cols[0].KeyFieldName = nome(col::SECAO1D::SE1ID);
    cols[0].ListFieldNames = nome(col::SECAO1D::SE1NOME);
    lateral.grade->setColumns(cols);
    QWidget* tab = aba("tabLateral");
    btnInsereSecaoLateral = botao(tab, "btnInsereSecaoLateral", QT_TRANSLATE_NOOP("Corvane", "Insere"),
                                  QT_TRANSLATE_NOOP("Corvane", "Insere uma informação de fronteira lateral"),
                                  [this] { protegido([this] { insereLateral(); }); });
    btnRemoveVazaoLateral = botao(tab, "btnRemoveVazaoLateral", QT_TRANSLATE_NOOP("Corvane", "Remove"), nullptr,
                                  [this] { protegido([this] { removeLateral(); }); });
    for (TBitBtnZv* b : {btnInsereSecaoLateral, btnRemoveVazaoLateral})
        b->setProperty("ActionType", atChange);
    // The cast relies on montaVazao having given this tab a QVBoxLayout.
    auto* lay = static_cast<QVBoxLayout*>(tab->layout());
    // The grid's place is read before comBotoes puts the grid into a new layout. The kind selector
    // is at 0 and the grid at 1, so the grid with its buttons goes back in at 1, above the
    // sub-pages.
    const int i = lay->indexOf(lateral.grade);
    lay->insertLayout(i, comBotoes(lateral.grade, {btnInsereSecaoLateral, btnRemoveVazaoLateral}), 1);
}

// Builds the series page shared by the three boundaries and stores its grid and buttons in `f`.
// The button handlers keep a reference to `f`, so it must be one of the page's members and never a
// local copy. The caller puts the returned widget into its stack.
QWidget* TPaginaFronteira1D::montaSerie(Fronteira& f, QWidget* pai, const char* sufixo)
{
    auto* w = new QWidget(pai);
    w->setObjectName(QStringLiteral("pagSerie%1").arg(QLatin1String(sufixo)));
    auto* lay = new QVBoxLayout(w);
    auto* fi = new QFormLayout;
    auto* intervalo = new TDBEditZv(w);
    intervalo->setObjectName(QStringLiteral("txtIntervalo%1").arg(QLatin1String(sufixo)));
    // The interval is bound to the model's record and not to the series: one value per boundary,
    // which sets the times of the series of all its sections.
    intervalo->setDataSource(janela.srcModelo());
    intervalo->setDataField(nome(f.colunaPassoTempo));
    fi->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Intervalo de Tempo (s)")), intervalo);
    lay->addLayout(fi);
    // The name pointer comes from a temporary byte array and is valid only until this call ends.
    f.gradeSerie =
        grade(w, QStringLiteral("grdSerie%1").arg(QLatin1String(sufixo)).toLatin1().constData(), fonte(w, *f.serie),
              {coluna(f.colunaPasso, QT_TRANSLATE_NOOP("Corvane", "Passo")),
               coluna("TEMPO", QT_TRANSLATE_NOOP("Corvane", "Tempo (s)")),
               coluna(f.colunaValor, QT_TRANSLATE_NOOP("Corvane", "Valor"))});
    f.btnInsere =
        botao(w, "btnInserePasso", QT_TRANSLATE_NOOP("Corvane", "Insere"),
              QT_TRANSLATE_NOOP("Corvane", "Insere um item"), [this, &f] { protegido([&] { inserePasso(f); }); });
    f.btnRemove = botao(w, "btnRemovePasso", QT_TRANSLATE_NOOP("Corvane", "Remove"),
                        QT_TRANSLATE_NOOP("Corvane", "Remove o item selecionado"),
                        [this, &f] { protegido([&] { removePasso(f); }); });
    f.btnImporta = botao(w, "btnImportaSerie", QT_TRANSLATE_NOOP("Corvane", "Importa..."), nullptr,
                         [this, &f] { protegido([&] { importaSerie(f); }); });
    // The three pages create their buttons under the same base names; the suffix tells them apart,
    // as in btnInserePassoAberta and btnInserePassoLateral.
    for (TBitBtnZv* b : {f.btnInsere, f.btnRemove, f.btnImporta}) {
        b->setObjectName(b->objectName() + QLatin1String(sufixo));
        b->setProperty("ActionType", atChange);
    }
    lay->addLayout(comBotoes(f.gradeSerie, {f.btnInsere, f.btnRemove, f.btnImporta}), 1);
    return w;
}

// Builds the open-boundary tab. The order in which pages enter the stack is fixed by mostraTipo: 0
// blank, 1 the dated tide, 2 the series.
void TPaginaFronteira1D::montaAberta()
{
    QWidget* tab = aba("tabAberta");
    auto* lay = new QVBoxLayout(tab);
    // Captions and stored values pair up by position, and the values are not in numeric order: the
    // third choice stores 4 and the fourth stores 3. Moving a caption without its value would
    // change what is saved.
    aberta.tipo = radios(
        tab, janela.srcModelo(), "rgrTipoFronteiraAberta", col::KELVRA1D::MH1TIPOFRONTABERTA,
        QT_TRANSLATE_NOOP("Corvane", "Tipo"),
        {traduz(QT_TRANSLATE_NOOP("Corvane", "Apenas valores permanentes")),
         traduz(QT_TRANSLATE_NOOP("Corvane", "Valores genéricos calculados via constantes harmônicas dadas")),
         traduz(QT_TRANSLATE_NOOP("Corvane", "Valores datados calculados via constantes harmônicas dadas")),
         traduz(QT_TRANSLATE_NOOP("Corvane", "Valores dados ou importados de arquivo")),
         traduz(QT_TRANSLATE_NOOP("Corvane", "Acoplamento com Modelo 2DH"))},
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("6")});
    lay->addWidget(aberta.tipo);
    // The phase difference must stay the third column, since mostraTipo hides it by its index, 2.
    aberta.grade = grade(tab, "grdFrontAberta", fonte(tab, *aberta.linhas),
                         {coluna("SE1NOME", QT_TRANSLATE_NOOP("Corvane", "Seção")),
                          coluna(col::FRONTABERTAPRADUN::FTAELEVACAO, QT_TRANSLATE_NOOP("Corvane", "Nível Médio (m)")),
                          coluna(col::FRONTABERTAPRADUN::FTADEFASAGEM, QT_TRANSLATE_NOOP("Corvane", "Dif. Fase (s)"))});
    lay->addWidget(aberta.grade, 1);
    aberta.subPaginas = nomeado<QStackedWidget>(tab, "bokTipoAberta");
    aberta.subPaginas->addWidget(new QWidget(aberta.subPaginas));
    auto* datada = new QWidget(aberta.subPaginas);
    datada->setObjectName(QStringLiteral("pagMareDatada"));
    auto* fd = new QFormLayout(datada);
    campo<TDBDateEditZv>(fd, janela.srcModelo(), "txtDataInicialMare", col::KELVRA1D::PRADUNATAINICIALMARE,
                         QT_TRANSLATE_NOOP("Corvane", "Data Inicial"));
    campo(fd, janela.srcModelo(), "txtDistanciaMinima", col::KELVRA1D::PRADUNISTANCIAMINIMA,
          QT_TRANSLATE_NOOP("Corvane", "Distância Mínima "));
    campo(fd, janela.srcModelo(), "txtPotencia", col::KELVRA1D::MH1POTENCIA, QT_TRANSLATE_NOOP("Corvane", "Potência"));
    aberta.subPaginas->addWidget(datada);
    aberta.subPaginas->addWidget(montaSerie(aberta, aberta.subPaginas, "Aberta"));
    lay->addWidget(aberta.subPaginas, 1);
    QObject::connect(aberta.tipo, &TRadioGroupZv::itemIndexChanged, tab, [this] { mostraTipo(aberta); });
}

// Builds the upstream and the lateral tab, which differ in their columns and names. The stack gets
// a blank page at 0 and the series at 1, the indexes that mostraTipo uses. As in montaSerie, `f`
// is captured by reference and must outlive the widgets.
void TPaginaFronteira1D::montaVazao(Fronteira& f, const char* nomeAba, const char* sufixo, const char* titulo,
                                    const std::vector<TGridColumn>& colunas)
{
    (void)titulo;
    QWidget* tab = aba(nomeAba);
    auto* lay = new QVBoxLayout(tab);
    f.tipo =
        radios(tab, janela.srcModelo(), "", f.colunaTipo, QT_TRANSLATE_NOOP("Corvane", "Tipo"),
               {traduz(QT_TRANSLATE_NOOP("Corvane", "Permanente")), traduz(QT_TRANSLATE_NOOP("Corvane", "Variável"))},
               {QStringLiteral("0"), QStringLiteral("1")});
    // The selector and the grid are created without a name and receive one with the suffix, such
    // as rgrTipoVazaoMontante, as both tabs pass through here.
    f.tipo->setObjectName(QStringLiteral("rgrTipoVazao%1").arg(QLatin1String(sufixo)));
    lay->addWidget(f.tipo);
    f.grade = grade(tab, "", fonte(tab, *f.linhas), colunas);
    f.grade->setObjectName(QStringLiteral("grd%1").arg(QLatin1String(sufixo)));
    lay->addWidget(f.grade, 1);
    f.subPaginas = new QStackedWidget(tab);
    f.subPaginas->setObjectName(QStringLiteral("bokTipo%1").arg(QLatin1String(sufixo)));
    f.subPaginas->addWidget(new QWidget(f.subPaginas));
    f.subPaginas->addWidget(montaSerie(f, f.subPaginas, sufixo));
    lay->addWidget(f.subPaginas, 1);
    QObject::connect(f.tipo, &TRadioGroupZv::itemIndexChanged, tab, [this, &f] { mostraTipo(f); });
}

// Reads the kind from the model's dataset, not from the radio group, and turns it into a stack
// index. A kind without a page of its own, or an empty one, shows the blank page.
void TPaginaFronteira1D::mostraTipo(Fronteira& f)
{
    auto& r = janela.tblModelo();
    // An empty dataset in the insert state does hold a record being typed, so its kind is read;
    // otherwise an empty or closed dataset counts as having no kind.
    const bool vazio = !r.Active() || (r.IsEmpty() && r.State() != dsInsert);
    const QString tipo = vazio ? QString() : r.FieldByName(nome(f.colunaTipo)).AsString().trimmed();
    if (&f == &aberta) {
        // Kind 4 shows the dated tide, kind 3 the series, and 1, 2 and 6 the blank page.
        aberta.subPaginas->setCurrentIndex(tipo == QLatin1String("4") ? 1 : tipo == QLatin1String("3") ? 2 : 0);
        // The phase difference only counts for the harmonic kinds.
        const bool fase = tipo == QLatin1String("2") || tipo == QLatin1String("4");
        aberta.grade->setColumnHidden(2, !fase);
        return;
    }
    f.subPaginas->setCurrentIndex(tipo == QLatin1String("1") ? 1 : 0);
}

void TPaginaFronteira1D::registroAtual()
{
    for (Fronteira* f : {&aberta, &montante, &lateral})
        mostraTipo(*f);
}

// Reacts to a single column name. An empty name matches none of them, so a change of record goes
// through registroAtual instead.
void TPaginaFronteira1D::campoAlterado(const QString& c)
{
    for (Fronteira* f : {&aberta, &montante, &lateral}) {
        if (c == nome(f->colunaTipo))
            mostraTipo(*f);
        // The times of a series follow the model's start and step.
        if ((c == nome(f->colunaPassoTempo) || c == nome(col::KELVRA1D::MH1TEMPOINICIAL)) && f->serie->Active())
            f->serie->Requery();
    }
}

void TPaginaFronteira1D::bloqueio(bool editavel)
{
    (void)editavel;
}

// Adds a step with value 0 to the current section's series and leaves the cursor on it. Without a
// current row there is no section to attach it to, and nothing happens.
void TPaginaFronteira1D::inserePasso(Fronteira& f)
{
    // A row still being edited is posted first, so the keys read below are those of a stored row.
    corvane::postPendingEdit(*f.linhas);
    if (&f == &aberta)
        corvane::postPendingEdit(janela.tblModelo());
    if (!f.linhas->Active() || f.linhas->IsEmpty())
        return;
    const int mh1id = f.linhas->FieldByName(nome(col::KELVRA1D::MH1ID)).AsInteger();
    const int se1id = f.linhas->FieldByName(nome(col::SECAO1D::SE1ID)).AsInteger();
    // The next number comes from the table: steps 1 to 4 give 5, and an empty series gives 0 + 1 =
    // 1.
    const int proximo =
        ValorVinculado(QStringLiteral("SELECT COALESCE(MAX(%1), 0) + 1 FROM %2 WHERE MH1ID = ?1 AND SE1ID = ?2")
                           .arg(QLatin1String(f.colunaPasso), QLatin1String(f.tabelaSerie)),
                       {mh1id, se1id})
            .toInt();
    ExecutaVinculado(QStringLiteral("INSERT INTO %1 (MH1ID, SE1ID, %2, %3) VALUES (?1, ?2, ?3, 0)")
                         .arg(QLatin1String(f.tabelaSerie), QLatin1String(f.colunaPasso), QLatin1String(f.colunaValor)),
                     {mh1id, se1id, proximo});
    f.serie->Requery();
    // The query orders by step, so the last record is the one just inserted.
    f.serie->Last();
    janela.InvalidaVerificacao();
}

void TPaginaFronteira1D::removePasso(Fronteira& f)
{
    if (!f.serie->Active() || f.serie->IsEmpty())
        return;
    // Keys and step are copied out before the question and the removal, and the requery comes
    // after both.
    const int mh1id = f.serie->FieldByName(nome(col::KELVRA1D::MH1ID)).AsInteger();
    const int se1id = f.serie->FieldByName(nome(col::SECAO1D::SE1ID)).AsInteger();
    const int passo = f.serie->FieldByName(nome(f.colunaPasso)).AsInteger();
    if (!pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção do valor?"))))
        return;
    // Only the series of this section is renumbered.
    RemovePassoRenumerando(QString::fromLatin1(f.tabelaSerie), nome(f.colunaPasso),
                           QStringLiteral("MH1ID = ?1 AND SE1ID = ?2"), {mh1id, se1id}, passo);
    f.serie->Requery();
    janela.InvalidaVerificacao();
}

// Replaces or extends the series of the current section from a file. The upstream boundary has a
// reader of its own; the open and lateral ones share the general table import.
void TPaginaFronteira1D::importaSerie(Fronteira& f)
{
    if (!f.linhas->Active() || f.linhas->IsEmpty())
        return;
    // The keys come from the boundary's row, as the series itself may still be empty.
    const int mh1id = f.linhas->FieldByName(nome(col::KELVRA1D::MH1ID)).AsInteger();
    const int se1id = f.linhas->FieldByName(nome(col::SECAO1D::SE1ID)).AsInteger();
    const QString arquivo = escolheArquivo();
    // A cancelled choice leaves the series and the model's verification untouched.
    if (arquivo.isEmpty())
        return;
    TCursorEspera espera;
    if (&f == &montante) {
        QStringList linhas;
        if (!readUserTextLines(arquivo, linhas))
            return erro(traduz(QT_TRANSLATE_NOOP("Corvane", "Não foi possível abrir o arquivo.")));
        // The whole series is replaced, or kept when a line fails.
        f.serie->Close();
        try {
            ImportaVazaoMontante(linhas, mh1id, se1id);
        } catch (const TErroImportacao& e) {
            // The dataset is reopened on this path too, then each message is shown. The return
            // skips the invalidation below, since the series was kept.
            f.serie->Open();
            for (const QString& t : e.textos)
                erro(t);
            return;
        }
        f.serie->Open();
    } else {
        // Appended to or replacing the series, as the user answers.
        ImportaTabela(arquivo, QString::fromLatin1(f.tabelaSerie), {QStringLiteral("SE1ID"), QStringLiteral("MH1ID")},
                      {se1id, mh1id},
                      {{nome(f.colunaPasso), tcContador, 0, {}, false}, {nome(f.colunaValor), tcReal, 2, {}, false}},
                      f.serie->RecordCount(), {}, QString(), uiImportacao());
        f.serie->Requery();
    }
    janela.InvalidaVerificacao();
}

void TPaginaFronteira1D::insereLateral()
{
    corvane::postPendingEdit(*lateral.linhas);
    // The new row is only opened here; its section is checked when it is posted, after the user
    // has picked one in the focused grid.
    lateral.linhas->Append();
    lateral.grade->setFocus();
}

void TPaginaFronteira1D::removeLateral()
{
    if (!lateral.linhas->Active() || lateral.linhas->IsEmpty())
        return;
    if (!pergunta(traduz(QT_TRANSLATE_NOOP("Corvane", "Confirma a remoção da seção?"))))
        return;
    lateral.linhas->Delete();
    janela.InvalidaVerificacao();
}

// Runs on the events of the linked datasets and allows a removal only where there is a record to
// remove.
void TPaginaFronteira1D::atualizaBotoes()
{
    // Active is tested first, so a closed dataset is never asked whether it is empty.
    const auto nivel = [](TADOQueryZv* ds) { return ds->Active() && !ds->IsEmpty() ? alFull : alReadOnly; };
    if (btnRemoveVazaoLateral)
        btnRemoveVazaoLateral->S()->setAccessLevel(nivel(lateral.linhas));
    for (Fronteira* f : {&montante, &lateral})
        if (f->btnRemove)
            f->btnRemove->S()->setAccessLevel(nivel(f->serie));
}
