// The probability of reach of the results page: the statistics grid counted
// over the run's cloud or concentration files and written as the statistics
// file, and its isoline map.
#include "TfrmDriftan.h"

#include "ArquivosRascunho.h"
#include "ConstrutorForm.h"
#include "DialogoIsolinhaML.h"
#include "EditNum.h"
#include "EsperaModelo.h"
#include "GrupoProbabilidadeML.h"
#include "MapaIsovalores.h"
#include "MapaProbabilidadeML.h"
#include "MenuCoordMalha.h"
#include "MessageDlg.h"
#include "OpcoesFramesMapa.h"
#include "ResultDataSource.h"
#include "SettingsFrames.h"
#include "SharedRoutines.h"
#include "ShellState.h"
#include "TADOQueryZv.h"
#include "TAppControl.h"
#include "TdmKqz.h"
#include "WindowParts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <stdexcept>

namespace T = textos_probabilidade;
using P = TPerguntaProbabilidade;

namespace {
// Ends the current action by exception, so the lines after a call can rely on the condition just
// tested. The two buttons that reach it are connected through corvane::guarded; a new caller needs
// a handler of its own.
[[noreturn]] void recusa(const QString& texto)
{
    throw std::runtime_error(texto.toStdString());
}
// The text is translated first and the name put in afterwards, so a translation has to keep its
// %s. Without one the text comes back unchanged and the file is not named.
QString comArquivo(const char* texto, const QString& arquivo)
{
    return traduz(texto).replace(QStringLiteral("%s"), arquivo);
}
} // namespace

// Has to run before the other probability methods, which use grpModProbabilistico and
// dlgModProbTemporal without testing them.
void TfrmDriftan::montaProbabilidade(QWidget* pai)
{
    grpModProbabilistico = new TGrupoProbabilidadeML(pai);
    dlgModProbTemporal = new TDialogoProbTemporalML(this);
    connect(grpModProbabilistico->btnCalculaProbabilidade, &QPushButton::clicked, this,
            corvane::guarded(this, [this] { btnCalculaProbabilidadeClick(); }));
    connect(grpModProbabilistico->btnVisualizaProb, &QPushButton::clicked, this,
            corvane::guarded(this, [this] { btnVisualizaProbClick(); }));
    connect(
        grpModProbabilistico->btnProcuraArqGradeEstatistica, &QPushButton::clicked, this,
        corvane::guarded(grpModProbabilistico->btnProcuraArqGradeEstatistica, [this] {
            const QString a = QFileDialog::getSaveFileName(
                this, traduz(QT_TRANSLATE_NOOP("Corvane", "Salva Arquivo")), DiretorioRascunho(),
                QStringLiteral("*.txt;;*.dat;;%1 (*)").arg(traduz(QT_TRANSLATE_NOOP("Corvane", "Todos os arquivos"))));
            // A cancelled file dialog returns an empty name, and then the path already in the
            // field stays.
            if (!a.isEmpty())
                grpModProbabilistico->txtArqGradeEstatistica->setText(a);
        }));
}

void TfrmDriftan::mostraProbabilidade()
{
    grpModProbabilistico->cmbPergunta->setCurrentIndex(0);
    // Called by hand because setCurrentIndex(0) emits no change signal when the first question is
    // already the current one.
    grpModProbabilistico->cmbPerguntaChange();
    if (!DiretorioRascunho().isEmpty())
        grpModProbabilistico->txtArqGradeEstatistica->setText(QDir(DiretorioRascunho()).filePath(kArquivoEstatistica));
}

// Runs at each row change but sets the grid only when the mesh differs from the last one seen.
// Limits typed by the user therefore survive a move between two models of the same mesh.
void TfrmDriftan::gradeProbabilidadeDaMalha()
{
    const int malid = IdMalha();
    if (malid == gradeProbabilidadeMalha_)
        return;
    // Stored before the extent is read, so a mesh without an extent is not asked for again until
    // another mesh has been shown.
    gradeProbabilidadeMalha_ = malid;
    double minx = 0, miny = 0, maxx = 0, maxy = 0;
    // The argument order differs between the two calls: ExtensaoMalha fills minx, miny, maxx,
    // maxy, while defineGrade takes both x limits first and then both y limits.
    if (malid > 0 && ExtensaoMalha(malid, minx, miny, maxx, maxy))
        grpModProbabilistico->defineGrade(minx, maxx, miny, maxy, 101, 101);
}

