/*
 * Runs the boundary dialogs as blocking calls: each function builds its form on the stack, fills
 * it from the caller's values, and returns after the user accepts or cancels. One of the two
 * executa overloads adds the buttons and runs the form; its callback reads the widgets, checks
 * them and decides whether the dialog may close. Results go to a local copy or stay in the widgets
 * until then, so a cancelled dialog leaves the caller's values as they were. An empty optional
 * stands for a column that is not to be changed, which is distinct from a typed 0.
 */
#include "DialogosFronteira.h"
#include "ConstrutorForm.h"
#include "LinhaArquivo.h"

#include "CurvaMare.h"
#include "DelphiFormat.h"
#include "EditNum.h"
#include "ImportLine.h"
#include "MessageDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// A form dialog with Aceita and Cancela; `aceita` checks and may keep it open.
bool executa(QDialog& d, QFormLayout* f, const std::function<bool()>& aceita)
{
    // Both lambdas capture by reference, which holds because exec() blocks until the dialog
    // closes, so `aceita` and the caller's widgets outlive each click. When `aceita` returns false
    // nothing else happens here: a message, if one is wanted, has to come from the callback. This
    // overload doesn't catch exceptions, so a callback that can throw has to handle them itself.
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    botoes->button(QDialogButtonBox::Ok)->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Aceita")));
    QObject::connect(botoes, &QDialogButtonBox::accepted, &d, [&] {
        if (aceita())
            d.accept();
    });
    QObject::connect(botoes, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    f->addRow(botoes);
    return d.exec() == QDialog::Accepted;
}

// An absent value leaves the edit blank, which le() reads back as absent. A field the user doesn't
// touch therefore stays out of the changes when it came in empty.
QLineEdit* edita(QDialog& d, QFormLayout* f, const char* rotulo, const std::optional<double>& v)
{
    auto* e = new QLineEdit(&d);
    if (v)
        e->setText(FloatToStr(*v));
    f->addRow(traduz(rotulo), e);
    return e;
}

// Blank text, spaces included, becomes nullopt and means "leave this column alone". Other text is
// trimmed and goes through the import parser.
std::optional<double> le(QLineEdit* e)
{
    if (e->text().trimmed().isEmpty())
        return std::nullopt;
    return LeRealImportacao(e->text().trimmed());
}

// Entry 0 is "Não Altera", so the indexes are one above the position in `itens`: the first kind is
// index 1. `atual` and the index read back both count this way.
QComboBox* tipos(QDialog& d, QFormLayout* f, const QStringList& itens, int atual)
{
    auto* c = new QComboBox(&d);
    c->addItem(traduz(QT_TRANSLATE_NOOP("Corvane", "Não Altera")));
    c->addItems(itens);
    c->setCurrentIndex(atual);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Tipo")), c);
    return c;
}

const char* const kNota =
    QT_TRANSLATE_NOOP("Corvane",
                      "As alterações serão aplicadas a todos os nós da tabela, a menos que, previamente, o "
                      "usuário selecione na tabela os nós a serem modificados. Dica: use as funções de "
                      "filtro da tabela.");

} // namespace

