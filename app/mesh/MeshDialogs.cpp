/*
 * Two modal dialogs of the mesh window, one replacing the current mesh with one read from a file,
 * the other writing the mesh to a file. An import runs from the questions to the user through
 * PreparaMalha, which reads the file into memory, and GravaMalha, which stores it, and ends by
 * requerying the window's datasets. An export builds all its lines first and then writes them.
 * Both work on the window's current mesh id and show their stage as notebook pages, pumping events
 * during the work so that the pages and gauges repaint. Each dialog is opened through `abre`,
 * which resets what the previous run left behind.
 */
#include "MeshDialogs.h"

#include "DatabaseError.h"
#include "FileDialogs.h"
#include "MeshExport.h"
#include "MeshImport.h"
#include "ShellState.h"
#include "TAppControl.h"
#include "TfrmMalha.h"
#include "WindowParts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>

namespace {

QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

// Adds a page holding one line of text. The object name is the key by which mostraPagina finds the
// page, and the order of the calls fixes the page index.
QLabel* pageLabel(TNotebookZv* nb, const char* name, const char* text)
{
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    auto* l = new QLabel(txt(text), page);
    l->setGeometry(8, 8, 420, 20);
    nb->addWidget(page);
    return l;
}

// The study's folder as the mesh window knows it.
QString studyFolder(const TfrmMalha* w)
{
    // Without an open study row the general base folder is used. Callers append "Malhas" with no
    // separator, so the folder has to end with one.
    if (w->sqlEstudo.Active() && !w->sqlEstudo.IsEmpty())
        return w->sqlEstudo.FieldByName(QStringLiteral("ESTDIRETORIOBASE")).AsString();
    return DiretorioBase();
}

} // namespace

TdlgImportacaoMalha::TdlgImportacaoMalha(TfrmMalha* janela) : QDialog(janela), janela_(janela)
{
    setObjectName(QStringLiteral("dlgImportacao"));
    setWindowTitle(txt("Importação"));
    setFixedSize(460, 250);
    txtArquivoImportacao = new TEditZv(this);
    txtArquivoImportacao->setObjectName(QStringLiteral("txtArquivoImportacao"));
    txtArquivoImportacao->setGeometry(8, 28, 400, 24);
    (new QLabel(txt("Arquivo"), this))->move(8, 8);
    btnArquivoImportacao = corvane::placeButton(this, "btnArquivoImportacao", QStringLiteral("..."), {414, 28, 36, 24});
    btnArquivoImportacao->setToolTip(txt("Procura arquivo com a malha a ser importada"));
    chkJuntaTriangulos = new TCheckBoxZv(this);
    chkJuntaTriangulos->setObjectName(QStringLiteral("chkJuntaTriangulos"));
    chkJuntaTriangulos->setText(txt("Converte TRI para QUAD"));
    chkJuntaTriangulos->setGeometry(8, 60, 240, 22);
    auto* banda = new QGroupBox(txt("Banda"), this);
    banda->setGeometry(260, 58, 190, 70);
    (new QLabel(txt("Antes"), banda))->move(8, 20);
    (new QLabel(txt("Depois"), banda))->move(98, 20);
    txtBandaAntes = new TEditNumKqz(banda);
    txtBandaDepois = new TEditNumKqz(banda);
    txtBandaAntes->setObjectName(QStringLiteral("txtBandaAntes"));
    txtBandaDepois->setObjectName(QStringLiteral("txtBandaDepois"));
    for (TEditNumKqz* e : {txtBandaAntes, txtBandaDepois}) {
        // The two band fields only show results: the import fills them in and the user cannot edit
        // them.
        e->setReadOnly(true);
        e->setDecimalPlaces(0);
    }
    txtBandaAntes->setGeometry(8, 38, 80, 24);
    txtBandaDepois->setGeometry(98, 38, 80, 24);

    notebook = new TNotebookZv(this);
    notebook->setObjectName(QStringLiteral("notebook"));
    notebook->setGeometry(8, 136, 444, 106);
    // The page names are also used by the import: mostraPagina looks them up, and the progress
    // callback receives a page name from GravaMalha. Renaming a page means changing these uses
    // too.
    auto* comecando = new QWidget;
    comecando->setObjectName(QStringLiteral("Comecando"));
    btnOKImportacao = corvane::placeButton(comecando, "btnOKImportacao", txt("OK"), {250, 60, 90, 30});
    btnOKImportacao->setToolTip(txt("Importa"));
    btnFecha = corvane::placeButton(comecando, "btnFecha", txt("Fecha"), {346, 60, 90, 30});
    notebook->addWidget(comecando);
    pageLabel(notebook, "Lendo", "Lendo o arquivo com a malha. Aguarde...");
    pageLabel(notebook, "Otimizando", "Otimizando a malha. Aguarde...");
    lblPagina = pageLabel(notebook, "Importando", "Convertendo arquivo importado. Aguarde...");
    pageLabel(notebook, "Fronteira", "Criando fronteira. Aguarde...");
    // The gauge belongs to the dialog rather than to a page and is created after the notebook, so
    // it stays on top of it while the pages change. mostraPagina decides when it is visible.
    gauge = new QProgressBar(this);
    gauge->setObjectName(QStringLiteral("gauge"));
    gauge->setGeometry(16, 176, 428, 20);
    gauge->hide();
    connect(btnArquivoImportacao, &QPushButton::clicked, this,
            corvane::guarded(this, [this] { btnArquivoImportacaoClick(); }));
    connect(btnOKImportacao, &QPushButton::clicked, this, corvane::guarded(this, [this] { btnOKImportacaoClick(); }));
    connect(btnFecha, &QPushButton::clicked, this, &QDialog::accept);
}