// Collects what the questions count over: the number of outfalls and the source ids in ascending
// order, both for the current model. A model without sources gives an empty list, not an error.
TEventosProbabilidade TfrmDriftan::eventosProbabilidade()
{
    TEventosProbabilidade e;
    e.emissarios = ValorSql(ProjectConnection(), QStringLiteral("SELECT COUNT(*) FROM EMISSARIO WHERE MTLID=:MTLID"),
                            {{QStringLiteral("MTLID"), MTLID()}})
                       .toInt();
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT FONID FROM FONTEDRIFTAN WHERE MTLID=:MTLID ORDER BY FONID"));
    q.SetParam(QStringLiteral("MTLID"), MTLID());
    q.Open();
    for (; !q.Eof(); q.Next())
        e.fontes.push_back(q.Fields(0).AsInteger());
    return e;
}

void TfrmDriftan::btnCalculaProbabilidadeClick()
{
    TGrupoProbabilidadeML& g = *grpModProbabilistico;
    const P p = g.pergunta();
    // This question needs concentrations stored by source. The column holds text, and a new model
    // starts with "0", so the question is refused until the option is set to "1".
    if (p == P::ConcentracaoN && tblModelo().FieldByName(QStringLiteral("MTLCONCPORFONTE")).AsString() != "1")
        recusa(traduz(T::kSemConcPorFonte));
    const TEventosProbabilidade eventos = eventosProbabilidade();
    // The confirmation is asked only for the N family and only below ten sources: 9 sources ask,
    // 10 go straight on. Answering no leaves everything as it was.
    if (FamiliaN(p) && eventos.fontes.size() < 10 && !Pergunta(traduz(T::kPoucosEventos)))
        return;
    QCoreApplication::processEvents();
    const QString pasta = pastaResultadosModelo();
    TDialogoProbTemporalML& d = *dlgModProbTemporal;
    d.cmbTempoInicial->clear();
    d.cmbTempoFinal->clear();
    const int linhas = fonteNuvem->RecordCount();
    // Row r of the cloud grid becomes item r of both lists, so an index chosen in the dialog is
    // also a row number of that grid.
    for (int r = 0; r < linhas; ++r) {
        const QString t = fonteNuvem->data(fonteNuvem->index(r, 0)).toString();
        d.cmbTempoInicial->addItem(t);
        d.cmbTempoFinal->addItem(t);
    }
    d.cmbTempoInicial->setCurrentIndex(0);
    d.cmbTempoFinal->setCurrentIndex(linhas - 1);
    d.spnConsiderados->setValue(1);
    // The values for questions that do not ask for times: start at the first row, skip none and
    // end after the last one.
    int primeiro = 0, considerados = linhas, pulados = 0, fim = linhas;
    if (p == P::PassagemT || p == P::ConcentracaoT || p == P::TempoVidaT) {
        // executaDialogoProbTemporal, when set, takes the place of the modal loop and its result
        // counts as the answer.
        const bool aceito = executaDialogoProbTemporal ? executaDialogoProbTemporal(d) : d.exec() == QDialog::Accepted;
        if (!aceito)
            return;
        considerados = d.spnConsiderados->value();
        pulados = d.spnPulados->value();
        primeiro = std::max(0, d.cmbTempoInicial->currentIndex());
        // fim is one past the chosen row, to match the default of linhas: final item 9 gives 10.
        // With no item selected the whole length is kept.
        fim = d.cmbTempoFinal->currentIndex() < 0 ? linhas : d.cmbTempoFinal->currentIndex() + 1;
    }
    // The two shore questions leave here with a table of their own, before any question about
    // overwriting, so the statistics file is neither read nor written for them.
    if (p == P::LitoralN || p == P::LitoralT) {
        toqueLitoral(p == P::LitoralT, int(eventos.fontes.size()));
        return;
    }
    TCursorEspera cursor;
    const QString arquivo = g.txtArqGradeEstatistica->text().trimmed();
    // Asked before the counting starts, so that a refusal costs no time and leaves the existing
    // file untouched.
    if (QFileInfo::exists(arquivo) && !Pergunta(comArquivo(T::kSobrescreve, arquivo)))
        return;
    const QStringList todos =
        ArquivosResultadoOrdenados(pasta, PerguntaConcentracao(p) ? QStringLiteral("CON") : QStringLiteral("NUV"));
    if (todos.isEmpty())
        recusa(traduz(T::kSemResultados).replace(QStringLiteral("%d"), QString::number(MTLID())));
    const std::vector<int> escolhidos =
        SelecionaArquivosProbabilidade(int(todos.size()), primeiro, considerados, pulados, fim);
    // tblLagrangeanoAfterScroll empties this list at each row change, so it is built here for the
    // model being counted.
    MontaListaFontes(nuvemML.FonteID, MTLID());
    const TGradeProbabilidade grade = g.grade();
    TContagemProbabilidade contagem(p, grade, eventos, g.txtConcLimite->Value(), g.txtTempoVida->Value());
    const auto espera = EsperaModelo();
    // The wait window may be absent, which is why its uses are tested. The total is two more than
    // the files chosen: 10 files give 12 steps, of which the loop below takes 10.
    if (espera)
        espera->configura(int(escolhidos.size()) + 2);
    if (AppControl)
        AppControl->AddLog(QStringLiteral("nnuv = %1").arg(escolhidos.size()));
    // Closes the wait window on every way out of the method: the normal end, the return on cancel
    // and an exception while a file is counted. It holds its own shared pointer, so the window
    // still exists when the destructor runs.
    struct Fecha {
        std::shared_ptr<TEsperaModelo> e;
        ~Fecha()
        {
            if (e)
                e->fecha();
        }
    } fecha{espera};
    for (int k : escolhidos) {
        if (espera) {
            espera->passo(QFileInfo(todos[k]).fileName(), 1);
            // Without this the click on cancel would wait in the queue and the test below would
            // not see it during the loop.
            QCoreApplication::processEvents();
            // Leaves before EscreveArquivo, so a cancelled count writes no partial statistics.
            if (espera->cancelado())
                return;
        }
        contagem.MarcaCelulasArquivo(todos[k]);
    }
    contagem.EscreveArquivo(arquivo);
    // The count can end with a larger grid than the one typed. The limits shown are therefore read
    // from contagem and not from the local grade. Each replacement includes its label, since a
    // bare %g would put the first value in all four places.
    if (contagem.ampliada()) {
        const TGradeProbabilidade& n = contagem.grade();
        Mensagem(traduz(T::kAjustada)
                     .replace(QStringLiteral("XMin=%g"), QStringLiteral("XMin=%1").arg(n.xMin))
                     .replace(QStringLiteral("XMax=%g"), QStringLiteral("XMax=%1").arg(n.xMax))
                     .replace(QStringLiteral("YMin=%g"), QStringLiteral("YMin=%1").arg(n.yMin))
                     .replace(QStringLiteral("YMax=%g"), QStringLiteral("YMax=%1").arg(n.yMax)),
                 mtWarning);
    }
}

