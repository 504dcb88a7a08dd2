// The erosion-limit page's interpolation: the dialog's accept, from the
// checks of the grid and of where the cloud lies to the values stored.
#include "ComposicaoMapa.h"
#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "DialogoInterpolacaoSed.h"
#include "EditNum.h"
#include "InterpolacaoLimiteSed.h"
#include "PaginaLimiteErosaoSed.h"
#include "SchemaColumns.h"
#include "ShellState.h"
#include "TAppSurfer.h"
#include "TextFileLines.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>

#include <algorithm>

// Creates the dialog on the first call and returns the same object afterwards, so what the user
// entered is still there at the next opening. The callbacks may hold a reference to it because the
// unique_ptr keeps it at one address.
TdlgInterpolarSed& TPaginaLimiteErosaoSed::dlgInterpolar()
{
    if (!dlgInterpolar_) {
        dlgInterpolar_ = std::make_unique<TdlgInterpolarSed>(janela.janelaWidget());
        TdlgInterpolarSed& d = *dlgInterpolar_;
        // A cancelled file choice reaches the dialog as an empty string.
        d.escolheNuvem = [this, &d] { return dlgArquivoNuvem.Execute(&d) ? dlgArquivoNuvem.FileName() : QString(); };
        d.escolheGrade = [&d] {
            TFileDialogZv& g = corvane::dmResources().dlgAbreArquivoGrid;
            return g.Execute(&d) ? g.FileName() : QString();
        };
        d.leLinhas = [](const QString& f, QStringList& linhas) { return readUserTextLines(f, linhas); };
        d.mostraErro = [this](const QString& t) { erro(t); };
        d.aoAceitar = [this] { return AceitaInterpolacao(); };
    }
    return *dlgInterpolar_;
}

// Runs the dialog and reports afterwards. The storing itself happens while the dialog is open,
// through aoAceitar and AceitaInterpolacao; this method only prepares the first page and, at the
// end, tells the user which nodes got no value.
void TPaginaLimiteErosaoSed::Interpolar()
{
    if (corvane::isEditing(sqlLimiteErosao))
        sqlLimiteErosao.Post();
    TdlgInterpolarSed& d = dlgInterpolar();
    d.mostraPagina(TdlgInterpolarSed::comecando);
    d.mostraModos();
    // The list is a member that interpola fills, so it is emptied here to keep an earlier run's
    // nodes out of this run's message.
    semValor_.clear();
    if (executaInterpolacao)
        executaInterpolacao(d);
    else
        d.exec();
    // The message waits until the dialog has closed, and appears only if the values were accepted
    // and some node was left without one.
    if (d.result() == QDialog::Accepted && !semValor_.empty())
        informa(MensagemLimitesSemValorSed(semValor_));
}

