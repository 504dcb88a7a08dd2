// The node-page tools' commands.
#include "DelphiFormat.h"
#include "MeshModels.h"
#include "MeshStatistics.h"
#include "MeshUnit.h"
#include "MessageDlg.h"
#include "NodeEditing.h"
#include "NodeTools.h"
#include "SettingsFrames.h"
#include "ShellState.h"
#include "StrGdZv.h"
#include "TdmKqz.h"
#include "TfrmMalha.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>

namespace {

// Same lookup as in the dialogs, so a text used in both places shares one translation.
QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

// An answer other than Yes counts as a refusal. It is also handed to VerificaCurvaCotaArea as its
// question callback, so that the check itself needs no message box.
bool pergunta(const QString& texto)
{
    return corvane::showMessageBox(nullptr, mtConfirmation, texto, mbYes | mbNo) == mrYes;
}

// Keeps a blank box apart from a typed 0: the first means leave the property alone, the second is
// a value to add.
std::optional<double> valorCaixa(const TEditZv* e)
{
    const QString t = e->text().trimmed();
    if (t.isEmpty())
        return std::nullopt;
    return StrToFloat(t);
}

// A busy cursor for the life of the object.
struct Ampulheta {
    TfrmMalha* w;
    explicit Ampulheta(TfrmMalha* janela) : w(janela) { w->HourGlass(true); }
    ~Ampulheta() { w->HourGlass(false); }
};

} // namespace

// Recomputes what the limits controls allow from the three boxes. Bathymetry alone leaves them
// editable; coordinates alone, or bathymetry with roughness, untick the limits and make them
// read-only. With nothing ticked the limits are unticked but can still be edited.
void TferramentasNos::chkFiltraParamClick()
{
    const bool coord = chkFiltraCoordMalha->isChecked();
    const int a = int(coord) + int(chkFiltraBatimetria->isChecked()) + int(chkFiltraRugosidade->isChecked());
    // Limits make sense for one scalar field only.
    if (!(a == 1 && !coord))
        fraFiltraMalha->chkDefineLimites->setChecked(false);
    fraFiltraMalha->chkDefineLimites->S()->setInterfaceLevel(a <= 1 && !coord ? alFull : alReadOnly);
    // Comes last because it depends on the tick that may just have been removed above.
    fraFiltraMalha->grpValoresLimites->S()->setInterfaceLevel(
        fraFiltraMalha->chkDefineLimites->isChecked() ? alFull : alReadOnly);
}

// Each failed check throws before Close, so the dialog stays open for correction and
// btnSuavizaMalhaClick remains waiting in Execute.
bool TferramentasNos::btnAplicaFiltroClick()
{
    auto erro = [](const char* m) { throw std::runtime_error(txt(m).toStdString()); };
    if (!chkFiltraCoordMalha->isChecked() && !chkFiltraBatimetria->isChecked() && !chkFiltraRugosidade->isChecked())
        erro("Selecione um parâmetro a ser suavizado.");
    // Row 0 is left out as the heading, so the first row that can hold a node is row 1, and that
    // one must be filled.
    if (fraFiltraMalha->chkPreservaValoresEsp->isChecked() && fraFiltraMalha->grdNoSel->Cells(0, 1).trimmed().isEmpty())
        erro("Especifique os nós a serem preservados.");
    if (fraFiltraMalha->chkDefineLimites->isChecked() &&
        fraFiltraMalha->txtValorMinFiltro->Value() >= fraFiltraMalha->txtValorMaxFiltro->Value())
        erro("O valor máximo deve ser maior que o valor mínimo.");
    dlgSuaviza->Close(mrOk);
    return true;
}