std::optional<TEdicaoNoAberto> DialogoNoAberto(QWidget* pai, const std::optional<TEdicaoNoAberto>& linha)
{
    QDialog d(pai);
    d.setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Nó de Fronteira Aberta")));
    auto* f = new QFormLayout(&d);
    // Without a row to start from, a default record is used, and its absent values leave the edits
    // blank.
    const TEdicaoNoAberto l = linha.value_or(TEdicaoNoAberto{});
    QLineEdit* difFase = edita(d, f, QT_TRANSLATE_NOOP("Corvane", "Dif. Fase"), l.difFase);
    QLineEdit* angulo = edita(d, f, QT_TRANSLATE_NOOP("Corvane", "Ângulo"), l.angulo);
    QLineEdit* nivel = edita(d, f, QT_TRANSLATE_NOOP("Corvane", "Nível Médio"), l.nivel);
    QLineEdit* radiacao = edita(d, f, QT_TRANSLATE_NOOP("Corvane", "Fator de Radiação"), l.radiacao);
    QComboBox* tipo = tipos(
        d, f,
        {traduz(QT_TRANSLATE_NOOP("Corvane", "0 - Ignora o ângulo dado e calcula utilizando a geometria da fronteira")),
         traduz(QT_TRANSLATE_NOOP("Corvane", "1 - Angulo utilizado para condição de afluxo")),
         traduz(QT_TRANSLATE_NOOP("Corvane", "2 - Ângulo utilizado para condição de afluxo e efluxo"))},
        l.tipoItem);
    f->addRow(traduz(kNota), static_cast<QWidget*>(nullptr));
    TEdicaoNoAberto e;
    const bool ok = executa(d, f, [&] {
        // The braces fill the record by position, in an order that differs from the form's: the
        // mean level comes before the angle here and after it on screen. The first four values
        // share one type, so a swap would compile and store values in the wrong columns.
        e = {le(difFase), le(nivel), le(angulo), le(radiacao), tipo->currentIndex()};
        // The optionals are tested for presence, not value, so a typed 0 counts as a change. With
        // every edit blank and the kind at "Não Altera", Aceita does nothing and the dialog stays
        // open.
        return e.difFase || e.nivel || e.angulo || e.radiacao || e.tipoItem > 0;
    });
    return ok ? std::optional(e) : std::nullopt;
}

std::optional<TEdicaoNoTerra> DialogoNoTerra(QWidget* pai, const std::optional<TEdicaoNoTerra>& linha,
                                             const QStringList& itens, const QString& legendaValor)
{
    QDialog d(pai);
    d.setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Nó de Fronteira de Terra")));
    auto* f = new QFormLayout(&d);
    const TEdicaoNoTerra l = linha.value_or(TEdicaoNoTerra{});
    QLineEdit* talude = edita(d, f, QT_TRANSLATE_NOOP("Corvane", "Talude"), l.declividade);
    QLineEdit* angulo = edita(d, f, QT_TRANSLATE_NOOP("Corvane", "Ângulo"), l.angulo);
    // Built by hand instead of through edita() because `legendaValor` is used as given, while
    // edita() would pass its label through traduz.
    auto* vazao = new QLineEdit(&d);
    if (l.vazao)
        vazao->setText(FloatToStr(*l.vazao));
    f->addRow(legendaValor, vazao);
    QLineEdit* cota = edita(d, f, QT_TRANSLATE_NOOP("Corvane", "Cota de Alagamento"), l.cota);
    auto* cotaFundo = new QCheckBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Valor da Cota do Fundo")), &d);
    f->addRow(cotaFundo);
    QComboBox* tipo = tipos(d, f, itens, l.tipoItem);
    f->addRow(traduz(kNota), static_cast<QWidget*>(nullptr));
    TEdicaoNoTerra e;
    const bool ok = executa(d, f, [&] {
        // Also filled by position: flow, flood level, slope, angle, then the box and the kind. The
        // form shows the slope and the angle first, so its order can't be copied here.
        e = {le(vazao), le(cota), le(talude), le(angulo), cotaFundo->isChecked(), tipo->currentIndex()};
        // The box starts unticked at each opening, and ticking it is enough by itself to make the
        // edit count.
        return e.vazao || e.cota || e.declividade || e.angulo || e.cotaDoFundo || e.tipoItem > 0;
    });
    return ok ? std::optional(e) : std::nullopt;
}

