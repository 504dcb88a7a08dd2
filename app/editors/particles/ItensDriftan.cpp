/*
 * Builds and runs the editing parts that work on one row of a particle list. The dialog takes a
 * dataset through executa, which opens the row for insert or edit, applies the thickness rule and
 * shows the window; aceita checks and posts, and the other ways out cancel. The page steps importa
 * and copia post pending edits first and then re-read the list from the database. MontaDecaimento
 * returns the decay widgets already wired, with a page for each kind.
 */
#include "ItensDriftan.h"

#include "ConstrutorForm.h"
#include "DBControls.h"
#include "DataSource.h"
#include "DatabaseError.h"
#include "FileDialogs.h"
#include "TAppControl.h"
#include "WindowParts.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

// The dialog is static: it is built on the first call, with its captions translated at that
// moment, and the later calls share it.
QString EscolheArquivoImportacao(QWidget* pai)
{
    static TFileDialogZv dlgImporta(
        TFileDialogZv::Open, QCoreApplication::translate("Corvane", "Importação"), QStringLiteral("txt"),
        {QCoreApplication::translate("Corvane", "Arquivos de Texto (*.txt)"), QStringLiteral("*.inp (*.inp)"),
         QCoreApplication::translate("Corvane", "Todos os Arquivos (*.*)")},
        1, true);
    return dlgImporta.Execute(pai) ? dlgImporta.FileName() : QString();
}

void ValorInicial(corvane::SqlDataset& ds, const char* campo, const QVariant& valor)
{
    if (TField* f = ds.FindField(QString::fromLatin1(campo)))
        f->setValue(valor);
}

// The pending edit is posted before the file is asked for, so the key's row is stored before rows
// are imported under it. The verification is dropped only when the import reports success, but
// `reabre` is read again after a refusal too, so the list shows what the database holds.
void TPaginaItensML::importa(corvane::SqlDataset& lista, int chave, const Importador& importador,
                             corvane::SqlDataset& reabre)
{
    if (chave <= 0)
        return;
    corvane::postPendingEdit(lista);
    const QString arquivo = escolheArquivo();
    if (arquivo.isEmpty())
        return;
    if (importador(arquivo, chave, uiImportacao()))
        janela.InvalidaVerificacao();
    reabre.Requery();
}

// The post stands outside the try, so its error goes up to the caller and nothing is copied.
// Requery loses the place in the list, which is why the copier returns the new key and Locate
// looks for it.
void TPaginaItensML::copia(corvane::SqlDataset& lista, const QString& campoId, const std::function<int(int)>& copiador)
{
    const int atual = ChaveAtual(lista, campoId);
    if (atual <= 0)
        return;
    corvane::postPendingEdit(lista);
    TCursorEspera espera;
    try {
        const int nova = copiador(atual);
        lista.Requery();
        lista.Locate(campoId, {nova});
        janela.InvalidaVerificacao();
    } catch (const std::exception& e) {
        // Rolled back; the user is told as well as the log.
        const QString texto = QString::fromUtf8(e.what());
        if (AppControl)
            AppControl->AddLog(texto);
        erro(texto);
    }
}