// Asks, collects the parameters, smooths the arrays in memory and then stores them. Each refusal
// returns before the mesh arrays or the database are touched.
void TferramentasNos::btnSuavizaMalhaClick()
{
    const int malid = janela_->MalID();
    if (malid == 0)
        return;
    if (!pergunta(txt("Esta operação não pode ser automaticamente desfeita. Recomenda-se previamente copiar a Tabela "
                      "de Nós (clique na tabela com botão direito do mouse para copiar) e salvar, colocando em em uma "
                      "planilha ou no Notepad, para poder restaurar os valores. Outra alternativa é usar  "
                      "Ferramentas\\Copiar Malha & Modelos, para fazer uma cópia da malha original. Deseja "
                      "continuar? ")))
        return;
    // Lets the closed question disappear from the screen before the dialog is prepared.
    QApplication::processEvents();
    TframeFiltragem* f = fraFiltraMalha;
    // These three protections are ticked again at every opening, whatever was chosen the last
    // time.
    for (TCheckBoxZv* c : {f->chkUtilizaCoord, f->chkPreservaFronteiraTerra, f->chkPreservaFronteiraAberta})
        c->setChecked(true);
    // Refilled each time because the number of nodes depends on the current mesh and on the rows
    // the query holds.
    f->cmbNoPreservado->clear();
    for (int n = 1; n <= janela_->sqlNo.RecordCount(); ++n)
        f->cmbNoPreservado->addItem(QString::number(n));
    chkFiltraParamClick();
    if (dlgSuaviza->Execute() != mrOk)
        return;
    TParamSuavizacao p;
    p.coordenadas = chkFiltraCoordMalha->isChecked();
    p.batimetria = chkFiltraBatimetria->isChecked();
    p.rugosidade = chkFiltraRugosidade->isChecked();
    p.passos = f->spnNumRepeticoes->value();
    p.ponderaCoord = f->chkUtilizaCoord->isChecked();
    p.limites = f->chkDefineLimites->isChecked();
    p.valorMin = f->txtValorMinFiltro->Value();
    p.valorMax = f->txtValorMaxFiltro->Value();
    // The grid is read from row 1 on. Blank or non-numeric cells convert to 0 and are skipped, so
    // gaps in the list do no harm.
    if (f->chkPreservaValoresEsp->isChecked())
        for (int r = 1; r < f->grdNoSel->RowCount(); ++r)
            if (const int n = f->grdNoSel->Cells(0, r).trimmed().toInt(); n > 0)
                p.nosSelecionados.push_back(n);
    ListaNosFronteira(malid, p.nosFronteira, f->chkPreservaFronteiraTerra->isChecked(),
                      f->chkPreservaFronteiraAberta->isChecked());
    // Moving land boundary nodes changes the outline of the mesh, so this choice needs a second
    // confirmation; it concerns the coordinates and not the scalar fields.
    if (p.coordenadas && !f->chkPreservaFronteiraTerra->isChecked() &&
        !pergunta(txt("A filtragem das coordenadas da malha sem a preservação dos valores nas fronteiras de terra pode "
                      "ser desastroso! Continua?")))
        return;
    TfrmMalha& w = *janela_;
    CarregaMalha(malid, w.MalhaRecuperadaID, w.malha);
    TDadosNos& m = w.malha.nos;
    // Works in place on the window's own copy of the mesh. That copy then differs from what was
    // loaded, which is one more reason to reset MalhaRecuperadaID after storing.
    SuavizaMalha(w.malha.Elementos, m.XOriginal, m.YOriginal, m.Profundidade, m.Rugosidade, p);
    Ampulheta a(janela_);
    TIntArray nos = w.nosDaGrade();
    GravaNosSuavizados(malid, nos, m.XOriginal, m.YOriginal, m.Profundidade, m.Rugosidade, p);
    // The metric copies are read again at the next use.
    w.MalhaRecuperadaID = 0;
    w.sqlNo.Requery();
}

