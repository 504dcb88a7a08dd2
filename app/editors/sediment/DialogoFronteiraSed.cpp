/*
 * Two dialogs that collect changes for sediment boundary rows and leave applying them to the
 * caller. The first turns a radio choice and a number field into optional values, where none means
 * "leave as it is"; mostra and the two getters are inverses over the same widgets. The second
 * edits a private copy of the class list: typed and browsed names both go through defineArquivo,
 * which alone writes to that copy, and arquivos returns it after the dialog closes.
 */
#include "DialogoFronteiraSed.h"

#include "ConstrutorForm.h"
#include "EditNum.h"
#include "FileDialogs.h"
#include "GuardedAction.h"
#include "PaginaEntradas.h"
#include "PaginaFronteiraSed.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

TdlgAlteraFronteiraTerra::TdlgAlteraFronteiraTerra(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("dlgAlteraFronteiraTerra"));
    setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Altera Fronteira de Terra")));
    auto* l = new QVBoxLayout(this);
    auto* nota = new QLabel(
        traduz(QT_TRANSLATE_NOOP("Corvane",
                                 "As alterações serão aplicadas a todos os nós da tabela, a menos que, previamente, o "
                                 "usuário selecione na tabela os nós a serem modificados. Dica: use as funções de "
                                 "filtro da tabela.")),
        this);
    nota->setWordWrap(true);
    l->addWidget(nota);
    auto* f = new QFormLayout;
    txtVazaoSolida = EditNumerico(this, "txtVazaoSolida", 4, true);
    f->addRow(traduz(QT_TRANSLATE_NOOP("Corvane", "Vazão Sólida")), txtVazaoSolida);
    l->addLayout(f);
    auto* g = new QGroupBox(traduz(QT_TRANSLATE_NOOP("Corvane", "Tipo do Nó")), this);
    g->setObjectName(QStringLiteral("grpTipoNo"));
    auto* lg = new QVBoxLayout(g);
    rgrTipoNo = new QButtonGroup(this);
    // The position in this list is the button id, and the id less one is the node type, so the
    // entries must stay in this order with "Não Altera" first.
    const char* itens[] = {
        QT_TRANSLATE_NOOP("Corvane", "Não Altera"),
        QT_TRANSLATE_NOOP("Corvane", "0 = Fluxo normal com QS de equilíbrio."),
        QT_TRANSLATE_NOOP("Corvane", "1 = Fluxo normal com QS prescrita."),
        QT_TRANSLATE_NOOP("Corvane", "2 = Fluxo normal com QS de equilíbrio, mantendo batimetria original."),
        QT_TRANSLATE_NOOP("Corvane", "3 = Fluxo normal com QS prescrita, mantendo batimetria original."),
    };
    for (int i = 0; i < 5; ++i) {
        auto* r = new QRadioButton(traduz(itens[i]), g);
        rgrTipoNo->addButton(r, i);
        lg->addWidget(r);
    }
    // One button is checked from the start, so the group has a valid choice even if the user
    // touches nothing.
    rgrTipoNo->button(0)->setChecked(true);
    l->addWidget(g);
    auto* caixa = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    btnAceitaAlterarTerra = caixa->button(QDialogButtonBox::Ok);
    btnAceitaAlterarTerra->setObjectName(QStringLiteral("btnAceitaAlterarTerra"));
    connect(caixa, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(caixa, &QDialogButtonBox::rejected, this, &QDialog::reject);
    l->addWidget(caixa);
}

std::optional<int> TdlgAlteraFronteiraTerra::tipo() const
{
    const int i = rgrTipoNo->checkedId();
    // Undoes the shift made by the extra first entry: id 3 gives type 2, id 1 gives type 0, and id
    // 0 gives none.
    return i > 0 ? std::optional<int>(i - 1) : std::nullopt;
}

std::optional<double> TdlgAlteraFronteiraTerra::vazao() const
{
    // The empty field is tested before the number is read, so that "no change" stays distinct from
    // a typed discharge of 0.
    if (txtVazaoSolida->text().trimmed().isEmpty())
        return std::nullopt;
    return txtVazaoSolida->Value();
}

void TdlgAlteraFronteiraTerra::mostra(std::optional<int> tipo, std::optional<double> vazao)
{
    // The reverse shift of tipo(): type 3 checks button 4 and none checks button 0. A given type
    // must lie between 0 and 3, the range for which a button exists.
    rgrTipoNo->button(tipo ? *tipo + 1 : 0)->setChecked(true);
    if (vazao)
        txtVazaoSolida->setValue(*vazao);
    else
        txtVazaoSolida->clear();
}