TDialogoItemML::TDialogoItemML(QWidget* pai, TDataSource* fonte, const Nomes& nomes)
    : QDialog(pai), fonte_(fonte), nomes_(nomes)
{
    setObjectName(QString::fromLatin1(nomes.dialogo));
    setWindowTitle(traduz(nomes.titulo));
    auto* lay = new QVBoxLayout(this);
    // Must exist before the first call of edit, which falls back to it when no form is given.
    campos = new QFormLayout;
    lay->addLayout(campos);
    // The comparison goes through string_view so that it looks at the text; two const char* would
    // compare addresses.
    txtNumero = edit(nomes.numero == std::string_view("FONNUMERO") ? "txtNumeroFonte" : "txtNumeroRegiao", nomes.numero,
                     QT_TRANSLATE_NOOP("Corvane", "Número"));
    chkUsaProf = nomeado<QCheckBox>(this, nomes.chkUsaProf);
    chkUsaProf->setText(traduz(nomes.usaProf == std::string_view("FONUSAPROFLOCAL")
                                   ? QT_TRANSLATE_NOOP("Corvane", "Espessura da coluna de água local")
                                   : QT_TRANSLATE_NOOP("Corvane", "Usa a profundidade local para o cálculo")));
    // The flag is inverted: a checked box stores "0" and a clear one "1". The signal is clicked,
    // which setChecked does not emit, so regraEspessura can refresh the box without writing to the
    // row.
    QObject::connect(chkUsaProf, &QCheckBox::clicked, this, corvane::guarded(chkUsaProf, [this](bool on) {
                         corvane::SqlDataset* ds = fonte_->DataSet();
                         if (ds && ds->Active() && corvane::isEditing(*ds))
                             ds->FieldByName(QString::fromLatin1(nomes_.usaProf))
                                 .setValue(on ? QStringLiteral("0") : QStringLiteral("1"));
                         regraEspessura();
                     }));
    lay->addWidget(chkUsaProf);
    auto* f = new QFormLayout;
    txtEspessura = edit(nomes.txtEspessura, nomes.espessura, QT_TRANSLATE_NOOP("Corvane", "Espessura Definida"), f);
    lay->addLayout(f);
    botoes_ = new QStackedWidget(this);
    auto* edicao = new QWidget(botoes_);
    auto* le = new QHBoxLayout(edicao);
    le->addStretch(1);
    btnAceita = botao(edicao, nomes.aceita, QT_TRANSLATE_NOOP("Corvane", "Aceita"), nullptr, le);
    btnCancela = botao(edicao, "btnCancelaItem", QT_TRANSLATE_NOOP("Corvane", "Cancela"), nullptr, le);
    auto* leitura = new QWidget(botoes_);
    auto* ll = new QHBoxLayout(leitura);
    ll->addStretch(1);
    btnFecha = botao(leitura, "btnFechaItem", QT_TRANSLATE_NOOP("Corvane", "Fecha"),
                     QT_TRANSLATE_NOOP("Corvane", "Fecha o Diálogo"), ll);
    // The order matters: executa picks page 0 for editing and page 1 for showing by index.
    botoes_->addWidget(edicao);
    botoes_->addWidget(leitura);
    lay->addWidget(botoes_);
    // If aceita throws, accept is not reached and the dialog stays open with the row still in
    // edit.
    connect(btnAceita, &QPushButton::clicked, this, corvane::guarded(this, [this] {
                if (aceita())
                    accept();
            }));
    connect(btnCancela, &QPushButton::clicked, this, corvane::guarded(btnCancela, [this] {
                if (corvane::SqlDataset* ds = fonte_->DataSet(); ds && corvane::isEditing(*ds))
                    ds->Cancel();
                reject();
            }));
    connect(btnFecha, &QPushButton::clicked, this, &QDialog::reject);
    mostra = [](TDialogoItemML& d) { return d.exec() == QDialog::Accepted; };
}

TDBEditZv* TDialogoItemML::edit(const char* nome, const char* coluna, const char* rotulo, QFormLayout* f)
{
    auto* e = campo(f ? f : campos, fonte_, nome, coluna, rotulo, 10);
    return e;
}

// Brings the box and the thickness edit in line with the row. With the flag at "1" in edit mode
// and concentrations computed, the box is clear and the edit enabled; with the flag at "0" the box
// is checked and the edit disabled.
void TDialogoItemML::regraEspessura()
{
    corvane::SqlDataset* ds = fonte_->DataSet();
    // A first row being inserted may still leave the dataset empty, so the insert state counts as
    // having a row.
    if (!ds || !ds->Active() || (ds->IsEmpty() && ds->State() != dsInsert))
        return;
    // Only "1" means a thickness of the user's own; an unset flag is shown as local depth.
    const bool local = ds->FieldByName(QString::fromLatin1(nomes_.usaProf)).AsString() != QLatin1String("1");
    chkUsaProf->setChecked(local);
    const bool editavel = modo_ != ModoDialogo::Mostra;
    chkUsaProf->setEnabled(editavel && calcula_);
    txtEspessura->setEnabled(editavel && calcula_ && !local);
}

// The mode and `calcula` are stored first because regraEspessura reads them. The row is opened
// before the rule is applied, so a new row is judged by its own initial values.
bool TDialogoItemML::executa(ModoDialogo modo, bool calcula, QWidget* foco)
{
    modo_ = modo;
    calcula_ = calcula;
    corvane::SqlDataset* ds = fonte_->DataSet();
    if (!ds || !ds->Active())
        return false;
    const bool editavel = modo != ModoDialogo::Mostra;
    botoes_->setCurrentIndex(editavel ? 0 : 1);
    // Searches all child edits, so those a page added through edit follow the mode as well.
    for (TDBEditZv* e : findChildren<TDBEditZv*>())
        e->S()->setAccessLevel(editavel ? alFull : alReadOnly);
    if (modo == ModoDialogo::Insere)
        ds->Append();
    else if (modo == ModoDialogo::Edita)
        ds->Edit();
    regraEspessura();
    (foco ? foco : txtNumero)->setFocus();
    const bool ok = mostra(*this);
    // Closing by Esc or the title bar does not pass through btnCancela, so an open edit is dropped
    // here.
    if (!ok && corvane::isEditing(*ds))
        ds->Cancel();
    return ok;
}