// Nothing is deleted or written until the clipboard has passed the check and the user has
// confirmed the warnings.
void TferramentasNos::btnColarTabelaClick()
{
    const int malid = janela_->MalID();
    if (malid == 0)
        return;
    QStringList linhas;
    // Each pass reads the clipboard anew, so after an error message the user can copy a corrected
    // table and confirm again. An empty clipboard or a refusal ends the command.
    for (;;) {
        const QString texto = QApplication::clipboard()->text();
        if (texto.isEmpty()) {
            corvane::showMessageBox(nullptr, mtInformation, txt("Não há texto na área de transferência."));
            return;
        }
        linhas = LinhasDaAreaTransferencia(texto);
        // The check is made before the dialog opens but reported after it, so the table judged is
        // the one that was on the clipboard before the warnings were shown.
        const TConferenciaTabela c = ConfereTabelaNos(linhas, janela_->sqlNo.RecordCount());
        if (dlgColarTabela->Execute() != mrOk)
            return;
        if (c == TConferenciaTabela::Ok)
            break;
        corvane::showMessageBox(
            nullptr, mtError,
            c == TConferenciaTabela::SemCincoColunas
                ? txt("O conteúdo da área de transferência não possui 5 colunas.")
                : txt("O conteúdo da nova tabela na área de transferência NÃO tem o mesmo número de "
                      "linhas e colunas que a tabela original."));
    }
    // Refusing here keeps both the results and the models, as the second question is nested in the
    // first; the table is pasted in either case.
    if (pergunta(txt("Confirma APAGAR RESULTADOS de modelos previamente associados a esta malha ativa?"))) {
        RemoveDiretoriosModelos(malid, janela_->diretorioEstudo());
        if (pergunta(txt("Confirma EXCLUIR MODELOS previamente associados a esta malha ativa?"))) {
            // In the order the foreign keys allow.
            corvane::Savepoint t(ProjectConnection(), QStringLiteral("remove_modelos"));
            ExecutaRemocaoModelos(malid);
            t.release();
        }
    }
    // Declared outside the block so that the busy cursor is gone before the final message waits
    // for the user.
    int falhas = 0;
    {
        Ampulheta a(janela_);
        falhas = ColaTabelaNos(malid, linhas);
        janela_->MalhaRecuperadaID = 0;
        janela_->sqlNo.Requery();
        janela_->sqlRodada.Requery();
    }
    corvane::showMessageBox(nullptr, mtInformation, MensagemColagemNos(falhas));
}

// With one node listed its current values are shown; otherwise the value boxes are blanked, so
// that a property is edited just when something is typed. The result of Execute is not needed,
// because btnAceitaEdicaoNoClick does the writing while the dialog is open.
void TferramentasNos::btnEditaNOClick()
{
    const TADOQueryZv& nos = janela_->sqlNo;
    const bool um = nos.Active() && nos.RecordCount() == 1;
    txtCotaDoFundo->setText(um ? nos.FieldByName(QStringLiteral("NOCOORDENADAZ")).AsString() : QString());
    txtRugosidade->setText(um ? nos.FieldByName(QStringLiteral("NORUGOSIDADE")).AsString() : QString());
    dlgAlterano->Execute();
}

void TferramentasNos::btnAceitaEdicaoNoClick()
{
    TEdicaoNos e;
    e.cota = valorCaixa(txtCotaDoFundo);
    e.rugosidade = valorCaixa(txtRugosidade);
    // A blank factor counts as 1, which keeps the current value and adds the typed one to it.
    e.fatorZ = valorCaixa(txtFatorZfundo).value_or(1);
    e.fatorRugosidade = valorCaixa(txtFatorRugosidade).value_or(1);
    TfrmMalha& w = *janela_;
    {
        Ampulheta a(janela_);
        // Reading the rows again loses the current position, so the node number is kept and
        // located afterwards. An empty grid gives an invalid value and the search is skipped.
        const QVariant atual = w.sqlNo.IsEmpty() ? QVariant() : w.sqlNo.FieldByName(QStringLiteral("NONUMERO")).Value();
        // When filtroNosOu is set the criteria are alternatives, which the single statement could
        // not express as it joins them with AND; the flag therefore makes EditaNos go through the
        // listed nodes.
        EditaNos(w.MalID(), e, w.filtroNos, w.nosDaGrade(), w.filtroNosOu);
        w.sqlNo.Requery();
        if (atual.isValid())
            w.sqlNo.Locate(QStringLiteral("NONUMERO"), {atual});
        w.MalhaRecuperadaID = 0;
    }
    // Reached after a successful edit; an exception leaves the dialog open with the typed values.
    dlgAlterano->Close(mrOk);
}

// The search covers the rows the grid's query holds. Text that is not a number becomes 0 and is
// looked up as such.
void TferramentasNos::btnBuscaNOClick()
{
    if (!janela_->sqlNo.Locate(QStringLiteral("NONUMERO"), {txtBuscaNo->text().trimmed().toInt()}))
        corvane::showMessageBox(nullptr, mtInformation, txt("O nó especificado não existe."));
}

// Works like the node search, but on the element query and its own number field.
void TferramentasNos::btnBuscaElementoClick()
{
    if (!janela_->sqlElemento.Locate(QStringLiteral("ELENUMERO"), {txtBuscaElemento->text().trimmed().toInt()}))
        corvane::showMessageBox(nullptr, mtInformation, txt("O elemento especificado não existe."));
}