// Draws the file named in the field as it stands on disk, without counting again. Only the window
// title comes from the question now selected.
void TfrmDriftan::btnVisualizaProbClick()
{
    TGrupoProbabilidadeML& g = *grpModProbabilistico;
    const QString arquivo = g.txtArqGradeEstatistica->text().trimmed();
    if (arquivo.isEmpty())
        recusa(traduz(T::kSemArquivo));
    if (!QFileInfo::exists(arquivo))
        recusa(comArquivo(T::kNaoEncontrado, arquivo));
    double minx = 0, miny = 0, maxx = 0, maxy = 0;
    ExtensaoMalha(IdMalha(), minx, miny, maxx, maxy);
    TDialogoIsolinhaML& d = dlgIsolinha();
    d.fraIsolinhas->ConfiguraCampos(IdMalha(), minx, maxx, miny, maxy, 0, 0, 0, 0, 100, 40);
    if (!mostraDialogoIsolinha(g.cmbPergunta->currentText()))
        return;
    TOpcoesMapaProbabilidade o;
    // The options are read after the dialog is accepted, so they hold what the user changed in it.
    o.iso = LeFrameIsolinha(*d.fraIsolinhas);
    o.mapaBase = d.chkDesenhaMapaBase->isChecked();
    o.arquivoMapaBase = MapaBaseDaMalha(IdMalha());
    o.defineLimites = d.chkDefineLimitesIso->isChecked();
    o.xMin = d.txtXMinimoIso->Value(), o.xMax = d.txtXMaximoISo->Value();
    o.yMin = d.txtYMinimoIso->Value(), o.yMax = d.txtYMaximoIso->Value();
    // The extents are those of the mesh, even when the user sets other map limits: x from 200 to
    // 1000 gives 800.
    o.extensaoX = std::fabs(maxx - minx), o.extensaoY = std::fabs(maxy - miny);
    o.pastaRascunho = DiretorioRascunho();
    MapaProbabilidade(this, o, arquivo);
}

