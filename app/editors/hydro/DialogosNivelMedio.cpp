/*
 * Asks for the settings of the mean-level graph and for the two inputs of the factor estimate,
 * blocking until the user answers. Both dialogs build their form on the stack and hand it to
 * executa with a callback that does the checks. A callback can refuse by returning false or by
 * throwing, and in both cases the dialog stays open for a correction. The caller's variables are
 * written after an accepted run, so a cancel leaves them alone.
 */
#include "DialogosNivelMedio.h"
#include "ConstrutorForm.h"
#include "LinhaArquivo.h"

#include "CurvaMare.h"
#include "EditNum.h"
#include "MessageDlg.h"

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

namespace {

// "Aceita" and the cancel button; `aceita` checks and may keep it open.
bool executa(QDialog& d, QFormLayout* f, const std::function<bool()>& aceita, const char* nomeOk,
             const std::function<void(QDialog&)>& prepara)
{
    auto* b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    b->button(QDialogButtonBox::Ok)->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Aceita")));
    b->button(QDialogButtonBox::Ok)->setObjectName(QString::fromLatin1(nomeOk));
    b->button(QDialogButtonBox::Cancel)->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Cancela")));
    // `aceita` is captured by reference, which is valid because exec() below doesn't return while
    // clicks can still arrive. The exception is caught inside the slot since Qt doesn't support
    // one leaving it; the user sees its text and can try again.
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
    // Runs after the buttons are added and before the dialog blocks, the last point at which the
    // caller can reach the finished form.
    if (prepara)
        prepara(d);
    return d.exec() == QDialog::Accepted;
}

// Edits made here show five decimals and take no negative numbers, so the zero test in
// DialogoCalculaFator is enough to keep the column above 0.
TEditNum* numero(QDialog& d, QFormLayout* f, const char* nome, const char* rotulo, double v)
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
    const char* itens[] = {QT_TRANSLATE_NOOP("Corvane", "Segundos"), QT_TRANSLATE_NOOP("Corvane", "Horas"),
                           QT_TRANSLATE_NOOP("Corvane", "Dias"), QT_TRANSLATE_NOOP("Corvane", "Data && Hora")};
    QRadioButton* eixos[4];
    for (int k = 0; k < 4; ++k) {
        eixos[k] = new QRadioButton(traduz(itens[k]).replace(QStringLiteral("&&"), QStringLiteral("&")), eixo);
        // With k from 0 to 3 the cells are (0,0), (1,0), (0,1) and (1,1) as row and column, so k =
        // 2, days, starts the second column.
        le->addWidget(eixos[k], k % 2, k / 2);
    }
    // `eixo` runs from 1 to 4 and the array from 0 to 3. Clamping first keeps the index valid: 9
    // becomes 4 and selects the last button.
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
    // findData returns -1 for a node outside `nos`; the blank entry is then chosen instead of no
    // entry.
    no->setCurrentIndex(std::max(0, no->findData(d.no)));
    fc->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Nó Front. Aberta")), no);
    combina->setVisible(d.combina);
    f->addRow(combina);
    // The callback works on this copy, so an attempt refused by the file check doesn't reach `d`.
    TDialogoNivel r = d;
    const bool ok = executa(
        dlg, f,
        [&] {
            r.arquivo = arquivo->text().trimmed();
            for (int k = 0; k < 4; ++k)
                if (eixos[k]->isChecked())
                    r.eixo = k + 1;
            // The combo keeps its choice even while its group is hidden, so the flag decides
            // whether the node counts.
            r.no = d.combina ? no->currentData().toInt() : 0;
            return ConfereArquivoGrafico(r.arquivo, [&dlg](const QString& q) {
                return corvane::showMessageBox(&dlg, mtConfirmation, q, mbYes | mbNo) == mrYes;
            });
        },
        "btnFazGraficoNivelVariado", prepara);
    if (ok)
        d = r;
    return ok;
}

bool DialogoCalculaFator(QWidget* pai, double& velocidade, double& coluna, const std::function<void(QDialog&)>& prepara)
{
    QDialog dlg(pai);
    dlg.setObjectName(QStringLiteral("dlgCalculaFator"));
    dlg.setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Estima Fator")));
    auto* f = new QFormLayout(&dlg);
    TEditNum* v = numero(dlg, f, "txtVelResidual", QT_TRANSLATE_NOOP("Corvane", "Velocidade Residual"), velocidade);
    TEditNum* h = numero(dlg, f, "txtColunaAguaMedia", QT_TRANSLATE_NOOP("Corvane", "Coluna Água Média"), coluna);
    const bool ok = executa(
        dlg, f,
        [&] {
            // The exact comparison catches a typed 0, and the exception carries the message to
            // executa, which keeps the dialog open. The text travels as UTF-8 in both directions.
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
