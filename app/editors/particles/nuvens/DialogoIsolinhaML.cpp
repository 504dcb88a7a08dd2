/*
 * Builds the isoline options dialog and checks its input when OK is pressed. The constructor lays
 * out the isoline frame, the base map box and the four limit fields, then wires the buttons; OK
 * closes the dialog only when btnMostraIsolinhaClick returns true. Bad input is turned down either
 * by an exception or by an error box and false, and in both cases accept() isn't reached.
 */
#include "DialogoIsolinhaML.h"

#include "ComposicaoMapa.h"
#include "ConstrutorForm.h"
#include "DelphiFormat.h"
#include "EditNum.h"
#include "MessageDlg.h"
#include "PaginaEntradas.h"
#include "PlainChoices.h"
#include "PlainContainers.h"
#include "PlainEdits.h"
#include "SettingsFrames.h"
#include "ShellState.h"
#include "WindowParts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <stdexcept>

namespace {
// Raises the translated text as an exception and never returns, so the checks that call it need no
// return of their own. Callers mark the literal with QT_TRANSLATE_NOOP, because the translation
// tools can't pick up text that reaches traduz through a variable.
[[noreturn]] void recusa(const char* texto)
{
    throw std::runtime_error(traduz(texto).toStdString());
}
} // namespace

TDialogoIsolinhaML::TDialogoIsolinhaML(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("dlgIsolinha"));
    setWindowTitle(traduz(QT_TRANSLATE_NOOP("Corvane", "Isolinhas")));
    auto* lay = new QVBoxLayout(this);
    // The frame is taller than a small screen: it scrolls.
    auto* rolagem = nomeado<TScrollBoxZv>(this, "sbxIsolinhas");
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    fraIsolinhas = new TframeIsolinha(rolagem);
    fraIsolinhas->setObjectName(QStringLiteral("fraIsolinhas"));
    rolagem->setWidget(fraIsolinhas);
    lay->addWidget(rolagem, 1);
    chkDesenhaMapaBase = nomeado<QCheckBox>(this, "chkDesenhaMapaBase");
    chkDesenhaMapaBase->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Desenha Mapa Base")));
    chkDesenhaMapaBase->setChecked(true);
    lay->addWidget(chkDesenhaMapaBase);
    auto* limites = new QHBoxLayout;
    chkDefineLimitesIso = nomeado<QCheckBox>(this, "chkDefineLimitesIso");
    chkDefineLimitesIso->setText(traduz(QT_TRANSLATE_NOOP("Corvane", "Define Limites do Mapa")));
    connect(chkDefineLimitesIso, &QCheckBox::toggled, this,
            corvane::guarded(chkDefineLimitesIso, [this] { chkDefineLimitesIsoClick(); }));
    limites->addWidget(chkDefineLimitesIso);
    grpLimitesIso = nomeado<QGroupBox>(this, "grpLimitesIso");
    auto* lg = new QGridLayout(grpLimitesIso);
    // Each entry holds the address of a member pointer, so the loop can create the edit and store
    // it in its field in one step. The order sets the grid place: k = 1 gives row 0 with the label
    // in column 2 and the edit in column 3, and k = 2 starts row 1.
    const struct {
        const char *nome, *rotulo;
        TEditNum** edit;
    } eds[] = {{"txtXMinimoIso", QT_TRANSLATE_NOOP("Corvane", "X Mínimo"), &txtXMinimoIso},
               {"txtXMaximoISo", QT_TRANSLATE_NOOP("Corvane", "X Máximo"), &txtXMaximoISo},
               {"txtYMinimoIso", QT_TRANSLATE_NOOP("Corvane", "Y Mínimo"), &txtYMinimoIso},
               {"txtYMaximoIso", QT_TRANSLATE_NOOP("Corvane", "Y Máximo"), &txtYMaximoIso}};
    for (int k = 0; k < 4; ++k) {
        *eds[k].edit = EditNumerico(grpLimitesIso, eds[k].nome, 3, true);
        lg->addWidget(new QLabel(traduz(eds[k].rotulo), grpLimitesIso), k / 2, 2 * (k % 2));
        lg->addWidget(*eds[k].edit, k / 2, 2 * (k % 2) + 1);
    }
    limites->addWidget(grpLimitesIso, 1);
    lay->addLayout(limites);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    btnMostraIsolinha = botao(this, "btnMostraIsolinha", QT_TRANSLATE_NOOP("Corvane", "OK"), nullptr, nullptr, botoes);
    btnCancelaIsolinha =
        botao(this, "btnCancelaIsolinha", QT_TRANSLATE_NOOP("Corvane", "Cancela"), nullptr, nullptr, botoes);
    lay->addLayout(botoes);
    connect(btnMostraIsolinha, &QPushButton::clicked, this, corvane::guarded(this, [this] {
                if (btnMostraIsolinhaClick())
                    accept();
            }));
    connect(btnCancelaIsolinha, &QPushButton::clicked, this, &QDialog::reject);
    // The box starts unticked and no toggle has fired yet, so the handler is run once by hand to
    // start the limit group disabled.
    chkDefineLimitesIsoClick();
}

void TDialogoIsolinhaML::chkDefineLimitesIsoClick()
{
    grpLimitesIso->setEnabled(chkDefineLimitesIso->isChecked());
}

bool TDialogoIsolinhaML::btnMostraIsolinhaClick()
{
    SurferDoModulo().Connect(true, false);
    if (fraIsolinhas->chkUsaPadraoIsolinha->isChecked()) {
        const QString lvl = fraIsolinhas->txtNomeArquivoLVL->text().trimmed();
        if (lvl.isEmpty())
            recusa(QT_TRANSLATE_NOOP("Corvane",
                                     "Especifique o arquivo de níveis para padrão de isolinhas, que será "
                                     "utilizado pelo Surfer."));
        // A missing file returns false instead of raising. The test comes after the one for a
        // blank name, so that an empty field gets its own message and not "file not found".
        if (!QFileInfo::exists(lvl)) {
            corvane::showMessageBox(
                this, mtError, Format(traduz(QT_TRANSLATE_NOOP("Corvane", "O arquivo %s não foi encontrado")), {lvl}));
            return false;
        }
    }
    if (chkDefineLimitesIso->isChecked()) {
        // The negated "less than" turns down equal limits too: 100 and 100 fail just as 200 and
        // 100 do, since they leave the map no width. The Y test works the same way.
        if (!(txtXMinimoIso->Value() < txtXMaximoISo->Value()))
            recusa(QT_TRANSLATE_NOOP("Corvane", "O X mínimo do mapa deve ser menor que o X máximo."));
        if (!(txtYMinimoIso->Value() < txtYMaximoIso->Value()))
            recusa(QT_TRANSLATE_NOOP("Corvane", "O Y mínimo do mapa deve ser menor que o Y máximo."));
    }
    // Lets pending events, such as repaints, run before the dialog closes.
    QCoreApplication::processEvents();
    return true;
}
