/*
 * Builds the isoline dialog at fixed positions and runs it modally before a map is drawn. Executa
 * hands the mesh limits to the settings frame, shows the dialog and reports whether it ended with
 * mrOk. That result comes only from btnAceitaDesenhaIsolinhaClick, once its checks have passed;
 * the cancel button closes with mrCancel and checks nothing.
 */
#include "DialogoIsovalores.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <stdexcept>

#include "ComposicaoMapa.h"
#include "ConstrutorForm.h"
#include "DelphiFormat.h"
#include "MeshMaps.h"
#include "MessageDlg.h"
#include "PlainChoices.h"
#include "PlainEdits.h"
#include "SettingsFrames.h"
#include "WindowParts.h"

TdlgDesenhaIsolinha::TdlgDesenhaIsolinha(QWidget* janela) : QObject(janela), janela_(janela)
{
    dlgDesenhaIsolinha = new TDialogZv(janela);
    dlgDesenhaIsolinha->setObjectName(QStringLiteral("dlgDesenhaIsolinha"));
    dlgDesenhaIsolinha->setCaption(traduz("Isolinhas"));
    dlgDesenhaIsolinha->resize(640, 420);
    fraIso = new TframeIsolinha(dlgDesenhaIsolinha);
    fraIso->setObjectName(QStringLiteral("fraIso"));
    fraIso->setGeometry(4, 4, 632, 340);
    chkMapaBaseIsoValor = new TCheckBoxZv(dlgDesenhaIsolinha);
    chkMapaBaseIsoValor->setObjectName(QStringLiteral("chkMapaBaseIsoValor"));
    chkMapaBaseIsoValor->setText(traduz("Mapa Base"));
    chkMapaBaseIsoValor->setChecked(true);
    chkMapaBaseIsoValor->setGeometry(12, 350, 200, 22);
    btnAceitaDesenhaIsolinha =
        corvane::placeButton(dlgDesenhaIsolinha, "btnAceitaDesenhaIsolinha", traduz("OK"), {220, 380, 90, 28});
    btnCancelaDesenhaIsolinha =
        corvane::placeButton(dlgDesenhaIsolinha, "btnCancelaDesenhaIsolinha", traduz("Cancela"), {320, 380, 90, 28});
    // The handler's bool is dropped here; for a click, what counts is whether the dialog was
    // closed.
    connect(btnAceitaDesenhaIsolinha, &QPushButton::clicked, this,
            corvane::guarded(janela_, [this] { btnAceitaDesenhaIsolinhaClick(); }));
    connect(btnCancelaDesenhaIsolinha, &QPushButton::clicked, this,
            corvane::guarded(btnCancelaDesenhaIsolinha, [this] { dlgDesenhaIsolinha->Close(mrCancel); }));
}

bool TdlgDesenhaIsolinha::Executa(int malid)
{
    // The limits are read again at each call, so the same dialog object can serve different
    // meshes.
    const TLimitesMalha l = LeLimitesMalha(malid);
    fraIso->ConfiguraCampos(malid, l.minX, l.maxX, l.minY, l.maxY, 0, 0, 0, 0, 100, 40);
    return dlgDesenhaIsolinha->Execute() == mrOk;
}

bool TdlgDesenhaIsolinha::btnAceitaDesenhaIsolinhaClick()
{
    // Comes before the file checks, so the connection is attempted even when the level file is
    // then refused.
    SurferDoModulo().Connect(true, false);
    // The file name matters only with this box checked; otherwise the dialog closes with whatever
    // the edit holds.
    if (fraIso->chkUsaPadraoIsolinha->isChecked()) {
        const QString lvl = fraIso->txtNomeArquivoLVL->text().trimmed();
        if (lvl.isEmpty())
            throw std::runtime_error(
                traduz("Especifique o arquivo de níveis para padrão de isolinhas, que será utilizado pelo Surfer.")
                    .toStdString());
        if (!QFileInfo::exists(lvl)) {
            corvane::showMessageBox(janela_, mtError, Format(traduz("O arquivo %s não foi encontrado"), {lvl}));
            return false;
        }
    }
    dlgDesenhaIsolinha->Close(mrOk);
    return true;
}