// Relies on MaxZ and MinZ, which btnCotaAreaVolumeClick sets before opening the dialog. A failed
// check throws and a No to the question about many levels returns false; both leave the dialog
// open.
bool TferramentasNos::btnFazCurvaClick()
{
    if (!VerificaCurvaCotaArea(StrToFloat(txtNAMinimo->text()), StrToFloat(txtNAMaximo->text()),
                               StrToFloat(txtDeltaZ->text()), MaxZ, MinZ, pergunta))
        return false;
    dlgCotaAreaVolume->Close(mrOk);
    return true;
}

// Finds the depth range, proposes levels, and after OK computes, writes and plots the curve, in
// that order because the plot reads the file.
void TferramentasNos::btnCotaAreaVolumeClick()
{
    TfrmMalha& w = *janela_;
    const int malid = w.MalID();
    if (malid == 0)
        return;
    const TIntArray nos = w.nosDaGrade();
    CarregaMalha(malid, w.MalhaRecuperadaID, w.malha);
    const TRealArray& h = w.malha.nos.Profundidade;
    // Reversed extremes let the first valid depth replace both. If no listed node has a depth,
    // MaxZ stays below MinZ and the command ends before the dialog.
    MaxZ = -1e300;
    MinZ = 1e300;
    for (int n : nos)
        if (n >= 1 && size_t(n) <= h.size()) {
            MaxZ = std::max(MaxZ, h[size_t(n - 1)]);
            MinZ = std::min(MinZ, h[size_t(n - 1)]);
        }
    if (MaxZ < MinZ)
        return;
    // Depths turn into levels by changing sign: depths from 2 to 12 propose levels from -12 to -2
    // in steps of 10/15, about 0.67, which makes 16 levels. A flat bed proposes step 0, which the
    // check refuses until another is typed.
    txtNAMinimo->setText(FloatToStr(-MaxZ));
    txtNAMaximo->setText(FloatToStr(-MinZ));
    txtDeltaZ->setText(FloatToStr((MaxZ - MinZ) / 15));
    if (dlgCotaAreaVolume->Execute() != mrOk)
        return;
    Ampulheta a(janela_);
    const double rn =
        chkUsaRNProjeto_CotaArea->isChecked() ? w.tblMalha.FieldByName(QStringLiteral("MALDIFERENCARN")).AsFloat() : 0;
    TRealArray area;
    AreasInfluencia(w.malha.NumElementos, w.malha.Elementos, w.malha.nos.X, w.malha.nos.Y, area);
    // The boxes are read again because the user may have changed the proposed values; they were
    // checked when OK was pressed.
    const auto niveis = CurvaCotaAreaVolume(area, h, nos, StrToFloat(txtNAMinimo->text()),
                                            StrToFloat(txtNAMaximo->text()), StrToFloat(txtDeltaZ->text()), rn);
    const QString arquivo =
        QDir(DiretorioRascunho()).filePath(Format(QStringLiteral("%sAV.txt"), {QStringLiteral("Cota")}));
    GravaCurvaCotaArea(arquivo, niveis);
    // A node that is wet at one level is wet at the higher ones, so the last level has the largest
    // area. The empty case is tested first, since back() needs an element.
    PlotaCurvaCotaArea(janela_, arquivo, rgrtipoCurva->ItemIndex() == 1, niveis.empty() ? 0 : niveis.back().area);
}

// Adds one criterion to those in force, so repeated use narrows the list further.
void TferramentasNos::filtraNosClick()
{
    if (dlgFiltroNos->Execute() != mrOk)
        return;
    const QString texto = txtValorFiltro->text().trimmed();
    double v = 0;
    // A number is kept as a number so that the comparison is numeric; other text stays text, as a
    // title column needs.
    const QVariant valor = TryStrToFloat(texto, v) ? QVariant(v) : QVariant(texto);
    TfrmMalha& w = *janela_;
    // Criteria held as alternatives cannot be combined with one more that must hold, so they are
    // dropped and the new criterion starts a fresh list.
    if (w.filtroNosOu)
        w.filtroNos.clear();
    w.filtroNosOu = false;
    w.filtroNos.push_back({cmbColunaFiltro->currentData().toString(), cmbOperadorFiltro->currentText(), valor});
    w.aplicaFiltroNos();
}

// The flag is cleared along with the list, so that the next criterion starts from the normal state
// in which all have to hold.
void TferramentasNos::removeFiltroNosClick()
{
    janela_->filtroNos.clear();
    janela_->filtroNosOu = false;
    janela_->aplicaFiltroNos();
}
