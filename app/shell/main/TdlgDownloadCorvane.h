// The download dialog of a newer installer: the folder to save it in, the
// progress of the transfer, and the start of the verified installer, after
// which the program ends.
#pragma once

#include "DialogZv.h"
#include "InstallerDownload.h"
#include "PlainButtons.h"
#include "PlainEdits.h"

#include <QLabel>
#include <QProgressBar>
#include <functional>

class TdlgDownloadCorvane : public QObject {
    Q_OBJECT
public:
    explicit TdlgDownloadCorvane(QWidget* owner);

    // Shows the dialog for the installer `installFile` (modal).
    int Execute(const QString& installFile);

    void btnSelDirClick();
    void btnDownloadClick();
    void btnCancelaDownloadClick();

    // Starts the installer (default: a detached process); replaceable in tests.
    using Launcher = std::function<bool(const QString& file)>;
    static void setLauncher(Launcher l);

    TDialogZv* dlgDownloadCorvane;
    TEditZv* txtDirInstall;
    TBitBtnZv* btnSelDir;
    QProgressBar* cxProgressBar1;
    QLabel* lblInstrucao;
    TBitBtnZv* btnDownload;
    TBitBtnZv* btnCancelaDownload;
    corvane::InstallerDownload download;

private:
    QWidget* owner_;
    QString installFile_;
};
