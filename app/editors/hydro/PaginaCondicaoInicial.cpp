/*
 * Builds the tab that shows and changes the elevation and velocity a model starts from, one table
 * row per node. The edit, text import, stored-result import and smoothing each gather their
 * choices in a dialog or from a file, pass the work to a routine given the model and mesh ids,
 * then have `reabre` reread the table. Because those routines write outside the table, each
 * handler calls `InvalidaVerificacao` itself. The node filter is shared state: it limits the rows
 * shown and is also handed to the bulk edit. An import from a result additionally removes the
 * result files and moves the model's start time.
 */
#include "PaginaCondicaoInicial.h"

#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "DelphiFormat.h"
#include "EstadosExecucao.h"
#include "FluxosHidro.h"
#include "FormZv.h"
#include "ImportLine.h"
#include "MeshUnit.h"
#include "MessageDlg.h"
#include "PapelControle.h"
#include "PlainChoices.h"
#include "PlainEdits.h"
#include "SchemaColumns.h"
#include "SettingsFrames.h"
#include "StudyFolders.h"
#include "TdlgFiltragem.h"
#include "VistaMalhaHidro.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// Blank text gives nullopt, so a field left empty stays distinct from a typed 0. Other text goes
// to `LeRealImportacao`, and the edit dialog catches what it throws.
std::optional<double> numero(const QLineEdit* e)
{
    const QString t = e->text().trimmed();
    if (t.isEmpty())
        return std::nullopt;
    return LeRealImportacao(t);
}

// The dialog is the parent of the new edit and deletes it, so the returned pointer is good only
// while the dialog lives.
QLineEdit* campo(QDialog& d, QFormLayout* f, const char* nome, const char* rotulo, const QString& texto)
{
    auto* e = new QLineEdit(texto, &d);
    e->setObjectName(QString::fromLatin1(nome));
    f->addRow(traduz(rotulo), e);
    return e;
}

// Inverse of `numero`: no value becomes blank text, which `numero` reads back as no value.
QString texto(const std::optional<double>& v)
{
    return v ? FloatToStr(*v) : QString();
}

