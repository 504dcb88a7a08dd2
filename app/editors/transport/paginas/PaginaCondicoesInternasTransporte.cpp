/*
 * Builds the page that edits the internal conditions of a transport model, one substance at a
 * time. The constructor binds the grids, edits and radio buttons to two datasets of the data
 * module: sqlNosRecirc holds the conditions and sqlNosRecircVar the time steps of the variable
 * ones. A change of substance tab, model type or model record goes through
 * tbcCondicaoInternaChange, which reloads the conditions for letra() and refreshes the flag and
 * the type's editor. Imports and copies write through routines outside the datasets, so their
 * handlers post the pending condition first and reload afterwards.
 */
#include "PaginaCondicoesInternasTransporte.h"

#include "CondicoesInternasTransporte.h"
#include "ConstrutorForm.h"
#include "DBControls.h"
#include "DelphiFormat.h"
#include "EditoresGrade.h"
#include "GridZv.h"
#include "GuardedAction.h"
#include "ImportaCondicoesInternas.h"
#include "SchemaColumns.h"
#include "SharedRoutines.h"
#include "ShellState.h"
#include "SubstanceList.h"
#include "TdmMQA.h"
#include "TextFileLines.h"
#include "TframeCondicaoInterna.h"
#include "UiImportacaoTransporte.h"

#include "DataSource.h"
#include "MessageDlg.h"

#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextStream>
#include <QVBoxLayout>

namespace {

TGridColumn coluna(const char* campo, const char* titulo)
{
    TGridColumn c;
    c.FieldName = QString::fromLatin1(campo);
    c.Caption = traduz(titulo);
    return c;
}

// A row being inserted counts as a row even in a dataset that is otherwise empty, because its
// fields can already be read and written.
bool temLinha(corvane::SqlDataset& ds)
{
    return ds.Active() && (!ds.IsEmpty() || ds.State() == dsInsert);
}

} // namespace

