/*
 * Lets the user choose a folder, transfers the installer into it and starts the file when the
 * download reports completion. Execute stores the file name and opens the modal dialog, whose
 * OnExecute handler resets the bar and the folder. btnDownloadClick then runs the transfer and
 * acts on its outcome, while btnCancelaDownloadClick can interrupt it. Once the installer has
 * started, the program is asked to end.
 */
#include "TdlgDownloadCorvane.h"

#include "FileDialogs.h"
#include "FormZv.h"
#include "ProgramaCorvane.h"
#include "UpdateCheck.h"
#include "WindowParts.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>

namespace {
QString txt(const char* text)
{
    return QCoreApplication::translate("Corvane", text);
}

// Holds the replaceable launcher, empty until setLauncher assigns through this reference. Being a
// local static, it is built at first use.
TdlgDownloadCorvane::Launcher& launcher()
{
    static TdlgDownloadCorvane::Launcher l;
    return l;
}
} // namespace

void TdlgDownloadCorvane::setLauncher(Launcher l)
{
    launcher() = std::move(l);
}

TdlgDownloadCorvane::TdlgDownloadCorvane(QWidget* owner) : QObject(owner), owner_(owner)
{
    dlgDownloadCorvane = new TDialogZv(owner);
    dlgDownloadCorvane->setObjectName(QStringLiteral("dlgDownloadCorvane"));
    dlgDownloadCorvane->setCaption(txt("Atualiza a versão do Corvane"));
    dlgDownloadCorvane->resize(460, 170);
    dlgDownloadCorvane->hide();
    auto* label = new QLabel(txt("Diretório "), dlgDownloadCorvane);
    label->setGeometry(10, 12, 80, 20);
    txtDirInstall = new TEditZv(dlgDownloadCorvane);
    txtDirInstall->setObjectName(QStringLiteral("txtDirInstall"));
    txtDirInstall->setReadOnly(true);
    txtDirInstall->setGeometry(10, 32, 400, 24);
    btnSelDir = corvane::placeButton(dlgDownloadCorvane, "btnSelDir", QStringLiteral("..."), {416, 32, 34, 24});
    cxProgressBar1 = new QProgressBar(dlgDownloadCorvane);
    cxProgressBar1->setObjectName(QStringLiteral("cxProgressBar1"));
    cxProgressBar1->setGeometry(10, 66, 440, 20);
    lblInstrucao = new QLabel(txt("Clique em Download para iniciar ou em Sair para cancelar."), dlgDownloadCorvane);
    lblInstrucao->setGeometry(10, 94, 440, 20);
    btnDownload = corvane::placeButton(dlgDownloadCorvane, "btnDownload", txt("&Download"), {280, 130, 80, 28});
    btnCancelaDownload =
        corvane::placeButton(dlgDownloadCorvane, "btnCancelaDownload", txt("&Sair"), {370, 130, 80, 28});

    // Runs at each opening, so a folder picked last time is replaced by the default one. The range
    // 0 to 1 shows an empty bar; 0 to 0 would make Qt draw a busy indicator.
    dlgDownloadCorvane->OnExecute = [this](TFormZv*) {
        cxProgressBar1->setRange(0, 1);
        cxProgressBar1->setValue(0);
        QString dir = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
        // Falls back to the application's own data folder when the platform names no download
        // folder.
        if (dir.isEmpty())
            dir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        txtDirInstall->setText(dir);
    };
    connect(btnSelDir, &QPushButton::clicked, this, [this] { btnSelDirClick(); });
    connect(btnDownload, &QPushButton::clicked, this, [this] { btnDownloadClick(); });
    connect(btnCancelaDownload, &QPushButton::clicked, this, [this] { btnCancelaDownloadClick(); });
}

int TdlgDownloadCorvane::Execute(const QString& installFile)
{
    installFile_ = installFile;
    return dlgDownloadCorvane->Execute();
}

void TdlgDownloadCorvane::btnSelDirClick()
{
    // The picker starts at the folder shown; cancelling it returns an empty text and keeps that
    // folder.
    const QString picked =
        corvane::SelecionaDiretorio(owner_, txt("Seleciona diretório para download"), txtDirInstall->text());
    if (!picked.isEmpty())
        txtDirInstall->setText(picked);
}

void TdlgDownloadCorvane::btnDownloadClick()
{
    // The button stays enabled during a transfer, so a second click is ignored here, as is a
    // dialog opened without a file name.
    if (download.running() || installFile_.isEmpty())
        return;
    // The default folder may not exist yet, and the transfer needs it to write the file.
    QDir().mkpath(txtDirInstall->text());
    const QUrl url(corvane::updateSiteRoot() + QStringLiteral("atualiza/") + installFile_);
    const auto outcome = download.run(url, txtDirInstall->text(), installFile_, [this](qint64 got, qint64 all) {
        // An unknown total arrives as 0 or less and leaves the range alone. The bar counts in int,
        // so byte counts are capped at INT_MAX.
        if (all > 0 && cxProgressBar1->maximum() != all)
            cxProgressBar1->setRange(0, static_cast<int>(qMin<qint64>(all, INT_MAX)));
        cxProgressBar1->setValue(static_cast<int>(qMin<qint64>(got, INT_MAX)));
    });
    switch (outcome) {
    case corvane::InstallerDownload::Completed: {
        TFormZv::MessageDlg(txt("Download concluído. Clique abaixo para iniciar a instalação."), mtInformation, mbOK);
        dlgDownloadCorvane->Close(mrOk);
        const QString file = QDir(txtDirInstall->text()).filePath(installFile_);
        // A launcher that has been set replaces the detached process. The program ends only when
        // the start succeeded; otherwise it goes on running with the dialog closed.
        const bool started = launcher() ? launcher()(file) : QProcess::startDetached(file, {});
        if (started)
            corvane::requestProgramEnd();
        break;
    }
    // The file is not started, and the dialog stays open so the user can try again.
    case corvane::InstallerDownload::BadSignature:
        TFormZv::MessageDlg(txt("A assinatura do instalador não confere; a instalação não será iniciada."), mtError,
                            mbOK);
        break;
    case corvane::InstallerDownload::HttpFailed:
    case corvane::InstallerDownload::FileFailed:
        TFormZv::MessageDlg(txt("Não foi possível baixar o instalador.") + QLatin1Char(' ') + download.errorText(),
                            mtError, mbOK);
        break;
    case corvane::InstallerDownload::Incomplete:
    case corvane::InstallerDownload::Cancelled:
        break; // the transfer was cut: the dialog stays
    }
}

void TdlgDownloadCorvane::btnCancelaDownloadClick()
{
    // Without a transfer the dialog just closes. During one, any answer but Yes returns and lets
    // it continue; Yes cancels the transfer before closing.
    if (download.running()) {
        if (TFormZv::MessageDlg(txt("Deseja realmente cancelar o download?"), mtConfirmation, mbYes | mbNo) != mrYes)
            return;
        download.cancel();
    }
    dlgDownloadCorvane->Close(mrCancel);
}