// `limiar` is output only: the box opens at 120 whatever the caller passes in. `marcaAfluxo` is
// read for the starting state and written back. On cancel the function returns before touching
// either.
bool DialogoNoMorto(QWidget* pai, double& limiar, bool& marcaAfluxo)
{
    QDialog d(pai);
    d.setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Calcula Nós Mortos")));
    auto* f = new QFormLayout(&d);
    auto* angulo = new QSpinBox(&d);
    angulo->setRange(-369, 359);
    angulo->setValue(120);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Ângulo Interno <= :")), angulo);
    auto* afluxo = new QCheckBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Marca nós candidatos a tipo 6 com afluxo")), &d);
    afluxo->setChecked(marcaAfluxo);
    f->addRow(afluxo);
    if (!executa(d, f, [] { return true; }))
        return false;
    limiar = angulo->value();
    marcaAfluxo = afluxo->isChecked();
    return true;
}

namespace {

TEditNum* numero(QDialog& d, QFormLayout* f, const char* nome, const char* rotulo, double v)
{
    auto* e = new TEditNum(&d);
    e->setObjectName(QString::fromLatin1(nome));
    e->setDecimalPlaces(4);
    e->setNegativeAccepted(false);
    e->setValue(v);
    f->addRow(traduz(rotulo), e);
    return e;
}

} // namespace

// Edits a copy of `d` and assigns it back on acceptance, so failed attempts and a cancel leave the
// caller's record unchanged.
bool DialogoCurvaMare(QWidget* pai, TDialogoCurva& d, const QList<int>& nos, const QString& tipoFronteiraAberta)
{
    QDialog dlg(pai);
    dlg.setObjectName(QStringLiteral("dlgCurvaElevacaoFrontAberta"));
    dlg.setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Apresenta Valores de Nível na Fronteira Aberta")));
    auto* f = new QFormLayout(&dlg);
    auto* no = new QComboBox(&dlg);
    no->setObjectName(QStringLiteral("cmbNoFrontAberta"));
    for (int n : nos)
        no->addItem(QString::number(n), n);
    // findData gives -1 when the node isn't in the list, which leaves the combo with no selection;
    // the callback then reports node 0.
    no->setCurrentIndex(no->findData(d.no));
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Nó")), no);
    TEditNum* inicio =
        numero(dlg, f, "txtTempoInicialFrontAberta", QT_TRANSLATE_NOOP("Corvane", "Tempo Inicial"), d.inicio);
    TEditNum* fim = numero(dlg, f, "txtTempoFinalFrontAberta", QT_TRANSLATE_NOOP("Corvane", "Tempo Final"), d.fim);
    TEditNum* intervalo =
        numero(dlg, f, "txtIntervaloTempo", QT_TRANSLATE_NOOP("Corvane", "Intervalo Tempo"), d.intervalo);
    auto* eixo = new QWidget(&dlg);
    eixo->setObjectName(QStringLiteral("rgrTipoEixoMare"));
    auto* le = new QHBoxLayout(eixo);
    QRadioButton* eixos[3];
    const char* nomes[] = {QT_TRANSLATE_NOOP("Corvane", "Segundos"), QT_TRANSLATE_NOOP("Corvane", "Horas"),
                           QT_TRANSLATE_NOOP("Corvane", "Data e Hora")};
    for (int k = 0; k < 3; ++k) {
        eixos[k] = new QRadioButton(traduz(nomes[k]), eixo);
        le->addWidget(eixos[k]);
    }
    // The axis is numbered 0 to 2 here, and the clamp keeps an outside value from indexing past
    // the array: 5 selects "Data e Hora", -1 selects "Segundos".
    eixos[std::clamp(d.eixo, 0, 2)]->setChecked(true);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo no Eixo do Gráfico")), eixo);
    const TLinhaArquivo linhaArquivo = AdicionaLinhaArquivo(dlg, *f, d.arquivo, "txtArquivoCurva", "btnArquivoCurva");
    QLineEdit* arquivo = linhaArquivo.arquivo;
    QHBoxLayout* la = linhaArquivo.linha;
    // The file controls belong to the graph only.
    f->setRowVisible(la, d.comArquivo);
    TDialogoCurva r = d;
    const bool ok = executa(dlg, f, [&] {
        r.no = no->currentIndex() >= 0 ? no->currentData().toInt() : 0;
        r.inicio = inicio->Value();
        r.fim = fim->Value();
        r.intervalo = intervalo->Value();
        r.eixo = eixos[2]->isChecked() ? 2 : eixos[1]->isChecked() ? 1 : 0;
        r.arquivo = arquivo->text().trimmed();
        // Receives the object name of the control at fault when the check throws. The names set on
        // the widgets above are thus part of the contract with ConfereCurvaMare, and renaming one
        // would lose the focus step below.
        QString controle;
        try {
            // The check can end in three ways: true closes the dialog, false keeps it open without
            // a message from here, and an exception keeps it open with its text. Questions it asks
            // go through the lambda, where an answer other than Yes counts as no.
            return ConfereCurvaMare(
                r, tipoFronteiraAberta,
                [&dlg](const QString& q) {
                    return corvane::showMessageBox(&dlg, mtConfirmation, q, mbYes | mbNo) == mrYes;
                },
                &controle);
        } catch (const std::exception& e) {
            if (QWidget* w = dlg.findChild<QWidget*>(controle))
                w->setFocus();
            corvane::showMessageBox(&dlg, mtError, QString::fromUtf8(e.what()), mbOK);
            return false;
        }
    });
    if (ok)
        d = r;
    return ok;
}