TPaginaCondicoesInternasTransporte::TPaginaCondicoesInternasTransporte(TJanelaModelo& j)
    : TPaginaSubstancia(j, "tabCondicaoInterna", "tbcCondicaoInterna", true)
{
    TdmMQA& d = dados();
    auto* condicoes = new TDataSource(pagina_, &d.sqlNosRecirc);
    auto* passos = new TDataSource(pagina_, &d.sqlNosRecircVar);
    frame = new TframeCondicaoInterna(pagina_);
    qobject_cast<QVBoxLayout*>(pagina_->layout())->addWidget(frame, 1);
    frame->grdCondInterna->setDataSource(condicoes);
    // The order matters: the list delegate below is attached to column 3, counted from zero, which
    // is NRETIPORECIRCULACAO. A column put before it would move the delegate to the wrong field.
    frame->grdCondInterna->setColumns({coluna("NRENORESULT", "Nó Condicionado"), coluna("NRENO_A", "Nó A"),
                                       coluna("NRENO_B", "Nó B"), coluna("NRETIPORECIRCULACAO", "Tipo")});
    // The type shows and stores the sequence of the vocabulary's row.
    frame->grdCondInterna->setItemDelegateForColumn(
        3, new TDelegadoLista(
               frame->grdCondInterna,
               [] { return ItensCodigos(QStringLiteral("TPCONDINT"), col::CODIGOSINTERNOS::CISEQ); }, true));
    // These four edits write straight to the condition's record. NREB and NREC are shared with the
    // sill's page below, so what a stored number means depends on the condition's type.
    for (auto [e, campo] : {std::pair{frame->txtParamA, "NREA"}, std::pair{frame->txtParamB, "NREB"},
                            std::pair{frame->txtParamC, "NREC"}, std::pair{frame->txtIntVariacao, "NREINTVARIACAO"}}) {
        e->setDataSource(condicoes);
        e->setDataField(QString::fromLatin1(campo));
    }
    frame->grdNosCondInternaVarTempo->setDataSource(passos);
    frame->grdNosCondInternaVarTempo->setColumns({coluna("TEMPO", "Tempo (s)"), coluna("NVTA", "Coef. Nó A"),
                                                  coluna("NVTB", "Coef. Nó B"), coluna("NVTC", "Valor Independente")});

    // The sill's crest and gate, and the duct (no values of its own).
    tabCISoleira = nomeado<QWidget>(frame->bokCondInterna, "tabCISoleira");
    auto* fs = new QFormLayout(tabCISoleira);
    // The crest is kept in NREC, the same column as parameter C of the coefficients, and the
    // gate's height further down uses NREB. Changing a condition's type therefore leaves the old
    // numbers in place under a new meaning.
    txtCotaCrista_ = campo(fs, condicoes, "txtCotaCrista", "NREC", QT_TRANSLATE_NOOP("Corvane", "Cota da crista (m)"));
    // Captions and stored values pair up by position: the second caption stores "1", the third
    // "2". Reordering one list without the other would change the meaning of saved records.
    rgrComporta_ =
        radios(tabCISoleira, condicoes, "rgrTipoComporta", "NRETIPOCOMPORTA", QT_TRANSLATE_NOOP("Corvane", "Comporta"),
               {traduz("Sem Comporta"), traduz("Abre do Nó Condicionado para o Lado B"),
                traduz("Abre do Lado B para o Nó Condicionado")},
               {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
    fs->addRow(rgrComporta_);
    txtAlturaComporta_ =
        campo(fs, condicoes, "txtAlturaComporta", "NREB", QT_TRANSLATE_NOOP("Corvane", "Altura da comporta (m)"));
    frame->bokCondInterna->addWidget(tabCISoleira);
    // The duct's page stays empty; it exists so that the stack has something to show for a type
    // without parameters, in place of the editor of the previous row.
    tabCIDuto = nomeado<QWidget>(frame->bokCondInterna, "tabCIDuto");
    frame->bokCondInterna->addWidget(tabCIDuto);

    // The button is also the context object of the connection, so the connection ends with the
    // button.
    const auto liga = [](QAbstractButton* b, std::function<void()> f) {
        QObject::connect(b, &QAbstractButton::clicked, b, corvane::guarded(b, [f = std::move(f)] { f(); }));
    };
    liga(frame->btnInsereNoRecirculacao, [this] { btnInsereNoRecirculacaoClick(); });
    liga(frame->btnRemoveCondInterna, [this] { btnRemoveCondInternaClick(); });
    liga(frame->btnImportaCondicaoInterna, [this] { btnImportaCondicaoInternaClick(); });
    liga(frame->btnInsereVarTempoCondInterna, [this] { btnInsereVarTempoCondInternaClick(); });
    liga(frame->btnremoveVarTempoCondInt, [this] { btnremoveVarTempoCondIntClick(); });
    liga(frame->btnImportaCondInterna, [this] { btnImportaCondInternaClick(); });
    // What acts on the current condition or step waits for one.
    dados().SegueLista(dados().sqlNosRecirc, {frame->btnRemoveCondInterna});
    dados().SegueLista(dados().sqlNosRecircVar, {frame->btnremoveVarTempoCondInt});
    // The clicked signal comes from the user's action and not from setChecked, so showing the flag
    // does not write it back to the model.
    liga(frame->chkConsideraCondInterna, [this] {
        corvane::SqlDataset& m = janela.tblModelo();
        // With no model row there is nowhere to store the flag, so mostraFlag puts the box back to
        // unchecked.
        if (!temLinha(m))
            return mostraFlag();
        // The record has to be in an editing state before setValue. Nothing is posted here: the
        // flag is saved or dropped together with the model's other pending changes.
        if (!corvane::isEditing(m))
            m.Edit();
        // Each substance has its own flag column, picked by the first character of letra(), so
        // letra() must not be empty here.
        m.FieldByName(ColunaComCondInterna(letra().at(0)))
            .setValue(frame->chkConsideraCondInterna->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    });
    auto* lay = qobject_cast<QVBoxLayout*>(pagina_->layout());
    auto* botoes = new QHBoxLayout;
    botao(
        pagina_, "btnExportaCondicaoInterna", QT_TRANSLATE_NOOP("Corvane", "Exporta"),
        QT_TRANSLATE_NOOP("Corvane", "Exporta as condições internas"), [this] { btnExportaCondicaoInternaClick(); },
        botoes);
    botao(
        pagina_, "btnInsereCondIntSoleiraMH", QT_TRANSLATE_NOOP("Corvane", "Inclui CI de Soleira/Duto do MH"), nullptr,
        [this] { btnInsereCondIntSoleiraMHClick(); }, botoes);
    botoes->addStretch(1);
    lay->addLayout(botoes);

    QObject::connect(abas(), &QTabBar::currentChanged, abas(), [this](int) { tbcCondicaoInternaChange(); });
    // The callback is held by the dataset and may outlive this page. The weak pointer expires with
    // vivo_, and the callback then returns before touching a destroyed frame. Closed events are
    // skipped because tbcCondicaoInternaChange closes and reopens the dataset and picks the editor
    // itself at the end.
    d.sqlNosRecirc.AddDataLink([this, vivo = std::weak_ptr<bool>(vivo_)](corvane::DataEvent e, int) {
        if (!vivo.expired() && e != corvane::DataEvent::Closed)
            vieCondInterna_TipoPropertiesChange();
    });
}

// The base class goes first, so that the reload uses the value letra() has once the type is
// applied.
void TPaginaCondicoesInternasTransporte::aplicaTipo(int tipo)
{
    TPaginaSubstancia::aplicaTipo(tipo);
    tbcCondicaoInternaChange();
}

void TPaginaCondicoesInternasTransporte::registroAtual()
{
    tbcCondicaoInternaChange();
}

// An empty name is taken as a change that may concern any field. The prefix covers the flag
// columns of the different substances, and a change to another substance's flag merely shows the
// current one again.
void TPaginaCondicoesInternasTransporte::campoAlterado(const QString& campo)
{
    if (campo.isEmpty() || campo.startsWith(QLatin1String("MT2COMCONDINTERNA"), Qt::CaseInsensitive))
        mostraFlag();
}

void TPaginaCondicoesInternasTransporte::mostraFlag()
{
    corvane::SqlDataset& m = janela.tblModelo();
    // A missing row or a missing column both give a null field, which shows as unchecked, as does
    // an empty value; just "1" checks the box.
    TField* f = temLinha(m) ? m.FindField(ColunaComCondInterna(letra().at(0))) : nullptr;
    const QSignalBlocker b(frame->chkConsideraCondInterna);
    frame->chkConsideraCondInterna->setChecked(f && f->AsString().trimmed() == QLatin1String("1"));
}

void TPaginaCondicoesInternasTransporte::tbcCondicaoInternaChange()
{
    corvane::SqlDataset& c = dados().sqlNosRecirc;
    // The pending row belongs to the substance shown until now, so it is posted before the
    // parameter changes and before Close.
    if (c.Active() && corvane::isEditing(c))
        c.Post();
    // Remembers the state because the dataset is closed for the new parameter to take effect at
    // the next Open.
    const bool aberto = c.Active();
    if (aberto)
        c.Close();
    dados().sqlNosRecirc.SetParam(QStringLiteral("NRETIPOSUBSTANCIA"), letra());
    // A dataset that was open is reopened; one that was closed is opened once the model has a row.
    // Otherwise it stays closed, and the calls below still run, to show the new substance's flag
    // and the permanent editor.
    if (aberto || temLinha(janela.tblModelo()))
        c.Open();
    mostraFlag();
    vieCondInterna_TipoPropertiesChange();
}

// Picks the stack's page from the type's text. No row counts as "0", so "0", an empty value and no
// row show the permanent coefficients, "1" the time series, "2" the sill, and the rest, "3" for
// example, the empty duct page.
void TPaginaCondicoesInternasTransporte::vieCondInterna_TipoPropertiesChange()
{
    corvane::SqlDataset& c = dados().sqlNosRecirc;
    const QString t =
        temLinha(c) ? c.FieldByName(QStringLiteral("NRETIPORECIRCULACAO")).AsString().trimmed() : QStringLiteral("0");
    if (t == QLatin1String("1"))
        frame->bokCondInterna->setCurrentWidget(frame->tabCIVariavel);
    else if (t == QLatin1String("0") || t.isEmpty())
        frame->bokCondInterna->setCurrentWidget(frame->tabCIPermanente);
    else if (t == QLatin1String("2"))
        frame->bokCondInterna->setCurrentWidget(tabCISoleira);
    else
        frame->bokCondInterna->setCurrentWidget(tabCIDuto);
}

void TPaginaCondicoesInternasTransporte::btnInsereNoRecirculacaoClick()
{
    corvane::SqlDataset& c = dados().sqlNosRecirc;
    if (!c.Active() || janela.IdModelo() == 0)
        return;
    // A condition still being typed is stored before the new one is appended; if the post raises
    // an error, no new row is started.
    if (corvane::isEditing(c))
        c.Post();
    c.Append();
    frame->grdCondInterna->setFocus();
}

void TPaginaCondicoesInternasTransporte::btnRemoveCondInternaClick()
{
    corvane::SqlDataset& c = dados().sqlNosRecirc;
    if (!temLinha(c))
        return;
    if (!janela.Pergunta(traduz("Confirma a remoção do nó com condição interna?")))
        return;
    // A row still being inserted is not in the table yet, so it is cancelled rather than deleted.
    if (c.State() == dsInsert)
        c.Cancel();
    else
        c.Delete();
    // The steps shown belonged to the removed condition and are read again for the row that is now
    // current.
    dados().sqlNosRecircVar.Requery();
}

void TPaginaCondicoesInternasTransporte::btnInsereVarTempoCondInternaClick()
{
    corvane::SqlDataset& c = dados().sqlNosRecirc;
    corvane::SqlDataset& v = dados().sqlNosRecircVar;
    if (!temLinha(c) || !v.Active())
        return;
    // Steps hang on a stored condition, so the condition is posted before its step is created. The
    // step being typed is posted next, so that it is part of the count below.
    if (corvane::isEditing(c))
        c.Post();
    if (corvane::isEditing(v))
        v.Post();
    // New steps are numbered from the count: with three stored steps the new one gets 4.
    const int passo = v.RecordCount() + 1;
    janela.PermiteInserir();
    v.Append();
    v.FieldByName(QStringLiteral("NVTPASSOTEMPO")).setValue(passo);
    frame->grdNosCondInternaVarTempo->setFocus();
}

void TPaginaCondicoesInternasTransporte::btnremoveVarTempoCondIntClick()
{
    corvane::SqlDataset& v = dados().sqlNosRecircVar;
    if (!temLinha(v))
        return;
    if (!janela.Pergunta(traduz("Confirma a remoção do parâmetro ?")))
        return;
    // An unsaved step is simply dropped; there is nothing in the table to remove and no requery is
    // needed.
    if (v.State() == dsInsert) {
        v.Cancel();
        return;
    }
    // The step's keys are taken while its row is still current. They, and not the row itself, tell
    // the routine below what to remove.
    const int passo = v.FieldByName(QStringLiteral("NVTPASSOTEMPO")).AsInteger();
    const int no = v.FieldByName(QStringLiteral("NRENORESULT")).AsInteger();
    const QString l = v.FieldByName(QStringLiteral("NRETIPOSUBSTANCIA")).AsString();
    // A half-typed change is discarded, so that the dataset does not later try to post a row that
    // has been removed. The removal goes through the connection, hence the Requery after it.
    if (corvane::isEditing(v))
        v.Cancel();
    RemovePassoCondInterna(janela.conexao(), janela.IdModelo(), no, l, passo);
    v.Requery();
}

// Returns an empty name when the dialog is cancelled; both imports take that as the end of the
// operation. A function set in escolheArquivo replaces the dialog.
QString TPaginaCondicoesInternasTransporte::arquivoAberto()
{
    const QString nome = escolheArquivo
                             ? escolheArquivo()
                             : QFileDialog::getOpenFileName(janela.janelaWidget(), QString(), DiretorioBase(),
                                                            traduz("Arquivos de Texto (*.txt)"));
    return nome;
}

namespace {

// The lines of `nome`, or an empty list after the message of an unreadable file.
bool leLinhas(TJanelaModelo& janela, const QString& nome, QStringList& linhas)
{
    if (readUserTextLines(nome, linhas))
        return true;
    janela.Mensagem(FormataPonto(traduz("Não foi possível abrir o arquivo %s."), {nome}), mtError);
    return false;
}

} // namespace

// Imports the time steps of the current condition alone. Its node, NRENORESULT, is passed to the
// import, which is why a current row is required and why it is posted before its node is read.
void TPaginaCondicoesInternasTransporte::btnImportaCondInternaClick()
{
    corvane::SqlDataset& c = dados().sqlNosRecirc;
    if (!temLinha(c))
        return;
    if (corvane::isEditing(c))
        c.Post();
    const QString nome = arquivoAberto();
    QStringList linhas;
    if (nome.isEmpty() || !leLinhas(janela, nome, linhas))
        return;
    {
        // The block limits the wait cursor to the import itself; the steps are requeried after it
        // ends.
        TCursorEspera espera;
        ImportaCondInternaVarTempo(linhas, janela.IdModelo(), c.FieldByName(QStringLiteral("NRENORESULT")).AsInteger(),
                                   letra(), UiImportacaoTransporte(janela));
    }
    dados().sqlNosRecircVar.Requery();
}

void TPaginaCondicoesInternasTransporte::btnImportaCondicaoInternaClick()
{
    corvane::SqlDataset& c = dados().sqlNosRecirc;
    if (!c.Active() || janela.IdModelo() == 0)
        return;
    if (corvane::isEditing(c))
        c.Post();
    const QString nome = arquivoAberto();
    QStringList linhas;
    if (nome.isEmpty() || !leLinhas(janela, nome, linhas))
        return;
    TCursorEspera espera;
    const TImportacaoUi ui = UiImportacaoTransporte(janela);
    // Types 0 and 20 import for the Eulerian substance without asking. The other types ask whether
    // the same lines serve all constituents.
    if (tipoModelo() == 0 || tipoModelo() == 20) {
        ImportaCondicoesInternas(linhas, janela.IdModelo(), TTipoSubstancia::Euleriano, ui);
    } else if (janela.Pergunta(traduz("Deseja impor usar as mesmas condições em todos os constituintes?"))) {
        // The index of a tab is also its index in AbaParaSubstancia, so the loop is bounded by
        // both sizes. Hidden tabs are passed over: with five tabs and two hidden, the same lines
        // are imported three times.
        for (int i = 0; i < abas()->count() && i < static_cast<int>(AbaParaSubstancia.size()); ++i)
            if (abas()->isTabVisible(i))
                ImportaCondicoesInternas(linhas, janela.IdModelo(), AbaParaSubstancia[static_cast<size_t>(i)], ui);
    } else {
        // Answering no imports for the current tab. The index is -1 when the tab bar has no
        // current tab, and nothing is imported then.
        const int i = abas()->currentIndex();
        if (i >= 0 && i < static_cast<int>(AbaParaSubstancia.size()))
            ImportaCondicoesInternas(linhas, janela.IdModelo(), AbaParaSubstancia[static_cast<size_t>(i)], ui);
    }
    // The rows were written outside the dataset, so it is closed and opened to read them.
    c.Close();
    c.Open();
}

void TPaginaCondicoesInternasTransporte::btnExportaCondicaoInternaClick()
{
    // The dialog's own overwrite question is turned off because the one below asks it, also for a
    // name that came from escolheArquivoGravar. Without the option the user would be asked twice.
    const QString nome = escolheArquivoGravar
                             ? escolheArquivoGravar()
                             : QFileDialog::getSaveFileName(janela.janelaWidget(), QString(), DiretorioBase(),
                                                            traduz("Arquivos de Texto (*.txt)"), nullptr,
                                                            QFileDialog::DontConfirmOverwrite);
    if (nome.isEmpty())
        return;
    if (QFile::exists(nome) &&
        !janela.Pergunta(Format(traduz("O arquivo %s já existe. Deseja sobrescreve-lo?"), {nome})))
        return;
    // The lines are gathered before the file is opened with Truncate, so an error while reading
    // the conditions leaves an existing file as it was.
    const QStringList linhas = LinhasCondicoesInternas(janela.conexao(), janela.IdModelo(), letra());
    QFile f(nome);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        janela.Mensagem(FormataPonto(traduz("Não foi possível gravar o arquivo %s."), {nome}), mtError);
        return;
    }
    // Declared after the file, the stream is destroyed first and flushes its text while the file
    // is still open. The Text mode turns each '\n' into the platform's line ending.
    QTextStream s(&f);
    for (const QString& l : linhas)
        s << l << '\n';
}

void TPaginaCondicoesInternasTransporte::btnInsereCondIntSoleiraMHClick()
{
    corvane::SqlDataset& c = dados().sqlNosRecirc;
    corvane::SqlDataset& m = janela.tblModelo();
    // The model needs a row because its MDHID names the hydrodynamic model whose sills and ducts
    // are copied.
    if (!c.Active() || !temLinha(m) || janela.IdModelo() == 0)
        return;
    if (corvane::isEditing(c))
        c.Post();
    {
        TCursorEspera espera;
        CopiaSoleirasDutosMH(janela.conexao(), janela.IdModelo(), m.FieldByName(QStringLiteral("MDHID")).AsInteger(),
                             letra(), UiImportacaoTransporte(janela));
    }
    c.Close();
    c.Open();
}
