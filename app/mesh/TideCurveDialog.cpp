// The curve dialog of the tide page ("Gera Níveis de Maré") and the four
// curve commands that use it.
#include "ArquivosRascunho.h"
#include "BoundaryPage.h"
#include "DelphiFormat.h"
#include "FileDialogs.h"
#include "MeshUnit.h"
#include "MessageDlg.h"
#include "ShellState.h"
#include "TfrmMalha.h"
#include "TfrmResultado.h"
#include "TidePage.h"
#include "WindowParts.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <DateTimeDays.h>

namespace {

QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

// The label sits at y and the box 18 pixels below it, so a caller's y of 86 puts the box at 104.
// Both widgets belong to parent, which deletes them.
TEditZv* caixa(QWidget* parent, const char* name, const char* label, const QString& valor, int x, int y, int w = 90)
{
    (new QLabel(txt(label), parent))->move(x, y);
    auto* e = new TEditZv(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setText(valor);
    e->setGeometry(x, y + 18, w, 24);
    return e;
}

// The index of the chosen item is later used directly as the time unit by executa and
// GravaCurvaMare, so the items must stay in the order seconds, hours, days, date and time.
TRadioGroupZv* eixos(QWidget* parent, const char* name, const QStringList& items, const QRect& g)
{
    auto* r = new TRadioGroupZv(parent);
    r->setObjectName(QString::fromLatin1(name));
    r->setTitle(txt("Eixo do Tempo"));
    r->setItems(items);
    r->setItemIndex(0);
    r->setGeometry(g);
    return r;
}

double numero(const TEditZv* e)
{
    return StrToFloat(e->text());
}

} // namespace

// Creates the dialog that the four curve commands share. The parts that only some commands need,
// the open-boundary group and the file row, are shown or hidden by abreDialogo at each opening.
void TpagConstantesHarmonicas::buildDialog()
{
    dlgCurvaMare = new TDialogZv(this);
    dlgCurvaMare->setObjectName(QStringLiteral("dlgCurvaMare"));
    dlgCurvaMare->setCaption(txt("Gera Níveis de Maré"));
    dlgCurvaMare->resize(440, 400);
    rgrMareGenerica = new TRadioButtonZv(dlgCurvaMare);
    rgrMareGenerica->setObjectName(QStringLiteral("rgrMareGenerica"));
    rgrMareGenerica->setText(txt("Maré Genérica"));
    // Checked before toggled is connected: rgrMareClick touches controls that are created further
    // down and must not run yet.
    rgrMareGenerica->setChecked(true);
    rgrMareGenerica->setGeometry(12, 8, 140, 22);
    rgrMareDatada = new TRadioButtonZv(dlgCurvaMare);
    rgrMareDatada->setObjectName(QStringLiteral("rgrMareDatada"));
    rgrMareDatada->setText(txt("Maré Datada"));
    rgrMareDatada->setGeometry(160, 8, 140, 22);
    // A change of choice toggles both buttons, so rgrMareClick runs twice. That does no harm,
    // because it derives everything from the state of rgrMareDatada.
    for (TRadioButtonZv* r : {rgrMareGenerica, rgrMareDatada})
        connect(r, &QRadioButton::toggled, this, [this] { rgrMareClick(); });
    chkUsaFormulacaoAntiga = new TCheckBoxZv(dlgCurvaMare);
    chkUsaFormulacaoAntiga->setObjectName(QStringLiteral("chkUsaFormulacaoAntiga"));
    chkUsaFormulacaoAntiga->setText(txt("Usa formulação de versão anterior a 9c"));
    chkUsaFormulacaoAntiga->setGeometry(12, 34, 300, 22);
    chkUtilizaMareMet = new TCheckBoxZv(dlgCurvaMare);
    chkUtilizaMareMet->setObjectName(QStringLiteral("chkUtilizaMareMet"));
    chkUtilizaMareMet->setText(txt("Utiliza Maré Meteorológica"));
    chkUtilizaMareMet->setGeometry(12, 58, 300, 22);

    txtTempoInicial = caixa(dlgCurvaMare, "txtTempoInicial", "Tempo Inicial (s)", QStringLiteral("0"), 12, 86);
    txtTempoFinal = caixa(dlgCurvaMare, "txtTempoFinal", "Tempo Final (s)", QStringLiteral("172800"), 112, 86);
    txtIncrementoTempo = caixa(dlgCurvaMare, "txtIncrementoTempo", "Incremento (s)", QStringLiteral("1800"), 212, 86);
    txtNivelMedio = caixa(dlgCurvaMare, "txtNivelMedio", "Nível Médio (m)", QStringLiteral("0"), 312, 86);
    lblDataInicial = new QLabel(txt("Data Inicial"), dlgCurvaMare);
    lblDataInicial->move(12, 134);
    txtDataInicialMare = new TEditZv(dlgCurvaMare);
    txtDataInicialMare->setObjectName(QStringLiteral("txtDataInicialMare"));
    // With this mask an empty box still returns its slashes as text, which is why
    // btnCalculaCurvaMareClick strips them before testing for emptiness.
    txtDataInicialMare->setInputMask(QStringLiteral("99/99/9999"));
    txtDataInicialMare->setGeometry(12, 152, 100, 24);

    // Both axis groups start at the same place in the dialog; rgrMareClick keeps just one of them
    // visible.
    rgrTempoEmMareGenerica = eixos(dlgCurvaMare, "rgrTempoEmMareGenerica", {txt("Segundos"), txt("Horas"), txt("Dias")},
                                   {120, 130, 150, 100});
    rgrTipoEixoMareDatada =
        eixos(dlgCurvaMare, "rgrTipoEixoMareDatada", {txt("Segundos"), txt("Horas"), txt("Dias"), txt("Data e Hora")},
              {120, 130, 150, 120});

    grpFrontAberta = new QGroupBox(txt("Fronteira Aberta"), dlgCurvaMare);
    grpFrontAberta->setObjectName(QStringLiteral("grpFrontAberta"));
    grpFrontAberta->setGeometry(280, 130, 150, 160);
    (new QLabel(txt("Nó"), grpFrontAberta))->move(8, 20);
    cmbNoFrontAberta = new QComboBox(grpFrontAberta);
    cmbNoFrontAberta->setObjectName(QStringLiteral("cmbNoFrontAberta"));
    cmbNoFrontAberta->setGeometry(8, 38, 130, 24);
    txtPotencia = caixa(grpFrontAberta, "txtPotencia", "Potência", QStringLiteral("2"), 8, 66, 130);
    txtDistMinima = caixa(grpFrontAberta, "txtDistMinima", "Dist. Mínima", FloatToStr(1.0), 8, 110, 130);

    lblArquivo = new QLabel(txt("Arquivo"), dlgCurvaMare);
    lblArquivo->move(12, 300);
    txtArquivoCurva = new TEditZv(dlgCurvaMare);
    txtArquivoCurva->setObjectName(QStringLiteral("txtArquivoCurva"));
    txtArquivoCurva->setGeometry(12, 318, 380, 24);
    btnAbreArquivoPerfil =
        corvane::placeButton(dlgCurvaMare, "btnAbreArquivoPerfil", QStringLiteral("..."), {396, 317, 32, 26});
    btnCalculaCurvaMare = corvane::placeButton(dlgCurvaMare, "btnCalculaCurvaMare", txt("OK"), {120, 360, 90, 28});
    btnCancelaCurvaMare = corvane::placeButton(dlgCurvaMare, "btnCancelaCurvaMare", txt("Cancela"), {220, 360, 90, 28});
    dlgCurvaMare->OnExecute = [this](TFormZv*) { rgrMareClick(); };
}

// Fits the controls to the kind of tide. The older formulation is only disabled for a dated tide,
// while the controls that have no meaning for the choice are hidden; a hidden or disabled check
// box keeps its tick, so curva has to test the kind of tide as well.
void TpagConstantesHarmonicas::rgrMareClick()
{
    const bool datada = rgrMareDatada->isChecked();
    chkUsaFormulacaoAntiga->setEnabled(!datada);
    chkUtilizaMareMet->setVisible(!datada);
    rgrTempoEmMareGenerica->setVisible(!datada);
    lblDataInicial->setVisible(datada);
    txtDataInicialMare->setVisible(datada);
    rgrTipoEixoMareDatada->setVisible(datada);
}

// Does not return: it moves the focus to the offending control and throws. The checks in
// btnCalculaCurvaMareClick rely on this and need no return after a refusal.
void TpagConstantesHarmonicas::recusa(QWidget* control, const QString& message)
{
    if (control)
        control->setFocus();
    throw std::runtime_error(message.toStdString());
}

// Validates the dialog and closes it with mrOk, the one result that abreDialogo accepts. A refusal
// throws and a declined overwrite returns false; both leave the dialog open with its values.
bool TpagConstantesHarmonicas::btnCalculaCurvaMareClick()
{
    // Equal times pass, and with a positive increment they give a curve of one sample.
    if (numero(txtTempoInicial) > numero(txtTempoFinal))
        recusa(txtTempoInicial, txt("O tempo inicial deve ser menor que o tempo final."));
    // Visibility tells which command opened the dialog: the file row is shown just for the
    // commands that write to a chosen file, so its checks are skipped for the others.
    if (txtArquivoCurva->isVisible()) {
        const QString nome = txtArquivoCurva->text().trimmed();
        if (nome.isEmpty())
            recusa(txtArquivoCurva, txt("O nome do arquivo é de preenchimento obrigatório."));
        const QFileInfo info(nome);
        if (info.exists() &&
            corvane::showMessageBox(nullptr, mtConfirmation,
                                    Format(txt("O arquivo %s já existe. Deseja sobrescreve-lo?"), {nome}),
                                    mbYes | mbNo) != mrYes)
            return false;
        if (!info.absoluteDir().exists())
            recusa(txtArquivoCurva, Format(txt("O caminho %s não existe."), {info.absolutePath()}));
    }
    if (rgrMareDatada->isChecked() && txtDataInicialMare->text().remove(QLatin1Char('/')).trimmed().isEmpty())
        recusa(txtDataInicialMare, txt("A data inicial é de preechimento obrigatório."));
    if (grpFrontAberta->isVisible() && cmbNoFrontAberta->currentText().trimmed().isEmpty())
        recusa(cmbNoFrontAberta, txt("Selecione um nó da fronteira aberta."));
    dlgCurvaMare->Close(mrOk);
    return true;
}

void TpagConstantesHarmonicas::btnAbreArquivoPerfilClick()
{
    TFileDialogZv& dlg = corvane::dmResources().dlgAbreArquivo;
    // The folder name is appended without a separator, so diretorioEstudo() has to end with one.
    dlg.setInitialDir(janela_->diretorioEstudo() + QStringLiteral("Mapas"));
    if (dlg.Execute(this))
        txtArquivoCurva->setText(dlg.FileName());
}

// The file name is set back to the default at each opening with a file, and the node list is
// rebuilt at each opening by node. Times, level and options keep what the user last entered.
bool TpagConstantesHarmonicas::abreDialogo(bool porNo, bool comArquivo)
{
    grpFrontAberta->setVisible(porNo);
    for (QWidget* w : std::initializer_list<QWidget*>{lblArquivo, txtArquivoCurva, btnAbreArquivoPerfil})
        w->setVisible(comArquivo);
    if (comArquivo)
        txtArquivoCurva->setText(QDir(DiretorioRascunho()).filePath(kArquivoNiveisMare));
    if (porNo) {
        // The open-boundary nodes of the current contour.
        cmbNoFrontAberta->clear();
        // A query that is not open gives an empty list instead of an error, and the dialog then
        // cannot be confirmed, because a node is required.
        TADOQueryZv& aberta = janela_->pagFronteiras->sqlFronteiraAberta;
        for (int r = 0; aberta.Active() && r < aberta.RecordCount(); ++r)
            cmbNoFrontAberta->addItem(
                aberta.valueAt(r, aberta.FieldByName(QStringLiteral("NONUMERO")).Index()).toString());
        // Adding the first item to an empty combo box selects it; clearing the choice forces the
        // user to pick a node.
        cmbNoFrontAberta->setCurrentIndex(-1);
    }
    return dlgCurvaMare->Execute() == mrOk;
}

// Reads the controls of the dialog after it has closed and fills the three arrays. Without porNo
// it uses the station on the current row; with it, every station's curve is computed and the
// curves are combined at the chosen node.
void TpagConstantesHarmonicas::curva(bool porNo, TRealArray& elev, TRealArray& horas, TIntArray& dias)
{
    const bool datada = rgrMareDatada->isChecked();
    const double t0 = numero(txtTempoInicial), tf = numero(txtTempoFinal), dt = numero(txtIncrementoTempo);
    const double lat = janela_->tblMalha.FieldByName(QStringLiteral("MALLATITUDE")).AsFloat();
    // Each call overwrites elev, horas and dias. Times depend on t0, tf and dt, not on the
    // station's position, so after the loop below the horas and dias of the last station serve for
    // the combined curve.
    auto daEstacao = [&](int edmid) {
        CalculaCurvaMare(edmid, datada, chkUsaFormulacaoAntiga->isChecked(), chkUtilizaMareMet->isChecked(), t0, tf, dt,
                         lat, txtDataInicialMare->text(), elev, horas, dias, window());
    };
    if (!porNo) {
        daEstacao(sqlEstacaoMare.FieldByName(QStringLiteral("EDMID")).AsInteger());
    } else {
        const int malid = janela_->MalID();
        CarregaMalha(malid, janela_->MalhaRecuperadaID, janela_->malha);
        // The stations go to metres about the origin of the nodes in hand.
        const TDadosNos& nos = janela_->malha.nos;
        const TGeoreferencia& quadro = janela_->malha.Georeferencia();
        std::vector<TCurvaEstacao> estacoes;
        for (sqlEstacaoMare.First(); !sqlEstacaoMare.Eof(); sqlEstacaoMare.Next()) {
            TCurvaEstacao e;
            e.x = sqlEstacaoMare.FieldByName(QStringLiteral("EDMCOORDENADAX")).AsFloat();
            e.y = sqlEstacaoMare.FieldByName(QStringLiteral("EDMCOORDENADAY")).AsFloat();
            quadro.ParaMetrico(e.x, e.y);
            daEstacao(sqlEstacaoMare.FieldByName(QStringLiteral("EDMID")).AsInteger());
            // Copied, not moved into place by reference, because the next station writes over
            // elev.
            e.elev = elev;
            estacoes.push_back(std::move(e));
        }
        const int k = cmbNoFrontAberta->currentText().toInt();
        // Node numbers count from 1 and the coordinate arrays from 0. The range check comes before
        // the k - 1 access; text that is not a number gives 0 and is refused as well.
        if (k < 1 || static_cast<size_t>(k) > nos.X.size())
            throw std::runtime_error(txt("Selecione um nó da fronteira aberta.").toStdString());
        elev = CurvaMareNoPonto(estacoes, numero(txtDistMinima), numero(txtPotencia), nos.X[k - 1], nos.Y[k - 1]);
    }
    // The mesh's own tide is added once, after the stations are combined, since CalculaCurvaMare
    // ignores its option for it. With all three lags at 0, the term is a plain sine or cosine.
    if (chkUtilizaMareMet->isChecked() && !datada)
        SomaMareMalha(janela_->MalID(), elev, t0, dt, false, chkUsaFormulacaoAntiga->isChecked(), 0, 0, 0);
}

// Common path of the four commands: dialog, calculation, writing, display. Errors thrown on the
// way leave through here to the caller.
void TpagConstantesHarmonicas::executa(bool porNo, bool comArquivo)
{
    if (!comArquivo)
        corvane::postPendingEdit(sqlConstanteMare);
    if (!abreDialogo(porNo, comArquivo))
        return;
    // Lets the closed dialog vanish from the screen before the calculation occupies the thread.
    QApplication::processEvents();
    TFormZv::HourGlass(janela_, true);
    // The destructor restores the cursor on every way out, including exceptions from curva or from
    // an invalid date.
    struct Cursor {
        TfrmMalha* w;
        ~Cursor() { TFormZv::HourGlass(w, false); }
    } cursor{janela_};
    TRealArray elev, horas;
    TIntArray dias;
    curva(porNo, elev, horas, dias);
    const bool datada = rgrMareDatada->isChecked();
    const int unidade = datada ? rgrTipoEixoMareDatada->ItemIndex() : rgrTempoEmMareGenerica->ItemIndex();
    double dataInicial = 0;
    if (datada) {
        const QDate d = DataCurta(txtDataInicialMare->text());
        // Midnight of the first day as a day count. GravaCurvaMare subtracts it so that relative
        // time axes start from that date.
        dataInicial = corvane::daysFromDateTime(QDateTime(d, QTime(0, 0)));
    }
    const double nivel = numero(txtNivelMedio);
    if (comArquivo) {
        const QString arquivo = txtArquivoCurva->text().trimmed();
        // The file is written before it is plotted, because PlotaSerieGrapher receives just its
        // name. After this call elev and horas are empty.
        GravaCurvaMare(arquivo, unidade, dataInicial, elev, horas, dias, datada, true, nivel);
        PlotaSerieGrapher(janela_, arquivo, unidade);
    } else {
        GravaCurvaMare(QDir(DiretorioRascunho()).filePath(kArquivoResultado), unidade, dataInicial, elev, horas, dias,
                       datada, false, nivel);
        TfrmResultado::Mostra(txt("Curva de Maré "), 11);
    }
}

void TpagConstantesHarmonicas::btnCurvaMareClick()
{
    executa(false, true);
}

void TpagConstantesHarmonicas::btnveCurvaMareClick()
{
    executa(false, false);
}

void TpagConstantesHarmonicas::btnCurvaMareTodasEstacoesClick()
{
    executa(true, true);
}

void TpagConstantesHarmonicas::btnMostraCurvaMareTodasEstacoesClick()
{
    executa(true, false);
}