bool TDialogoItemML::aceita()
{
    corvane::SqlDataset* ds = fonte_->DataSet();
    if (!ds)
        return false;
    // Moves the typed text into the fields, so the check and the post see the last entry even if
    // its edit still has the focus.
    for (TDBEditZv* e : findChildren<TDBEditZv*>())
        e->UpdateData();
    // A thickness of 0 is refused only with the flag at "1"; with local depth the column is not
    // looked at.
    if (ds->FieldByName(QString::fromLatin1(nomes_.usaProf)).AsString() == QLatin1String("1") &&
        ds->FieldByName(QString::fromLatin1(nomes_.espessura)).AsFloat() == 0) {
        txtEspessura->setFocus();
        throw corvane::ComponentError(traduz(QT_TRANSLATE_NOOP(
            "Corvane",
            "A altura da camada utilizada no cálculo da concentração deve ser preenchida com um valor maior que 0.")));
    }
    ds->Post();
    return true;
}

// Kinds 1 and 2 have pages of the same number. Anything else, including -1 for no choice, shows
// the blank page 0.
void TGrupoDecaimento::mostraPagina()
{
    const int i = rgrTipo->ItemIndex();
    paginas->setCurrentIndex(i == 1 ? 1 : i == 2 ? 2 : 0);
}

TGrupoDecaimento MontaDecaimento(QWidget* pai, TDataSource* item, TDataSource* curva, const TNomesDecaimento& n)
{
    TGrupoDecaimento g;
    g.grupo = nomeado<QGroupBox>(pai, n.grupo);
    g.grupo->setTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Decaimento")));
    auto* lay = new QHBoxLayout(g.grupo);
    // The stored values "0", "1" and "2" equal the item indexes, and the pages below are added in
    // the same order: blank, T90, curve. A new kind has to be added in all three places and in
    // mostraPagina.
    g.rgrTipo = radios(g.grupo, item, n.tipo, n.tipoColuna, QT_TRANSLATE_NOOP("Corvane", "Tipo"),
                       {traduz(QT_TRANSLATE_NOOP("Corvane", "Sem decaimento")),
                        traduz(QT_TRANSLATE_NOOP("Corvane", "Decaimento de primeira ordem")),
                        traduz(QT_TRANSLATE_NOOP("Corvane", "Com curva de decaimento"))},
                       {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
    lay->addWidget(g.rgrTipo);
    g.paginas = new QStackedWidget(g.grupo);
    g.paginas->addWidget(new QWidget(g.paginas));
    auto* t90 = new QWidget(g.paginas);
    auto* f = new QFormLayout(t90);
    g.txtT90 = campo(f, item, n.t90, n.t90Coluna, QT_TRANSLATE_NOOP("Corvane", "Valor do T90 (seg.)"), 10);
    g.paginas->addWidget(t90);
    auto* pc = new QWidget(g.paginas);
    auto* lc = new QVBoxLayout(pc);
    g.grdCurva = new TGridZv(pc);
    g.grdCurva->setObjectName(QString::fromLatin1(n.grade));
    g.grdCurva->setDataSource(curva);
    g.grdCurva->setAllowPaste(true);
    // Tab is the separator that spreadsheets put between copied cells.
    g.grdCurva->setClipboardDelimiter(QLatin1Char('\t'));
    TGridColumn tempo, dec;
    tempo.FieldName = QString::fromLatin1(n.tempoColuna);
    tempo.Caption = traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo de Vida (s)"));
    dec.FieldName = QString::fromLatin1(n.decaimentoColuna);
    dec.Caption = traduz(QT_TRANSLATE_NOOP("Corvane", "Decaimento"));
    g.grdCurva->setColumns({tempo, dec});
    g.grdCurva->setMinimumHeight(90);
    g.btnInsere = botao(pc, n.insere, nullptr, QT_TRANSLATE_NOOP("Corvane", "Insere um valor de decaimento"));
    g.btnInsere->setText(QStringLiteral("+"));
    g.btnRemove = botao(pc, n.remove, nullptr, QT_TRANSLATE_NOOP("Corvane", "Remove o decaimento selecionado"));
    g.btnRemove->setText(QStringLiteral("-"));
    g.btnImporta = botao(pc, n.importa, nullptr, QT_TRANSLATE_NOOP("Corvane", "Importa a curva de decaimento"));
    g.btnImporta->setText(QStringLiteral("..."));
    lc->addLayout(comBotoes(g.grdCurva, {g.btnInsere, g.btnRemove, g.btnImporta}));
    g.paginas->addWidget(pc);
    lay->addWidget(g.paginas, 1);
    // Captures the stack pointer and not `g`, which is a local returned by value. With the stack
    // as context, the connection ends when it is destroyed. The mapping repeats mostraPagina.
    QObject::connect(g.rgrTipo, &TRadioGroupZv::itemIndexChanged, g.paginas, [p = g.paginas](int i) {
        p->setCurrentIndex(i == 1 ? 1 : i == 2 ? 2 : 0);
    });
    return g;
}