// Built at the first use and kept for later ones. The window is its parent and deletes it.
QDialog& TfrmDriftan::dlgFonteAlcancouTerra()
{
    if (!dlgFonteAlcancouTerra_) {
        auto* d = new QDialog(this);
        d->setObjectName(QStringLiteral("dlgFonteAlcancouTerra"));
        d->setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Estatística de Toque no Litoral")));
        auto* lay = new QVBoxLayout(d);
        // toqueLitoral finds this table and the percentage field by object name and uses the
        // result untested, so the names must change in both places.
        auto* grade = nomeado<QTableWidget>(d, "vieToqueLitoral");
        grade->setColumnCount(4);
        grade->setMinimumHeight(150);
        lay->addWidget(grade, 1);
        auto* f = new QFormLayout;
        auto* pct = nomeado<QLineEdit>(d, "txtPercentagem");
        pct->setReadOnly(true);
        f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Percentagem:")), pct);
        lay->addLayout(f);
        auto* botoes = new QHBoxLayout;
        botoes->addStretch(1);
        auto* ok = botao(d, "btnFechaToqueLitoral", QT_TRANSLATE_NOOP("Corvane", "OK"), nullptr, nullptr, botoes);
        connect(ok, &QPushButton::clicked, d, &QDialog::accept);
        lay->addLayout(botoes);
        dlgFonteAlcancouTerra_ = d;
    }
    return *dlgFonteAlcancouTerra_;
}

void TfrmDriftan::toqueLitoral(bool porTempo, int fontes)
{
    std::vector<TFonteLitoral> lista;
    {
        TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT FONID, FONNUMERO, FONCONCENTRACAOINICIAL FROM "
                                                           "FONTEDRIFTAN WHERE MTLID=:MTLID ORDER BY FONID"));
        q.SetParam(QStringLiteral("MTLID"), MTLID());
        q.Open();
        // The columns are read in the order of the SELECT and fill TFonteLitoral by position, so
        // the query and the structure have to keep the same order.
        for (; !q.Eof(); q.Next())
            lista.push_back({q.Fields(0).AsInteger(), q.Fields(1).AsString(), q.Fields(2).AsFloat()});
    }
    const auto espera = EsperaModelo();
    if (espera)
        espera->configura(1);
    bool vazio = true;
    std::vector<TToqueLitoral> linhas;
    try {
        linhas = TabelaToqueLitoral(QDir(pastaResultadosModelo()).filePath(QStringLiteral("FORA.CDS")), porTempo, lista,
                                    vazio, [&espera] { return espera && espera->cancelado(); });
    } catch (...) {
        // The wait window is closed before the exception goes on, since otherwise it would stay
        // open. The bare throw keeps the original exception.
        if (espera)
            espera->fecha();
        throw;
    }
    if (espera)
        espera->fecha();
    if (vazio) {
        Mensagem(traduz(QT_TRANSLATE_NOOP("Corvane", "O litoral não foi atingido em nenhuma simulação.")),
                 mtInformation);
        return;
    }
    auto& m = tblModelo();
    // The whole that the percentage refers to. By time it is the number of release steps: (36000 -
    // 0) / 3600 = 10, so 4 rows give 40 %. By source it is the number of sources: 3 rows of 12
    // give 25 %.
    const double base =
        porTempo ? (m.FieldByName(QStringLiteral("MTLINSTANTEFINALVELOCIDADE")).AsFloat() - inicioLancamento) /
                       m.FieldByName(QStringLiteral("MTLPASSOTEMPOLANCAMENTO")).AsFloat()
                 : double(fontes);
    const double percentagem = base != 0 ? double(linhas.size()) / base * 100 : 0;
    QDialog& d = dlgFonteAlcancouTerra();
    auto* grade = d.findChild<QTableWidget*>(QStringLiteral("vieToqueLitoral"));
    // Set at each call because the dialog is reused and its first column changes between time and
    // source.
    grade->setHorizontalHeaderLabels(
        {porTempo ? traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo")) : traduz(QT_TRANSLATE_NOOP("Corvane", "Fonte")),
         traduz(QT_TRANSLATE_NOOP("Corvane", "Toque Inicial (h)")),
         traduz(QT_TRANSLATE_NOOP("Corvane", "Massa Acumulada")),
         traduz(QT_TRANSLATE_NOOP("Corvane", "Volume Acumulado"))});
    grade->setRowCount(int(linhas.size()));
    for (int r = 0; r < int(linhas.size()); ++r) {
        const TToqueLitoral& t = linhas[std::size_t(r)];
        const QString textos[] = {
            porTempo ? RealParaTexto(t.tempo) : t.numeroFonte, FormataReal(QStringLiteral("#0.00"), t.minTempoHoras()),
            FormataReal(QStringLiteral("#0.000"), t.massa), FormataReal(QStringLiteral("#0.000"), t.volume)};
        // The table owns its items, and setItem deletes the one left in the cell by an earlier
        // call.
        for (int c = 0; c < 4; ++c)
            grade->setItem(r, c, new QTableWidgetItem(textos[c]));
    }
    d.findChild<QLineEdit*>(QStringLiteral("txtPercentagem"))
        ->setText(FormataReal(QStringLiteral("#0.00"), percentagem) + QStringLiteral(" %"));
    if (executaDialogoToqueLitoral)
        executaDialogoToqueLitoral(d);
    else
        d.exec();
}
