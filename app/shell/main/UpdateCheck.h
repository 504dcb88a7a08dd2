// The check for a newer installer on the product site: HEAD requests for
// "InstallCorvane<version>64.exe" under "atualiza/", whose "Last-Modified"
// date is compared with the installation date the installer left in the
// machine-wide settings. The same check reads the folder of the program log.
//
// The check runs once at start in TAtualizaCorvane and on demand from the
// menu in the window thread; one busy flag keeps the two apart. The thread
// reaches the main window only through events (1080 show and 1081 hide the
// waiting window, 1052 offers the download) and waits for the notice of a
// newer major version, which the window thread shows.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QThread>
#include <atomic>
#include <functional>

namespace corvane {

// Results of VerificaAtualizacao.
enum ResultadoAtualizacao {
    kAtualizacaoOcupada = -4, // another check is running; nothing was checked
    kErroNaVerificacao = -3,  // an error other than "not found" ended the probe
    kSiteIndisponivel = -2,   // the site's root page did not open (or no site is set)
    kSemConexao = -1,         // no internet connection
    kVersaoAtual = 0,         // the installed version is as new as the site's installer
    kVersaoNova = 1,          // the site's installer is newer, or the dates did not compare
    kInstaladorAusente = 2,   // no installer for either probed version
};

// Window messages of the check.
constexpr int WM_ATUALIZACAO_NOVA = 1052;
constexpr int WM_MOSTRA_ESPERA = 1080;
constexpr int WM_ESCONDE_ESPERA = 1081;

// Settings of the update: "\Software\Corvane\Atualizacao" values "Site" (the
// root address, https, ending in "/") and "ChavePublica" (PEM public key
// that signs the installers).
QString updateSiteRoot();
QString updatePublicKey();

// The outside facts the check reads, replaceable in tests.
struct UpdateEnvironment {
    std::function<bool()> connected;   // default: the network reachability (unknown = connected)
    std::function<int()> majorVersion; // default: the program's major version
};
void setUpdateEnvironment(UpdateEnvironment env); // empty members keep the defaults

// Loads the platform's reachability backend; call from the window thread.
void loadReachability();

void clearUpdateBusy();
bool updateBusy();

// The check. `window` receives 1080/1081 and shows the notice; in its own
// thread they are direct calls, from another thread posted events (the
// notice waits until dismissed). The window must answer the invokable
// `showUpdateNotice(QString)`.
// While `abandoned` is set (the window is going away) nothing more reaches it.
int VerificaAtualizacao(QString& installFile, QObject* window, const std::atomic<bool>* abandoned = nullptr);

// The installation date-time ("date" + " " + "time") read with the stored
// Delphi date format ("dd/mm/yyyy"), local time; invalid when it does not read.
QDateTime installationDateTime(const QString& date, const QString& time, const QString& format);

// The start-up check: runs once; on a newer installer posts 1052 to the
// window, with the probed file name (a QString) as the message's block.
class TAtualizaCorvane : public QThread {
    Q_OBJECT
public:
    explicit TAtualizaCorvane(QObject* window);
    // The window is closing: no more messages; it then waits for the thread
    // while handling its events (a notice already on its way still shows).
    void abandon() { abandoned_ = true; }

protected:
    void run() override;

private:
    QObject* window_;
    std::atomic<bool> abandoned_{false};
};

} // namespace corvane
