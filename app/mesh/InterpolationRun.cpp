// The accept of "Interpola": the cloud checked against the mesh (and shifted
// onto it when asked), gridded by the map program, and the grid sampled at
// the nodes.
#include "ComposicaoMapa.h"
#include "DelphiFormat.h"
#include "InterpolationDialog.h"
#include "MeshMaps.h"
#include "MessageDlg.h"
#include "ShellState.h"
#include "TfrmMalha.h"

#include <QApplication>
#include <QDir>

namespace {

QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

// Any answer other than Yes, including closing the box, counts as a refusal, and preparaNuvem then
// gives up.
bool pergunta(const QString& texto)
{
    return corvane::showMessageBox(nullptr, mtConfirmation, texto, mbYes | mbNo) == mrYes;
}

} // namespace

// Fills the grid parameters from the form. It returns false as soon as the user declines a
// question or the shift dialog, and p.grade is written only after the last question, so a refusal
// leaves p untouched.
bool TdlgInterpolar::preparaNuvem(TParamInterpolacao& p, const TLimitesMalha& m)
{
    // Starting at the cloud's own minimum makes the shift zero, so ox and oy describe the cloud
    // where it already lies unless the dialog below changes them.
    txtorigemx->setValue(txtMinimoX->Value());
    txtOrigemY->setValue(txtMinimoY->Value());
    int colX = cmbCoordenadaX->currentIndex(), colY = cmbCoordenadaY->currentIndex(),
        colProp = cmbPropriedade->currentIndex();
    bool translada = false;
    // True when mesh and cloud are fully apart on at least one axis. A mesh with X from 0 to 10
    // and a cloud from 100 to 200 gives 10 < 100, so the shift is offered.
    if (m.minX > txtMaximoX->Value() || m.maxX < txtMinimoX->Value() || m.minY > txtMaximoY->Value() ||
        m.maxY < txtMinimoY->Value()) {
        if (!pergunta(txt("Todos os nós da malha estão fora do limite da grade de pontos. Para interpolar é necessário "
                          "transladar a nuvem de pontos. Deseja transladar?")))
            return false;
        // Proposes to lay the cloud's lower left corner on the mesh's; the user may still change
        // it in the dialog.
        txtorigemx->setValue(m.minX);
        txtOrigemY->setValue(m.minY);
        janela_->HourGlass(false);
        if (dlgTransladaNuvem->Execute() != mrOk)
            return false;
        translada = true;
    }
    // Read after the dialog, so these are the values the user accepted there.
    const double ox = txtorigemx->Value(), oy = txtOrigemY->Value();
    const double lx = txtMaximoX->Value() - txtMinimoX->Value(), ly = txtMaximoY->Value() - txtMinimoY->Value();
    // The shift keeps the cloud's size: one from 100 to 200 moved to origin 0 covers 0 to 100, and
    // a node at 120 raises this question.
    if ((m.maxX > ox + lx || m.minX < ox || m.maxY > oy + ly || m.minY < oy) &&
        !pergunta(txt("Existem nós da malha que estão fora do limite da grade de pontos. Deseja continuar?")))
        return false;
    QApplication::processEvents();
    janela_->HourGlass(true);
    QString dados = txtArquivoNuvem->text();
    int linhasDados = int(nuvem.linhas.size()) - 1;
    if (translada) {
        // The shifted cloud goes to a scratch file named after the mesh id, not to the file the
        // user chose.
        dados = QDir(DiretorioRascunho()).filePath(QStringLiteral("NUVEM%1.TXT").arg(janela_->MalID()));
        TransladaNuvem(nuvem, chkComTitulos->isChecked(), colX, colY, colProp, ox - txtMinimoX->Value(),
                       oy - txtMinimoY->Value(), janela_->malha.Georeferencia().geografica, dados);
        // The data file is now the shifted one, so the columns picked in the combos no longer
        // apply and x, y and value are taken as its first three.
        colX = 0;
        colY = 1;
        colProp = 2;
    }
    TParamGrade& g = p.grade;
    g.arquivoDados = dados.toStdString();
    g.arquivoGrade =
        QDir(DiretorioRascunho()).filePath(QStringLiteral("GRID%1.GRD").arg(janela_->MalID())).toStdString();
    g.xMin = ox;
    g.xMax = ox + lx;
    g.yMin = oy;
    g.yMax = oy + ly;
    g.valorMin = 0;
    g.valorMax = 1;
    g.subDivisoesX = txtSubDivisoesX->Value();
    g.subDivisoesY = txtSubDivisoesY->Value();
    g.extensaoX = std::abs(m.maxX - m.minX);
    g.extensaoY = std::abs(m.maxY - m.minY);
    // Combo indexes count from 0 and the grid's columns from 1, so index 0 becomes column 1.
    g.colX = colX + 1;
    g.colY = colY + 1;
    g.colValor = colProp + 1;
    g.numPontos = linhasDados;
    g.oferece = true;
    g.zLimiteMin = g.zLimiteMax = 0;
    p.metodo = cmbMetodo->currentIndex();
    return true;
}