// Checks the input, loads the mesh, prepares the grid parameters and interpolates, in that order.
// The subdivision and method checks apply only when a grid is to be generated; an existing grid
// file skips both, as well as preparaNuvem.
bool TPaginaLimiteErosaoSed::AceitaInterpolacao()
{
    TdlgInterpolarSed& d = dlgInterpolar();
    const bool gera = d.rgrGerarGrid->isChecked();
    const TGeometriaLimiteSed g = d.geometria();
    // Both directions need at least two subdivisions: 2 by 2 passes, 1 by 10 is refused.
    if (gera && (g.nx < 2 || g.ny < 2)) {
        erro(traduz(QT_TRANSLATE_NOOP("Corvane", "O número de subdivisões deve ser >= 2.")));
        return false;
    }
    // The list starts without a choice; gridding without a method is refused.
    if (gera && d.cmbMetodo->currentIndex() < 0) {
        erro(traduz(QT_TRANSLATE_NOOP("Corvane", "Escolha o método de interpolação.")));
        return false;
    }
    try {
        TInterpolacaoLimiteSed p;
        {
            // The wait cursor covers only the mesh load, so it is gone before preparaNuvem asks
            // its questions. The load must come first because the geographic flag and the node
            // extents are read from malha_.
            TCursorEspera espera;
            CarregaMalha(janela.IdMalha(), malhaCarregada_, malha_);
        }
        p.geraGrade = gera;
        p.geografica = malha_.Georeferencia().geografica;
        if (gera && !preparaNuvem(p))
            return false;
        // The user's own grid file is used as it is; in the other case preparaNuvem has already
        // set the path of the grid to generate.
        if (!gera)
            p.grade.arquivoGrade = d.txtArquivoGrid->text().toStdString();
        interpola(p);
    } catch (const corvane::EAbort&) {
        // An abort goes back to the first page without a message, while other standard exceptions
        // show their text. In both cases the dialog stays open.
        d.mostraPagina(TdlgInterpolarSed::comecando);
        return false;
    } catch (const std::exception& e) {
        d.mostraPagina(TdlgInterpolarSed::comecando);
        erro(QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

// The data file and the grid of a "Gera grid" interpolation, with the
// translation of a cloud that lies beside the mesh; false when the user
// stops.
bool TPaginaLimiteErosaoSed::preparaNuvem(TInterpolacaoLimiteSed& p)
{
    TdlgInterpolarSed& d = dlgInterpolar();
    const TGeometriaLimiteSed g = d.geometria();
    // These are iterators, and for a mesh without nodes they point at the end. They may be
    // dereferenced only after the empty check that follows.
    const auto [xMin, xMax] = std::minmax_element(malha_.nos.XOriginal.begin(), malha_.nos.XOriginal.end());
    const auto [yMin, yMax] = std::minmax_element(malha_.nos.YOriginal.begin(), malha_.nos.YOriginal.end());
    if (malha_.nos.XOriginal.empty())
        return false;
    int colX = d.cmbCoordenadaX->currentIndex(), colY = d.cmbCoordenadaY->currentIndex(),
        colP = d.cmbPropriedade->currentIndex();
    // ox and oy hold the lower corner of the grid as it will be used. They start at the cloud's
    // own corner and change only if the user translates it.
    double ox = g.xMin, oy = g.yMin;
    QString dados = d.txtArquivoNuvem->text();
    int pontos = d.nuvem.pontos;
    if (PosicaoNuvemSed(g, ox, oy, *xMin, *xMax, *yMin, *yMax) == TPosicaoNuvemSed::fora) {
        if (!pergunta(traduz(QT_TRANSLATE_NOOP("Corvane",
                                               "Todos os nós da malha estão fora do limite da grade de pontos. Para "
                                               "interpolar é necessário transladar a nuvem de pontos. Deseja "
                                               "transladar?"))))
            return false;
        // The corner offered is the mesh's own minimum, which the user may change.
        ox = *xMin;
        oy = *yMin;
        if (!(pedeOrigem ? pedeOrigem(ox, oy) : false))
            return false;
        TCursorEspera espera;
        dados = QDir(DiretorioRascunho()).filePath(QStringLiteral("LIMITEEROSAO%1.TXT").arg(janela.IdMalha()));
        // The shift is the new corner minus the old one: with g.xMin at 100 and an accepted origin
        // of 1000, it is 900 in X. The result goes to a scratch file, so the cloud file the user
        // chose is not the one written.
        pontos = TransladaNuvemSed(d.nuvem, colX, colY, colP, ox - g.xMin, oy - g.yMin, dados);
        // From here on the data file is the translated one, whose columns are X, Y and value in
        // that order, so the columns chosen for the original file no longer apply.
        colX = 0;
        colY = 1;
        colP = 2;
    }
    // Tested again with the current corner, since a translated cloud may still not cover the whole
    // mesh. Only a grid that holds all the nodes goes on without a question.
    if (PosicaoNuvemSed(g, ox, oy, *xMin, *xMax, *yMin, *yMax) != TPosicaoNuvemSed::dentro &&
        !pergunta(traduz(QT_TRANSLATE_NOOP("Corvane",
                                           "Existem nós da malha que estão fora do limite da grade de "
                                           "pontos. Deseja continuar?"))))
        return false;
    p.metodo = d.cmbMetodo->currentIndex();
    TParamGrade& a = p.grade;
    a.arquivoDados = dados.toStdString();
    const QString diretorio = janela.tblModelo().FieldByName(col::MODELOSEDIMENTO::MSDDIRETORIO).AsString();
    a.arquivoGrade = QDir(DiretorioRascunho()).filePath(QStringLiteral("GRID_%1.GRD").arg(diretorio)).toStdString();
    // The grid keeps its width and height and only its corner moves: a cloud from 100 to 300
    // placed at 1000 runs from 1000 to 1200. Without a translation ox equals g.xMin and the upper
    // end is g.xMax again.
    a.xMin = ox;
    a.xMax = ox + g.xMax - g.xMin;
    a.yMin = oy;
    a.yMax = oy + g.yMax - g.yMin;
    a.valorMin = 0;
    a.valorMax = 1;
    a.subDivisoesX = g.nx;
    a.subDivisoesY = g.ny;
    // The extents come from the mesh nodes, not from the cloud.
    a.extensaoX = *xMax - *xMin;
    a.extensaoY = *yMax - *yMin;
    // The list indexes count from 0 and these column numbers from 1, so a translated file gives 1,
    // 2 and 3.
    a.colX = colX + 1;
    a.colY = colY + 1;
    a.colValor = colP + 1;
    a.numPontos = pontos;
    a.limiteRaioX = a.limiteRaioY = 0;
    a.oferece = true;
    a.zLimiteMin = a.zLimiteMax = -1;
    return true;
}

// Connects to Surfer, interpolates onto the nodes and stores the result. Failures leave as
// exceptions, which AceitaInterpolacao turns into messages; the verification is invalidated and
// the grid reopened only when the interpolation returns normally.
void TPaginaLimiteErosaoSed::interpola(TInterpolacaoLimiteSed& p)
{
    TdlgInterpolarSed& d = dlgInterpolar();
    TCursorEspera espera;
    try {
        SurferDoModulo().Connect(true, false);
    } catch (const std::exception&) {
        throw std::runtime_error(
            traduz(QT_TRANSLATE_NOOP("Corvane", "O Programa Surfer não esta instalado.")).toStdString());
    }
    d.mostraPagina(TdlgInterpolarSed::surfer);
    // Lets the new page be painted before the long calls that follow block the event loop.
    QApplication::processEvents();
    SurferDoModulo().SetPageUnits(2);
    p.arquivoNos = QDir(DiretorioRascunho()).filePath(QStringLiteral("NOSSed%1.TXT").arg(janela.IdModelo()));
    // The maximum is one above the node count: 500 nodes give a range of 0 to 501.
    d.gauInterpolando->setRange(0, static_cast<int>(malha_.nos.XOriginal.size()) + 1);
    d.gauInterpolando->setValue(0);
    bool primeiro = true;
    auto passo = [&] {
        // The progress page replaces the Surfer page at the first step reported, not before, so
        // the Surfer page stays up during the work that precedes it.
        if (primeiro) {
            d.mostraPagina(TdlgInterpolarSed::interpolando);
            primeiro = false;
        }
        d.gauInterpolando->setValue(d.gauInterpolando->value() + 1);
        QApplication::processEvents();
    };
    semValor_ = InterpolaLimiteErosaoSed(&d, janela.conexao(), janela.IdModelo(), janela.IdMalha(), p,
                                         malha_.nos.XOriginal, malha_.nos.YOriginal, passo);
    janela.InvalidaVerificacao();
    reabre();
}