// The dialogs of the mean-level pages.
namespace {

// "Aceita" and the cancel button; `aceita` checks and may keep it open.
bool executa(QDialog& d, QFormLayout* f, const std::function<bool()>& aceita, const char* nomeOk,
             const std::function<void(QDialog&)>& prepara)
{
    auto* b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    b->button(QDialogButtonBox::Ok)->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Aceita")));
    b->button(QDialogButtonBox::Ok)->setObjectName(QString::fromLatin1(nomeOk));
    b->button(QDialogButtonBox::Cancel)->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Cancela")));
    QObject::connect(b, &QDialogButtonBox::accepted, &d, [&] {
        try {
            if (aceita())
                d.accept();
        } catch (const std::exception& e) {
            corvane::showMessageBox(&d, mtError, QString::fromUtf8(e.what()), mbOK);
        }
    });
    QObject::connect(b, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    f->addRow(b);
    // Called once the form is complete, buttons included, and just before exec() blocks, so it can
    // find each control by object name.
    if (prepara)
        prepara(d);
    return d.exec() == QDialog::Accepted;
}

// Same kind of edit as numero(), but with five decimals instead of four.
TEditNum* numeroNivel(QDialog& d, QFormLayout* f, const char* nome, const char* rotulo, double v)
{
    auto* e = new TEditNum(&d);
    e->setObjectName(QString::fromLatin1(nome));
    e->setDecimalPlaces(5);
    e->setNegativeAccepted(false);
    e->setValue(v);
    f->addRow(traduz(rotulo), e);
    return e;
}

} // namespace

bool DialogoDesenhaNivel(QWidget* pai, TDialogoNivel& d, const QList<int>& nos,
                         const std::function<void(QDialog&)>& prepara)
{
    QDialog dlg(pai);
    dlg.setObjectName(QStringLiteral("dlgDesenhaNivel"));
    dlg.setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Desenha Nivel Médio Variável")));
    auto* f = new QFormLayout(&dlg);
    QLineEdit* arquivo =
        AdicionaLinhaArquivo(dlg, *f, d.arquivo, "txtArquivoNivelVariado", "btnAbreArquivoNivelVariado").arquivo;
    auto* eixo = new QGroupBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Tempo no Eixo do Gráfico")), &dlg);
    eixo->setObjectName(QStringLiteral("rgrTipoTempoNV"));
    auto* le = new QGridLayout(eixo); // two columns, filled column by column
    // In Qt button texts a single & marks a shortcut letter, so && is needed to show one.
    const char* itens[] = {QT_TRANSLATE_NOOP("Corvane", "Segundos"), QT_TRANSLATE_NOOP("Corvane", "Horas"),
                           QT_TRANSLATE_NOOP("Corvane", "Dias"), QT_TRANSLATE_NOOP("Corvane", "Data && Hora")};
    QRadioButton* eixos[4];
    for (int k = 0; k < 4; ++k) {
        eixos[k] = new QRadioButton(traduz(itens[k]), eixo);
        // The row is k % 2 and the column k / 2: seconds and hours fill the left column, days and
        // date the right one.
        le->addWidget(eixos[k], k % 2, k / 2);
    }
    // The axis is numbered from 1, so the clamp comes before the subtraction: the default 2 gives
    // index 1, hours, and a 0 would give index 0, seconds.
    eixos[std::clamp(d.eixo, 1, 4) - 1]->setChecked(true);
    f->addRow(eixo);
    auto* combina = new QGroupBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Combina Estações")), &dlg);
    combina->setObjectName(QStringLiteral("grpCombinaEstacoes"));
    auto* fc = new QFormLayout(combina);
    auto* no = new QComboBox(combina);
    no->setObjectName(QStringLiteral("cmbNoFrontAbertaNV"));
    no->addItem(QString(), 0); // no node: the selected station's own levels
    for (int n : nos)
        no->addItem(QString::number(n), n);
    // A node that isn't offered gives -1, which max turns into the blank entry at index 0.
    no->setCurrentIndex(std::max(0, no->findData(d.no)));
    fc->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Nó Front. Aberta")), no);
    // Hiding the group doesn't reset the combo, so the callback tests `d.combina` again and
    // reports node 0 when it is off.
    combina->setVisible(d.combina);
    f->addRow(combina);
    TDialogoNivel r = d;
    const bool ok = executa(
        dlg, f,
        [&] {
            r.arquivo = arquivo->text().trimmed();
            for (int k = 0; k < 4; ++k)
                if (eixos[k]->isChecked())
                    r.eixo = k + 1;
            r.no = d.combina ? no->currentData().toInt() : 0;
            // The file check decides whether the dialog closes, and its questions appear over this
            // dialog. An exception from it is shown by executa.
            return ConfereArquivoGrafico(r.arquivo, [&dlg](const QString& q) {
                return corvane::showMessageBox(&dlg, mtConfirmation, q, mbYes | mbNo) == mrYes;
            });
        },
        "btnFazGraficoNivelVariado", prepara);
    if (ok)
        d = r;
    return ok;
}

// Both values are in and out: they fill the edits at opening and are overwritten on acceptance,
// never on cancel.
bool DialogoCalculaFator(QWidget* pai, double& velocidade, double& coluna, const std::function<void(QDialog&)>& prepara)
{
    QDialog dlg(pai);
    dlg.setObjectName(QStringLiteral("dlgCalculaFator"));
    dlg.setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Estima Fator")));
    auto* f = new QFormLayout(&dlg);
    TEditNum* v =
        numeroNivel(dlg, f, "txtVelResidual", QT_TRANSLATE_NOOP("Corvane", "Velocidade Residual"), velocidade);
    TEditNum* h = numeroNivel(dlg, f, "txtColunaAguaMedia", QT_TRANSLATE_NOOP("Corvane", "Coluna Água Média"), coluna);
    const bool ok = executa(
        dlg, f,
        [&] {
            // Throwing hands the text to executa, which shows it and leaves the dialog open.
            // toStdString gives UTF-8, matching the fromUtf8 there, so the accents survive. A
            // velocity of 0 is accepted.
            if (h->Value() == 0)
                throw std::runtime_error(
                    traduz(QT_TRANSLATE_NOOP("Corvane", "A coluna de água média não pode ser 0.")).toStdString());
            return true;
        },
        "btnCalculaFatorNMD", prepara);
    if (ok) {
        velocidade = v->Value();
        coluna = h->Value();
    }
    return ok;
}