void TdlgInterpolar::grava(TParamInterpolacao& p)
{
    TfrmMalha& w = *janela_;
    const int malid = w.MalID();
    // The mesh is loaded before InterpolaNos, which takes the node coordinates from w.malha.
    CarregaMalha(malid, w.MalhaRecuperadaID, w.malha);
    p.arquivoNos = QDir(DiretorioRascunho()).filePath(QStringLiteral("NOS%1.TXT").arg(malid));
    lblEstado->setText(txt("Guardando os valores interpolados. Aguarde..."));
    const TIntArray semValor = InterpolaNos(janela_, malid, p, w.malha.nos.XOriginal, w.malha.nos.YOriginal,
                                            w.malha.Georeferencia().geografica);
    // The arrays of the window no longer hold what is stored.
    w.MalhaRecuperadaID = 0;
    w.sqlNo.Requery();
    dlgInterpolar->Close(mrOk);
    w.HourGlass(false);
    QApplication::processEvents();
    // Reported last, once the dialog is closed and the cursor restored; an empty text means there
    // is nothing to tell.
    const QString aviso = MensagemNosSemValor(semValor, p.batimetria);
    if (!aviso.isEmpty())
        corvane::showMessageBox(nullptr, mtInformation, aviso);
}

void TdlgInterpolar::btnAceitaInterpolacaoClick()
{
    const bool gera = rgrGerarGrid->isChecked();
    // Checked before the hourglass is set, and only when a grid is to be made, as the user's own
    // grid needs no subdivisions.
    if (gera && (txtSubDivisoesX->Value() < 2 || txtSubDivisoesY->Value() < 2))
        throw std::runtime_error(txt("O número de subdivisões deve ser >= 2.").toStdString());
    janela_->HourGlass(true);
    // The destructor takes the hourglass off on each way out, be it the early return or an
    // exception.
    struct Cursor {
        TfrmMalha* w;
        ~Cursor() { w->HourGlass(false); }
    } cursor{janela_};
    TParamInterpolacao p;
    p.geraGrade = gera;
    p.batimetria = rgrPropriedade->ItemIndex() == 0;
    if (gera && !preparaNuvem(p, LeLimitesMalha(janela_->MalID())))
        return;
    try {
        // Connecting waits until preparaNuvem has its answers, so a user who declines does not
        // reach the map program.
        SurferDoModulo().Connect(true, false);
    } catch (const std::exception&) {
        throw std::runtime_error(txt("O Programa Surfer não esta instalado.").toStdString());
    }
    lblEstado->setText(txt("Utilizando o programa Surfer para interpolar os valores. Aguarde..."));
    QApplication::processEvents();
    SurferDoModulo().SetPageUnits(2);
    // With the user's own grid only its file name is needed; the other grid parameters keep their
    // defaults.
    if (!gera)
        p.grade.arquivoGrade = txtArquivoGrid->text().toStdString();
    grava(p);
}