// An unknown name leaves the current page in place, though the gauge still appears, as it is
// hidden only for "Comecando". Events are processed at the end because the callers go on to long
// work on this same thread, and the new page would not be painted before it.
void TdlgImportacaoMalha::mostraPagina(const QString& nome)
{
    for (int i = 0; i < notebook->count(); ++i)
        if (notebook->widget(i)->objectName().compare(nome, Qt::CaseInsensitive) == 0)
            notebook->setCurrentIndex(i);
    gauge->setVisible(nome.compare(QLatin1String("Comecando"), Qt::CaseInsensitive) != 0);
    QCoreApplication::processEvents();
}

void TdlgImportacaoMalha::abre()
{
    gauge->setValue(0);
    // A successful import hides this button, so it has to be shown again for the next one.
    btnOKImportacao->show();
    txtBandaAntes->setValue(0);
    txtBandaDepois->setValue(0);
    mostraPagina(QStringLiteral("Comecando"));
    // Runs exist for this mesh, and importing would remove them. Any answer but yes returns before
    // the dialog is shown.
    if (!janela_->sqlRodada.IsEmpty() &&
        janela_->MessageDlg(txt("Para importar uma nova malha, serão removidos os modelos, e seus resultados, que "
                                "estão associados. Confirma?"),
                            mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    exec();
}

// Borrows the application's shared open dialog: one filter is appended for this call, and the
// earlier filters and index are put back whether or not a file was chosen. On cancel the path
// field keeps its text and the result is false.
bool TdlgImportacaoMalha::escolheArquivo(bool importa)
{
    TFileDialogZv& d = corvane::dmResources().dlgAbreArquivo;
    const QStringList filters = d.Filters();
    const int index = d.FilterIndex();
    d.setInitialDir(studyFolder(janela_) + QStringLiteral("Malhas"));
    d.setFilters(filters +
                 QStringList{importa ? txt("Arquivo exportado pelo Argus (*.exp)") : txt("Arquivo Datanod (*.inp)")});
    d.setFilterIndex(importa ? 4 : 3);
    if (importa)
        d.setTitle(txt("Importação da Malha"));
    const bool ok = d.Execute(this);
    d.setFilters(filters);
    d.setFilterIndex(index);
    if (ok)
        txtArquivoImportacao->setText(d.FileName());
    return ok;
}

void TdlgImportacaoMalha::btnArquivoImportacaoClick()
{
    escolheArquivo(false);
}

void TdlgImportacaoMalha::showAdvice(const std::vector<std::pair<int, QString>>& avisos)
{
    // Type 1 is shown as an error and any other type as a warning, one message at a time in the
    // order given.
    for (const auto& [tipo, texto] : avisos)
        janela_->MessageDlg(texto, tipo == 1 ? mtError : mtWarning, mbOK);
}

// Returns true only once the mesh is stored. A refused question, a cancelled file choice or a
// failure already reported gives false, while a path that does not exist throws. All questions
// come before the first change to the dialog's state, so refusing one leaves nothing to undo.
bool TdlgImportacaoMalha::btnOKImportacaoClick()
{
    using namespace importacao;
    // A path of blanks counts as empty and opens the file choice; the import then continues with
    // the chosen file.
    if (txtArquivoImportacao->text().trimmed().isEmpty()) {
        if (!escolheArquivo(true))
            return false;
    } else if (!QFileInfo::exists(txtArquivoImportacao->text())) {
        throw corvane::ComponentError(txt("O arquivo especificado não existe"));
    }
    TfrmMalha& w = *janela_;
    if (!w.sqlNo.IsEmpty() && w.MessageDlg(txt("A geometria desta malha será substituída. Deseja continuar?"),
                                           mtConfirmation, mbYes | mbNo) != mrYes)
        return false;
    // Kept in a variable because GravaMalha needs the same answer later to know whether models are
    // to be removed.
    const bool removeModelos = !w.sqlRodada.IsEmpty();
    if (removeModelos && w.MessageDlg(txt("Os modelos associados a esta malha serão removidos. Deseja Continuar?"),
                                      mtConfirmation, mbYes | mbNo) != mrYes)
        return false;
    // Events are processed during the import, so the file button could otherwise be clicked
    // halfway through. The OK button needs no such step, being on a page that is not shown
    // meanwhile.
    btnArquivoImportacao->S()->setInterfaceLevel(alDenied);
    // The destructor runs on every way out from here, exceptions included, giving the file button
    // back and returning to the first page, which also hides the gauge.
    struct Restore {
        TdlgImportacaoMalha* d;
        ~Restore()
        {
            d->btnArquivoImportacao->S()->setInterfaceLevel(alFull);
            d->mostraPagina(QStringLiteral("Comecando"));
        }
    } restore{this};
    mostraPagina(QStringLiteral("Lendo"));
    w.MalhaRecuperadaID = 0;
    TMalhaLida malha;
    QString mensagem;
    w.HourGlass(true);
    mostraPagina(QStringLiteral("Otimizando"));
    const bool lida = PreparaMalha(txtArquivoImportacao->text(), chkJuntaTriangulos->isChecked(), malha, mensagem);
    w.HourGlass(false);
    // GravaMalha has not been called yet at this point, so a file that cannot be prepared ends the
    // import before the storing step.
    if (!lida) {
        w.MessageDlg(mensagem, mtError, mbOK);
        return false;
    }
    // Shown before the mesh is stored, so both band values stay visible even if storing fails.
    txtBandaAntes->setValue(malha.bandaAntes);
    txtBandaDepois->setValue(malha.renumeracao.banda);
    mostraPagina(QStringLiteral("Importando"));
    w.HourGlass(true);
    // A failure of the writes turns the hourglass off before its message.
    TImportacaoUi ui;
    ui.hourGlass = [&w](bool ligado) { w.HourGlass(ligado); };
    // Without an application control object the log messages are dropped.
    ui.addLog = [](const QString& m) {
        if (AppControl)
            AppControl->AddLog(m);
    };
    ui.showError = [&w](const QString& m) { w.MessageDlg(m, mtError, mbOK); };
    std::optional<TResultadoImportacao> gravada;
    try {
        gravada = GravaMalha(w.MalID(), malha, removeModelos, studyFolder(&w), ui,
                             [this](const QString& pagina, int p, int m) {
                                 // The page is switched only when the stage changes, not at each
                                 // progress step.
                                 if (notebook->currentWidget()->objectName() != pagina)
                                     mostraPagina(pagina);
                                 // The maximum goes first because QProgressBar ignores a value
                                 // outside its range: moving from a stage of 100 steps to one of
                                 // 500, a value of 300 would be lost.
                                 gauge->setMaximum(m);
                                 gauge->setValue(p);
                                 QCoreApplication::processEvents();
                             });
    } catch (...) {
        // The exception passes on to the caller, so the wait cursor must be turned off here;
        // `restore` resets the rest as the stack unwinds.
        w.HourGlass(false);
        throw;
    }
    if (!gravada)
        return false;
    const TResultadoImportacao& r = *gravada;
    w.HourGlass(false);
    // Leaves only the close button on the first page, so the same import is not started twice;
    // `abre` shows the button again.
    btnOKImportacao->hide();
    // These datasets still hold rows read before the import. They are refreshed before the advice
    // is shown, so the window already has the new mesh behind the messages.
    for (corvane::SqlDataset* ds : std::initializer_list<corvane::SqlDataset*>{&w.sqlRodada, &w.sqlElemento, &w.sqlNo,
                                                                               &w.sqlContorno, &w.tblMalha})
        ds->Requery();
    std::vector<std::pair<int, QString>> avisos;
    for (const TAvisoImportacao& a : r.avisos)
        avisos.push_back({a.tipo, a.texto});
    showAdvice(avisos);
    return true;
}

TdlgExportacaoMalha::TdlgExportacaoMalha(TfrmMalha* janela) : QDialog(janela), janela_(janela)
{
    setObjectName(QStringLiteral("dlgExportacao"));
    setWindowTitle(txt("Exportação"));
    setFixedSize(460, 200);
    auto* formato = new QGroupBox(txt("Formato"), this);
    formato->setGeometry(8, 8, 444, 52);
    // Both radio buttons share the group box as parent, which makes them exclusive; ArgusOne is
    // the initial choice.
    chkDatanod = new TRadioButtonZv(formato);
    chkDatanod->setObjectName(QStringLiteral("chkDatanod"));
    chkDatanod->setText(QStringLiteral("DATANOD "));
    chkDatanod->setGeometry(8, 22, 140, 22);
    chkArgus = new TRadioButtonZv(formato);
    chkArgus->setObjectName(QStringLiteral("chkArgus"));
    chkArgus->setText(QStringLiteral("ArgusOne"));
    chkArgus->setGeometry(160, 22, 140, 22);
    chkArgus->setChecked(true);
    (new QLabel(txt("Arquivo"), this))->move(8, 66);
    txtArquivoExportacao = new TEditZv(this);
    txtArquivoExportacao->setObjectName(QStringLiteral("txtArquivoExportacao"));
    txtArquivoExportacao->setGeometry(8, 84, 400, 24);
    btnAbreArqExportacao = corvane::placeButton(this, "btnAbreArqExportacao", QStringLiteral("..."), {414, 84, 36, 24});
    btnAbreArqExportacao->setToolTip(txt("Procura arquivo com a malha a ser exportado"));
    notebook = new TNotebookZv(this);
    notebook->setGeometry(8, 116, 444, 76);
    // The pages are selected by index elsewhere: 0 for the buttons, 1 for the progress and 2 for
    // the end. Keep the order in which they are added.
    auto* comecando = new QWidget;
    comecando->setObjectName(QStringLiteral("Comecando"));
    btnOKExportacao = corvane::placeButton(comecando, "btnOKExportacao", txt("OK"), {250, 36, 90, 30});
    btnOKExportacao->setToolTip(txt("Aceita"));
    btnCancela = corvane::placeButton(comecando, "btnCancela", txt("Cancela"), {346, 36, 90, 30});
    notebook->addWidget(comecando);
    pageLabel(notebook, "Exportando", "Exportando a malha. Aguarde...");
    auto* fim = new QWidget;
    fim->setObjectName(QStringLiteral("Fim"));
    auto* fecha = corvane::placeButton(fim, "btnFechaExportacao", txt("Fecha"), {346, 36, 90, 30});
    notebook->addWidget(fim);
    // Being a child of page 1, this gauge appears and disappears with it. The page has to be added
    // before this line.
    gauge = new QProgressBar(notebook->widget(1));
    gauge->setGeometry(8, 36, 428, 20);
    connect(btnAbreArqExportacao, &QPushButton::clicked, this,
            corvane::guarded(this, [this] { btnAbreArqExportacaoClick(); }));
    connect(btnOKExportacao, &QPushButton::clicked, this, corvane::guarded(this, [this] { btnOKExportacaoClick(); }));
    connect(btnCancela, &QPushButton::clicked, this, &QDialog::reject);
    connect(fecha, &QPushButton::clicked, this, &QDialog::accept);
}

void TdlgExportacaoMalha::abre()
{
    // A finished export leaves the file button denied and the last page showing, so both are reset
    // before the dialog opens. The path and format of the last export are kept.
    btnAbreArqExportacao->S()->setInterfaceLevel(alFull);
    notebook->setCurrentIndex(0);
    exec();
}

void TdlgExportacaoMalha::btnAbreArqExportacaoClick()
{
    TFileDialogZv& d = corvane::dmResources().dlgSalvaArquivo;
    d.setInitialDir(studyFolder(janela_) + QStringLiteral("Malhas"));
    if (d.Execute(this))
        txtArquivoExportacao->setText(d.FileName());
}

bool TdlgExportacaoMalha::btnOKExportacaoClick()
{
    const QString nome = txtArquivoExportacao->text().trimmed();
    if (nome.isEmpty()) {
        txtArquivoExportacao->setFocus();
        throw corvane::ComponentError(txt("Forneça o nome do arquivo de exportação."));
    }
    if (QFileInfo::exists(nome)) {
        // The focus moves before the question, so after a refusal the user is back in the path
        // field and can type another name.
        txtArquivoExportacao->setFocus();
        if (janela_->MessageDlg(txt("O arquivo %1 já existe. Deseja sobrescreve-lo?").arg(nome), mtConfirmation,
                                mbYes | mbNo) != mrYes)
            return false;
    }
    gauge->setValue(0);
    notebook->setCurrentIndex(1);
    btnAbreArqExportacao->S()->setInterfaceLevel(alDenied);
    janela_->HourGlass(true);
    // Turns the wait cursor off on every way out, including an exception while the lines are built
    // or written.
    struct Restore {
        TfrmMalha* w;
        ~Restore() { w->HourGlass(false); }
    } restore{janela_};
    const int malid = janela_->MalID();
    QStringList linhas;
    if (chkArgus->isChecked()) {
        linhas = LinhasArgusOne(malid, [this](int p, int m) {
            // Updates the gauge at multiples of 256 and at the end, so that event processing does
            // not slow the export: with 1000 steps it moves at 256, 512, 768 and 1000.
            if (p % 256 == 0 || p == m) {
                gauge->setMaximum(m);
                gauge->setValue(p);
                QCoreApplication::processEvents();
            }
        });
    } else {
        const TADOQueryZv& c = janela_->sqlContorno;
        // The Datanod file takes the boundary on the current row of the window's query, or 0 when
        // the query is closed or empty. This format reports no progress.
        const int conid = c.Active() && !c.IsEmpty() ? c.FieldByName(QStringLiteral("CONID")).AsInteger() : 0;
        linhas = LinhasDatanod(malid, conid);
    }
    // The file is written only after all lines exist, so a failure while building them leaves an
    // existing file as it was.
    GravaLinhas(linhas, nome);
    notebook->setCurrentIndex(2);
    return true;
}