TdlgImportaVazaoSolida::TdlgImportaVazaoSolida(QWidget* pai, const std::vector<TArquivoClasseSed>& classes)
    : QDialog(pai), classes_(classes)
{
    setObjectName(QStringLiteral("dlgImportaVazaoSolida"));
    setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Importa vazão sólida de fronteira")));
    // Default chooser, which the owner may replace. It starts from the row's current file and
    // gives an empty name when the dialog is cancelled.
    escolheArquivo = [this](const QString& atual) {
        TFileDialogZv& d = corvane::dmResources().dlgAbreArquivo;
        d.setFileName(atual);
        return d.Execute(this) ? d.FileName() : QString();
    };
    auto* l = new QVBoxLayout(this);
    grade = nomeado<QTableWidget>(this, "grdImportaVazao");
    grade->setColumnCount(2);
    grade->setHorizontalHeaderLabels(
        {traduz(QT_TRANSLATE_NOOP("Corvane", "Sedimento")), traduz(QT_TRANSLATE_NOOP("Corvane", "Arquivo"))});
    grade->horizontalHeader()->setStretchLastSection(true);
    grade->setRowCount(static_cast<int>(classes_.size()));
    grade->setMinimumWidth(480);
    for (int i = 0; i < grade->rowCount(); ++i) {
        auto* nome = new QTableWidgetItem(classes_[static_cast<size_t>(i)].nome);
        // The class name is fixed; row i of the table stands for element i of classes_, and the
        // lambdas below capture i on that basis.
        nome->setFlags(nome->flags() & ~Qt::ItemIsEditable);
        grade->setItem(i, 0, nome);
        auto* celula = new QWidget(grade);
        auto* h = new QHBoxLayout(celula);
        h->setContentsMargins(0, 0, 0, 0);
        auto* arquivo = new QLineEdit(classes_[static_cast<size_t>(i)].arquivo, celula);
        arquivo->setObjectName(QStringLiteral("txtArquivo%1").arg(i));
        auto* procura = new QPushButton(QStringLiteral("..."), celula);
        procura->setObjectName(QStringLiteral("btnArquivo%1").arg(i));
        h->addWidget(arquivo, 1);
        h->addWidget(procura);
        grade->setCellWidget(i, 1, celula);
        // A refused name is replaced by the last accepted one, so the field does not go on showing
        // a file that classes_ does not hold.
        connect(arquivo, &QLineEdit::editingFinished, this, [this, i, arquivo] {
            if (!defineArquivo(i, arquivo->text().trimmed()))
                arquivo->setText(classes_[static_cast<size_t>(i)].arquivo);
        });
        connect(procura, &QPushButton::clicked, this, corvane::guarded(procura, [this, i, arquivo] {
                    const QString f =
                        escolheArquivo ? escolheArquivo(classes_[static_cast<size_t>(i)].arquivo) : QString();
                    // A cancelled choice keeps the present file. The field is written after
                    // defineArquivo has accepted the name, and setText does not emit
                    // editingFinished, so the name is not tested twice.
                    if (!f.isEmpty() && defineArquivo(i, f))
                        arquivo->setText(f);
                }));
    }
    grade->resizeColumnToContents(0);
    l->addWidget(grade, 1);
    auto* caixa = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    btnFazImportacaoVazaoSolidaFronteira = caixa->button(QDialogButtonBox::Ok);
    btnFazImportacaoVazaoSolidaFronteira->setObjectName(QStringLiteral("btnFazImportacaoVazaoSolidaFronteira"));
    connect(caixa, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(caixa, &QDialogButtonBox::rejected, this, &QDialog::reject);
    l->addWidget(caixa);
}

bool TdlgImportaVazaoSolida::defineArquivo(int linha, const QString& arquivo)
{
    // With three classes the valid rows are 0 to 2; other rows are refused without a message.
    if (linha < 0 || linha >= static_cast<int>(classes_.size()))
        return false;
    // An empty name skips the disk test and clears the row's file. A folder is refused like a
    // missing file, because isFile is false for it.
    if (!arquivo.isEmpty() && !QFileInfo(arquivo).isFile()) {
        if (mostraErro)
            mostraErro(traduz(QT_TRANSLATE_NOOP("Corvane", "O arquivo %1 não foi encontrado")).arg(arquivo));
        return false;
    }
    classes_[static_cast<size_t>(linha)].arquivo = arquivo;
    return true;
}

std::vector<TArquivoClasseSed> TdlgImportaVazaoSolida::arquivos() const
{
    return classes_;
}