// dlgEditaCondicaoInicial.
std::optional<TEdicaoCondicaoInicial> dialogoEdicao(const std::optional<TEdicaoCondicaoInicial>& linha)
{
    QDialog d;
    d.setObjectName(QStringLiteral("dlgEditaCondicaoInicial"));
    d.setWindowTitle(traduz("Condição Inicial"));
    auto* f = new QFormLayout(&d);
    auto* nota =
        new QLabel(traduz("As alterações serão aplicadas a todos os nós da tabela, a menos que, previamente, o "
                          "usuário selecione na tabela os nós a serem modificados. Dica: use as funções de "
                          "filtro da tabela."),
                   &d);
    nota->setWordWrap(true);
    f->addRow(nota);
    // Without a preset row the default-constructed edit supplies the three starting texts. The
    // factors are not taken from the row: both fields start at 1.
    const TEdicaoCondicaoInicial l = linha.value_or(TEdicaoCondicaoInicial{});
    QLineEdit* elev = campo(d, f, "txtElevacaoInicial", "Elevação", texto(l.elevacao));
    QLineEdit* u = campo(d, f, "txtU", "U", texto(l.u));
    QLineEdit* v = campo(d, f, "txtV", "V", texto(l.v));
    f->addRow(new QLabel(traduz("Soma o valor acima ao valor atual multiplicado pelo fator"), &d));
    QLineEdit* fe = campo(d, f, "txtFatorElev", "Fator Elevação", QStringLiteral("1"));
    // Qt reads a single ampersand in a label as a shortcut mark, so it is doubled to appear as
    // one.
    QLineEdit* fuv = campo(d, f, "txtFatorUV", "Fator U && V", QStringLiteral("1"));
    auto* bb = new QDialogButtonBox(&d);
    bb->addButton(traduz("Aceita"), QDialogButtonBox::AcceptRole)->setObjectName("btnAceitaCondInicial");
    bb->addButton(traduz("Cancela"), QDialogButtonBox::RejectRole)->setObjectName("btnCancelaCondInicial");
    f->addRow(bb);
    // Filled by the accept handler through a reference capture, so it must outlive `exec()` and
    // still be there for the return.
    TEdicaoCondicaoInicial e;
    QObject::connect(bb, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    QObject::connect(bb, &QDialogButtonBox::accepted, &d, [&] {
        try {
            // A blank factor counts as 0, not as the 1 it was preset to, while a blank elevation,
            // U or V stays nullopt. Clearing the first factor and typing 0.5 as the elevation
            // therefore yields elevation 0.5 with factor 0.
            e = {numero(elev), numero(u), numero(v), numero(fe).value_or(0), numero(fuv).value_or(0)};
        } catch (const std::exception& x) {
            // The exception must end here, since it may not travel through Qt's event loop. The
            // dialog stays open with the typed texts, so the user can correct them.
            corvane::showException(&d, x);
            return;
        }
        // An edit that `vazia` reports as empty does not close the dialog, so an accepted result
        // always has something to apply.
        if (!e.vazia())
            d.accept();
    });
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return e;
}

// dlgImportaCondInicial.
std::optional<QString> dialogoTempo(const QStringList& tempos)
{
    QDialog d;
    d.setObjectName(QStringLiteral("dlgImportaCondInicial"));
    d.setWindowTitle(traduz("Importa Cond. Inicial"));
    auto* f = new QFormLayout(&d);
    auto* cmb = new QComboBox(&d);
    cmb->setObjectName(QStringLiteral("cmbTempoResult"));
    cmb->addItems(tempos);
    // A filled combo box selects its first item by itself. Clearing the selection leaves the
    // current text blank, which the accept handler refuses, so a time has to be picked on purpose.
    // An empty list can therefore only be cancelled.
    cmb->setCurrentIndex(-1);
    f->addRow(traduz("Tempo:"), cmb);
    auto* bb = new QDialogButtonBox(&d);
    bb->addButton(traduz("Realiza a Importação da Condição Inicial"), QDialogButtonBox::AcceptRole)
        ->setObjectName("btnFazImportacaoCondInicial");
    bb->addButton(traduz("Cancela a Importação"), QDialogButtonBox::RejectRole)
        ->setObjectName("btnCancelaImportacaoCondInicial");
    f->addRow(bb);
    QObject::connect(bb, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    QObject::connect(bb, &QDialogButtonBox::accepted, &d, [&] {
        if (cmb->currentText().trimmed().isEmpty()) {
            corvane::showMessageBox(&d, mtError,
                                    traduz("Selecione um tempo de onde serão obtidas as condições iniciais."));
            cmb->setFocus();
            return;
        }
        d.accept();
    });
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return cmb->currentText();
}

// The output times of the "M" files of a results folder, ascending.
std::vector<double> temposDaPasta(const QString& pasta)
{
    // The digits between the two letters are the time: "M3600m000.CDS" gives 3600. The anchors
    // reject names with anything before or after, and letter case is ignored.
    static const QRegularExpression nome(QStringLiteral("^M(\\d+)m000\\.CDS$"),
                                         QRegularExpression::CaseInsensitiveOption);
    std::vector<double> t;
    for (const QString& f : QDir(pasta).entryList(QDir::Files))
        if (const auto m = nome.match(f); m.hasMatch())
            t.push_back(m.captured(1).toDouble());
    // The folder is listed by name, where "M10800m000.CDS" comes before "M3600m000.CDS". Sorting
    // the numbers restores time order, which the result import needs because it treats the first
    // entry as the start time.
    std::sort(t.begin(), t.end());
    return t;
}

} // namespace

TPaginaCondicaoInicial::TPaginaCondicaoInicial(TJanelaModelo& j)
    : TPaginaEntradas(j),
      sqlCondicaoInicial(detalhe(QStringLiteral("SELECT * FROM CONDICAOINICIAL WHERE MDHID = :MDHID ORDER BY NONUMERO"),
                                 InvalidaQuando::SoPost))
{
    // The rows come with the model: none is inserted here.
    sqlCondicaoInicial.BeforeInsert = [](corvane::SqlDataset&) { throw corvane::EAbort(); };
    lado1D = Lado1DDoPrograma();

    QWidget* tab = aba("tabCondicaoInicial");
    auto* l = qobject_cast<QBoxLayout*>(tab->layout());
    // A box layout already on the tab is reused, since a Qt widget accepts just one layout.
    // Otherwise a vertical one is installed.
    if (!l)
        l = new QVBoxLayout(tab);
    auto* topo = new QHBoxLayout();
    topo->addWidget(new QLabel(traduz("Busca o nó número:"), tab));
    txtBuscaNo = new TEditZv(tab);
    txtBuscaNo->setObjectName(QStringLiteral("txtBuscaNo"));
    txtBuscaNo->setText(QStringLiteral("1"));
    topo->addWidget(txtBuscaNo);
    // Creates a button and adds it to the top row, so the order of the calls below is the order on
    // screen. The click handler copies `this` and the method pointer because it runs long after
    // this lambda's parameters are gone.
    const auto b = [&](const char* nome, const char* texto, void (TPaginaCondicaoInicial::*f)()) {
        TBitBtnZv* x = botao(tab, nome, texto, nullptr, [this, f] { protegido([this, f] { (this->*f)(); }); });
        topo->addWidget(x);
        return x;
    };
    btnBuscaNO = b("btnBuscaNO", QT_TRANSLATE_NOOP("Corvane", "Busca"), &TPaginaCondicaoInicial::btnBuscaNOClick);
    // The search finds a node in the grid, also on a model that ran.
    MarcaLeitura(txtBuscaNo);
    MarcaLeitura(btnBuscaNO);
    btnSelecionaNos = b("btnSelecionaNos", QT_TRANSLATE_NOOP("Corvane", "Seleciona os nós "),
                        &TPaginaCondicaoInicial::btnSelecionaNosClick);
    topo->addStretch(1);
    btnEditaCondicaoInicial = b("btnEditaCondicaoInicial", QT_TRANSLATE_NOOP("Corvane", "Edita a condição inicial"),
                                &TPaginaCondicaoInicial::btnEditaCondicaoInicialClick);
    btnImportaCondicaoInicial = b("btnImportaCondicaoInicial", QT_TRANSLATE_NOOP("Corvane", "Arquivo..."),
                                  &TPaginaCondicaoInicial::btnImportaCondicaoInicialClick);
    btnImportaCondInicialResultado = b("btnImportaCondInicialResultado", QT_TRANSLATE_NOOP("Corvane", "Resultado..."),
                                       &TPaginaCondicaoInicial::btnImportaCondInicialResultadoClick);
    btnFiltraElevacaoInicial = b("btnFiltraElevacaoInicial", QT_TRANSLATE_NOOP("Corvane", "Filtra Elevação..."),
                                 &TPaginaCondicaoInicial::btnFiltraElevacaoInicialClick);
    l->addLayout(topo);
    grdCondicaoInicial = grade(tab, "grdCondicaoInicial", fonte(tab, sqlCondicaoInicial),
                               {coluna(col::NO::NONUMERO, QT_TRANSLATE_NOOP("Corvane", "Nó")),
                                coluna("CDIELEVACAO", QT_TRANSLATE_NOOP("Corvane", "Elevação")),
                                coluna("CDIU", QT_TRANSLATE_NOOP("Corvane", "Velocidade em X (U)")),
                                coluna("CDIV", QT_TRANSLATE_NOOP("Corvane", "Velocidade em Y (V)"))});
    l->addWidget(grdCondicaoInicial, 1);

    // One frame serves every opening of the smoothing dialog. It waits hidden on the tab, and
    // `filtragem` lends it to the dialog and brings it back.
    fraFiltraCondInicial = new TframeFiltragem(tab);
    fraFiltraCondInicial->setObjectName(QStringLiteral("fraFiltraCondInicial"));
    fraFiltraCondInicial->chkUtilizaCoord->setChecked(true);
    fraFiltraCondInicial->hide();
}

// Moves the page's frame into a temporary dialog, runs it, and returns the frame to its former
// parent whether the user accepts or cancels. The choices stay in the frame, where the caller
// reads them after a true result.
bool TDialogosCondicaoInicial::filtragem(TframeFiltragem& f)
{
    QDialog d;
    d.setObjectName(QStringLiteral("dlgFiltraCondInicial"));
    QWidget* pai = f.parentWidget();
    auto* l = new QVBoxLayout(&d);
    f.setParent(&d);
    l->addWidget(&f);
    // Changing a widget's parent hides it, and the frame was hidden on the tab anyway, so it has
    // to be shown explicitly.
    f.show();
    auto* bb = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    bb->button(QDialogButtonBox::Ok)->setObjectName("btnFazFiltragemCondIni");
    l->addWidget(bb);
    QObject::connect(bb, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    QObject::connect(bb, &QDialogButtonBox::accepted, &d, [&] {
        // An empty string means the choices are acceptable. Any other text is the reason for
        // refusal, shown while the dialog stays open.
        const QString r = RecusaFiltragem(f, QStringLiteral("."));
        if (r.isEmpty())
            d.accept();
        else
            corvane::showMessageBox(&d, mtError, r);
    });
    const bool ok = d.exec() == QDialog::Accepted;
    f.hide();
    // Must happen before `d` goes out of scope: a Qt parent deletes its children, so the page's
    // frame pointer would be left dangling.
    f.setParent(pai);
    return ok;
}

std::optional<TEdicaoCondicaoInicial> TDialogosCondicaoInicial::edicao(
    const std::optional<TEdicaoCondicaoInicial>& linha)
{
    return dialogoEdicao(linha);
}

std::optional<QString> TDialogosCondicaoInicial::tempo(const QStringList& tempos)
{
    return dialogoTempo(tempos);
}

std::vector<double> TPaginaCondicaoInicial::temposResultado() const
{
    return temposDaPasta(
        DiretorioResultados(janela.tblModelo().FieldByName(col::MODELOHIDRODINAMICO::MDHDIRETORIO).AsString()));
}

// Rereads the rows after a change made outside the table and returns to the node that had the
// focus. A key of 0 means there was no current node, and then the cursor stays where opening puts
// it.
void TPaginaCondicaoInicial::reabre()
{
    const int foco = ChaveAtual(sqlCondicaoInicial, col::NO::NONUMERO);
    sqlCondicaoInicial.Close();
    sqlCondicaoInicial.Open();
    if (foco)
        sqlCondicaoInicial.Locate(col::NO::NONUMERO, {foco});
}

void TPaginaCondicaoInicial::btnBuscaNOClick()
{
    // The text is read as a real and rounded to the nearest whole number, so 12.4 looks for node
    // 12.
    const int no = static_cast<int>(std::lround(LeRealImportacao(txtBuscaNo->text().trimmed())));
    if (!sqlCondicaoInicial.Locate(col::NO::NONUMERO, {no}))
        informa(Format(traduz("O nó %d não existe."), {no}));
}

// Nullopt shows every row, while a list shows just its nodes: {3, 8} becomes "NONUMERO=3 OR
// NONUMERO=8". The list is also kept in `filtro_`, because the bulk edit needs the node numbers
// and not the filter text.
void TPaginaCondicaoInicial::filtraNos(const std::optional<std::vector<int>>& nos)
{
    filtro_ = nos;
    QStringList c;
    if (nos)
        for (const int n : *nos)
            c << QStringLiteral("NONUMERO=%1").arg(n);
    // An empty list would join into an empty filter text, which states no condition. The clause
    // for node 0 keeps "no nodes" different from "every node".
    if (nos && c.isEmpty())
        c << QStringLiteral("NONUMERO=0");
    sqlCondicaoInicial.setFilter(c.join(QStringLiteral(" OR ")));
    sqlCondicaoInicial.setFiltered(nos.has_value());
}

void TPaginaCondicaoInicial::btnSelecionaNosClick()
{
    TIntArray sel;
    bool mudou = false;
    // Without a mesh view `mudou` stays false and the present filter is left alone. The same holds
    // when the selection reports no change.
    if (const auto vista = VistaMalhaHidro())
        vista->selecionaNos(janela.IdMalha(), janela.IdModelo(), {}, sel, mudou);
    if (mudou)
        filtraNos(std::vector<int>(sel.begin(), sel.end()));
}

// Gives the values that preset the edit dialog, and only when exactly one row is present. With
// several rows there is no single value to show, so the dialog opens blank.
std::optional<TEdicaoCondicaoInicial> TPaginaCondicaoInicial::linhaUnica() const
{
    if (!sqlCondicaoInicial.Active() || sqlCondicaoInicial.RecordCount() != 1)
        return std::nullopt;
    const auto v = [&](const char* c) {
        return std::optional<double>(sqlCondicaoInicial.FieldByName(QString::fromLatin1(c)).AsFloat());
    };
    return TEdicaoCondicaoInicial{v("CDIELEVACAO"), v("CDIU"), v("CDIV"), 1, 1};
}

void TPaginaCondicaoInicial::btnEditaCondicaoInicialClick()
{
    const std::optional<TEdicaoCondicaoInicial> e = dialogos->edicao(linhaUnica());
    if (!e || e->vazia())
        return;
    // A row still being typed is stored before the bulk edit, so the edit works on it and the
    // reopening does not drop it.
    if (corvane::isEditing(sqlCondicaoInicial))
        sqlCondicaoInicial.Post();
    // With a filter set, the edit is limited to the filtered nodes; nullopt passes on that no
    // selection was made.
    AplicaEdicaoCondicaoInicial(janela.IdModelo(), janela.IdMalha(), *e, filtro_);
    reabre();
    janela.InvalidaVerificacao();
}

void TPaginaCondicaoInicial::btnImportaCondicaoInicialClick()
{
    QStringList linhas;
    if (!leArquivo(linhas))
        return;
    const int numNos = TotalNosMalha(janela.IdMalha());
    const bool ok = ImportaCondicaoInicialTexto(linhas, janela.IdModelo(), janela.IdMalha(), numNos, uiImportacao());
    // The table is reread whatever the import reports, but the model loses its verified state only
    // after a successful one.
    reabre();
    if (ok)
        janela.InvalidaVerificacao();
}

void TPaginaCondicaoInicial::btnImportaCondInicialResultadoClick()
{
    // Nothing more while the model's run goes on.
    if (!janela.CancelaExecucao())
        return;
    const std::vector<double> t = temposResultado();
    QStringList textos;
    // Starts at 1 because the first time is the start of the simulation: from 0, 3600 and 7200 the
    // dialog offers 3600 and 7200. A folder with one time or none offers nothing.
    for (std::size_t i = 1; i < t.size(); ++i)
        textos << FloatToStr(t[i]);
    const std::optional<QString> escolhido = dialogos->tempo(textos);
    // The confirmation comes after the choice of time, so cancelling either one leaves the results
    // and the table untouched.
    if (!escolhido || !pergunta(traduz("Para alterar as condições iniciais deste modelo, serão removidos todos os "
                                       "resultados associados. Confirma?")))
        return;
    const double tempo = LeRealImportacao(*escolhido);
    const QString pasta =
        DiretorioResultados(janela.tblModelo().FieldByName(col::MODELOHIDRODINAMICO::MDHDIRETORIO).AsString());
    if (corvane::isEditing(sqlCondicaoInicial))
        sqlCondicaoInicial.Post();
    const bool ok =
        ImportaCondicaoInicialResultado(janela.IdModelo(), janela.IdMalha(), pasta, tempo, lado1D, uiImportacao());
    reabre();
    if (ok)
        posImportacaoResultado(tempo);
}

// Runs only after a successful import, as the result files it deletes are what the import reads
// from.
void TPaginaCondicaoInicial::posImportacaoResultado(double tempo)
{
    // Only a committed import clears the results and moves the start: the
    // run continues from the state now stored.
    corvane::SqlDataset& r = janela.tblModelo();
    corvane::deleteResultFiles(r.FieldByName(col::MODELOHIDRODINAMICO::MDHDIRETORIO).AsString());
    // A record already in edit is not reopened, so values pending on it are stored by the same
    // `Post` as the state and the start time.
    if (!corvane::isEditing(r))
        r.Edit();
    r.FieldByName(col::MODELOHIDRODINAMICO::MDHESTADOEXECUCAO).setValue(kEstadoNaoExecutado);
    r.FieldByName(col::MODELOHIDRODINAMICO::MDHTEMPOINICIALSIMULACAO).setValue(tempo);
    janela.InvalidaVerificacao();
    r.Post();
    // Comes last, when the files are gone and the new start time is stored, so that the time lists
    // reflect both.
    janela.AtualizaTemposResultado();
}

void TPaginaCondicaoInicial::btnFiltraElevacaoInicialClick()
{
    const int numNos = TotalNosMalha(janela.IdMalha());
    // The frame gets the node count of the current mesh before the dialog opens, since the same
    // frame is used again after the mesh may have changed.
    PreparaNosFiltragem(*fraFiltraCondInicial, numNos);
    if (!dialogos->filtragem(*fraFiltraCondInicial))
        return;
    const int malid = janela.IdMalha();
    const TEscolhaFiltragem e = LeFiltragem(*fraFiltraCondInicial, malid);
    TParamSuavizacao p;
    p.passos = e.numRepeticoes;
    // The frame reports its choices as numbers. The value 1 turns on the weighting by coordinates
    // and, on the next line, the limits; any other value leaves them off.
    p.ponderaCoord = e.tipoFiltro == 1;
    p.limites = e.deflimites == 1;
    p.valorMin = e.valorMin;
    p.valorMax = e.valorMax;
    p.nosSelecionados = e.nofixo;
    p.nosFronteira = e.noFront;
    // The mesh and its loaded id are members, so they outlast this click and are handed in again
    // on the next one.
    CarregaMalha(malid, malhaCarregada_, malha_);
    if (corvane::isEditing(sqlCondicaoInicial))
        sqlCondicaoInicial.Post();
    SuavizaElevacaoInicial(janela.IdModelo(), malid, malha_.Elementos, malha_.nos.XOriginal, malha_.nos.YOriginal, p);
    reabre();
    janela.InvalidaVerificacao();
}

std::unique_ptr<TPaginaModelo> CriaPaginaCondicaoInicial(TJanelaModelo& janela)
{
    return std::make_unique<TPaginaCondicaoInicial>(janela);
}
